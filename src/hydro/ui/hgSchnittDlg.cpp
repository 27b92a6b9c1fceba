/*
 * Shows the vertical section of a project in a resizable window and exports it as a picture. The
 * Exec functions fetch or create the one shared window, copy the project into PrjTmp and draw.
 * Drawing goes into a bitmap owned by the picture area, so painting only copies that bitmap and
 * export saves the same one. Modal runs delete the window afterwards, while the modeless run
 * leaves it for the next call to reuse.
 */
#include "hgSchnittDlg.h"

#include "cmFormPos.h"
#include "cmFormPosQt.h"
#include "dnIniFile.h"
#include "dnResDlgTxt.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

TSchnittDlg* SchnittDlg = nullptr;
// The constructor reads this flag to choose the placement, so it must be set before
// SchnittFenster() creates the window. It also turns false when no stored position could be
// loaded.
bool SchnittPosMerken = true;

// The picture area: paints the last drawing and draws again at every new size.
class TSchnittGrafik : public QWidget {
  public:
    TSchnittGrafik(TSchnittDlg* dlg) : QWidget(dlg), FDlg(dlg)
    {
        setObjectName(QStringLiteral("Grafik"));
        setMinimumSize(200, 120);
    }
    TPlBitmap Bmp;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (!Bmp.Empty()) p.drawImage(0, 0, ImageOfBitmap(Bmp));
    }
    void resizeEvent(QResizeEvent*) override
    {
        // Resizes that arrive before the dialog is visible draw nothing; the Exec functions fill
        // PrjTmp first and then draw themselves.
        if (FDlg->isVisible()) FDlg->ZeichneSchnitt();
    }

  private:
    TSchnittDlg* FDlg;
};

