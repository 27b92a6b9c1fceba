/*
 * Runs the main form for pre-dimensioning drainage slots. The model M holds working copies of the
 * project's records, and the table FFelder ties each entry field to a getter and, for inputs, a
 * setter on M. Most actions follow one cycle: LeseWerte carries the screen into M, M calculates,
 * ZeigeWerte writes the fields again and ends with ZeigeMarken for colours, captions and enabling.
 * FeldVerlassen starts the cycle for a field just left; menus, buttons and status bar start it for
 * their own actions. ExecSiVDimDlg copies the records into the project after a confirmed change.
 */
#include "siVDimDlg.h"

#include "cmString.h"
#include "dnBrDlg.h"
#include "dnEdit.h"
#include "dnMathe.h"
#include "dnQGesDlg.h"
#include "dnSelGwTDlg.h"
#include "dnResDlgTxt.h"
#include "dnSelRw.h"
#include "dnTxtDlg.h"
#include "dnDavid.h"
#include "hgGeo.h"
#include "hgGeoSchDlg.h"
#include "hgGeoStndDlg.h"
#include "hgInfoDlg.h"
#include "hgSchnittDlg.h"
#include "hgSelK.h"
#include "hgSelKDlg.h"
#include "hgTools.h"
#include "hgVerfOkDlg.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "plQStr.h"
#include "siAbsXDlg.h"
#include "tbKonst.h"
#include "vdDlg.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString cGrau = QStringLiteral("color: #3c3c3c;");
const QString cGrauFett = QStringLiteral("color: #3c3c3c; font-weight: bold;");
const QString cRot = QStringLiteral("color: #ff6f6f;");
const QString cGruen = QStringLiteral("color: #209020;");

QToolButton* KleinerKnopf(QWidget* parent, const char* name, const QString& hint, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setText(text);
    b->setAutoRaise(true);
    // A click on such a button leaves the focus in the entry field, so no exit is triggered there.
    // The click handlers that need the typed values therefore call LeseWerte themselves.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool Leer(const TOvcBaseEntryField* f)
{
    // A field counts as empty either by its state or because its text is blank.
    return f->Uninitialized() || f->text().trimmed().isEmpty();
}

} // namespace

TSiVDimDlg::TFeld* TSiVDimDlg::Feld(TSiFeld id)
{
    for (TFeld& f : FFelder)
        if (f.Id == id && id != TSiFeld::kein) return &f;
    return nullptr;
}

TSiVDimDlg::TFeld* TSiVDimDlg::Feld(const char* name)
{
    for (TFeld& f : FFelder)
        if (f.Fld->objectName() == QLatin1String(name)) return &f;
    return nullptr;
}

TSiVDimDlg::TFeld* TSiVDimDlg::FeldVon(const QObject* o)
{
    // Only the entry field itself is matched, not its label or unit; eventFilter relies on this to
    // tell a field from the clickable unit labels.
    for (TFeld& f : FFelder)
        if (f.Fld == o) return &f;
    return nullptr;
}

