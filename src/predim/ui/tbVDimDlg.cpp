/*
 * Runs the modal dialog that sizes a well dewatering for a building pit: entry fields on the left,
 * results on the right, and a calculation model M behind them. A user action typically goes
 * through the same steps: LeseWerte copies edited fields into M, a method of M calculates, and
 * ZeigeWerte writes the values, marks and button states back. FFelder ties each entry field to a
 * number in M, and SetLayout arranges the fields for the aquifer and installation type. Larger
 * sub-dialogs work on the shared record PrjTmp, for which M is first taken out of the NN height
 * system and afterwards put back. The caller's project changes only in ExecTbVDimDlg, after OK
 * with a change.
 */
#include "tbVDimDlg.h"

#include "cmString.h"
#include "dnBrDlg.h"
#include "dnDavid.h"
#include "dnEdit.h"
#include "dnTxtDlg.h"
#include "dnMathe.h"
#include "dnSelRw.h"
#include "hgGeo.h"
#include "hgGeoSchDlg.h"
#include "hgGeoStndDlg.h"
#include "hgSchnittDlg.h"
#include "hgInfoDlg.h"
#include "hgSelKDlg.h"
#include "hgTools.h"
#include "hgToolsQt.h"
#include "hgVerfOkDlg.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "plQStr.h"
#include "tbKonst.h"
#include "tbVDimNeben.h"
#include "tbParamDlg.h"
#include "vdDlg.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Unpacks a colour whose red is in the lowest byte, the reverse of the usual web order: 0xFF8000
// gives red 0, green 128, blue 255.
QColor Farbe(std::int32_t c)
{
    // The invalid colour means "no colour of its own". Css and LabFarbe test for cTbNormal before
    // they use the result, because the name of an invalid QColor reads as black.
    if (c == cTbNormal) return QColor();
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A mark that is neither coloured nor bold gives an empty style, so passing it to Stil takes an
// earlier mark off the field again.
QString Css(const TtbMarke& m)
{
    QString css;
    if (m.Farbe != cTbNormal) css += QStringLiteral("color: %1;").arg(Farbe(m.Farbe).name());
    if (m.Fett) css += QStringLiteral("font-weight: bold;");
    return css;
}

// Dynamic property in which Stil keeps a widget's style without the lock background, so that
// SetzeVerriegelt can rebuild the style when the lock moves.
constexpr const char* cMarkeProp = "drnMarke";
// The help context of a menu item (F1 while it is highlighted); 0 takes the menu's.
constexpr const char* cHilfeProp = "drnHilfe";
// Help context of the context menu, used in eventFilter when the highlighted item has none of its
// own.
constexpr int cPopupHilfe = 445;

// Colour and weight of a label through its palette and font, so that it keeps the dialog font.
void LabFarbe(QLabel* l, std::int32_t c, bool fett = false)
{
    QPalette p = l->palette();
    // The normal colour is read from the parent's palette, not the label's, since the label may
    // already carry another colour. The label therefore needs a parent widget.
    p.setColor(QPalette::WindowText,
               c == cTbNormal ? l->parentWidget()->palette().color(QPalette::WindowText) : Farbe(c));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(fett);
    l->setFont(f);
}

// The items of "Berechnen"; the side calculations among them run in tbVDimNeben.
const char* const cBerechnen[] = {
    "Absenkung in der Entfernung x...", "Vorlaufzeit...",         "zeitabhängige Reichweite...",
    "max. Absenkung / Kapazität",       "Q nach Davidenkoff",     "Gesamtwassermenge...",
    "Wassermengen: Schichten...",       "Brunnenzahl aus sEB...", "Parametervariationen..."};
// Each text is at once the caption, the key in FMenu and the string that MenueKlick compares, so a
// change here must be repeated at those places. The doubled ampersand shows as a single one in the
// menu.
const char* const cBearbeiten[] = {"Reichweite einstellen...",   "Hydrogeologie...",
                                   "Unvk. Brunnen: Forchheimer", "Unvk. Brunnen: Breitenöder",
                                   "Unvk. Brunnen: Faustformel", "Unvk. Brunnen: Eingabe",
                                   "Spundwände && Gewässer ..."};

} // namespace

// Finds a field by its id with a linear search and returns null for an id without a field, such as
// BrZ, which is a spin box. Several fields share the id kein; for it the first one created is
// returned, which is mEffFld.
TtbVDimDlg::TFeld* TtbVDimDlg::Feld(TtbFeld id)
{
    for (TFeld& f : FFelder)
        if (f.Id == id) return &f;
    return nullptr;
}

// Maps the object of an event to its field by address. Null means the object is not one of the
// entry fields, for example a unit label or the spin box.
TtbVDimDlg::TFeld* TtbVDimDlg::FeldVon(const QObject* o)
{
    for (TFeld& f : FFelder)
        if (f.Fld == o) return &f;
    return nullptr;
}

