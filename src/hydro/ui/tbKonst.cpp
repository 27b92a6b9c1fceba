/*
 * Builds two modal option dialogs on a common frame of two tab pages and carries their changes
 * back to the caller. A constructor copies the caller's records, creates the frame with
 * NeueSeiten, adds its own boxes and fields and links them through Felder to the copies. The Exec
 * functions show the dialog, compare the copies with the originals after OK and write back the
 * members concerned. Leaving the dialog in another way therefore keeps the caller's records as
 * they were.
 */
#include "tbKonst.h"

#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QCheckBox* NeuerSchalter(QWidget* page, QVBoxLayout* lay, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, page);
    c->setObjectName(QLatin1String(name));
    lay->addWidget(c);
    return c;
}

// A row of the page "Konstanten": label, field with its mask, unit.
TOvcPictureField* NeuesFeld(QWidget* page, QGridLayout* grid, const char* name, const QString& text,
                            const QString& mask, const QString& unit = {})
{
    const int row = grid->rowCount();
    auto* lab = new QLabel(text, page);
    auto* f = new TOvcPictureField(page);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(mask);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setMaximumWidth(80);
    lab->setBuddy(f);
    grid->addWidget(lab, row, 0);
    grid->addWidget(f, row, 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, page), row, 2);
    return f;
}

// The two pages with the three option boxes that both dialogs share.
struct TSeiten {
    // The pointers do not own anything: widgets and layouts belong to Qt's parent tree, and the
    // struct just carries them to the constructor, which adds its own controls to the two layouts.
    QTabWidget* Pages;
    QVBoxLayout* Optionen;
    QGridLayout* Konstanten;
    QCheckBox* NN;
    QCheckBox* EE;
    QCheckBox* QStd;
};