TSiVDimDlg::TSiVDimDlg(TPrj& P, QWidget* parent) : TDnDialog(parent), FPrj(P)
{
    setObjectName(QStringLiteral("siVDimDlg"));
    setWindowTitle(QStringLiteral("Vordimensionierung Sickerschlitze"));
    M.Lade(P);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBBearbeiten = AddTBButton("TBBearbeiten", 21, QStringLiteral("Zusätzliche Daten bearbeiten"));
    TBBerechnen = AddTBButton("TBBerechnen", 20, QStringLiteral("Berechnen"));
    TBSiKonst = AddTBButton("TBSiKonst", 31);
    TBHydroGeo = AddTBButton("TBHydroGeo", 6, QStringLiteral("hydrogeologische Daten editieren"));
    TBSchnitt = AddTBButton("TBSchnitt", 30);
    TBNotizen = AddTBButton("TBNotizen", NotizenImgIdx(static_cast<int>(P.Notizen.size())));
    TBHilfe = AddTBHelp("TBHilfe", cSiVDimHelpCtx);
    puBearbeiten = new QMenu(this);
    puBerechnen = new QMenu(this);
    for (const char* t : {"Hydrogeologie...", "Reichweite einstellen..."}) {
        // The German text is also the command: MenueKlick compares it literally, so a renamed
        // entry has to be changed there too.
        QAction* a = puBearbeiten->addAction(QString::fromUtf8(t));
        connect(a, &QAction::triggered, this, [this, s = std::string(t)] { MenueKlick(s); });
    }
    puBearbeiten->actions()[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    miAbsX = puBerechnen->addAction(QStringLiteral("Absenkung in der Entfernung x..."));
    miDavid = puBerechnen->addAction(QStringLiteral("Q nach Davidenkoff"));
    miQGes = puBerechnen->addAction(QStringLiteral("Gesamtwassermenge..."));
    connect(miAbsX, &QAction::triggered, this, [this] { AbsX(); });
    connect(miDavid, &QAction::triggered, this, [this] { Davidenkoff(); });
    connect(miQGes, &QAction::triggered, this, [this] { Gesamtwassermenge(); });

    // Two columns, each its own grid, so that the rows a type hides close up.
    auto* g = new QGridLayout;
    auto* gr = new QGridLayout;
    for (QGridLayout* x : {g, gr}) {
        x->setHorizontalSpacing(6);
        x->setVerticalSpacing(3);
    }
    // The next free row of each column. Right after neu the new field stands in row links - 1 or
    // rechts - 1, and this is where its extra button goes. The right column starts at 1 because
    // row 0 is kept as a thin spacer.
    int links = 0, rechts = 1;
    // Creates one field with label and unit and enters it in FFelder. An empty setter makes it a
    // read-only result in the right column, otherwise it becomes an input on the left. With k set,
    // a field in exponent notation is built and the mask is ignored.
    auto neu = [&](TSiFeld id, const char* name, const char* lab, const char* mask, const char* einh,
                   std::function<double(TSiVDim&)> lies, std::function<void(TSiVDim&, double)> setze,
                   bool k = false) {
        TFeld f;
        f.Id = id;
        if (k) {
            auto* s = new TOvcSimpleField(this);
            s->SetPictureChar(QLatin1Char('E'));
            s->SetDecimalPlaces(8);
            f.Fld = s;
        }
        else {
            auto* p = new TOvcPictureField(this);
            p->SetPictureMask(QString::fromUtf8(mask));
            f.Fld = p;
        }
        f.Fld->setObjectName(QLatin1String(name));
        f.Fld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f.Fld->setMaximumWidth(100);
        f.Fld->setMinimumWidth(90);
        f.Lab = new QLabel(QString::fromUtf8(lab), this);
        // The last three letters of the name are exchanged, so GrLFld gets the label GrLLab.
        f.Lab->setObjectName(QLatin1String(name).chopped(3) + QStringLiteral("Lab"));
        f.Lab->setBuddy(f.Fld);
        f.Einh = new QLabel(QString::fromUtf8(einh), this);
        f.Lies = std::move(lies);
        f.Setze = std::move(setze);
        // Must be asked of f.Setze, not of the parameter setze, which has just been moved from.
        f.Ergebnis = !f.Setze;
        if (f.Ergebnis) {
            f.Fld->SetReadOnly(true);
            f.Fld->SetTabStop(false);
            gr->addWidget(f.Lab, rechts, 0);
            gr->addWidget(f.Fld, rechts, 2);
            gr->addWidget(f.Einh, rechts, 3);
            ++rechts;
        }
        else {
            g->addWidget(f.Lab, links, 0);
            g->addWidget(f.Fld, links, 1);
            g->addWidget(f.Einh, links, 2);
            ++links;
        }
        f.Fld->installEventFilter(this);
        // SiStr is a result, but the context menu can open it for typing, so it needs the exit
        // handler as well.
        if (!f.Ergebnis || id == TSiFeld::SiStr)
            connect(f.Fld, &TOvcBaseEntryField::Exited, this, [this, id] { FeldVerlassen(id); });
        FFelder.push_back(std::move(f));
    };
    using V = TSiVDim;
// Expands to two arguments, the getter and the setter for the same member, and so fills lies and
// setze in a call of neu.
#define SI_WERT(member) [](V& m) { return m.member; }, [](V& m, double x) { m.member = x; }
    neu(TSiFeld::GrL, "GrLFld", "Baugrubenlänge", "###.##", "m", SI_WERT(FBauGr.GrL));
    neu(TSiFeld::GrB, "GrBFld", "Baugrubenbreite", "###.##", "m", SI_WERT(FBauGr.GrB));
    neu(TSiFeld::tSohle, "tSohleFld", "Sohle unter Ruhewasserspiegel", "####.##", "m",
        SI_WERT(FBauGr.tSohle));
    TBGwTWechsel =
        KleinerKnopf(this, "TBGwTWechsel", QStringLiteral("Oberfläche einstellen"), QStringLiteral("↕"));
    g->addWidget(TBGwTWechsel, links - 1, 3);
    neu(TSiFeld::cSohle, "cSohleFld", "Sicherheitszuschlag Sohlentiefe", "#.##", "m", SI_WERT(FBauGr.cSohle));
    neu(TSiFeld::hAbs, "hAbsFld", "Absenkung unter Ruhewasserspiegel", "####.##", "m", SI_WERT(FBauGr.hAbs));
    neu(TSiFeld::kum, "kumFld", "Mächtigkeit undurchlässige Schicht", "####.##", "m", SI_WERT(FGwL.ku.m));
    neu(TSiFeld::kdm, "kdmFld", "Mächtigkeit durchlässige Schicht", "####.##", "m", SI_WERT(FGwL.kd.m));
    neu(TSiFeld::kdk, "kdkFld", "k-Wert durchlässige Schicht", "", "m/s", SI_WERT(FGwL.kd.k), true);
    TBkdLst = KleinerKnopf(this, "TBkdLst", QStringLiteral("Nachschlageliste öffnen"), QStringLiteral("…"));
    TBkdInfo =
        KleinerKnopf(this, "TBkdInfo", QStringLiteral("Infos über den k-Wert anzeigen"), QStringLiteral("i"));
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(0);
        h->addWidget(TBkdLst);
        h->addWidget(TBkdInfo);
        g->addLayout(h, links - 1, 3);
    }
    neu(TSiFeld::TSt, "TStFld", "Tiefe Stauer unter Ruhewasserspiegel", "####.##", "m", SI_WERT(FGwL.TSt));
    TBR_T = KleinerKnopf(this, "TBR_T", QStringLiteral("R/T"), QStringLiteral("R/T"));
    g->addWidget(TBR_T, links - 1, 3);
    neu(TSiFeld::BrS, "BrSFld", "Schlitzbreite", "##.##", "m", SI_WERT(FSiAnl.BrS));
    TBBrLst = KleinerKnopf(this, "TBBrLst", QStringLiteral("Nachschlageliste öffnen"), QStringLiteral("…"));
    g->addWidget(TBBrLst, links - 1, 3);
    neu(TSiFeld::hTa, "hTaFld", "Eintauchtiefe", "####.##", "m", SI_WERT(FSiAnl.hTa));
    unvkLab = new QLabel(this);
    unvkLab->setObjectName(QStringLiteral("unvkLab"));
    unvkLab->setStyleSheet(QStringLiteral("color: #246adf;"));
    g->addWidget(unvkLab, links - 1, 4);
    neu(TSiFeld::kein, "mEffFld", "mEff", "##.##", "m", [](V& m) { return m.FGwL.mEff; }, {});
    // mEff stands on the row of H, in the left column.
    {
        // neu has put the field into the right column because it has no setter. Taking it out and
        // stepping rechts back from 2 to 1 lets the next result, RwFld, use that row without a
        // gap. Label and unit stay hidden for good; SetLayout switches only the field.
        TFeld& f = FFelder.back();
        gr->removeWidget(f.Lab);
        gr->removeWidget(f.Fld);
        gr->removeWidget(f.Einh);
        --rechts;
        f.Lab->hide();
        f.Einh->hide();
        g->addWidget(f.Fld, links - 1, 3);
    }
    neu(TSiFeld::SiLen, "SiLenFld", "Schlitzlänge", "####.##", "m", SI_WERT(FSiAnl.SiLen));
    SiZLab = new QLabel(QStringLiteral("Schlitzzahl"), this);
    SiZLab->setStyleSheet(cGrau);
    SiZSpin = new QSpinBox(this);
    SiZSpin->setObjectName(QStringLiteral("SiZSpin"));
    SiZSpin->setRange(0, cSiZMax);
    SiZSpin->setMaximumWidth(100);
    SiZSpin->setStyleSheet(cGrau);
    SiZSpin->installEventFilter(this);
    g->addWidget(SiZLab, links, 0);
    g->addWidget(SiZSpin, links, 1);
    ++links;
    neu(TSiFeld::SiAbst, "SiAbstFld", "Mittlerer Abstand", "###.##", "m", SI_WERT(FSiAnl.SiAbst));
    TBSiAbstInfo = KleinerKnopf(this, "TBSiAbstInfo", QStringLiteral("Infos über den Abstand anzeigen"),
                                QStringLiteral("i"));
    g->addWidget(TBSiAbstInfo, links - 1, 3);
    {
        auto* lab = new QLabel(QStringLiteral("Zuströmung"), this);
        auto* w = new QWidget(this);
        w->setObjectName(QStringLiteral("ZustrPan"));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        zustr1RB = new QRadioButton(QStringLiteral("1"), w);
        zustr2RB = new QRadioButton(QStringLiteral("2"), w);
        zustr1RB->setObjectName(QStringLiteral("zustr1RB"));
        zustr2RB->setObjectName(QStringLiteral("zustr2RB"));
        h->addWidget(zustr1RB);
        h->addWidget(zustr2RB);
        g->addWidget(lab, links, 0);
        g->addWidget(w, links, 1);
        ++links;
        // clicked is sent for a user's choice but not for setChecked, so writing the model's value
        // into the buttons does not start a calculation.
        connect(zustr1RB, &QRadioButton::clicked, this, [this] { ZustrKlick(1); });
        connect(zustr2RB, &QRadioButton::clicked, this, [this] { ZustrKlick(2); });
    }
    neu(TSiFeld::ZustrFakt, "ZustrFaktFld", "Faktor für Zuströmung", "#.##", "", SI_WERT(FSiAnl.FaktZustr));
    TBFaktInfo = KleinerKnopf(this, "TBFaktInfo", QStringLiteral("Infos über den Faktor Zuströmung anzeigen"),
                              QStringLiteral("i"));
    g->addWidget(TBFaktInfo, links - 1, 3);
    neu(TSiFeld::zuUnvk, "zuUnvkFld", "Zuschlag unvollkommen", "##.##", "%", SI_WERT(FBauGr.zuUnvk));
#undef SI_WERT

    // Results.
    neu(TSiFeld::kein, "RwFld", "Reichweite: ", "####.##", "m", [](V& m) { return m.FBauGr.Rw; }, {});
    TBSelRwBtn = KleinerKnopf(this, "TBSelRw", QStringLiteral("Reichweite einstellen"), QStringLiteral("…"));
    gr->addWidget(TBSelRwBtn, rechts - 1, 4);
    neu(TSiFeld::kein, "GesLenFld", "Gesamtlänge der Schlitze", "####.##", "m",
        [](V& m) { return m.GesLen(); }, {});
    neu(TSiFeld::kein, "t0Fld", "Wasserstand über T", "####.##", "m", [](V& m) { return m.FSiAnl.t0; }, {});
    t0Sym = new QLabel(this);
    t0Sym->setObjectName(QStringLiteral("t0Sym"));
    gr->addWidget(t0Sym, rechts - 1, 1);
    neu(TSiFeld::SiStr, "SiStrFld", "Sickerstrecke", "###.##", "m", [](V& m) { return m.FSiAnl.SiStr; }, {});
    SiStrLab2 = new QLabel(QStringLiteral("Eingabe"), this);
    SiStrLab2->setStyleSheet(QStringLiteral("color: #5c5c5c;"));
    gr->addWidget(SiStrLab2, rechts - 1, 4);
    neu(
        TSiFeld::kein, "qProMFld", "Q pro Meter (einseitig)", "", "m³/s",
        [](V& m) { return m.QProMAnzeige(); }, {}, true);
    // Shown as its text (exponent form per second, fixed per hour).
    FFelder.back().Fld->SetDataType(TOvcDataType::String);
    FFelder.back().Fld->setMaximumWidth(140);
    FFelder.back().Fld->setMinimumWidth(120);
    neu(TSiFeld::kein, "QFld", "Q  Gesamt", "##.######", "m³/s", [](V& m) { return m.FSiAnl.Q; }, {});
    neu(TSiFeld::kein, "QPlusFld", "Q⁺  Gesamt", "##.######", "m³/s", [](V& m) { return m.FSiAnl.QPlus; },
        {});
    LeerZeile = new QWidget(this); // an empty row (free aquifer)
    LeerZeile->setFixedHeight(FFelder.back().Fld->sizeHint().height());
    gr->addWidget(LeerZeile, rechts, 0);
    ++rechts;
    neu(TSiFeld::kein, "hStrVhdFld", "vorh. Filterstrecke h'", "###.##", "m",
        [](V& m) { return m.FSiAnl.hStrVhd; }, {});
    neu(TSiFeld::kein, "hStrErfFld", "erf. Filterstrecke h'", "###.##", "m",
        [](V& m) { return m.FSiAnl.hStrErf; }, {});
    neu(TSiFeld::kein, "hSichFld", "Reserve Filterstrecke", "###.##", "m",
        [](V& m) { return m.FSiAnl.hStrRes; }, {});
    Feld("hSichFld")->Lab->setStyleSheet(cGrau);
    // The units of the flows work as switches; eventFilter catches the mouse release on these
    // labels.
    for (const char* n : {"QFld", "QPlusFld", "qProMFld"}) {
        QLabel* l = Feld(n)->Einh;
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    VerfOkPan = new QWidget(this);
    VerfOkPan->setObjectName(QStringLiteral("VerfOkPan"));
    {
        auto* h = new QHBoxLayout(VerfOkPan);
        h->setContentsMargins(0, 0, 0, 0);
        TBVerfahren = KleinerKnopf(VerfOkPan, "TBVerfahren", QString(), QStringLiteral("?"));
        h->addWidget(TBVerfahren);
        h->addWidget(new QLabel(QStringLiteral("Verfahren anwendbar?"), VerfOkPan));
    }
    gr->addWidget(VerfOkPan, rechts, 0, 1, 4);
    gr->setRowMinimumHeight(0, 1);
    gr->setRowStretch(rechts + 1, 1);
    g->setRowStretch(links, 1);
    auto* spalten = new QHBoxLayout;
    spalten->setContentsMargins(10, 6, 10, 6);
    spalten->addLayout(g);
    spalten->addSpacing(30);
    spalten->addLayout(gr);
    spalten->addStretch(1);
    main->addLayout(spalten);
    main->addStretch(1);
    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({250, 250, 75, 75, 1, 500});
    StBar->installEventFilter(this);
    main->addWidget(StBar);

    connect(TBGwTWechsel, &QToolButton::clicked, this, [this] { TBGwTWechselClick(); });
    connect(TBR_T, &QToolButton::clicked, this, [this] { TBR_TClick(); });
    connect(TBBrLst, &QToolButton::clicked, this, [this] { SchlitzbreiteWaehlen(); });
    connect(TBkdLst, &QToolButton::clicked, this, [this] { kWertWaehlen(); });
    connect(TBkdInfo, &QToolButton::clicked, this, [this] { ExecInfoDlgK(M.FGwL.kd, M.FGwL.GwT, kInf_kd); });
    connect(TBSelRwBtn, &QToolButton::clicked, this, [this] { TBSelRwClick(); });
    connect(TBVerfahren, &QToolButton::clicked, this, [this] { ExecVerfOkDlg(M.FGwL.kd.k, M.FOpt.BrT); });
    connect(TBSiAbstInfo, &QToolButton::clicked, this,
            [this] { InfoMsgAt(Q(M.SiAbstInfoText()), QCursor::pos()); });
    connect(TBFaktInfo, &QToolButton::clicked, this,
            [this] { InfoMsgAt(Q(M.FaktInfoText()), QCursor::pos()); });
    StdFormCreate(TGroesse::Frei);
}

// Shows, hides and enables rows by aquifer type, height system and the flags FRTKnopf and
// FUnvk.GwTWechsel. It reads these flags as they are, so they have to be brought up to date before
// the call.
void TSiVDimDlg::SetLayout()
{
    const int GwT = M.FGwL.GwT;
    // Types 2 and 3 are the confined ones. They alone have the rows for both layer thicknesses and
    // an enterable hAbs.
    const bool gesp = GwT == 2 || GwT == 3;
    auto zeige = [this](TSiFeld id, bool on) {
        TFeld* f = Feld(id);
        f->Fld->setVisible(on);
        f->Lab->setVisible(on);
        f->Einh->setVisible(on);
    };
    zeige(TSiFeld::kum, gesp);
    zeige(TSiFeld::kdm, gesp);
    Feld("mEffFld")->Fld->setVisible(gesp);
    Feld(TSiFeld::hAbs)->Fld->setEnabled(gesp);
    Feld(TSiFeld::kum)->Fld->setEnabled(!M.FOpt.mitNN);
    // For confined types the field gives up width to mEff, which stands in the same row.
    Feld(TSiFeld::hTa)->Fld->setMaximumWidth(gesp ? 60 : 100);
    TBR_T->setVisible(!gesp && M.FRTKnopf);
    TBGwTWechsel->setVisible(FUnvk.GwTWechsel);
    LeerZeile->setVisible(!gesp);
}

void TSiVDimDlg::ZeigeStatus()
{
    ShowPrjStatus(StBar, 6, M.FGwL.GwT, M.FOpt.BrT, M.FOpt.mitNN, M.FOpt.mitEE, FPrj.FN);
}

// Sets masks and unit texts but no values. The callers run ZeigeWerte afterwards, which formats
// the numbers with the new masks.
void TSiVDimDlg::SetzeQAnzeige()
{
    for (const char* n : {"QFld", "QPlusFld"}) {
        static_cast<TOvcPictureField*>(Feld(n)->Fld)->SetPictureMask(Q(M.QMaske()));
        Feld(n)->Einh->setText(Q(M.QEinheit()));
    }
    // The inflow per metre has a unit of its own, switched separately from that of Q and Q⁺.
    Feld("qProMFld")->Einh->setText(Q(M.QProMEinheit()));
    SetSFExpMask(static_cast<TOvcSimpleField*>(Feld(TSiFeld::kdk)->Fld), M.FOpt.mitEE);
}

void TSiVDimDlg::SetzeLabels()
{
    // The wording comes from the model and has to be fetched again whenever the height system or
    // the aquifer type changes.
    const TSiLabels l = M.Labels();
    Feld(TSiFeld::tSohle)->Lab->setText(Q(l.tSohle));
    Feld(TSiFeld::hAbs)->Lab->setText(Q(l.hAbs));
    Feld(TSiFeld::hTa)->Lab->setText(Q(l.hTa));
    Feld(TSiFeld::TSt)->Lab->setText(Q(l.TSt));
    Feld(TSiFeld::kum)->Lab->setText(Q(l.kum));
    Feld(TSiFeld::kdm)->Lab->setText(Q(l.kdm));
    miAbsX->setText(Q(l.miAbsX));
}

void TSiVDimDlg::FormActivate()
{
    // Activation can happen more than once while the form is open. Preparing the model again would
    // run over the work in progress.
    if (FAktiviert) return;
    FAktiviert = true;
    // Has to come first: layout, labels and values below are all read from the model it prepares.
    FUnvk = M.Aktiviere();
    SetLayout();
    ZeigeStatus();
    SetzeLabels();
    SetzeQAnzeige();
    ZeigeWerte(2);
    // The spin box is connected only after the first display, so its handler cannot run on a model
    // that is not yet activated.
    if (!FSiZVerbunden) {
        FSiZVerbunden = true;
        connect(SiZSpin, &QSpinBox::valueChanged, this, [this](int n) { SiZSpinChange(n); });
    }
}

// Carries the screen into the model without calculating anything. Whoever calls ZeigeWerte(2)
// should call this first, because that display overwrites the fields and a value still being typed
// would be lost.
void TSiVDimDlg::LeseWerte()
{
    for (TFeld& f : FFelder) {
        // Results have an empty setter, and calling it would throw. Hidden, disabled and read-only
        // fields are passed over too, so the model keeps its own value there, for example hAbs in
        // a free aquifer.
        if (f.Ergebnis || !f.Fld->isVisibleTo(this) || !f.Fld->isEnabled() || f.Fld->isReadOnly()) continue;
        // The screen shows rounded numbers: 3.456 under a mask with two decimals reads 3.46.
        if (!f.Fld->EverModified()) continue; // an unchanged field keeps the record's value bit for bit
        double v = Leer(f.Fld) ? cUndef : f.Fld->AsExtended();
        // A k of 0 counts as not entered. For TSt and hTa this holds only while they are depths
        // below the water table; as heights, with mitNN on, 0 is a valid level and is kept.
        if (notBad(v) && v == 0 &&
            (f.Id == TSiFeld::kdk || (!M.FOpt.mitNN && (f.Id == TSiFeld::TSt || f.Id == TSiFeld::hTa))))
            v = cUndef;
        f.Setze(M, v);
    }
    // The cast to 16 bits relies on the range 0 to cSiZMax set on the spin box.
    M.FSiAnl.SiZ = static_cast<std::uint16_t>(SiZSpin->value());
    M.FSiAnl.Zustr = zustr1RB->isChecked() ? 1 : 2;
}

// Writes the model to the screen: 0 the inputs, 1 the results, 2 both. With 1, for example, GrL is
// passed over while Q is written.
void TSiVDimDlg::ZeigeWerte(int Gruppe)
{
    const bool eingaben = Gruppe == 0 || Gruppe == 2;
    // Runs before the loop, so that a slot length set by the model is already in the value read
    // below.
    if (eingaben) M.SiLenVorgabe();
    for (TFeld& f : FFelder) {
        // These two are inputs, yet they are written for group 1 too, so that a value changed by
        // the calculation appears.
        const bool auchNachRechnung = f.Id == TSiFeld::SiAbst || f.Id == TSiFeld::hAbs;
        if (!f.Ergebnis && !eingaben && !auchNachRechnung) continue;
        // mEff is a result as well but stands among the inputs, and is therefore refreshed with
        // every group.
        if (f.Ergebnis && !(Gruppe == 1 || Gruppe == 2) && f.Fld->objectName() != QLatin1String("mEffFld"))
            continue;
        // This field holds text rather than a number and is filled in ZeigeMarken.
        if (f.Fld->objectName() == QLatin1String("qProMFld")) continue;
        double x = f.Lies(M);
        // An infinite value or NaN from the calculation is shown as an empty field.
        if (!std::isfinite(x)) x = cUndef;
        f.Fld->SetValueAndState(notBad(x) ? x : 0, istBad(x));
        // What the program writes is no user input. With the flag left on, leaving the field would
        // start a calculation.
        f.Fld->SetModified(false);
    }
    if (eingaben) {
        // Without the blocker a changed count would call SiZSpinChange, which reads the screen
        // into the model in the middle of this display. The blockers release at the end of the
        // block.
        const QSignalBlocker b(SiZSpin);
        SiZSpin->setValue(M.FSiAnl.SiZ);
        const QSignalBlocker b1(zustr1RB), b2(zustr2RB);
        (M.FSiAnl.Zustr == 1 ? zustr1RB : zustr2RB)->setChecked(true);
    }
    ZeigeMarken();
}

// Derives colours, captions, visibility and enabled commands from the current model state. It runs
// at the end of every ZeigeWerte, so a handler need not set any of these itself after a
// calculation.
void TSiVDimDlg::ZeigeMarken()
{
    // The inflow per metre: per second in exponent form, per hour fixed, six decimals each.
    {
        const double x = M.QProMAnzeige();
        Feld("qProMFld")
            ->Fld->SetAsString(istBad(x) ? QString()
                                         : Q(M.FSiAnl.QProMSec ? FloatToStrF(x, ffExponent, 7, 2)
                                                               : FloatToStrF(x, ffFixed, 15, 6)));
    }
    const int GwT = M.FGwL.GwT;
    const bool gesp = GwT == 2 || GwT == 3;
    // Red marks a confined aquifer whose mEff is undefined, zero or negative.
    Feld(TSiFeld::hTa)
        ->Fld->setStyleSheet(gesp && !(notBad(M.FGwL.mEff) && M.FGwL.mEff > 0) ? cRot : QString());
    const double vhd = M.FSiAnl.hStrVhd;
    // An existing filter length of 0 or less turns red, while an undefined one stays uncoloured.
    Feld("hStrVhdFld")->Fld->setStyleSheet(notBad(vhd) && vhd <= 0 ? cRot : QString());
    const double res = M.FSiAnl.hStrRes;
    // A reserve of -0.20 m is red, 0 and above is green, and an undefined one has no colour.
    Feld("hSichFld")->Fld->setStyleSheet(istBad(res) ? QString() : (res < 0 ? cRot : cGruen));
    Feld(TSiFeld::TSt)
        ->Fld->setStyleSheet(M.FRTKnopf ? QStringLiteral("color: #ff6f6f; font-weight: bold;") : QString());
    // Repeated from SetLayout because a calculation can change FRTKnopf without a new layout
    // following.
    TBR_T->setVisible(!gesp && M.FRTKnopf);
    // Q or Q⁺ emphasised; Q⁺ only for incomplete slots.
    FUnvk.Unvollk = !M.Vollk();
    TFeld* q = Feld("QFld");
    TFeld* qp = Feld("QPlusFld");
    const bool qBetont = M.QBetont();
    for (QWidget* w :
         {static_cast<QWidget*>(q->Lab), static_cast<QWidget*>(q->Fld), static_cast<QWidget*>(q->Einh)})
        w->setStyleSheet(qBetont ? cGrauFett : QString());
    // Three cases result: with Q emphasised, Q is bold and Q⁺ hidden; otherwise, for incomplete
    // slots, Q⁺ appears in bold beside a plain Q; for complete slots Q stays plain and Q⁺ hidden.
    const bool plus = !qBetont && FUnvk.Unvollk;
    for (QWidget* w :
         {static_cast<QWidget*>(qp->Lab), static_cast<QWidget*>(qp->Fld), static_cast<QWidget*>(qp->Einh)}) {
        w->setStyleSheet(cGrauFett);
        w->setVisible(plus);
    }
    q->Lab->setText(Q(M.QCaption()));
    qp->Lab->setText(Q(M.QPlusCaption()));
    unvkLab->setText(FUnvk.Unvollk ? QStringLiteral("unvollkommen") : QStringLiteral("vollkommen"));
    // LeseWerte passes over disabled fields, so for complete slots the stored surcharge is not
    // overwritten from the screen.
    Feld(TSiFeld::zuUnvk)->Fld->setEnabled(FUnvk.Unvollk);
    Feld(TSiFeld::zuUnvk)->Lab->setEnabled(FUnvk.Unvollk);
    Feld("t0Fld")->Lab->setText(Q(M.t0Caption()));
    t0Sym->setText(Q(M.t0Symbol()));
    Feld("RwFld")->Lab->setText(Q(RwArtStr(M.FBauGr.RwArt, false, true)));
    SiStrLab2->setVisible(M.SiStrEingabe());
    const TSiMenues e = M.EnableMenus();
    miAbsX->setEnabled(e.miAbsX);
    miQGes->setEnabled(e.miQGes);
    miDavid->setEnabled(e.miDavid);
    TBkdInfo->setEnabled(e.TBkdInfo);
    TBSiAbstInfo->setEnabled(e.TBSiAbstInfo);
    // The applicability check is opened with the k value, so its button disappears while k is
    // undefined.
    TBVerfahren->setVisible(notBad(M.FGwL.kd.k));
    FUnvk.GwTWechsel = M.GwTWechselMoeglich();
    TBGwTWechsel->setVisible(FUnvk.GwTWechsel);
    ZeigeStatus();
}

// The central step after an entry. The order matters: read all fields, let the model react to the
// one just left, test for completeness, set the layout from that test, and write the values last.
void TSiVDimDlg::FeldVerlassen(TSiFeld id)
{
    TFeld* f = Feld(id);
    if (!f) return;
    // Remembered so that Escape can return here from a manual entry of the seepage length.
    FLastFld = id;
    if (!f->Fld->Modified()) {
        // An unchanged field needs no calculation, but a lock still holds the focus on it.
        if (M.FLockFld) f->Fld->setFocus();
        return;
    }
    // Taken before ZeigeWerte rewrites the field. For SiStr this is the only way its typed value
    // reaches the model, since LeseWerte passes over results.
    const double wert = Leer(f->Fld) ? cUndef : f->Fld->AsExtended();
    Feld("RwFld")->Fld->SetReadOnly(true);
    // The seepage length is opened for a single entry. Once a changed field is left, it is a plain
    // result again and drops out of the tab order.
    Feld(TSiFeld::SiStr)->Fld->SetReadOnly(true);
    Feld(TSiFeld::SiStr)->Fld->SetTabStop(false);
    LeseWerte();
    const TSiExit e = M.FeldExit(id, wert);
    FUnvk = M.PruefeUnvollk();
    // Masks and units must be switched before the values are written in the new unit.
    if (e.QWechsel) SetzeQAnzeige();
    SetLayout();
    ZeigeWerte(2);
    if (e.Fokus != TSiFeld::kein) {
        if (TFeld* z = Feld(e.Fokus)) z->Fld->setFocus();
    }
    // Comes after the focus requested by the model, so that a lock takes precedence over it.
    if (M.FLockFld) f->Fld->setFocus();
}

void TSiVDimDlg::SiZSpinChange(int n)
{
    // The spin box already holds the new number, so the model receives it here together with the
    // other inputs.
    LeseWerte();
    M.SiZGeaendert(n);
    // Group 1 leaves most inputs alone, so they are not rewritten at each step of the spin box.
    ZeigeWerte(1);
    Feld("GesLenFld")->Fld->SetValueAndState(notBad(M.GesLen()) ? M.GesLen() : 0, istBad(M.GesLen()));
}

void TSiVDimDlg::ZustrKlick(int Zustr)
{
    // The button has already changed state when clicked arrives, so LeseWerte picks up the new
    // choice.
    LeseWerte();
    M.ZustrWahl(Zustr);
    ZeigeWerte(2);
}

// Builds the context menu from the items the model offers for a field. The item text doubles as
// the command that PopupKlick compares, including any "&", so both places have to agree. The field
// is captured with it because the focus may be elsewhere when the item is chosen.
QMenu* TSiVDimDlg::Popup(TSiFeld Fokus)
{
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("siPopUpMen"));
    for (const TSiPopupItem& i : M.Popup(Fokus)) {
        if (!i.Sichtbar) continue;
        if (i.Text == "Neuberechnung" && Fokus == TSiFeld::kdk) m->addSeparator();
        QAction* a = m->addAction(Q(i.Text));
        // An item without a tick is not made checkable, so it doesn't gain one when clicked.
        a->setCheckable(i.Haken);
        a->setChecked(i.Haken);
        connect(a, &QAction::triggered, this, [this, t = i.Text, Fokus] { PopupKlick(t, Fokus); });
    }
    return m;
}