// Creates the widgets and connections but shows no values and leaves both grids empty.
// FormActivate does the rest, because layout, masks and labels depend on the activated model.
TtbVDimDlg::TtbVDimDlg(const TPrj& P, QWidget* parent) : TDnDialog(parent), FPrj(P)
{
    setObjectName(QStringLiteral("tbVDimDlg"));
    // Loaded before the widgets are made, since the picture of the notes button already depends on
    // the number of notes in M.
    M.Lade(P);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBBearbeiten = AddTBButton("TBBearbeiten", 21, QStringLiteral("Zusätzliche Daten bearbeiten"));
    TBBerechnen = AddTBButton("TBBerechnen", 20, QStringLiteral("Berechnen"));
    TBKonst = AddTBButton("TBKonst", 31);
    TBHydroGeo = AddTBButton("TBHydroGeo", 6, QStringLiteral("hydrogeologische Daten editieren"));
    TBSchnitt = AddTBButton("TBSchnitt", 30);
    TBNotizen = AddTBButton("TBNotizen", NotizenImgIdx(static_cast<int>(M.FNotizen.size())));
    TBHilfe = AddTBHelp("TBHilfe", cVDimHelpCtx);
    puBearbeiten = new QMenu(this);
    puBerechnen = new QMenu(this);
    for (QMenu* m : {puBearbeiten, puBerechnen}) {
        m->setProperty(cHilfeProp, cVDimHelpCtx);
        // The filter supplies F1 help inside an open menu. It accepts a menu only if this dialog
        // is its parent and the help property is set.
        m->installEventFilter(this);
    }
    for (const char* t : cBearbeiten) {
        QAction* a = puBearbeiten->addAction(QString::fromUtf8(t));
        FMenu[t] = a;
        // The text is captured as a std::string, so the handler does not depend on the caption,
        // which may be changed later.
        connect(a, &QAction::triggered, this, [this, s = std::string(t)] { MenueKlick(s); });
    }
    for (const char* t : cBerechnen) {
        QAction* a = puBerechnen->addAction(QString::fromUtf8(t));
        // Disabled until the model has been evaluated; ZeigeKnoepfe then sets the state, for
        // instance of "Q nach Davidenkoff" and "Parametervariationen...".
        a->setEnabled(false);
        FMenu[t] = a;
    }
    connect(FMenu["Q nach Davidenkoff"], &QAction::triggered, this,
            [this] { MenueKlick("Q nach Davidenkoff"); });
    // The sheet pile item belongs to the edit menu and was connected in the loop above. A second
    // connection would run its calculation twice for one click.
    for (const char* t : cVDimNebenItems)
        if (std::string(t) != "Spundwände && Gewässer ...")
            connect(FMenu[t], &QAction::triggered, this, [this, s = std::string(t)] { MenueKlick(s); });
    connect(FMenu["Parametervariationen..."], &QAction::triggered, this, [this] { Parametervariationen(); });
    FMenu["Hydrogeologie..."]->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    auto* radio = new QActionGroup(this);
    for (const char* t : {"Unvk. Brunnen: Forchheimer", "Unvk. Brunnen: Breitenöder",
                          "Unvk. Brunnen: Faustformel", "Unvk. Brunnen: Eingabe"}) {
        FMenu[t]->setCheckable(true);
        radio->addAction(FMenu[t]);
    }
    // Lets all four methods be unchecked, which happens when the model's surcharge method is none
    // of the four. A strictly exclusive group would keep the last one ticked.
    radio->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

    // Creates one field with label and unit and enters it in FFelder. The accessor w takes the
    // model as an argument and returns a reference, so LeseWerte writes and ZeigeWerte reads
    // through the same function. By Qt's default the Tab order follows creation, so the order of
    // the calls below matters for Enter and Tab as well.
    auto neu = [&](TtbFeld id, const char* name, const char* lab, const char* mask, const char* einh,
                   std::function<double&(TtbVDim&)> w, bool ergebnis, bool fluss = false, bool k = false) {
        TFeld f;
        f.Id = id;
        // k-values get a field of another class, without a picture mask here; SetzeKMasken sets
        // their display later. SetzeKMasken and SetzeQMasken cast according to this choice.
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
        f.Lab = new QLabel(QString::fromUtf8(lab), this);
        f.Lab->setBuddy(f.Fld);
        f.Einh = new QLabel(QString::fromUtf8(einh), this);
        f.Wert = std::move(w);
        f.Ergebnis = ergebnis;
        f.Fluss = fluss;
        // A result cannot be edited and is skipped by Tab. Unlock lifts both for a single field
        // when the user wants to enter the value by hand.
        if (ergebnis) {
            f.Fld->SetReadOnly(true);
            f.Fld->SetTabStop(false);
        }
        // The unit labels of water flows are collected so that SetzeQMasken can rename them
        // together and a click on one of them can switch the unit.
        if (fluss) FQEinheiten.push_back(f.Einh);
        f.Fld->installEventFilter(this);
        // The id is captured instead of a pointer to the entry, because the entry is only moved
        // into FFelder afterwards.
        connect(f.Fld, &TOvcBaseEntryField::Exited, this, [this, id] { FeldVerlassen(id); });
        FFelder.push_back(std::move(f));
    };
    using V = TtbVDim;
    neu(
        TtbFeld::GrL, "GrLFld", "Baugrubenlänge", "###.##", "m", [](V& m) -> double& { return m.FBauGr.GrL; },
        false);
    neu(
        TtbFeld::GrB, "GrBFld", "Baugrubenbreite", "###.##", "m",
        [](V& m) -> double& { return m.FBauGr.GrB; }, false);
    neu(
        TtbFeld::tSohle, "tSohleFld", "Sohle unter Ruhewasserspiegel", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.tSohle; }, false);
    neu(
        TtbFeld::cSohle, "cSohleFld", "Sicherheitszuschlag Sohlentiefe", "#.##", "m",
        [](V& m) -> double& { return m.FBauGr.cSohle; }, false);
    neu(
        TtbFeld::hAbs, "hAbsFld", "Absenktiefe", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.hAbs; }, false);
    neu(
        TtbFeld::dBrGr, "dBrGrFld", "Abst. Brunnen-Grube", "##.##", "m",
        [](V& m) -> double& { return m.FBrAnl.dBrGr; }, false);
    neu(
        TtbFeld::kum, "kumFld", "Mä&chtigkeit weniger durchlässige Schicht", "####.##", "m",
        [](V& m) -> double& { return m.FGwL.ku.m; }, false);
    neu(
        TtbFeld::kuk, "kukFld", "k-Wert weniger durchlässige Schicht", "", "m/s",
        [](V& m) -> double& { return m.FGwL.ku.k; }, false, false, true);
    neu(
        TtbFeld::kdm, "kdmFld", "Mächtigkeit durchlässige Schicht", "####.##", "m",
        [](V& m) -> double& { return m.FGwL.kd.m; }, false);
    neu(
        TtbFeld::kdk, "kdkFld", "k-Wert durchlässige Schicht", "", "m/s",
        [](V& m) -> double& { return m.FGwL.kd.k; }, false, false, true);
    neu(
        TtbFeld::kSeb, "kSebFld", "k-Wert für seb", "", "m/s",
        [](V& m) -> double& { return m.FGwL.ku.kWk.k; }, false, false, true);
    neu(
        TtbFeld::TSt, "TStFld", "Wasserstauer unter RuheWSp.", "####.##", "m",
        [](V& m) -> double& { return m.FGwL.TSt; }, false);
    neu(
        TtbFeld::hTa, "hTaFld", "Eintauchtiefe", "####.##", "m", [](V& m) -> double& { return m.FBrAnl.hTa; },
        false);
    neu(
        TtbFeld::kein, "mEffFld", "mEff", "##.##", "m", [](V& m) -> double& { return m.FGwL.mEff; }, false);
    // mEff stands among the inputs but is calculated, so it is locked here by hand. Looking it up
    // through kein works because no field with that id was created before it.
    Feld(TtbFeld::kein)->Fld->SetReadOnly(true);
    Feld(TtbFeld::kein)->Fld->SetTabStop(false);
    neu(
        TtbFeld::dBr, "dBrFld", "Brunnen-/Filterdurchmesser", "##.###", "m",
        [](V& m) -> double& { return m.FBrAnl.dBr; }, false);
    neu(
        TtbFeld::dFil, "dFilFld", "Filterdurchmesser", "##.###", "m",
        [](V& m) -> double& { return m.FBrAnl.dFil; }, false);
    neu(
        TtbFeld::pu, "puFld", "Unterdruck in bar", "#.####", "bar",
        [](V& m) -> double& { return m.FBrAnl.pu; }, false);
    puMaxLab = new QLabel(this);
    puMaxLab->setObjectName(QStringLiteral("puMaxLab"));
    puMaxLab->setToolTip(QStringLiteral("Nach Kramer aus k bestimmt"));
    neu(
        TtbFeld::dBrWirk, "dBrWirkFld", "Wirksamer Durchmesser", "##.###", "m",
        [](V& m) -> double& { return m.FBrAnl.dBrWi; }, false);
    BrZLab = new QLabel(QStringLiteral("Brunnenzahl"), this);
    LabFarbe(BrZLab, cTbGrau);
    BrZSpin = new QSpinBox(this);
    BrZSpin->setObjectName(QStringLiteral("BrZSpin"));
    BrZSpin->setRange(0, cBrZMax);
    {
        QPalette p = BrZSpin->palette();
        p.setColor(QPalette::Text, Farbe(cTbGrau));
        BrZSpin->setPalette(p);
    }
    BrZSpin->installEventFilter(this);
    // The line edit inside the spin box receives mouse events itself. Without a filter on it, a
    // double click on the number would not start the search for the well count.
    if (QLineEdit* e = BrZSpin->findChild<QLineEdit*>()) e->installEventFilter(this);
    // Fires for each change of the number, also by the arrows. ZeigeWerte blocks the signal while
    // it sets the value itself.
    connect(BrZSpin, &QSpinBox::valueChanged, this, [this](int n) { BrZSpinChange(n); });
    neu(
        TtbFeld::BrAbst, "BrAbstFld", "Mittlerer Brunnenabstand", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.BrAbst; }, false);
    neu(
        TtbFeld::zuLeer, "zuLeerFld", "Absenktrichter leeren", "###.##", "%",
        [](V& m) -> double& { return m.FBauGr.zuLeP; }, false);
    neu(
        TtbFeld::zuUnvk, "zuUnvkFld", "Brunnen unvollkommen", "###.##", "%",
        [](V& m) -> double& { return m.FBauGr.zuUnvk; }, false);
    neu(
        TtbFeld::zuVak, "zuVakFld", "Vakuumzuschlag", "###.##", "%",
        [](V& m) -> double& { return m.FBauGr.zuVak; }, false);
    // Results.
    neu(
        TtbFeld::Rw, "RwFld", "Reichweite (Sichardt)", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.mitWeber ? m.FBauGr.RwWb : m.FBauGr.Rw; }, true);
    neu(
        TtbFeld::ErsR, "ErsRFld", "Ersatzradius ARe", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.ErsR; }, true);
    // Makes the mark "Eingabe" that stands beside a result when its value was entered rather than
    // calculated. ZeigeKnoepfe decides when it is visible.
    auto eingabe = [this](const char* name) {
        auto* l = new QLabel(QStringLiteral("Eingabe"), this);
        l->setObjectName(QLatin1String(name));
        LabFarbe(l, cTbEingabe);
        return l;
    };
    AreLab2 = eingabe("AreLab2");
    // Results that need no rule of their own on leaving share the id kein and are addressed by
    // object name, so these names must stay unique and match the strings used in SetLayout and
    // ZeigeWerte.
    neu(
        TtbFeld::kein, "VglWertFld", "ln(R/ARe)", "##.##", "", [](V& m) -> double& { return m.FVglWert; },
        true);
    neu(
        TtbFeld::kein, "LambdaFld", "Lambda", "###.##", "m", [](V& m) -> double& { return m.FGwL.Lambda; },
        true);
    neu(
        TtbFeld::Q, "QFld", "Wasserandrang Q", "####.##", "m³/h", [](V& m) -> double& { return m.FBauGr.Q; },
        true, true);
    QLab2 = eingabe("QLab2");
    neu(
        TtbFeld::kein, "QPlusFld", "Wasserandrang Q⁺", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBauGr.QPlus; }, true, true);
    neu(
        TtbFeld::kein, "qErfFld", "Fassungsvermögen q erf.", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qErf; }, true, true);
    neu(
        TtbFeld::kein, "sebFld", "lokale Absenkung sEB", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.seb; }, true);
    // This is an air flow and is not flagged as a water flow, so its unit and mask stay as they
    // are when the unit of Q is switched.
    neu(
        TtbFeld::QLuft, "QLuftFld", "Luftleistung QL", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.QLuft; }, true);
    QLuftLab2 = eingabe("QLuftLab2");
    neu(
        TtbFeld::kein, "QLuftBrFld", "Luftleistung qL", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qLuft1; }, true);
    neu(
        TtbFeld::kein, "hStrVhdFld", "vorh. Filterstrecke h' vhd.", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.hStrVhd; }, true);
    FilterLenLab = new QLabel(this);
    FilterLenLab->setObjectName(QStringLiteral("FilterLenLab"));
    LabFarbe(FilterLenLab, cTbGrau);
    neu(
        TtbFeld::kein, "hStrErfFld", "erf. Filterstrecke h' erf.", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.hStrErf; }, true);
    neu(
        TtbFeld::kein, "qVhdFld", "Fassungsvermögen q vhd.", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qVhd; }, true, true);
    neu(
        TtbFeld::kein, "hStrSichFld", "Reserve Filterstrecke", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.hStrRes; }, true);
    neu(
        TtbFeld::kein, "qSichFld", "Reserve Fassungsvermögen", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qSich; }, true, true);
    for (const char* n : {"hStrSichFld", "qSichFld"})
        for (TFeld& f : FFelder)
            if (f.Fld->objectName() == QLatin1String(n)) LabFarbe(f.Lab, cTbGrau);
    for (QLabel* l : FQEinheiten) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    // The small buttons.
    auto knopf = [this](const char* name, int bild, const char* hint, std::function<void()> klick) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        // A click on such a button leaves the focus in the current field, so that field's exit
        // rule does not run. PopupKlick and TBSelRwClick therefore read the fields themselves
        // first.
        b->setFocusPolicy(Qt::NoFocus);
        // Only the number of the picture is stored here. The icons are assigned once in
        // FormActivate, and later changes set property and icon together.
        b->setProperty(cImageIndexProp, bild);
        if (hint) b->setToolTip(QString::fromUtf8(hint));
        if (klick) connect(b, &QToolButton::clicked, this, std::move(klick));
        return b;
    };
    const char* lst = "Nachschlageliste öffnen";
    const char* kInfo = "Infos über den k-Wert anzeigen";
    const char* zInfo = "Infos über den Zuschlag anzeigen";
    const char* hilfe = "Hilfe zu diesem Wert";
    auto info = [this](const std::string& text, int ctx) { InfoMsgAt(Q(text), QCursor::pos(), ctx); };
    // The list buttons pass the text of a context menu item to PopupKlick and so get the same
    // reading, recalculation and display as the menu.
    TBkuLst = knopf("TBkuLst", 28, lst, [this] { PopupKlick("k-Wert wählen", M.kListeFeld(true)); });
    TBkdLst = knopf("TBkdLst", 28, lst, [this] { PopupKlick("k-Wert wählen", M.kListeFeld(false)); });
    TBBrLst = knopf("TBBrLst", 28, lst, [this] { PopupKlick("Brunnenmaße wählen", TtbFeld::dBr); });
    // In aquifer type 5 ku and kd change places: SetLayout puts this button in the row of kdk
    // there, so it must explain kd. The button beside kSeb takes ku in the same way.
    TBkuInfo = knopf("TBkuInfo", 40, kInfo,
                     [this] { ExecInfoDlgK(M.FGwL.GwT == 5 ? M.FGwL.kd : M.FGwL.ku, M.FGwL.GwT, kInf_ku); });
    TBkdInfo = knopf("TBkdInfo", 40, kInfo,
                     [this] { ExecInfoDlgK(M.FGwL.GwT == 5 ? M.FGwL.ku : M.FGwL.kd, M.FGwL.GwT, kInf_kd); });
    TBunvkInfo = knopf("TBunvkInfo", 40, zInfo, [this] { ExecInfoDlgZuschlag(M.FBrAnl.Info); });
    TBVakInfo = knopf("TBVakInfo", 40, zInfo, [this, info] { info(M.VakInfoText(), -1); });
    TBBrAbstInfo = knopf("TBBrAbstInfo", 40, "Infos über den Abstand anzeigen",
                         [this, info] { info(M.BrAbstInfoText(), -1); });
    TBAreInfo = knopf("TBAreInfo", 40, "Infos zum Ersatzradius anzeigen",
                      [this, info] { info(M.AReInfoText(), 440); });
    TBdWirkInfo = knopf("TBdWirkInfo", 26, hilfe, [this, info] { info(M.dWirkInfoText(), -1); });
    TBhAbsInfo = knopf("TBhAbsInfo", 26, hilfe, [] { ZeigeHilfe(434); });
    TBVglWInfo = knopf("TBVglWInfo", 16, hilfe, [] { ZeigeHilfe(421); });
    TBSelRw = knopf("TBSelRw", 55, "Reichweite einstellen", [this] { TBSelRwClick(); });
    TBGwTWechsel = knopf("TBGwTWechsel", 50, "Oberfläche einstellen", [this] { VDimGwTWechsel(*this); });
    TBQSch = knopf("TBQSch", 26, "Wassermenge pro Schicht zeigen", [this] { TBQSchClick(); });
    VerfOkPan = new QFrame(this);
    VerfOkPan->setObjectName(QStringLiteral("VerfOkPan"));
    VerfOkPan->setFrameShape(QFrame::StyledPanel);
    auto* vh = new QHBoxLayout(VerfOkPan);
    vh->setContentsMargins(4, 0, 4, 0);
    TBVerfahren = knopf("TBVerfahren", 33, nullptr, [this] { ExecVerfOkDlg(M.FGwL.kd.k, M.FOpt.BrT); });
    TBVerfahren->setParent(VerfOkPan);
    vh->addWidget(TBVerfahren);
    vh->addWidget(new QLabel(QStringLiteral("Verfahren anwendbar?"), VerfOkPan), 1);

    auto* body = new QHBoxLayout;
    // The grids stay empty until SetLayout knows the aquifer type. The widgets are already
    // children of the dialog by then, so the grids merely position them.
    FLinks = new QGridLayout;
    FRechts = new QGridLayout;
    for (QGridLayout* g : {FLinks, FRechts}) {
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(0);
    }
    body->setContentsMargins(10, 0, 10, 0);
    body->setSpacing(24);
    body->addLayout(FLinks);
    body->addLayout(FRechts);
    body->addStretch(1);
    main->addLayout(body);
    main->addStretch(1);
    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({250, 250, 75, 75, 125, 500});
    StBar->setMouseTracking(true);
    StBar->installEventFilter(this);
    main->addWidget(StBar);
    StdFormCreate(TGroesse::Frei);
}

