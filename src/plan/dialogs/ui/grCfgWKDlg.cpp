/*
 * Builds and runs the three-page settings form of the water map: general options, depth bands with
 * their colours, and the colour gradient. The constructor creates the widgets, fills them and then
 * connects the handlers; Aktivieren completes the state whenever the form is shown. Most edits on
 * bands and colours go to D, whose list D.L is the working copy, and the display is then rebuilt
 * from it. On OK, done writes the general options to the global settings and leaves the rest to
 * D.Ok. Closing to choose an area skips both D.Ok and D.Abbrechen, so D keeps its state for the
 * next showing.
 */
#include "grCfgWKDlg.h"

#include "cmClrBtn.h"
#include "cmFormPos.h"
#include "cmFormPosQt.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grGetExtDlg.h"
#include "grObj.h"
#include "hgSchnittDlg.h"
#include "ovcEntry.h"
#include "plPrompt.h"
#include "plQtCanvas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

int GSeite = 0; // the page shown when the last dialog closed

constexpr int cHilfeAllgemein = 722, cHilfeBereiche = 724, cHilfeVerlauf = 773, cHilfeSchnitt = 730;

// A paint box whose picture comes from the form.
class TMalFlaeche : public QWidget {
  public:
    TMalFlaeche(QWidget* parent, std::function<void(QPainter&, const QRect&)> malen)
        : QWidget(parent), FMalen(std::move(malen))
    {
    }

  protected:
    // The picture is drawn afresh from the form's data on each paint event, so update() on the box
    // is enough after a change.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        FMalen(p, rect());
    }

  private:
    std::function<void(QPainter&, const QRect&)> FMalen;
};

TOvcPictureField* Feld(QWidget* parent, const char* name, const QString& mask, int breite = 80)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(mask);
    f->setFixedWidth(breite);
    return f;
}

// Returns the widget with its own type, so that creating, naming and assigning fit in one
// expression.
template <class T> T* Named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QToolButton* Knopf(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = Named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

// Both colours are set so that the button shows the chosen colour under the mouse pointer too.
void SetzeFarbe(TColorButton* b, TColor c)
{
    b->SetBackColor(c);
    b->SetHoverColor(c);
}

// An undefined bound becomes an empty text, which leaves its grid cell blank.
QString BereichText(double v)
{
    return istBad(v) ? QString() : QString::fromStdString(FloatToStrFix(v, 2, false));
}

// A blank field means undefined, not zero. FeldWerte and MaxTiefeExit depend on this to tell a
// missing lower limit from an entered one.
double Zahl(const TOvcPictureField* f)
{
    return f->text().trimmed().isEmpty() ? cUndef : f->AsExtended();
}

} // namespace

int TcfgWkDlg::GemerktSeite()
{
    return GSeite;
}