// Carries out a context menu command on values read beforehand. Most commands end in the common
// calculation and display at the bottom. Opening the seepage length returns early because its
// value is still to come, and switching the unit does so because WechsleQ has its own display.
void TSiVDimDlg::PopupKlick(const std::string& t, TSiFeld Fokus)
{
    LeseWerte();
    if (t == "Sickerschtrecke eingeben") {
        TFeld* f = Feld(TSiFeld::SiStr);
        // Opens the result field for typing. The value is taken over in FeldVerlassen, which also
        // closes the field again.
        f->Fld->SetReadOnly(false);
        f->Fld->SetTabStop(true);
        f->Fld->setFocus();
        SiStrLab2->setVisible(M.SiStrEingabe());
        return;
    }
    if (t == "Sickerstrecke berechnen") {
        M.SiStrBerechnen();
        Feld(TSiFeld::GrB)->Fld->SetModified(true);
    }
    if (t == "Schlitzbreite wählen") SchlitzbreiteWaehlen();
    if (t == "Schlitzabstand berechnen") M.SiAbstBerechnen();
    if (t == "k-Wert wählen" && Fokus == TSiFeld::kdk) kWertWaehlen();
    if (t == "Neuberechnung") M.Neuberechnung();
    if (t == "Feld verriegeln" || t == "Feld entriegeln") {
        // One flag serves the whole form. While it is set, FeldVerlassen sends the focus back to
        // whichever field was left.
        M.FLockFld = !M.FLockFld;
        if (TFeld* f = Feld(Fokus))
            f->Fld->setStyleSheet(M.FLockFld ? QStringLiteral("background: #6495ed;") : QString());
    }
    if (t == "&Q in m³/s" || t == "&Q in m³/h") {
        WechsleQ();
        return;
    }
    M.Berechne();
    ZeigeWerte(2);
}