namespace {

// Empties a grid without destroying its widgets: a layout item does not own the widget it places.
// The row heights and stretches must be reset separately, because a QGridLayout keeps its rows
// when the items go, and old heights would leave gaps in a shorter arrangement.
void Leere(QGridLayout* g)
{
    while (QLayoutItem* it = g->takeAt(0))
        delete it;
    for (int r = 0; r < g->rowCount(); ++r) {
        g->setRowMinimumHeight(r, 0);
        g->setRowStretch(r, 0);
    }
}

} // namespace

// Works in two stages. Visibility and enabling are set on each call, so it can be called after any
// change; the rows are placed again and the window resized only when the type has changed.
void TtbVDimDlg::SetLayout()
{
    const int GwT = M.FGwL.GwT;
    const bool vak = M.istVakuum();
    // Hides or shows field, label and unit together. The search is by object name because several
    // of these fields share the id kein.
    auto zeige = [this](const char* name, bool on) {
        for (TFeld& f : FFelder)
            if (f.Fld->objectName() == QLatin1String(name)) {
                f.Fld->setVisible(on);
                f.Lab->setVisible(on);
                f.Einh->setVisible(on);
            }
    };
    // Lambda and ln(R/ARe) use the same row on the right, so exactly one of them is visible:
    // Lambda for type 4, the ratio for the others.
    zeige("LambdaFld", GwT == 4);
    zeige("VglWertFld", GwT != 4);
    zeige("mEffFld", istGespTyp(GwT));
    zeige("kumFld", istGespTyp(GwT));
    zeige("kukFld", GwT == 4);
    zeige("kdmFld", istGespTyp(GwT));
    zeige("kSebFld", GwT == 5);
    zeige("puFld", vak);
    zeige("zuVakFld", vak);
    zeige("QLuftFld", vak);
    zeige("QLuftBrFld", vak);
    puMaxLab->setVisible(vak);
    // Enabling has an effect beyond the display: LeseWerte skips disabled fields, so the model's
    // value is left alone while the field is locked here.
    Feld(TtbFeld::hAbs)->Fld->setEnabled(M.FGwL.istGesp());
    Feld(TtbFeld::kuk)->Fld->setEnabled(!M.FGwL.istEchtGesp());
    Feld(TtbFeld::kum)->Fld->setEnabled(!M.FOpt.mitNN);
    Feld(TtbFeld::kdk)
        ->Lab->setText(GwT == 5 ? QStringLiteral("k-Wert für Reichweite")
                                : QStringLiteral("k-Wert durchlässige Schicht"));
    // dFil, mEff share the rows of dBr and hTa; Q⁺ shows the layer button in place of its unit.
    Feld(TtbFeld::dFil)->Lab->hide();
    Feld(TtbFeld::dBr)->Einh->hide();
    Feld(TtbFeld::kein)->Lab->hide();
    // For type 5 the unit gives way to the button for the layer inflows, which is placed in the
    // same cell.
    for (TFeld& f : FFelder)
        if (f.Fld->objectName() == QLatin1String("QPlusFld")) f.Einh->setVisible(GwT != 5);
    TBQSch->setVisible(GwT == 5);
    TBkuLst->setVisible(GwT == 5 || (GwT == 4 && Feld(TtbFeld::kuk)->Fld->isEnabled()));
    TBkdLst->setVisible(true);
    // isVisibleTo asks whether the button would be visible once the dialog is. isVisible would be
    // false for all children while the dialog is not yet shown.
    TBkuInfo->setVisible(GwT == 4 || TBkuLst->isVisibleTo(this));
    // Sets the lock from the model's flag each time, which also ends a temporary release by Unlock
    // unless the flag has been set meanwhile.
    Feld(TtbFeld::dBrWirk)->Fld->SetReadOnly(!M.FBrAnl.getInfo(TBrAnl::infodBrWi));

    // The rows: placed again only when the aquifer or installation type changed.
    const int art = GwT * 2 + (vak ? 1 : 0);
    // Doubling the type leaves the last digit for the vacuum flag, so no two combinations meet:
    // type 4 gives 8 without and 9 with vacuum, type 5 gives 10 and 11. An equal number means that
    // the rows are already right.
    if (art == FZeilenArt) return;
    FZeilenArt = art;
    Leere(FLinks);
    Leere(FRechts);
    TOvcBaseEntryField* GrLFld = Feld(TtbFeld::GrL)->Fld;
    const int h = GrLFld->sizeHint().height();
    const int f = static_cast<int>(Round(1.3 * h));
    // Two half fields and the gap between them are as wide as one full field: with a spacing of 6
    // a half is (110 - 6) / 2 = 52, and 52 + 6 + 52 = 110.
    const int breit = 110, halb = (breit - FLinks->horizontalSpacing()) / 2;
    if (TB) {
        const int tb = TB->sizeHint().height();
        // The cast holds because the constructor gives the dialog a QVBoxLayout.
        static_cast<QBoxLayout*>(layout())->setSpacing(static_cast<int>(Round(0.27 * tb)));
    }

    // Left: label, field (or two half fields), unit, list button, info button.
    int r = 0;
    // Places one row and advances r, which is shared with the code around it. A single field spans
    // columns 1 and 2; with a second field each takes one of them, and only the unit of the second
    // is shown, standing for both.
    auto links = [&](TFeld* a, TFeld* b, QWidget* lst, QWidget* inf) {
        FLinks->setRowMinimumHeight(r, f);
        FLinks->addWidget(a->Lab, r, 0);
        a->Einh->setVisible(!b);
        if (b) {
            a->Fld->setFixedWidth(halb);
            b->Fld->setFixedWidth(halb);
            FLinks->addWidget(a->Fld, r, 1);
            FLinks->addWidget(b->Fld, r, 2);
            FLinks->addWidget(b->Einh, r, 3);
        }
        else {
            a->Fld->setFixedWidth(breit);
            FLinks->addWidget(a->Fld, r, 1, 1, 2);
            FLinks->addWidget(a->Einh, r, 3);
        }
        if (lst) FLinks->addWidget(lst, r, 4);
        if (inf) FLinks->addWidget(inf, r, 5);
        ++r;
    };
    auto F = [this](TtbFeld id) { return Feld(id); };
    TFeld* mEff = nullptr;
    for (TFeld& x : FFelder)
        if (x.Fld->objectName() == QLatin1String("mEffFld")) mEff = &x;
    links(F(TtbFeld::GrL), nullptr, nullptr, nullptr);
    links(F(TtbFeld::GrB), nullptr, nullptr, nullptr);
    links(F(TtbFeld::tSohle), nullptr, TBGwTWechsel, nullptr);
    links(F(TtbFeld::cSohle), nullptr, nullptr, nullptr);
    if (istEchtGespTyp(GwT))
        links(F(TtbFeld::hAbs), nullptr, nullptr, TBhAbsInfo);
    else
        links(F(TtbFeld::hAbs), nullptr, TBhAbsInfo, nullptr);
    links(F(TtbFeld::dBrGr), nullptr, nullptr, nullptr);
    // A narrow empty row separates the pit data from the soil data. It counts in r and later in
    // the sum of the heights.
    FLinks->setRowMinimumHeight(r++, 4);
    if (GwT == 5) {
        links(F(TtbFeld::kdk), nullptr, TBkuLst, TBkuInfo);
        links(F(TtbFeld::kSeb), nullptr, TBkdLst, TBkdInfo);
        links(F(TtbFeld::TSt), nullptr, nullptr, nullptr);
        links(F(TtbFeld::hTa), nullptr, nullptr, nullptr);
    }
    else if (istGespTyp(GwT)) {
        links(F(TtbFeld::kum), nullptr, nullptr, nullptr);
        if (GwT == 4) links(F(TtbFeld::kuk), nullptr, TBkuLst, TBkuInfo);
        links(F(TtbFeld::kdm), nullptr, nullptr, nullptr);
        links(F(TtbFeld::kdk), nullptr, TBkdLst, TBkdInfo);
        links(F(TtbFeld::TSt), nullptr, nullptr, nullptr);
        links(F(TtbFeld::hTa), mEff, nullptr, nullptr);
    }
    else {
        links(F(TtbFeld::kdk), nullptr, TBkdLst, TBkdInfo);
        links(F(TtbFeld::TSt), nullptr, nullptr, nullptr);
        links(F(TtbFeld::hTa), nullptr, nullptr, nullptr);
    }
    links(F(TtbFeld::dBr), F(TtbFeld::dFil), TBBrLst, nullptr);
    if (vak) {
        links(F(TtbFeld::pu), nullptr, nullptr, nullptr);
        // links has already advanced r, so the row just placed is r - 1. The label may span the
        // two button columns because this row has no buttons.
        FLinks->addWidget(puMaxLab, r - 1, 4, 1, 2);
    }
    links(F(TtbFeld::dBrWirk), nullptr, nullptr, TBdWirkInfo);
    FLinks->setRowMinimumHeight(r, f);
    FLinks->addWidget(BrZLab, r, 0);
    BrZSpin->setFixedWidth(breit);
    FLinks->addWidget(BrZSpin, r++, 1, 1, 2);
    links(F(TtbFeld::BrAbst), nullptr, nullptr, TBBrAbstInfo);
    links(F(TtbFeld::zuLeer), nullptr, nullptr, nullptr);
    links(F(TtbFeld::zuUnvk), nullptr, nullptr, TBunvkInfo);
    if (vak) links(F(TtbFeld::zuVak), nullptr, nullptr, TBVakInfo);
    // Index of the last field row on the left. The extra row after it takes up spare height, so
    // the field rows are not pulled apart when the window grows.
    const int letzte = r - 1;
    FLinks->setRowStretch(r, 1);

    // Right: label, field, unit, mark or button; starting at the row of GrLFld.
    r = 0;
    // Places one result row on the right and advances r. The name must be the object name of an
    // existing field. neben and neben2 go into the same cell, so at most one of them may be
    // visible: ZeigeKnoepfe shows either AreLab2 or TBAreInfo.
    auto rechts = [&](const char* name, QWidget* neben, QWidget* neben2 = nullptr) {
        TFeld* x = nullptr;
        for (TFeld& y : FFelder)
            if (y.Fld->objectName() == QLatin1String(name)) x = &y;
        FRechts->setRowMinimumHeight(r, f);
        FRechts->addWidget(x->Lab, r, 0);
        x->Fld->setFixedWidth(breit);
        FRechts->addWidget(x->Fld, r, 1);
        FRechts->addWidget(x->Einh, r, 2);
        if (neben) FRechts->addWidget(neben, r, 3);
        if (neben2) FRechts->addWidget(neben2, r, 3);
        ++r;
    };
    auto leer = [&] { FRechts->setRowMinimumHeight(r++, f); };
    rechts("RwFld", TBSelRw);
    rechts("ErsRFld", AreLab2, TBAreInfo);
    if (GwT == 4)
        rechts("LambdaFld", nullptr);
    else
        rechts("VglWertFld", TBVglWInfo);
    leer();
    rechts("QFld", QLab2);
    rechts("QPlusFld", nullptr);
    // Puts the button into the unit cell of the Q⁺ row just placed; for type 5 the unit there is
    // hidden.
    FRechts->addWidget(TBQSch, r - 1, 2);
    rechts("qErfFld", nullptr);
    rechts("sebFld", nullptr);
    if (vak) {
        rechts("QLuftFld", QLuftLab2);
        rechts("QLuftBrFld", nullptr);
    }
    else {
        // Without vacuum a single blank row stands where the two rows for the air flow would be.
        leer();
    }
    rechts("hStrVhdFld", FilterLenLab);
    rechts("hStrErfFld", nullptr);
    rechts("qVhdFld", nullptr);
    rechts("hStrSichFld", nullptr);
    rechts("qSichFld", nullptr);
    FRechts->setRowMinimumHeight(r, f);
    VerfOkPan->setFixedHeight(f);
    FRechts->addWidget(VerfOkPan, r, 0, 1, 4);
    FRechts->setRowStretch(r + 1, 1);
    FRechts->setColumnMinimumWidth(3, 60);

    // The form reaches 4.5 field heights below the top of the last left row.
    int oben = 0;
    // Adds the rows above the last one. With a field height of 20 a row is 26 high; type 5 without
    // vacuum then has 15 such rows and the gap of 4 above the last row, together 394. Adding 4.5 *
    // 20 = 90 gives 484, to which toolbar and spacing are added.
    for (int i = 0; i < letzte; ++i)
        oben += FLinks->rowMinimumHeight(i);
    const int tb = TB ? TB->sizeHint().height() : 0;
    const int soll = tb + layout()->spacing() + oben + static_cast<int>(Round(4.5 * h));
    layout()->activate();
    // The width never shrinks here and neither measure falls below the layout's minimum, so a
    // window widened by the user keeps its width when the type changes.
    resize(std::max(width(), minimumSizeHint().width()), std::max(soll, minimumSizeHint().height()));
}

