/*
 * Lets the user edit a working copy, FCfg, of the program's settings on ten pages. The Baue
 * methods create the pages and bind most controls to fields of FCfg through the table Felder;
 * fonts, colours, pen widths and a few other controls are shown by ZeigeCfg and taken back by
 * UebernehmeCfg instead. Closing with OK checks the entries, takes them back and notes in FChanged
 * whether FCfg differs from the global Cfg. ExecCfgDlg then copies FCfg into Cfg and stores it, so
 * a cancelled dialog leaves Cfg as it was.
 */
#include "dnCfgDlg.h"

#include "cmClrBtn.h"
#include "cmFormPos.h"
#include "cmVCL.h"
#include "cmVCLBase.h"
#include "dnEdit.h"
#include "dnIniFile.h"
#include "dnSelGwTBrTDlg.h"
#include "hgSelPDlg.h"
#include "hgToolsQt.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// The number of the page shown last. It outlives the dialog, so the next call opens on the same
// page; 0 means that no page has been shown yet, and FormActivate turns it into 1.
int LetzteKarte = 0;

namespace {

// The pages: number, tree caption, help context.
struct TKarte {
    // The key of the page in Karten, FHilfe and FFokus and in the tree items. It is no position: 6
    // is not in use, so the sixth tree entry is page 7.
    int Nr;
    const char* Titel;
    int Hilfe;
};
// The order here is the order in the tree. A page needs an entry here and a Baue method that calls
// NeueKarte with the same number; with the entry alone, a click in the tree finds no page to show.
constexpr TKarte cKarten[] = {
    {1, "Allgemein", cCfgHelpCtx}, {2, "Einheiten & Maße", 253},
    {3, "Boden & Grube", 268},     {4, "Tiefbrunnen", 255},
    {5, "Reichweite", 208},        {7, "Grafik", 725},
    {8, "Farben & Linien", 290},   {9, "Wasserkarte", 723},
    {10, "Titelseite", 275},       {11, "Druck", 275},
};

// The colour list: caption and field of the colours.
struct TFarbEintrag {
    const char* Titel;
    std::int32_t TFarbe::*Feld;
};
// The position in this table is the row in ClrListBox. FuelleFarbListe adds the rows in this order
// and UebernehmeCfg writes row i back through entry i, so the list must not be sorted or filtered
// on its own.
constexpr TFarbEintrag cFarbListe[] = {
    {"Hintergrund", &TFarbe::Hintergrund},
    {"Fadenkreuz", &TFarbe::Fadenkreuz},
    {"Gummiband-Linie", &TFarbe::GummiLinie},
    {"Tiefbrunnen", &TFarbe::TiefBr},
    {"Spülfilter", &TFarbe::VLanz},
    {"Sickerschlitz", &TFarbe::SiSchlitz},
    {"Dimensionierungspunkt", &TFarbe::DimPkt},
    {"ungünstigster Dimpunkt", &TFarbe::MaxDimPkt},
    {"Kontrollpunkt", &TFarbe::KPkt},
    {"... im Schnitt", &TFarbe::KPktLinie},
    {"zeitabhängiger Punkt", &TFarbe::ZPkt},
    {"Hilfslinie", &TFarbe::HlLinie},
    {"Baugrube", &TFarbe::GrLinie},
    {"Schnittlinie Aufsicht", &TFarbe::SlLinieA},
    {"Schnittlinie Schnitt", &TFarbe::SlLinieS},
    {"Abstandslinie Brunnen", &TFarbe::DistLinie},
    {"OkG", &TFarbe::OkG},
    {"ruhender Gw.-Spiegel", &TFarbe::RuGwSp},
    {"Absenkziel", &TFarbe::AbsZiel},
    {"Wasserstauer", &TFarbe::TSt},
    {"Hervorhebungsfarbe", &TFarbe::Highlight},
};
// The row of "Absenkziel" in cFarbListe, counted from 0: "OkG" is 16, "ruhender Gw.-Spiegel" 17,
// "Absenkziel" 18. An entry inserted above it moves this number as well; otherwise AbsZielClrBtn
// would be kept in step with the wrong colour.
constexpr int cAbsZielEintrag = 18;

// The pen-width grid: caption, field and standard width of rows 1 to 7.
struct TStiftZeile {
    const char* Titel;
    std::int32_t TStift::*Feld;
    std::int32_t Standard;
};
// Entry i stands in grid row i + 1, because row 0 holds the headings: "Baugrube" is in row 1 and
// "Schnittlinie Schnitt" in row 7. The standard width is used by StdLinienBtnClick alone.
constexpr TStiftZeile cStiftZeilen[] = {
    {"Baugrube", &TStift::GrLinie, 2},
    {"Abstandslinie Brunnen", &TStift::AbstLinie, 1},
    {"Hilfslinien", &TStift::HlLinie, 1},
    {"Spülfilterlinien Aufsicht", &TStift::SpFLinieA, 2},
    {"Spülfilterlinien Schnitt", &TStift::SpFLinieS, 2},
    {"Schnittlinie Aufsicht", &TStift::SlLinieA, 1},
    {"Schnittlinie Schnitt", &TStift::SlLinieS, 2},
};

// The font kinds of the sample labels by tag: caption and standard description.
struct TFontArt {
    int Tag;
    const char* Art;
    const char* Standard;
};
// The tags 10, 11 and 12 also select the entry in FFonts and stand as a property on the sample
// labels, which is how a click on a label finds its font kind.
constexpr TFontArt cFontArten[] = {
    {10, "Drenova-Texte", "Segoe UI,0,11,0"},
    {11, "Benutzer-Texte", "Segoe UI,1,11,0"},
    {12, "Schrift für den Druck", "Segoe UI,0,11,0"},
};
// An unknown tag gives the first entry, so the returned reference is valid for whatever number
// comes in.
const TFontArt& FontArt(int Tag)
{
    for (const TFontArt& a : cFontArten)
        if (a.Tag == Tag) return a;
    return cFontArten[0];
}

constexpr TColor cUeberschriftFarbe = 0x3C3C3C;

// Each entry is filled with its colour, the caption in the colour that contrasts with it.
class TFarbDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The colour travels as an int in the user role of the entry. ListenFarbe changes it
        // there, and the next repaint shows the new colour without the list being rebuilt.
        const TColor c = i.row() < 0 ? clBlack : static_cast<TColor>(i.data(Qt::UserRole).toInt());
        p->fillRect(o.rect, ToQColor(c));
        p->setPen(ToQColor(KontrastFarbe(c)));
        p->drawText(o.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    i.data(Qt::DisplayRole).toString());
        // The selection is marked by a dotted frame rather than by a highlighted background, so
        // the colour of the selected entry stays visible.
        if (o.state & QStyle::State_Selected) {
            p->setPen(QPen(ToQColor(KontrastFarbe(c)), 1, Qt::DotLine));
            // drawRect with a pen one pixel wide covers one pixel more than the width and height
            // it is given; without the -1 the right and bottom lines would fall outside the entry.
            p->drawRect(o.rect.adjusted(0, 0, -1, -1));
        }
    }
};

QLabel* Ueberschrift(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSize(12);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ToQColor(cUeberschriftFarbe));
    l->setPalette(p);
    return l;
}

QToolButton* SpeedBtn(QWidget* parent, const char* name, int image, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    // The image number is kept as a property besides the icon, so it is known even when ResDlg
    // does not exist and no icon is set.
    b->setProperty(cImageIndexProp, image);
    if (ResDlg) b->setIcon(ResDlg->myImageLst->Icon(image));
    b->setAutoRaise(true);
    return b;
}

TOvcPictureField* PicFeld(QWidget* parent, const char* name, const QString& mask)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(mask);
    f->setFixedWidth(90);
    return f;
}

QCheckBox* Chk(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QLineEdit* Edit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// A radio group of the captions, the buttons tagged with their codes.
QGroupBox* RadioGruppe(QWidget* parent, const char* name, const QString& title, const QStringList& captions,
                       int ersterCode, int spalten)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    auto* l = new QGridLayout(g);
    // The buttons fill the grid row by row: with two columns the fourth button, i = 3, lands in
    // row 1, column 1. Its code is ersterCode + 3, so the same position can stand for 3 or 4
    // depending on the group.
    for (int i = 0; i < captions.size(); ++i) {
        auto* rb = new QRadioButton(captions[i], g);
        rb->setProperty(cTagProp, ersterCode + i);
        l->addWidget(rb, i / spalten, i % spalten);
    }
    return g;
}

QRadioButton* Knopf(QGroupBox* g, int i)
{
    // Relies on the buttons being direct children of the group in the order in which RadioGruppe
    // created them. A position beyond the last button gives a null pointer, not an error.
    return g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).value(i);
}

// A code shown in a radio group; no selected button keeps the value.
template <class T> void WahlZeile(TBindTabelle& t, QGroupBox* g, T& x, int Versatz = 0)
{
    // The table passes codes as double, hence the casts in both directions. Versatz is added on
    // showing and subtracted on storing. The two functions keep a reference to x, so x must live
    // as long as the table; the callers pass fields of FCfg, which belongs to the same dialog.
    t.Auswahl(
        g, [&x, Versatz] { return static_cast<double>(static_cast<int>(x) + Versatz); },
        [&x, Versatz](double v) {
            if (v >= 0) x = static_cast<T>(static_cast<int>(v) - Versatz);
        });
}

} // namespace

bool CfgGeaendert(const TCfgRec& Neu, const TCfgRec& Alt)
{
    // The comparison stops at the first difference. A new part of TCfgRec has to be added here
    // too: if it were missing, a change in that part alone would leave FChanged false and
    // ExecCfgDlg would drop the change.
    return Neu.Opt.UnterschiedeZu(Alt.Opt) || Neu.Druck.UnterschiedeZu(Alt.Druck) ||
           Neu.User.UnterschiedZu(Alt.User) || Neu.GrfAllg.UnterschiedZu(Alt.GrfAllg) ||
           MemUngleich(Neu.Prj, Alt.Prj) || MemUngleich(Neu.Konst, Alt.Konst) ||
           MemUngleich(Neu.Farben, Alt.Farben) || MemUngleich(Neu.Stift, Alt.Stift) ||
           Neu.Opt.PrjDir != Alt.Opt.PrjDir;
}

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------