// Creates the tab widget with both pages and the shared boxes and puts it into main. The pages are
// created without a parent and get one in addTab. No stretch is added to the options page here,
// because the callers still append boxes to it.
TSeiten NeueSeiten(TDnDialog* dlg, QVBoxLayout* main)
{
    TSeiten s{};
    s.Pages = new QTabWidget(dlg);
    s.Pages->setObjectName(QStringLiteral("Pages"));
    auto* opt = new QWidget;
    opt->setObjectName(QStringLiteral("OptionenPage"));
    s.Optionen = new QVBoxLayout(opt);
    auto* konst = new QWidget;
    konst->setObjectName(QStringLiteral("KonstantenPage"));
    auto* kv = new QVBoxLayout(konst);
    s.Konstanten = new QGridLayout;
    kv->addLayout(s.Konstanten);
    // The stretch follows the grid as a separate item, so rows added to the grid later still sit
    // at the top of the page.
    kv->addStretch(1);
    s.Pages->addTab(opt, QStringLiteral("Optionen"));
    s.Pages->addTab(konst, QStringLiteral("Konstanten"));
    s.NN = NeuerSchalter(opt, s.Optionen, "NNChk", QStringLiteral("NN-Höhen"));
    s.EE = NeuerSchalter(opt, s.Optionen, "EEChk", QStringLiteral("k-Werte im EE-Format"));
    s.QStd = NeuerSchalter(opt, s.Optionen, "QStdChk", QStringLiteral("Q in m³/h"));
    auto* rand = new QVBoxLayout;
    rand->setContentsMargins(8, 8, 8, 8);
    rand->addWidget(s.Pages);
    main->addLayout(rand);
    // Switching to "Konstanten" puts the focus into its first field.
    QObject::connect(s.Pages, &QTabWidget::currentChanged, dlg, [g = s.Konstanten](int i) {
        if (i != 1) return;
        if (QLayoutItem* it = g->itemAtPosition(0, 1); it && it->widget()) it->widget()->setFocus();
    });
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Deep wells

TtbKonstDlg::TtbKonstDlg(const TBrAnl& BrAnl, const TBauGr& BauGr, const TGwL& GwL, const TPrjOpt& Opt,
                         QWidget* parent)
    : TDnDialog(parent), FBrAnl(BrAnl), FBauGr(BauGr), FGwL(GwL), FOpt(Opt), FWeyrauch(BauGr.mitWeyrauch)
{
    setObjectName(QStringLiteral("tbKonstDlg"));
    setWindowTitle(QStringLiteral("Optionen und Konstanten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cTbKonstHelpCtx);
    const TSeiten s = NeueSeiten(this, main);
    Pages = s.Pages;
    NNChk = s.NN;
    EEChk = s.EE;
    QStdChk = s.QStd;
    BrZAutoChk = NeuerSchalter(Pages->widget(0), s.Optionen, "BrZAutoChk",
                               QStringLiteral("Brunnenzahl automatisch berechnen"));
    mitWeyrauchChk = NeuerSchalter(Pages->widget(0), s.Optionen, "mitWeyrauchChk",
                                   QStringLiteral("Q nach Weyrauch berechnen, wenn 0 < ln(R/ARe) < 1"));
    // The stretch has to follow the last box; a box added after it would be pushed to the bottom
    // of the page.
    s.Optionen->addStretch(1);
    cSebFld = NeuesFeld(Pages->widget(1), s.Konstanten, "cSebFld",
                        QStringLiteral("Faktor für sEB-Berechnung"), QStringLiteral("#.##"));
    // Disabling the page also disables the fields on it, since Qt passes the state down to child
    // widgets.
    if (FOpt.BrT == 7) Pages->widget(1)->setEnabled(false);

    Felder.Schalter(NNChk, FOpt.mitNN);
    Felder.Schalter(EEChk, FOpt.mitEE);
    Felder.Schalter(QStdChk, FOpt.qStd);
    // The automatic well count is a flag inside FBrAnl.Info and not a bool that could be bound
    // directly, so the box reads and writes it through two functions. ExecTbKonstDlg notices a
    // change of it by comparing Info.
    Felder.Schalter(
        BrZAutoChk, [this] { return FBrAnl.getInfo(TBrAnl::infoBrzAuto); },
        [this](bool on) {
            if (on)
                FBrAnl.setInfo(TBrAnl::infoBrzAuto);
            else
                FBrAnl.clearInfo(TBrAnl::infoBrzAuto);
        });
    // The box is bound to FWeyrauch, not to FBauGr.mitWeyrauch. FBauGr keeps the value passed in,
    // and ExecTbKonstDlg compares and writes back FWeyrauch.
    Felder.Schalter(mitWeyrauchChk, FWeyrauch);
    Felder.Zahl(cSebFld, FBrAnl.cSeb).Vorgabe(cUndef);
    // Leaving the sEB field with 0 gives the factor of the settings.
    connect(cSebFld, &TOvcBaseEntryField::Exited, this, [this] {
        // Uninitialized() is asked first, so that a field without a value is not mistaken for an
        // entered 0.
        if (!cSebFld->Uninitialized() && cSebFld->AsExtended() == 0) cSebFld->SetAsExtended(Cfg.Konst.cSeb);
    });
    StdFormCreate(TGroesse::Fest);
}

void TtbKonstDlg::FormActivate()
{
    Pages->setCurrentIndex(0);
    // Weyrauch's variant only where it can apply; otherwise the box is cleared and disabled.
    if (!WeyrauchMoeglich(FGwL.GwT, FOpt.BrT, FBauGr.RwArt)) {
        // The member is cleared together with the box, so the result does not depend on whether a
        // change made by the program reaches it. If the caller's record had mitWeyrauch set, OK
        // then counts as a change even when the user touched nothing, and the switch is written
        // back as false.
        FWeyrauch = false;
        mitWeyrauchChk->setChecked(false);
        mitWeyrauchChk->setEnabled(false);
    }
    if (FOpt.BrT == 7) {
        BrZAutoChk->setEnabled(false);
        cSebFld->setEnabled(false);
    }
}

bool TtbKonstDlg::PruefeEingaben()
{
    // Type 7 has its constants page disabled: it cannot be completed, so it does not hold the dialog.
    if (FOpt.BrT != 7 && istBad(FBrAnl.cSeb)) {
        // The page is turned first, so that the field is on view when EingabeFehler points to it.
        Pages->setCurrentIndex(1);
        EingabeFehler(cSebFld);
        return false;
    }
    return true;
}

// The dialog works on copies, so returning early on cancel needs no undo. GwL is just read, to
// decide whether Weyrauch's variant is possible.
bool ExecTbKonstDlg(TBrAnl& BrAnl, TBauGr& BauGr, const TGwL& GwL, TPrjOpt& Opt)
{
    TtbKonstDlg dlg(BrAnl, BauGr, GwL, Opt);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    // The comparison covers what the dialog can change. OK without a difference returns false, so
    // a caller can take true as the sign that dependent results are out of date.
    const bool geaendert = dlg.FBrAnl.Info != BrAnl.Info || UngleichExakt(dlg.FBrAnl.cSeb, BrAnl.cSeb) ||
                           dlg.FWeyrauch != BauGr.mitWeyrauch || MemUngleich(dlg.FOpt, Opt);
    if (!geaendert) return false;
    // From the first two records single members are written back, which leaves their other members
    // alone; the options are replaced as a whole.
    BrAnl.cSeb = dlg.FBrAnl.cSeb;
    BrAnl.Info = dlg.FBrAnl.Info;
    BauGr.mitWeyrauch = dlg.FWeyrauch;
    Opt = dlg.FOpt;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Slots

TsiKonstDlg::TsiKonstDlg(const TSiAnl& SiAnl, const TPrjOpt& Opt, QWidget* parent)
    : TDnDialog(parent), FSiAnl(SiAnl), FOpt(Opt)
{
    // The order is that of TtbKonstDlg: toolbar, common frame, own controls, links to the copies,
    // and StdFormCreate at the end, when the controls exist.
    setObjectName(QStringLiteral("siKonstDlg"));
    setWindowTitle(QStringLiteral("Optionen und Konstanten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cSiKonstHelpCtx);
    const TSeiten s = NeueSeiten(this, main);
    Pages = s.Pages;
    NNChk = s.NN;
    EEChk = s.EE;
    QStdChk = s.QStd;
    TKorrChk = NeuerSchalter(Pages->widget(0), s.Optionen, "TKorrChk",
                             QStringLiteral("T korrigieren, wenn R/T ≤ 3"));
    // As in the other dialog, the stretch closes the options page after its last box.
    s.Optionen->addStretch(1);
    FaktGefaelleFld = NeuesFeld(Pages->widget(1), s.Konstanten, "FaktGefaelleFld",
                                QStringLiteral("Faktor Höchstgefälle"), QStringLiteral("#.##"));
    RandAbstFld = NeuesFeld(Pages->widget(1), s.Konstanten, "RandAbstFld",
                            QStringLiteral("Abstand der Schlitze vom Grubenrand"), QStringLiteral("##.##"),
                            QStringLiteral("m"));

    Felder.Schalter(NNChk, FOpt.mitNN);
    Felder.Schalter(EEChk, FOpt.mitEE);
    Felder.Schalter(QStdChk, FOpt.qStd);
    Felder.Schalter(TKorrChk, FSiAnl.TKorr);
    Felder.Zahl(FaktGefaelleFld, FSiAnl.FaktGef);
    Felder.Zahl(RandAbstFld, FSiAnl.RandAbst);
    connect(TKorrChk, &QCheckBox::clicked, this, [this](bool on) { FSiAnl.TKorr = on; });
    // Leaving the gradient field with 0 gives 0.5.
    connect(FaktGefaelleFld, &TOvcBaseEntryField::Exited, this, [this] {
        // The replacement is a fixed number here, whereas the sEB factor of the other dialog takes
        // its replacement from Cfg. An entry of 0.00 turns into 0.5 on leaving the field, and 0.25
        // stays as it is.
        if (!FaktGefaelleFld->Uninitialized() && FaktGefaelleFld->AsExtended() == 0)
            FaktGefaelleFld->SetAsExtended(0.5);
    });
    StdFormCreate(TGroesse::Fest);
}

void TsiKonstDlg::FormActivate()
{
    Pages->setCurrentIndex(0);
}

bool TsiKonstDlg::PruefeEingaben()
{
    if (notBad(FSiAnl.cRwSi) && FSiAnl.cRwSi == 0) {
        Pages->setCurrentIndex(1);
        EingabeFehler(FaktGefaelleFld);
        return false;
    }
    return true;
}

// Follows the pattern of ExecTbKonstDlg: nothing is written on cancel or without a difference, and
// true means that SiAnl or Opt has new values.
bool ExecSiKonstDlg(TSiAnl& SiAnl, TPrjOpt& Opt)
{
    TsiKonstDlg dlg(SiAnl, Opt);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    // n refers into dlg and is valid as long as the dialog object lives, which is to the end of
    // this function.
    const TSiAnl& n = dlg.FSiAnl;
    const bool geaendert = UngleichExakt(n.cRwSi, SiAnl.cRwSi) || n.TKorr != SiAnl.TKorr ||
                           UngleichExakt(n.FaktGef, SiAnl.FaktGef) ||
                           UngleichExakt(n.RandAbst, SiAnl.RandAbst) || MemUngleich(dlg.FOpt, Opt);
    if (!geaendert) return false;
    // Member by member, so that the rest of SiAnl is not overwritten from the copy.
    SiAnl.cRwSi = n.cRwSi;
    SiAnl.TKorr = n.TKorr;
    SiAnl.FaktGef = n.FaktGef;
    SiAnl.RandAbst = n.RandAbst;
    Opt = dlg.FOpt;
    return true;
}
