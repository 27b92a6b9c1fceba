// grMain, second part: the main menu, the tool panels with their places by installation type,
// the states of buttons and menu entries, the switches of the tool panels, the blink timer and
// the undo step of the window.
#include "grMain.h"

#include "cmConfirm.h"
#include "cmFormPos.h"
#include "dnIniFile.h"
#include "dnResDlg.h"
#include "dnResDlgTxt.h"
#include "dnTxtDlg.h"
#include "dnTypes.h"
#include "grAbgleich.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grAutoGrafik.h"
#include "grEdObj.h"
#include "grMenueBef.h"
#include "grRandNass.h"
#include "grTools.h"
#include "grVwDlg.h"
#include "grZeichne.h"
#include "hgInfoDlg.h"
#include "plControls.h"
#include "plDialogs.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Other sizes follow from this edge: a panel is 2 * 30 + 4 = 64 wide, so its right column starts
// at 32, icons get 24 pixels, and the two arrows of the section panel share one cell with 15
// pixels of height each.
constexpr int cKnopf = 30; // edge of a tool button, pixels

} // namespace

// ---------------------------------------------------------------------------------------------
// Legend of the drawdown map
// ---------------------------------------------------------------------------------------------

TWkLegende::TWkLegende(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WkFarbeGrid"));
    setToolTip(QStringLiteral("Leertaste zum Ein-/Ausblenden"));
    setFixedHeight(20);
    // Starts hidden; SetzeLegende and ZeigeStatusleiste decide later whether it shows.
    hide();
}

// Gives the number written into column ACol. With mitNN set and a map text other than isoAbs, the
// list's value is first converted by FilterNN, so the label can differ from the value stored in
// WkRLst.
double TWkLegende::Wert(int ACol)
{
    double r = cUndef;
    TColor c = 0;
    WkRLst.GetRangeAndColor(ACol, r, c);
    if (Prj.Opt.mitNN && Wk2DOpt.WkTxt != isoAbs) r = WkRLst.FilterNN(r);
    return r;
}

void TWkLegende::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    int x = 0;
    // ColCount dates from the last SetzeLegende, while the list may have become shorter since; the
    // second limit keeps the index inside the list.
    for (int i = 0; i < ColCount && i < WkRLst.Count(); ++i) {
        double r = cUndef;
        TColor c = 0;
        WkRLst.GetRangeAndColor(i, r, c);
        const QRect zelle(x, 0, DefaultColWidth, height() - 1);
        // TColor holds red in the lowest byte, then green, then blue: 0x0000FF is pure red,
        // 0xFF0000 pure blue. QColor takes the three parts separately.
        const QColor q(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                       static_cast<int>((c >> 16) & 0xFF));
        p.fillRect(zelle, q);
        const QString t = Q(FloatToStrDec(Wert(i), 2));
        // The text colour depends on the fill, so the number stays readable on light and dark
        // cells.
        const TColor k = KontrastFarbe(c);
        p.setPen(QColor(static_cast<int>(k & 0xFF), static_cast<int>((k >> 8) & 0xFF),
                        static_cast<int>((k >> 16) & 0xFF)));
        const int tw = p.fontMetrics().horizontalAdvance(t);
        // Centres the number: a cell of 40 and a text of 24 pixels give an offset of 8. A text
        // wider than its cell gets a negative offset and sticks out on both sides. The y value is
        // the baseline, so the ascent puts the top of the text at the upper edge.
        p.drawText(zelle.left() + static_cast<int>(Round((zelle.width() - tw) / 2.0)),
                   p.fontMetrics().ascent(), t);
        // One pixel stays free between cells: with a width of 40 they start at 0, 41, 82.
        x += DefaultColWidth + 1;
    }
}

// The legend does not switch anything itself; it reports a left click by signal and leaves the
// reaction to whoever is connected.
void TWkLegende::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit Geklickt();
}

// Fits the columns to the current ranges of the map and then shows or hides the legend. Calling it
// with false prepares the widths without showing anything, which LegendeUmschalten makes use of.
void TGrfDlg::SetzeLegende(bool Sichtbar)
{
    const int n = WkRLst.Count();
    // Without ranges the old columns and the visibility stay as they are; the return also keeps
    // the divisions below from dividing by zero.
    if (n == 0) return;
    WkFarbeGrid->ColCount = n;
    const double w = WkFarbeGrid->width();
    // More than five columns share the full width less 3 pixels each, which leaves room for the
    // gaps; up to five take half the width, so that few cells do not become too broad. At 600
    // pixels, 10 columns get 60 - 3 = 57 each and 4 columns get 75.
    WkFarbeGrid->DefaultColWidth =
        n > 5 ? static_cast<int>(Round(w / n)) - 3 : static_cast<int>(Round(w / (2.0 * n)));
    WkFarbeGrid->setVisible(Sichtbar);
    WkFarbeGrid->update();
}

// Status bar and legend take turns. The section view has no legend, the plan view follows
// GrfState.WkLegende, and a visible status bar overrules both, so the order of the tests matters.
void TGrfDlg::ZeigeStatusleiste(bool StatusSichtbar)
{
    StBar->setVisible(StatusSichtbar);
    if (GrfState.istSchnitt())
        WkFarbeGrid->setVisible(false);
    else
        WkFarbeGrid->setVisible(GrfState.WkLegende);
    if (StatusSichtbar) WkFarbeGrid->setVisible(false);
    // isVisibleTo asks for the legend's own state relative to the window. isVisible would answer
    // false as long as the window itself is not on screen, and the switch would come up wrong.
    TBWkFarbGrid->setChecked(WkFarbeGrid->isVisibleTo(this));
}

// ---------------------------------------------------------------------------------------------
// Menu and tool panels
// ---------------------------------------------------------------------------------------------

std::function<void()> TGrfDlg::MitHilfe(QObject* Ctl, std::function<void()> Handler)
{
    // The returned function owns the handler and looks at FHelpMode when the click comes, not when
    // it is wired. SBHelp is exempt, so its own handler still runs while help mode is on. Setting
    // the check state back by setChecked emits neither triggered nor clicked, so it does not lead
    // back in here.
    return [this, Ctl, h = std::move(Handler)] {
        if (FHelpMode && Ctl != SBHelp) {
            // The click only asks what the control does: a switch keeps its state.
            if (auto* a = qobject_cast<QAction*>(Ctl); a && a->isCheckable())
                a->setChecked(!a->isChecked());
            else if (auto* b = qobject_cast<QToolButton*>(Ctl); b && b->isCheckable())
                b->setChecked(!b->isChecked());
            ZeigeHilfeZu(Ctl);
            return;
        }
        h();
    };
}

// Gives a menu entry or tool button its command and takes it off the list of open controls. Wiring
// the same control again replaces the earlier command instead of adding a second one.
void TGrfDlg::Verdrahte(QObject* Ctl, std::function<void()> Handler)
{
    // Must be gone from FOffen, or Schalte would go on disabling the control whatever state is
    // asked for.
    FOffen.erase(Ctl);
    if (auto* a = qobject_cast<QAction*>(Ctl)) {
        // With a null slot this removes all connections from the signal to this window; otherwise
        // one click would run the old and the new handler.
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, MitHilfe(a, std::move(Handler)));
        // Usable at once; the next SetzeButtons may grey it again if the data do not allow the
        // command.
        a->setEnabled(true);
    }
    else if (auto* b = qobject_cast<QToolButton*>(Ctl)) {
        disconnect(b, &QToolButton::clicked, this, nullptr);
        connect(b, &QToolButton::clicked, this, MitHilfe(b, std::move(Handler)));
        b->setEnabled(true);
    }
}