// The order inside matters: widgets first, then D.Lese and the field values, then the connections.
// Values set before the connections exist cannot start a handler, so opening the form calculates
// nothing by accident.
TcfgWkDlg::TcfgWkDlg(double MaxBrTiefe, bool PlanAnsicht)
{
    setWindowTitle(QStringLiteral("Einstellungen Wasserkarte"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cHilfeAllgemein);
    Seiten = Named(new QTabWidget(this), "PageControl");
    main->addWidget(Seiten);

    // --- Page "Allgemein"
    auto* pa = new QWidget;
    auto* ga = new QGridLayout(pa);
    auto* zust = new QGroupBox(QStringLiteral(" Zustand "), pa);
    auto* gz = new QGridLayout(zust);
    WkBeharrRB = Named(new QRadioButton(QStringLiteral("B&eharrungszustand"), zust), "WkBeharrRB");
    WkZeitRB = Named(new QRadioButton(QStringLiteral("&zeitabhängiger Zustand"), zust), "WkZeitRB");
    WkTagFld = Feld(zust, "WkTagFld", QStringLiteral("###.#####"));
    WkStndFld = Feld(zust, "WkStndFld", QStringLiteral("###.###"));
    WkTagFld->SetRangeLo(QStringLiteral("0"));
    WkStndFld->SetRangeLo(QStringLiteral("0"));
    VorlZeitTageFld = Feld(zust, "VorlZeitTageFld", QStringLiteral("###.####"));
    VorlZeitTageFld->SetReadOnly(true);
    VorlZeitLab = new QLabel(QStringLiteral("Vorlaufzeit (Tage)"), zust);
    StdChk = Named(new QCheckBox(QStringLiteral("Zeit in Std"), zust), "StdChk");
    gz->addWidget(WkBeharrRB, 0, 0, 1, 2);
    gz->addWidget(WkZeitRB, 1, 0, 1, 2);
    gz->addWidget(new QLabel(QStringLiteral("Tag"), zust), 2, 0);
    gz->addWidget(WkTagFld, 2, 1);
    gz->addWidget(new QLabel(QStringLiteral("Stunden"), zust), 3, 0);
    gz->addWidget(WkStndFld, 3, 1);
    gz->addWidget(VorlZeitLab, 4, 0);
    gz->addWidget(VorlZeitTageFld, 4, 1);
    gz->addWidget(StdChk, 5, 0, 1, 2);
    ga->addWidget(zust, 0, 0);

    auto* stil = new QGroupBox(QStringLiteral("Darstellung"), pa);
    auto* gs = new QGridLayout(stil);
    BlockRB = Named(new QRadioButton(QStringLiteral("&Vollfarbig"), stil), "BlockRB");
    IsoRB = Named(new QRadioButton(QStringLiteral("&Höhenlinien"), stil), "IsoRB");
    isoTxtRGrp = Named(new QGroupBox(QStringLiteral("Linienbeschriftung"), stil), "isoTxtRGrp");
    isoTxtGrp = new QButtonGroup(this);
    auto* gi = new QVBoxLayout(isoTxtRGrp);
    // The position of each text is its button id and also the integer value of TIsoLinienTxt: the
    // stored value picks the button here, and done casts the id back. Reordering the texts without
    // the enum would change the meaning of stored settings.
    const char* isoTexte[] = {"Nummer", "Tiefe", "Ohne", "Absenkung"};
    for (int k = 0; k < 4; ++k) {
        auto* rb = new QRadioButton(QString::fromUtf8(isoTexte[k]), isoTxtRGrp);
        isoTxtGrp->addButton(rb, k);
        gi->addWidget(rb);
    }
    MarkhAbsChk = Named(new QCheckBox(QStringLiteral("Linie der Bemessungsabsenkung hervorheben"), stil),
                        "MarkhAbsChk");
    AbsBemWidthLab = Named(new QLabel(QStringLiteral("Linienstärke"), stil), "AbsBemWidthLab");
    AbsZielStiftFld = Feld(stil, "AbsZielStiftFld", QStringLiteral("i"), 40);
    AbsZielFarbeBtn = Named(new TColorButton(stil), "AbsZielFarbeBtn");
    AbsZielFarbeBtn->setToolTip(QStringLiteral("Farbe wählen"));
    AbsZielFarbeBtn->setFixedSize(40, 22);
    ResetClrAbsZielBtn = Named(new QPushButton(QStringLiteral("Zurücksetzen"), stil), "ResetClrAbsZielBtn");
    IsoWidthFld = Feld(stil, "IsoWidthFld", QStringLiteral("i"), 40);
    gs->addWidget(BlockRB, 0, 0);
    gs->addWidget(IsoRB, 1, 0);
    gs->addWidget(isoTxtRGrp, 0, 1, 3, 1);
    auto* isoZeile = new QHBoxLayout;
    isoZeile->addWidget(new QLabel(QStringLiteral("Linienstärke"), stil));
    isoZeile->addWidget(IsoWidthFld);
    isoZeile->addStretch();
    gs->addLayout(isoZeile, 2, 0);
    gs->addWidget(MarkhAbsChk, 4, 0, 1, 2);
    auto* absZeile = new QHBoxLayout;
    absZeile->addWidget(AbsBemWidthLab);
    absZeile->addWidget(AbsZielStiftFld);
    absZeile->addWidget(AbsZielFarbeBtn);
    absZeile->addWidget(ResetClrAbsZielBtn);
    absZeile->addStretch();
    gs->addLayout(absZeile, 5, 0, 1, 2);
    ga->addWidget(stil, 0, 1, 2, 1);

    auto* ber = new QGroupBox(QStringLiteral(" Zeichenbereich "), pa);
    auto* gb = new QGridLayout(ber);
    wkFensterRB = Named(new QRadioButton(QStringLiteral("&Fenster"), ber), "wkFensterRB");
    wkTeilBerRB = Named(new QRadioButton(QStringLiteral("&Teilbereich"), ber), "wkTeilBerRB");
    SelTeilBerBtn = Named(new QPushButton(QStringLiteral("Wählen"), ber), "SelTeilBerBtn");
    RandChk = Named(new QCheckBox(QStringLiteral("mit Rand"), ber), "RandChk");
    gb->addWidget(wkFensterRB, 0, 0);
    gb->addWidget(wkTeilBerRB, 1, 0);
    gb->addWidget(SelTeilBerBtn, 1, 1);
    gb->addWidget(RandChk, 2, 1);
    ga->addWidget(ber, 1, 0);

    auto* ras = new QGroupBox(QStringLiteral("Rasterung"), pa);
    auto* gr = new QHBoxLayout(ras);
    FeinRB = Named(new QRadioButton(QStringLiteral("&fein"), ras), "FeinRB");
    MittelRB = Named(new QRadioButton(QStringLiteral("&mittel"), ras), "MittelRB");
    GrobRB = Named(new QRadioButton(QStringLiteral("&grob"), ras), "GrobRB");
    gr->addWidget(FeinRB);
    gr->addWidget(MittelRB);
    gr->addWidget(GrobRB);
    ga->addWidget(ras, 2, 0, 1, 2);
    Seiten->addTab(pa, QStringLiteral("Allgemein"));

    // --- Page "Bereiche"
    auto* pb = new QWidget;
    auto* hb = new QHBoxLayout(pb);
    BereicheGrid = Named(new QTableWidget(0, 3, pb), "BereicheGrid");
    BereicheGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Nr"), QStringLiteral("Bereich"), QStringLiteral("Farbe")});
    BereicheGrid->verticalHeader()->hide();
    BereicheGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    BereicheGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    BereicheGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BereicheGrid->setColumnWidth(0, 36);
    BereicheGrid->setColumnWidth(1, 80);
    BereicheGrid->setColumnWidth(2, 60);
    BereicheGrid->setFixedWidth(200);
    hb->addWidget(BereicheGrid);
    auto* rechts = new QGridLayout;
    RechnenBtn = Named(new QPushButton(QStringLiteral("&Berechnen"), pb), "RechnenBtn");
    RundenChk = Named(new QCheckBox(QStringLiteral("&Grenzen runden"), pb), "RundenChk");
    GleichVertChk = Named(new QCheckBox(QStringLiteral("Gleichverteilt"), pb), "GleichVertChk");
    ZeigeSchnittBtn = Named(new QPushButton(QStringLiteral("&Zeige im Schnitt"), pb), "ZeigeSchnittBtn");
    BerEinfgBtn = Named(new QPushButton(QStringLiteral("&Einfügen ↓ "), pb), "BerEinfgBtn");
    BerLoeschenBtn = Named(new QPushButton(QStringLiteral("&Löschen"), pb), "BerLoeschenBtn");
    AbsBemFld = Feld(pb, "AbsBemFld", QStringLiteral("####.##"));
    AbsBemFld->setEnabled(false);
    AnzBerSpin = Named(new QSpinBox(pb), "AnzBerSpin");
    AnzBerLab = Named(new QLabel(pb), "AnzBerLab");
    BereicheInfoLab = Named(new QLabel(pb), "BereicheInfoLab");
    FarbenInfoLab = Named(new QLabel(pb), "FarbenInfoLab");
    maxTiefeFld = Feld(pb, "maxTiefeFld", QStringLiteral("####.##"));
    L1 = Named(new QLabel(QStringLiteral("<"), pb), "L1");
    RundenErrLab = Named(new QLabel(QStringLiteral("Runden erzeugt Fehler"), pb), "RundenErrLab");
    RundenErrLab->setStyleSheet(QStringLiteral("color: #FF6F6F"));
    RundenErrLab->hide();
    const QString info = QStringLiteral("color: #3C3C3C");
    BereicheInfoLab->setStyleSheet(info);
    FarbenInfoLab->setStyleSheet(info);
    auto* untereLab = Named(new QLabel(QStringLiteral("untere Grenze"), pb), "untereGrenzeLab");
    untereLab->setToolTip(QStringLiteral("H = ") + QString::fromStdString(FloatToStr(GrfOpt.BrTiefe)) +
                          QStringLiteral(" m"));
    // The running grid row: the last widget added to a row steps it on, so a new row can be put in
    // without renumbering those below.
    int z = 0;
    rechts->addWidget(new QLabel(QStringLiteral("Bereiche"), pb), z, 0);
    rechts->addWidget(BereicheInfoLab, z++, 1);
    rechts->addWidget(new QLabel(QStringLiteral("Farben"), pb), z, 0);
    rechts->addWidget(FarbenInfoLab, z++, 1);
    rechts->addWidget(AnzBerSpin, z, 0);
    rechts->addWidget(AnzBerLab, z++, 1);
    rechts->addWidget(RechnenBtn, z, 0);
    rechts->addWidget(RundenChk, z++, 1);
    rechts->addWidget(GleichVertChk, z, 1);
    rechts->addWidget(RundenErrLab, z++, 0);
    rechts->addWidget(BerEinfgBtn, z, 0);
    rechts->addWidget(BerLoeschenBtn, z++, 1);
    rechts->addWidget(new QLabel(QStringLiteral("Absenkung"), pb), z, 0);
    rechts->addWidget(AbsBemFld, z++, 1);
    rechts->addWidget(untereLab, z, 0);
    auto* gz2 = new QHBoxLayout;
    gz2->addWidget(L1);
    gz2->addWidget(maxTiefeFld);
    rechts->addLayout(gz2, z++, 1);
    rechts->addWidget(ZeigeSchnittBtn, z++, 0, 1, 2);
    auto* farben = new QGroupBox(QStringLiteral("Farben"), pb);
    auto* gf = new QVBoxLayout(farben);
    CalcClrsBtn = Named(new QPushButton(QStringLiteral("Berechnen"), farben), "CalcClrsBtn");
    ZufallsFarbenBtn = Named(new QPushButton(QStringLiteral("Zufällig wählen"), farben), "ZufallsFarbenBtn");
    EinfarbigBtn = Named(new QPushButton(QStringLiteral("Einfarbig"), farben), "EinfarbigBtn");
    gf->addWidget(CalcClrsBtn);
    gf->addWidget(ZufallsFarbenBtn);
    gf->addWidget(EinfarbigBtn);
    rechts->addWidget(farben, z++, 0, 1, 2);
    rechts->setRowStretch(z, 1);
    hb->addLayout(rechts);
    Seiten->addTab(pb, QStringLiteral("Bereiche"));

    // --- Page "Farbverlauf"
    auto* pv = new QWidget;
    auto* hv = new QHBoxLayout(pv);
    // Reads D at paint time, so nothing has to be handed over when the gradient or the lower limit
    // changes.
    VerlaufPB = new TMalFlaeche(pv, [this](QPainter& p, const QRect& r) {
        // The upper block down to the design drawdown, the lower one below it.
        const double t =
            notBad2(D.AbsBem, D.L.wkMaxTiefe) && D.L.wkMaxTiefe != 0
                ? std::clamp(D.AbsBem / (D.L.IstNN ? Prj.FilterNN(D.L.wkMaxTiefe) : D.L.wkMaxTiefe), 0.0, 1.0)
                : 0.5;
        // The share of the height above the design drawdown. With a drawdown of 3, a lower limit
        // of 12 and IstNN off, t is 0.25, and a box 320 high gets 80 rows for the upper block and
        // 240 for the lower. If either value is undefined or the limit is 0, the box is split in
        // the middle. The clamp on t keeps both row counts from going negative.
        const int split = static_cast<int>(Round(t * r.height()));
        // Draws n rows from y0 downwards, one colour per row, so VerlaufZeilen has to deliver at
        // least n colours. With n = 0 nothing is drawn, as when the split lies at the very top.
        const auto Block = [&](int y0, int n, TColor a, TColor b) {
            const std::vector<TColor> zeilen = VerlaufZeilen(n, a, b);
            for (int k = 0; k < n; ++k) {
                p.setPen(ToQColor(zeilen[static_cast<std::size_t>(k)]));
                p.drawLine(0, y0 + k, r.width(), y0 + k);
            }
        };
        Block(0, split, D.L.Verlauf[1], D.L.Verlauf[2]);
        Block(split, r.height() - split, D.L.Verlauf[3], D.L.Verlauf[4]);
    });
    VerlaufPB->setObjectName(QStringLiteral("VerlaufPB"));
    VerlaufPB->setFixedWidth(60);
    VerlaufPB->setMinimumHeight(320);
    BereichePB = new TMalFlaeche(pv, [this](QPainter& p, const QRect& r) {
        // The bounds as ticks with their labels, from the deepest upward.
        QFont f = p.font();
        f.setPointSize(8);
        p.setFont(f);
        const int a = p.fontMetrics().height() + 2;
        // Positions need depths, so a copy is converted when the list holds heights. D.L itself
        // must stay in its own reference, because the labels below are read from it.
        TWkRLst L = D.L;
        if (L.IstNN) L.SetToStnd();
        // Starts below the box, so the first tick drawn passes the distance test even if earlier
        // bounds were skipped as undefined.
        int zuletzt = r.height() + a + 1;
        for (int i = 0; i < L.Count(); ++i) {
            const double v = L.GetRange(i);
            if (istBad2(v, L.wkMaxTiefe) || L.wkMaxTiefe == 0) continue;
            // Scales the depth to the box: a bound of 3 with a limit of 12 in a box 320 high gives
            // 0.25 * 319 = 79.75, so row 80. Bounds outside the limit land on the edge.
            int y = static_cast<int>(Round(std::clamp(v / L.wkMaxTiefe, 0.0, 1.0) * (r.height() - 1)));
            // Leaves out a bound whose label would run into the last one drawn. With a = 15 and
            // the last tick at 200, a tick at 185 is dropped and one at 184 is drawn.
            if (i > 0 && !(y < zuletzt - a)) continue;
            zuletzt = y;
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(0, y, 15, y);
            // Centres the text roughly on its tick, but keeps the baseline inside the box for
            // ticks at the top or bottom edge.
            const int ty = std::clamp(y + p.fontMetrics().ascent() / 2, 10, r.height() - 2);
            p.drawText(25, ty,
                       BereichText(D.L.GetRange(i)) + QStringLiteral("    (") + QString::number(i + 1) +
                           QStringLiteral(")"));
        }
    });
    BereichePB->setObjectName(QStringLiteral("BereichePB"));
    BereichePB->setFixedWidth(160);
    hv->addWidget(VerlaufPB);
    hv->addWidget(BereichePB);
    auto* gv = new QGridLayout;
    const char* namen[] = {"SelClr1Btn", "SelClr2Btn", "SelClr3Btn", "SelClr4Btn"};
    const char* hints[] = {"Startfarbe wählen", "Endfarbe wählen", "Startfarbe wählen", "Endfarbe wählen"};
    // Button k edits Verlauf[k + 1], as the gradient's colours are counted from 1: 1 and 2 bound
    // the upper block, 3 and 4 the lower one.
    for (int k = 0; k < 4; ++k) {
        SelClrBtn[k] = Named(new TColorButton(pv), namen[k]);
        SelClrBtn[k]->setToolTip(QString::fromUtf8(hints[k]));
        SelClrBtn[k]->setFixedSize(40, 22);
        SelClrBtn[k]->setProperty(cTagProp, k + 1);
    }
    const QString vonOben = QStringLiteral("Dieser Block: Farbe von oben übernehmen");
    const QString vonUnten = QStringLiteral("Dieser Block: Farbe von unten übernehmen");
    const QString tausch = QStringLiteral("Dieser Block: Farbe oben und Farbe unten vertauschen");
    VonOben1Btn = Knopf(pv, "VonOben1Btn", QStringLiteral("↓"), vonOben);
    VonUnten1Btn = Knopf(pv, "VonUnten1Btn", QStringLiteral("↑"), vonUnten);
    VonOben2Btn = Knopf(pv, "VonOben2Btn", QStringLiteral("↓"), vonOben);
    VonUnten2Btn = Knopf(pv, "VonUnten2Btn", QStringLiteral("↑"), vonUnten);
    CopyClrBtn = Knopf(pv, "CopyClrBtn", QStringLiteral("↓"),
                       QStringLiteral("Farbe vom vorherigen Bereich übernehmen"));
    TauschenObenTB = Knopf(pv, "TauschenObenTB", QStringLiteral("↓↑"), tausch);
    TauschenUntenTB = Knopf(pv, "TauschenUntenTB", QStringLiteral("↓↑"), tausch);
    TauschenBereichTB = Knopf(pv, "TauschenBereichTB", QStringLiteral("↓↑"),
                              QStringLiteral("Farben der beiden Blöcke vertauschen"));
    AbsBemLab = Named(new QLabel(QStringLiteral("← Bemessungsabsenkung"), pv), "AbsBemLab");
    gv->addWidget(SelClrBtn[0], 0, 0);
    gv->addWidget(VonOben1Btn, 0, 1);
    gv->addWidget(TauschenObenTB, 1, 1);
    gv->addWidget(VonUnten1Btn, 2, 1);
    gv->addWidget(SelClrBtn[1], 2, 0);
    gv->addWidget(AbsBemLab, 3, 0, 1, 3);
    gv->addWidget(CopyClrBtn, 4, 1);
    gv->addWidget(TauschenBereichTB, 4, 2);
    gv->addWidget(SelClrBtn[2], 5, 0);
    gv->addWidget(VonOben2Btn, 5, 1);
    gv->addWidget(TauschenUntenTB, 6, 1);
    gv->addWidget(VonUnten2Btn, 7, 1);
    gv->addWidget(SelClrBtn[3], 7, 0);
    SpeichereInIniBtn =
        Named(new QPushButton(QStringLiteral("Als Standard setzen"), pv), "SpeichereInIniBtn");
    SpeichereInIniBtn->setToolTip(QStringLiteral("Speichern in Ini-Datei"));
    LadeAusIniBtn = Named(new QPushButton(QStringLiteral("Standard laden"), pv), "LadeAusIniBtn");
    LadeAusIniBtn->setToolTip(QStringLiteral("Laden aus Ini-Datei"));
    LadeAusDnvBtn = Named(new QPushButton(QStringLiteral("Wiederherstellen"), pv), "LadeAusDnvBtn");
    LadeAusDnvBtn->setToolTip(QStringLiteral("Lädt Vorgabe aus Dnv.exe"));
    UebernehmenBtn = Named(new QPushButton(QStringLiteral("Übernehmen"), pv), "UebernehmenBtn");
    gv->addWidget(SpeichereInIniBtn, 8, 0, 1, 3);
    gv->addWidget(LadeAusIniBtn, 9, 0, 1, 3);
    gv->addWidget(LadeAusDnvBtn, 10, 0, 1, 3);
    gv->addWidget(UebernehmenBtn, 11, 0, 1, 3);
    gv->setRowStretch(12, 1);
    hv->addLayout(gv);
    Seiten->addTab(pv, QStringLiteral("Farbverlauf"));

    // --- State (creation)
    const bool Iso = Wk2DOpt.WkStil == msIsoGrf;
    (Iso ? IsoRB : BlockRB)->setChecked(true);
    // button() returns null for an id that no button has; then no label option is ticked.
    if (QAbstractButton* b = isoTxtGrp->button(static_cast<int>(Wk2DOpt.WkTxt))) b->setChecked(true);
    MarkhAbsChk->setEnabled(Iso);
    (Wk2DOpt.Teilbereich ? wkTeilBerRB : wkFensterRB)->setChecked(true);
    RandChk->setEnabled(Wk2DOpt.Teilbereich);
    RandChk->setChecked(Wk2DOpt.mitRand);
    // Must follow the choice of the drawing area above, because SetzeAnsicht reads wkTeilBerRB to
    // enable the choose button.
    SetzeAnsicht(PlanAnsicht);
    (Wk2DOpt.RasterId == 1 ? FeinRB : Wk2DOpt.RasterId == 2 ? MittelRB : GrobRB)->setChecked(true);
    (Wk2DOpt.WkBeharr ? WkBeharrRB : WkZeitRB)->setChecked(true);
    WkTagFld->SetAsExtended(Wk2DOpt.WkTag);
    WkStndFld->SetAsExtended(WkTageZuStunden(Wk2DOpt.WkTag));
    WkTagFld->setEnabled(!Wk2DOpt.WkBeharr);
    WkStndFld->setEnabled(!Wk2DOpt.WkBeharr);

    // Fills D, on which the lines below depend. Without a well list the design drawdown goes in as
    // undefined.
    D.Lese(DpLst ? DpLst->AbsBem : cUndef, MaxBrTiefe);
    IsoWidthFld->SetAsInteger(D.L.IsoLinieStift);
    MarkhAbsChk->setChecked(D.L.MarkAbsBem);
    AnzBerLab->setText(QStringLiteral("1...32"));
    RundenChk->setChecked(D.L.Runden);
    // Rounding applies to calculated bounds; once the user has entered bounds, the box is off
    // until they are calculated again.
    RundenChk->setEnabled(!D.L.UserIso);
    GleichVertChk->setChecked(D.L.GleichVert);
    AbsBemFld->SetAsExtended(D.AbsBemGezeigt());
    // Heights fall with depth, so the sign before the lower limit turns round.
    if (D.L.IstNN) L1->setText(QStringLiteral(">"));
    if (D.BrunnenFlach) L1->setStyleSheet(QStringLiteral("color: #FF6F6F"));
    // The field gets range limits only if both ends are known; an undefined value must not become
    // a limit.
    if (notBad2(D.GrenzeMin, D.GrenzeMax)) {
        maxTiefeFld->SetRangeLo(QString::fromStdString(FloatToStr(D.GrenzeMin)));
        maxTiefeFld->SetRangeHi(QString::fromStdString(FloatToStr(D.GrenzeMax)));
    }
    maxTiefeFld->SetAsExtended(D.L.wkMaxTiefe);
    // The range comes before the value, since a spin box cuts a value to the range it has at that
    // moment.
    AnzBerSpin->setRange(1, cWkMaxBereiche);
    AnzBerSpin->setValue(D.L.Count());
    AbsBemLab->setStyleSheet(QStringLiteral("color: ") + ToQColor(D.L.AbsBemClr).name());
    // For this kind of plant the form offers the steady state alone, whatever Wk2DOpt holds.
    if (Prj.istSiSchl()) {
        WkZeitRB->setEnabled(false);
        WkBeharrRB->setChecked(true);
        WkTagFld->setEnabled(false);
        WkStndFld->setEnabled(false);
        VorlZeitTageFld->setEnabled(false);
    }
    ZeigeHerkunft(3);
    FuelleBereicheGrid();
    // FSeite must match the page shown, because the page handler takes it as the page being left.
    // The handler is not connected yet, so D.VorSeitenwechsel does not run for this switch.
    FSeite = GSeite;
    Seiten->setCurrentIndex(GSeite);

    // --- Handlers
    const auto Stil = [this] { StilGeaendert(); };
    // clicked answers the user and click(), but not setChecked, so code can set the buttons
    // without running the handler.
    connect(BlockRB, &QRadioButton::clicked, this, Stil);
    connect(IsoRB, &QRadioButton::clicked, this, Stil);
    connect(MarkhAbsChk, &QCheckBox::clicked, this, [this](bool an) {
        // D changes first, then the grid is filled from it; the other way round the grid would
        // show the old colours.
        D.SetzeMarkAbsBem(an);
        FuelleBereicheGrid();
    });
    connect(AbsZielFarbeBtn, &QPushButton::clicked, this, [this] {
        TColor c = D.L.AbsBemClr;
        // A cancelled colour dialog ends the handler before anything is changed.
        if (!DialogRunner().ColorDialog(c)) return;
        D.SetzeAbsBemClr(c);
        SetzeFarbe(AbsZielFarbeBtn, c);
        AbsBemLab->setStyleSheet(QStringLiteral("color: ") + ToQColor(c).name());
        FuelleBereicheGrid();
    });
    connect(ResetClrAbsZielBtn, &QPushButton::clicked, this, [this] {
        D.AbsBemClrZuruecksetzen();
        SetzeFarbe(AbsZielFarbeBtn, D.L.AbsBemClr);
        FuelleBereicheGrid();
    });
    connect(wkFensterRB, &QRadioButton::clicked, this, [this] {
        SelTeilBerBtn->setEnabled(false);
        RandChk->setEnabled(false);
    });
    // RandChk is left alone here; WkSetAreaRect turns it on when the corners arrive.
    connect(wkTeilBerRB, &QRadioButton::clicked, this, [this] { SelTeilBerBtn->setEnabled(true); });
    connect(SelTeilBerBtn, &QPushButton::clicked, this, [this] {
        // Aktivieren reads this flag at the next showing: if it is set and there are no corners,
        // the form goes back to the whole window.
        EscSetArea = false;
        // Closes the form with a code of its own, which done treats neither as OK nor as Cancel.
        done(cWkBereichWaehlen);
    });
    const auto Zustand = [this] {
        const bool zeit = WkZeitRB->isChecked();
        WkTagFld->setEnabled(zeit);
        WkStndFld->setEnabled(zeit);
        if (zeit) WkTagFld->setFocus();
    };
    connect(WkBeharrRB, &QRadioButton::clicked, this, Zustand);
    connect(WkZeitRB, &QRadioButton::clicked, this, Zustand);
    connect(WkTagFld, &TOvcBaseEntryField::Exited, this, [this] { ZeitFeldExit(true); });
    connect(WkStndFld, &TOvcBaseEntryField::Exited, this, [this] { ZeitFeldExit(false); });

    connect(AnzBerSpin, &QSpinBox::valueChanged, this, [this](int n) {
        // Unlike clicked, valueChanged also fires when code sets the value. FBaue marks those
        // cases, which must not calculate the bands anew.
        if (FBaue) return;
        const int k = D.SetzeAnzahl(n);
        // The buttons go by the count that D returns, not by the number typed.
        BerLoeschenBtn->setEnabled(k > 1);
        BerEinfgBtn->setEnabled(k < cWkMaxBereiche);
        NachRechnen();
    });
    connect(RechnenBtn, &QPushButton::clicked, this, [this] {
        // New bounds are calculated ones, so rounding makes sense again even after bounds were
        // entered by hand.
        RundenChk->setEnabled(true);
        D.Berechnen();
        NachRechnen();
    });
    connect(RundenChk, &QCheckBox::clicked, this, [this](bool an) {
        D.SetzeRunden(an);
        NachRechnen();
    });
    connect(GleichVertChk, &QCheckBox::clicked, this, [this](bool an) {
        D.SetzeGleichVert(an);
        NachRechnen();
    });
    connect(BerEinfgBtn, &QPushButton::clicked, this, [this] {
        // Read before the grid is refilled, to select the row below afterwards: with row 2
        // selected before the insertion, row 3 is selected after it. The min below keeps the
        // selection inside the grid if nothing was inserted at the last row.
        const int r = BereicheGrid->currentRow();
        if (D.Einfuegen(GewaehlterBereich())) {
            // The spin box only has to follow the new count here. Without the guard its handler
            // would call D.SetzeAnzahl for a band that D has already inserted.
            FBaue = true;
            AnzBerSpin->setValue(D.L.Count());
            FBaue = false;
        }
        FuelleBereicheGrid();
        BereicheGrid->selectRow(std::min(r + 1, BereicheGrid->rowCount() - 1));
    });
    connect(BerLoeschenBtn, &QPushButton::clicked, this, [this] {
        // If D refuses, the grid, the count and the buttons stay as they are.
        if (!D.Loeschen(GewaehlterBereich())) return;
        FBaue = true;
        AnzBerSpin->setValue(D.L.Count());
        FBaue = false;
        BerLoeschenBtn->setEnabled(D.L.Count() > 1);
        BerEinfgBtn->setEnabled(true);
        FuelleBereicheGrid();
        ZeigeHerkunft(1);
    });
    connect(BereicheGrid, &QTableWidget::cellClicked, this, [this](int row, int col) {
        // The grid runs opposite to the list, so the row is turned into a list index before D is
        // asked whether a band can be inserted there.
        BerEinfgBtn->setEnabled(D.EinfuegenMoeglich(D.L.Count() - 1 - row));
        if (col == 1) EditiereGrenze(row);
        if (col == 2) EditiereFarbe(row);
    });
    connect(maxTiefeFld, &TOvcBaseEntryField::Exited, this, [this] { MaxTiefeExit(); });
    connect(CalcClrsBtn, &QPushButton::clicked, this, [this] {
        D.FarbenBerechnen();
        FuelleBereicheGrid();
        ZeigeHerkunft(2);
    });
    connect(ZufallsFarbenBtn, &QPushButton::clicked, this, [this] {
        std::vector<TColor> f;
        // One colour is drawn per band, so the list passed to D has as many entries as there are
        // bands.
        for (int i = 0; i < D.L.Count(); ++i)
            f.push_back(ZufallsFarbe());
        D.SetzeFarben(f);
        FuelleBereicheGrid();
        ZeigeHerkunft(2);
    });
    connect(EinfarbigBtn, &QPushButton::clicked, this, [this] {
        // The colour of list index 0 is the dialog's starting value; the grid shows that band in
        // its last row.
        TColor c = D.L.GetColor(0);
        if (!DialogRunner().ColorDialog(c)) return;
        D.SetzeFarben({c});
        FuelleBereicheGrid();
        ZeigeHerkunft(2);
    });
    connect(ZeigeSchnittBtn, &QPushButton::clicked, this, [this] { ZeigeImSchnitt(); });

    for (int k = 0; k < 4; ++k)
        connect(SelClrBtn[k], &QPushButton::clicked, this, [this, k] {
            TColor c = D.L.Verlauf[k + 1];
            if (DialogRunner().ColorDialog(c)) D.L.Verlauf[k + 1] = c;
            D.VerlAngew = false;
            ZeigeVerlauf();
        });
    // Connects a button to a function that changes the gradient in place. The parameter is a plain
    // function pointer, so the lambdas passed in must not capture anything; the form is reached
    // through this helper's own capture.
    const auto Verlauf = [this](QToolButton* b, void (*f)(TVerlauf&)) {
        connect(b, &QToolButton::clicked, this, [this, f] {
            f(D.L.Verlauf);
            ZeigeVerlauf();
        });
    };
    Verlauf(VonOben1Btn, [](TVerlauf& V) { VerlaufVonOben(V, 1); });
    Verlauf(VonUnten1Btn, [](TVerlauf& V) { VerlaufVonUnten(V, 1); });
    Verlauf(VonOben2Btn, [](TVerlauf& V) { VerlaufVonOben(V, 2); });
    Verlauf(VonUnten2Btn, [](TVerlauf& V) { VerlaufVonUnten(V, 2); });
    Verlauf(CopyClrBtn, [](TVerlauf& V) { VerlaufKopieren(V); });
    Verlauf(TauschenObenTB, [](TVerlauf& V) { VerlaufTauschen(V, 1); });
    Verlauf(TauschenUntenTB, [](TVerlauf& V) { VerlaufTauschen(V, 2); });
    Verlauf(TauschenBereichTB, [](TVerlauf& V) { VerlaufBloeckeTauschen(V); });
    connect(SpeichereInIniBtn, &QPushButton::clicked, this, [this] {
        D.StandardSetzen();
        PruefeVerlaufKnoepfe();
    });
    connect(LadeAusIniBtn, &QPushButton::clicked, this, [this] {
        D.StandardLaden();
        ZeigeVerlauf();
    });
    connect(LadeAusDnvBtn, &QPushButton::clicked, this, [this] {
        D.Wiederherstellen();
        ZeigeVerlauf();
    });
    connect(UebernehmenBtn, &QPushButton::clicked, this, [this] {
        // Carries the gradient over to the bands first, so the grid filled next and the page
        // opened last already show the new colours.
        D.UebernimmVerlauf();
        FuelleBereicheGrid();
        SetzeSeite(1);
    });
    connect(Seiten, &QTabWidget::currentChanged, this, [this](int neu) {
        // The signal comes after the tab has changed, so the page being left is known only from
        // FSeite. FBaue skips the switch back made below.
        if (FBaue || neu == FSeite) return;
        // D may refuse to leave the page. The old tab is then shown again under the guard, and
        // FSeite stays unchanged.
        if (!D.VorSeitenwechsel(FSeite)) {
            FBaue = true;
            Seiten->setCurrentIndex(FSeite);
            FBaue = false;
            return;
        }
        FSeite = neu;
        // D gets its turn before the labels and the grid are refreshed, so they show what it may
        // have changed.
        D.NachSeitenwechsel();
        ZeigeHerkunft(2);
        if (neu == 2) PruefeVerlaufKnoepfe();
        FuelleBereicheGrid();
    });
    // A lower limit outside its range: its own message, and the field shows the well depth.
    Controller->OnError = [this](TOvcBaseEntryField* f, int code, const QString&) {
        if (f == maxTiefeFld && code == cOvcErrRange) {
            ErrorMsg(
                QString::fromStdString(WkGrenzeBereichText(maxTiefeFld->RangeLo().toStdString(),
                                                           maxTiefeFld->RangeHi().toStdString(), D.L.IstNN)),
                cHilfeBereiche);
            // Puts in a usable value in the reference of the list: a height if IstNN is set,
            // otherwise the depth itself.
            maxTiefeFld->SetAsExtended(D.L.IstNN ? Prj.FilterNN(GrfOpt.BrTiefe) : GrfOpt.BrTiefe);
            return;
        }
        // Other errors show the field's own message; an error without a field shows none.
        if (f) Prompt().Error(f->ErrorMessage().toStdString());
    };
    FPlanAnsicht = PlanAnsicht;
    // In plan view the form places itself, which showEvent does on first showing; otherwise it
    // opens by the mouse.
    StdFormCreate(TGroesse::Frei, PlanAnsicht ? TPlatz::Selbst : TPlatz::Maus);
    // From here on the handlers that check FBaue take changes as coming from the user.
    FBaue = false;
}

void TcfgWkDlg::SetzeSeite(int Seite)
{
    // The clamp lets callers pass any number: -1 opens the first page and 7 the last.
    Seiten->setCurrentIndex(std::clamp(Seite, 0, 2));
}

void TcfgWkDlg::SetzeAnsicht(bool PlanAnsicht)
{
    // Corners clicked in the section would be distances along the line and heights.
    wkTeilBerRB->setEnabled(PlanAnsicht);
    SelTeilBerBtn->setEnabled(PlanAnsicht && wkTeilBerRB->isChecked());
}

TCfgWkFelder TcfgWkDlg::FeldWerte() const
{
    // The values are assigned by position, so their order has to follow the members of
    // TCfgWkFelder.
    return {AbsZielStiftFld->AsInteger(), IsoWidthFld->AsInteger(), Zahl(maxTiefeFld)};
}

// Takes the two corners chosen in the plan. They stay in D until OK, when done copies them to
// Wk2DOpt, so a later Cancel does not leave them there.
void TcfgWkDlg::WkSetAreaRect(const TVector2& A, const TVector2& B)
{
    D.FwkRectA = A;
    D.FwkRectB = B;
    SelTeilBerBtn->setEnabled(true);
    RandChk->setEnabled(true);
}

// Runs again each time the form is shown, for example after an area was chosen. Placing happens on
// the first showing only, so a form that the user has moved stays where it is, while Aktivieren
// refreshes the contents every time.
void TcfgWkDlg::showEvent(QShowEvent* e)
{
    TDnDialog::showEvent(e);
    if (FPlanAnsicht && !FPlatziert) PlatziereBeiGrube();
    FPlatziert = true;
    Aktivieren();
}

void TcfgWkDlg::PlatziereBeiGrube()
{
    PlatziereNebenRechteck(this, GrLst ? GrLst->GetAreaRect() : TRealRect{});
}

void PlatziereNebenRechteck(QWidget* Dlg, const TRealRect& R)
{
    // The paint box of the open plan-view window (its scroll area's widget).
    QWidget* pb = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("GrfDlg") && w->isVisible())
            if (auto* s = w->findChild<QScrollArea*>(QStringLiteral("ScrollBox"))) pb = s->widget();
    // Without the plan window, its objects or its coordinate system there is nothing to place the
    // form beside, so it gets the normal placing.
    if (!pb || !GrLst || !KooSys) {
        PlaceDlg(Dlg);
        return;
    }
    // The paint box's origin on the screen, needed because the form is placed in screen
    // coordinates while R belongs to the plan.
    const QPoint o = pb->mapToGlobal(QPoint(0, 0));
    const QRect m = MonitorWorkArea(Dlg);
    const QRect f = Dlg->frameGeometry();
    // QRect::right() and bottom() give the last pixel inside, so 1 is added to get the edge: a
    // work area 1920 wide from 0 has right() = 1919.
    const TPlPoint p = PosNearRect(f.width(), f.height(), m.right() + 1, m.bottom() + 1, {o.x(), o.y()}, R);
    PlaceFormAt(Dlg, p.X, p.Y);
}