void TSiVDimDlg::MenueKlick(const std::string& t)
{
    if (t == "Reichweite einstellen...") TBSelRwClick();
    if (t == "Hydrogeologie...") Hydrogeologie();
}

void TSiVDimDlg::WechsleQ()
{
    LeseWerte();
    // The model converts its flows before the new masks and values go on screen; reversed, old
    // numbers would stand beside the new unit.
    M.WechsleQEinheit();
    SetzeQAnzeige();
    ZeigeWerte(2);
}

void TSiVDimDlg::WechsleHoehen()
{
    // Has to precede the switch, because the typed numbers belong to the old system. Read
    // afterwards, a depth of 3 m would be stored as a height of 3 m.
    LeseWerte();
    // The model can decline the switch; labels and layout then stay, and the values are merely
    // shown again.
    if (M.WechsleHoehensystem()) {
        SetzeLabels();
        SetLayout();
    }
    ZeigeWerte(2);
}

// Fills the shared PrjTmp for the dialogs that work on a whole project. The records go over as
// depths, and the conversion is done on M itself, not on a copy, so a caller has to deal with the
// changed M afterwards, even if the dialog is cancelled.
void TSiVDimDlg::FuellePrjTmp()
{
    LeseWerte();
    M.AusNN();
    // Clears what an earlier use left behind, since only some of the members are assigned below.
    PrjTmp.Init();
    PrjTmp.FN = FPrj.FN;
    PrjTmp.Notizen = FPrj.Notizen;
    PrjTmp.Opt = M.FOpt;
    PrjTmp.GwL = M.FGwL;
    PrjTmp.BauGr = M.FBauGr;
    PrjTmp.SiAnl = M.FSiAnl;
}