TcfgDlg::TcfgDlg(const TCfgRec& Rec, QWidget* parent) : TDnDialog(parent), FCfg(Rec)
{
    setObjectName(QStringLiteral("cfgDlg"));
    setWindowTitle(QStringLiteral("Konfiguration"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBApply->setToolTip(QStringLiteral("Speichern und schließen"));
    TBExit->setToolTip(QStringLiteral("Schließen ohne zu speichern"));
    TBHilfe = AddTBHelp("TBHilfe", cCfgHelpCtx);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    main->addLayout(body, 1);
    TV = new QTreeWidget(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setHeaderHidden(true);
    TV->setRootIsDecorated(false);
    TV->setFixedWidth(170);
    body->addWidget(TV);
    CardPan = new QStackedWidget(this);
    CardPan->setObjectName(QStringLiteral("CardPan"));
    body->addWidget(CardPan, 1);
    // A click and an activation by keyboard both lead to ZeigeKarte; where one action raises both
    // signals, the same page is simply shown twice. Merely moving the current item, as
    // WaehleKnoten does, does not switch the page.
    connect(TV, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        if (i) ZeigeKarte(i->data(0, Qt::UserRole).toInt());
    });
    connect(TV, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* i) {
        if (i) ZeigeKarte(i->data(0, Qt::UserRole).toInt());
    });

    // The methods below put their pages into CardPan, so it must exist by now. Their order does
    // not decide which page is shown: pages are looked up by number in Karten.
    BaueAllgemein();
    BaueEinheiten();
    BaueBodenGrube();
    BaueBrunnen();
    BaueReichweite();
    BaueGrafik();
    BaueFarben();
    BaueWasserkarte();
    BaueTitelseite();
    BaueDruck();

    StdFormCreate();
    resize(820, 560);
}

// Registers an empty page under its number and returns it to be filled; CardPan owns it. The help
// context comes from cKarten. A number without an entry there would give a page without object
// name and help context, and KartenHilfe would fall back to cCfgHelpCtx.
QWidget* TcfgDlg::NeueKarte(int Nr)
{
    auto* k = new QWidget(CardPan);
    for (const TKarte& t : cKarten)
        if (t.Nr == Nr) {
            k->setObjectName(QStringLiteral("crd%1").arg(Nr));
            FHilfe[Nr] = t.Hilfe;
        }
    CardPan->addWidget(k);
    Karten[Nr] = k;
    return k;
}

void TcfgDlg::BaueAllgemein()
{
    QWidget* k = NeueKarte(1);
    auto* g = new QGridLayout(k);
    int r = 0;
    // The heading is a label without a buddy, and such a label shows an ampersand as it stands.
    // The doubled one is therefore reduced, and the text reads "Speichern & Merken".
    g->addWidget(
        Ueberschrift(k,
                     QStringLiteral("Speichern && Merken").replace(QLatin1String("&&"), QLatin1String("&"))),
        r++, 0, 1, 4);
    PrjDirFld = Edit(k, "PrjDirFld");
    SetTypingLimit(PrjDirFld, 60);
    TBSelPrjDir = SpeedBtn(k, "TBSelPrjDir", 0, QStringLiteral("Verzeichnis wählen"));
    g->addWidget(new QLabel(QStringLiteral("Projektordner"), k), r, 0);
    g->addWidget(PrjDirFld, r, 1, 1, 2);
    g->addWidget(TBSelPrjDir, r++, 3);
    // The folder is not a row of Felder. It reaches FCfg when the entry is finished, and once more
    // in UebernehmeCfg, which covers a field that still has the focus when OK is chosen.
    connect(PrjDirFld, &QLineEdit::editingFinished, this, [this] { FCfg.Opt.PrjDir = S(PrjDirFld->text()); });
    connect(TBSelPrjDir, &QToolButton::clicked, this, [this] { TBSelPrjDirClick(); });
    auto* ordner = new QGroupBox(QStringLiteral("Ordner beim Öffnen/Speichern"), k);
    auto* ol = new QHBoxLayout(ordner);
    RBPrjDirStd = new QRadioButton(QStringLiteral("Projektordner"), ordner);
    RBPrjDirStd->setObjectName(QStringLiteral("RBPrjDirStd"));
    RBUseAktDir = new QRadioButton(QStringLiteral("Wie aktuelles Projekt"), ordner);
    RBUseAktDir->setObjectName(QStringLiteral("RBUseAktDir"));
    ol->addWidget(RBPrjDirStd);
    ol->addWidget(RBUseAktDir);
    g->addWidget(ordner, r++, 0, 1, 4);
    auto* hl = new QHBoxLayout;
    hl->addWidget(new QLabel(QStringLiteral("Die Liste zuletzt geöffneter Projekte enthält"), k));
    FnHstSpin = new QSpinBox(k);
    FnHstSpin->setObjectName(QStringLiteral("FnHstSpin"));
    // The same limits as in the clamp of ZeigeCfg. If they differed, the value remembered in
    // FShownFnHist would not be the one the spin box shows, and an untouched number would count as
    // changed.
    FnHstSpin->setRange(0, 32);
    hl->addWidget(FnHstSpin);
    hl->addWidget(new QLabel(QStringLiteral("Einträge."), k));
    hl->addStretch(1);
    g->addLayout(hl, r++, 0, 1, 4);
    LadeLetztesChk = Chk(k, "LadeLetztesChk", QStringLiteral("Lade beim Start letztes Projekt"));
    connect(LadeLetztesChk, &QCheckBox::clicked, this, [this] { LadeLetztesChkClick(); });
    g->addWidget(LadeLetztesChk, r++, 0, 1, 4);
    ShowSplashChk = Chk(k, "ShowSplashChk", QStringLiteral("Zeige Startbildschirm"));
    g->addWidget(ShowSplashChk, r++, 0, 1, 4);

    g->addWidget(Ueberschrift(k, QStringLiteral("Projektvorgaben")), r++, 0, 1, 4);
    AbtFld = Edit(k, "AbtFld");
    PrjNrFld = Edit(k, "PrjNrFld");
    BearbFld = Edit(k, "BearbFld");
    BrTFld = Edit(k, "BrTFld");
    GwTFld = Edit(k, "GwTFld");
    // These two fields only display the type names. ZeigeBrTGwT fills them and TBWahlClick changes
    // the value behind them; without focus they are skipped by the Tab key.
    for (QLineEdit* e : {BrTFld, GwTFld}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    TBWahl = SpeedBtn(k, "TBWahl", 2, QStringLiteral("Wählen..."));
    connect(TBWahl, &QToolButton::clicked, this, [this] { TBWahlClick(); });
    const std::pair<const char*, QLineEdit*> zeilen[] = {{"Abteilung", AbtFld},
                                                         {"Projektnummer", PrjNrFld},
                                                         {"Sachbearbeiter", BearbFld},
                                                         {"Brunnen", BrTFld},
                                                         {"Grundwasserleiter", GwTFld}};
    for (const auto& [text, e] : zeilen) {
        g->addWidget(new QLabel(QString::fromUtf8(text), k), r, 0);
        g->addWidget(e, r, 1, 1, 2);
        // One button beside the first of the two type fields serves both, because the dialog
        // behind it chooses both types together.
        if (e == BrTFld) g->addWidget(TBWahl, r, 3);
        ++r;
    }
    // The empty row below the last one takes the spare height, so the rows above stay together at
    // the top of the page.
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
    FFokus[1] = PrjDirFld;

    Felder.Text(AbtFld, FCfg.Opt.Abt).Laenge(5);
    Felder.Text(PrjNrFld, FCfg.Opt.PrjNr).Laenge(10);
    Felder.Text(BearbFld, FCfg.Opt.Nutzer).Laenge(20);
    Felder.Schalter(LadeLetztesChk, FCfg.Opt.LadeLetztes);
    Felder.Schalter(ShowSplashChk, FCfg.Opt.ZeigeSplash);
    Felder.Schalter(RBPrjDirStd, FCfg.Opt.usePrjDir);
    // Shows the opposite of usePrjDir but stores nothing: the row of RBPrjDirStd already writes
    // the flag, and the two buttons exclude each other within their group box.
    Felder.Schalter(
        RBUseAktDir, [this] { return !FCfg.Opt.usePrjDir; }, [](bool) {});
}

void TcfgDlg::BaueEinheiten()
{
    QWidget* k = NeueKarte(2);
    auto* g = new QGridLayout(k);
    g->addWidget(Ueberschrift(k, QStringLiteral("Einheiten & Maße")), 0, 0, 1, 2);
    NNChk = Chk(k, "NNChk", QStringLiteral("Höhen als NN-Werte"));
    // Stays empty until FormActivate fills it. The choice is not bound in Felder; ZeigeCfg sets it
    // and UebernehmeCfg takes it back under its own conditions.
    NNArtCB = new QComboBox(k);
    NNArtCB->setObjectName(QStringLiteral("NNArtCB"));
    EEChk = Chk(k, "EEChk", QStringLiteral("k-Werte im EE-Format"));
    m3Chk = Chk(k, "m3Chk", QStringLiteral("Q in m³/h"));
    g->addWidget(NNChk, 1, 0);
    g->addWidget(NNArtCB, 1, 1);
    g->addWidget(EEChk, 2, 0);
    g->addWidget(m3Chk, 3, 0);
    g->setRowStretch(4, 1);
    g->setColumnStretch(2, 1);
    FFokus[2] = NNChk;
    Felder.Schalter(NNChk, FCfg.Prj.mitNN);
    Felder.Schalter(EEChk, FCfg.Prj.mitEE);
    Felder.Schalter(m3Chk, FCfg.Prj.qStd);
}

void TcfgDlg::BaueBodenGrube()
{
    QWidget* k = NeueKarte(3);
    auto* g = new QGridLayout(k);
    int r = 0;
    g->addWidget(Ueberschrift(k, QStringLiteral("Boden")), r, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Standard"), k), r++, 3);
    // Adds one row and moves r on. btn may be null and std empty; their columns then stay free.
    // The texts in the column "Standard" are fixed and are not read from the settings.
    auto zeile = [&](const QString& label, QWidget* fld, QWidget* btn, const QString& std) {
        auto* l = new QLabel(label, k);
        // The buddy turns an ampersand in the label into a shortcut: with "Ok-&Gelände (NN)",
        // Alt+G moves the focus to OkGFld.
        l->setBuddy(fld);
        g->addWidget(l, r, 0);
        g->addWidget(fld, r, 1);
        if (btn) g->addWidget(btn, r, 2);
        if (!std.isEmpty()) g->addWidget(new QLabel(std, k), r, 3);
        ++r;
    };
    OkGFld = PicFeld(k, "OkGFld", QStringLiteral("####.##"));
    DelOkGTB = SpeedBtn(k, "DelOkGTB", 19, QStringLiteral("Eingabewert entfernen"));
    connect(DelOkGTB, &QToolButton::clicked, this, [this] { DelOkGTBClick(); });
    zeile(QStringLiteral("Ok-&Gelände (NN)"), OkGFld, DelOkGTB, {});
    RuWspFld = PicFeld(k, "RuWspFld", QStringLiteral("##.##"));
    zeile(QStringLiteral("Ruhewasserspiegel unter OK Gelände"), RuWspFld, nullptr, {});
    pFreiFld = PicFeld(k, "pFreiFld", QStringLiteral("#.####"));
    SelPFreiTB = SpeedBtn(k, "SelPFreiTB", 28, QStringLiteral("Nachschlageliste öffnen"));
    zeile(QStringLiteral("Speicherkoeffizient freie Oberfläche"), pFreiFld, SelPFreiTB, {});
    pGespFld = PicFeld(k, "pGespFld", QStringLiteral("#.#####"));
    SelpGespTB = SpeedBtn(k, "SelpGespTB", 28, QStringLiteral("Nachschlageliste öffnen"));
    zeile(QStringLiteral("Speicherkoeffizient gespannte Oberfläche"), pGespFld, SelpGespTB, {});
    // Both lookup buttons share one handler and pass themselves along, so that SelPBtnClick can
    // tell the free from the confined coefficient. b is captured by value because the loop
    // variable is gone when the click comes.
    for (QToolButton* b : {SelPFreiTB, SelpGespTB})
        connect(b, &QToolButton::clicked, this, [this, b] { SelPBtnClick(b); });
    g->addWidget(Ueberschrift(k, QStringLiteral("Grube")), r++, 0, 1, 2);
    ZuSohleFld = PicFeld(k, "ZuSohleFld", QStringLiteral("#.##"));
    zeile(QStringLiteral("Sicherheitszuschlag zur Baugrubentiefe"), ZuSohleFld, nullptr,
          QStringLiteral("0.50"));
    zuLePFld = PicFeld(k, "zuLePFld", QStringLiteral("##"));
    zeile(QStringLiteral("Zuschlag für Leerpumpen des Absenktrichters"), zuLePFld, nullptr,
          QStringLiteral("10 %"));
    zuLePnurFreiChk = Chk(k, "zuLePnurFreiChk", QStringLiteral("... nur bei freier Oberfläche"));
    g->addWidget(zuLePnurFreiChk, r, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("✓"), k), r++, 3);
    zuLePnurTBChk = Chk(k, "zuLePnurTBChk", QStringLiteral("... nur bei Tiefbrunnen / Vakuumtiefbrunnen"));
    g->addWidget(zuLePnurTBChk, r, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("✓"), k), r++, 3);
    // The codes start at 1, so "Kreisradius" is 1 and the second method is 2, the same numbers
    // that ErsRArt holds.
    ErsRGrp = RadioGruppe(k, "ErsRGrp", QStringLiteral("Ersatzradius berechnen"),
                          {QStringLiteral("Kreisradius"), QStringLiteral("η-Methode ")}, 1, 2);
    ErsRKreisRB = Knopf(ErsRGrp, 0);
    ErsRKreisRB->setObjectName(QStringLiteral("ErsRKreisRB"));
    ErsREtaRB = Knopf(ErsRGrp, 1);
    ErsREtaRB->setObjectName(QStringLiteral("ErsREtaRB"));
    g->addWidget(ErsRGrp, r, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("✓"), k), r++, 3);
    mitWeyrauchChk =
        Chk(k, "mitWeyrauchChk", QStringLiteral("Q nach Weyrauch berechnen, wenn 0 < ln(R/ARe) < 1"));
    WeyInfoTB = SpeedBtn(k, "WeyInfoTB", 16, QStringLiteral("Info"));
    connect(WeyInfoTB, &QToolButton::clicked, this, [] { ZeigeHilfe(421); });
    g->addWidget(mitWeyrauchChk, r, 0, 1, 2);
    g->addWidget(WeyInfoTB, r, 2);
    g->addWidget(new QLabel(QStringLiteral("✗"), k), r++, 3);
    g->setRowStretch(r, 1);
    FFokus[3] = OkGFld;

    // This row gets no range and no default, as the ground level may be unknown: DelOkGTBClick
    // stores cUndef in the same field.
    Felder.Zahl(OkGFld, FCfg.Konst.cOkG);
    Felder.Zahl(RuWspFld, FCfg.Konst.cTSp).Bereich(0, 99.99);
    // The defaults 0.2 and 0.00255 of these two rows appear again in SelPBtnClick as the starting
    // values for an empty field; a change has to be made in both places.
    Felder.Zahl(pFreiFld, FCfg.Konst.cpFrei).Bereich(0.0001, 9.9999).Vorgabe(0.2);
    Felder.Zahl(pGespFld, FCfg.Konst.cpGesp).Bereich(0.0001, 9.99999).Vorgabe(0.00255);
    Felder.Zahl(ZuSohleFld, FCfg.Konst.cSohle).Bereich(0, 9.99);
    Felder.Zahl(zuLePFld, FCfg.Konst.cLeerP).Bereich(0, 99);
    Felder.Schalter(zuLePnurFreiChk, FCfg.Konst.zuALeP_NurFrei);
    Felder.Schalter(zuLePnurTBChk, FCfg.Konst.zuALeP_NurTB);
    // Whatever is not 2 counts as 1, on showing as well as on storing. An ErsRArt of 0 is
    // therefore shown as "Kreisradius" and becomes 1 when the row is stored.
    Felder.Auswahl(
        ErsRGrp, [this] { return FCfg.Prj.ErsRArt == 2 ? 2.0 : 1.0; },
        [this](double v) { FCfg.Prj.ErsRArt = v == 2 ? 2 : 1; });
    Felder.Schalter(mitWeyrauchChk, FCfg.Prj.mitWeyrauch);
}

