/*
 * Edits soil, pit and installation data on a stack of cards, working on the copy K instead of the
 * project. Felder binds entry fields to members of K: LeseFelder moves input into K, ZeigeFelder
 * moves K back to the screen, and a typical handler reads, applies a Komp rule to K and shows the
 * result. K stands either in NN levels or in depths, and labels, field limits and the enabled
 * state of kumFld have to follow each switch. Closing runs through done and Schliessen, which
 * leaves K in depths; ExecKompDlg then writes it to the project if something changed.
 */
#include "hgKompDlg.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "dnBrDlg.h"
#include "dnEdit.h"
#include "dnResDlg.h"
#include "dnResDlgTxt.h"
#include "dnSelRw.h"
#include "dnTxtDlg.h"
#include "hgGeoDlg.h"
#include "hgGeoSchDlg.h"
#include "hgGeoStndDlg.h"
#include "hgInfoDlg.h"
#include "hgSchnittDlg.h"
#include "hgSelKDlg.h"
#include "hgSelPDlg.h"
#include "hgTools.h"
#include "hgToolsQt.h"
#include "hgVerfOkDlg.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "tbKonst.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr double cOffen = 1.7e308; // range of an unbounded field

QLabel* Lab(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Mask and range are separate limits, and the range may be the narrower one: "##.###" has two
// places before the point, while the diameter fields end at 9.999.
TOvcPictureField* PFeld(QWidget* parent, const char* name, const char* mask, double lo, double hi)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(QLatin1String(mask));
    SetFieldRange(f, lo, hi);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFixedWidth(100);
    return f;
}

QToolButton* Knopf(QWidget* parent, const char* name, const QString& hint, int image)
{
    auto* b = BildKnopf(parent, name, hint, image);
    // The text set here is the default for lookup buttons; the two k-value info buttons replace it
    // with "i" after creation.
    b->setText(QStringLiteral("…"));
    return b;
}

// Rows of a card: label, short name, control, button.
struct TZeilen {
    QGridLayout* g;
    // Next free row of the grid. It advances with each call of Zeile, even when some of the cells
    // stay empty.
    int n = 0;
    // A null argument leaves its column empty and the others stay aligned: Zeile(puLab, puFld,
    // nullptr, puMaxLab) fills columns 0, 1 and 3 and skips the button column.
    void Zeile(QWidget* lab, QWidget* feld, QWidget* knopf = nullptr, QWidget* extra = nullptr)
    {
        if (lab) g->addWidget(lab, n, 0);
        if (feld) g->addWidget(feld, n, 1);
        if (knopf) g->addWidget(knopf, n, 2);
        if (extra) g->addWidget(extra, n, 3);
        ++n;
    }
};

