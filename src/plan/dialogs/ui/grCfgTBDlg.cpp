/*
 * Builds the two-page form for the well layout and adapts it to the well mode in Prj.Opt.BrT when
 * it is activated. The fields are bound to FAbstFeld and FLinieFeld, their exit handlers keep
 * those values current, and Eingabe gathers everything into one record. The constructor may
 * already change the spacing in GrfOpt, so ExecCfgTBDlg has to put the old one back on any end but
 * OK. After OK it passes the input to CfgTBUebernehmen.
 */
#include "grCfgTBDlg.h"

#include "dnTypes.h"
#include "grBasis.h"
#include "grFeld.h"
#include "grObj.h"
#include "ovcEntry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QCheckBox* Schalter(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

} // namespace

TCfgTBDlg::TCfgTBDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("CfgTBDlg"));
    setWindowTitle(QStringLiteral("Einstellungen Brunnenanlage"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cCfgTBHelpCtx);

    // The pages' tabs as flat buttons.
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setDocumentMode(true);
    PageControl->tabBar()->setDrawBase(false);
    PageControl->setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 1px solid transparent; border-radius: 2px; padding: 3px 10px; margin: 2px; }"
        "QTabBar::tab:selected { border: 1px solid palette(dark); background: palette(midlight); }"
        "QTabBar::tab:hover:!selected { border: 1px solid palette(mid); }"));
    main->addWidget(PageControl);

    // The page has no parent at first; addTab hands it over to the tab widget, which then owns it.
    TS1 = new QWidget;
    TS1->setObjectName(QStringLiteral("TS1"));
    auto* g1 = new QGridLayout(TS1);
    dBrGrFld = NeuesZahlFeld(TS1, "dBrGrFld");
    auto* l1 = new QLabel(QStringLiteral("Abstand Brunnen-Baugrube:"), TS1);
    l1->setBuddy(dBrGrFld);
    g1->addWidget(l1, 0, 0);
    g1->addWidget(dBrGrFld, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("m"), TS1), 0, 2);
    BrVerschChk = Schalter(TS1, "BrVerschChk", QStringLiteral("Brunnen mit verschieben "));
    ZeigeDistLineChk = Schalter(TS1, "ZeigeDistLineChk", QStringLiteral("Abstandslinie anzeigen"));
    g1->addWidget(BrVerschChk, 1, 0, 1, 3);
    g1->addWidget(ZeigeDistLineChk, 2, 0, 1, 3);
    g1->setRowStretch(3, 1);
    PageControl->addTab(TS1, QStringLiteral("Abstandslinie"));

    TS2 = new QWidget;
    TS2->setObjectName(QStringLiteral("TS2"));
    auto* g2 = new QGridLayout(TS2);
    SpFAbstFld = NeuesZahlFeld(TS2, "SpFAbstFld");
    AbstLab = new QLabel(QStringLiteral("Abstand Spülfilter"), TS2);
    AbstLab->setObjectName(QStringLiteral("AbstLab"));
    AbstLab->setBuddy(SpFAbstFld);
    g2->addWidget(AbstLab, 0, 0);
    g2->addWidget(SpFAbstFld, 0, 1);
    g2->addWidget(new QLabel(QStringLiteral("m"), TS2), 0, 2);
    SpFNeuErstChk = Schalter(TS2, "SpFNeuErstChk", QStringLiteral("Spülfilter neu erstellen"));
    g2->addWidget(SpFNeuErstChk, 1, 0, 1, 3);
    g2->setRowStretch(2, 1);
    PageControl->addTab(TS2, QStringLiteral("Spülfilterstrang"));

    // A negative distance is a valid entry here, down to -100.
    Felder.Zahl(dBrGrFld, FAbstFeld).Maske(QStringLiteral("##.##")).Bereich(-100, 100);
    Felder.Zahl(SpFAbstFld, FLinieFeld).Maske(QStringLiteral("iii.ii")).Bereich(0.1, -cUndef);
    connect(dBrGrFld, &TOvcBaseEntryField::Exited, this, [this] { dBrGrFldExit(); });
    connect(SpFAbstFld, &TOvcBaseEntryField::Exited, this, [this] { SpFAbstFldExit(); });

    // Fields start empty; an undefined spacing takes the default for the well diameter.
    FAbstOrg = GrfOpt.BrAbstAufLinie;
    // This call can change GrfOpt.BrAbstAufLinie. FAbstOrg must therefore be read before it and
    // FAbstVorher after it; swapping them would make Cancel keep the default.
    SetzeStdBrAbstand();
    FAbstVorher = GrfOpt.BrAbstAufLinie;
    FAbst = CfgTBStartAbstand();
    StdFormCreate(TGroesse::Fest);
}