void TSiVDimDlg::Hydrogeologie()
{
    FuellePrjTmp();
    // Kept because M.FOpt is replaced by the dialog's options before the comparison.
    const bool warNN = M.FOpt.mitNN;
    if (ExecGeoStndDlg(PrjTmp)) {
        M.FGwL = PrjTmp.GwL;
        M.FBauGr = PrjTmp.BauGr;
        M.FSiAnl = PrjTmp.SiAnl;
        M.FChanged = true;
        M.FOpt = PrjTmp.Opt;
        if (M.FOpt.mitNN != warNN) SetzeLabels();
        SetzeQAnzeige();
    }
    // From here on the steps run after Cancel too, because FuellePrjTmp has already converted the
    // model for the exchange.
    FUnvk = M.PruefeUnvollk();
    M.Berechne();
    SetLayout();
    ZeigeWerte(2);
}

void TSiVDimDlg::Schnitt()
{
    FuellePrjTmp();
    ExecSchnittDlg(PrjTmp, true);
    // Nothing is taken back from PrjTmp, so returning M to heights is enough and no calculation
    // follows.
    if (M.FOpt.mitNN) M.ZuNN();
}

void TSiVDimDlg::Notizen()
{
    // The notes are edited directly in the project, not in the model's copies. ExecSiVDimDlg
    // therefore does not copy them; FChanged below only reports that something changed.
    if (!EditNotizen(FPrj.Notizen)) return;
    const int img = NotizenImgIdx(static_cast<int>(FPrj.Notizen.size()));
    // The property records the image index; the icon itself has to be replaced at once for the
    // button to change while the form is open.
    TBNotizen->setProperty(cImageIndexProp, img);
    if (ResDlg) TBNotizen->setIcon(ResDlg->myImageLst->Icon(img));
    M.FChanged = true;
}

