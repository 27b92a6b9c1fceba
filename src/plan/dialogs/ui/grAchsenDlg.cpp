/*
 * Runs two modal dialogs, one for the window, scale and grid of the plan view and one for the
 * level range of the section. Felder ties the entry fields to member variables: Speichern takes
 * the typed values over, the rules work on the variables, and Laden shows the result, so a handler
 * has to keep this order. The Exec functions build a dialog, run it and hand its members on to the
 * result functions. The defaults button of the z-axis dialog is different, as it changes KooInfo
 * while the dialog is still open.
 */
#include "grAchsenDlg.h"

#include "dnEdit.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grFeld.h"
#include "grKooSys.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

TOvcPictureField* NeuesFeld(QWidget* parent, const char* name, const QString& mask)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->SetPictureMask(mask);
    // The mask also sets the length limit: "########.##" allows 11 characters.
    f->SetMaxLength(static_cast<int>(mask.size()));
    f->SetValueAndState(0, true);
    return f;
}

bool IstStrgReturn(const QKeyEvent* e)
{
    // Accepts the main Return key and the keypad's Enter. Further modifiers held along with Ctrl
    // do not matter.
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & Qt::ControlModifier);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// "Koordinatensystem"
// ---------------------------------------------------------------------------------------------

TAchsenDlg::TAchsenDlg(TCoordCalc& K, const TPlCanvas& Canvas, int PbW, int PbH, const TGrfState& State)
    : FK(K), FCanvas(Canvas), FPbW(PbW), FPbH(PbH)
{
    setObjectName(QStringLiteral("AchsenDlg"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cAchsenHelpCtx);

    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(12, 8, 12, 8);
    const QString Maske = QStringLiteral("########.##");
    xMinFld = NeuesFeld(box, "xMinFld", Maske);
    xMaxFld = NeuesFeld(box, "xMaxFld", Maske);
    yMinFld = NeuesFeld(box, "yMinFld", Maske);
    yMaxFld = NeuesFeld(box, "yMaxFld", Maske);
    xAusdehnung = NeuesFeld(box, "xAusdehnung", Maske);
    yAusdehnung = NeuesFeld(box, "yAusdehnung", Maske);
    g->addWidget(new QLabel(QStringLiteral("von"), box), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("bis"), box), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Ausdehnung"), box), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("x-Achse"), box), 1, 0);
    g->addWidget(xMinFld, 1, 1);
    g->addWidget(xMaxFld, 1, 2);
    g->addWidget(xAusdehnung, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("y-Achse"), box), 2, 0);
    g->addWidget(yMinFld, 2, 1);
    g->addWidget(yMaxFld, 2, 2);
    g->addWidget(yAusdehnung, 2, 3);
    RatioFld = NeuesFeld(box, "RatioFld", QStringLiteral("99999999"));
    g->addWidget(new QLabel(QStringLiteral("Maßstab"), box), 3, 0);
    auto* ratioZeile = new QHBoxLayout;
    ratioZeile->addWidget(new QLabel(QStringLiteral("1 :"), box));
    ratioZeile->addWidget(RatioFld, 1);
    g->addLayout(ratioZeile, 3, 1);

    auto* gitter = new QGroupBox(QStringLiteral("Gitter"), box);
    gitter->setObjectName(QStringLiteral("GitterBox"));
    auto* gg = new QGridLayout(gitter);
    ZeigeGitterChk = new QCheckBox(QStringLiteral("Gitter zeigen"), gitter);
    ZeigeGitterChk->setObjectName(QStringLiteral("ZeigeGitterChk"));
    gridAbstFld = NeuesFeld(gitter, "gridAbstFld", QStringLiteral("iiiiii"));
    auto* art = new QWidget(gitter);
    art->setObjectName(QStringLiteral("GitterArtPan"));
    auto* al = new QHBoxLayout(art);
    al->setContentsMargins(0, 0, 0, 0);
    PunkteRB = new QRadioButton(QStringLiteral("Punkte"), art);
    PunkteRB->setObjectName(QStringLiteral("PunkteRB"));
    // The tags number the choice. They have to agree with the setter bound to art below, which
    // takes 1 as points and any other value as lines.
    PunkteRB->setProperty(cTagProp, 1);
    LinienRB = new QRadioButton(QStringLiteral("Linien"), art);
    LinienRB->setObjectName(QStringLiteral("LinienRB"));
    LinienRB->setProperty(cTagProp, 2);
    al->addWidget(PunkteRB);
    al->addWidget(LinienRB);
    gg->addWidget(ZeigeGitterChk, 0, 0, 1, 2);
    gg->addWidget(new QLabel(QStringLiteral("Abstand (m)"), gitter), 1, 0);
    gg->addWidget(gridAbstFld, 1, 1);
    gg->addWidget(art, 2, 0, 1, 2);
    g->addWidget(gitter, 4, 0, 1, 4);
    main->addWidget(box);

    // The grid and the scale as the dialog opens.
    Gitter.dx = State.Gitter_dx;
    // Any kind other than gtPunkte is treated as lines, so that one of the two buttons always
    // fits.
    Gitter.Art = State.GitterArt == gtPunkte ? gtPunkte : gtLinien;
    Gitter.Zeigen = State.ZeigeGitter;
    // FOldScale keeps the scale from the opening for comparison after OK, and FNewScale starts
    // equal to it. FRatio is a separate copy for the entry field.
    FOldScale = FK.GetScalingXY(FCanvas).x;
    FNewScale = FOldScale;
    FRatio = FOldScale;

    // The bindings are made while F does not yet hold the current window; FormActivate loads the
    // fields once the rules have run.
    Felder.Zahl(xMinFld, F.xMin);
    Felder.Zahl(xMaxFld, F.xMax);
    Felder.Zahl(yMinFld, F.yMin);
    Felder.Zahl(yMaxFld, F.yMax);
    // The extents are worked out from F whenever they are shown, so there is no variable behind
    // these two fields.
    Felder.Anzeige(xAusdehnung, [this] { return F.xAusdehnung(); });
    Felder.Anzeige(yAusdehnung, [this] { return F.yAusdehnung(); });
    Felder.Zahl(RatioFld, FRatio);
    Felder.Ganz(gridAbstFld, Gitter.dx).Bereich(0, 32767);
    Felder.Schalter(ZeigeGitterChk, Gitter.Zeigen);
    Felder.Auswahl(
        art, [this] { return static_cast<double>(Gitter.Art); },
        [this](double v) { Gitter.Art = v == 1 ? gtPunkte : gtLinien; });

    // The pairing runs across the axes: xMinFld and yMaxFld lead to UpdateX, xMaxFld and yMinFld
    // to UpdateY. The handler names do not tell which field was left.
    connect(xMinFld, &TOvcBaseEntryField::Exited, this, [this] { xMaxUpdate(xMinFld); });
    connect(yMaxFld, &TOvcBaseEntryField::Exited, this, [this] { xMaxUpdate(yMaxFld); });
    connect(xMaxFld, &TOvcBaseEntryField::Exited, this, [this] { yMaxUpdate(xMaxFld); });
    connect(yMinFld, &TOvcBaseEntryField::Exited, this, [this] { yMaxUpdate(yMinFld); });
    StdFormCreate(TGroesse::Fest);
}