// Enables a control only if the state allows it and it has been wired. For a control still in
// FOffen, An = true still gives a disabled control. Use this instead of setEnabled for anything
// that may be unwired, or a dead button becomes clickable.
void TGrfDlg::Schalte(QObject* Ctl, bool An)
{
    const bool frei = An && !FOffen.count(Ctl);
    if (auto* a = qobject_cast<QAction*>(Ctl))
        a->setEnabled(frei);
    else if (auto* w = qobject_cast<QWidget*>(Ctl))
        w->setEnabled(frei);
}

// Builds the menus in the order in which the entries appear. The local helper puts each entry into
// FOffen and disables it, so a new entry stays grey until Verdrahte gives it a command.
void TGrfDlg::ErzeugeMenue()
{
    // The text is read as UTF-8 because of the umlauts, while the object name is plain ASCII. The
    // help number goes into the action's data, and the shortcut is set only where one is given.
    auto eintrag = [this](QMenu* m, const char* name, const char* text, int hilfe,
                          const char* taste = nullptr) {
        QAction* a = m->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        a->setData(hilfe);
        if (taste) a->setShortcut(QKeySequence(QLatin1String(taste)));
        FOffen.insert(a); // until its command is wired
        a->setEnabled(false);
        return a;
    };
    // In menu texts a single & marks the letter for the Alt key, and a doubled && shows one
    // ampersand, as in "Speichern && Schließen".
    mnGrafik = grfMen->addMenu(QStringLiteral("&Grafik"));
    miSavePrj = eintrag(mnGrafik, "miSavePrj", "Projekt speichern", 100, "Ctrl+S");
    miSpeichernAls = eintrag(mnGrafik, "miSpeichernAls", "Speichern unter...", -1);
    miExpGrf = eintrag(mnGrafik, "miExpGrf", "Als Grafik speichern...", 100);
    miDruck = eintrag(mnGrafik, "miDruck", "Grafik drucken", 100, "Ctrl+P");
    mnGrafik->addSeparator();
    miErstGrafik = eintrag(mnGrafik, "miErstGrafik", "Grafik automatisch erstellen", 1014);
    miImpKooLst = eintrag(mnGrafik, "miImpKooLst", "Koordinatenliste einlesen...", 612);
    miVorschlag = eintrag(mnGrafik, "miVorschlag", "Vorschlag: Br / Dp...", 716);
    mnGrafik->addSeparator();
    miRepaint = eintrag(mnGrafik, "miRepaint", "Neu zeichnen", 703, "F5");
    miNeuberechnen = eintrag(mnGrafik, "miNeuberechnen", "Neu berechnen", 703);
    mnGrafik->addSeparator();
    miDelObj = eintrag(mnGrafik, "miDelObj", "Objekte löschen...", 613);
    miDelAll = eintrag(mnGrafik, "miDelAll", "Alles löschen", 703);
    mnGrafik->addSeparator();
    miApply = eintrag(mnGrafik, "miApply", "Speichern && Schließen", -1);
    miEsc = eintrag(mnGrafik, "miEsc", "Schließen", -1);

    mnDimensio = grfMen->addMenu(QStringLiteral("&Dimensionierung"));
    miDimDlg = eintrag(mnDimensio, "miDimDlg", "Dimensionierung...", 721);
    miVorLZ = eintrag(mnDimensio, "miVorLZ", "Vorlaufzeit...", 1118);
    miRwT = eintrag(mnDimensio, "miRwT", "zeitabhängige Reichweite...", -1);
    misEB = eintrag(mnDimensio, "misEB", "sEB und Brunnenleistung...", 733);
    miQGes = eintrag(mnDimensio, "miQGes", "Gesamtwassermenge...", -1);
    miBerBrExtra = eintrag(mnDimensio, "miBerBrExtra", "Berechnungen für Förderbrunnen", -1);

    mnAbsenk = grfMen->addMenu(QStringLiteral("&Absenkung"));
    miWStnd = eintrag(mnAbsenk, "miWStnd", "Br / Dp / Kp...", 711);
    miWStndZp = eintrag(mnAbsenk, "miWStndZp", "zeitabhängige Punkte...", 712);
    miWStndSl = eintrag(mnAbsenk, "miWStndSl", "Schnittlinien...", 710);
    miWk3D = eintrag(mnAbsenk, "miWk3D", "3D Ansicht...", 713);

    mnAnsicht = grfMen->addMenu(QStringLiteral("A&nsicht"));
    miLayer = eintrag(mnAnsicht, "miLayer", "Zeigen && Verbergen...", 701);
    miZeigeAlles = eintrag(mnAnsicht, "miZeigeAlles", "Ansicht zurücksetzen", 1008);
    miGrafikVersch = eintrag(mnAnsicht, "miGrafikVersch", "Grafik verschieben/drehen...", 700);
    miBrBlink = eintrag(mnAnsicht, "miBrBlink", "Brunnen blinken", 601);
    // Checkable so that the entry shows whether blinking is on; BrBlinkenUmschalten sets the mark
    // from GrfState.
    miBrBlink->setCheckable(true);

    mnCfg = grfMen->addMenu(QStringLiteral("&Einstellungen"));
    miCfgWK = eintrag(mnCfg, "miCfgWK", "Wasserkarte ...", 722);
    miCfgBrAnl = eintrag(mnCfg, "miCfgBrAnl", "Brunnenanlage...", 702);
    miKonst = eintrag(mnCfg, "miKonst", "Optionen && Konstanten...", 209);
    micfgTiefen = eintrag(mnCfg, "micfgTiefen", "Tiefen...", 714);
    miCfgSlZeit = eintrag(mnCfg, "miCfgSlZeit", "zeitabhängige Schnittlinien...", 706);
    miCfgKooSys = eintrag(mnCfg, "miCfgKooSys", "Koordinatensystem...", 705);
    mnCfg->addSeparator();
    miEckPunktEd = eintrag(mnCfg, "miEckPunktEd", "Eckpunkt Editor...", 1005);
    miKooLst = eintrag(mnCfg, "miKooLst", "Koordinatenlisten...", 1004);

    miHilfe = grfMen->addAction(QStringLiteral("&Hilfe"));
    miHilfe->setObjectName(QStringLiteral("miHilfe"));
    // Connected here and not entered in FOffen, so help works from the start, before any command
    // is wired.
    connect(miHilfe, &QAction::triggered, this, MitHilfe(miHilfe, [] { ZeigeHilfe(731); }));
    miHilfe->setData(731);
}