// Brings buttons, "Eingabe" marks and menu items into line with the model. ZeigeWerte calls it
// near its end, when the model has been checked, so callers need not do so.
void TtbVDimDlg::ZeigeKnoepfe()
{
    const TtbMenues m = M.EnableMenus();
    const int GwT = M.FGwL.GwT;
    const bool vak = M.istVakuum();
    TBkuInfo->setEnabled(m.TBkuInfo);
    TBkdInfo->setEnabled(m.TBkdInfo);
    TBBrAbstInfo->setEnabled(m.TBBrAbstInfo);
    TBAreInfo->setEnabled(m.TBAreInfo);
    // Info button and "Eingabe" mark share a cell and exclude each other: a radius entered by hand
    // has no derivation to explain.
    TBAreInfo->setVisible(!M.AReEingabe());
    AreLab2->setVisible(M.AReEingabe());
    QLab2->setVisible(M.QEingabe());
    QLuftLab2->setVisible(vak && M.QLuftEingabe());
    // A surcharge has an explanation only when it has a value, so the button disappears while it
    // is undefined.
    TBunvkInfo->setVisible(notBad(M.FBauGr.zuUnvk));
    TBVakInfo->setVisible(vak && notBad(M.FBauGr.zuVak));
    TBdWirkInfo->setVisible(vak && notBad(M.FBrAnl.pu));
    TBhAbsInfo->setVisible(M.hAbsInfoSichtbar());
    TBGwTWechsel->setVisible(istEchtGespTyp(GwT) && M.GwTWechselMoeglich());
    FilterLenLab->setVisible(!M.FilterLenText().empty());
    const TtbMarke v = M.VglWertMarke();
    TBVglWInfo->setVisible(GwT != 4 && v.Bild != 0);
    if (v.Bild != 0) {
        TBVglWInfo->setProperty(cImageIndexProp, v.Bild);
        // The property alone does not change the picture on screen, so the icon is set as well.
        // Without ResDlg the number is kept for a later assignment.
        if (ResDlg) TBVglWInfo->setIcon(ResDlg->myImageLst->Icon(v.Bild));
    }
    // The layer inflows: complete, the button shows them; otherwise it explains the mean k.
    const bool vollst = M.QSchVollstaendig();
    TBQSch->setProperty(cImageIndexProp, vollst ? 26 : 40);
    if (ResDlg) TBQSch->setIcon(ResDlg->myImageLst->Icon(vollst ? 26 : 40));
    TBQSch->setToolTip(vollst ? QStringLiteral("Wassermenge pro Schicht zeigen")
                              : QStringLiteral("Hilfe zu diesem Wert"));
    SetzeVerfOkBtn(TBVerfahren, M.FGwL.kd.k, M.FBauGr.hAbs, M.FOpt.BrT);
    FMenu["Q nach Davidenkoff"]->setEnabled(m.miDavid);
    VDimSetzeMenues(*this);
    FMenu["Parametervariationen..."]->setEnabled(m.miParamVar);
}