void TSiVDimDlg::AbsX()
{
    LeseWerte();
    // The state the records are really in, FIstNN, is passed, not the user's option mitNN.
    if (ExecAbsXSiDlg(M.FBauGr, M.FGwL, M.FSiAnl, M.FIstNN, M.FOpt.qStd)) M.FChanged = true;
    M.Berechne();
    ZeigeWerte(2);
}

void TSiVDimDlg::Gesamtwassermenge()
{
    LeseWerte();
    double stdProTag = 24; // held for this call only
    // The slots' type 4 keeps the hours field of that dialog disabled, so 24 hours a day stand: 10
    // m³/h come to 240 m³ a day. Running time and total are written straight into the model's pit
    // record, and a defined surcharge labels the flow as Q⁺.
    if (ExecQGesDlg(M.FSiAnl.QPlus, stdProTag, M.FBauGr.tQGes, M.FBauGr.QGesamt, M.FOpt.qStd,
                    notBad(M.FBauGr.zuUnvk), 4))
        M.FChanged = true;
    M.Berechne();
    ZeigeWerte(2);
}

void TSiVDimDlg::TBGwTWechselClick()
{
    LeseWerte();
    // The dialog needs depths below the water table. Converting a copy leaves M and the screen
    // untouched if the user cancels.
    const TSiVDim t = [this] {
        TSiVDim k = M;
        k.AusNN();
        return k;
    }();
    if (!ExecSelGwTDlg(t.FGwL.GwT, t.FBauGr.tSohle, t.FGwL.ku.m)) return;
    // Type first, then completeness, labels and layout, as all three depend on the new type.
    M.GwTWechseln();
    FUnvk = M.PruefeUnvollk();
    SetzeLabels();
    SetLayout();
    ZeigeWerte(2);
}