// Builds the tool panels for plan view (StdPan) and section view (SlPan). Buttons whose work is
// done in this class are connected at the end; the others go into FOffen. Which buttons show, and
// where, is settled afterwards by PasseToolsAn.
void TGrfDlg::ErzeugeWerkzeuge(QWidget* Eltern)
{
    StdPan = new QWidget(Eltern);
    StdPan->setObjectName(QStringLiteral("StdPan"));
    // The width must be set before the first button is made: PlatziereButton takes the right
    // column from StdPan, for the buttons of SlPan too.
    StdPan->setFixedWidth(2 * cKnopf + 4);
    SlPan = new QWidget(Eltern);
    SlPan->setObjectName(QStringLiteral("SlPan"));
    SlPan->setFixedWidth(2 * cKnopf + 4);
    // grf: index in the graphic image list, my: in the general list (-1 none).
    auto knopf = [this](QWidget* pan, const char* name, const char* hinweis, int grf, int my, bool rast,
                        int nr) {
        auto* b = new QToolButton(pan);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QString::fromUtf8(hinweis));
        b->setAutoRaise(true);
        // A latching button keeps its state after the click, and its handler reads that state; the
        // others just trigger an action.
        b->setCheckable(rast);
        b->setFixedSize(cKnopf, cKnopf);
        b->setIconSize(QSize(cKnopf - 6, cKnopf - 6));
        // Without ResDlg the buttons are still built, only without pictures.
        if (ResDlg && grf >= 0) b->setIcon(ResDlg->grfImgLst->Icon(grf));
        if (ResDlg && my >= 0) b->setIcon(ResDlg->myImageLst->Icon(my));
        // Keeps the button's home place, so that PasseToolsAn can put it back before moving it for
        // another installation type.
        b->setProperty("Platz", nr);
        if (grf >= 0) b->setProperty("Bild", grf);
        PlatziereButton(b, nr);
        return b;
    };
    // The tools: chosen and worked by the window's editing, which is wired later.
    TBLinealStd = knopf(StdPan, "TBLinealStd", "Strecke messen", 19, -1, true, 1);
    TBAbstStnd = knopf(StdPan, "TBAbstStnd", "Abstand messen", 20, -1, true, 2);
    TBHlLine = knopf(StdPan, "TBHlLine", "Streckenzug Hilfslinien", 4, -1, true, 3);
    TBHlRect = knopf(StdPan, "TBHlRect", "Rechteck Hilfslinie", 5, -1, true, 4);
    TBHlCircle = knopf(StdPan, "TBHlCircle", "Kreis Hilfslinie", 6, -1, true, 5);
    TBHlClose = knopf(StdPan, "TBHlClose", "Hilfspolygon schließen", 7, -1, false, 6);
    TBGrLine = knopf(StdPan, "TBGrLine", "Streckenzug Baugrube", 0, -1, true, 7);
    TBGrRect = knopf(StdPan, "TBGrRect", "Rechteck Baugrube", 1, -1, true, 8);
    TBBrPnt = knopf(StdPan, "TBBrPnt", "Tiefbrunnen", 8, -1, true, 9);
    TBVorschlag =
        knopf(StdPan, "TBVorschlag", "Brunnen und Dimensionierungspunkte Vorschlag", 16, -1, false, 10);
    TBBrLine = knopf(StdPan, "TBBrLine", "Spülfilterlinie", 10, -1, true, 11);
    TBBrAufAbstL = knopf(StdPan, "TBBrAufAbstL", "Brunnen auf Abstandslinie setzen", 15, -1, false, 12);
    TBSpPnt = knopf(StdPan, "TBSpPnt", "Einzelfilter", 26, -1, true, 13);
    TBUngDP = knopf(StdPan, "TBUngDP", "Ungünstigsten Punkt auf Peripherie suchen", 14, -1, false, 14);
    TBDimPnt = knopf(StdPan, "TBDimPnt", "Dimensionierungspunkt", 9, -1, true, 15);
    TBSlLine = knopf(StdPan, "TBSlLine", "Schnittlinie erstellen", 30, -1, true, 16);
    TBZPnt = knopf(StdPan, "TBZPnt", "zeitabhängiger Punkt", 11, -1, true, 17);
    TBKPnt = knopf(StdPan, "TBKPnt", "Kontrollpunkt", 17, -1, true, 18);
    TBText = knopf(StdPan, "TBText", "Grafik beschriften", 57, -1, true, 19);
    TBKpntStd = knopf(StdPan, "TBKpntStd", "Kontrollpunkte auf Schnittlinien umschalten", 48, -1, true, 20);
    TBGrCircle = knopf(StdPan, "TBGrCircle", "Kreis Baugrube", 2, -1, true, 21);
    TBGrClose = knopf(StdPan, "TBGrClose", "Grubenpolygon schließen", 3, -1, false, 22);
    TBDel = knopf(StdPan, "TBDel", "Löschen", -1, 18, true, 23);
    TBDrag = knopf(StdPan, "TBDrag", "Objekt verschieben", 18, -1, true, 24);
    TBWk = knopf(StdPan, "TBWk", "Wasserkarte umschalten", 21, -1, true, 25);
    TBWkFarbGrid = knopf(StdPan, "TBWkFarbGrid", "Legende umschalten", 63, -1, true, 26);
    TBRandNass = knopf(StdPan, "TBRandNass", "Absenkung überprüfen", 52, -1, true, 27);
    TBWkGrenzeStd = knopf(StdPan, "TBWkGrenzeStd", "Gültigkeitsgrenze zeigen", 50, -1, true, 28);
    TBAmpel = knopf(StdPan, "TBAmpel", "", -1, 33, false, 29);
    TBAmpel->setProperty("Tag", 1);
    // Slot tools, placed by PasseToolsAn.
    TBSiAdd = knopf(StdPan, "TBSiAdd", "Schlitz erstellen", 22, -1, true, 9);
    TBSiLen = knopf(StdPan, "TBSiLen", "Schlitz ändern", 23, -1, true, 10);
    TBSiNurPara = knopf(StdPan, "TBSiNurPara", "Schlitze parallel", 24, -1, true, 11);
    TBSiCopy = knopf(StdPan, "TBSiCopy", "Schlitz kopieren", 25, -1, true, 12);
    TBSiParallel = knopf(StdPan, "TBSiParallel", "Schlitze parallelisieren", 27, -1, true, 13);
    // The slot tools share places 9 to 13 with the well tools and would cover them; PasseToolsAn
    // shows them for type 4.
    for (QToolButton* b : {TBSiAdd, TBSiLen, TBSiNurPara, TBSiCopy, TBSiParallel})
        b->hide();

    TBSlNr = knopf(SlPan, "TBSlNr", "Schnittlinie", -1, -1, true, 1);
    // A first text only; SetzeButtons writes the label of the active section line as soon as the
    // section view is on.
    TBSlNr->setText(QStringLiteral("1"));
    // Place 2 of this panel holds two half-height arrows instead of one button. The holder is a
    // plain QWidget, which PlatziereButton does not accept, so it is moved by hand to the right
    // column of the first row.
    TBSlUpDownBtn = new QWidget(SlPan);
    TBSlUpDownBtn->setObjectName(QStringLiteral("TBSlUpDownBtn"));
    TBSlUpDownBtn->setFixedSize(cKnopf, cKnopf);
    TBSlVor = new QToolButton(TBSlUpDownBtn);
    TBSlVor->setObjectName(QStringLiteral("TBSlVor"));
    TBSlVor->setText(QStringLiteral("▲"));
    TBSlVor->setGeometry(0, 0, cKnopf, cKnopf / 2);
    TBSlZurueck = new QToolButton(TBSlUpDownBtn);
    TBSlZurueck->setObjectName(QStringLiteral("TBSlZurueck"));
    TBSlZurueck->setText(QStringLiteral("▼"));
    TBSlZurueck->setGeometry(0, cKnopf / 2, cKnopf, cKnopf / 2);
    TBSlUpDownBtn->move(StdPan->width() / 2, 0);
    TBSlZeit = knopf(SlPan, "TBSlZeit", "zeitabhängige Schnittlinie", 11, -1, true, 3);
    TBKPntsSl = knopf(SlPan, "TBKPntsSl", "", 48, -1, true, 4);
    // Takes the text from the matching switch of the plan panel, so both read the same; that
    // button must already exist here.
    TBKPntsSl->setToolTip(TBKpntStd->toolTip());
    TBZeige_ku = knopf(SlPan, "TBZeige_ku", "Undurchlässigen Bereich zeigen/ausblenden", 54, -1, true, 5);
    TBWkGrenzeSl = knopf(SlPan, "TBWkGrenzeSl", "Gültigkeitsbereich markieren", 50, -1, true, 6);
    TBLinealSL = knopf(SlPan, "TBLinealSL", "Strecke messen", 19, -1, true, 7);
    TBAbstSl = knopf(SlPan, "TBAbstSl", "Abstand messen", 20, -1, true, 8);
    TBSiCopyCut = knopf(SlPan, "TBSiCopyCut", "Schlitz kopieren", 31, -1, true, 9);
    TBSiDelCut = knopf(SlPan, "TBSiDelCut", "Schlitz löschen", 53, -1, true, 10);
    TBSiDragOneCut = knopf(SlPan, "TBSiDragOneCut", "Schlitz verschieben", 32, -1, true, 11);
    TBSiDragAllCut = knopf(SlPan, "TBSiDragAllCut", "Alle Schlitze verschieben", 33, -1, true, 12);
    for (QToolButton* b : {TBSiCopyCut, TBSiDelCut, TBSiDragOneCut, TBSiDragAllCut})
        b->hide();
    SlPan->hide();

    // Tools and commands whose handling is built elsewhere: disabled until wired.
    for (QToolButton* b :
         {TBLinealStd, TBAbstStnd, TBHlLine,    TBHlRect,   TBHlCircle,     TBGrLine,
          TBGrRect,    TBBrPnt,    TBVorschlag, TBBrLine,   TBSpPnt,        TBUngDP,
          TBDimPnt,    TBSlLine,   TBZPnt,      TBKPnt,     TBText,         TBGrCircle,
          TBDel,       TBDrag,     TBSiAdd,     TBSiLen,    TBSiCopy,       TBSiParallel,
          TBLinealSL,  TBAbstSl,   TBSiCopyCut, TBSiDelCut, TBSiDragOneCut, TBSiDragAllCut}) {
        // A new tool needs either an entry in this list or a connect below. With neither, it would
        // look usable and do nothing.
        FOffen.insert(b);
        b->setEnabled(false);
    }

    // These connections go through MitHilfe as well, so help mode explains the button instead of
    // running it. Qt sends clicked after a latching button has changed, so the handlers find the
    // new state in isChecked. A later Verdrahte on one of these buttons would drop the connection
    // made here.
    connect(TBWk, &QToolButton::clicked, this, MitHilfe(TBWk, [this] { TBWkClick(); }));
    connect(TBAmpel, &QToolButton::clicked, this, MitHilfe(TBAmpel, [this] { TBAmpelClick(); }));
    connect(TBRandNass, &QToolButton::clicked, this, MitHilfe(TBRandNass, [this] { TBRandNassClick(); }));
    connect(TBWkGrenzeStd, &QToolButton::clicked, this,
            MitHilfe(TBWkGrenzeStd, [this] { TBWkGrenzeClick(TBWkGrenzeStd); }));
    // Both limit buttons share one handler, which is told the clicked one and brings the other
    // into line.
    connect(TBWkGrenzeSl, &QToolButton::clicked, this,
            MitHilfe(TBWkGrenzeSl, [this] { TBWkGrenzeClick(TBWkGrenzeSl); }));
    connect(TBKpntStd, &QToolButton::clicked, this, MitHilfe(TBKpntStd, [this] { TBKPntsSlStndClick(); }));
    connect(TBKPntsSl, &QToolButton::clicked, this, MitHilfe(TBKPntsSl, [this] { TBKPntsSlSchnittClick(); }));
    connect(TBSlZeit, &QToolButton::clicked, this, MitHilfe(TBSlZeit, [this] { TBSlZeitClick(); }));
    connect(TBSlNr, &QToolButton::clicked, this, MitHilfe(TBSlNr, [this] { TBSlNrClick(); }));
    connect(TBZeige_ku, &QToolButton::clicked, this, MitHilfe(TBZeige_ku, [this] { TBZeige_kuClick(); }));
    connect(TBSiNurPara, &QToolButton::clicked, this, MitHilfe(TBSiNurPara, [this] { TBSiNurParaClick(); }));
    connect(TBGrClose, &QToolButton::clicked, this, MitHilfe(TBGrClose, [this] { TBCloseClick(TBGrClose); }));
    connect(TBHlClose, &QToolButton::clicked, this, MitHilfe(TBHlClose, [this] { TBCloseClick(TBHlClose); }));
    connect(TBBrAufAbstL, &QToolButton::clicked, this,
            MitHilfe(TBBrAufAbstL, [this] { TBBrAufAbstLClick(); }));
    connect(TBWkFarbGrid, &QToolButton::clicked, this,
            MitHilfe(TBWkFarbGrid, [this] { LegendeUmschalten(); }));
    connect(TBSlVor, &QToolButton::clicked, this, MitHilfe(TBSlVor, [this] { TBSlUpDownBtnChanging(true); }));
    connect(TBSlZurueck, &QToolButton::clicked, this,
            MitHilfe(TBSlZurueck, [this] { TBSlUpDownBtnChanging(false); }));
}