void TtbVDimDlg::ZeigeStatus()
{
    ShowPrjStatus(StBar, 6, M.FGwL.GwT, M.FOpt.BrT, M.FOpt.mitNN, M.FOpt.mitEE, FPrj.FN);
    // Panel 4 shows whether the well count follows automatically. The code below finds its label
    // by object name and leaves the style alone if there is none.
    StBar->SetPanelText(4, M.BrZAuto() ? QStringLiteral("BrZ auto: ✓") : QStringLiteral("BrZ auto: ✗"));
    if (QWidget* p = StBar->findChild<QLabel*>(QStringLiteral("Panel4")))
        p->setStyleSheet(M.BrZAuto() ? QStringLiteral("color: #209020; font-weight: bold;") : QString());
}

// Sets mask and unit text of the water flows for the model's current unit. After a change of unit
// it belongs before ZeigeWerte, so that the new numbers meet the right mask. The cast is valid
// because none of the flow fields was created as a k-value field.
void TtbVDimDlg::SetzeQMasken()
{
    for (TFeld& f : FFelder)
        if (f.Fluss) static_cast<TOvcPictureField*>(f.Fld)->SetPictureMask(Q(M.QMaske()));
    for (QLabel* l : FQEinheiten)
        l->setText(Q(M.QEinheit()));
}

// Single place for the style of a marked field. It remembers the style that was asked for and adds
// the lock background only to the widget that is locked, so a new mark from ZeigeWerte does not
// wipe out the lock.
void TtbVDimDlg::Stil(QWidget* w, const QString& css)
{
    if (!w) return;
    w->setProperty(cMarkeProp, css);
    QString c = css;
    if (w == FVerriegelt) c += QStringLiteral("background-color: %1;").arg(Farbe(cTbVerriegelt).name());
    w->setStyleSheet(c);
}

// Moves the lock background to w, or removes it when w is null. FVerriegelt must change before the
// two calls of Stil, because Stil compares with it; otherwise the old field would keep the
// background.
void TtbVDimDlg::SetzeVerriegelt(QWidget* w)
{
    QWidget* alt = FVerriegelt;
    FVerriegelt = w;
    if (alt) Stil(alt, alt->property(cMarkeProp).toString());
    if (w) Stil(w, w->property(cMarkeProp).toString());
}

void TtbVDimDlg::SetzeKMasken()
{
    // These three fields are the ones created with k set, so the cast to TOvcSimpleField holds for
    // them.
    for (TtbFeld id : {TtbFeld::kuk, TtbFeld::kdk, TtbFeld::kSeb})
        SetSFExpMask(static_cast<TOvcSimpleField*>(Feld(id)->Fld), M.FOpt.mitEE);
}

// The names of the depth fields depend on aquifer type and height system, so this must run after a
// change of either, in addition to ZeigeWerte.
void TtbVDimDlg::SetzeHoehenLabels()
{
    const TtbHoehenLabels l = HoehenLabels(M.FGwL.GwT, M.FOpt.mitNN);
    SetSchichtLabels(nullptr, Feld(TtbFeld::TSt)->Lab, Feld(TtbFeld::kum)->Lab, Feld(TtbFeld::kuk)->Lab,
                     Feld(TtbFeld::kdm)->Lab, nullptr, M.FGwL.GwT, M.FOpt.mitNN);
    Feld(TtbFeld::tSohle)->Lab->setText(Q(l.tSohle));
    Feld(TtbFeld::hAbs)->Lab->setText(Q(l.hAbs));
    Feld(TtbFeld::hTa)->Lab->setText(Q(l.hTa));
    // Only the caption changes. The key in FMenu and the text captured by the connection stay, so
    // MenueKlick still recognises the item.
    FMenu["Absenkung in der Entfernung x..."]->setText(Q(l.miAbsX));
}

void TtbVDimDlg::FormActivate()
{
    // A window can be activated repeatedly, for instance after a sub-dialog closes. Only the first
    // time may prepare the model, or the user's input would be treated as a fresh start.
    if (FAktiviert) return;
    FAktiviert = true;
    // Comes first, because the layout, the labels and the masks below are all derived from the
    // model's state.
    M.Aktiviere();
    SetLayout();
    ZeigeStatus();
    SetzeHoehenLabels();
    SetzeQMasken();
    SetzeKMasken();
    // ResDlg must exist here. The pictures can only be assigned once the buttons carry their
    // numbers, which the constructor has seen to.
    SetSpeedBtnImages(this, *ResDlg->myImageLst);
    M.PruefeUnvollk();
    ZeigeWerte(2);
    setWindowTitle(Q(M.Caption()));
}

// Copies the user's input into M without calculating. Modes 0 and 2 do the same here and any other
// mode does nothing.
void TtbVDimDlg::LeseWerte(int mode)
{
    if (mode != 0 && mode != 2) return;
    for (TFeld& f : FFelder) {
        // Hidden and disabled fields do not apply to the present type and must not overwrite the
        // model. Results are skipped even when unlocked: a Q entered by hand reaches the model
        // through FeldExit in FeldVerlassen instead.
        if (f.Ergebnis || f.Id == TtbFeld::kein || !f.Fld->isVisibleTo(this) || !f.Fld->isEnabled()) continue;
        // Distance, effective diameter and surcharges can be calculated or entered. They are read
        // only when the value is the user's own, since the displayed number is rounded and would
        // replace the exact calculated one; the effective diameter is left entirely to FeldExit.
        if (f.Id == TtbFeld::BrAbst && !M.FBrAnl.getInfo(TBrAnl::infoBrAbst)) continue;
        if (f.Id == TtbFeld::dBrWirk) continue;
        if (f.Id == TtbFeld::zuUnvk && M.FBrAnl.getUnvkArt() != TBrAnl::infoUnvkEingabe) continue;
        if (f.Id == TtbFeld::zuVak && !f.Fld->Modified()) continue;
        const bool leer = f.Fld->Uninitialized() || f.Fld->text().trimmed().isEmpty();
        // An empty field means "undefined", not zero, and the model tells the two apart through
        // istBad and notBad.
        double v = leer ? cUndef : f.Fld->AsExtended();
        // As a depth below the water level, 0 is taken as no entry for these two. In the NN system
        // 0 is an ordinary height and is kept.
        if ((f.Id == TtbFeld::TSt || f.Id == TtbFeld::hTa) && !M.FOpt.mitNN && notBad(v) && v == 0)
            v = cUndef;
        // An unchanged field keeps the record's value bit for bit.
        if (!f.Fld->EverModified()) continue;
        f.Wert(M) = v;
    }
    // The well count has no undefined state and is read on each call that gets this far.
    M.FBrAnl.BrZ = static_cast<std::uint16_t>(BrZSpin->value());
}

// Writes the model to the form. Modes 0 and 2 refresh all fields; mode 1 refreshes the results and
// the three inputs that the calculation can change itself, and spares the input field the user is
// in.
void TtbVDimDlg::ZeigeWerte(int mode)
{
    for (TFeld& f : FFelder) {
        if (!f.Ergebnis && mode != 0 && mode != 2 && f.Id != TtbFeld::BrAbst && f.Id != TtbFeld::hAbs &&
            f.Id != TtbFeld::dBrWirk)
            continue;
        if (f.Fld->hasFocus() && mode == 1 && !f.Ergebnis) continue;
        double x = f.Wert(M);
        // Infinite results and NaN are treated as undefined and appear as an empty field, not as a
        // number.
        if (!std::isfinite(x)) x = cUndef;
        f.Fld->SetValueAndState(notBad(x) ? x : 0, istBad(x));
        // Marks the content as coming from the program, so FeldVerlassen does not take it for
        // input. Whether a field was ever edited is a separate state, EverModified, which
        // LeseWerte asks for.
        f.Fld->SetModified(false);
    }
    {
        // Without the blocker setValue would call BrZSpinChange, which reads the form while it is
        // half filled and calls this method again.
        const QSignalBlocker b(BrZSpin);
        BrZSpin->setValue(M.FBrAnl.BrZ);
    }
    auto fld = [this](const char* name) { return findChild<TOvcBaseEntryField*>(QLatin1String(name)); };
    auto male = [this](QWidget* w, const TtbMarke& m) { Stil(w, Css(m)); };
    male(fld("hStrSichFld"), M.ReserveMarke());
    male(fld("qSichFld"), M.ReserveMarke());
    male(fld("sebFld"), M.SebMarke());
    male(fld("dFilFld"), {M.dFilFarbe(), false, 0});
    male(fld("puFld"), {M.puFarbe(), false, 0});
    male(fld("hTaFld"), {M.mEffFarbe(), false, 0});
    male(fld("mEffFld"), {M.mEffFarbe(), false, 0});
    male(fld("VglWertFld"), M.VglWertMarke());
    static_cast<TOvcPictureField*>(fld("VglWertFld"))->SetPictureMask(Q(M.VglWertMaske()));
    Feld(TtbFeld::ErsR)->Lab->setText(Q(M.AreLab1Text()));
    Feld(TtbFeld::Rw)->Lab->setText(Q(RwArtStr(M.FBauGr.RwArt, M.FBauGr.mitWeber, true)));
    FilterLenLab->setText(Q(M.FilterLenText()));
    // No limit for this k-value leaves the previous text standing.
    if (const auto t = PMaxText(M.FGwL.kd.k)) puMaxLab->setText(Q(*t));
    // Field, label and the four menu items follow this one result, so they cannot disagree about
    // which surcharge methods are possible.
    const TtbUnvk u = M.PruefeUnvollk();
    Feld(TtbFeld::zuUnvk)->Fld->setEnabled(u.FeldAktiv);
    LabFarbe(Feld(TtbFeld::zuUnvk)->Lab, u.FeldAktiv ? cTbBlau : cTbHellblau, u.FeldAktiv);
    FMenu["Unvk. Brunnen: Forchheimer"]->setEnabled(u.Forchheimer);
    FMenu["Unvk. Brunnen: Breitenöder"]->setEnabled(u.Forchheimer);
    FMenu["Unvk. Brunnen: Faustformel"]->setEnabled(u.Faustformel);
    FMenu["Unvk. Brunnen: Eingabe"]->setEnabled(u.Eingabe);
    const std::uint8_t art = M.FBrAnl.getUnvkArt();
    FMenu["Unvk. Brunnen: Forchheimer"]->setChecked(art == 2);
    FMenu["Unvk. Brunnen: Breitenöder"]->setChecked(art == 1);
    FMenu["Unvk. Brunnen: Faustformel"]->setChecked(art == 8);
    FMenu["Unvk. Brunnen: Eingabe"]->setChecked(art == 4);
    ZeigeKnoepfe();
    ZeigeStatus();
}