void Sichtbar(std::initializer_list<QWidget*> ws, bool on)
{
    for (QWidget* w : ws)
        if (w) w->setVisible(on);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------

QWidget* TKompDlg::NeueKarte(const char* name, const QString& Titel, QLabel** Kopf)
{
    auto* karte = new QWidget(Karten);
    karte->setObjectName(QLatin1String(name));
    // The layout of a card has to stay a QVBoxLayout: the helpers navig and raster, and the soil
    // and message cards, cast karte->layout() to that type without a check.
    auto* v = new QVBoxLayout(karte);
    auto* kopf = new QLabel(Titel, karte);
    kopf->setObjectName(QStringLiteral("%1Kopf").arg(QLatin1String(name)));
    QFont f = kopf->font();
    f.setPointSize(static_cast<int>(Round(FontFaktor * 12)));
    kopf->setFont(f);
    kopf->setStyleSheet(QStringLiteral("color: rgb(60, 60, 60);"));
    v->addWidget(kopf);
    // Only the well card asks for its heading, because FormActivate sets the name of the
    // installation type there again.
    if (Kopf) *Kopf = kopf;
    Karten->addWidget(karte);
    return karte;
}

// All cards are built whatever the installation type is, but the binding near the end covers only
// the fields that suit K.Opt.BrT. The fields get their values later, in FormActivate.
TKompDlg::TKompDlg(TPrj& P, QWidget* parent) : TDnDialog(parent), FPrj(P), K(GeoKopieVon(P))
{
    setObjectName(QStringLiteral("KompDlg"));
    setWindowTitle(Q(cKompTitel) + (K.Opt.BrT == 7 ? QStringLiteral("Grundwasserförderung")
                                                   : QStringLiteral("Grundwasserabsenkung")));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBSchnitt = AddTBButton("TBSchnitt", 30);
    TBKonst = AddTBButton("TBKonst", 22);
    KonstMenu = new QMenu(this);
    miZeigeWarnungen = KonstMenu->addAction(QStringLiteral("Warnungen zeigen"));
    miZeigeWarnungen->setObjectName(QStringLiteral("miZeigeWarnungen"));
    miZeigeWarnungen->setCheckable(true);
    TBKonst->setMenu(KonstMenu);
    // With MenuButtonPopup the button is split: its main part still triggers TBKonst and so opens
    // the constants dialog, while the arrow opens the menu with the warnings switch.
    if (auto* b = qobject_cast<QToolButton*>(TB->widgetForAction(TBKonst)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    // QAction::triggered is not emitted by setChecked, so other methods can set the check mark
    // without running this handler.
    connect(miZeigeWarnungen, &QAction::triggered, this, [this] { miZeigeWarnungenClick(); });
    TBNotizen = AddTBButton("TBNotizen", NotizenImgIdx(static_cast<int>(P.Notizen.size())));
    TBHilfe = AddTBButton("TBHilfe", 16, QStringLiteral("Hilfe"));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    TV = new QTreeWidget(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setHeaderHidden(true);
    TV->setRootIsDecorated(false);
    TV->setFixedWidth(170);
    body->addWidget(TV);
    Karten = new QStackedWidget(this);
    Karten->setObjectName(QStringLiteral("Karten"));
    body->addWidget(Karten, 1);
    main->addLayout(body, 1);

    // Appends a stretch and the two page buttons to a card. It has to run after the card's content
    // has been added, otherwise the buttons would stand above it. The message card has its own
    // buttons and does not use this.
    const auto navig = [this](QWidget* karte) {
        auto* h = new QHBoxLayout;
        h->addStretch(1);
        auto* z = new QPushButton(QStringLiteral("« Zurück"), karte);
        z->setObjectName(QStringLiteral("%1Zurueck").arg(karte->objectName()));
        auto* w = new QPushButton(QStringLiteral("Weiter »"), karte);
        w->setObjectName(QStringLiteral("%1Weiter").arg(karte->objectName()));
        for (QPushButton* b : {z, w}) {
            // Push buttons in a QDialog are auto-default and would react to Return. Return is used
            // in FormKeyDown to move to the next control, so this is switched off.
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        connect(z, &QPushButton::clicked, this, [this] { Zurueck(); });
        connect(w, &QPushButton::clicked, this, [this] { Weiter(); });
        auto* v = static_cast<QVBoxLayout*>(karte->layout());
        v->addStretch(1);
        v->addLayout(h);
    };
    // Puts a grid below the heading and returns a row counter that starts at 0. Column 3 takes the
    // spare width, which keeps labels, fields and buttons together on the left.
    const auto raster = [](QWidget* karte) {
        auto* g = new QGridLayout;
        g->setColumnStretch(3, 1);
        static_cast<QVBoxLayout*>(karte->layout())->addLayout(g);
        return TZeilen{g};
    };

    // Page 1: levels.
    crdHoehen = NeueKarte("crdHoehen", QStringLiteral("Höhen"));
    {
        TZeilen z = raster(crdHoehen);
        OkGLab = Lab(crdHoehen, "OkGLab", QStringLiteral("OkG (NN)"));
        TSpLab = Lab(crdHoehen, "TSpLab", QString());
        TStLab = Lab(crdHoehen, "TStLab", QString());
        OkGFld = PFeld(crdHoehen, "OkGFld", "####.##", -999.99, 9999.99);
        TSpFld = PFeld(crdHoehen, "TSpFld", "####.##", -cOffen, cOffen);
        TStFld = PFeld(crdHoehen, "TStFld", "####.##", -cOffen, cOffen);
        NNArtCB = new QComboBox(crdHoehen);
        NNArtCB->setObjectName(QStringLiteral("NNArtCB"));
        // The order of the items matters: ZeigeFelder uses K.Opt.NNArt directly as the index, and
        // LeseFelder casts the index back to TNNArt.
        FillNNArtItems(NNArtCB);
        z.Zeile(OkGLab, OkGFld);
        z.Zeile(TSpLab, TSpFld);
        z.Zeile(TStLab, TStFld);
        z.Zeile(Lab(crdHoehen, "NNArtLab", QStringLiteral("NN-Höhensystem")), NNArtCB);
    }
    navig(crdHoehen);

    // Page 2: soil values.
    crdBoden = NeueKarte("crdBoden", QStringLiteral("Boden"));
    {
        TZeilen z = raster(crdBoden);
        kumLab = Lab(crdBoden, "kumLab", QStringLiteral("Mä&chtigkeit weniger durchlässige Schicht"));
        kukLab = Lab(crdBoden, "kukLab", QStringLiteral("k-Wert weniger durchlässige Schicht"));
        kdmLab = Lab(crdBoden, "kdmLab", QStringLiteral("Mächtigkeit durchlässige Schicht"));
        kdkLab = Lab(crdBoden, "kdkLab", QStringLiteral("k-Wert durchlässige Schicht"));
        pLab = Lab(crdBoden, "pLab", QStringLiteral("Speicherkoeffizient"));
        kumFld = PFeld(crdBoden, "kumFld", "####.##", -cOffen, cOffen);
        kdmFld = PFeld(crdBoden, "kdmFld", "####.##", -cOffen, cOffen);
        kukFld = GeokFeld(crdBoden, QStringLiteral("kukFld"));
        kdkFld = GeokFeld(crdBoden, QStringLiteral("kdkFld"));
        pFld = PFeld(crdBoden, "pFld", "#.###", -cOffen, cOffen);
        kumLab->setBuddy(kumFld);
        SelKuBtn = Knopf(crdBoden, "SelKuBtn", QStringLiteral("Nachschlageliste öffnen"), 13);
        SelKdBtn = Knopf(crdBoden, "SelKdBtn", QStringLiteral("Nachschlageliste öffnen"), 13);
        kuInfoBtn = Knopf(crdBoden, "kuInfoBtn", QStringLiteral("Infos über den k-Wert anzeigen"), 12);
        kdInfoBtn = Knopf(crdBoden, "kdInfoBtn", QStringLiteral("Infos über den k-Wert anzeigen"), 12);
        kuInfoBtn->setText(QStringLiteral("i"));
        kdInfoBtn->setText(QStringLiteral("i"));
        SelPBtn = Knopf(crdBoden, "SelPBtn", QStringLiteral("Nachschlageliste öffnen"), 13);
        z.Zeile(kumLab, kumFld);
        // Zeile has one column for a button, so the lookup and info buttons share a small
        // container. Its margins are zero to keep the row as high as the others.
        auto* ku = new QWidget(crdBoden);
        auto* kuh = new QHBoxLayout(ku);
        kuh->setContentsMargins(0, 0, 0, 0);
        kuh->addWidget(SelKuBtn);
        kuh->addWidget(kuInfoBtn);
        z.Zeile(kukLab, kukFld, ku);
        z.Zeile(kdmLab, kdmFld);
        auto* kd = new QWidget(crdBoden);
        auto* kdh = new QHBoxLayout(kd);
        kdh->setContentsMargins(0, 0, 0, 0);
        kdh->addWidget(SelKdBtn);
        kdh->addWidget(kdInfoBtn);
        z.Zeile(kdkLab, kdkFld, kd);
        z.Zeile(pLab, pFld, SelPBtn);
        pLab2 = Lab(crdBoden, "pLab2", QStringLiteral("p"));
        pLab2->hide();
        TBVerfahren = new QToolButton(crdBoden);
        TBVerfahren->setObjectName(QStringLiteral("TBVerfahren"));
        TBVerfahren->setAutoRaise(true);
        TBVerfahren->setFocusPolicy(Qt::NoFocus);
        VerfLab = Lab(crdBoden, "VerfLab", QStringLiteral("Verfahren anwendbar?"));
        z.Zeile(VerfLab, TBVerfahren);
    }
    navig(crdBoden);

    // Page 2 for layered soil.
    crdBoden2 = NeueKarte("crdBoden2", QStringLiteral("Boden"));
    {
        auto* t =
            Lab(crdBoden2, "Boden2Text",
                QStringLiteral("Bei geschichtetem Boden bitte die Daten mit \"Hydrogeologie\" eingeben."));
        t->setWordWrap(true);
        HGeoBtn = new QPushButton(QStringLiteral("Hydrogeologie"), crdBoden2);
        HGeoBtn->setObjectName(QStringLiteral("HGeoBtn"));
        HGeoBtn->setAutoDefault(false);
        auto* v = static_cast<QVBoxLayout*>(crdBoden2->layout());
        v->addWidget(t);
        v->addWidget(HGeoBtn, 0, Qt::AlignLeft);
    }
    navig(crdBoden2);

    // Page 4: pit.
    crdBauGr = NeueKarte("crdBauGr", QStringLiteral("Baugrube"));
    {
        TZeilen z = raster(crdBauGr);
        tSohleLab = Lab(crdBauGr, "tSohleLab", QString());
        hAbsLab = Lab(crdBauGr, "hAbsLab", QString());
        BrGrLab = Lab(crdBauGr, "BrGrLab", QStringLiteral("Abstand Brunnen-Grube"));
        tSohleFld = PFeld(crdBauGr, "tSohleFld", "####.##", -cOffen, cOffen);
        cSohleFld = PFeld(crdBauGr, "cSohleFld", "##.##", 0, 99.99);
        hAbsFLd = PFeld(crdBauGr, "hAbsFLd", "####.##", -cOffen, cOffen);
        BrGrFld = PFeld(crdBauGr, "BrGrFld", "###.##", 0, 999.99);
        tQGesFld = PFeld(crdBauGr, "tQGesFld", "###.####", 0, 999.99);
        RwArtFld = new QLineEdit(crdBauGr);
        RwArtFld->setObjectName(QStringLiteral("RwArtFld"));
        RwArtFld->setReadOnly(true);
        RwArtFld->setMaxLength(25);
        RwArtFld->setFixedWidth(140);
        TBSelRw = Knopf(crdBauGr, "TBSelRw", QStringLiteral("Reichweite einstellen"), 55);
        z.Zeile(tSohleLab, tSohleFld);
        z.Zeile(Lab(crdBauGr, "cSohleLab", QStringLiteral("Sicherheitszuschlag")), cSohleFld);
        z.Zeile(hAbsLab, hAbsFLd);
        z.Zeile(BrGrLab, BrGrFld);
        z.Zeile(Lab(crdBauGr, "tQGesLab", QStringLiteral("Laufzeit in Tagen für Gesamtwassermenge ")),
                tQGesFld);
        z.Zeile(Lab(crdBauGr, "RwArtLab", QStringLiteral("Reichweitenformel ")), RwArtFld, TBSelRw);
    }
    navig(crdBauGr);

    // Page 5: wells.
    crdTiefBr = NeueKarte("crdTiefBr", Q(BrTNameOf(K.Opt.BrT)), &TiefBrLab);
    {
        TZeilen z = raster(crdTiefBr);
        TBdBrFld = PFeld(crdTiefBr, "TBdBrFld", "##.###", 0, 9.999);
        TBdFilFld = PFeld(crdTiefBr, "TBdFilFld", "##.###", 0, 9.999);
        TBdWirkFld = PFeld(crdTiefBr, "TBdWirkFld", "##.###", 0, 99.999);
        // A display of K.BrAnl.dBrWi: it is disabled and bound with a getter alone, so nothing is
        // read back from it.
        TBdWirkFld->setEnabled(false);
        TBdWirkFld->setFocusPolicy(Qt::NoFocus);
        puFld = PFeld(crdTiefBr, "puFld", "#.##", 0, 9.99);
        TBhTaFld = PFeld(crdTiefBr, "TBhTaFld", "####.##", 0, cOffen);
        TBhTaLab = Lab(crdTiefBr, "TBhTaLab", QString());
        puLab = Lab(crdTiefBr, "puLab", QStringLiteral("Unterdruck"));
        // The largest vacuum that the k-value allows.
        puMaxLab = Lab(crdTiefBr, "puMaxLab", QString());
        puMaxLab->setToolTip(QStringLiteral("Nach Kramer aus k bestimmt"));
        unvkTBLab = Lab(crdTiefBr, "unvkTBLab", QString());
        SelBrBtn = Knopf(crdTiefBr, "SelBrBtn", QStringLiteral("Nachschlageliste öffnen"), 13);
        z.Zeile(Lab(crdTiefBr, "TBdBrLab", QStringLiteral("Brunnendurchmesser (m)")), TBdBrFld, SelBrBtn);
        z.Zeile(Lab(crdTiefBr, "TBdFilLab", QStringLiteral("Filterdurchmesser (m)")), TBdFilFld);
        z.Zeile(puLab, puFld, nullptr, puMaxLab);
        z.Zeile(Lab(crdTiefBr, "TBdWirkLab", QStringLiteral("Wirksamer Durchmesser (m)")), TBdWirkFld);
        z.Zeile(TBhTaLab, TBhTaFld, nullptr, unvkTBLab);
    }
    navig(crdTiefBr);

    // Page 6: slots.
    crdSiSchl = NeueKarte("crdSiSchl", QStringLiteral("Sickerschlitze"));
    {
        TZeilen z = raster(crdSiSchl);
        SidBrFld = PFeld(crdSiSchl, "SidBrFld", "#.##", -cOffen, cOffen);
        SihTaFld = PFeld(crdSiSchl, "SihTaFld", "####.##", 0, cOffen);
        zuStrFaktFld = PFeld(crdSiSchl, "zuStrFaktFld", "#.##", 0, 9.99);
        SihTaLab = Lab(crdSiSchl, "SihTaLab", QString());
        unvkSiLab = Lab(crdSiSchl, "unvkSiLab", QString());
        SelSiBtn = Knopf(crdSiSchl, "SelSiBtn", QStringLiteral("Nachschlageliste öffnen"), 13);
        auto* pan = new QWidget(crdSiSchl);
        pan->setObjectName(QStringLiteral("ZustrPan"));
        auto* ph = new QHBoxLayout(pan);
        ph->setContentsMargins(0, 0, 0, 0);
        // Radio buttons exclude each other within one parent, so the pair gets a panel of its own.
        zustr1RB = new QRadioButton(QStringLiteral("1"), pan);
        zustr2RB = new QRadioButton(QStringLiteral("2"), pan);
        zustr1RB->setObjectName(QStringLiteral("zustr1RB"));
        zustr2RB->setObjectName(QStringLiteral("zustr2RB"));
        zustr1RB->setProperty(cTagProp, 1);
        zustr2RB->setProperty(cTagProp, 2);
        ph->addWidget(zustr1RB);
        ph->addWidget(zustr2RB);
        z.Zeile(Lab(crdSiSchl, "SidBrLab", QStringLiteral("Schlitzbreite")), SidBrFld, SelSiBtn);
        z.Zeile(SihTaLab, SihTaFld, nullptr, unvkSiLab);
        z.Zeile(Lab(crdSiSchl, "zuStrLab", QStringLiteral("Zuströmung")), pan);
        z.Zeile(Lab(crdSiSchl, "zuStrFaktLab", QStringLiteral("Faktor für Zuströmung")), zuStrFaktFld);
        connect(zustr1RB, &QRadioButton::clicked, this, [this] { zuStrRBClick(1); });
        connect(zustr2RB, &QRadioButton::clicked, this, [this] { zuStrRBClick(2); });
    }
    navig(crdSiSchl);

    // Page 7: wellpoints.
    crdVlanz = NeueKarte("crdVlanz", QStringLiteral("Spülfilter"));
    {
        TZeilen z = raster(crdVlanz);
        SpFdBrFld = PFeld(crdVlanz, "SpFdBrFld", "##.###", 0, 9.999);
        SpFdFilFld = PFeld(crdVlanz, "SpFdFilFld", "##.###", 0, 9.999);
        SpFdWirkFld = PFeld(crdVlanz, "SpFdWirkFld", "##.###", 0, 9.999);
        SpFdWirkFld->setEnabled(false);
        SpFdWirkFld->setFocusPolicy(Qt::NoFocus);
        SpFhTaFld = PFeld(crdVlanz, "SpFhTaFld", "####.##", 0, cOffen);
        SpFFilterFld = PFeld(crdVlanz, "SpFFilterFld", "#.##", 0, 9.99);
        SpFhTaLab = Lab(crdVlanz, "SpFhTaLab", QString());
        unvkSpFLab = Lab(crdVlanz, "unvkSpFLab", QString());
        SelSpFBtn = Knopf(crdVlanz, "SelSpFBtn", QStringLiteral("Nachschlageliste öffnen"), 13);
        z.Zeile(Lab(crdVlanz, "SpFdBrLab", QStringLiteral("Durchmesser (m)")), SpFdBrFld, SelSpFBtn);
        z.Zeile(Lab(crdVlanz, "SpFdFilLab", QStringLiteral("Filterdurchmesser (m)")), SpFdFilFld);
        z.Zeile(Lab(crdVlanz, "SpFdWirkLab", QStringLiteral("Wirksamer Durchmesser")), SpFdWirkFld);
        z.Zeile(SpFhTaLab, SpFhTaFld, nullptr, unvkSpFLab);
        z.Zeile(Lab(crdVlanz, "SpFFilterLab", QStringLiteral("Filterlänge")), SpFFilterFld);
    }
    navig(crdVlanz);

    // Page 9: messages.
    crdErr = NeueKarte("crdErr", QStringLiteral("Fehleranalyse"));
    {
        ErrMemo = new QPlainTextEdit(crdErr);
        ErrMemo->setObjectName(QStringLiteral("ErrMemo"));
        ErrMemo->setReadOnly(true);
        ErrMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        IgnoreErrBtn = new QPushButton(QStringLiteral("Speichern und Schließen"), crdErr);
        IgnoreErrBtn->setObjectName(QStringLiteral("IgnoreErrBtn"));
        closeMemoBtn = new QPushButton(QStringLiteral("Eingaben korrigieren"), crdErr);
        closeMemoBtn->setObjectName(QStringLiteral("closeMemoBtn"));
        KeineWarnungenChk = new QCheckBox(QStringLiteral("Nur Fehler zeigen"), crdErr);
        KeineWarnungenChk->setObjectName(QStringLiteral("KeineWarnungenChk"));
        auto* v = static_cast<QVBoxLayout*>(crdErr->layout());
        v->addWidget(ErrMemo, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(KeineWarnungenChk);
        h->addStretch(1);
        for (QPushButton* b : {closeMemoBtn, IgnoreErrBtn}) {
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        v->addLayout(h);
        connect(IgnoreErrBtn, &QPushButton::clicked, this, [this] { IgnoreErrBtnClick(); });
        connect(closeMemoBtn, &QPushButton::clicked, this, [this] { closeMemoBtnClick(); });
        connect(KeineWarnungenChk, &QCheckBox::clicked, this, [this] { KeineWarnungenChkClick(); });
    }

    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({250, 250, 75, 75, 1, 500});
    StBar->setMouseTracking(true);
    main->addWidget(StBar);

    // The binding: only the pages of this installation type read their fields, so that the two
    // diameter fields of wells and wellpoints never write one value twice.
    const int BrT = K.Opt.BrT;
    // isHidden is used here because isVisible is also false for a field on a card that is not in
    // front. With isVisible, input on the other cards would be dropped on every read.
    const auto sichtbar = [](const QWidget* w) { return !w->isHidden(); };
    Felder.Zahl(OkGFld, K.GwL.OkG);
    Felder.Zahl(TSpFld, K.GwL.TSp);
    Felder.Zahl(TStFld, K.GwL.TSt);
    // Shows the value in any case but writes it back only for GwT up to 4 and only from a field
    // that is not hidden. Values of layered soil, and values whose field FormActivate has hidden,
    // thus survive LeseFelder.
    const auto boden = [this, sichtbar](TOvcBaseEntryField* f, double& x) {
        Felder.Zahl(
            f, [&x] { return x; },
            [this, f, &x, sichtbar](double v) {
                if (K.GwL.GwT <= 4 && sichtbar(f)) x = v;
            });
    };
    boden(kumFld, K.GwL.ku.m);
    // A disabled field shows 0 whatever K holds. On reading, a type that istEchtGespTyp accepts
    // gets cUndef, so that this 0 is not stored as a real k-value; the other types follow the same
    // conditions as boden.
    Felder.Zahl(
        kukFld, [this] { return kukFld->isEnabled() ? K.GwL.ku.k : 0.0; },
        [this, sichtbar](double v) {
            if (istEchtGespTyp(K.GwL.GwT))
                K.GwL.ku.k = cUndef;
            else if (K.GwL.GwT <= 4 && sichtbar(kukFld))
                K.GwL.ku.k = v;
        });
    boden(kdmFld, K.GwL.kd.m);
    boden(kdkFld, K.GwL.kd.k);
    boden(pFld, K.GwL.p);
    // Type 7 binds no pit fields at all, so LeseFelder leaves its pit values in K as they are.
    if (BrT != 7) {
        Felder.Zahl(tSohleFld, K.BauGr.tSohle);
        Felder.Zahl(cSohleFld, K.BauGr.cSohle);
        Felder.Zahl(
            hAbsFLd, [this] { return K.BauGr.hAbs; },
            [this](double v) {
                // FormActivate enables this field only when K.GwL.istGesp() holds. While it is
                // disabled, reading the fields must not touch hAbs.
                if (hAbsFLd->isEnabled()) K.BauGr.hAbs = v;
            });
        Felder.Zahl(BrGrFld, K.BrAnl.dBrGr);
        Felder.Zahl(tQGesFld, K.BauGr.tQGes);
    }
    if (BrT == 4) {
        Felder.Zahl(SidBrFld, K.SiAnl.BrS);
        Felder.Zahl(SihTaFld, K.SiAnl.hTa);
        Felder.Zahl(zuStrFaktFld, K.SiAnl.FaktZustr);
    }
    else if (BrT == 3) {
        Felder.Zahl(SpFdBrFld, K.BrAnl.dBr).Vorgabe(cUndef);
        Felder.Zahl(SpFdFilFld, K.BrAnl.dFil).Vorgabe(cUndef);
        Felder.Anzeige(SpFdWirkFld, [this] { return K.BrAnl.dBrWi; });
        Felder.Zahl(SpFhTaFld, K.BrAnl.hTa).Vorgabe(cUndef);
        Felder.Zahl(SpFFilterFld, K.BrAnl.FilLen);
    }
    else {
        Felder.Zahl(TBdBrFld, K.BrAnl.dBr).Vorgabe(cUndef);
        Felder.Zahl(TBdFilFld, K.BrAnl.dFil).Vorgabe(cUndef);
        Felder.Anzeige(TBdWirkFld, [this] { return K.BrAnl.dBrWi; });
        Felder.Zahl(TBhTaFld, K.BrAnl.hTa).Vorgabe(cUndef);
        Felder.Zahl(
            puFld, [this] { return K.BrAnl.pu; },
            [this, sichtbar](double v) {
                // The field is shown for BrT 2 alone; for the other types that share this branch
                // the stored vacuum stays unchanged.
                if (sichtbar(puFld)) K.BrAnl.pu = v;
            });
    }

    // Field events.
    for (TOvcBaseEntryField* f : findChildren<TOvcBaseEntryField*>())
        connect(f, &TOvcBaseEntryField::Entered, this, [this, f] { FldEnter(f); });
    for (TOvcPictureField* f : {OkGFld, TStFld})
        connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { FldExitHoehe(f); });
    // TSpFld has its own handler because its rule needs the old value beside the new one.
    connect(TSpFld, &TOvcBaseEntryField::Exited, this, [this] { TSpFldExit(); });
    for (TOvcBaseEntryField* f :
         std::initializer_list<TOvcBaseEntryField*>{kumFld, kukFld, kdmFld, kdkFld, pFld})
        connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { BodenFldExit(f); });
    for (TOvcPictureField* f :
         {tSohleFld, cSohleFld, hAbsFLd, tQGesFld, TBdBrFld, TBdFilFld, TBhTaFld, puFld, SidBrFld, SihTaFld,
          zuStrFaktFld, SpFdBrFld, SpFdFilFld, SpFhTaFld, SpFFilterFld})
        connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { FldExit(f); });

    // itemClicked reports mouse clicks, not changes of the current item. WaehleKnoten can
    // therefore move the selection without showing a page a second time; opening a page with
    // Return is handled in FormKeyDown.
    connect(TV, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it) { ZeigeSeite(it->data(0, Qt::UserRole).toInt()); });
    for (QToolButton* b : {SelBrBtn, SelSiBtn, SelSpFBtn})
        connect(b, &QToolButton::clicked, this, [this] { SelBrBtnClick(); });
    connect(SelKuBtn, &QToolButton::clicked, this, [this] { SelKBtnClick(true); });
    connect(SelKdBtn, &QToolButton::clicked, this, [this] { SelKBtnClick(false); });
    connect(kuInfoBtn, &QToolButton::clicked, this, [this] { kInfoBtnClick(true); });
    connect(kdInfoBtn, &QToolButton::clicked, this, [this] { kInfoBtnClick(false); });
    connect(SelPBtn, &QToolButton::clicked, this, [this] { SelPBtnClick(); });
    connect(TBVerfahren, &QToolButton::clicked, this, [this] { ExecVerfOkDlg(K.GwL.kd.k, K.Opt.BrT); });
    connect(TBSelRw, &QToolButton::clicked, this, [this] { TBSelRwClick(); });
    connect(HGeoBtn, &QPushButton::clicked, this, [this] { HGeoBtnClick(); });

    StdFormCreate(TGroesse::Frei);
    resize(760, 440);
}

// ---------------------------------------------------------------------------------------------
// First activation
// ---------------------------------------------------------------------------------------------

void TKompDlg::FormActivate()
{
    // The body runs once. A second run would load the fields again over pending input and jump
    // back to the first page.
    if (FAktiviert) return;
    const int BrT = K.Opt.BrT;
    const int GwT = K.GwL.GwT;
    miZeigeWarnungen->setChecked(K.Opt.Warnungen);
    BaueBaum();
    if (GwT != 1) SetPMask(pFld, GwT);

    // Installation type.
    Sichtbar({puLab, puFld}, BrT == 2);
    puMaxLab->setVisible(BrT == 2);
    if (BrT == 4) Sichtbar({BrGrLab, BrGrFld, pLab, pFld, SelPBtn}, false);
    if (BrT == 7) {
        cSohleFld->setEnabled(false);
        BrGrFld->setEnabled(false);
        Sichtbar({TBVerfahren, VerfLab}, false);
    }
    TiefBrLab->setText(Q(BrTNameOf(BrT)));

    // Soil.
    if (!K.GwL.ku.GetInfo(TBSch::infoOffset)) {
        if (GwT == 1) {
            Sichtbar({kumLab, kumFld, kukLab, kukFld, kdmLab, kdmFld, SelKuBtn, kuInfoBtn}, false);
            FLastFld = kdkFld;
        }
        else if (GwT == 2 || GwT == 3) {
            // For these two types the upper layer has no k-value to enter, and its thickness can
            // be entered only while the project is not shown in NN.
            kukFld->setEnabled(false);
            kumFld->setEnabled(!K.Opt.mitNN);
            SelKuBtn->setVisible(false);
            FLastFld = kdkFld;
        }
        else if (GwT == 4) {
            FLastFld = kukFld;
        }
    }

    SetzeLabels();
    // The height system has to be settled before the next lines: labels ask K.zeigtNN(), the
    // limits of the depth fields ask K.IstNN, and ZeigeFelder shows whatever K holds by then.
    if (K.Opt.mitNN) KompInNN(K);
    SetzeLabels();
    SetzeGrenzen();
    SetzeEE(K.Opt.mitEE);
    hAbsFLd->setEnabled(K.GwL.istGesp());
    ZeigeFelder();
    ZeigeStatus(6);
    ZeigeSeite(cSeiteHoehen);
    OkGFld->setFocus();
    FAktiviert = true;
}

// Each node carries its page number in UserRole; clicks, Return and WaehleKnoten rely on that
// number and not on the text. The node for messages is missing here, as PruefeEingaben adds it
// when there is something to report.
void TKompDlg::BaueBaum()
{
    TV->clear();
    for (int s : KompSeiten(K.Opt.BrT)) {
        QString t;
        switch (s) {
        case cSeiteHoehen:
            t = QStringLiteral("Höhen");
            break;
        case cSeiteBoden:
            t = QStringLiteral("Boden");
            break;
        case cSeiteBauGr:
            t = QStringLiteral("Baugrube");
            break;
        default:
            t = Q(BrTNameOf(K.Opt.BrT));
        }
        auto* it = new QTreeWidgetItem(TV, QStringList{t});
        it->setData(0, Qt::UserRole, s);
    }
    TV->setCurrentItem(TV->topLevelItem(0));
}

// ---------------------------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------------------------

int TKompDlg::AktSeite() const
{
    QWidget* c = Karten->currentWidget();
    if (c == crdHoehen) return cSeiteHoehen;
    // Both soil cards are one page to the outside; KompWeiter and KompZurueck learn of the
    // layering through a separate argument.
    if (c == crdBoden || c == crdBoden2) return cSeiteBoden;
    if (c == crdBauGr) return cSeiteBauGr;
    if (c == crdTiefBr) return cSeiteTiefBr;
    if (c == crdSiSchl) return cSeiteSiSchl;
    if (c == crdVlanz) return cSeiteVlanz;
    return cSeiteHinweise;
}

// Switches the card and sets the focus but leaves the tree selection alone, so callers that do not
// start from the tree call WaehleKnoten as well. An unknown number changes nothing.
void TKompDlg::ZeigeSeite(int Nr)
{
    const int GwT = K.GwL.GwT;
    QWidget* fokus = nullptr;
    switch (Nr) {
    case cSeiteHoehen:
        Karten->setCurrentWidget(crdHoehen);
        fokus = OkGFld;
        break;
    case cSeiteBoden:
        if (KompGeschichtet(K.GwL)) {
            Karten->setCurrentWidget(crdBoden2);
            // The card for layered soil has no entry field, so there is no last field for
            // ZeigeSchnitt to return to.
            FLastFld = nullptr;
            fokus = HGeoBtn;
        }
        else {
            Karten->setCurrentWidget(crdBoden);
            if (GwT == 1)
                fokus = kdkFld;
            else if (GwT == 2 || GwT == 3)
                fokus = kumFld->isEnabled() ? static_cast<QWidget*>(kumFld) : kdmFld;
            else
                fokus = kumFld;
        }
        break;
    case cSeiteBauGr:
        Karten->setCurrentWidget(crdBauGr);
        fokus = tSohleFld;
        break;
    case cSeiteTiefBr:
        Karten->setCurrentWidget(crdTiefBr);
        fokus = TBdBrFld;
        break;
    case cSeiteSiSchl:
        Karten->setCurrentWidget(crdSiSchl);
        fokus = SidBrFld;
        break;
    case cSeiteVlanz:
        Karten->setCurrentWidget(crdVlanz);
        fokus = SpFdBrFld;
        break;
    case cSeiteHinweise:
        Karten->setCurrentWidget(crdErr);
        fokus = ErrMemo;
        break;
    default:
        return;
    }
    if (fokus) fokus->setFocus();
}

// If no node has this number, the selection stays where it is.
void TKompDlg::WaehleKnoten(int Nr)
{
    for (int i = 0; i < TV->topLevelItemCount(); ++i)
        if (TV->topLevelItem(i)->data(0, Qt::UserRole).toInt() == Nr) {
            TV->setCurrentItem(TV->topLevelItem(i));
            return;
        }
}

QTreeWidgetItem* TKompDlg::SucheKnoten(const QString& Text) const
{
    for (int i = 0; i < TV->topLevelItemCount(); ++i)
        if (TV->topLevelItem(i)->text(0) == Text) return TV->topLevelItem(i);
    return nullptr;
}

void TKompDlg::LoescheKnoten(const QString& Text)
{
    // Deleting null is harmless, so a missing node needs no test; deleting a QTreeWidgetItem also
    // takes it out of its tree.
    delete SucheKnoten(Text);
}

// KompWeiter works out the neighbour from the current page, the installation type and the
// layering. 0 means that there is no next page, and the dialog stays where it is.
void TKompDlg::Weiter()
{
    const int n = KompWeiter(AktSeite(), K.Opt.BrT, KompGeschichtet(K.GwL));
    if (n == 0) return;
    ZeigeSeite(n);
    WaehleKnoten(n);
}

void TKompDlg::Zurueck()
{
    const int n = KompZurueck(AktSeite(), K.Opt.BrT, KompGeschichtet(K.GwL));
    if (n == 0) return;
    ZeigeSeite(n);
    WaehleKnoten(n);
}

// ---------------------------------------------------------------------------------------------
// Showing and reading
// ---------------------------------------------------------------------------------------------

TOvcPictureField* TKompDlg::DurchmesserFld() const
{
    return K.Opt.BrT == 3 ? SpFdBrFld : TBdBrFld;
}

TOvcPictureField* TKompDlg::FilterFld() const
{
    return K.Opt.BrT == 3 ? SpFdFilFld : TBdFilFld;
}

TOvcPictureField* TKompDlg::EintauchFld() const
{
    if (K.Opt.BrT == 4) return SihTaFld;
    return K.Opt.BrT == 3 ? SpFhTaFld : TBhTaFld;
}

// Overwrites the controls with the state of K. Input that has not been read yet would be lost, so
// handlers call LeseFelder before they change K and come here.
void TKompDlg::ZeigeFelder()
{
    Felder.Laden();
    NNArtCB->setCurrentIndex(K.Opt.NNArt);
    zustr1RB->setChecked(K.SiAnl.Zustr == 1);
    // Any value other than 1 is shown as the second choice, and LeseFelder stores it as 2 when BrT
    // is 4.
    zustr2RB->setChecked(K.SiAnl.Zustr != 1);
    KeineWarnungenChk->setChecked(!K.Opt.Warnungen);
    RwArtFld->setText(Q(RwArtName(K.BauGr.RwArt, K.BauGr.mitWeber)));
    // The label may be on a card that is not in front, so isHidden is asked here too; FormActivate
    // hides it for all types but 2.
    if (!puMaxLab->isHidden()) SetPMaxLabel(K.GwL.kd.k, puMaxLab);
    kuInfoBtn->setEnabled(notBad(K.GwL.ku.k));
    kdInfoBtn->setEnabled(notBad(K.GwL.kd.k));
    // Without a k-value there is nothing to explain, so the button disappears. For GwT 1 the
    // button of the upper layer stays hidden in any case, matching the fields that FormActivate
    // hides.
    kuInfoBtn->setVisible(notBad(K.GwL.ku.k) && K.GwL.GwT != 1);
    kdInfoBtn->setVisible(notBad(K.GwL.kd.k));
    ZeigeVollkommen();
    ZeigeVerfOk();
}

// The counterpart of ZeigeFelder. The binding handles the entry fields; combo box, radio buttons
// and check box are read by hand.
void TKompDlg::LeseFelder()
{
    Felder.Speichern();
    // currentIndex is -1 while nothing is selected; std::max turns that into 0, the first entry.
    K.Opt.NNArt = static_cast<TNNArt>(std::max(0, NNArtCB->currentIndex()));
    // Restricted to slots: for other types the radio buttons are on a card that is not part of the
    // dialog's page order, and their state must not replace the stored value.
    if (K.Opt.BrT == 4) K.SiAnl.Zustr = zustr1RB->isChecked() ? 1 : 2;
    K.Opt.Warnungen = !KeineWarnungenChk->isChecked();
    // In NN a level of 0 is an ordinary height, so the special treatment of 0 is limited to
    // depths.
    if (!K.IstNN) ClearPFIfEqual(TStFld, K.GwL.TSt, 0);
}

void TKompDlg::ZeigeVollkommen()
{
    const TVollk v = KompVollkommen(KompEintauchTiefe(K), K.GwL.TSt, K.IstNN);
    // One label for each kind of installation: slots, wellpoints, and wells for all remaining
    // types.
    QLabel* l = K.Opt.BrT == 4 ? unvkSiLab : K.Opt.BrT == 3 ? unvkSpFLab : unvkTBLab;
    l->setText(QLatin1String(VollkText(v)));
    const TColor c = VollkFarbe(v);
    // TColor keeps red in the lowest byte and blue in the third, so the bytes are taken from the
    // bottom up: 0x0000FF becomes rgb(255, 0, 0).
    l->setStyleSheet(
        QStringLiteral("color: rgb(%1, %2, %3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
}

void TKompDlg::ZeigeVerfOk()
{
    if (K.Opt.BrT != 7) SetzeVerfOkBtn(TBVerfahren, K.GwL.kd.k, K.BauGr.hAbs, K.Opt.BrT);
}

// What selects the part of the status bar to refresh. Callers here pass 0 after a change of GwT, 2
// after a change of height system, 3 after a change of number format, and 6 after setup and the
// larger sub-dialogs.
void TKompDlg::ZeigeStatus(int What)
{
    ShowPrjStatus(StBar, What, K.GwL.GwT, K.Opt.BrT, K.zeigtNN(), K.Opt.mitEE, FPrj.FN);
}

void TKompDlg::SetzeLabels()
{
    const bool NN = K.zeigtNN();
    SetSchichtLabels(TSpLab, TStLab, kumLab, kukLab, kdmLab, kdkLab, K.GwL.GwT, NN);
    if (NN) {
        tSohleLab->setText(QStringLiteral("Sohlentiefe (NN)"));
        hAbsLab->setText(K.GwL.istUngesp() ? QStringLiteral("Absenkziel (NN)")
                                           : QStringLiteral("Entspannungstiefe (NN)"));
        const int BrT = K.Opt.BrT;
        const QString t = BrT == 1 || BrT == 2 ? QStringLiteral("Brunnentiefe (NN)")
                          : BrT == 3           ? QStringLiteral("Spülfiltertiefe (NN)")
                                               : QStringLiteral("Schlitztiefe (NN)");
        // The three labels belong to different cards, of which one installation type uses one, so
        // they can share a text.
        for (QLabel* l : {TBhTaLab, SpFhTaLab, SihTaLab})
            l->setText(t);
    }
    else {
        tSohleLab->setText(QStringLiteral("Sohle unter Ruhewasserspiegel"));
        hAbsLab->setText(K.GwL.istUngesp() ? QStringLiteral("Absenkung unter Ruhewasserspiegel")
                                           : QStringLiteral("Entspannungstiefe"));
        for (QLabel* l : {TBhTaLab, SpFhTaLab, SihTaLab})
            l->setText(QStringLiteral("Eintauchtiefe"));
    }
}

void TKompDlg::SetzeGrenzen()
{
    // As an NN level the lower end of an installation can be negative, as a depth it cannot: -3.50
    // is within the range in NN but below the lower limit of 0 in depths. This has to be called
    // after every change of K.IstNN.
    const double lo = K.IstNN ? -cOffen : 0.0;
    for (TOvcPictureField* f : {TBhTaFld, SpFhTaFld, SihTaFld})
        SetFieldRange(f, lo, cOffen);
}

// Sets the option, changes the masks of the two k-value fields and loads both again from K so that
// their text fits the new mask. Input in them must have been read before.
void TKompDlg::SetzeEE(bool a)
{
    K.Opt.mitEE = a;
    SetSFExpMask(kukFld, a);
    SetSFExpMask(kdkFld, a);
    Felder.Laden(kukFld);
    Felder.Laden(kdkFld);
    ZeigeStatus(3);
}

// Reading first keeps a k-value that was just typed, because SetzeEE reloads both fields from K.
void TKompDlg::WechsleEE()
{
    LeseFelder();
    SetzeEE(!K.Opt.mitEE);
}

void TKompDlg::WechsleHoehensystem()
{
    LeseFelder();
    // The switch can fail, and the message and the focus point to the missing ground level.
    // Labels, limits and status bar are left as they were in that case.
    if (!KompWechsleHoehensystem(K)) {
        ErrorMsg(Q(cOkGUnbekanntText));
        OkGFld->setFocus();
        return;
    }
    ZeigeFelder();
    ZeigeStatus(2);
    // Same rule as in FormActivate: for types 2 and 3 the thickness of the upper layer can be
    // entered only outside NN.
    if (K.GwL.GwT == 2 || K.GwL.GwT == 3) kumFld->setEnabled(!K.Opt.mitNN);
    SetzeLabels();
    SetzeGrenzen();
}

// ---------------------------------------------------------------------------------------------
// Field rules
// ---------------------------------------------------------------------------------------------

void TKompDlg::FldEnter(QWidget* f)
{
    // ZeigeSchnitt returns the focus to this field after it has shown the section window.
    FLastFld = f;
}

void TKompDlg::FldExitHoehe(TOvcPictureField* f)
{
    // Walking through an unchanged field must not run the rules. The flag is cleared before they
    // run, so the same input is not processed again at the next exit.
    if (!f->Modified()) return;
    f->SetModified(false);
    LeseFelder();
    if (f == OkGFld) {
        KompOkGVerlassen(K);
    }
    else if (!KompTStVerlassen(K)) {
        ZeigeFelder();
        TStFld->setFocus();
        return;
    }
    ZeigeFelder();
    SchnittAuffrischen();
}

void TKompDlg::TSpFldExit()
{
    if (!TSpFld->Modified()) return;
    TSpFld->SetModified(false);
    const double alt = K.GwL.TSp;
    LeseFelder();
    const double v = K.GwL.TSp;
    // LeseFelder has already put the new value into K, but the rule needs both. With 3.00 stored
    // and 2.50 typed, v becomes 2.50, K goes back to 3.00, and KompTSpVerlassen can work with the
    // difference.
    K.GwL.TSp = alt;
    KompTSpVerlassen(K, v);
    ZeigeFelder();
    SchnittAuffrischen();
}

// Common exit handler for the pit and installation fields. It maps the field to a TKompFeld, so
// that fields of different cards with the same meaning, such as the three immersion depths, share
// one rule in KompFldExit.
void TKompDlg::FldExit(TOvcPictureField* f)
{
    // The safety margin runs its rule at every exit, even when nothing was typed; the other fields
    // need a change.
    if (f != cSohleFld && !f->Modified()) return;
    f->SetModified(false);
    LeseFelder();
    TKompFeld art = TKompFeld::tSohle;
    if (f == tSohleFld)
        art = TKompFeld::tSohle;
    else if (f == cSohleFld)
        art = TKompFeld::cSohle;
    else if (f == hAbsFLd)
        art = TKompFeld::hAbs;
    else if (f == tQGesFld)
        art = TKompFeld::tQGes;
    else if (f == TBdBrFld || f == SpFdBrFld)
        art = TKompFeld::dBr;
    else if (f == TBdFilFld || f == SpFdFilFld)
        art = TKompFeld::dFil;
    else if (f == puFld)
        art = TKompFeld::pu;
    else if (f == TBhTaFld || f == SpFhTaFld || f == SihTaFld)
        art = TKompFeld::hTa;
    else if (f == SpFFilterFld)
        art = TKompFeld::FilLen;
    else if (f == SidBrFld)
        art = TKompFeld::BrS;
    else if (f == zuStrFaktFld)
        art = TKompFeld::FaktZustr;
    const TKompExit e = KompFldExit(K, art);
    ZeigeFelder();
    // An error outranks moving on: the focus returns to the faulty field. Otherwise Weiter leads
    // to the vacuum for type 2, to the filter length for type 3 and to the immersion depth for the
    // rest.
    if (e.Fehler) {
        f->setFocus();
    }
    else if (e.Weiter) {
        const int BrT = K.Opt.BrT;
        QWidget* naechst = BrT == 2 ? static_cast<QWidget*>(puFld) : BrT == 3 ? SpFFilterFld : TBhTaFld;
        naechst->setFocus();
    }
    if (e.Schnitt) SchnittAuffrischen();
}

void TKompDlg::BodenFldExit(QWidget* f)
{
    // Recorded even when the field was not changed, since the early return comes after it.
    FLastFld = f;
    auto* e = static_cast<TOvcBaseEntryField*>(f);
    if (!e->Modified()) return;
    e->SetModified(false);
    LeseFelder();
    TKompBoden art = TKompBoden::p;
    if (f == kumFld)
        art = TKompBoden::kum;
    else if (f == kukFld)
        art = TKompBoden::kuk;
    else if (f == kdmFld)
        art = TKompBoden::kdm;
    else if (f == kdkFld)
        art = TKompBoden::kdk;
    const bool pNull = art == TKompBoden::p && K.GwL.p == 0;
    KompBodenVerlassen(K, art);
    if (pNull) SetStdP(pFld, K.GwL.GwT);
    ZeigeFelder();
    // The storage coefficient is the one soil value handled here that does not refresh the
    // section.
    if (art != TKompBoden::p) SchnittAuffrischen();
}

// The other fields are read first, otherwise ZeigeFelder would replace their pending input with
// older values from K.
void TKompDlg::zuStrRBClick(int Zustr)
{
    LeseFelder();
    KompZustr(K, Zustr);
    ZeigeFelder();
}

// ---------------------------------------------------------------------------------------------
// Catalogues and sub-dialogs
// ---------------------------------------------------------------------------------------------

void TKompDlg::SelBrBtnClick()
{
    LeseFelder();
    const int BrT = K.Opt.BrT;
    // The record starts with the current dimensions, so the selection begins from what is already
    // set. Slots have just a width; the other types bring drilled diameter, filter diameter and
    // filter length.
    TBrRec r;
    r.Init();
    r.Typ = static_cast<std::uint8_t>(BrT);
    if (BrT == 4) {
        r.DA = K.SiAnl.BrS;
    }
    else {
        r.DA = K.BrAnl.dBr;
        r.DI = K.BrAnl.dFil;
        r.FilLen = K.BrAnl.FilLen;
    }
    if (!SelectBrTyp(r, BrT)) {
        (BrT == 4 ? SidBrFld : DurchmesserFld())->setFocus();
        return;
    }
    KompBrTypUebernehmen(K, r);
    // The change test does not compare every value a catalogue entry brings (the filter length
    // of deep wells): a confirmed choice counts as a change.
    FChanged = true;
    ZeigeFelder();
    // The catalogue has supplied the dimensions, so the focus skips them: to the vacuum for type
    // 2, to the immersion depth for the others.
    QWidget* ziel = BrT == 4 ? SihTaFld : BrT == 2 ? puFld : BrT == 3 ? SpFhTaFld : TBhTaFld;
    ziel->setFocus();
}

void TKompDlg::SelKBtnClick(bool ku)
{
    FLastFld = ku ? static_cast<QWidget*>(kukFld) : kdkFld;
    LeseFelder();
    // L refers directly into K, while the dialog works on the separate record b. Cancelling
    // therefore changes nothing, and BodenZuBSch writes a confirmed choice straight into the right
    // layer.
    TBSch& L = ku ? K.GwL.ku : K.GwL.kd;
    TBodenRec b = BodenVon(L.kWk, L.k);
    if (SelectBoden(b, K.Opt.mitEE, false)) {
        BodenZuBSch(b, L, true);
        ZeigeFelder();
    }
    if (FLastFld) FLastFld->setFocus();
}

void TKompDlg::kInfoBtnClick(bool ku)
{
    // Brings a k-value that was just typed into K, so that the info dialog explains the value on
    // the screen.
    LeseFelder();
    ExecInfoDlgK(ku ? K.GwL.ku : K.GwL.kd, K.GwL.GwT, ku ? kInf_ku : kInf_kd);
}

void TKompDlg::SelPBtnClick()
{
    // If another field had the focus, moving it away lets that field run its exit rule before K is
    // read.
    pFld->setFocus();
    LeseFelder();
    if (!SelectP(K.GwL.p, K.GwL.GwT)) return;
    ZeigeFelder();
}

void TKompDlg::TBSelRwClick()
{
    LeseFelder();
    // The range dialog edits this record, not K; without a confirmation the early return drops it.
    TRwRec r = KompRwRec(K);
    if (!ExecSelRwDlg(r)) return;
    KompRwZurueck(K, r);
    FChanged = true;
    ZeigeFelder();
}

void TKompDlg::TBKonstClick()
{
    LeseFelder();
    // The options go in as a copy because two of them cannot simply be assigned: mitNN needs K
    // converted and mitEE needs new masks. The old K.Opt must stay in place until both have been
    // compared below.
    TPrjOpt kopie = K.Opt;
    const bool ok =
        K.Opt.BrT == 4 ? ExecSiKonstDlg(K.SiAnl, kopie) : ExecTbKonstDlg(K.BrAnl, K.BauGr, K.GwL, kopie);
    if (!ok) return;
    // The dialog changes values the change test does not compare (cSeb, Info, Weyrauch, the slot
    // constants): its confirmation is a change.
    FChanged = true;
    if (kopie.mitNN != K.Opt.mitNN) WechsleHoehensystem();
    if (kopie.mitEE != K.Opt.mitEE) SetzeEE(kopie.mitEE);
    // The switch can fail when the ground level is unknown. If K.Opt.mitNN was false and the copy
    // says true, K stays in depths; taking false back here keeps the option in line with K.
    kopie.mitNN = K.Opt.mitNN; // the height system that the switch reached
    K.Opt = kopie;
    miZeigeWarnungen->setChecked(K.Opt.Warnungen);
    ZeigeFelder();
    ZeigeStatus(6);
    // The constants may affect the pit values, so the rule of the safety margin is run as if its
    // field had just been left.
    cSohleFld->SetModified(true);
    FldExit(cSohleFld);
}

void TKompDlg::HGeoBtnClick()
{
    LeseFelder();
    // The project copy for the sub-dialog is filled with depths, the same state that K has when
    // ExecKompDlg writes it to the project.
    KompInTiefen(K);
    PrjTmp = FPrj;
    GeoKopieZuPrj(K, PrjTmp);
    // The hydrogeology dialog takes PrjOrg as its own reference: ours comes back afterwards.
    const TPrj org = PrjOrg;
    // Layered soil (GwT 5) has its own dialog; the other types use the standard one. Both work on
    // PrjTmp, so cancelling leaves the soil data of K as they were.
    const bool ok = K.GwL.GwT == 5 ? ExecGeoSchDlg(PrjTmp) : ExecGeoStndDlg(PrjTmp);
    PrjOrg = org;
    if (ok) {
        // Its water-table shift and its options button move the installations too.
        KompGeoZurueck(K, PrjTmp);
        K.Opt = PrjTmp.Opt;
        FChanged = true;
    }
    // Needed after a cancel too, because K was turned into depths above in either case. Number
    // format, enabled state, labels and limits then follow in the order in which they depend on K.
    KompInNN(K);
    SetzeEE(K.Opt.mitEE);
    if (K.GwL.GwT == 2 || K.GwL.GwT == 3) kumFld->setEnabled(!K.Opt.mitNN);
    SetzeLabels();
    SetzeGrenzen();
    miZeigeWarnungen->setChecked(K.Opt.Warnungen);
    ZeigeFelder();
    ZeigeStatus(6);
}

void TKompDlg::ZeigeSchnitt()
{
    LeseFelder();
    // The conversion to depths is done on a second copy, so that K keeps the height system that
    // the fields are showing.
    TGeoKopie T = K;
    KompInTiefen(T);
    // ZeigeSchnittNeben receives just this dialog, no data; the current state is placed in the
    // global PrjTmp before the call.
    PrjTmp = FPrj;
    GeoKopieZuPrj(T, PrjTmp);
    ZeigeSchnittNeben(this);
    // The focus goes back only to a field on the card in front; a remembered field of another card
    // is left alone.
    if (FLastFld && FLastFld->isVisible() && Karten->currentWidget()->isAncestorOf(FLastFld))
        FLastFld->setFocus();
}

void TKompDlg::SchnittAuffrischen()
{
    // Field rules call this after each change. It updates a section window that is already open
    // but never opens one by itself.
    if (SchnittDlg && SchnittDlg->isVisible()) ZeigeSchnitt();
}

// ---------------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------------

bool TKompDlg::PruefeEingaben()
{
    ErrMemo->clear();
    // KompPruefe may change the groundwater type while it checks. The old value is kept so that
    // the status bar is refreshed when that happens.
    const std::uint8_t GwT = K.GwL.GwT;
    if (KompPruefe(K, FMeldungen)) return true;
    if (K.GwL.GwT != GwT) ZeigeStatus(0);
    // The node stays in the tree after a failed check, so a second failure uses it again instead
    // of adding another.
    if (!SucheKnoten(Q(cHinweiseKnoten))) {
        auto* it = new QTreeWidgetItem(TV, QStringList{Q(cHinweiseKnoten)});
        it->setData(0, Qt::UserRole, cSeiteHinweise);
    }
    QStringList z;
    for (const std::string& s : FMeldungen)
        z << Q(s);
    ErrMemo->setPlainText(z.join(QLatin1Char('\n')));
    ZeigeSeite(cSeiteHinweise);
    WaehleKnoten(cSeiteHinweise);
    return false;
}

// Removes the node and returns to the first page; the next failed check creates it again.
void TKompDlg::closeMemoBtnClick()
{
    LoescheKnoten(Q(cHinweiseKnoten));
    TV->setCurrentItem(TV->topLevelItem(0));
    ZeigeSeite(cSeiteHoehen);
}

void TKompDlg::IgnoreErrBtnClick()
{
    // With the flag off, Schliessen skips PruefeEingaben, but the range check of the entry fields
    // still applies to this button.
    FCheckErr = false;
    done(mrOk);
}

// Check box and menu item show the same option with opposite meaning, and each handler updates the
// other. setChecked emits neither clicked nor triggered, so the two do not call each other in a
// loop.
void TKompDlg::KeineWarnungenChkClick()
{
    K.Opt.Warnungen = !KeineWarnungenChk->isChecked();
    miZeigeWarnungen->setChecked(K.Opt.Warnungen);
}

void TKompDlg::miZeigeWarnungenClick()
{
    K.Opt.Warnungen = miZeigeWarnungen->isChecked();
    KeineWarnungenChk->setChecked(!K.Opt.Warnungen);
}

// ---------------------------------------------------------------------------------------------
// Toolbar, keys, status bar
// ---------------------------------------------------------------------------------------------

void TKompDlg::TBClick(QAction* Sender)
{
    if (Sender == TBSchnitt) {
        ZeigeSchnitt();
    }
    else if (Sender == TBKonst) {
        TBKonstClick();
    }
    else if (Sender == TBHilfe) {
        // The page with messages has a help topic of its own; all other cards share one.
        ZeigeHilfe(Karten->currentWidget() == crdErr ? cKompHinweisHelpCtx : cKompHelpCtx);
    }
    else if (Sender == TBNotizen) {
        if (EditNotizen(FPrj.Notizen)) {
            // The notes are held in FPrj and not in K, so the comparison of K with PrjOrg in
            // Schliessen would not notice them.
            FChanged = true;
            // The icon depends on the number of notes and is renewed as soon as they have been
            // edited.
            Sender->setProperty(cImageIndexProp, NotizenImgIdx(static_cast<int>(FPrj.Notizen.size())));
            if (ResDlg) ResDlg->setTBImageLst(TB);
        }
    }
    else {
        TDnDialog::TBClick(Sender);
    }
}

bool TKompDlg::FormKeyDown(QKeyEvent* e)
{
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_N) {
        WechsleHoehensystem();
        return true;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_B) {
        ZeigeSchnitt();
        return true;
    }
    // Return works like Tab and moves to the next control. In the tree it opens the page of the
    // current node instead. Consuming the key also keeps it from closing the dialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        if (focusWidget() == TV) {
            if (QTreeWidgetItem* it = TV->currentItem()) ZeigeSeite(it->data(0, Qt::UserRole).toInt());
        }
        else {
            focusNextChild();
        }
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool TKompDlg::eventFilter(QObject* o, QEvent* e)
{
    StatusSchalter(
        StBar, o, e, [this] { WechsleHoehensystem(); }, [this] { WechsleEE(); });
    EntfLeert(o, e, {{OkGFld, &K.GwL.OkG}, {TStFld, &K.GwL.TSt}});
    // RwArtFld is a plain QLineEdit, which does not use Up and Down to change fields, so both keys
    // are handled here and consumed.
    if (o == RwArtFld && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
        if (k == Qt::Key_Down) {
            tQGesFld->setFocus();
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------------------------

bool TKompDlg::Schliessen(int r, int& Ergebnis)
{
    // Returns whether the dialog may close, and passes the result through Ergebnis because it can
    // differ from r: a cancel that the user answers with Yes ends as mrOk.
    Ergebnis = r;
    LeseFelder();
    // Handlers set FChanged for changes that the comparison does not cover, so a flag that is
    // already true must not be replaced by its result.
    if (!FChanged) FChanged = KompGeaendert(K, PrjOrg);
    bool bleibt = false;
    // Leaving without OK asks only when something has changed. Yes saves, No keeps the original
    // result and closes, and any other answer keeps the dialog open.
    if (r != mrOk) {
        if (FChanged) {
            const int a = AskMsg(Q(cGeaendertText), mbYesNoCancel);
            if (a == mrYes) {
                Ergebnis = mrOk; // taken over without the checks
                FCheckErr = false;
            }
            else if (a != mrNo) {
                bleibt = true;
            }
        }
    }
    // A value outside its field's range never reaches the project, whichever way OK came.
    if (!bleibt && Ergebnis == mrOk && Controller->ValidateEntryFields()) bleibt = true;
    // The content check comes after the range check and only if that passed; on failure
    // PruefeEingaben has already brought the messages to the front.
    if (!bleibt && Ergebnis == mrOk && FCheckErr) bleibt = !PruefeEingaben();
    if (bleibt) {
        // The checks may have altered K, so a dialog that stays open restores the NN state and
        // reloads its fields.
        KompInNN(K);
        ZeigeFelder();
    }
    else {
        // ExecKompDlg hands K to KompZuPrj right after the dialog has closed, and it is passed on
        // in depths.
        KompInTiefen(K);
    }
    return !bleibt;
}

// QDialog sends accept, reject and the window's close button through done, so the override covers
// every way out. QDialog::done is called only when closing was permitted, and with the result that
// Schliessen settled on.
void TKompDlg::done(int r)
{
    int ergebnis = r;
    if (SchliessenSicher([&] { return Schliessen(r, ergebnis); })) QDialog::done(ergebnis);
}

bool ExecKompDlg(TPrj& P)
{
    TKompDlg dlg(P);
    // The reference for the change test in Schliessen; it has to be set before the dialog runs.
    PrjOrg = P;
    dlg.Controller->MarkAsUninitialized(true);
    // OK without any change counts as no result: the caller gets false and K is not written back.
    if (ExecModal(dlg) != mrOk || !dlg.FChanged) return false;
    KompZuPrj(dlg.K, P);
    return true;
}