// Puts a button on the grid of two columns, counted row by row from 1: odd numbers stand left,
// even ones right. The formula relies on square buttons that already have their final height.
void TGrfDlg::PlatziereButton(QToolButton* Btn, int Nr)
{
    int left = 0;
    // An even number shares the row of the odd one before it, so 4 becomes column two of row 3.
    if (Nr % 2 == 0) {
        left = StdPan->width() / 2;
        --Nr;
    }
    // Half the height times the odd number less one: 3 gives 15 * 2 = 30, the second row; 9 gives
    // 120, the fifth.
    Btn->move(left, static_cast<int>(std::floor(Btn->height() / 2.0 * (Nr - 1))));
}

// Fits panels and menus to the installation type in Prj.Opt.BrT. All buttons of StdPan first
// return to their home places, then visibility is set, then single buttons move. Because of the
// return, the result does not depend on the type that was active before.
void TGrfDlg::PasseToolsAn()
{
    const int brT = Prj.Opt.BrT;
    const bool tiefBr = Prj.istTiefBr();
    // Every button back to its own place first: the table below moves some of them.
    for (QToolButton* b : StdPan->findChildren<QToolButton*>())
        if (b->property("Platz").isValid()) PlatziereButton(b, b->property("Platz").toInt());
    TBBrPnt->setVisible(brT == 1 || brT == 2 || brT == 7);
    TBVorschlag->setVisible(brT != 7);
    miVorschlag->setVisible(brT != 7);
    TBBrLine->setVisible(tiefBr);
    TBSpPnt->setVisible(brT == 3);
    // Follows TBBrPnt, so that button must be decided first; together with the second test this
    // leaves types 1 and 2. isVisibleTo gives the right answer even while the panel is hidden.
    TBBrAufAbstL->setVisible(TBBrPnt->isVisibleTo(StdPan) && brT != 7);
    const bool grenze = UnvollkSchlitzeMitGrube();
    TBWkGrenzeStd->setVisible(grenze);
    TBWkGrenzeSl->setVisible(grenze);
    miBerBrExtra->setVisible(brT == 7);
    SetzeGitterKnoepfe();
    TrackBar->setValue(Prj.Opt.grfTrans);

    // Type 4 works with slots: their tools appear, while the tools and menu entries for
    // dimensioning points and time-dependent results go.
    const bool si = brT == 4;
    for (QToolButton* b : {TBSiAdd, TBSiLen, TBSiNurPara, TBSiParallel, TBSiCopy})
        b->setVisible(si);
    for (QToolButton* b : {TBSiCopyCut, TBSiDelCut, TBSiDragOneCut, TBSiDragAllCut})
        b->setVisible(si);
    TBZPnt->setVisible(!si);
    TBSlZeit->setVisible(!si);
    TBDimPnt->setVisible(!si);
    TBUngDP->setVisible(!si);
    for (QAction* a : {miCfgSlZeit, miWStndZp, miVorLZ, miRwT, misEB, miCfgBrAnl, miBrBlink})
        a->setVisible(!si);
    // Type 7 hides this entry further down; without the reset it would stay hidden after a change
    // from type 7 to another one.
    miEckPunktEd->setVisible(true);
    if (si) {
        GrfOpt.Layer[lyDPnt] = false;
        GrfOpt.Layer[lyZPnt] = false;
        GrfOpt.Layer[lyDistLine] = false;
        if (ResDlg) TBVorschlag->setIcon(ResDlg->myImageLst->Icon(49));
        TBVorschlag->setToolTip(QStringLiteral("Sickerschlitze Vorschlag"));
        miVorschlag->setToolTip(TBVorschlag->toolTip() + QStringLiteral("..."));
        miWStnd->setText(QStringLiteral("Schlitze / Kp"));
        Schalte(miWStnd, BrLst->Count() > 0 || KpLst->Count() > 0);
        // This button and TBWkGrenzeStd both get place 26 for type 4, so one may show only when
        // the other does not. The visibility of TBWkGrenzeStd has been set above.
        TBRandNass->setVisible(!TBWkGrenzeStd->isVisibleTo(StdPan));
        PlatziereButton(TBRandNass, 26);
        PlatziereButton(TBWkGrenzeStd, 26);
        PlatziereButton(TBAmpel, 27);
        PlatziereButton(TBSlLine, 16);
        PlatziereButton(TBKPnt, 18);
        PlatziereButton(TBSiAdd, 9);
        PlatziereButton(TBSiLen, 10);
        PlatziereButton(TBSiNurPara, 11);
        PlatziereButton(TBSiCopy, 12);
        PlatziereButton(TBSiParallel, 13);
        // Leaves place 10 to TBSiLen and takes 14, which is free because TBUngDP is hidden for
        // slots.
        PlatziereButton(TBVorschlag, 14);
        SiWkGrenze = GrfState.SiWkGrenze;
    }
    else {
        // The loop above has shown the entry for every type but 4; type 7 has no use for it
        // either.
        misEB->setVisible(brT != 7);
        Schalte(miWStnd, BrLst->Count() > 0 || DpLst->Count() > 0 || KpLst->Count() > 0);
        Schalte(miCfgSlZeit, true);
        Schalte(TBSlZeit, true);
        Schalte(miWStndZp, ZpLst->Count() > 0);
        // Called for its effect on GrfState.AbsBerechenbar, which the next line reads; the order
        // must stay.
        AbsenkungBerechenbar();
        TBWk->setEnabled(GrfState.AbsBerechenbar);
        if (brT == 7) {
            miCfgBrAnl->setVisible(false);
            miEckPunktEd->setVisible(false);
        }
        // Type 3 has no TBBrPnt, so the filter line moves up to place 9 and the single filter
        // follows at 11.
        if (brT == 3) {
            PlatziereButton(TBBrLine, 9);
            PlatziereButton(TBSpPnt, 11);
        }
        TBRandNass->setVisible(true);
        PlatziereButton(TBRandNass, 26);
        PlatziereButton(TBAmpel, 27);
    }
    // Its home place 26 has just been given to TBRandNass or TBWkGrenzeStd, so it moves on to 28.
    if (TBWkFarbGrid->property("Platz").toInt() == 26) PlatziereButton(TBWkFarbGrid, 28);
    PlatziereButton(TBDrag, 24);
}