TSchnittDlg::TSchnittDlg(bool Druck, QWidget* parent) : TDnDialog(parent), FFuerDruck(Druck)
{
    setObjectName(QStringLiteral("SchnittDlg"));
    setWindowTitle(QStringLiteral("Vertikaler Schnitt"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBApply->setVisible(false);
    TBExpGrf = AddTBButton("TBExpGrf", 53, QStringLiteral("Als Grafik speichern"));
    TBDruck = AddTBButton("TBDruck", 4);
    // Printing needs the report frame; until it exists the button stays off.
    TBDruck->setEnabled(false);
    TBHilfe = AddTBButton("TBHilfe", 16);
    Grafik = new TSchnittGrafik(this);
    main->addWidget(Grafik, 1);
    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({-1});
    main->addWidget(StBar);
    // At 96 ppi this gives 200, from 120 ppi on 220.
    Bild.NNPanWidth = ScreenPPI < 120 ? 200 : 220;
    StdFormCreate(TGroesse::Frei, TPlatz::Selbst);
    resize(980, 660);
    if (FFuerDruck) {
        resize(950, height());
    }
    else {
        if (SchnittPosMerken) {
            SchnittPosMerken = LoadFormPos(this, &CfgIni, MonitorSizeStr(geometry()), "Schnitt");
            if (SchnittPosMerken) KeepOnPrimaryMonitor(this);
        }
        if (!SchnittPosMerken) PlaceDlg(this);
    }
}

TSchnittDlg::~TSchnittDlg()
{
    // Only the shared window clears the pointer; destroying another instance, such as one for
    // printing, leaves it alone.
    if (SchnittDlg == this) SchnittDlg = nullptr;
}

const TPlBitmap& TSchnittDlg::Bitmap() const
{
    return Grafik->Bmp;
}

void TSchnittDlg::ZeichneSchnitt()
{
    // A collapsed picture area still yields a bitmap of at least 1 x 1.
    const int w = std::max(Grafik->width(), 1);
    const int h = std::max(Grafik->height(), 1);
    Grafik->Bmp.SetSize(w, h);
    {
        // The block ends the canvas's life before the repaint is requested.
        TQtCanvas c(Grafik->Bmp);
        if (!Cfg.GrfAllg.SysFontName.empty()) c.Font.Name = Cfg.GrfAllg.SysFontName;
        c.Font.Size = DlgFontSize;
        Bild.clBackgrd = Cfg.Farben.Hintergrund;
        Bild.Zeichne(c, PrjTmp, w, h, w, h);
    }
    Grafik->update();
}

void TSchnittDlg::ZeigeDateiName()
{
    StBar->SetPanelText(0, Q(PrjTmp.FN));
}

void TSchnittDlg::SetPos(const QWidget* ParentFrm)
{
    const QScreen* s = ParentFrm->screen() ? ParentFrm->screen() : QGuiApplication::primaryScreen();
    const QRect work = s ? s->availableGeometry() : QRect(0, 0, 1600, 1000);
    const QRect f = ParentFrm->frameGeometry();
    const TSchnittPos p = SchnittPosNeben(f.left(), f.top(), f.width(), frameGeometry().width(),
                                          frameGeometry().height(), work.width(), work.height());
    move(p.Left, p.Top);
}

void TSchnittDlg::TBClick(QAction* Sender)
{
    if (Sender == TBExpGrf) {
        if (ResDlg)
            SaveBitmapAs(Bitmap(), ResDlg->SaveDlg, Q(Cfg.GetWorkDir(Prj.FN)), Q(SchnittBildName(PrjTmp.FN)));
    }
    else if (Sender == TBHilfe) {
        ZeigeHilfe(Hctx);
    }
    else if (Sender == TBExit) {
        // Goes through closeEvent, which stores the bounds and empties the layers.
        close();
    }
    else {
        TDnDialog::TBClick(Sender);
    }
}

void TSchnittDlg::SpeichereBounds()
{
    // Closing can pass through both closeEvent and done, so FGespeichert lets only the first of
    // them write.
    if (FGespeichert || FFuerDruck || !SchnittPosMerken) return;
    FGespeichert = true;
    SaveFormPos(this, &CfgIni, MonitorSizeStr(geometry()), "Schnitt");
}

void TSchnittDlg::done(int r)
{
    SpeichereBounds();
    TDnDialog::done(r);
}

void TSchnittDlg::closeEvent(QCloseEvent* e)
{
    SpeichereBounds();
    Bild.Schichten.clear();
    TDnDialog::closeEvent(e);
}

namespace {

TSchnittDlg& SchnittFenster()
{
    if (!SchnittDlg) SchnittDlg = new TSchnittDlg(false);
    return *SchnittDlg;
}

void Fuellen(TSchnittDlg& d, const TPrj& P)
{
    // Drawing, status bar and export name all read this copy, so it must be filled before
    // ZeichneSchnitt; later changes to P show only after another call.
    PrjTmp = P;
    d.ZeigeDateiName();
}

} // namespace

void ExecSchnittDlg(const TPrj& P, bool zeigehStr)
{
    SchnittPosMerken = true;
    TSchnittDlg& d = SchnittFenster();
    d.Bild.zeigehStr = zeigehStr;
    d.Hctx = cSchnittHelpCtx;
    d.Bild.WkRLst.reset();
    Fuellen(d, P);
    d.ZeichneSchnitt();
    ExecModal(d);
    // The destructor resets SchnittDlg, so the next call builds a new window.
    delete SchnittDlg;
}

void ExecSchnittDlgWk(const TPrj& P, const std::vector<TSchnittBereich>* WkRLst, int HelpCtx)
{
    // With a list the window neither loads nor stores its position and is placed by PlaceDlg.
    SchnittPosMerken = WkRLst == nullptr;
    TSchnittDlg& d = SchnittFenster();
    d.Hctx = HelpCtx;
    if (WkRLst)
        d.Bild.WkRLst = *WkRLst;
    else
        d.Bild.WkRLst.reset();
    Fuellen(d, P);
    d.ZeichneSchnitt();
    if (!WkRLst) {
        // Without a list the call returns at once and the window stays open beside the caller.
        d.show();
        return;
    }
    ExecModal(d);
    delete SchnittDlg;
}
