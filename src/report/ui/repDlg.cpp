/*
 * Lets the user pick one report or one single graphic, sets what it contains and how it looks, and
 * starts the preview or the print. Clicks on the switches and options go straight to
 * Prj.Opt.Drucke or to Cfg.Druck and CfgIni, without waiting for OK. The choice of report lives in
 * two radio groups that act as one, and as a string in CfgIni. Aktivieren reads that string back
 * whenever the window becomes active, so SchreibeReportWahl has to run before anything that takes
 * the activation away, such as a preview.
 */
#include "repDlg.h"

#include "cmString.h"
#include "cmVCLBase.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "lexBasis.h"
#include "plQStr.h"
#include "rep0.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr const char* cSektion = "Druck";

// The hourglass while a report is built, also when it fails.
class TSanduhr {
  public:
    TSanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSanduhr() { QApplication::restoreOverrideCursor(); }
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;
};

// The object name is passed in because it does not follow from the visible text.
QRadioButton* Knopf(QWidget* parent, const QString& text, const char* name)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TPrintDlg::TPrintDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("PrintDlg"));
    setWindowTitle(QStringLiteral("Druckvorschau / Druck"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    // The dialog closes with OK only; it has no cancel button.
    TB->removeAction(TBExit);
    TBVorschau = AddTBButton("TBVorschau", 21, QStringLiteral("Druckvorschau zeigen"));
    TBDruck = AddTBButton("TBDruck", 4, QStringLiteral("Report drucken"));
    TBHilfe = AddTBHelp("TBHilfe", cPrintHelpCtx);
    TBTxtFehler = AddTBButton("TBTxtFehler", 40, QStringLiteral("Text nicht vorhanden!"));
    TBTxtFehler->setVisible(false);

    PageCtrl = new QTabWidget(this);
    PageCtrl->setObjectName(QStringLiteral("PageCtrl"));
    main->addWidget(PageCtrl);
    auto seite = [&](const char* name, const QString& text) {
        auto* w = new QWidget(PageCtrl);
        w->setObjectName(QLatin1String(name));
        PageCtrl->addTab(w, text);
        return w;
    };
    // Tab texts show "&&" as "&".
    TS1 = seite("TS1", QStringLiteral(" Berichte && Grafiken "));
    TS3 = seite("TS3", QStringLiteral(" Zusätzlich drucken "));
    TS2 = seite("TS2", QStringLiteral(" Optionen "));

    // Page 1: the report or the single graphic.
    auto* l1 = new QHBoxLayout(TS1);
    // Builds one group box with its radio buttons. Button i gets the id i, so checkedId() is
    // directly the index into texte and items, and the object name ends in the same number, as in
    // RepGwaRBGrpItem2. The button group is handed back through the reference bg, which is why
    // FRep and FGrf can be connected only after both calls.
    auto gruppe = [&](const char* name, const QString& titel, QButtonGroup*& bg, auto& items,
                      const auto& texte) {
        auto* box = new QGroupBox(titel, TS1);
        box->setObjectName(QLatin1String(name));
        auto* v = new QVBoxLayout(box);
        bg = new QButtonGroup(this);
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const QByteArray n = QByteArray(name) + "Item" + QByteArray::number(static_cast<int>(i));
            items[i] = Knopf(box, Q(texte[i]), n.constData());
            bg->addButton(items[i], static_cast<int>(i));
            v->addWidget(items[i]);
        }
        v->addStretch(1);
        l1->addWidget(box);
        return box;
    };
    RepGwaRBGrp = gruppe("RepGwaRBGrp", QStringLiteral("Report"), FRep, RepItems, cReportItems);
    EinzelGrfRBGrp =
        gruppe("EinzelGrfRBGrp", QStringLiteral("Einzelgrafik"), FGrf, GrfItems, cEinzelGrafikItems);
    // A click in one group clears the other, so that exactly one report or graphic is chosen.
    connect(FRep, &QButtonGroup::idClicked, this, [this](int) { Leere(FGrf); });
    // idClicked reports clicks, not setChecked, so clearing the other group does not set off its
    // handler in return.
    connect(FGrf, &QButtonGroup::idClicked, this, [this](int) { Leere(FRep); });

    // Page 2: the report switches.
    auto* l3 = new QVBoxLayout(TS3);
    auto* lab1 =
        new QLabel(QStringLiteral("In Vordim. Langfassung und Grafik drucken (wenn berechnet)"), TS3);
    lab1->setObjectName(QStringLiteral("Label1"));
    l3->addWidget(lab1);
    for (const TDruckSchalter& s : cDruckSchalter) {
        auto* c = new QCheckBox(Q(s.Text), TS3);
        c->setObjectName(QLatin1String(s.Name));
        c->setProperty("Tag", s.Tag);
        // Two numberings meet here: the tag counts from 1 and gives the place of the box (tag 1
        // goes to Schalter[0]), while s.Schalter is the index into Prj.Opt.Drucke.
        Schalter[static_cast<std::size_t>(s.Tag - 1)] = c;
        l3->addWidget(c);
        // The signal is clicked, not toggled, because Aktivieren unchecks boxes that the
        // installation type does not offer. With toggled, that would overwrite the stored switch
        // with false.
        connect(c, &QCheckBox::clicked, this,
                [idx = s.Schalter](bool an) { Prj.Opt.Drucke[static_cast<std::size_t>(idx)] = an; });
    }
    auto* alle = new QHBoxLayout;
    AlleJRB = Knopf(TS3, QStringLiteral("Alle ✓"), "AlleJRB");
    AlleNRB = Knopf(TS3, QStringLiteral("Alle ✗"), "AlleNRB");
    alle->addWidget(AlleJRB);
    alle->addWidget(AlleNRB);
    alle->addStretch(1);
    l3->addLayout(alle);
    l3->addStretch(1);
    // Only the boxes the installation type offers: a disabled box stays unchecked.
    auto alleSetzen = [this](bool an) {
        // Box i is paired with table entry i, which holds only while the tags in cDruckSchalter
        // run 1, 2, 3 and so on in table order.
        for (std::size_t i = 0; i < Schalter.size(); ++i) {
            if (!Schalter[i]->isEnabled()) continue;
            Schalter[i]->setChecked(an);
            // setChecked does not emit clicked, so the switch has to be stored here as well.
            Prj.Opt.Drucke[static_cast<std::size_t>(cDruckSchalter[i].Schalter)] = an;
        }
    };
    connect(AlleJRB, &QRadioButton::clicked, this, [alleSetzen] { alleSetzen(true); });
    connect(AlleNRB, &QRadioButton::clicked, this, [alleSetzen] { alleSetzen(false); });

    // Page 3: line spacing, title page, own title.
    auto* l2 = new QVBoxLayout(TS2);
    auto* za = new QHBoxLayout;
    auto* lab38 = new QLabel(QStringLiteral("Zeilenabstand"), TS2);
    lab38->setObjectName(QStringLiteral("Label38"));
    // The two buttons exclude each other because they share the parent TS2; another radio button
    // placed directly on this page would join them.
    prnZeilenAbst10RB = Knopf(TS2, QStringLiteral("1,0"), "prnZeilenAbst10RB");
    prnZeilenAbst15RB = Knopf(TS2, QStringLiteral("1,5"), "prnZeilenAbst15RB");
    za->addWidget(lab38);
    za->addWidget(prnZeilenAbst10RB);
    za->addWidget(prnZeilenAbst15RB);
    za->addStretch(1);
    l2->addLayout(za);
    // Sets the spacing for the running program and stores it in the settings file in one step, so
    // that both hold the same value.
    auto zeilenAbst = [](double z) {
        Cfg.Druck.Zeilenabst = z;
        CfgIni.WriteFloat(cSektion, "Zeilenabstand", z);
    };
    connect(prnZeilenAbst10RB, &QRadioButton::clicked, this, [zeilenAbst] { zeilenAbst(1.0); });
    connect(prnZeilenAbst15RB, &QRadioButton::clicked, this, [zeilenAbst] { zeilenAbst(1.5); });
    TitelblattChk = new QCheckBox(QStringLiteral("Titelblatt bei Langfassungen"), TS2);
    TitelblattChk->setObjectName(QStringLiteral("TitelblattChk"));
    l2->addWidget(TitelblattChk);
    connect(TitelblattChk, &QCheckBox::clicked, this, [](bool an) {
        Cfg.Druck.mitTitelBlatt = an;
        CfgIni.WriteBool(cSektion, "Titelblatt", an);
    });
    auto* lab2 = new QLabel(QStringLiteral("Eigene Überschrift verwenden"), TS2);
    lab2->setObjectName(QStringLiteral("Label2"));
    l2->addWidget(lab2);
    TitelFld = new QLineEdit(TS2);
    TitelFld->setObjectName(QStringLiteral("TitelFld"));
    TitelFld->setMaxLength(70);
    TitelFld->setMinimumWidth(420);
    lab2->setBuddy(TitelFld);
    l2->addWidget(TitelFld);
    l2->addStretch(1);
    connect(TitelFld, &QLineEdit::editingFinished, this, [this] { TitelFldExit(); });

    StdFormCreate(TGroesse::Fest);

    // Creation: the print texts, the title page and line spacing of the settings, the first page.
    PruefeDruckTexte();
    // Setting the controls from code does not emit clicked, so nothing is written back to CfgIni
    // here. A stored spacing other than exactly 1.5 is shown as 1,0.
    TitelblattChk->setChecked(Cfg.Druck.mitTitelBlatt);
    (Cfg.Druck.Zeilenabst == 1.5 ? prnZeilenAbst15RB : prnZeilenAbst10RB)->setChecked(true);
    PageCtrl->setCurrentIndex(0);
}