void TCfgTBDlg::FormActivate()
{
    FAbstFeld = FAbst;
    Felder.Laden(dBrGrFld);
    // Mode 3 shows both pages as built, mode 4 hides the second one, and the other modes use it
    // for the spacing between wells, with its own tab text and label and without the rebuild box.
    const int BrT = Prj.Opt.BrT;
    if (BrT == 3) {
        // In this mode the box is ticked only when wells exist, whatever the option says.
        BrVerschChk->setChecked(BrLst && BrLst->Count() > 0 && GrfOpt.BrAnLinieAnpassen);
        FLinieFeld = GrfOpt.BrAbstAufLinie;
        Felder.Laden(SpFAbstFld);
    }
    else if (BrT == 4) {
        PageControl->setTabVisible(1, false);
        BrVerschChk->setChecked(GrfOpt.BrAnLinieAnpassen);
    }
    else {
        FLinieFeld = GrfOpt.BrAbstAufLinie;
        Felder.Laden(SpFAbstFld);
        BrVerschChk->setChecked(GrfOpt.BrAnLinieAnpassen);
        SpFNeuErstChk->setVisible(false);
        PageControl->setTabText(1, QStringLiteral("Brunnen-Linie"));
        AbstLab->setText(QStringLiteral("Abstand Brunnen-Brunnen"));
    }
    ZeigeDistLineChk->setChecked(GrfOpt.Layer[lyDistLine]);
    // The remembered page may be hidden in the present mode; the form then opens on the first one.
    const int seite = CfgTBSeite == 1 && PageControl->isTabVisible(1) ? 1 : 0;
    PageControl->setCurrentIndex(seite);
    if (seite == 0)
        dBrGrFld->setFocus();
    else
        SpFAbstFld->setFocus();
}

TCfgTBEingabe TCfgTBDlg::Eingabe() const
{
    TCfgTBEingabe E;
    E.dBrGr = FeldZahl(dBrGrFld);
    // The field's text is cut to its mask. The bound value replaces it so that an untouched field
    // returns its full digits; an empty field stays undefined.
    if (notBad(E.dBrGr)) E.dBrGr = FAbstFeld; // exact while unchanged
    E.BrVersch = BrVerschChk->isChecked();
    E.ZeigeDistLine = ZeigeDistLineChk->isChecked();
    E.Abst = FeldZahl(SpFAbstFld);
    if (notBad(E.Abst)) E.Abst = FLinieFeld;
    // The box also exists in the other modes, where it must not count.
    E.SpFNeuErst = Prj.Opt.BrT == 3 && SpFNeuErstChk->isChecked();
    return E;
}

void TCfgTBDlg::dBrGrFldExit()
{
    // Stores the typed value in FAbstFeld first, since the call below passes that value on.
    Felder.Speichern();
    const double d = FeldZahl(dBrGrFld);
    ZeigeDistLineChk->setChecked(ZeigeDistLineNachAbstand(notBad(d) ? FAbstFeld : d, FAbst));
}

void TCfgTBDlg::SpFAbstFldExit()
{
    const double v = FeldZahl(SpFAbstFld);
    if (istBad(v) || v == 0) {
        // A spacing of 0 is no entry: the spacing on the line comes back.
        FLinieFeld = GrfOpt.BrAbstAufLinie;
        SetzeFeld(SpFAbstFld, FLinieFeld);
        // Reloads through the binding as well, so that field and FLinieFeld agree again.
        Felder.Laden(SpFAbstFld);
        return;
    }
    Felder.Speichern();
}

void TCfgTBDlg::TBClick(QAction* Sender)
{
    // The second page exists in the well modes only.
    if (Sender == TBHilfe && PageControl->currentIndex() == 1) {
        ZeigeHilfe(cCfgTBLinieHelpCtx);
        return;
    }
    TDnDialog::TBClick(Sender);
}

void TCfgTBDlg::done(int r)
{
    if (r == mrOk) {
        // Returning without QDialog::done keeps the form open, so faulty input can be corrected.
        if (!EingabenOk()) return;
        // Runs while the form is still open, so Eingabe reads the fields as the user left them.
        if (Prj.Opt.BrT == 3) CfgTBSpuelfilterAnwenden(Eingabe());
    }
    CfgTBSeite = PageControl->currentIndex();
    QDialog::done(r); // the input was checked above
}

bool ExecCfgTBDlg()
{
    TCfgTBDlg dlg;
    if (ExecModal(dlg) != mrOk) {
        // Undoes the default spacing that the constructor may have set.
        GrfOpt.BrAbstAufLinie = dlg.FAbstOrg;
        return false;
    }
    // The dialog has closed but dlg still lives, so Eingabe can read its widgets. FAbstVorher lets
    // the spacing be compared with the one at opening.
    return CfgTBUebernehmen(dlg.Eingabe(), dlg.FAbstVorher);
}
