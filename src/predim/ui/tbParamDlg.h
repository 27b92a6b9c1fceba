// tbParamDlg: "Parametervariationen" of the deep-well pre-dimensioning: three pages "k", "s" and
// "H" with five values each and a table of their results, sorting, reset, the surcharge choice for
// the H page, the k form and the flow unit, the vertical section and the printout. A thin form
// over TtbParam.
#pragma once

#include "dnResDlg.h"
#include "tbParam.h"

#include <array>

class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QTableWidget;
class TOvcBaseEntryField;
class TOvcPictureField;

inline constexpr int cParamHelpCtx = 704;

class TtbParamDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TtbParamDlg(const TPrj& P, QWidget* parent = nullptr);

    TtbParam M;
    QTabWidget* ParamPages = nullptr;
    QTabWidget* ResPages = nullptr;
    std::array<std::array<TOvcBaseEntryField*, 5>, 3> Fld{};
    std::array<QLabel*, 3> SortLab{};
    std::array<QTableWidget*, 3> ResGrid{};
    QLabel* zuUnvkLab = nullptr;
    QComboBox* zuUnvkCB = nullptr;
    TOvcPictureField* zuPauschalFld = nullptr;
    QLabel* zuPauschalLab = nullptr;
    QAction *TBReset = nullptr, *TBKonst = nullptr, *TBSchnitt = nullptr, *TBDruck = nullptr;
    QMenu* KonstMenu = nullptr;
    QMenu* DruckMenu = nullptr;
    QAction *miEE = nullptr, *miQStd = nullptr;
    std::array<QAction*, 4> miDruck{}; // "Drucke Alles", "Drucke k", "Drucke s", "Drucke H"

    void FormActivate() override;
    void done(int r) override;
    void TBClick(QAction* Sender) override;

    int Seite() const;
    void ZeigeFelder(int Seite);
    void ZeigeTabelle(int Seite);
    void ZeigeZuschlag();
    void FeldVerlassen(int Seite, int Pos);
    void ZuschlagGewaehlt(int Item);
    void SetzeEE();
    void SetzeQ();
    void Drucken();
    TParamDruckWahl DruckWahl() const;

  protected:
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    const TPrj& FPrj;
    bool FAktiviert = false;
};

// On the scratch project of the deep-well dialog; true when applied with a change (the three
// lists, the surcharge method and its percentage and the options then in P, P.Changed set).
bool ExecTbParamDlg(TPrj& P);