// Enter in the grid edits the bound of the current row. This has to come before the base class
// sees the key; with Shift, or with the focus elsewhere, the key goes on to it.
bool TcfgWkDlg::FormKeyDown(QKeyEvent* e)
{
    const bool Enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (Enter && !(e->modifiers() & Qt::ShiftModifier) && focusWidget() == BereicheGrid &&
        BereicheGrid->currentRow() >= 0) {
        EditiereGrenze(BereicheGrid->currentRow());
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool TcfgWkDlg::eventFilter(QObject* o, QEvent* e)
{
    // A QLabel has no click signal, so the click on the rounding message is caught as a mouse
    // release and opens the help on the bands.
    if (o == RundenErrLab && e->type() == QEvent::MouseButtonRelease) {
        ZeigeHilfe(cHilfeBereiche);
        return true;
    }
    return TDnDialog::eventFilter(o, e);
}

// Brings the parts that depend on D, the style and the project up to date. It is called from
// showEvent, so it must be able to run more than once on the same form.
void TcfgWkDlg::Aktivieren()
{
    for (int k = 0; k < 4; ++k)
        SetzeFarbe(SelClrBtn[k], D.L.Verlauf[k + 1]);
    PruefeVerlaufKnoepfe();
    // Two corners equal to a default vector stand for "no area chosen".
    const TVector2 Null;
    // A click, not only the check: without a partial area "Wählen" and "mit Rand" go off too.
    if (EscSetArea && D.FwkRectA == Null && D.FwkRectB == Null) wkFensterRB->click();
    SetzeFarbe(AbsZielFarbeBtn, D.L.AbsBemClr);
    AbsZielStiftFld->SetAsInteger(D.L.AbsBemStift);
    const bool Iso = IsoRB->isChecked();
    AbsZielStiftFld->setEnabled(Iso);
    IsoWidthFld->setEnabled(Iso);
    isoTxtRGrp->setEnabled(Iso);
    AbsBemWidthLab->setEnabled(Iso);
    if (Prj.istTiefBr()) {
        // An undefined lead time (not yet computed) leaves the field empty.
        const double v = GrfVrlZ.VorlZeit;
        // The field has three digits before the point, so a longer lead time cannot be shown. From
        // 999.99 on it shows 999.9999 and the label gets a ">": a value of 1250 reads as more than
        // 999.9999.
        const bool gross = notBad(v) && !(v < 999.99);
        if (istBad(v))
            VorlZeitTageFld->clear();
        else
            VorlZeitTageFld->SetAsExtended(gross ? 999.9999 : v);
        if (gross) VorlZeitLab->setText(QStringLiteral("Vorlaufzeit >"));
    }
    else if (Prj.istSiSchl()) {
        // Clearing the day field has an effect on OK: done leaves Wk2DOpt.WkTag alone when the
        // field is blank.
        WkTagFld->clear();
        WkStndFld->clear();
        VorlZeitTageFld->clear();
    }
    StdChk->setChecked(Prj.Opt.tInStd);
}

// Switches the controls that matter for contour lines alone, then tells D the style. The grid is
// filled last because the colours of the bands may depend on it.
void TcfgWkDlg::StilGeaendert()
{
    const bool Iso = IsoRB->isChecked();
    isoTxtRGrp->setEnabled(Iso);
    MarkhAbsChk->setEnabled(Iso);
    AbsBemWidthLab->setEnabled(Iso);
    AbsZielStiftFld->setEnabled(Iso);
    IsoWidthFld->setEnabled(Iso);
    if (Iso) {
        SetzeFarbe(AbsZielFarbeBtn, D.L.AbsBemClr);
        MarkhAbsChk->setChecked(D.L.MarkAbsBem);
    }
    D.SetzeStil(Iso ? msIsoGrf : msBlockGrf);
    FuelleBereicheGrid();
}

// Keeps days and hours in step: the field just left is converted into the other. Tag tells which
// one was left.
void TcfgWkDlg::ZeitFeldExit(bool Tag)
{
    TOvcPictureField* von = Tag ? WkTagFld : WkStndFld;
    // Only a typed change is carried over. Otherwise passing through a field could rewrite the
    // other from a value already rounded to its mask. A blank field leaves the other as it is.
    if (!von->Modified() || von->text().trimmed().isEmpty()) return;
    // Clears the mark so that leaving the field again without typing converts nothing.
    von->SetModified(false);
    if (Tag)
        WkStndFld->SetAsExtended(WkTageZuStunden(von->AsExtended()));
    else
        WkTagFld->SetAsExtended(WkStundenZuTage(von->AsExtended()));
}

void TcfgWkDlg::MaxTiefeExit()
{
    if (!maxTiefeFld->Modified()) return;
    maxTiefeFld->SetModified(false);
    // A blank field arrives here as undefined, and D decides what that means for the bands; the
    // grid is refilled whatever the result.
    const TWkUntereGrenzeErg e = D.SetzeUntereGrenze(Zahl(maxTiefeFld));
    if (e == TWkUntereGrenzeErg::Leer) maxTiefeFld->clear();
    FuelleBereicheGrid();
}

// The common end of the handlers that recalculate the bands. It shows whether rounding failed,
// then refills the grid and both origin labels.
void TcfgWkDlg::NachRechnen()
{
    if (D.RundenFehler) {
        const QSignalBlocker b(RundenChk);
        // Unticks the box to match the failed rounding. Its handler listens to clicked, so
        // D.SetzeRunden is not called and the bands are not calculated a second time.
        RundenChk->setChecked(false);
    }
    RundenErrLab->setVisible(D.RundenFehler);
    FuelleBereicheGrid();
    ZeigeHerkunft(3);
}

// Called after changes to the four gradient colours. The bands keep their own colours until
// UebernehmenBtn is pressed, so the grid is not refilled here.
void TcfgWkDlg::ZeigeVerlauf()
{
    for (int k = 0; k < 4; ++k)
        SetzeFarbe(SelClrBtn[k], D.L.Verlauf[k + 1]);
    VerlaufPB->update();
    PruefeVerlaufKnoepfe();
}

void TcfgWkDlg::PruefeVerlaufKnoepfe()
{
    LadeAusIniBtn->setEnabled(D.StandardLadenMoeglich());
    LadeAusDnvBtn->setEnabled(D.WiederherstellenMoeglich());
}

// Was is a bit mask: 1 refreshes the origin of the bounds, 2 that of the colours, 3 both.
void TcfgWkDlg::ZeigeHerkunft(int Was)
{
    if (Was & 1)
        BereicheInfoLab->setText(D.L.UserIso ? QStringLiteral("eingegeben") : QStringLiteral("berechnet"));
    if (Was & 2)
        FarbenInfoLab->setText(D.L.UserClr ? QStringLiteral("eingegeben") : QStringLiteral("berechnet"));
}

// Turns the current grid row into a list index. With five bands row 0 is index 4 and row 4 is
// index 0; without a current row the result is -1, which callers pass on to D.
int TcfgWkDlg::GewaehlterBereich() const
{
    const int r = BereicheGrid->currentRow();
    return r < 0 ? -1 : D.L.Count() - 1 - r;
}

// Rebuilds the rows from D.L, the deepest band last, and should follow any change to bounds,
// colours or their number. It also sets the insert and delete buttons by the count and repaints
// both paint boxes, which read the same data.
void TcfgWkDlg::FuelleBereicheGrid()
{
    const int n = D.L.Count();
    BereicheGrid->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const int i = n - 1 - r;
        const auto Zelle = [&](int c, const QString& t) {
            // The table takes ownership of the new item in setItem and deletes the one it
            // replaces, so refilling does not leak.
            auto* it = new QTableWidgetItem(t);
            BereicheGrid->setItem(r, c, it);
            return it;
        };
        Zelle(0, QString::number(r + 1));
        Zelle(1, BereichText(D.L.GetRange(i)));
        Zelle(2, QString())->setBackground(ToQColor(D.L.GetColor(i)));
    }
    BerLoeschenBtn->setEnabled(n > 1);
    BerEinfgBtn->setEnabled(n < cWkMaxBereiche);
    BereichePB->update();
    VerlaufPB->update();
}

void TcfgWkDlg::EditiereGrenze(int Zeile)
{
    const int i = D.L.Count() - 1 - Zeile;
    double v = D.L.GetRange(i);
    TColor c = D.L.GetColor(i);
    // A band without a colour of its own is shown to the editor in the background colour. The
    // substitute stays local and is not written to the list.
    if (c <= 0) c = Cfg.Farben.Hintergrund;
    if (!ExecGetExtDlg(v, "Grenze", c, cHilfeBereiche)) return;
    // This bound cannot be changed here; the focus moves to the field for the lower limit, where
    // it is entered.
    if (D.SetzeGrenze(i, v) == TWkGrenzeErg::UnterGrenze) {
        maxTiefeFld->setFocus();
        return;
    }
    // An entered bound makes the list the user's own, which switches rounding off until the next
    // calculation.
    RundenChk->setEnabled(!D.L.UserIso);
    FuelleBereicheGrid();
    ZeigeHerkunft(1);
}

void TcfgWkDlg::EditiereFarbe(int Zeile)
{
    const int i = D.L.Count() - 1 - Zeile;
    TColor c = D.L.GetColor(i);
    // Stops both when the colour dialog is cancelled and when D does not take the colour; nothing
    // has to be redrawn then.
    if (!DialogRunner().ColorDialog(c) || !D.SetzeFarbe(i, c)) return;
    ZeigeHerkunft(2);
    // The band of the design drawdown shares its colour with the label on the gradient page and
    // with the line colour button, so these follow.
    if (i == D.AbsBemIndex()) {
        AbsBemLab->setStyleSheet(QStringLiteral("color: ") + ToQColor(c).name());
        if (IsoRB->isChecked()) SetzeFarbe(AbsZielFarbeBtn, c);
    }
    FuelleBereicheGrid();
}

void TcfgWkDlg::ZeigeImSchnitt()
{
    // The section is drawn from a copy of the project, so the drawdown, pit depth and installation
    // depth set below do not reach Prj.
    TPrj P = Prj;
    P.BauGr.hAbs = D.AbsBem;
    P.BauGr.tSohle = GrfOpt.GrTiefe;
    // The installation depth of the first well or slot (undefined without one), for wells with the
    // list's additional drawdown at the single well.
    const auto* erstes =
        BrLst && BrLst->NichtLeer() ? dynamic_cast<const TGraphicPnt*>(BrLst->Get(0)) : nullptr;
    // The first element stands for the whole plant; if there is none, the depth stays undefined.
    const double hTa = erstes ? erstes->P1.z : cUndef;
    if (P.istSiSchl())
        P.SiAnl.hTa = hTa;
    else if (P.istTiefBr()) {
        P.BrAnl.hTa = hTa;
        // Stays undefined unless the list is one of the two kinds checked below and has a first
        // element.
        P.BrAnl.seb = cUndef;
        if (const auto* t = dynamic_cast<const TTBrLst*>(BrLst.get()); t && erstes)
            P.BrAnl.seb = t->sEB;
        else if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get()); sp && erstes)
            P.BrAnl.seb = sp->sEB;
    }
    TWkRLst L = D.L;
    // The section gets depths; converting a copy leaves D.L in the reference the user works in.
    if (L.IstNN) L.SetToStnd();
    std::vector<TSchnittBereich> b;
    for (int i = 0; i < L.Count(); ++i)
        b.push_back({L.GetRange(i), L.GetColor(i)});
    ExecSchnittDlgWk(P, &b, cHilfeSchnitt);
}