// ---------------------------------------------------------------------------------------------
// States of buttons and menu entries
// ---------------------------------------------------------------------------------------------

void TGrfDlg::SetzeButtons()
{
    // a means plan view, g a picture with content. The method sets the general states first, then
    // those of the installation type, then those of the view. It does not only read: flags and
    // results that no longer fit the data are reset on the way, so call it after a change of data,
    // not before.
    const bool a = GrfState.istAufsicht();
    const bool g = GrafikNichtLeer();
    const int brT = Prj.Opt.BrT;
    SetzeUndoButton();
    SBSchnitt->setEnabled(SlLst->Count() > 0);
    SBZoomIn->setEnabled(a);
    SBZoomOut->setEnabled(a);
    Schalte(SBZoomRect, a);
    // KooSys may still be null, hence the test before the call.
    SBZoomBack->setEnabled(a && KooSys && KooSys->CanZoomBack());
    SBZoomBack->setVisible(a);
    Schalte(SBZeigeAlles, GrLst->Count() > 0 || BrLst->Count() > 0);
    Schalte(SBZentrieren, GrLst->Count() > 0 || BrLst->Count() > 0);
    for (QToolButton* b : {SBMoveView, SBPktGitter, SBLinGitter})
        Schalte(b, a);
    TBWk->setEnabled(GrfState.AbsBerechenbar);
    // A switch that cannot be used must not stay pressed, or it would show a map or a check that
    // is not there.
    if (!TBWk->isEnabled()) TBWk->setChecked(false);
    TBRandNass->setEnabled(GrfState.AbsBerechenbar);
    if (!TBRandNass->isEnabled()) TBRandNass->setChecked(false);
    // The flags have to go with the button; otherwise the state would still claim a drawdown map
    // that can no longer be calculated.
    if (GrfState.WKarte && !GrfState.AbsBerechenbar) {
        GrfState.WKarte = false;
        tmpZeigeWk = false;
    }
    // Wet stretches lie on the lines of GrLst, so with no lines left the display is switched off.
    if (GrfState.ZeigeNass && GrLst->Count() == 0) {
        GrfState.ZeigeNass = false;
        TBRandNass->setChecked(false);
    }
    for (QObject* o :
         std::initializer_list<QObject*>{miDruck, SBDruck, SBExpGrf, miExpGrf, miRepaint, miDelAll})
        Schalte(o, g);
    if (brT == 4) {
        TBWkGrenzeStd->setEnabled(UnvollkSchlitzeMitGrube());
        TBWkGrenzeSl->setEnabled(TBWkGrenzeStd->isEnabled());
    }
    else
        Schalte(miQGes, DpLst->QBem > 0);
    Schalte(miDelObj, g && a);
    Schalte(miLayer, a);
    Schalte(miKooLst, a);
    Schalte(miEckPunktEd, a);
    if (Prj.istTiefBr()) {
        Schalte(TBUngDP, a && GrLst->Count() > 0 && BrLst->Count() > 0);
        const int gwT = Prj.GwL.GwT;
        // Needs a GwT from 1 to 3 and a positive QBem; GwT 2 with QBem 0 leaves the entry grey.
        Schalte(misEB, gwT >= 1 && gwT <= 3 && DpLst->QBem > 0);
        Schalte(miBrBlink, a);
        if (miCfgBrAnl->isVisible()) Schalte(miCfgBrAnl, g);
        // Results kept in the time-dependent points belong to a drawdown that is no longer
        // calculable; clearing them keeps old curves from being taken for current ones.
        if (!GrfState.AbsBerechenbar)
            for (int i = 0; i < ZpLst->Count(); ++i)
                if (auto* z = dynamic_cast<TZPnt*>(ZpLst->Get(i))) z->AbsenkArr.clear();
        Schalte(miWStndZp, ZpLst->Count() > 0);
        Schalte(miVorLZ, keinSiSchl(Prj.GwL.GwT, Prj.Opt.BrT) && DpLst->QBem > 0);
        Schalte(miRwT, keinSiSchl(Prj.GwL.GwT, Prj.Opt.BrT) && DpLst->QBem > 0);
    }
    else if (Prj.istSiSchl()) {
        auto* si = dynamic_cast<TSiBrLst*>(BrLst.get());
        if (si) {
            TBSiNurPara->setChecked(si->SiParallel);
            if (si->Count() == 0) si->SiParallel = false;
        }
        TBSiNurPara->setEnabled(BrLst->Count() > 0);
        Schalte(TBSiParallel, BrLst->Count() > 0);
        // The cut tools work on slots in the section view, so they need that view and at least one
        // slot.
        for (QToolButton* b : {TBSiCopyCut, TBSiDelCut, TBSiDragOneCut, TBSiDragAllCut})
            Schalte(b, !a && BrLst->Count() > 0);
    }
    if (a) {
        // Closing a polygon needs at least one line and a visible layer; otherwise the user would
        // change something not on screen.
        TBGrClose->setEnabled(GrLst->Count() > 0 && GrfOpt.Layer[lyBauGr]);
        TBHlClose->setEnabled(HlLst->Count() > 0 && GrfOpt.Layer[lyHlLinie]);
        Schalte(TBVorschlag, GrubenManager.BaugrubeVhd());
        Schalte(miVorschlag, GrubenManager.BaugrubeVhd());
        TBBrAufAbstL->setEnabled(BrLst->Count() > 0 && DistLst->Count() > 0);
        TBSiAdd->setVisible(Prj.istSiSchl());
        TBSiCopy->setVisible(Prj.istSiSchl());
        // Pressed only when the active section line has control points (KPntAbst above 0) and
        // shows them. Without an active line the button keeps its state.
        if (SlLst->AktSl) TBKpntStd->setChecked(SlLst->AktSl->ZeigeKPnts && SlLst->AktSl->KPntAbst > 0);
        // Brings the legend back once the map is finished, no tool is active and the user wants
        // the legend. The last test avoids repeating this at each call.
        if (GrfState.Werkzeug == 0 && GrfState.WKarte && GrfState.WkLegende && GrfState.WkFertig &&
            !WkFarbeGrid->isVisibleTo(this))
            ZeigeStatusleiste(false);
    }
    else {
        TBSlNr->setChecked(true);
        TBSlZeit->setEnabled(keinSiSchl(Prj.GwL.GwT, Prj.Opt.BrT));
        // The wish in SlZeitlich is kept, but the button shows it only while it can be used.
        TBSlZeit->setChecked(SlLst->SlZeitlich && TBSlZeit->isEnabled());
        if (SlLst->AktSl) {
            TBSlNr->setText(Q(SlLst->AktSl->GetLabelStr()));
            TBKPntsSl->setChecked(SlLst->AktSl->ZeigeKPnts && SlLst->AktSl->KPntAbst > 0);
        }
        // The section view has no legend, so one left over from the plan view gives way to the
        // status bar.
        if (WkFarbeGrid->isVisibleTo(this)) ZeigeStatusleiste(true);
    }
    Schalte(miGrafikVersch, a && g);
    Schalte(miWStndSl, SlLst->Count() > 0);
}