// Exit rule of a field: the model receives the input, decides what follows from it, and returns
// wishes for the unit, the focus and a new well count, which are carried out here in that order.
void TtbVDimDlg::FeldVerlassen(TtbFeld id)
{
    TFeld* f = Feld(id);
    // While the dialog closes, fields lose the focus as well; their exit must then no longer
    // calculate.
    if (!f || FSchliesst) return;
    FLastFld = id;
    // Passing through a field unchanged costs nothing. The safety margin cSohle is the exception
    // and has its rule applied on each exit.
    if (!f->Fld->Modified() && id != TtbFeld::cSohle) return;
    // A result that was opened for entry is locked again as soon as a value has been typed. Left
    // without a change it stays open until Escape, see EscapeStufe.
    if (id == TtbFeld::QLuft || id == TtbFeld::ErsR || id == TtbFeld::Q || id == TtbFeld::Rw) {
        f->Fld->SetReadOnly(true);
        f->Fld->SetTabStop(false);
    }
    const bool leer = f->Fld->Uninitialized() || f->Fld->text().trimmed().isEmpty();
    // Taken from the field before ZeigeWerte overwrites it, and handed over separately because
    // LeseWerte passes over some fields, for example an unlocked result.
    const double wert = leer ? cUndef : f->Fld->AsExtended();
    LeseWerte(0);
    const TtbExit e = M.FeldExit(id, wert);
    // The mask must fit the new unit before the numbers are written.
    if (e.QWechsel) SetzeQMasken();
    ZeigeWerte(2);
    SetLayout();
    if (e.Fokus != TtbFeld::kein) {
        if (e.Fokus == TtbFeld::BrZ)
            BrZSpin->setFocus();
        else if (TFeld* z = Feld(e.Fokus))
            z->Fld->setFocus();
    }
    if (e.BrZBerechnen && M.BrZBerechenbar()) {
        M.BerechneBrZ();
        ZeigeWerte(2);
    }
    // With the lock on, the user tries several values in the same field, so the focus returns to
    // it. This stands last to prevail over the focus wished for above.
    if (M.FLockFld) f->Fld->setFocus();
}

// Mode 1 refreshes the results while the user is still changing the count. The fuller exit rule
// for the count runs in eventFilter when the spin box loses the focus.
void TtbVDimDlg::BrZSpinChange(int n)
{
    LeseWerte(0);
    M.BrZGeaendert(n);
    ZeigeWerte(1);
}

// Opens a locked result for entry and goes there. The value is taken over when the field is left,
// not here.
void TtbVDimDlg::Unlock(TtbFeld id)
{
    TFeld* f = Feld(id);
    if (!f) return;
    f->Fld->SetReadOnly(false);
    f->Fld->SetTabStop(true);
    f->Fld->setFocus();
}

// Builds a new menu from the model's list for the given field. The caller must show it and see to
// its deletion; eventFilter sets WA_DeleteOnClose for this.
QMenu* TtbVDimDlg::Popup(TtbFeld Fokus)
{
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("tbPopUpMen"));
    m->setProperty(cHilfeProp, cPopupHilfe);
    m->installEventFilter(this);
    for (const TtbPopupItem& i : M.Popup(Fokus)) {
        if (!i.Sichtbar) continue;
        QAction* a = m->addAction(Q(i.Text));
        a->setProperty(cHilfeProp, i.Hilfe);
        a->setEnabled(i.Aktiv);
        // Only a ticked item is made checkable, so the others show no empty box.
        a->setCheckable(i.Haken);
        a->setChecked(i.Haken);
        connect(a, &QAction::triggered, this, [this, t = i.Text, Fokus] { PopupKlick(t, Fokus); });
    }
    return m;
}

// Carries out a context menu item or list button, recognised by its text; Fokus is the field it
// was opened on. Unless the item merely opens a field, the model is calculated and shown again at
// the end, so the single actions need not do it.
void TtbVDimDlg::PopupKlick(const std::string& t, TtbFeld Fokus)
{
    LeseWerte(2);
    if (t == "Ersatzradius eingeben") {
        // Opening a field has changed no value yet, so the four cases return without calculating.
        // Showing the values again is left to the exit from the field.
        Unlock(TtbFeld::ErsR);
        return;
    }
    if (t == "Wasserandrang eingeben") {
        Unlock(TtbFeld::Q);
        return;
    }
    if (t == "Luftmenge eingeben") {
        Unlock(TtbFeld::QLuft);
        return;
    }
    if (t == "Vakuumdurchmesser vorgeben") {
        Unlock(TtbFeld::dBrWirk);
        return;
    }
    if (t == "Ersatzradius berechnen: Ersatzkreis") M.ErsRBerechnen(1);
    if (t == "Ersatzradius berechnen: η - Methode") M.ErsRBerechnen(2);
    if (t == "Wasserandrang berechnen") M.QBerechnen();
    if (t == "Brunnenabstand berechnen") M.BrAbstBerechnen();
    if (t == "Luftmenge berechnen") M.QLuftBerechnen();
    if (t == "Nach Kovacs berechnen") M.NachKovacs();
    if (t == "Brunnenzahl berechnen") M.BerechneBrZ();
    if (t == "Brunnenmaße wählen") BrunnenmasseWaehlen();
    if (t == "Neuberechnung") M.Neuberechnung(Cfg.Prj.ErsRArt);
    if (t == "Feld verriegeln" || t == "Feld entriegeln") {
        M.FLockFld = !M.FLockFld;
        // The spin box is not in FFelder and must be picked separately. For a menu opened on the
        // form itself w stays null and no field gets the background.
        QWidget* w = Fokus == TtbFeld::BrZ ? static_cast<QWidget*>(BrZSpin) : nullptr;
        if (TFeld* f = Feld(Fokus)) w = f->Fld;
        SetzeVerriegelt(M.FLockFld ? w : nullptr);
    }
    if (t == "k-Wert wählen") kWertWaehlen(Fokus);
    if (t == "Brunnenzahl automatisch") M.BrZAutoUmschalten();
    if (t == "k-Wert als Mittelwert") M.kAlsMittelwert(Fokus == TtbFeld::kSeb);
    if (t == "k-Wert unterste Schicht") M.kUntersteSchicht();
    if (t == "Zuschlag Forchheimer") M.UnvkMethode(TBrAnl::infoUnvkForchheimer);
    if (t == "Zuschlag Breitenöder") M.UnvkMethode(TBrAnl::infoUnvkBreitenoeder);
    if (t == "Zuschlag Faustformel") M.UnvkMethode(TBrAnl::infoUnvkFaustformel);
    if (t == "Zuschlag Eingabe") Feld(TtbFeld::zuUnvk)->Fld->setFocus();
    // The caption names one of the two units, but either text means the same action: switch to the
    // other one.
    if (t == "&Q in m³/s" || t == "&Q in m³/h") {
        M.WechsleQEinheit();
        SetzeQMasken();
    }
    M.Berechne();
    ZeigeWerte(2);
}

// Carries out a menu item by its text. The side calculations come first and end the method when
// they recognise it; the rest falls through to a common calculation and display.
void TtbVDimDlg::MenueKlick(const std::string& t)
{
    LeseWerte(2);
    if (VDimNebenRechnung(*this, t)) return;
    // Range and hydrogeology dialogs calculate and show their own results, so nothing may follow
    // them here.
    if (t == "Reichweite einstellen...") {
        TBSelRwClick();
        return;
    }
    if (t == "Hydrogeologie...") {
        Hydrogeologie();
        return;
    }
    if (t == "Unvk. Brunnen: Forchheimer") M.UnvkMethode(TBrAnl::infoUnvkForchheimer);
    if (t == "Unvk. Brunnen: Breitenöder") M.UnvkMethode(TBrAnl::infoUnvkBreitenoeder);
    if (t == "Unvk. Brunnen: Faustformel") M.UnvkMethode(TBrAnl::infoUnvkFaustformel);
    if (t == "Unvk. Brunnen: Eingabe") Feld(TtbFeld::zuUnvk)->Fld->setFocus();
    if (t == "Q nach Davidenkoff") Davidenkoff();
    M.Berechne();
    // The flag is up only while the well count is calculated, so that a nested call does not start
    // the calculation once more.
    if (M.BrZAuto() && !M.FBrZDoAuto) {
        M.FBrZDoAuto = true;
        M.BerechneBrZ();
        M.FBrZDoAuto = false;
    }
    ZeigeWerte(2);
}