void TAchsenDlg::FormActivate()
{
    // The rules get the coordinate system and the size of the paint box first; loading before that
    // would show the old contents of F.
    Regeln.Aktiviere(FK, FPbW, FPbH, F);
    Felder.Laden();
}

void TAchsenDlg::xMaxUpdate(TOvcPictureField* Sender)
{
    // Merely tabbing through a field must not recalculate the window. The mark is cleared before
    // the update, so leaving the field again without typing does nothing.
    if (!Sender->Modified()) return;
    Sender->SetModified(false);
    Felder.Speichern();
    Regeln.UpdateX(F);
    Felder.Laden();
}

void TAchsenDlg::yMaxUpdate(TOvcPictureField* Sender)
{
    if (!Sender->Modified()) return;
    Sender->SetModified(false);
    // Saves first so that the rule works with the number just typed, then loads because the rule
    // may have changed other bounds in F.
    Felder.Speichern();
    Regeln.UpdateY(F);
    Felder.Laden();
}

bool TAchsenDlg::PruefeEingaben()
{
    // EverModified tells whether the scale was edited at any time since opening, and the scale
    // itself is read from the field, not from FRatio. The call gets FK by reference and can
    // therefore change the coordinate system before the dialog closes.
    const TAchsenOk r = AchsenAnwenden(Regeln, F, RatioFld->EverModified(), FeldZahl(RatioFld), FOldScale, FK,
                                       FCanvas, FNewScale);
    Felder.Laden();
    // The entry is refused and the dialog stays open. The scale is selected so that the next key
    // replaces it.
    if (r == TAchsenOk::Bleibt) {
        RatioFld->setFocus(Qt::OtherFocusReason);
        RatioFld->selectAll();
        return false;
    }
    // ExecAchsenDlg needs this to tell an applied window from an OK that changed just the scale or
    // the grid.
    FBereichAngewandt = r == TAchsenOk::Bereich;
    return true;
}

