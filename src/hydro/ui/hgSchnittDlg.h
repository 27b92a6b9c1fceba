// hgSchnittDlg: the window "Vertikaler Schnitt": the vertical soil section of the project copy
// PrjTmp (the drawing is hgSchnitt's), with the export of the picture. One window exists at a
// time (SchnittDlg); it is used modally for a project, non-modally beside the hydrogeology
// dialogs, which refresh it while the user types, and modally with the drawdown ranges of the map.
// The print button stays disabled until the report frame exists.
#pragma once

#include "dnResDlg.h"
#include "hgSchnitt.h"

#include <vector>

class TSchnittGrafik;

// Help context of the window.
inline constexpr int cSchnittHelpCtx = 390;

class TSchnittDlg : public TDnDialog {
    Q_OBJECT
  public:
    // Druck: the report writer builds a picture: width 950, no stored bounds.
    explicit TSchnittDlg(bool Druck = false, QWidget* parent = nullptr);
    ~TSchnittDlg() override;

    // The drawing with its switches (zeigehStr, ranges, pixel scale).
    TSchnittBild Bild;
    int Hctx = cSchnittHelpCtx;
    QAction* TBExpGrf = nullptr;
    QAction* TBDruck = nullptr;
    QAction* TBHilfe = nullptr;
    TSchnittGrafik* Grafik = nullptr;
    TPlStatusBar* StBar = nullptr;

    // Draws PrjTmp into the window's picture and shows it.
    void ZeichneSchnitt();
    // The picture last drawn.
    const TPlBitmap& Bitmap() const;
    // Beside another form: right of it, or left when it would pass the work area.
    void SetPos(const QWidget* ParentFrm);
    // The status bar shows the file name of PrjTmp.
    void ZeigeDateiName();
    void TBClick(QAction* Sender) override;
    void done(int r) override;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void SpeichereBounds();
    bool FFuerDruck;
    bool FGespeichert = false;
};

// The one section window, or none.
extern TSchnittDlg* SchnittDlg;
// The window takes its bounds from the settings and stores them when it closes.
extern bool SchnittPosMerken;

// Modal for a copy of the project: without design heights when zeigehStr is off.
void ExecSchnittDlg(const TPrj& P, bool zeigehStr);
// With ranges: modal, the ranges marked in the pit; without: shown non-modally and left open.
void ExecSchnittDlgWk(const TPrj& P, const std::vector<TSchnittBereich>* WkRLst, int HelpCtx);