// Hands the current state to a sub-dialog through the global PrjTmp, overwriting what was in it. M
// is left out of the NN system afterwards, so each caller must call ZuNN again if FOpt.mitNN is
// set, also after Cancel.
void TtbVDimDlg::FuellePrjTmp()
{
    LeseWerte(2);
    M.AusNN();
    PrjTmp.Init();
    PrjTmp.FN = FPrj.FN;
    PrjTmp.Notizen = M.FNotizen;
    PrjTmp.Opt = M.FOpt;
    PrjTmp.GwL = M.FGwL;
    PrjTmp.BauGr = M.FBauGr;
    PrjTmp.BrAnl = M.FBrAnl;
}

// Edits the aquifer on copies and takes them over on OK, including notes and options. Cancel
// leaves just the return to the display's height system to be done.
void TtbVDimDlg::Hydrogeologie()
{
    FuellePrjTmp();
    // The dialog of the open project's aquifer type, on the copies.
    const bool ok = FPrj.GwL.GwT == 5 ? ExecGeoSchDlg(PrjTmp) : ExecGeoStndDlg(PrjTmp);
    if (ok) {
        M.FGwL = PrjTmp.GwL;
        M.FBauGr = PrjTmp.BauGr;
        M.FBrAnl = PrjTmp.BrAnl;
        M.FNotizen = PrjTmp.Notizen;
        M.FChanged = true;
        if (PrjTmp.Opt.mitNN != M.FOpt.mitNN) M.FOpt.mitNN = PrjTmp.Opt.mitNN;
        M.FOpt = PrjTmp.Opt;
        SetzeKMasken();
        M.CalcmEff();
        M.Berechne();
        M.PruefeUnvollk();
    }
    // Tests the options after they were taken over: if the dialog switched to NN heights, the
    // depths are converted now, and if it switched them off, they stay depths.
    if (M.FOpt.mitNN) M.ZuNN();
    M.CalcmEff();
    SetLayout();
    SetzeHoehenLabels();
    ZeigeWerte(2);
}

// Shows the section for the current input. Nothing is copied back from PrjTmp; only the height
// system has to be restored.
void TtbVDimDlg::Schnitt()
{
    FuellePrjTmp();
    ExecSchnittDlg(PrjTmp, true);
    if (M.FOpt.mitNN) M.ZuNN();
}

// Starts the soil list with the model's present soil for this field and takes over the choice only
// on OK. Calculation and display follow in PopupKlick.
void TtbVDimDlg::kWertWaehlen(TtbFeld ziel)
{
    if (TFeld* f = Feld(ziel)) f->Fld->setFocus();
    TBodenRec r = M.BodenFuer(ziel);
    if (SelectBoden(r, M.FOpt.mitEE, false)) M.UebernimmBoden(ziel, r);
}

void TtbVDimDlg::TBNotizenClick()
{
    if (!EditNotizen(M.FNotizen)) return;
    M.FChanged = true;
    // The picture depends on the number of notes, so the number is renewed and the toolbar's
    // pictures are assigned again.
    TBNotizen->setProperty(cImageIndexProp, NotizenImgIdx(static_cast<int>(M.FNotizen.size())));
    if (ResDlg) ResDlg->setTBImageLst(TB);
}

void TtbVDimDlg::TBQSchClick()
{
    VDimQSchKnopf(*this);
}

void TtbVDimDlg::Davidenkoff()
{
    // Remembers the actual state of the model, so that it is put back into the NN system only if
    // it was there before.
    const bool warNN = M.FIstNN;
    M.AusNN();
    bool qStd = M.FOpt.qStd;
    if (ExecDavidDlg(M.FGwL, M.FBauGr, qStd)) {
        M.FChanged = true;
        if (qStd != M.FOpt.qStd) {
            // The dialog works on a separate flag. A difference is passed on through the model's
            // own switch, and the masks follow; the calculation and display come from MenueKlick.
            M.WechsleQEinheit();
            SetzeQMasken();
        }
    }
    if (warNN) M.ZuNN();
}

// Prepares PrjTmp itself, because the surcharge method has to be adapted for the dialog. On OK
// only the parameter ranges, the surcharge choice and the options come back, not the aquifer or
// pit data as a whole.
void TtbVDimDlg::Parametervariationen()
{
    LeseWerte(2);
    const bool warNN = M.FIstNN;
    M.AusNN();
    PrjTmp.Init();
    PrjTmp.FN = FPrj.FN;
    PrjTmp.Opt = M.FOpt;
    PrjTmp.GwL = M.FGwL;
    PrjTmp.BauGr = M.FBauGr;
    PrjTmp.BrAnl = M.FBrAnl;
    std::int32_t art = M.FBrAnl.pUnvkArt;
    // -1 means that no method has been chosen for the variations yet; the method of the main
    // calculation is then the starting point.
    if (art == -1) art = M.FBrAnl.getUnvkArt();
    // The choice knows five methods; anything else is no surcharge.
    if (art != 1 && art != 2 && art != 4 && art != 8) art = 0;
    // Examples: a stored -1 with main method 8 passes 8; a stored -1 with a main method outside
    // the known values passes 0. A stored 2 is passed on unchanged.
    PrjTmp.BrAnl.pUnvkArt = art;
    // For a surcharge entered by hand the value now in the form is offered as the start.
    if (art == 4) PrjTmp.BrAnl.pUnvkEing = M.FBauGr.zuUnvk;
    if (ExecTbParamDlg(PrjTmp)) {
        M.FChanged = true;
        M.FGwL.kParams = PrjTmp.GwL.kParams;
        M.FBauGr.sParams = PrjTmp.BauGr.sParams;
        M.FBrAnl.HParams = PrjTmp.BrAnl.HParams;
        M.FBrAnl.pUnvkArt = PrjTmp.BrAnl.pUnvkArt;
        M.FBrAnl.pUnvkEing = PrjTmp.BrAnl.pUnvkEing;
        // Exponent display and flow unit are changed through the model's switches before the
        // options are assigned as a whole. After the assignment the difference could no longer be
        // seen.
        if (PrjTmp.Opt.mitEE != M.FOpt.mitEE) {
            M.WechsleEE();
            for (TtbFeld id : {TtbFeld::kuk, TtbFeld::kdk, TtbFeld::kSeb})
                SetSFExpMask(static_cast<TOvcSimpleField*>(Feld(id)->Fld), M.FOpt.mitEE);
        }
        if (PrjTmp.Opt.qStd != M.FOpt.qStd) {
            M.WechsleQEinheit();
            SetzeQMasken();
        }
        // The height system is not up for change here: keeping the old setting makes it agree with
        // the ZuNN call that follows.
        PrjTmp.Opt.mitNN = M.FOpt.mitNN;
        M.FOpt = PrjTmp.Opt;
    }
    if (warNN) M.ZuNN();
    M.Berechne();
    ZeigeWerte(2);
}

// Same pattern as the k-value choice: start from the present well type, take over on OK, and leave
// the calculation to PopupKlick.
void TtbVDimDlg::BrunnenmasseWaehlen()
{
    TBrRec r = M.AktBrTyp();
    Feld(TtbFeld::dBr)->Fld->setFocus();
    if (SelectBrTyp(r, M.FOpt.BrT)) M.UebernimmBrTyp(r);
}

void TtbVDimDlg::TBKonstClick()
{
    LeseWerte(2);
    // The dialog changes a copy of the options, so that the differences can be recognised below
    // and passed through the model's switches.
    TPrjOpt kopie = M.FOpt;
    M.AusNN();
    const bool ok = ExecTbKonstDlg(M.FBrAnl, M.FBauGr, M.FGwL, kopie);
    // Stands before the test of ok, because the model must return to NN heights after Cancel as
    // well.
    if (M.FOpt.mitNN) M.ZuNN();
    if (!ok) return;
    // Any confirmed change counts, also a step of the sEB factor below the change test's tolerance.
    M.FChanged = true;
    if (kopie.mitNN != M.FOpt.mitNN) M.WechsleHoehensystem();
    if (kopie.mitEE != M.FOpt.mitEE) M.WechsleEE();
    if (kopie.qStd != M.FOpt.qStd) M.WechsleQEinheit();
    // WechsleHoehensystem can return false. The copy therefore takes the setting that is really in
    // force, or the option would contradict the heights in the model.
    kopie.mitNN = M.FOpt.mitNN;
    M.FOpt = kopie;
    SetzeKMasken();
    SetzeQMasken();
    SetzeHoehenLabels();
    M.Berechne();
    ZeigeWerte(2);
}

void TtbVDimDlg::TBSelRwClick()
{
    LeseWerte(2);
    // Works on a copy of the whole model, so that the depths can be formed without touching M.
    // Cancel then has nothing to restore.
    TtbVDim t = M;
    t.AusNN();
    TRwRec r;
    r.Init();
    r.cRwSi = t.FBrAnl.cRwSi;
    r.tMinRw = t.FGwL.tMinRw;
    r.RwEing = t.FBauGr.RwEing;
    r.Rw = t.FBauGr.Rw;
    r.RwWb = t.FBauGr.RwWb;
    r.RwArt = t.FBauGr.RwArt;
    r.mitWeber = t.FBauGr.mitWeber;
    r.GwT = t.FGwL.GwT;
    r.BrT = t.FOpt.BrT;
    r.kd = t.FGwL.kd.k;
    r.p = t.FGwL.p;
    r.ErsR = t.FBauGr.ErsR;
    r.hAbs = t.FBauGr.hAbs;
    r.hTa = t.FBrAnl.hTa;
    r.mu = t.FGwL.ku.m;
    if (!ExecSelRwDlg(r)) return;
    // The result goes into the real model, not into the copy, from which just the starting values
    // were taken.
    RwRecZuPrj(r, M.FBauGr, M.FGwL);
    M.FBrAnl.cRwSi = r.cRwSi;
    M.FChanged = true;
    M.Berechne();
    // A new range changes the inflow, so an automatic well count must be found again after the
    // calculation.
    if (M.BrZAuto()) M.BerechneBrZ();
    ZeigeWerte(2);
}