void TSiVDimDlg::Davidenkoff()
{
    LeseWerte();
    M.AusNN();
    // Starts as the user's unit and may come back changed by the dialog; M.FOpt.qStd keeps the old
    // one for comparison.
    bool q = M.FOpt.qStd;
    // The dialog reads and writes the pit's flows per second.
    if (q) SiAnlQEinheit(false, M.FSiAnl, M.FBauGr);
    const bool ok = ExecDavidDlg(M.FGwL, M.FBauGr, q);
    // Restores the unit the options still name, whatever was chosen in the dialog: 0.01 m³/s
    // becomes 36 m³/h again. A change of unit follows below as a separate step through the model.
    if (M.FOpt.qStd) SiAnlQEinheit(true, M.FSiAnl, M.FBauGr);
    if (ok) M.FChanged = true;
    if (q != M.FOpt.qStd) M.WechsleQEinheit();
    M.Berechne();
    SetzeQAnzeige();
    ZeigeWerte(2);
}

void TSiVDimDlg::SchlitzbreiteWaehlen()
{
    // Moving the focus first lets the field being left process its own value before the screen is
    // read.
    Feld(TSiFeld::BrS)->Fld->setFocus();
    LeseWerte();
    TBrRec r;
    r.Init();
    r.Typ = 4;
    // The width travels in DA both ways: the current one goes in, the chosen one comes out.
    r.DA = M.FSiAnl.BrS;
    if (SelectBrTyp(r, 4)) M.UebernimmBreite(r.DA);
    ZeigeWerte(2);
}

void TSiVDimDlg::kWertWaehlen()
{
    // As with the slot width, the field being left is finished before the values are read.
    Feld(TSiFeld::kdk)->Fld->setFocus();
    LeseWerte();
    TBodenRec r;
    r.Init();
    // The selection is handed the current soil and its k as the starting point.
    r.Beschr = M.FGwL.kd.kWk.Beschr.str();
    r.KrzBez = M.FGwL.kd.kWk.KrzBez.str();
    r.DinK = M.FGwL.kd.k;
    // On Cancel nothing in the model needs undoing, so there is no new calculation or display.
    if (!SelectBoden(r, M.FOpt.mitEE, false)) return;
    BodenZuBSch(r, M.FGwL.kd, true);
    M.FChanged = true;
    M.Berechne();
    ZeigeWerte(2);
}

// Edits the slot constants together with the display options. The slot record is passed directly,
// as depths and flows per second, while the options go as a copy so that each switch can be
// carried out by the model afterwards.
void TSiVDimDlg::TBSiKonstClick()
{
    LeseWerte();
    TPrjOpt kopie = M.FOpt;
    M.AusNN();
    if (M.FOpt.qStd) SiAnlQEinheit(false, M.FSiAnl, M.FBauGr);
    const bool ok = ExecSiKonstDlg(M.FSiAnl, kopie);
    // Undone with the options still in force, since kopie may already name another unit or height
    // system. The switches below need the records in the state that M.FOpt describes.
    if (M.FOpt.qStd) SiAnlQEinheit(true, M.FSiAnl, M.FBauGr);
    if (M.FOpt.mitNN) M.ZuNN();
    if (ok) {
        // Every confirmed change counts: the edge distance is no part of the close's change test.
        M.FChanged = true;
        // The model's own switches convert the stored values. Merely assigning kopie would put a
        // new unit on old numbers, and 36 m³/h would read as 36 m³/s.
        if (kopie.mitNN != M.FOpt.mitNN) M.WechsleHoehensystem();
        if (kopie.mitEE != M.FOpt.mitEE) M.WechsleEE();
        if (kopie.qStd != M.FOpt.qStd) M.WechsleQEinheit();
        // The switch of heights can be declined. Taking the flag back from M keeps the options in
        // step with the records before kopie replaces them.
        kopie.mitNN = M.FOpt.mitNN;
        M.FOpt = kopie;
        SetzeQAnzeige();
        SetzeLabels();
        SetLayout();
    }
    M.Berechne();
    ZeigeWerte(2);
}

void TSiVDimDlg::TBSelRwClick()
{
    LeseWerte();
    // The range dialog gets its depths from a converted copy, so M keeps its height system if the
    // user cancels.
    TSiVDim t = M;
    t.AusNN();
    TRwRec r;
    r.Init();
    r.hAbs = t.FBauGr.hAbs;
    r.hTa = t.FSiAnl.hTa;
    r.kd = t.FGwL.kd.k;
    r.cRwSi = t.FSiAnl.cRwSi;
    r.tMinRw = t.FGwL.tMinRw;
    r.p = t.FGwL.p;
    r.mu = t.FGwL.ku.m;
    r.Rw = t.FBauGr.Rw;
    r.RwEing = t.FBauGr.RwEing;
    r.RwArt = t.FBauGr.RwArt;
    r.mitWeber = false;
    r.GwT = t.FGwL.GwT;
    r.BrT = 4;
    if (ExecSelRwDlg(r)) {
        RwRecZuPrj(r, M.FBauGr, M.FGwL);
        // cRwSi belongs to the slot record, which RwRecZuPrj is not given, so it is copied
        // separately.
        M.FSiAnl.cRwSi = r.cRwSi;
        M.FChanged = true;
    }
    M.Berechne();
    ZeigeWerte(2);
}

