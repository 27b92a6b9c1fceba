// hgTerzDlg: the dialog "k-Mittelwert nach Terzaghi": a soil as a stack of up to six layers with
// thickness (or, with NN heights, the NN height of the bottom) and k, their summed thickness and
// the Terzaghi mean k. Opened for the offset layers of a cover it is "Schichtung des Bodens" and
// edits the first layer only, without a mean.
#pragma once

#include "dnResDlg.h"
#include "hgTerz.h"

#include <array>

class QGridLayout;
class QLabel;
class QPushButton;
class TOvcBaseEntryField;
class TOvcPictureField;
class TOvcSimpleField;

class TTerzDlg : public TDnDialog {
    Q_OBJECT
  public:
    TTerzDlg(const TBSch& BSch, double OkSchNN, double MaxHoehe, double TSt, std::uint8_t Flags,
             QWidget* parent = nullptr);

    TOvcBaseEntryField* FLastFld = nullptr;
    bool FmitNN;
    bool FIstNN = false;
    bool FUseEE;
    bool FNurSch;
    std::array<TOvcSimpleField*, 6> FkFld{};
    std::array<TOvcPictureField*, 6> FmFld{};
    double FOkSchNN;
    double FMaxHoehe;
    double FTSt;
    TBSch FBSch;

    QLabel *mLab = nullptr, *kLab = nullptr, *SumLab = nullptr, *DurchSchnLab = nullptr,
           *AktLineMarker = nullptr, *Label1 = nullptr;
    TOvcPictureField *mSummeFld = nullptr, *TStFld = nullptr;
    TOvcSimpleField* kTerzFld = nullptr;
    QPushButton *TabBtn = nullptr, *BodenartBtn = nullptr, *DelLineBtn = nullptr, *InsLineBtn = nullptr,
                *DelAllBtn = nullptr;
    QAction* TBHilfe = nullptr;

    void FormActivate() override;
    void TBClick(QAction* Sender) override;
    // Every row, the sum, the mean and T (or H).
    void Zeige();
    void NeuBerechnen();
    // The row of the last field entered (1 to 6), 0 outside the table.
    int AktZeile() const;
    void TabBtnClick();
    void BodenartBtnClick();
    void DelLineBtnClick();
    void InsLineBtnClick();
    void DelAllBtnClick();
    // A field of the table was entered / left with a change.
    void FeldBetreten(TOvcBaseEntryField* f);
    void FeldVerlassen(TOvcBaseEntryField* f);

  private:
    void LeseFelder();
    void SetzeMarken();
    int FHelpCtx = cTerzHelpCtx;
    QGridLayout* FGrid = nullptr;
};

// Edits a copy of BSch; flags: bit 0 k with exponent, bit 1 NN heights (bottoms below OkSchNN),
// bit 2 layering only. True and BSch changed when confirmed with a change.
bool ExecTerzDlg(TBSch& BSch, double OkSchNN, double MaxHoehe, double TSt, std::uint8_t& Flags);