void TtbVDimDlg::TBClick(QAction* Sender)
{
    if (Sender == TBBearbeiten)
        puBearbeiten->popup(QCursor::pos());
    else if (Sender == TBBerechnen)
        puBerechnen->popup(QCursor::pos());
    else if (Sender == TBKonst)
        TBKonstClick();
    else if (Sender == TBNotizen)
        TBNotizenClick();
    else if (Sender == TBHydroGeo)
        Hydrogeologie();
    else if (Sender == TBSchnitt)
        Schnitt();
    else
        TDnDialog::TBClick(Sender);
}

void TtbVDimDlg::done(int r)
{
    // OK with an invalid entry keeps the dialog open; Cancel is not held up by it.
    if (r == mrOk && Controller->ValidateEntryFields()) return;
    LeseWerte(2);
    // Must be set before the closing steps, so that fields losing the focus do not run their exit
    // rules on a model already prepared for the caller.
    FSchliesst = true;
    M.VorSchliessen(FPrj);
    const int ergebnis = VDimSchliessErgebnis(r, M.FChanged);
    // A negative result means that the dialog stays open. The preparation for closing is undone,
    // the exit rules are active again and the form is refreshed.
    if (ergebnis < 0) {
        M.ZurueckZurAnzeige();
        FSchliesst = false;
        ZeigeWerte(2);
        return;
    }
    M.FEndetMitCancel = ergebnis != mrOk;
    QDialog::done(ergebnis);
}

bool TtbVDimDlg::FormKeyDown(QKeyEvent* e)
{
    // Escape closes only when no step was left to take back; otherwise it is used up here.
    if (e->key() == Qt::Key_Escape && EscapeStufe()) return true;
    // The Enter key of the number pad carries the keypad modifier, which is masked out so that
    // both keys behave alike. With Shift or Ctrl the key goes on to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        focusNextChild(); // Enter moves on like Tab
        return true;
    }
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_H) {
        Hydrogeologie();
        return true;
    }
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_B) {
        Schnitt();
        return true;
    }
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_N) {
        LeseWerte(2);
        // A refused change of the height system leaves labels, layout and numbers as they are.
        if (M.WechsleHoehensystem()) {
            SetzeHoehenLabels();
            SetLayout();
            ZeigeWerte(2);
        }
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

// Takes back one step of an unfinished entry and returns true if there was one, so FormKeyDown
// does not close the dialog.
bool TtbVDimDlg::EscapeStufe()
{
    // Copied, because moving the focus below can run FeldVerlassen, which sets FLastFld anew.
    const TtbFeld zurueck = FLastFld;
    auto fokusZurueck = [this, zurueck] {
        TFeld* l = Feld(zurueck);
        if (l && l->Fld->isEnabled() && l->Fld->isVisibleTo(this)) l->Fld->setFocus();
    };
    // The unlocked result fields are locked again, one per Escape; what was typed into it is dropped.
    for (TtbFeld id : {TtbFeld::Rw, TtbFeld::ErsR, TtbFeld::Q, TtbFeld::QLuft}) {
        TFeld* f = Feld(id);
        if (f->Fld->isReadOnly()) continue;
        f->Fld->SetReadOnly(true);
        f->Fld->SetTabStop(false);
        // Must be cleared before the focus moves, otherwise FeldVerlassen would pass the rejected
        // text to the model as input.
        f->Fld->SetModified(false);
        const double x = f->Wert(M);
        f->Fld->SetValueAndState(notBad(x) ? x : 0, istBad(x));
        fokusZurueck();
        return true;
    }
    // An effective diameter being entered: Escape leaves it.
    TFeld* w = Feld(TtbFeld::dBrWirk);
    // If the last field left was this one itself, going back to it would change nothing and Escape
    // would be swallowed again and again; the dialog may then close.
    if (!w->Fld->isReadOnly() && w->Fld->hasFocus() && zurueck != TtbFeld::dBrWirk) {
        fokusZurueck();
        return true;
    }
    return false;
}

// Double click on the well count: calculates it if the input suffices and otherwise says that it
// is incomplete.
void TtbVDimDlg::BrZSpinDblClick()
{
    if (!M.BrZBerechenbar()) {
        ErrorMsg(Q(cBrZUnvollstText));
        return;
    }
    LeseWerte(0);
    M.BerechneBrZ();
    ZeigeWerte(2);
}

// Collects the mouse, focus and key rules for the fields, the spin box, the unit labels, the
// status bar and the menus. Returning true uses the event up; where a rule only adds something,
// the event goes on to the widget as usual.
bool TtbVDimDlg::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        // F1 in a menu of the window: the help of the highlighted item, else of the menu.
        if (auto* m = qobject_cast<QMenu*>(o);
            m && m->parent() == this && m->property(cHilfeProp).isValid()) {
            const QAction* a = m->activeAction();
            const int h = a ? a->property(cHilfeProp).toInt() : 0;
            ZeigeHilfe(h > 0 ? h : m->property(cHilfeProp).toInt());
            return true;
        }
    }
    // The filter is already on the menus before the constructor creates the spin box, hence the
    // test for null.
    QLineEdit* spinEdit = BrZSpin ? BrZSpin->findChild<QLineEdit*>() : nullptr;
    if (e->type() == QEvent::MouseButtonDblClick && (o == BrZSpin || (spinEdit && o == spinEdit))) {
        BrZSpinDblClick();
        return true;
    }
    // The count at entry is kept so that leaving can tell a change: entering with 5 and leaving
    // with 5 does nothing, leaving with 0 runs the exit rule.
    if (o == BrZSpin && e->type() == QEvent::FocusIn) FBrZBeimEintritt = BrZSpin->value();
    if (o == BrZSpin && e->type() == QEvent::FocusOut && FBrZBeimEintritt >= 0 && isVisible() &&
        !FSchliesst) {
        // Leaving the well count after a change: its exit rule (0 wells starts the search).
        const bool geaendert = FBrZBeimEintritt != BrZSpin->value();
        // -1 stands for "no entry recorded", so one exit is handled once even if further focus
        // events follow.
        FBrZBeimEintritt = -1;
        if (geaendert) {
            LeseWerte(0);
            const TtbExit x = M.FeldExit(TtbFeld::BrZ);
            if (x.QWechsel) SetzeQMasken();
            ZeigeWerte(2);
            if (x.BrZBerechnen && M.BrZBerechenbar()) {
                M.BerechneBrZ();
                ZeigeWerte(2);
            }
        }
    }
    // On release the field has already dealt with the key itself, so its own handling cannot undo
    // the emptying.
    if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        // Delete empties the depth fields at once: their values become undefined.
        TFeld* f = FeldVon(o);
        if (f && (f->Id == TtbFeld::TSt || f->Id == TtbFeld::tSohle || f->Id == TtbFeld::hTa)) {
            M.FeldLeeren(f->Id);
            f->Fld->SetValueAndState(0, true);
            // Counts as user input, so that leaving the field runs its exit rule with an undefined
            // value.
            f->Fld->SetModified(true);
        }
    }
    if (o == StBar && e->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        // Panels 2 and 3 can be clicked and show a hand. The moves arrive without a pressed button
        // because the constructor turned mouse tracking on.
        const bool hand = StBar->PanelRect(2).contains(p) || StBar->PanelRect(3).contains(p);
        StBar->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    if (e->type() == QEvent::ContextMenu) {
        TtbFeld fokus = TtbFeld::kein;
        if (o == BrZSpin)
            fokus = TtbFeld::BrZ;
        else if (TFeld* f = FeldVon(o))
            fokus = f->Id;
        if (fokus != TtbFeld::kein || FeldVon(o) || o == this) { // a field, or the form itself
            QMenu* m = Popup(fokus);
            // popup returns at once, so the menu cannot be deleted here; it deletes itself when it
            // closes.
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        for (QLabel* l : FQEinheiten)
            if (o == l) {
                // Typed values are read while the old unit still applies; only then is the unit
                // switched and the display renewed.
                LeseWerte(2);
                M.WechsleQEinheit();
                SetzeQMasken();
                ZeigeWerte(2);
                return true;
            }
        if (o == StBar) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            // Panel 2 switches between depths and NN heights, with the same steps as Ctrl+N.
            if (StBar->PanelRect(2).contains(p)) {
                LeseWerte(2);
                if (M.WechsleHoehensystem()) {
                    SetzeHoehenLabels();
                    SetLayout();
                }
                ZeigeWerte(2);
            }
            // Panel 3 switches the way k-values are written. Their masks must be renewed before
            // the values are shown.
            if (StBar->PanelRect(3).contains(p)) {
                M.WechsleEE();
                SetzeKMasken();
                ZeigeWerte(2);
            }
        }
    }
    return TDnDialog::eventFilter(o, e);
}

// Runs the dialog on P and returns true only after OK with a change. After Cancel, or OK without a
// change, P is untouched and the result is false.
bool ExecTbVDimDlg(TPrj& P)
{
    TtbVDimDlg dlg(P);
    dlg.Controller->MarkAsUninitialized(true);
    // Keeps the project as it was before the dialog in the global PrjOrg, so it must be set before
    // the dialog runs.
    PrjOrg = P;
    if (ExecModal(dlg) != mrOk || !dlg.M.FChanged) return false;
    P.Changed = true;
    // The parts are copied singly, so what the dialog does not edit, such as the file name in
    // P.FN, stays as it is.
    P.Opt = dlg.M.FOpt;
    P.GwL = dlg.M.FGwL;
    P.BauGr = dlg.M.FBauGr;
    P.BrAnl = dlg.M.FBrAnl;
    P.Notizen = dlg.M.FNotizen;
    return true;
}