void TSiVDimDlg::TBR_TClick()
{
    LeseWerte();
    if (!M.FSiAnl.TKorr) {
        // Without the correction: the R/T text in an error box next to the button.
        TSiVDim t = M;
        // R/T needs T as a depth: R = 200 m and T = 10 m give 20, whereas a height would give a
        // ratio without meaning.
        t.AusNN();
        ErrorMsgAt(Q(ChapmanRTText(t.FBauGr.Rw, t.FGwL.TSt)), TBR_T->mapToGlobal(QPoint(30, 10)), 1114);
        return;
    }
    // With the correction switched on, the button changes T itself; the display follows only if
    // the model reports that it did so.
    if (M.TKorrektur()) {
        ZeigeWerte(2);
        SetLayout();
    }
}

void TSiVDimDlg::TBClick(QAction* Sender)
{
    if (Sender == TBBearbeiten)
        puBearbeiten->popup(QCursor::pos());
    else if (Sender == TBBerechnen)
        puBerechnen->popup(QCursor::pos());
    else if (Sender == TBSiKonst)
        TBSiKonstClick();
    else if (Sender == TBHydroGeo)
        Hydrogeologie();
    else if (Sender == TBSchnitt)
        Schnitt();
    else if (Sender == TBNotizen)
        Notizen();
    else
        TDnDialog::TBClick(Sender);
}

// Ends the form in stages: check the fields on OK, finish a pending entry, read the screen, let
// the model prepare for closing, and then determine the result. The form stays open if the check
// fails or that result is negative.
void TSiVDimDlg::done(int r)
{
    if (r == mrOk && Controller->ValidateEntryFields()) return;
    // A value still being typed is taken as if its field had been left, so that the results
    // stored belong to it.
    for (TFeld& f : FFelder)
        if (f.Id != TSiFeld::kein && f.Fld->Modified() && !f.Fld->isReadOnly()) {
            FeldVerlassen(f.Id);
            // One call is enough: FeldVerlassen reads all the inputs, and its ZeigeWerte(2) clears
            // the modified flags of the others.
            break;
        }
    LeseWerte();
    // Must precede the next line, which reads FChanged.
    M.VorSchliessen(FPrj);
    const int ergebnis = VDimSchliessErgebnis(r, M.FChanged);
    if (ergebnis < 0) {
        // Closing was called off, so the model is brought back to the state the form displays
        // before the fields are written.
        M.ZurueckZurAnzeige();
        ZeigeWerte(2);
        return;
    }
    // Passes on the result worked out above, which need not equal the r the form was closed with.
    QDialog::done(ergebnis);
}

bool TSiVDimDlg::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        TFeld* si = Feld(TSiFeld::SiStr);
        // While the seepage length is open for typing, Escape ends that entry and returns to the
        // field left last. The form sees the key only when no such entry is open.
        if (!si->Fld->isReadOnly()) {
            si->Fld->SetReadOnly(true);
            si->Fld->SetTabStop(false);
            if (TFeld* l = Feld(FLastFld)) l->Fld->setFocus();
            return true;
        }
    }
    // Enter on the number pad carries the keypad modifier, which is masked out so that both Enter
    // keys behave alike.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        focusNextChild(); // Enter moves on like Tab
        return true;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        if (e->key() == Qt::Key_H) {
            Hydrogeologie();
            return true;
        }
        if (e->key() == Qt::Key_B) {
            Schnitt();
            return true;
        }
        if (e->key() == Qt::Key_N) {
            WechsleHoehen();
            return true;
        }
    }
    return TDnDialog::FormKeyDown(e);
}

// Handles events of the entry fields, unit labels, spin box and status bar before these widgets
// see them. Returning true consumes the event; the rest goes on to the base class.
bool TSiVDimDlg::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        TFeld* f = FeldVon(o);
        // In these depth and level fields Delete clears the whole value instead of one character.
        // An undefined value can thus be entered on purpose, also where 0 would be a valid height.
        if (k->key() == Qt::Key_Delete && f &&
            (f->Id == TSiFeld::TSt || f->Id == TSiFeld::tSohle || f->Id == TSiFeld::hTa ||
             (f->Id == TSiFeld::hAbs && f->Fld->isEnabled()))) {
            f->Setze(M, cUndef);
            f->Fld->SetValueAndState(0, true);
            // Marks the clearing as user input, so that leaving the field starts the calculation.
            f->Fld->SetModified(true);
            return true;
        }
        // Up and Down move between the fields here instead of changing the number of slots.
        if (o == SiZSpin && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            if (k->key() == Qt::Key_Up)
                Feld(TSiFeld::SiLen)->Fld->setFocus();
            else
                focusNextChild();
            return true;
        }
    }
    if (e->type() == QEvent::ContextMenu) {
        TSiFeld fokus = TSiFeld::kein;
        if (o == SiZSpin)
            fokus = TSiFeld::SiZ;
        else if (TFeld* f = FeldVon(o))
            fokus = f->Id;
        // The second test lets results with the id kein have a menu too. Consuming the event keeps
        // the field's built-in edit menu from opening.
        if (fokus != TSiFeld::kein || FeldVon(o)) {
            QMenu* m = Popup(fokus);
            m->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Feld("QFld")->Einh || o == Feld("QPlusFld")->Einh) {
            WechsleQ();
            return true;
        }
        if (o == Feld("qProMFld")->Einh) {
            // Only the display of the inflow per metre changes, so refreshing the results is
            // enough and nothing is calculated.
            M.FSiAnl.QProMSec = !M.FSiAnl.QProMSec;
            SetzeQAnzeige();
            ZeigeWerte(1);
            return true;
        }
        if (o == StBar) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            // Panel 2 switches the height system and panel 3 the notation of k; a click elsewhere
            // on the bar has no effect here.
            if (StBar->PanelRect(2).contains(p)) WechsleHoehen();
            if (StBar->PanelRect(3).contains(p)) {
                M.WechsleEE();
                SetzeQAnzeige();
                ZeigeWerte(2);
            }
        }
    }
    return TDnDialog::eventFilter(o, e);
}

// Runs the form on its own copies of the records. The project receives options, aquifer, pit and
// slots together, and only after OK with a recorded change, so they stay consistent with each
// other.
bool ExecSiVDimDlg(TPrj& P)
{
    TSiVDimDlg dlg(P);
    dlg.Controller->MarkAsUninitialized(true);
    // Taken before the form runs, while P still holds the state it was opened with.
    PrjOrg = P;
    if (ExecModal(dlg) != mrOk || !dlg.M.FChanged) return false;
    P.Changed = true;
    P.Opt = dlg.M.FOpt;
    P.GwL = dlg.M.FGwL;
    P.BauGr = dlg.M.FBauGr;
    P.SiAnl = dlg.M.FSiAnl;
    return true;
}