void TcfgDlg::BaueBrunnen()
{
    QWidget* k = NeueKarte(4);
    auto* g = new QGridLayout(k);
    g->addWidget(Ueberschrift(k, QStringLiteral("Brunnen")), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Standard"), k), 0, 3);
    cSebFld = PicFeld(k, "cSebFld", QStringLiteral("#.##"));
    csebInfoTB = SpeedBtn(k, "csebInfoTB", 16, QStringLiteral("Info"));
    connect(csebInfoTB, &QToolButton::clicked, this, [] { ZeigeHilfe(255); });
    g->addWidget(new QLabel(QStringLiteral("Faktor in der seb-Berechnung"), k), 1, 0);
    g->addWidget(cSebFld, 1, 1);
    g->addWidget(csebInfoTB, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("1.5"), k), 1, 3);
    BrzAutoChk = Chk(k, "BrzAutoChk", QStringLiteral("Brunnenzahl bei Tiefbrunnen automatisch berechnen"));
    g->addWidget(BrzAutoChk, 2, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("✗"), k), 2, 3);
    g->setRowStretch(3, 1);
    g->setColumnStretch(4, 1);
    FFokus[4] = cSebFld;
    Felder.Zahl(cSebFld, FCfg.Konst.cSeb).Bereich(1.0, 9.99);
    Felder.Schalter(BrzAutoChk, FCfg.Prj.BrzAuto);
}

