/*
 * Lets the user adjust a 3D view of the drawdown and redraws it after each input. FormActivate has
 * to run before the first picture: it picks the drawdown function, connects the controls and sizes
 * the bitmap. FldExit, Spinne, cfgWkClick and TBResetClick change the global Wk3DOpt and end in
 * TBDrawWkClick, which checks the grid width and calls Zeichne. Zeichne runs ZeichneBild in a
 * loop, because a drawing processes events and may receive further requests, a new size or a close
 * while it runs. ZeigeWk3dDlg decides at the end whether the edited options stay or the values
 * saved by the constructor return.
 */
#include "grWk3dDlg.h"

#include "cmMathe.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grWk3d.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "plQtCanvas.h"
#include "rep0.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

constexpr int cHilfe = 713, cHilfeRaster = 715;

TOvcPictureField* Feld(QWidget* parent, const char* name, const QString& mask, const QString& lo,
                       const QString& hi = {})
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(mask);
    f->SetRangeLo(lo);
    f->SetRangeHi(hi);
    f->setFixedWidth(80);
    return f;
}

template <class T> T* Named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// An empty field counts as undefined, not as 0, so callers can test the result with istBad or
// notBad and keep the old option.
double Wert(const TOvcPictureField* f)
{
    return f->text().trimmed().isEmpty() ? cUndef : f->AsExtended();
}

// Undefined values are shown as an empty field, the counterpart of Wert.
void Zeige(TOvcPictureField* f, double x)
{
    if (istBad(x))
        f->clear();
    else
        f->SetAsExtended(x);
    // A value set by the program must not look like user input, or FldExit would write it back to
    // Wk3DOpt when the field is left.
    f->SetModified(false);
}

// A depth as the project shows it (an NN height where the project uses them) and back: the
// conversion is its own inverse. Without ground or rest-water level the depth itself.
double NN(double z)
{
    const double t = Prj.FilterNN(z);
    return istBad(t) ? z : t;
}

// The stretch is drawn and stored without its decimals.
double Ganz(double x)
{
    // Cuts towards zero, so 2.7 becomes 2; undefined and non-finite values pass through unchanged.
    return istBad(x) || !std::isfinite(x) ? x : std::trunc(x);
}

// The steady-state drawdown with its sign turned, to match the z axis that ZeichneBild also passes
// negated. Without a function set the result is the negated undefined value.
double MinusStat(const TVector2& P)
{
    return AbsenkFuncStat ? -AbsenkFuncStat(P) : -cUndef;
}

} // namespace

// Holds no value of its own: it emits +1 or -1, and the dialog's Spinne applies the step and its
// limits.
TWk3dSpinner::TWk3dSpinner(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Hoch = new QToolButton(this);
    Hoch->setText(QStringLiteral("▲"));
    Hoch->setFixedSize(18, 12);
    Runter = new QToolButton(this);
    Runter->setText(QStringLiteral("▼"));
    Runter->setFixedSize(18, 12);
    l->addWidget(Hoch);
    l->addWidget(Runter);
    connect(Hoch, &QToolButton::clicked, this, [this] { emit Schritt(1); });
    connect(Runter, &QToolButton::clicked, this, [this] { emit Schritt(-1); });
}