// With DruckTxtDeFN set, both text files must exist, and the message names both even if just one
// is missing; otherwise DruckTxtFN alone is checked. The callers in this dialog ignore the result,
// so missing texts lead to a message but do not block the dialog.
bool TPrintDlg::PruefeDruckTexte()
{
    std::string fehlt;
    if (!DruckTxtDeFN.empty()) {
        if (!FileOk(DruckTxtDeFN) || !FileOk(DruckTxtFN)) fehlt = DruckTxtDeFN + " " + DruckTxtFN;
    }
    else if (!FileOk(DruckTxtFN))
        fehlt = DruckTxtFN;
    if (fehlt.empty()) return true;
    ErrorMsg(QStringLiteral("Texte für den Druck %1 nicht gefunden.").arg(Q(fehlt)));
    return false;
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the loop.
// Afterwards checkedId() is -1, which Auswahl relies on to tell which group holds the choice.
void TPrintDlg::Leere(QButtonGroup* g)
{
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
}

// Clears the other group first, so that at most one button is checked over both. An index without
// a button leaves the group g as it was.
void TPrintDlg::Waehle(QButtonGroup* g, int Index)
{
    Leere(g == FRep ? FGrf : FRep);
    if (QAbstractButton* b = g->button(Index)) b->setChecked(true);
}

// Gruppe is 1 for a report and 2 for a single graphic; the third graphic, for example, gives {2,
// 2}. An index of -1 means that nothing is chosen, and DruckeAuswahl then does nothing.
TReportWahl TPrintDlg::Auswahl() const
{
    if (FRep->checkedId() >= 0) return {1, FRep->checkedId()};
    if (FGrf->checkedId() >= 0) return {2, FGrf->checkedId()};
    return {1, -1};
}

// Brings the controls in line with the stored choice and the current project. The order matters:
// the stored choice is set first, then the buttons are enabled or disabled, and only then can a
// choice that is no longer offered be replaced.
void TPrintDlg::Aktivieren()
{
    // The message of missing print texts was shown when the form was created.
    if (FAktivierungen++ > 0) PruefeDruckTexte();
    const TReportWahl w = LeseReportWahl(CfgIni.ReadString(cSektion, "Report", "1,0"));
    Waehle(w.Gruppe == 2 ? FGrf : FRep, w.Index);

    // Graphic reports and single graphics only where the graphic dimensioning can run (and once
    // the graphic reports exist).
    const bool grafik = cGrafikBerichteVerfuegbar && Prj.GrafikMoeglich();
    EinzelGrfRBGrp->setEnabled(grafik);
    RepItems[2]->setEnabled(grafik);
    RepItems[3]->setEnabled(grafik);
    if (grafik && Prj.Opt.PrjArt == 0) {
        for (QRadioButton* b : GrfItems)
            b->setEnabled(true);
        GrfItems[1]->setEnabled(Prj.GwLVhd());
    }
    const int rep = FRep->checkedId();
    // With a stored choice {1, 2} and no graphic dimensioning, button 2 has just been disabled, so
    // the choice falls back to report 0. The settings file keeps the old choice until
    // SchreibeReportWahl runs.
    if (rep >= 0 && !RepItems[static_cast<std::size_t>(rep)]->isEnabled()) Waehle(FRep, 0);
    if (FGrf->checkedId() >= 0 && !grafik) Waehle(FRep, 0);

    if (!Prj.Opt.Titel.empty()) TitelFld->setText(Q(Prj.Opt.Titel.str()));

    for (const TDruckSchalter& s : cDruckSchalter) {
        QCheckBox* c = Schalter[static_cast<std::size_t>(s.Tag - 1)];
        const bool an = DruckSchalterAktiv(s, Prj.Opt.BrT);
        c->setEnabled(an);
        // A box that is not offered appears unchecked, but its value in Prj.Opt.Drucke stays and
        // shows again once the installation type fits.
        c->setChecked(an && Prj.Opt.Drucke[static_cast<std::size_t>(s.Schalter)]);
    }
}

void TPrintDlg::SchreibeReportWahl()
{
    CfgIni.WriteString(cSektion, "Report", ReportWahlStr(Auswahl()));
}

// Takes the trimmed title into the project and into DruckInfo. A title of blanks counts as none
// and empties both, so that an earlier own title does not linger in DruckInfo.
void TPrintDlg::TitelFldExit()
{
    const std::string t = Trim(S(TitelFld->text()));
    if (!t.empty()) {
        Prj.Opt.Titel = t;
        DruckInfo.repTitel = t;
    }
    else {
        // Has to be read before the two are emptied; leaving a field that was already empty then
        // does not mark the project as changed.
        const bool war = !Prj.Opt.Titel.empty() || !DruckInfo.repTitel.empty();
        Prj.Opt.Titel = "";
        DruckInfo.repTitel = "";
        if (war) Prj.Changed = true;
    }
}

void TPrintDlg::DruckeAuswahl()
{
    // RepPages is shared by the reports, so no second one may start while it is still set.
    if (RepPages) return;
    if (!Prj.Opt.Titel.empty()) DruckInfo.repTitel = Prj.Opt.Titel.str();
    const TReportWahl w = Auswahl();
    if (w.Index < 0 || !Prj.Opt.istGwA()) return;
    if (w.Gruppe == 1) {
        if (!RepItems[static_cast<std::size_t>(w.Index)]->isEnabled()) return;
        // The cases follow the order of cReportItems, from which the button ids come. Inserting an
        // entry there shifts these cases and also the meaning of a choice already stored; indices
        // from 4 on print the title page.
        switch (w.Index) {
        case 0:
            DruckeVordimensionierung(3);
            break;
        case 1:
            DruckeVordimensionierung(2);
            break;
        case 2:
            DruckeGrafikReport(3);
            break;
        case 3:
            DruckeGrafikReport(2);
            break;
        default:
            DruckeTitelblatt(false);
            break;
        }
    }
    else
        DruckeGrafik(w.Index);
}

void TPrintDlg::TBClick(QAction* Sender)
{
    if (Sender == TBVorschau || Sender == TBDruck) {
        // On another page the button only brings the choice to front.
        if (PageCtrl->currentIndex() != 0) {
            PageCtrl->setCurrentIndex(0);
            return;
        }
        TitelFldExit();
        // Every activation selects the stored choice, also the one on return from the preview:
        // the choice is stored now, so that it stays the report just previewed or printed.
        SchreibeReportWahl();
        // Must be set before DruckeAuswahl, because a report is built and output within that one
        // call.
        RepVorschau = Sender == TBVorschau;
        if (RepVorschau) {
            TSanduhr s;
            DruckeAuswahl();
        }
        else
            DruckeAuswahl();
    }
    else if (Sender == TBHilfe)
        ZeigeHilfe(cPrintHelpCtx + PageCtrl->currentIndex());
    else if (Sender == TBTxtFehler)
        ErrorMsg(QStringLiteral("Die Erläuterungstexte für Förderbrunnen sind nicht vorhanden. ") +
                 QStringLiteral("Bitte wenden Sie sich an den Support."));
    else {
        // A click on a toolbar button need not take the focus from the title field, so
        // editingFinished may not have come yet; the title is therefore taken over here before the
        // base class handles OK.
        if (Sender == TBApply) TitelFldExit();
        TDnDialog::TBClick(Sender);
    }
}

bool TPrintDlg::FormKeyDown(QKeyEvent* e)
{
    // Escape closes the dialog as OK does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Going through TBClick instead of closing directly makes Escape take over the title too.
        TBClick(TBApply);
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

// Opening the window can bring both Show and WindowActivate; FAktiv lets Aktivieren run once for
// the pair. WindowDeactivate resets it, so the return from another window refreshes the controls
// again.
bool TPrintDlg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate) FAktiv = false;
    const bool r = TDnDialog::event(e);
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !FAktiv && isVisible()) {
        FAktiv = true;
        Aktivieren();
    }
    return r;
}

// Returns true only after OK. The dialog object outlives its modal loop, so the choice and the
// title can still be read from its controls. Another result skips these steps but does not undo
// switches and options, which were stored on click.
bool ExecPrintDlg()
{
    TPrintDlg dlg;
    if (ExecModal(dlg) != mrOk) return false;
    FuerDruck = false;
    dlg.SchreibeReportWahl();
    Prj.Opt.Titel = S(dlg.TitelFld->text());
    return true;
}