void TcfgDlg::BaueReichweite()
{
    QWidget* k = NeueKarte(5);
    auto* g = new QGridLayout(k);
    int r = 0;
    g->addWidget(Ueberschrift(k, QStringLiteral("Berechnung der Reichweite")), r++, 0, 1, 3);
    RwArtRB = RadioGruppe(k, "RwArtRB", QStringLiteral("Reichweite"),
                          {QStringLiteral("Sichardt"), QStringLiteral("Kussakin"),
                           QStringLiteral("Minimalreichweite"), QStringLiteral("Konstant")},
                          1, 2);
    // This group is not bound in Felder, because a click does more than store a code: RwArtRBClick
    // also adjusts the Weber switch. The buttons are kept in RwArtBtn so that ZeigeCfg and
    // SetzeWeber can reach them by position.
    for (int i = 0; i < 4; ++i) {
        RwArtBtn[static_cast<std::size_t>(i)] = Knopf(RwArtRB, i);
        connect(Knopf(RwArtRB, i), &QRadioButton::clicked, this, [this, i] { RwArtRBClick(i); });
    }
    RwInfoTB = SpeedBtn(k, "RwInfoTB", 16, QStringLiteral("Info"));
    connect(RwInfoTB, &QToolButton::clicked, this, [] { ZeigeHilfe(208); });
    g->addWidget(RwArtRB, r, 0, 1, 2);
    g->addWidget(RwInfoTB, r++, 2, Qt::AlignTop);
    mitWeberChk = Chk(k, "mitWeberChk", QStringLiteral("Reichweite nach Weber korrigieren"));
    g->addWidget(mitWeberChk, r++, 0, 1, 3);
    g->addWidget(Ueberschrift(k, QStringLiteral("Faktor für die Reichweite nach Sichardt")), r, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Standard"), k), r++, 2);
    // Adds one row like its namesake on the page "Boden & Grube", but can also hand out the label
    // of the standard value. The three Sichardt rows use this, since ZeigeCfg sets their texts
    // later; a null std means that the text is already final.
    auto zeile = [&](const QString& label, TOvcPictureField* fld, QLabel** std, const QString& stdText) {
        g->addWidget(new QLabel(label, k), r, 0);
        g->addWidget(fld, r, 1);
        auto* s = new QLabel(stdText, k);
        if (std) *std = s;
        g->addWidget(s, r++, 2);
    };
    RwTbFld = PicFeld(k, "RwTbFld", QStringLiteral("####"));
    RwVLanzFld = PicFeld(k, "RwVLanzFld", QStringLiteral("####"));
    RwSiFld = PicFeld(k, "RwSiFld", QStringLiteral("####"));
    zeile(QStringLiteral("Tiefbrunnen"), RwTbFld, &RwStdLab[0], {});
    zeile(QStringLiteral("Spülfilter"), RwVLanzFld, &RwStdLab[1], {});
    zeile(QStringLiteral("Sickerschlitze"), RwSiFld, &RwStdLab[2], {});
    g->addWidget(Ueberschrift(k, QStringLiteral("Zeit für Minimalreichweite")), r++, 0, 1, 3);
    tMinRwFreiFld = PicFeld(k, "tMinRwFreiFld", QStringLiteral("##.###"));
    tMinRwGespFld = PicFeld(k, "tMinRwGespFld", QStringLiteral("##.###"));
    zeile(QStringLiteral("Zeit in Tagen - freie Oberfläche"), tMinRwFreiFld, nullptr, QStringLiteral("30"));
    zeile(QStringLiteral("Zeit in Tagen - gespannte Oberfläche"), tMinRwGespFld, nullptr,
          QStringLiteral("1,5"));
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
    // With no field named here, ZeigeKarte leaves the focus where it is when the page is opened.
    FFokus[5] = nullptr;

    Felder.Schalter(mitWeberChk, FCfg.Prj.mitWeber);
    Felder.Zahl(RwTbFld, FCfg.Konst.cRwTBr).Bereich(1000, 9999).Vorgabe(3000);
    Felder.Zahl(RwVLanzFld, FCfg.Konst.cRwSpF).Bereich(1000, 9999).Vorgabe(3000);
    Felder.Zahl(RwSiFld, FCfg.Konst.cRwSiSchl).Bereich(1000, 9999).Vorgabe(2000);
    // Stored in seconds and shown in days: 2592000 s times 1 / 86400 gives 30. The default is
    // given in seconds, so it carries the factor 86400 itself.
    Felder.Zahl(tMinRwFreiFld, FCfg.Konst.tMinRwFrei)
        .Faktor(1.0 / 86400)
        .Bereich(0.001, 9999)
        .Vorgabe(30.0 * 86400);
    // As above: the default of 1.5 days is stored as 129600 s.
    Felder.Zahl(tMinRwGespFld, FCfg.Konst.tMinRwGesp)
        .Faktor(1.0 / 86400)
        .Bereich(0.001, 9999)
        .Vorgabe(1.5 * 86400);
}

void TcfgDlg::BaueGrafik()
{
    QWidget* k = NeueKarte(7);
    auto* g = new QGridLayout(k);
    int r = 0;
    g->addWidget(Ueberschrift(k, QStringLiteral("Eingabe")), r++, 0, 1, 4);
    mitTonCHk = Chk(k, "mitTonCHk", QStringLiteral("&Hinweiston bei Fehlern und einigen Aktionen"));
    g->addWidget(mitTonCHk, r++, 0, 1, 4);
    KooEingabeRB = RadioGruppe(k, "KooEingabeRB", QStringLiteral("Koord&inateneingabe bei Linien"),
                               {QStringLiteral("relativ"), QStringLiteral("absolut")}, 0, 2);
    g->addWidget(KooEingabeRB, r++, 0, 1, 4);
    FangFld = PicFeld(k, "FangFld", QStringLiteral("iii"));
    FangFld->SetDataType(TOvcDataType::Integer);
    auto* fl = new QLabel(QStringLiteral("&Fangradius"), k);
    fl->setBuddy(FangFld);
    g->addWidget(fl, r, 0);
    g->addWidget(FangFld, r, 1);
    // The gauge: the distance of the two lines shows the snap radius in pixels.
    auto* mass = new QWidget(k);
    // setFixedSize fixes the minimum width too, which would force the whole dialog to 1100 pixels.
    // Setting the minimum back to 0 and ignoring the size hint lets the layout make the gauge
    // narrower; what does not fit is cut off. The width holds the largest radius, since the second
    // line then stands at 4 + 999 = 1003.
    mass->setFixedSize(1100, 24);
    mass->setMinimumWidth(0);
    mass->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Bevel1 = new QFrame(mass);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setToolTip(QStringLiteral("Der Abstand zeigt den Fangradius"));
    Bevel2 = new QFrame(mass);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    // Both lines start at the same place, which stands for a radius of 0; FangFldExit then moves
    // the second one.
    for (QFrame* b : {Bevel1, Bevel2}) {
        b->setFrameShape(QFrame::VLine);
        b->setFrameShadow(QFrame::Sunken);
        b->setGeometry(4, 0, 2, 24);
    }
    g->addWidget(mass, r++, 2, 1, 2);
    connect(FangFld, &TOvcBaseEntryField::Exited, this, [this] { FangFldExit(); });
    ZoomFld = PicFeld(k, "ZoomFld", QStringLiteral("ii.ii"));
    g->addWidget(new QLabel(QStringLiteral("Zoomfaktor"), k), r, 0);
    g->addWidget(ZoomFld, r++, 1);

    g->addWidget(Ueberschrift(k, QStringLiteral("Schriftarten")), r++, 0, 1, 4);
    // Creates the label and the two buttons of one font kind and returns them through the
    // reference parameters into the members. The event filter lets a click on the label open the
    // font dialog as well. The click functions capture tag by value, because they are called long
    // after this one has ended.
    auto fontZeile = [&](int tag, const char* lab, const char* sel, const char* std, const QString& selText,
                         QLabel*& L, QPushButton*& S, QPushButton*& D) {
        L = new QLabel(k);
        L->setObjectName(QLatin1String(lab));
        L->setProperty(cTagProp, tag);
        L->installEventFilter(this);
        S = new QPushButton(selText, k);
        S->setObjectName(QLatin1String(sel));
        S->setProperty(cTagProp, tag);
        D = new QPushButton(QStringLiteral("&Standard"), k);
        D->setObjectName(QLatin1String(std));
        connect(S, &QPushButton::clicked, this, [this, tag] { SelFontClick(tag); });
        connect(D, &QPushButton::clicked, this, [this, tag] { StdFontBtnClick(tag); });
    };
    fontZeile(10, "SysFontLab", "SelSysFontBtn", "StdSysFontBtn", QStringLiteral("Än&dern"), SysFontLab,
              SelSysFontBtn, StdSysFontBtn);
    fontZeile(11, "UserFontLab", "SelUserFontBtn", "StdUserFontBtn", QStringLiteral("Ände&rn"), UserFontLab,
              SelUserFontBtn, StdUserFontBtn);
    for (auto [L, S, D] : {std::tuple{SysFontLab, SelSysFontBtn, StdSysFontBtn},
                           std::tuple{UserFontLab, SelUserFontBtn, StdUserFontBtn}}) {
        g->addWidget(L, r, 0, 1, 2);
        g->addWidget(S, r, 2);
        g->addWidget(D, r++, 3);
    }

    g->addWidget(Ueberschrift(k, QStringLiteral("Linien- / Punktgitter")), r++, 0, 1, 4);
    gridAbstFld = PicFeld(k, "gridAbstFld", QStringLiteral("999"));
    GridLineWidthFld = PicFeld(k, "GridLineWidthFld", QStringLiteral("99"));
    GridPntWidthFld = PicFeld(k, "GridPntWidthFld", QStringLiteral("99"));
    GridLineClrBtn = new TColorButton(k);
    GridLineClrBtn->setObjectName(QStringLiteral("GridLineClrBtn"));
    GridPntClrBtn = new TColorButton(k);
    GridPntClrBtn->setObjectName(QStringLiteral("GridPntClrBtn"));
    for (TColorButton* b : {GridLineClrBtn, GridPntClrBtn}) {
        b->setToolTip(QStringLiteral("Farbe wählen"));
        b->setFixedSize(60, 22);
        // The handler changes only the button. Its background colour is the working value, which
        // UebernehmeCfg reads at the end.
        connect(b, &QPushButton::clicked, this, [this, b] { gridClrBtnClick(b); });
    }
    g->addWidget(new QLabel(QStringLiteral("Abstand (m)"), k), r, 0);
    g->addWidget(gridAbstFld, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Linienstärke"), k), r, 0);
    g->addWidget(GridLineWidthFld, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Linienfarbe"), k), r, 2);
    g->addWidget(GridLineClrBtn, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Punktradius"), k), r, 0);
    g->addWidget(GridPntWidthFld, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Punktfarbe"), k), r, 2);
    g->addWidget(GridPntClrBtn, r++, 3);
    g->setRowStretch(r, 1);
    FFokus[7] = nullptr;

    Felder.Schalter(mitTonCHk, FCfg.GrfAllg.mitTon);
    // The codes run against the flag: button 0, "relativ", stands for RelativKoo true and button
    // 1, "absolut", for false.
    Felder.Auswahl(
        KooEingabeRB, [this] { return FCfg.GrfAllg.RelativKoo ? 0.0 : 1.0; },
        [this](double v) { FCfg.GrfAllg.RelativKoo = v == 0; });
    Felder.Ganz(FangFld, FCfg.GrfAllg.Fangradius).Bereich(1, 999);
    Felder.Zahl(ZoomFld, FCfg.GrfAllg.ZoomFaktor).Bereich(1.01, 10);
    // One field serves both directions. The distance in x is shown and stored for y as well, so
    // settings with 5 in x and 10 in y become 5 and 5 once the row is stored.
    Felder
        .Ganz(
            gridAbstFld, [this] { return static_cast<double>(FCfg.GrfAllg.dxGridLines); },
            [this](double v) {
                FCfg.GrfAllg.dxGridLines = TBindTabelle::Begrenzt<std::int32_t>(v);
                FCfg.GrfAllg.dyGridLines = FCfg.GrfAllg.dxGridLines;
            })
        .Bereich(0, 255);
    Felder.Ganz(GridLineWidthFld, FCfg.Stift.GitterLinie).Bereich(1, 99);
    Felder.Ganz(GridPntWidthFld, FCfg.Stift.GitterPunkt).Bereich(1, 99);
}

// Nothing on this page is bound in Felder. The list keeps its colours in the entries and the grid
// its widths as cell texts; FuelleFarbListe and FuelleStiftGrid show them, and UebernehmeCfg reads
// them back.
void TcfgDlg::BaueFarben()
{
    QWidget* k = NeueKarte(8);
    auto* g = new QGridLayout(k);
    g->addWidget(Ueberschrift(k, QStringLiteral("Punkt- und Linienfarben, Strickstärken")), 0, 0, 1, 2);
    ClrListBox = new QListWidget(k);
    ClrListBox->setObjectName(QStringLiteral("ClrListBox"));
    ClrListBox->setItemDelegate(new TFarbDelegate(ClrListBox));
    // The mouse events of an item view arrive at its viewport, so the filter sits there. The click
    // position is then in viewport coordinates, as indexAt needs it in ClrListBoxClick.
    ClrListBox->viewport()->installEventFilter(this);
    PenWidthGrid = new TPlStringGrid(k);
    PenWidthGrid->setObjectName(QStringLiteral("PenWidthGrid"));
    PenWidthGrid->SetColCount(2);
    // One heading row and seven pen widths; the last two rows stay empty.
    PenWidthGrid->SetRowCount(10);
    PenWidthGrid->SetFixedRows(1);
    PenWidthGrid->SetFixedCols(0);
    PenWidthGrid->setColumnWidth(0, 170);
    PenWidthGrid->setColumnWidth(1, 60);
    // Editing starts switched off and is then switched with the current column, so the captions in
    // column 0 cannot be overwritten.
    PenWidthGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PenWidthGrid->OnDrawCell = [](TPlStringGrid& gr, TPlCanvas& c, int col, int row, const TPlRect& rc,
                                  TGridDrawState st) { DrawGridCell(gr, c, col, row, rc, st); };
    // Only the column "Stärke" can be edited.
    connect(PenWidthGrid, &QTableWidget::currentCellChanged, this, [this](int, int col) {
        PenWidthGrid->setEditTriggers(col == 1 ? QAbstractItemView::AllEditTriggers
                                               : QAbstractItemView::NoEditTriggers);
    });
    StdFarbenBtn = new QPushButton(QStringLiteral("&Standardfarben"), k);
    StdFarbenBtn->setObjectName(QStringLiteral("StdFarbenBtn"));
    StdLinienBtn = new QPushButton(QStringLiteral("Standard&linien"), k);
    StdLinienBtn->setObjectName(QStringLiteral("StdLinienBtn"));
    connect(StdFarbenBtn, &QPushButton::clicked, this, [this] { StdFarbenBtnClick(); });
    connect(StdLinienBtn, &QPushButton::clicked, this, [this] { StdLinienBtnClick(); });
    g->addWidget(ClrListBox, 1, 0);
    g->addWidget(PenWidthGrid, 1, 1);
    g->addWidget(StdFarbenBtn, 2, 0);
    g->addWidget(StdLinienBtn, 2, 1);
    FFokus[8] = ClrListBox;
}

void TcfgDlg::BaueWasserkarte()
{
    QWidget* k = NeueKarte(9);
    auto* g = new QGridLayout(k);
    int r = 0;
    g->addWidget(Ueberschrift(k, QStringLiteral("Wasserkarte allgemein")), r++, 0, 1, 4);
    KarteStilRB = RadioGruppe(k, "KarteStilRB", QStringLiteral("Art der Karte"),
                              {QStringLiteral("Blockgrafik"), QStringLiteral("Höhenlinien")}, 0, 2);
    g->addWidget(KarteStilRB, r++, 0, 1, 4);
    FeinheitRB =
        RadioGruppe(k, "FeinheitRB", QStringLiteral("Feinheit der Darstellung"),
                    {QStringLiteral("fein"), QStringLiteral("mittel"), QStringLiteral("grob")}, 1, 3);
    g->addWidget(FeinheitRB, r++, 0, 1, 4);
    auto* px = new QHBoxLayout;
    px->addWidget(new QLabel(QStringLiteral("Anzahl der Pixel für :"), k));
    FeinFld = PicFeld(k, "FeinFld", QStringLiteral("9"));
    MittelFld = PicFeld(k, "MittelFld", QStringLiteral("9"));
    GrobFld = PicFeld(k, "GrobFld", QStringLiteral("9"));
    const std::pair<const char*, TOvcPictureField*> pix[] = {
        {"fein", FeinFld}, {"mittel", MittelFld}, {"grob", GrobFld}};
    for (const auto& [t, e] : pix) {
        px->addWidget(new QLabel(QString::fromUtf8(t), k));
        e->setFixedWidth(40);
        px->addWidget(e);
    }
    px->addStretch(1);
    g->addLayout(px, r++, 0, 1, 4);
    g->addWidget(Ueberschrift(k, QStringLiteral("Einstellungen für Höhenlinien")), r++, 0, 1, 4);
    // The codes run from 0 to 3. With three columns the fourth button, "Absenkung", moves to a
    // second row.
    WkBeschrRBGrp = RadioGruppe(k, "WkBeschrRBGrp", QStringLiteral("Linienbeschriftung"),
                                {QStringLiteral("Nummer"), QStringLiteral("Tiefe"), QStringLiteral("Ohne"),
                                 QStringLiteral("Absenkung")},
                                0, 3);
    g->addWidget(WkBeschrRBGrp, r++, 0, 1, 4);
    IsoLineWidthFld = PicFeld(k, "IsoLineWidthFld", QStringLiteral("9"));
    g->addWidget(new QLabel(QStringLiteral("Strichstärke"), k), r, 0);
    g->addWidget(IsoLineWidthFld, r++, 1);
    MarkhAbsChk = Chk(k, "MarkhAbsChk", QStringLiteral("Absenkziel farblich  hervorheben"));
    AbsZielClrBtn = new TColorButton(k);
    AbsZielClrBtn->setObjectName(QStringLiteral("AbsZielClrBtn"));
    AbsZielClrBtn->setToolTip(QStringLiteral("Farbe wählen"));
    AbsZielClrBtn->setFixedSize(60, 22);
    // The colour edited here is also row 18 of the colour list on page 8. Both handlers update the
    // other control, so the two pages show the same colour whichever one was used.
    connect(AbsZielClrBtn, &QPushButton::clicked, this, [this] { AbsZielClrBtnClick(); });
    AbsZielWidthFld = PicFeld(k, "AbsZielWidthFld", QStringLiteral("9"));
    g->addWidget(MarkhAbsChk, r, 0, 1, 2);
    g->addWidget(AbsZielClrBtn, r, 2);
    g->addWidget(AbsZielWidthFld, r++, 3);
    g->setRowStretch(r, 1);
    FFokus[9] = KarteStilRB;
    for (TOvcPictureField* e : {FeinFld, MittelFld, GrobFld, IsoLineWidthFld, AbsZielWidthFld})
        e->setFixedWidth(40);

    // Codes and array positions differ for the fineness: "fein" has code 1 in RasterId, but its
    // pixel count is RasterArr[0]; "grob" has code 3 and RasterArr[2].
    WahlZeile(Felder, KarteStilRB, FCfg.GrfAllg.KartenStil);
    WahlZeile(Felder, FeinheitRB, FCfg.GrfAllg.RasterId);
    Felder.Ganz(FeinFld, FCfg.GrfAllg.RasterArr[0]).Bereich(1, 9);
    Felder.Ganz(MittelFld, FCfg.GrfAllg.RasterArr[1]).Bereich(1, 9);
    Felder.Ganz(GrobFld, FCfg.GrfAllg.RasterArr[2]).Bereich(1, 9);
    WahlZeile(Felder, WkBeschrRBGrp, FCfg.GrfAllg.IsoLinienTxt);
    Felder.Ganz(IsoLineWidthFld, FCfg.Stift.IsoLinie).Bereich(1, 9);
    Felder.Schalter(MarkhAbsChk, FCfg.GrfAllg.MarkhAbs);
    Felder.Ganz(AbsZielWidthFld, FCfg.Stift.AbsZiel).Bereich(1, 9);
}

void TcfgDlg::BaueTitelseite()
{
    QWidget* k = NeueKarte(10);
    auto* g = new QGridLayout(k);
    int r = 0;
    g->addWidget(Ueberschrift(k, QStringLiteral("Titelseite")), r++, 0, 1, 4);
    TAdrRec& a = FCfg.User.Adresse;
    struct TZeile {
        const char* Label;
        std::string* Feld;
        int Laenge;
    };
    // The table is indexed together with AdrFld, so it must have an entry for each element of
    // AdrFld. The pointers lead straight into FCfg, and Felder binds the edit fields to those
    // strings.
    const TZeile zeilen[] = {{"Name 1", &a.Name1, 60},     {"Name 2", &a.Name2, 60},
                             {"Straße", &a.Strasse, 60},   {"Ort", &a.Ort, 60},
                             {"Tel./Fax", &a.Telefon, 30}, {"", &a.Telefax, 30},
                             {"Link/Mail", &a.Link1, 60}};
    for (std::size_t i = 0; i < AdrFld.size(); ++i) {
        QLineEdit* e =
            Edit(k, QByteArray("Adr" + QByteArray::number(static_cast<int>(i) + 1) + "Fld").constData());
        AdrFld[i] = e;
        Felder.Text(e, *zeilen[i].Feld).Laenge(zeilen[i].Laenge);
        // The fax number has no label and shares the row of the phone number. r already points to
        // the next row, hence r - 1; the phone field spans just one column to leave column 2 free.
        if (i == 5) {
            g->addWidget(e, r - 1, 2);
            continue;
        }
        g->addWidget(new QLabel(QString::fromUtf8(zeilen[i].Label), k), r, 0);
        g->addWidget(e, r++, 1, 1, i == 4 ? 1 : 2);
    }
    AdrFld[6]->setToolTip(QStringLiteral("Mail- oder Webadresse"));
    g->addWidget(Ueberschrift(k, QStringLiteral("Logo")), r++, 0, 1, 4);
    LogoFNFld = Edit(k, "LogoFNFld");
    SelLogoTB = SpeedBtn(k, "SelLogoTB", 0, QStringLiteral("Logo auswählen"));
    connect(SelLogoTB, &QToolButton::clicked, this, [this] { SelLogoTBClick(); });
    g->addWidget(new QLabel(QStringLiteral("Grafik"), k), r, 0);
    g->addWidget(LogoFNFld, r, 1, 1, 2);
    g->addWidget(SelLogoTB, r++, 3);
    LogoBreiteFld = PicFeld(k, "LogoBreiteFld", QStringLiteral("999"));
    LogoBreiteFld->setFixedWidth(60);
    auto* bl = new QHBoxLayout;
    bl->addWidget(LogoBreiteFld);
    bl->addWidget(new QLabel(QStringLiteral("mm"), k));
    bl->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Breite"), k), r, 0);
    g->addLayout(bl, r++, 1);
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    FFokus[10] = nullptr;
    Felder.Text(LogoFNFld, FCfg.Druck.Logo).Laenge(128);
    Felder.Ganz(LogoBreiteFld, FCfg.Druck.LogoBreite).Bereich(0, 999);
}

void TcfgDlg::BaueDruck()
{
    QWidget* k = NeueKarte(11);
    auto* g = new QGridLayout(k);
    int r = 0;
    g->addWidget(Ueberschrift(k, QStringLiteral("Schriftart")), r++, 0, 1, 3);
    PrintFontLab = new QLabel(k);
    PrintFontLab->setObjectName(QStringLiteral("PrintFontLab"));
    PrintFontLab->setProperty(cTagProp, 12);
    PrintFontLab->installEventFilter(this);
    SelPrintFontBtn = new QPushButton(QStringLiteral("Ände&rn"), k);
    SelPrintFontBtn->setObjectName(QStringLiteral("SelPrintFontBtn"));
    StdPrintFontBtn = new QPushButton(QStringLiteral("&Standard"), k);
    StdPrintFontBtn->setObjectName(QStringLiteral("StdPrintFontBtn"));
    connect(SelPrintFontBtn, &QPushButton::clicked, this, [this] { SelFontClick(12); });
    connect(StdPrintFontBtn, &QPushButton::clicked, this, [this] { StdFontBtnClick(12); });
    g->addWidget(PrintFontLab, r, 0);
    g->addWidget(SelPrintFontBtn, r, 1);
    g->addWidget(StdPrintFontBtn, r++, 2);
    prnFarbeChk = Chk(k, "prnFarbeChk", QStringLiteral("In Farbe, falls möglich"));
    g->addWidget(prnFarbeChk, r++, 0, 1, 3);
    auto* za = new QHBoxLayout;
    za->addWidget(new QLabel(QStringLiteral("Zeilenabstand"), k));
    // The two buttons exclude each other through their common parent k. Another radio button
    // placed directly on this page would join them, so it would need a group box of its own.
    prnZeilenAbst10RB = new QRadioButton(QStringLiteral("1,0"), k);
    prnZeilenAbst10RB->setObjectName(QStringLiteral("prnZeilenAbst10RB"));
    prnZeilenAbst15RB = new QRadioButton(QStringLiteral("1,5"), k);
    prnZeilenAbst15RB->setObjectName(QStringLiteral("prnZeilenAbst15RB"));
    za->addWidget(prnZeilenAbst10RB);
    za->addWidget(prnZeilenAbst15RB);
    za->addStretch(1);
    g->addLayout(za, r++, 0, 1, 3);
    g->addWidget(Ueberschrift(k, QStringLiteral("Seitenkopf")), r++, 0, 1, 3);
    prnFNChk = Chk(k, "prnFNChk", QStringLiteral("Dateiname drucken"));
    prnTimeChk = Chk(k, "prnTimeChk", QStringLiteral("Zeitstempel drucken"));
    g->addWidget(prnFNChk, r++, 0, 1, 3);
    g->addWidget(prnTimeChk, r++, 0, 1, 3);
    g->addWidget(Ueberschrift(k, QStringLiteral("Fußzeile")), r++, 0, 1, 3);
    AdrZeileFld = Edit(k, "AdrZeileFld");
    g->addWidget(AdrZeileFld, r++, 0, 1, 3);
    g->setRowStretch(r, 1);
    g->setColumnStretch(0, 1);
    FFokus[11] = nullptr;

    Felder.Schalter(prnFarbeChk, FCfg.Druck.InFarbe);
    // This row alone stores the line spacing. Anything other than 1.5 is shown as "1,0", so a
    // spacing of 1.2 from the settings becomes 1.0 when the row is stored. The exact comparison
    // works because 1.5 has an exact binary form.
    Felder.Schalter(
        prnZeilenAbst15RB, [this] { return FCfg.Druck.Zeilenabst == 1.5; },
        [this](bool on) { FCfg.Druck.Zeilenabst = on ? 1.5 : 1.0; });
    Felder.Schalter(
        prnZeilenAbst10RB, [this] { return FCfg.Druck.Zeilenabst != 1.5; }, [](bool) {});
    Felder.Schalter(prnFNChk, FCfg.Druck.printFN);
    Felder.Schalter(prnTimeChk, FCfg.Druck.printTime);
    Felder.Text(AdrZeileFld, FCfg.User.AdrZeile).Laenge(70);
}

// ---------------------------------------------------------------------------------------------
// Showing and taking back
// ---------------------------------------------------------------------------------------------

void TcfgDlg::FormActivate()
{
    // Must come before ZeigeCfg, which compares the stored number with the count of items: with an
    // empty list it would select nothing.
    FillNNArtItems(NNArtCB);
    ZeigeCfg();
    FuelleFarbListe();
    // Leaves the first tree entry current. WaehleKnoten therefore has to follow, to mark the page
    // that is really shown.
    FuelleBaum();
    if (LetzteKarte == 0) LetzteKarte = 1;
    const int k = LetzteKarte;
    ZeigeKarte(k);
    WaehleKnoten(k);
}

void TcfgDlg::ZeigeBrTGwT()
{
    // A digit 0, or one that has no name (a hand-edited file), shows an empty field.
    BrTFld->setText(Q(BrTNameOf(FCfg.Prj.getBrT())));
    GwTFld->setText(Q(GwTNameOf(FCfg.Prj.getGwT())));
}

void TcfgDlg::ZeigeCfg()
{
    // The rows of the binding table are shown by the dialog base; here the rest.
    PrjDirFld->setText(Q(FCfg.Opt.PrjDir));
    // A length of 50 is shown as 32, and 32 is remembered. While the spin box still holds 32,
    // UebernehmeCfg leaves the 50 alone; only another number replaces it.
    FShownFnHist = std::clamp(FCfg.Opt.FnHist, 0, 32);
    FnHstSpin->setValue(FShownFnHist);
    ZeigeBrTGwT();
    // A stored number beyond the list selects nothing. UebernehmeCfg skips the index -1, so the
    // unknown number survives an OK unless an entry is chosen.
    NNArtCB->setCurrentIndex(
        static_cast<int>(FCfg.Prj.NNArt) < NNArtCB->count() ? static_cast<int>(FCfg.Prj.NNArt) : -1);
    for (int i = 0; i < 4; ++i)
        RwArtBtn[static_cast<std::size_t>(i)]->setChecked(FCfg.Prj.RwArt == i + 1);
    if (FCfg.Prj.RwArt < 1 || FCfg.Prj.RwArt > 4) {
        // An exclusive group does not let its checked button be cleared, so exclusivity is
        // switched off for the moment. Afterwards no button is checked, and the odd RwArt stays in
        // FCfg until one is clicked.
        for (QRadioButton* b : RwArtBtn) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    // Reads the checked state of the buttons and so has to follow the loop that sets them.
    SetzeWeber();
    // These texts repeat the defaults 3000, 3000 and 2000 of the rows in BaueReichweite; the two
    // places have to agree.
    RwStdLab[0]->setText(QString::number(3000));
    RwStdLab[1]->setText(QString::number(3000));
    RwStdLab[2]->setText(QString::number(2000));
    const TGrfAllg& ga = FCfg.GrfAllg;
    // FFonts holds working copies. The font dialog and the standard buttons change only these, and
    // UebernehmeCfg writes them into FCfg. A further font kind needs a line here and one there, or
    // its changes are lost.
    FFonts[10] = {ga.SysFontName, ga.SysFontStyle, ga.SysFontSize, ga.SysFontColor};
    FFonts[11] = {ga.UserFontName, ga.UserFontStyle, ga.UserFontSize, ga.UserFontColor};
    const TcfgDruck& d = FCfg.Druck;
    FFonts[12] = {d.PrintFontName, d.PrintFontStyle, d.PrintFontSize, d.PrintFontColor};
    for (int t : {10, 11, 12})
        ZeigeFont(t);
    for (auto [b, c] :
         {std::pair{GridLineClrBtn, FCfg.Farben.GitterLinie}, std::pair{GridPntClrBtn, FCfg.Farben.GitterPkt},
          std::pair{AbsZielClrBtn, FCfg.Farben.AbsZiel}}) {
        b->SetBackColor(c);
        b->SetHoverColor(c);
    }
    // Sets the gauge without waiting for the user to leave the field.
    FangFldExit();
    FuelleFarbListe();
    FuelleStiftGrid();
}

void TcfgDlg::UebernehmeCfg()
{
    // Stores the rows bound in Felder first; what follows collects the values that have no row
    // there.
    Felder.Speichern();
    FCfg.Opt.PrjDir = S(PrjDirFld->text());
    // A list length that the spin box could not show (a hand-edited file) stays unless changed.
    if (FnHstSpin->value() != FShownFnHist) FCfg.Opt.FnHist = FnHstSpin->value();
    // The kind of level is taken only while heights are shown as NN values. With NNChk off, a
    // different choice in the box is dropped and the earlier NNArt stays.
    if (NNChk->isChecked() && NNArtCB->currentIndex() >= 0)
        FCfg.Prj.NNArt = static_cast<TNNArt>(NNArtCB->currentIndex());
    auto nimm = [this](int Tag, std::string& Name, std::uint8_t& Style, std::int32_t& Size,
                       std::int32_t& Color) {
        const TCfgFont& f = FFonts[Tag];
        Name = f.Name;
        Style = f.Style;
        Size = f.Size;
        Color = f.Color;
    };
    TGrfAllg& ga = FCfg.GrfAllg;
    nimm(10, ga.SysFontName, ga.SysFontStyle, ga.SysFontSize, ga.SysFontColor);
    nimm(11, ga.UserFontName, ga.UserFontStyle, ga.UserFontSize, ga.UserFontColor);
    TcfgDruck& dr = FCfg.Druck;
    nimm(12, dr.PrintFontName, dr.PrintFontStyle, dr.PrintFontSize, dr.PrintFontColor);
    FCfg.Farben.GitterLinie = GridLineClrBtn->BackColor();
    FCfg.Farben.GitterPkt = GridPntClrBtn->BackColor();
    // Row i belongs to entry i of cFarbListe. The colour of "Absenkziel" comes from here and not
    // from AbsZielClrBtn, which is why that button's handler also writes into the list.
    for (int i = 0; i < ClrListBox->count(); ++i)
        FCfg.Farben.*cFarbListe[i].Feld = ClrListBox->item(i)->data(Qt::UserRole).toInt();
    // LeseStiftZelle: a cell that holds an integer gives the width, any other keeps it.
    for (std::size_t i = 0; i < std::size(cStiftZeilen); ++i) {
        std::int32_t w = 0;
        const std::string t = S(PenWidthGrid->Cell(1, static_cast<int>(i) + 1).trimmed());
        if (!t.empty() && TryStrToInt(t, w)) FCfg.Stift.*cStiftZeilen[i].Feld = w;
    }
}

// The tree items carry the page number, not their position. Making the first item current does not
// show its page, as the page change hangs on a click or an activation.
void TcfgDlg::FuelleBaum()
{
    TV->clear();
    for (const TKarte& k : cKarten) {
        auto* i = new QTreeWidgetItem(TV, {QString::fromUtf8(k.Titel)});
        i->setData(0, Qt::UserRole, k.Nr);
    }
    TV->setCurrentItem(TV->topLevelItem(0));
}

void TcfgDlg::ZeigeKarte(int Nr)
{
    // Remembered outside the dialog, so the next call opens here again, whether this one ends with
    // OK or Cancel.
    LetzteKarte = Nr;
    auto it = Karten.find(Nr);
    if (it == Karten.end()) return;
    CardPan->setCurrentWidget(it->second);
    if (QWidget* f = FFokus[Nr]) f->setFocus();
}

// Searches by page number, because tree position and number part company after page 5. It only
// marks the item; -1 means that nothing is to be marked, and an unknown number leaves the mark
// where it is.
void TcfgDlg::WaehleKnoten(int Nr)
{
    if (Nr == -1) return;
    for (int i = 0; i < TV->topLevelItemCount(); ++i)
        if (TV->topLevelItem(i)->data(0, Qt::UserRole).toInt() == Nr) {
            TV->setCurrentItem(TV->topLevelItem(i));
            return;
        }
}

// Asks which page is visible instead of trusting LetzteKarte. The result is 0 when the visible
// widget is not one of the registered pages.
int TcfgDlg::AktKarte() const
{
    for (const auto& [nr, w] : Karten)
        if (CardPan->currentWidget() == w) return nr;
    return 0;
}

int TcfgDlg::KartenHilfe() const
{
    const auto it = FHilfe.find(AktKarte());
    return it == FHilfe.end() ? cCfgHelpCtx : it->second;
}

// Rebuilds the list from FCfg.Farben, which discards colours chosen in the list and not yet taken
// back. The colour is stored with the entry for the delegate, the click handler and UebernehmeCfg.
void TcfgDlg::FuelleFarbListe()
{
    ClrListBox->clear();
    for (const TFarbEintrag& e : cFarbListe) {
        auto* i = new QListWidgetItem(QString::fromUtf8(e.Titel), ClrListBox);
        i->setData(Qt::UserRole, static_cast<int>(FCfg.Farben.*e.Feld));
    }
    // Makes the first row current. ClrListBoxClick has to allow for this, since row 0 being
    // current does not prove that it was clicked.
    ClrListBox->setCurrentRow(0);
}

void TcfgDlg::FuelleStiftGrid()
{
    // Only empty cells are filled throughout this method, so a width already typed in the grid is
    // kept on a further call. To show new values the cells must be emptied first, as
    // StdLinienBtnClick does.
    if (PenWidthGrid->Cell(0, 0).isEmpty()) PenWidthGrid->SetCell(0, 0, QStringLiteral("Linienart"));
    if (PenWidthGrid->Cell(1, 0).isEmpty()) PenWidthGrid->SetCell(1, 0, QStringLiteral("Stärke"));
    for (std::size_t i = 0; i < std::size(cStiftZeilen); ++i) {
        const int r = static_cast<int>(i) + 1;
        if (PenWidthGrid->Cell(0, r).isEmpty())
            PenWidthGrid->SetCell(0, r, QString::fromUtf8(cStiftZeilen[i].Titel));
        if (PenWidthGrid->Cell(1, r).isEmpty())
            PenWidthGrid->SetCell(1, r, QString::number(FCfg.Stift.*cStiftZeilen[i].Feld));
    }
}

void TcfgDlg::ZeigeFont(int Tag)
{
    QLabel* l = Tag == 10 ? SysFontLab : Tag == 11 ? UserFontLab : PrintFontLab;
    const TCfgFont& f = FFonts[Tag];
    ShowFontOnLabel(l, QString::fromUtf8(FontArt(Tag).Art), f.Name, f.Style, f.Size, f.Color);
}

void TcfgDlg::ListenFarbe(int Index, TColor c)
{
    // Changes the working value in the list, not FCfg; a row that does not exist is passed over.
    // Both the click in the list and the button for "Absenkziel" come through here.
    if (QListWidgetItem* i = ClrListBox->item(Index)) i->setData(Qt::UserRole, static_cast<int>(c));
    ClrListBox->viewport()->update();
}

void TcfgDlg::SetzeWeber()
{
    // The correction after Weber is offered for "Sichardt" and "Kussakin" only. This method just
    // enables or disables the switch; clearing its mark is left to RwArtRBClick.
    const bool sk = RwArtBtn[0]->isChecked() || RwArtBtn[1]->isChecked();
    mitWeberChk->setEnabled(sk);
}

// ---------------------------------------------------------------------------------------------
// Toolbar and closing
// ---------------------------------------------------------------------------------------------

void TcfgDlg::TBClick(QAction* Sender)
{
    // Help is handled here because its topic depends on the visible page; the other actions go to
    // the base class.
    if (Sender == TBHilfe)
        ZeigeHilfe(KartenHilfe());
    else
        TDnDialog::TBClick(Sender);
}

void TcfgDlg::done(int r)
{
    if (r == mrOk) {
        // Returning without calling QDialog::done keeps the dialog open, so the user can correct
        // the entry. Nothing has been taken back by UebernehmeCfg at this point.
        if (!EingabenOk()) return;
        UebernehmeCfg();
        std::string& dir = FCfg.Opt.PrjDir;
        if (!dir.empty()) {
            // After the question the folder is looked up again instead of relying on the answer.
            // When the user declines or the creation fails, the path stays as entered, without the
            // delimiter being added, and the dialog still closes.
            if (!DirOk(dir)) FrageOrdnerAnlegen(dir);
            if (DirOk(dir)) dir = AddPathDelim(dir);
        }
    }
    // Compared after the take-over, so it covers the final values. It is also set on Cancel, where
    // FCfg may already hold direct changes such as RwArt; ExecCfgDlg therefore looks at the result
    // first.
    FChanged = CfgGeaendert(FCfg, Cfg);
    QDialog::done(r == mrOk ? mrOk : mrCancel);
}

// ---------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------

void TcfgDlg::TBWahlClick()
{
    // The selection dialog works on local copies, so FCfg stays unchanged when it is cancelled.
    std::uint8_t brt = FCfg.Prj.getBrT(), gwt = FCfg.Prj.getGwT();
    if (ExecSelGwTBrTDlg(brt, gwt, 0)) {
        // Both types share one number as decimal digits: installation type 4 and aquifer type 2
        // give 42. The aquifer type must therefore stay below 10.
        FCfg.Prj.BrTGwT = static_cast<std::uint8_t>(brt * 10 + gwt);
        ZeigeBrTGwT();
    }
}

void TcfgDlg::TBSelPrjDirClick()
{
    std::string start = FCfg.Opt.PrjDir;
    // The selection starts in the configured folder if it exists, otherwise in the working folder
    // derived from the open project, and at last in the user's documents.
    if (!DirOk(start)) start = FCfg.GetWorkDir(Prj.FN);
    if (start.empty()) start = EigeneDateienDir();
    QString dir = Q(start);
    if (SelectFolder(QStringLiteral("Projektablage"), dir, true)) {
        PrjDirFld->setText(dir);
        FCfg.Opt.PrjDir = S(dir);
    }
    PrjDirFld->setFocus();
}

void TcfgDlg::LadeLetztesChkClick()
{
    // Opening the last project needs at least one remembered entry, as StartDatei takes it from
    // the recent list. A list length of 0 is therefore raised to 1 when the switch is turned on.
    if (LadeLetztesChk->isChecked() && FnHstSpin->value() == 0) FnHstSpin->setValue(1);
}

void TcfgDlg::SelPBtnClick(QToolButton* Sender)
{
    const bool frei = Sender == SelPFreiTB;
    TOvcPictureField* f = frei ? pFreiFld : pGespFld;
    // The lookup starts from the value in the field, or from the default of the coefficient
    // concerned when the field is empty.
    double p = f->Uninitialized() ? (frei ? 0.2 : 0.00255) : f->AsExtended();
    if (!SelectP(p, frei ? 1 : 2)) return;
    // The chosen value goes into the field only and is marked as modified; the row in Felder
    // carries it into FCfg.
    f->SetAsExtended(p);
    f->setFocus();
    f->SetModified(true);
}

void TcfgDlg::DelOkGTBClick()
{
    // FCfg is set first because Laden then shows the row from FCfg again; with the old level still
    // stored there, it would come back into the field.
    FCfg.Konst.cOkG = cUndef;
    OkGFld->SetValueAndState(cUndef, true);
    Felder.Laden(OkGFld);
}

void TcfgDlg::RwArtRBClick(int Item)
{
    FCfg.Prj.RwArt = static_cast<std::uint8_t>(Item + 1);
    // With "Minimalreichweite" or "Konstant" the Weber switch is cleared as well as disabled.
    // Going back to "Sichardt" enables it again, but the user has to set the mark anew.
    if (Item != 0 && Item != 1) mitWeberChk->setChecked(false);
    SetzeWeber();
}

void TcfgDlg::SelLogoTBClick()
{
    TPlFileDialog& d = ResDlg->OpenDlg;
    // The file dialog belongs to ResDlg and is not created for this call, so title, file name and
    // options are set explicitly instead of being left over from an earlier use.
    d.Title.clear();
    d.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
    d.FilterIndex = 1;
    d.FileName.clear();
    d.Options = 0;
    d.InitialDir = FCfg.Druck.Logo.empty() ? QString() : Q(FilePathOf(FCfg.Druck.Logo));
    if (!d.Execute()) return;
    // Only the field is filled; the path reaches FCfg.Druck.Logo through its row in Felder.
    LogoFNFld->setText(d.FileName);
    LogoFNFld->setToolTip({});
}

void TcfgDlg::SelFontClick(int Tag)
{
    TCfgFont& f = FFonts[Tag];
    TPlFontDialog& d = ResDlg->FontDlg;
    d.Font.Name = f.Name;
    d.Font.Style = f.Style;
    d.Font.Size = f.Size;
    d.Font.Color = f.Color;
    // Cancelling returns before anything is copied back, so FFonts and the sample label keep the
    // earlier font.
    if (!d.Execute()) return;
    f.Name = d.Font.Name;
    f.Style = d.Font.Style;
    f.Size = d.Font.Size;
    f.Color = d.Font.Color;
    ZeigeFont(Tag);
}

void TcfgDlg::StdFontBtnClick(int Tag)
{
    TCfgFont& f = FFonts[Tag];
    // Size and colour are received in local variables and copied afterwards, while name and style
    // go directly into the working copy.
    int size = 0;
    TColor c = 0;
    StrToFont(FontArt(Tag).Standard, f.Name, f.Style, size, c);
    f.Size = size;
    f.Color = c;
    ZeigeFont(Tag);
}

void TcfgDlg::gridClrBtnClick(TColorButton* Btn)
{
    TPlColorDialog& d = ResDlg->ColorDlg;
    d.Color = Btn->BackColor();
    if (!d.Execute()) return;
    Btn->SetBackColor(d.Color);
    // The hover colour follows the background, so the button keeps showing the chosen colour while
    // the mouse is over it.
    Btn->SetHoverColor(d.Color);
}

void TcfgDlg::FangFldExit()
{
    // The distance between the lines is the radius in pixels: with the first line at 4 and a
    // radius of 8 the second moves to 12. A negative entry counts as 0, so the second line does
    // not pass to the left of the first.
    Bevel2->move(Bevel1->x() + std::max(0, FangFld->AsInteger()), Bevel1->y());
}

void TcfgDlg::ClrListBoxClick(QPoint Maus)
{
    int i = ClrListBox->currentRow();
    // Row 0 is current from the start, so a click into the empty area below the entries would also
    // report row 0. For this row the position decides, and a click outside the entries opens no
    // colour dialog.
    if (i == 0) {
        const QModelIndex m = ClrListBox->indexAt(Maus);
        if (!m.isValid()) return;
        i = m.row();
    }
    if (i < 0) return;
    TPlColorDialog& d = ResDlg->ColorDlg;
    d.Color = static_cast<TColor>(ClrListBox->item(i)->data(Qt::UserRole).toInt());
    if (!d.Execute()) return;
    ListenFarbe(i, d.Color);
    // Keeps the button on the page "Wasserkarte" in step; AbsZielClrBtnClick does the same in the
    // other direction.
    if (i == cAbsZielEintrag) {
        AbsZielClrBtn->SetBackColor(d.Color);
        AbsZielClrBtn->SetHoverColor(d.Color);
    }
}

void TcfgDlg::StdFarbenBtnClick()
{
    if (YesNoMsg(QStringLiteral("Standard wiederherstellen?")) != mrYes) return;
    // The list has to be refilled from the new values, because UebernehmeCfg reads the listed
    // colours back from its rows.
    FCfg.Farben.Init();
    FuelleFarbListe();
}

void TcfgDlg::StdLinienBtnClick()
{
    if (YesNoMsg(QStringLiteral("Standard wiederherstellen?")) != mrYes) return;
    // The widths are written before the grid is refilled, since FuelleStiftGrid reads them from
    // FCfg.Stift.
    for (const TStiftZeile& z : cStiftZeilen)
        FCfg.Stift.*z.Feld = z.Standard;
    // Empties the headings and captions too, because FuelleStiftGrid writes into empty cells only
    // and restores those texts along with the widths.
    for (int r = 0; r < PenWidthGrid->RowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            PenWidthGrid->SetCell(c, r, QString());
    FuelleStiftGrid();
}

void TcfgDlg::AbsZielClrBtnClick()
{
    TPlColorDialog& d = ResDlg->ColorDlg;
    d.Color = AbsZielClrBtn->BackColor();
    if (!d.Execute()) return;
    AbsZielClrBtn->SetBackColor(d.Color);
    AbsZielClrBtn->SetHoverColor(d.Color);
    // Needed for the result and not just for the display: the value that UebernehmeCfg stores is
    // the one in the list row.
    ListenFarbe(cAbsZielEintrag, d.Color);
}

bool TcfgDlg::eventFilter(QObject* o, QEvent* e)
{
    // Reacts to the release of the left button. In the list the event is passed on, so that the
    // view can finish its own handling of the click; on the sample labels it ends here.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == ClrListBox->viewport()) {
            ClrListBoxClick(static_cast<QMouseEvent*>(e)->position().toPoint());
            return false;
        }
        if (o == SysFontLab || o == UserFontLab || o == PrintFontLab) {
            SelFontClick(TagOf(o));
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

bool FrageOrdnerAnlegen(const std::string& Pfad)
{
    // False covers both a refusal and a failed creation, and the user has been told about the
    // latter.
    if (YesNoMsg(QStringLiteral("Verzeichnis %1 nicht gefunden. Neu anlegen?").arg(Q(Pfad))) != mrYes)
        return false;
    if (ForceDir(Pfad)) {
        InfoMsg(QStringLiteral("Verzeichnis %1 angelegt!").arg(Q(Pfad)));
        return true;
    }
    ErrorMsg(QStringLiteral("Verzeichnis %1 konnte nicht angelegt werden!").arg(Q(Pfad)));
    return false;
}

bool ExecCfgDlg()
{
    // The dialog receives Cfg as a starting point and edits its own copy, so Cfg changes only in
    // the assignment below.
    TcfgDlg d(Cfg);
    const int r = ExecModal(d);
    // Both conditions are needed: an OK without a change writes no file, and a change followed by
    // Cancel is dropped together with the dialog.
    if (r != mrOk || !d.FChanged) return false;
    Cfg = d.FCfg;
    // Problems while writing are shown as messages. The new settings are in force by then, and the
    // result is true in either case.
    SpeichereCfgInIni(Cfg, [](const std::string& m) { ErrorMsg(Q(m)); });
    return true;
}