// Builds the controls and saves the options, but connects no input control except the resize
// timer; FormActivate does the rest once the fields are filled. The depths come in the order TSp,
// tSohle, TSt, which differs from the order of the members, and as three doubles they can be
// swapped without a compiler error.
TWk3dDlg::TWk3dDlg(double TSp, double tSohle, double TSt, const std::string& PrjFN)
    : FTSp(TSp), FTst(TSt), FtSohle(tSohle), FPrjFN(PrjFN)
{
    setObjectName(QStringLiteral("Wk3dDlg"));
    setWindowTitle(QStringLiteral("Absenktrichter"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    NeueTB(haupt);
    TBDrawWk = AddTBButton("TBDrawWk", 21, QStringLiteral("Grafik zeichnen"));
    TBExpGrf = AddTBButton("TBExpGrf", 2, QStringLiteral("Als Grafik speichern"));
    TBDruck = AddTBButton("TBDruck", 4, QStringLiteral("Drucken"));
    TBReset = AddTBButton("TBReset", 19, QStringLiteral("Parameter zurücksetzen"));
    AddTBHelp("TBHilfe", cHilfe);

    auto* zeile = new QHBoxLayout;
    haupt->addLayout(zeile, 1);
    BtnPanel = Named(new QWidget(this), "BtnPanel");
    auto* g = new QGridLayout(BtnPanel);
    RotFld = Feld(BtnPanel, "RotFld", QStringLiteral("iii"), QStringLiteral("0"), QStringLiteral("90"));
    NeigFld = Feld(BtnPanel, "NeigFld", QStringLiteral("iii"), QStringLiteral("0"), QStringLiteral("90"));
    StreckFld = Feld(BtnPanel, "StreckFld", QStringLiteral("##.#"), QStringLiteral("0"));
    RasterFld = Feld(BtnPanel, "RasterFld", QStringLiteral("iiiiii.ii"), QStringLiteral("0.1"));
    zAchseFld = Feld(BtnPanel, "zAchseFld", QStringLiteral("iiii.ii"), {});
    RotSpinner = Named(new TWk3dSpinner(BtnPanel), "RotSpinner");
    NeigSpinner = Named(new TWk3dSpinner(BtnPanel), "NeigSpinner");
    StreckSpinner = Named(new TWk3dSpinner(BtnPanel), "StreckSpinner");
    int z = 0;
    // Adds one grid row and advances z, which the group boxes below go on using. The buddy makes
    // the label's Alt shortcut move the focus to the field.
    const auto FeldZeile = [&](const QString& text, TOvcPictureField* f, TWk3dSpinner* s) {
        auto* l = new QLabel(text, BtnPanel);
        l->setBuddy(f);
        g->addWidget(l, z, 0);
        g->addWidget(f, z, 1);
        if (s) g->addWidget(s, z, 2);
        ++z;
    };
    FeldZeile(QStringLiteral("&Rotation"), RotFld, RotSpinner);
    FeldZeile(QStringLiteral("&Neigung"), NeigFld, NeigSpinner);
    FeldZeile(QStringLiteral("&Streckung"), StreckFld, StreckSpinner);
    FeldZeile(QStringLiteral("Ras&ter"), RasterFld, nullptr);
    FeldZeile(QStringLiteral("z-A&chse"), zAchseFld, nullptr);

    auto* linien = new QGroupBox(QStringLiteral(" Baugrube / Hilfslinien "), BtnPanel);
    auto* gl = new QVBoxLayout(linien);
    DryChk = Named(new QCheckBox(QStringLiteral("Ü&ber Wasser"), linien), "DryChk");
    WetChk = Named(new QCheckBox(QStringLiteral("&Unter Wasser"), linien), "WetChk");
    WetLineChk = Named(new QCheckBox(QStringLiteral("&Grenzlinie"), linien), "WetLineChk");
    BauGrChk = Named(new QCheckBox(QStringLiteral("Baugrube"), linien), "BauGrChk");
    HLineChk = Named(new QCheckBox(QStringLiteral("H&ilfslinien"), linien), "HLineChk");
    for (QCheckBox* c : {DryChk, WetChk, WetLineChk, BauGrChk, HLineChk})
        gl->addWidget(c);
    g->addWidget(linien, z++, 0, 1, 3);
    auto* ansicht = new QGroupBox(QStringLiteral(" Darstellung "), BtnPanel);
    auto* ga = new QVBoxLayout(ansicht);
    NetzGrfRB = Named(new QRadioButton(QStringLiteral("Netzgra&fik"), ansicht), "NetzGrfRB");
    FlaecheGrfRB = Named(new QRadioButton(QStringLiteral("Farbige Oberf&läche"), ansicht), "FlaecheGrfRB");
    NurGrRB = Named(new QRadioButton(QStringLiteral("Nur Baugrube"), ansicht), "NurGrRB");
    // The tags 1, 2 and 3 are the values of Wk3DOpt.Darstellung that cfgWkClick reads back and
    // ZeigeFelder compares with, so the order of the buttons in this list matters.
    int tag = 1;
    for (QRadioButton* r : {NetzGrfRB, FlaecheGrfRB, NurGrRB}) {
        r->setProperty("Tag", tag++);
        ga->addWidget(r);
    }
    g->addWidget(ansicht, z++, 0, 1, 3);
    g->setRowStretch(z, 1);
    zeile->addWidget(BtnPanel);

    MainPan = Named(new QWidget(this), "MainPan");
    auto* m = new QVBoxLayout(MainPan);
    m->setContentsMargins(0, 0, 0, 0);
    WkImg = Named(new QLabel(MainPan), "WkImg");
    // With the Ignored policy the pixmap's size does not feed back into the layout. Otherwise the
    // label would ask for the size of its picture and hinder making the window smaller.
    WkImg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    WkImg->setMinimumSize(200, 150);
    WkImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m->addWidget(WkImg);
    zeile->addWidget(MainPan, 1);

    // The picture follows the size of the window once the user has stopped dragging it.
    FGroesseTimer = new QTimer(this);
    FGroesseTimer->setSingleShot(true);
    FGroesseTimer->setInterval(200);
    connect(FGroesseTimer, &QTimer::timeout, this, [this] { NeueGroesse(); });

    // Clears what an earlier drawing may have left, so that the first one does not start as
    // already stopped.
    Wk3DOpt.Zeichnet = false;
    Wk3DOpt.Abbrechen = false;
    const TWk3DOpt& o = Wk3DOpt;
    // The saved state for Geaendert and Wiederherstellen. An option added to the dialog has to be
    // added here and in both of them, or Cancel would not take it back.
    FRotation = o.Rotation;
    FNeigung = o.Neigung;
    FStreckung = o.Streckung;
    FRaster = o.Raster3D;
    FzAchse = o.zAchse;
    FUeberWasser = o.UeberWasser;
    FUnterWasser = o.UnterWasser;
    FGrenze = o.GrenzLinie;
    FHlLst = o.HilfsLinien;
    FGrLst = o.Baugrube;
    FAnsicht = o.Darstellung;
    if (KooSysAufsicht) {
        FA = KooSysAufsicht->FA;
        FB = KooSysAufsicht->FB;
    }
    resize(980, 640);
    StdFormCreate(TGroesse::Frei, TPlatz::Maus);
}

TWk3dDlg::~TWk3dDlg() = default;

// The text starts with a blank in the steady state because it is appended directly to the title.
QString TWk3dDlg::Zustand() const
{
    return Wk2DOpt.WkBeharr ? QStringLiteral(" im Beharrungszustand") : Q(repZustandTxt());
}

void TWk3dDlg::FormActivate()
{
    SetzeWk3dBezugshoehen(FTSp, FtSohle, FTst);
    // If one of the three values is undefined, the defaults are set. The constructor saved the
    // options before this, so Cancel also takes these defaults back.
    if (istBad(Wk3DOpt.Raster3D) || istBad(Wk3DOpt.zAchse) || istBad(Wk3DOpt.Streckung))
        Wk3DOpt.SetStdRaster(Wk3dZAchseVorgabe());
    setWindowTitle(Q(repTxtTrichter()) + Zustand());
    ZeigeFelder();
    for (TOvcPictureField* f : {RotFld, NeigFld, StreckFld, RasterFld, zAchseFld})
        connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { FldExit(f); });
    // Connected to clicked, which Qt emits for user actions but not for setChecked, so filling the
    // boxes in ZeigeFelder starts no drawing.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             DryChk, WetChk, WetLineChk, HLineChk, BauGrChk, NetzGrfRB, FlaecheGrfRB, NurGrRB})
        connect(b, &QAbstractButton::clicked, this, [this] { cfgWkClick(); });
    connect(RotSpinner, &TWk3dSpinner::Schritt, this, [this](int r) { Spinne(0, r); });
    connect(NeigSpinner, &TWk3dSpinner::Schritt, this, [this](int r) { Spinne(1, r); });
    connect(StreckSpinner, &TWk3dSpinner::Schritt, this, [this](int r) { Spinne(2, r); });

    // The order of the tests matters: without a computable drawdown or without wells the state at
    // rest is drawn, even if the steady state is selected.
    if (!GrfState.AbsBerechenbar || !BrLst || BrLst->istLeer())
        FWk3DFunc = Wk3DFuncRuhe;
    else if (Wk2DOpt.WkBeharr)
        FWk3DFunc = MinusStat;
    else
        FWk3DFunc = Wk3DFuncTag;
    // The bitmap needs its size before the first drawing; later changes go through FNeueGroesse.
    myBmp.SetSize(WkImg->width(), WkImg->height());
    Zeichne();
}

void TWk3dDlg::ZeigeFelder()
{
    const TWk3DOpt& o = Wk3DOpt;
    Zeige(RotFld, o.Rotation);
    Zeige(NeigFld, o.Neigung);
    Zeige(StreckFld, o.Streckung);
    Zeige(RasterFld, o.Raster3D);
    // The option holds a depth, the field shows it in the project's height system; done converts
    // it back with the same NN.
    Zeige(zAchseFld, istBad(o.zAchse) ? cUndef : NN(o.zAchse));
    DryChk->setChecked(o.UeberWasser);
    WetChk->setChecked(o.UnterWasser);
    WetLineChk->setChecked(o.GrenzLinie);
    BauGrChk->setChecked(o.Baugrube);
    HLineChk->setChecked(o.HilfsLinien);
    (o.Darstellung == 2 ? FlaecheGrfRB : o.Darstellung == 3 ? NurGrRB : NetzGrfRB)->setChecked(true);
}

// Takes the numbers from the fields and not from Wk3DOpt, so an emptied field goes into the
// drawing as undefined. The z axis is converted back to a depth and negated: without a height
// system, 12 in the field is passed as -12. A stretch of 2.7 is drawn as 2. Call it through
// Zeichne, since the callback processes events and only Zeichne guards against a second drawing on
// the same bitmap.
void TWk3dDlg::ZeichneBild()
{
    myBmp.Fill(clWhite);
    const double z = Wert(zAchseFld);
    ZeichneWk3d(myBmp, FWk3DFunc, FA, FB, Wert(RasterFld), Ganz(Wert(StreckFld)), istBad(z) ? cUndef : -NN(z),
                FTSp, Wk3DOpt.ProjFaktor, Wert(RotFld), Wert(NeigFld),
                [] { QCoreApplication::processEvents(); });
    // Also reached when a drawing was stopped: both flags are cleared, and the picture as far as
    // it got is shown and counted.
    Wk3DOpt.Zeichnet = false;
    Wk3DOpt.Abbrechen = false;
    WkImg->setPixmap(QPixmap::fromImage(ImageOfBitmap(myBmp)));
    ++Zeichnungen;
}

// Requests during a run are merged, as FNochmal is a flag and not a counter: three spinner steps
// while a drawing runs lead to one more drawing, which reads the fields as they stand then. A
// pending close ends the loop even if another drawing was asked for.
void TWk3dDlg::Zeichne()
{
    if (FLaeuft) {
        // Asked while a drawing processes events: that one stops, this one follows it.
        Wk3DOpt.Abbrechen = true;
        FNochmal = true;
        return;
    }
    FLaeuft = true;
    do {
        FNochmal = false;
        // The bitmap is resized here, between two drawings, because a running one still writes to
        // it.
        if (FNeueGroesse) {
            FNeueGroesse = false;
            myBmp.SetSize(WkImg->width(), WkImg->height());
        }
        Wk3DOpt.Abbrechen = false;
        ZeichneBild();
    } while (FNochmal && !FSchliessen);
    // Has to be reset before done is called, otherwise done would just note the close again and
    // return.
    FLaeuft = false;
    if (FSchliessen) done(FSchliessen);
}

void TWk3dDlg::TBDrawWkClick()
{
    const bool Sanduhr = FlaecheGrfRB->isChecked();
    if (Sanduhr) {
        BtnPanel->setCursor(Qt::WaitCursor);
        WkImg->setCursor(Qt::WaitCursor);
    }
    double Vorschlag = cUndef;
    // If the grid is too fine for the extent FA to FB, nothing is drawn and the old picture stays;
    // the check supplies the grid width named in the message.
    if (PruefeWk3dRaster(FA, FB, Wert(RasterFld), Vorschlag)) {
        Wk3DOpt.Zeichnet = true;
        Zeichne();
    }
    else
        ErrorMsg(QStringLiteral("Die Ausdehnung des Koordinatensystem ist zu groß. ") +
                     QStringLiteral("Setzen Sie Raster mindestens auf ") + Q(FloatToStr(Vorschlag)) +
                     QStringLiteral(". Passen Sie gegebenfalls auch die \"Streckung\" an."),
                 cHilfeRaster);
    if (Sanduhr) {
        BtnPanel->unsetCursor();
        WkImg->unsetCursor();
    }
}

// Stores a changed value and then asks for a drawing, changed or not. An emptied field leaves its
// option as it was. The z axis is not stored here: ZeichneBild reads it from the field, and done
// converts it on OK.
void TWk3dDlg::FldExit(TOvcPictureField* Fld)
{
    if (Fld->Modified()) {
        Fld->SetModified(false);
        const double v = Wert(Fld);
        if (notBad(v)) {
            if (Fld == RotFld) Wk3DOpt.Rotation = v;
            if (Fld == NeigFld) Wk3DOpt.Neigung = v;
            if (Fld == StreckFld) Wk3DOpt.Streckung = v;
            if (Fld == RasterFld) Wk3DOpt.Raster3D = v;
        }
    }
    TBDrawWkClick();
}

// Was selects rotation (0), tilt (1) or stretch (any other value). The step starts from the stored
// option, not from the text in the field, and undefined counts as 0. Angles stay within 0 to 90,
// so a step up from 90 stays at 90; the stretch has only a lower limit, so 0.5 steps down to 0.
void TWk3dDlg::Spinne(int Was, int Richtung)
{
    TWk3DOpt& o = Wk3DOpt;
    if (Was == 0) {
        o.Rotation = std::clamp((notBad(o.Rotation) ? o.Rotation : 0) + Richtung, 0.0, 90.0);
        RotFld->setFocus();
        Zeige(RotFld, o.Rotation);
    }
    else if (Was == 1) {
        o.Neigung = std::clamp((notBad(o.Neigung) ? o.Neigung : 0) + Richtung, 0.0, 90.0);
        NeigFld->setFocus();
        Zeige(NeigFld, o.Neigung);
    }
    else {
        o.Streckung = std::max((notBad(o.Streckung) ? o.Streckung : 0) + Richtung, 0.0);
        Zeige(StreckFld, o.Streckung);
    }
    TBDrawWkClick();
}

// One handler serves all boxes and buttons, so it stores the whole set at every click.
void TWk3dDlg::cfgWkClick()
{
    TWk3DOpt& o = Wk3DOpt;
    o.UeberWasser = DryChk->isChecked();
    o.UnterWasser = WetChk->isChecked();
    o.GrenzLinie = WetLineChk->isChecked();
    o.HilfsLinien = HLineChk->isChecked();
    o.Baugrube = BauGrChk->isChecked();
    for (QRadioButton* r : {NetzGrfRB, FlaecheGrfRB, NurGrRB})
        if (r->isChecked()) o.Darstellung = static_cast<std::uint8_t>(r->property("Tag").toInt());
    TBDrawWkClick();
}

// Resets the numeric values and leaves the check boxes and the display mode alone. The options are
// changed at once, but Cancel still brings back the values from the opening.
void TWk3dDlg::TBResetClick()
{
    Wk3DOpt.Streckung = cUndef;
    Wk3DOpt.SetStdRaster(Wk3dZAchseVorgabe());
    Wk3DOpt.Rotation = 30;
    Wk3DOpt.Neigung = 20;
    Zeige(RotFld, 30);
    Zeige(NeigFld, 20);
    Zeige(StreckFld, Wk3DOpt.Streckung);
    Zeige(RasterFld, Wk3DOpt.Raster3D);
    Zeige(zAchseFld, istBad(Wk3DOpt.zAchse) ? cUndef : NN(Wk3DOpt.zAchse));
    TBDrawWkClick();
}

void TWk3dDlg::TBExpGrfClick()
{
    const TPlBitmap b = myBmp;
    SaveBitmapAs(b, ResDlg->SaveDlg, Q(Cfg.GetWorkDir(FPrjFN)), Q(FileNameNoExt(FPrjFN) + "-wasserkarte3D"));
}

void TWk3dDlg::TBDruckClick()
{
    TPlBitmap b = myBmp;
    // Pixel format and grey conversion are applied to the local b, not to myBmp, which saving
    // uses.
    b.PixelFormat = pf24bit;
    if (!Cfg.Druck.InFarbe) GrauBitmap(b);
    // The report object goes also when the layout fails.
    struct TFreigabe {
        ~TFreigabe()
        {
            // While an exception unwinds the stack the count is above 0 and the report is dropped;
            // on a normal return it is 0 and the report stays.
            if (std::uncaught_exceptions() > 0) RepPages.reset();
        }
    } freigabe;
    repBeginDoc(true);
    RepPages->Caption = repPrjFN();
    repUeberschrift(repTxt("Darstellung des Absenktrichters") +
                    (Wk2DOpt.WkBeharr ? std::string(" im Beharrungszustand") : repZustandTxt()));
    RepPages->NewLine();
    RepPages->DrawBMPRect(b, 20, 70, 175, 100);
    repEndDoc();
}

void TWk3dDlg::TBClick(QAction* Sender)
{
    if (Sender == TBDrawWk)
        TBDrawWkClick();
    else if (Sender == TBExpGrf)
        TBExpGrfClick();
    else if (Sender == TBDruck)
        TBDruckClick();
    else if (Sender == TBReset)
        TBResetClick();
    else
        TDnDialog::TBClick(Sender);
}

void TWk3dDlg::done(int r)
{
    // The result is only noted here; Zeichne calls done again with it after the drawing has
    // returned.
    if (FLaeuft) {
        // Closing stops the drawing first; the dialog closes when it has returned.
        FSchliessen = r;
        Wk3DOpt.Abbrechen = true;
        return;
    }
    if (r == mrOk) {
        // Invalid input keeps the dialog open, before any option is written.
        if (!EingabenOk()) return;
        TWk3DOpt& o = Wk3DOpt;
        // An empty field keeps the option's previous value instead of making it undefined.
        const auto Setze = [](double& x, double v) {
            if (notBad(v)) x = v;
        };
        Setze(o.Rotation, Wert(RotFld));
        Setze(o.Neigung, Wert(NeigFld));
        Setze(o.Streckung, Ganz(Wert(StreckFld)));
        Setze(o.Raster3D, Wert(RasterFld));
        const double z = Wert(zAchseFld);
        if (notBad(z)) o.zAchse = NN(z);
        // The display mode is missing here because cfgWkClick has already stored it at the click.
        o.Baugrube = BauGrChk->isChecked();
        o.UeberWasser = DryChk->isChecked();
        o.UnterWasser = WetChk->isChecked();
        o.GrenzLinie = WetLineChk->isChecked();
        o.HilfsLinien = HLineChk->isChecked();
    }
    QDialog::done(r);
}

bool TWk3dDlg::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // During a drawing Esc stops the picture and leaves the dialog open; pressed again
        // afterwards it cancels the dialog.
        if (FLaeuft)
            Wk3DOpt.Abbrechen = true;
        else
            done(mrCancel);
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

void TWk3dDlg::resizeEvent(QResizeEvent* e)
{
    TDnDialog::resizeEvent(e);
    // Sizes set before activation need no timer, as FormActivate takes the label's size itself.
    if (Activated()) FGroesseTimer->start();
}

void TWk3dDlg::NeueGroesse()
{
    if (myBmp.Width() == WkImg->width() && myBmp.Height() == WkImg->height()) return;
    // Stays set until Zeichne next runs, so a surface view takes the new size with its next
    // request.
    FNeueGroesse = true;
    // Only the net graphic is drawn anew; the coloured surface keeps its picture until the next
    // drawing.
    if (NetzGrfRB->isChecked()) Zeichne();
}

// Compares exactly with the saved values, so a change that was set back does not count. A stretch
// of 2.5 at opening counts as changed after OK even if untouched, because done stores it as 2.
bool TWk3dDlg::Geaendert() const
{
    const TWk3DOpt& o = Wk3DOpt;
    return o.Rotation != FRotation || o.Neigung != FNeigung || o.Streckung != FStreckung ||
           o.Raster3D != FRaster || o.zAchse != FzAchse || o.UeberWasser != FUeberWasser ||
           o.UnterWasser != FUnterWasser || o.GrenzLinie != FGrenze || o.HilfsLinien != FHlLst ||
           o.Baugrube != FGrLst || o.Darstellung != FAnsicht;
}

// Writes the options but not the fields, so it is meant for after the dialog has closed.
void TWk3dDlg::Wiederherstellen()
{
    TWk3DOpt& o = Wk3DOpt;
    o.Rotation = FRotation;
    o.Neigung = FNeigung;
    o.Streckung = FStreckung;
    o.Raster3D = FRaster;
    o.zAchse = FzAchse;
    o.UeberWasser = FUeberWasser;
    o.UnterWasser = FUnterWasser;
    o.GrenzLinie = FGrenze;
    o.HilfsLinien = FHlLst;
    o.Baugrube = FGrLst;
    o.Darstellung = FAnsicht;
}

bool ZeigeWk3dDlg(double TSp, double tSohle, double TSt, const std::string& PrjFN)
{
    TWk3dDlg d(TSp, tSohle, TSt, PrjFN);
    if (ExecModal(d) == mrOk) return d.Geaendert();
    d.Wiederherstellen();
    return false;
}