void TcfgWkDlg::TBClick(QAction* Sender)
{
    if (Sender && Sender->objectName() == QLatin1String("TBHilfe")) {
        // The order is that of the tabs, since the current page is the index.
        const int ctx[] = {cHilfeAllgemein, cHilfeBereiche, cHilfeVerlauf};
        ZeigeHilfe(ctx[std::clamp(Seiten->currentIndex(), 0, 2)]);
        return;
    }
    TDnDialog::TBClick(Sender);
}

void TcfgWkDlg::done(int r)
{
    if (r == mrOk) {
        // Returning before QDialog::done keeps the form open, and no option has been written yet.
        if (!EingabenOk()) return;
        Wk2DOpt.WkStil = BlockRB->isChecked() ? msBlockGrf : msIsoGrf;
        // The label choice is stored for contour lines alone, so a change to full colour keeps the
        // earlier one for later.
        if (Wk2DOpt.WkStil == msIsoGrf && isoTxtGrp->checkedId() >= 0)
            Wk2DOpt.WkTxt = static_cast<TIsoLinienTxt>(isoTxtGrp->checkedId());
        Wk2DOpt.Teilbereich = wkTeilBerRB->isChecked();
        Wk2DOpt.wkRectA = D.FwkRectA;
        Wk2DOpt.wkRectB = D.FwkRectB;
        Wk2DOpt.mitRand = RandChk->isChecked();
        // The reverse of the choice in the constructor: 1 is fine, 2 medium and 3 coarse.
        Wk2DOpt.RasterId = FeinRB->isChecked() ? 1 : MittelRB->isChecked() ? 2 : 3;
        Wk2DOpt.WkBeharr = WkBeharrRB->isChecked();
        // The field can be blank, as when Aktivieren has cleared it; the stored time is then kept.
        if (!WkTagFld->text().trimmed().isEmpty()) Wk2DOpt.WkTag = WkTagFld->AsExtended();
        Prj.Opt.tInStd = StdChk->isChecked();
        // D can still refuse the field values; the form then stays open.
        if (!D.Ok(FeldWerte())) return;
    }
    else if (r != cWkBereichWaehlen)
        D.Abbrechen();
    // Choosing an area is only a break in the same session, so the remembered page is left alone.
    if (r != cWkBereichWaehlen) GSeite = Seiten->currentIndex();
    QDialog::done(r);
}
