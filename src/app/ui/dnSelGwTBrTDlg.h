// dnSelGwTBrTDlg: the dialog "Brunnen und Oberfläche wählen", in which the user chooses the
// installation type and the aquifer type of the project together. The buttons of combinations
// that the calculations do not support are switched off as the user clicks (dnSelGwTBrT.h).
#pragma once

#include "dnResDlg.h"
#include "dnSelGwTBrT.h"

#include <cstdint>

class QRadioButton;
class QWidget;

// Help context of the dialog.
inline constexpr int cSelGwTBrTHelpCtx = 211;

class TSelGwTBrTDlg : public TDnDialog {
    Q_OBJECT
  public:
    TSelGwTBrTDlg(std::uint8_t BrT, std::uint8_t GwT, std::uint8_t PrjArt, QWidget* parent = nullptr);

    std::uint8_t FGwT;
    std::uint8_t FBrT;
    std::uint8_t FPrjArt;
    // The choice the buttons show and give back (-1: no button of the group selected). It opens
    // with FBrT and FGwT; the single pumping well (7) shows no installation button.
    int FWahlBrT = -1;
    int FWahlGwT = -1;

    QAction* TBHilfe = nullptr;
    QWidget* BrTPan = nullptr;
    QRadioButton* TiefBrRB = nullptr;
    QRadioButton* VTiefBrRB = nullptr;
    QRadioButton* VlanzRB = nullptr;
    QRadioButton* SiSchlRB = nullptr;
    QRadioButton* BerBrRB = nullptr;
    QWidget* gwaGwTPan = nullptr;
    QRadioButton* freiRB = nullptr;
    QRadioButton* gespRB = nullptr;
    QRadioButton* gespFreiRB = nullptr;
    QRadioButton* haGespRB = nullptr;
    QRadioButton* ZuStrSchRB = nullptr;

    // The rules of the opening types (done once, when the dialog is first shown; the binding
    // table has selected the buttons).
    void FormActivate() override;
    void BrTClick(QRadioButton* Sender);
    void gwTClick(QRadioButton* Sender);

  private:
    QRadioButton* AddRB(QWidget* Panel, const char* Name, const QString& Caption, int Tag);
    QRadioButton* ButtonOfTag(const QWidget* Panel, int Tag) const;
    // Puts the enabled states of the rules on the buttons.
    void ZeigeRegeln();

    TSelGwTBrTRegeln FRegeln;
};

// Runs the dialog. True when it was closed with OK, the project kind is 0 and the choice differs
// from the opening types; then BrT and GwT hold the choice. Otherwise false and both unchanged.
bool ExecSelGwTBrTDlg(std::uint8_t& BrT, std::uint8_t& GwT, std::uint8_t PrjArt);