bool TAchsenDlg::FormKeyDown(QKeyEvent* e)
{
    // Ctrl+Return acts like the apply button from any field. Returning true marks the key as
    // handled; other keys go to the base class.
    if (IstStrgReturn(e)) {
        TBClick(TBApply);
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool ExecAchsenDlg()
{
    const TPlanFenster& w = Scene().Fenster;
    // The dialog keeps references to both objects, so it cannot be built without them.
    if (KooSys == nullptr || w.Canvas == nullptr) return false;
    TAchsenDlg dlg(*KooSys, *w.Canvas, w.Breite, w.Hoehe, GrfState);
    // Leaving without OK skips AchsenErgebnis, so the chosen grid settings are dropped along with
    // the dialog.
    if (ExecModal(dlg) != mrOk) return false;
    return AchsenErgebnis(dlg.FBereichAngewandt, dlg.FOldScale, dlg.FNewScale, dlg.Gitter, GrfState);
}

// ---------------------------------------------------------------------------------------------
// "z-Achse einstellen"
// ---------------------------------------------------------------------------------------------

TzAchseDlg::TzAchseDlg(double Unten, double Oben, double UntenDef, double ObenDef)
    : FUnten(Unten), FOben(Oben), FUntenDef(UntenDef), FObenDef(ObenDef)
{
    setObjectName(QStringLiteral("zAchseDlg"));
    setWindowTitle(QStringLiteral("z-Achse einstellen"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBReset = AddTBButton("TBReset", 19, QStringLiteral("Standardwerte einstellen"));
    AddTBHelp("TBHilfe", cZAchseHelpCtx);
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(12, 8, 12, 12);
    yMinFld = NeuesFeld(box, "yMinFld", QStringLiteral("iiii.ii"));
    yMaxFld = NeuesFeld(box, "yMaxFld", QStringLiteral("iiii.ii"));
    g->addWidget(new QLabel(QStringLiteral("von"), box), 0, 0);
    g->addWidget(yMinFld, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("bis"), box), 1, 0);
    g->addWidget(yMaxFld, 1, 1);
    main->addWidget(box);
    // The fields work on the dialog's own copies of the bounds; the caller's variables are not
    // touched while it is open.
    Felder.Zahl(yMinFld, FUnten);
    Felder.Zahl(yMaxFld, FOben);
    StdFormCreate(TGroesse::Fest);
}

void TzAchseDlg::FormActivate()
{
    yMinFld->setFocus(Qt::OtherFocusReason);
}

void TzAchseDlg::TBClick(QAction* Sender)
{
    if (Sender == TBReset) {
        // The defaults arrive as depths while the fields show levels, so each passes through
        // Prj.FilterNN first.
        SetPFValue(yMinFld, Prj.FilterNN(FUntenDef));
        SetPFValue(yMaxFld, Prj.FilterNN(FObenDef));
        // Takes effect immediately; cancelling afterwards does not bring the stored bounds back.
        ZAchseStandard(KooInfo);
        // Marks the dialog as edited, since OK with two unmodified fields closes it as cancelled
        // and the defaults would be lost. One marked field is enough, as both are tested together.
        yMinFld->SetModified(true);
        return;
    }
    if (Sender != TBApply) {
        TDnDialog::TBClick(Sender);
        return;
    }
    // A nonzero result means a field failed its check: the dialog stays open and nothing is saved.
    if (Controller->ValidateEntryFields()) return;
    // OK without an edit counts as a cancel, so ExecZAchseDlg reports no change.
    if (!yMinFld->Modified() && !yMaxFld->Modified()) {
        done(mrCancel);
        return;
    }
    // The bounds must be saved before the check, which reads the variables and not the fields. If
    // they are refused, the dialog stays open with the new values in FUnten and FOben, but the
    // caller's bounds are still the old ones.
    Felder.Speichern();
    // The section needs two different levels; an empty bound would leave it without one.
    if (ZAchseGleich(FUnten, FOben) || istBad2(FUnten, FOben)) {
        EingabeFehler(yMinFld);
        return;
    }
    done(mrOk);
}

bool TzAchseDlg::FormKeyDown(QKeyEvent* e)
{
    if (IstStrgReturn(e)) {
        TBClick(TBApply);
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool ExecZAchseDlg(double& Unten, double& Oben, double UntenDef, double ObenDef)
{
    TzAchseDlg dlg(Unten, Oben, UntenDef, ObenDef);
    const bool ok = ExecModal(dlg) == mrOk;
    // Gets the dialog's bounds next to the caller's, so that it can compare them and take the new
    // ones over after OK.
    return ZAchseErgebnis(ok, dlg.FUnten, dlg.FOben, Unten, Oben);
}
