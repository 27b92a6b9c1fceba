/*
 * Copies a slot picked in the plan view: an event filter on the paint box catches the click, and a
 * small dialog asks for side, distance and number. The dialog's own input check calls
 * KopiereSchlitz. Distance and side live in the global SiKopie and carry over to the next use,
 * whereas the number starts at 1 each time. The tool reacts only after VerbindeSiCopy has
 * installed the filter on the window.
 */
#include "grSiCopyDlg.h"

#include "cmMathe.h"
#include "grEdObj.h"
#include "grObj.h"
#include "grKooSys.h"
#include "grMain.h"
#include "grSiCopy.h"
#include "ovcEntry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int cSiCopyHelpCtx = 1083;

// Runs before the window's own mouse handling. It takes only a left click of the tool with no
// action running; everything else goes the window's way: its help topic in help mode, the beep
// while the map is painted, the step of a running action (the map's area being picked).
class TSiCopyFilter : public QObject {
  public:
    // The window is also the filter's parent and deletes it.
    explicit TSiCopyFilter(TGrfDlg& Dlg) : QObject(&Dlg), FDlg(Dlg) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress || GrfState.Werkzeug != wzSiKopieren)
            return QObject::eventFilter(o, e);
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || FDlg.HilfeModus() || GrfState.EditSchritt != 0 ||
            GrfState.KarteInArbeit())
            return QObject::eventFilter(o, e);
        const QPoint q = m->position().toPoint();
        // No slot under the click (or the wells hidden): the choice beeps.
        if (TSiLine* s = WaehleSchlitz(Pix2Vec(TPlPoint{q.x(), q.y()})); s != nullptr && ExecSiCopyDlg(*s)) {
            // Reached only after OK; a cancelled dialog causes no recalculation.
            PostNeuBerechnen();
            FDlg.NachBefehl(true, true);
        }
        // The click is consumed even without a slot or after a cancel, so the window does not
        // handle it a second time.
        return true;
    }

  private:
    TGrfDlg& FDlg;
};

} // namespace

TsiCopyDlg::TsiCopyDlg(TSiLine& Slot) : FSlot(Slot)
{
    // A stored distance of 0 counts as not set and becomes 3.
    if (SiKopie.Abst == 0) SiKopie.Abst = 3;
    setWindowTitle(QStringLiteral("Sickerschlitz kopieren"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cSiCopyHelpCtx);

    auto* zeile = new QWidget(this);
    auto* h = new QHBoxLayout(zeile);
    auto* RGrp = new QGroupBox(QStringLiteral("Richtung:"), zeile);
    auto* rv = new QVBoxLayout(RGrp);
    obenRB = new QRadioButton(QStringLiteral("o&ben"), RGrp);
    obenRB->setObjectName(QStringLiteral("obenRB"));
    obenRB->setProperty("Tag", 1);
    obenRB->setChecked(true);
    untenRB = new QRadioButton(QStringLiteral("&unten"), RGrp);
    untenRB->setObjectName(QStringLiteral("untenRB"));
    untenRB->setProperty("Tag", 2);
    rv->addWidget(obenRB);
    rv->addWidget(untenRB);
    connect(obenRB, &QRadioButton::clicked, this, [] { SiKopie.Richtung = 1; });
    connect(untenRB, &QRadioButton::clicked, this, [] { SiKopie.Richtung = 2; });

    auto* SGrp = new QGroupBox(QStringLiteral("Schlitze:"), zeile);
    auto* g = new QGridLayout(SGrp);
    AbstFld = new TOvcPictureField(SGrp);
    AbstFld->setObjectName(QStringLiteral("AbstFld"));
    AnzFld = new TOvcPictureField(SGrp);
    AnzFld->setObjectName(QStringLiteral("AnzFld"));
    auto* AbstLab = new QLabel(QStringLiteral("Abs&tand"), SGrp);
    AbstLab->setBuddy(AbstFld);
    auto* AnzLab = new QLabel(QStringLiteral("A&nzahl"), SGrp);
    AnzLab->setBuddy(AnzFld);
    g->addWidget(AbstLab, 0, 0);
    g->addWidget(AbstFld, 0, 1);
    g->addWidget(AnzLab, 1, 0);
    g->addWidget(AnzFld, 1, 1);
    h->addWidget(RGrp);
    h->addWidget(SGrp);
    main->addWidget(zeile);

    // Binds the fields to FAbst and FAnzahl. PruefeEingaben copies with these variables, not with
    // the field texts, so it relies on the binding having filled them.
    Felder.Zahl(AbstFld, FAbst).Maske(QStringLiteral("iii.ii")).Bereich(cSiKopieMinAbst, 1.7e308);
    Felder.Ganz(AnzFld, FAnzahl).Maske(QStringLiteral("ii")).Bereich(1, cSiKopieMaxAnzahl);
    connect(AbstFld, &TOvcBaseEntryField::Exited, this, [this] { AbstFldExit(); });
    FAbst = SiKopie.Abst;
    StdFormCreate(TGroesse::Fest);
}

// The two buttons keep the values 1 and 2, and their texts follow the slot: 1 is up for a
// horizontal slot and left otherwise, 2 is down or right.
void TsiCopyDlg::FormActivate()
{
    AbstFld->SetAsExtended(SiKopie.Abst);
    AnzFld->SetAsInteger(1);
    if (SchlitzWaagerecht(FSlot)) {
        obenRB->setText(QStringLiteral("&oben"));
        untenRB->setText(QStringLiteral("&unten"));
    }
    else {
        obenRB->setText(QStringLiteral("&links"));
        untenRB->setText(QStringLiteral("&rechts"));
    }
    // VorwahlRichtung may replace the remembered side for this slot. The result is stored at once,
    // so it remains even if the dialog is cancelled.
    SiKopie.Richtung = VorwahlRichtung(FSlot, SiKopie.Richtung);
    (SiKopie.Richtung == 1 ? obenRB : untenRB)->setChecked(true);
}

// Remembers the distance for the next use; an empty field leaves the old one in place.
// PruefeEingaben calls it again for the case that the field has not been left yet.
void TsiCopyDlg::AbstFldExit()
{
    if (!AbstFld->Uninitialized() && !AbstFld->text().trimmed().isEmpty())
        SiKopie.Abst = AbstFld->AsExtended();
}

// The copying itself happens here, before the dialog is closed, so callers of ExecSiCopyDlg have
// nothing left to copy when it returns true.
bool TsiCopyDlg::PruefeEingaben()
{
    AbstFldExit();
    SiKopie.Richtung = obenRB->isChecked() ? 1 : 2;
    KopiereSchlitz(FSlot, FAbst, FAnzahl, SiKopie.Richtung);
    return true;
}

bool ExecSiCopyDlg(TSiLine& Slot)
{
    TsiCopyDlg dlg(Slot);
    return ExecModal(dlg) == mrOk;
}

void VerbindeSiCopy(TGrfDlg& Dlg)
{
    Dlg.PaintBox->installEventFilter(new TSiCopyFilter(Dlg));
}