// Button, counter and picture all follow from the number of steps on the stack. It stands apart
// from SetzeButtons so that NachBefehl can refresh just this part.
void TGrfDlg::SetzeUndoButton()
{
    const int n = UndoStack.Count();
    SBUndo->setEnabled(n > 0);
    UndoLab->setText(QString::number(n));
    if (ResDlg) SBUndo->setIcon(ResDlg->grfImgLst->Icon(n > 0 ? 46 : 47));
}

// Common end of a command. The undo display is refreshed in any case, the buttons and the picture
// as the caller asks.
void TGrfDlg::NachBefehl(bool Knoepfe, bool Neuzeichnen)
{
    SetzeUndoButton();
    if (Knoepfe) SetzeButtons();
    if (Neuzeichnen) {
        PaintBoxPaint();
        if (GrfState.ZeigeNass) {
            // The wet stretches are found anew after the first painting, and the second one puts
            // them on screen.
            GrubenRandNass(true, *GrLst, DpLst->AbsBem);
            PaintBoxPaint();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Switches
// ---------------------------------------------------------------------------------------------

void TGrfDlg::TBAmpelClick()
{
    // Each of the three results is 0 when there is nothing to judge, 1 when it is in order and -1
    // when not. Three wells whose WStndOk fails give -1, an empty list gives 0.
    const int br = BrLst->Count() == 0 ? 0 : (BrLst->WStndOk() ? 1 : -1);
    // The points also need a calculable drawdown; without one the result is -1 and WStndOk is not
    // asked at all.
    const int dp = DpLst->Count() == 0 ? 0 : (GrfState.AbsBerechenbar && DpLst->WStndOk() ? 1 : -1);
    int gr = GrLst->Count() == 0 ? 0 : (AbsenkungAusreichend() ? 1 : -1);
    // The result for the pit is withdrawn to 0 where it says nothing: with slots when
    // UnvollkSchlitzeMitGrube holds, otherwise when there are no wells or QBem is not positive.
    if (Prj.istSiSchl()) {
        if (UnvollkSchlitzeMitGrube()) gr = 0;
    }
    else if (BrLst->Count() == 0 || !(DpLst->QBem > 0))
        gr = 0;
    // The day is passed only for a time-dependent map; cUndef tells the dialog that there is none.
    const double tag = Wk2DOpt.istWkZeit() ? Wk2DOpt.WkTag : cUndef;
    ExecInfoDlgAbsenkung(Prj.Opt, br, dp, gr, tag);
    // The check may have marked wet stretches; the picture shows what it found.
    PaintBoxPaint();
}

// Takes the button's state as the wish and brings flag and marks into line with it. It does not
// flip the button, so SetzeStartwerte can call it directly to refresh the marks.
void TGrfDlg::TBRandNassClick()
{
    // With no lines the button springs back first; the next line then reads false and the marks
    // are cleared.
    if (GrLst->Count() == 0) TBRandNass->setChecked(false);
    GrfState.ZeigeNass = TBRandNass->isChecked();
    if (GrfState.ZeigeNass)
        GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    else
        RandNassLst->Clear();
    GrfState.SetChanged();
    PaintBoxPaint();
}

// Keeps the limit switches of both panels equal, so the setting survives a change of view.
// setChecked does not emit clicked, so the handler does not call itself.
void TGrfDlg::TBWkGrenzeClick(QToolButton* Sender)
{
    const bool an = Sender->isChecked();
    TBWkGrenzeStd->setChecked(an);
    TBWkGrenzeSl->setChecked(an);
    GrfState.SiWkGrenze = an;
    GrfState.SetChanged();
    // The limit lines are built for the view on screen, as plan and section need different ones.
    // With a list of another class only the flag is kept.
    if (an)
        if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) {
            if (GrfState.istAufsicht())
                si->ErstelleWkGrenzeSiGesp_Aufsicht();
            else
                si->ErstelleWkGrenzeSiGesp_Schnitt();
        }
    PaintBoxPaint();
}

// True as soon as one section line has a positive KPntAbst, whether its points are shown or not;
// an empty list gives false.
bool TGrfDlg::hatKontrollpunkte() const
{
    for (int i = 0; i < SlLst->Count(); ++i)
        if (SlLst->GetSlLine(i)->KPntAbst > 0) return true;
    return false;
}

bool TGrfDlg::KontrollpunkteSichtbar() const
{
    for (int i = 0; i < SlLst->Count(); ++i) {
        const TSlLine* l = SlLst->GetSlLine(i);
        if (l->KPntAbst > 0 && l->ZeigeKPnts) return true;
    }
    return false;
}

// One switch for all section lines: if any line shows its points, all are hidden, otherwise all
// are shown. With three lines and one showing, the first click hides that one and the next shows
// all three. The state that the click gave the button is ignored and overwritten at the end.
void TGrfDlg::TBKPntsSlStndClick()
{
    if (!hatKontrollpunkte()) {
        TBKpntStd->setChecked(false);
        return;
    }
    const bool an = !KontrollpunkteSichtbar();
    for (int i = 0; i < SlLst->Count(); ++i) {
        TSlLine* l = SlLst->GetSlLine(i);
        // Lines without control points keep their flag, so it does not come into effect unasked
        // when points are added later.
        if (l->KPntAbst > 0) l->ZeigeKPnts = an;
    }
    TBKpntStd->setChecked(an);
    PaintBoxPaint();
}

// Unlike the switch in the plan view, this one changes the active section line only.
void TGrfDlg::TBKPntsSlSchnittClick()
{
    TSlLine* l = SlLst->AktSl;
    if (!l) return;
    l->ZeigeKPnts = TBKPntsSl->isChecked();
    if (l->KPntAbst > 0) {
        PaintBoxPaint();
        return;
    }
    // Without control points the section-line dialog sets them up.
    SchnittlinienDlg();
    // The dialog may have removed the line or made another one active, so the pointer from before
    // must not be used any more.
    l = SlLst->AktSl;
    if (l != nullptr && l->KPntAbst > 0)
        PaintBoxPaint();
    else if (l != nullptr)
        l->ZeigeKPnts = false;
    // The button shows what came out, not what was clicked: it springs back when the dialog was
    // left without control points or no line is active.
    TBKPntsSl->setChecked(l != nullptr && l->ZeigeKPnts && l->KPntAbst > 0);
}

void TGrfDlg::TBSlZeitClick()
{
    GrfState.SetChanged();
    SlLst->SlZeitlich = TBSlZeit->isChecked();
    // The setting changes the section drawing only, so the plan view need not be painted again.
    if (GrfState.istSchnitt()) PaintBoxPaint();
    StBar->update();
}

void TGrfDlg::TBSlNrClick()
{
    // The click has just released the latching button; it is pressed again because it stands for
    // the section view as long as that is on.
    TBSlNr->setChecked(true);
    ZeigeSchnittAnsicht();
}

void TGrfDlg::TBZeige_kuClick()
{
    GrfState.ZeigeUndurchl = TBZeige_ku->isChecked();
    PaintBoxPaint();
}

// Records whether new slots are to run parallel and, when switching on, takes the direction from
// the last slot in the list. With an empty list SiVector stays as it was.
void TGrfDlg::TBSiNurParaClick()
{
    auto* si = dynamic_cast<TSiBrLst*>(BrLst.get());
    if (!si) return;
    si->SiParallel = TBSiNurPara->isChecked();
    if (si->SiParallel && si->Count() > 0)
        if (const TSiLine* l = si->GetSiSchl(si->Count() - 1))
            si->SiVector = TVector2(l->GetPP2() - l->GetPP1()).VUnit();
}

// Closes the outline of the pit or of the auxiliary lines. GrubenManager serves one list at a
// time, and on both ways it ends up on GrLst, which SetzeButtons relies on when it asks for a pit.
void TGrfDlg::TBCloseClick(QToolButton* Sender)
{
    if (Sender == TBGrClose) {
        if (GrubenManager.getLinienArt() != laBauGr) GrubenManager.Init(GrLst.get());
        // If nothing was closed, the lists stay untouched and the picture is merely painted again.
        if (SchliesseLinienzug("TGrLine")) {
            // The order counts: the lines are sorted, then the partial pits are found, then the
            // manager is set up on the result, and last the distance lines are rebuilt.
            GrLst->Sort();
            GrLst->FindeTeilgruben();
            GrubenManager.Init(GrLst.get());
            DistLst->BuildLst();
            if (GrfState.ZeigeNass) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
            SetzeButtons();
        }
    }
    else if (GrubenManager.getLinienArt() == laBauGr) {
        // The manager is lent to the auxiliary lines for this step and handed back to GrLst below.
        GrubenManager.Init(HlLst.get());
        HlLst->Sort();
        HlLst->FindeTeilgruben();
        GrubenManager.Init(GrLst.get());
    }
    PaintBoxPaint();
}

// Moves each well onto the distance line found for it. At the end the picture and the dependent
// values are refreshed, also when the loop stopped early.
void TGrfDlg::TBBrAufAbstLClick()
{
    for (int i = 0; i < BrLst->Count(); ++i) {
        auto* br = dynamic_cast<TGraphicPnt*>(BrLst->Get(i));
        if (!br) continue;
        const TVector2 p = br->GetPP1();
        FActDistLineId = DistLst->FindeSegment(p);
        // -1 means that no segment was found. The message comes once and the loop ends; wells
        // handled before keep their new place.
        if (FActDistLineId == -1) {
            ErrorMsg(QStringLiteral("Abstandslinie für Brunnen nicht gefunden"));
            break;
        }
        const auto* seg = dynamic_cast<const TLineArc*>(DistLst->Get(FActDistLineId));
        if (!seg) continue;
        // The nearest point on the segment, so the shift is as short as possible: a segment from
        // (0, 0) to (10, 0) and a well at (4, 3) give q = (4, 0) and a shift of (0, -3).
        const TVector2 q = NaechsterPktStrecke(TSegment2(seg->GetPP1(), seg->GetPP2()), p);
        br->Verschiebe(q - p);
    }
    PaintBoxPaint();
    Aktualisiere(4);
}

// Draws the wells over the finished picture in an inverting mode. A second drawing at the same
// place restores the pixels, so the ticks show and remove the mark in turn without painting the
// whole picture again.
void TGrfDlg::BlinkTimerTimer()
{
    // Nothing blinks in the section view, over an unfinished map or during an editing step, where
    // the inverted pixels would mix with other drawing.
    if (!GrfState.istAufsicht() || !GrfState.WkFertig || GrfState.EditSchritt != 0) return;
    TPlCanvas& c = PaintBox->Canvas();
    c.Pen.Mode = pmNotXor;
    BrLst->DrawBlink(c);
    // Without going back to normal copying, later drawing on this canvas would invert the picture
    // as well.
    c.Pen.Mode = pmCopy;
    PaintBox->update();
}

void TGrfDlg::BrBlinkenUmschalten()
{
    GrfState.BrBlinken = !GrfState.BrBlinken;
    miBrBlink->setChecked(GrfState.BrBlinken);
    // Half a second per tick, so one full blink takes a second.
    BlinkTimer->setInterval(500);
    if (GrfState.BrBlinken)
        BlinkTimer->start();
    else
        BlinkTimer->stop();
    // When switched off between two ticks the wells may still stand inverted, so the picture is
    // painted afresh; switching on needs no painting.
    NachBefehl(false, !GrfState.BrBlinken);
}

void TGrfDlg::LegendeUmschalten()
{
    // As the Space key: the legend in place of the status bar, or back.
    if (GrfState.istAufsicht() && GrfState.EditSchritt == 0) {
        GrfState.WkLegende = !GrfState.WkLegende;
        // Called with false to compute the column widths only; ZeigeStatusleiste in the next line
        // makes the legend visible.
        if (GrfState.WkLegende) SetzeLegende(false);
        ZeigeStatusleiste(!GrfState.WkLegende);
    }
    // In the section view or during an editing step nothing was switched, but the click has
    // changed the button; this brings it back to the real state.
    TBWkFarbGrid->setChecked(WkFarbeGrid->isVisibleTo(this));
    SetzeButtons();
}

void TGrfDlg::SetzeNotizenBild()
{
    if (ResDlg)
        SBNotizen->setIcon(ResDlg->myImageLst->Icon(NotizenImgIdx(static_cast<int>(Prj.Notizen.size()))));
}

void TGrfDlg::NotizenClick()
{
    // The project counts as changed only if the dialog reports a change; leaving it otherwise
    // touches nothing.
    if (EditNotizen(Prj.Notizen)) {
        GrfState.SetChanged();
        SetzeNotizenBild();
    }
}

// ---------------------------------------------------------------------------------------------
// Undo, class of the well list, start values, comparison
// ---------------------------------------------------------------------------------------------

void TGrfDlg::UndoSchritt()
{
    if (UndoStack.Count() == 0) return;
    // The leading :: calls the free function that works on the data; without it the method would
    // call itself. The result tells which objects and which kind of step were undone, and the
    // refresh below depends on it.
    const TUndoErgebnis e = ::UndoSchritt();
    if (e.Ausgefuehrt) {
        // The step may have taken away or restored what the drawdown needs, so this is decided
        // again before the map flag is judged.
        AbsenkungBerechenbar();
        if (!GrfState.AbsBerechenbar) {
            GrfState.WKarte = false;
            TBWk->setChecked(false);
            if (!GrfState.FadenkreuzEin) ZeichneFadenkreuz();
        }
        // An editing step in progress is dropped, as it may refer to objects that the undo has
        // just changed.
        GrfState.EditSchritt = 0;
        if (e.GrLstBetroffen()) {
            PaintBoxPaint();
            if (GrfState.SiWkGrenze && (e.Action == udDel || e.Action == udIns || e.Action == udEdit))
                if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) si->ErstelleWkGrenzeSiGesp_Aufsicht();
        }
        // Wells, filters, slots and dimensioning points enter the calculation, and so does moving
        // or turning the whole drawing. Other objects, such as texts, do not force a new
        // calculation.
        const std::string& k = e.ObjClass;
        if (k == "TBrPnt" || k == "TSpPnt" || k == "TSpLine" || k == "TSiLine" || k == "TDimPnt" ||
            e.Action == udVerschieben || e.Action == udDrehen) {
            GrafikNeuBerechnen(true);
            Aktualisiere(4);
        }
        if (GrfState.istSchnitt()) {
            if (SlLst->AktSl) ZeigeSchnittAnsicht();
        }
        else
            ZeigeAufsicht();
    }
    SetzeButtons();
    SetzeUndoButton();
}

// Exchanges the well list when its class does not fit the installation type: TSpBrLst for 3,
// TSiBrLst for 4, TTBrLst for the rest. Returns true after an exchange. HatteObjekte is written
// only in that case, so the caller has to preset it.
bool TGrfDlg::PruefeBrLstKlasse(bool& HatteObjekte)
{
    // Type 7 keeps its type and takes the deep-well list.
    const int brT = Prj.Opt.BrT;
    bool passt = false;
    if (brT == 3)
        passt = dynamic_cast<TSpBrLst*>(BrLst.get()) != nullptr;
    else if (brT == 4)
        passt = dynamic_cast<TSiBrLst*>(BrLst.get()) != nullptr;
    else
        passt = dynamic_cast<TTBrLst*>(BrLst.get()) != nullptr;
    if (passt) return false;
    // Must be read before the exchange, because afterwards BrLst is the new list.
    HatteObjekte = BrLst->Count() > 0;
    ErsetzeBrLst(static_cast<std::uint8_t>(brT));
    BrLst->setWkdMinAbst();
    return true;
}

// Called after a change of data that makes old results void: the map goes off, the wet stretches
// are refreshed and the depth for new wells comes from the settings that match the type.
void TGrfDlg::SetzeStartwerte()
{
    if (GrfState.WKarte) SetzeWKarte(false);
    if (GrfState.ZeigeNass) TBRandNassClick();
    if (Prj.istSiSchl()) {
        GrfOpt.BrTiefe = Prj.SiAnl.hTa;
        // Slots work without dimensioning points, so any left from another type are removed.
        DpLst->LeereListe();
    }
    else
        GrfOpt.BrTiefe = Prj.BrAnl.hTa;
    BrLst->setWkdMinAbst();
    PaintBoxPaint();
}

// Runs the dialog for differing values; the function passed along lets it ask the window to
// distribute the wells. False means that nothing was taken over, and then nothing is calculated
// again.
bool TGrfDlg::Datenabgleich(bool Tiefen, bool Durchmesser, bool RwArt)
{
    if (!ZeigeVwDlg(Tiefen, Durchmesser, RwArt, [this] { FensterNachricht(fcVerteileBr, 0, true); }))
        return false;
    GrafikNeuBerechnen(true);
    Aktualisiere(7);
    PaintBoxPaint();
    if (Tiefen) {
        // The lower and upper edge of the section view depend on the depths, so they are renewed
        // only when depths were compared.
        KooInfo.Sl_unten = SchnittUnten(Prj.GwL.TSt);
        KooInfo.Sl_oben = SchnittOben(Prj.GwL.TSp);
    }
    return true;
}

// Empties the drawing after a question. The caller can tell from false that the user declined and
// nothing was touched.
bool TGrfDlg::LoescheAlles()
{
    if (AskMsg(QStringLiteral("Sind Sie sicher, dass alles gelöscht werden soll?"), mbYesNo) != mrYes)
        return false;
    TBWk->setChecked(false);
    // The map goes off before its objects are deleted, so that no later painting asks for a map
    // without data.
    GrfState.WKarte = false;
    LoescheGrafik();
    // With the drawing empty, the automatic creation may have become possible, so the entry is
    // judged again.
    Schalte(miErstGrafik, VordimGrafikMoeglich());
    Aktualisiere(4);
    SetzeButtons();
    if (WkFarbeGrid->isVisibleTo(this)) ZeigeStatusleiste(true);
    PaintBoxPaint();
    return true;
}

// GitterArt holds one kind at a time, so at most one button is pressed, and neither while the grid
// is off.
void TGrfDlg::SetzeGitterKnoepfe()
{
    SBPktGitter->setChecked(GrfState.ZeigeGitter && GrfState.GitterArt == gtPunkte);
    SBLinGitter->setChecked(GrfState.ZeigeGitter && GrfState.GitterArt == gtLinien);
}
