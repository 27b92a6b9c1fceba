/*
 * Builds the common frame of the hydrogeology dialogs and the helpers for fields, status bar,
 * section window and closing. Edits go to K, a copy of the project's records; derived dialogs add
 * the soil part through the virtual methods. Actions on K as a whole first read the fields with
 * LeseFelder and show the result with ZeigeFelder. The section window draws from the global
 * PrjTmp, which is refilled from K beforehand. On closing, K is brought back to depths and
 * compared with the global PrjOrg, which must therefore be set before the dialog runs.
 */
#include "hgGeoDlg.h"

#include "dnEdit.h"
#include "dnResDlgTxt.h"
#include "dnTxtDlg.h"
#include "hgSchnittDlg.h"
#include "hgSelPDlg.h"
#include "hgToolsQt.h"
#include "hgTools.h"
#include "hgVerfOkDlg.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "tbKonst.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QLabel* Lab(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

TOvcPictureField* GeoMFeld(QWidget* parent, const QString& name, bool mitBereich)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(name);
    f->SetPictureMask(QStringLiteral("####.##"));
    // The limits are what the seven places of the mask can hold: "-999.99" and "9999.99".
    if (mitBereich) SetFieldRange(f, -999.99, 9999.99);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFixedWidth(90);
    return f;
}

TOvcSimpleField* GeokFeld(QWidget* parent, const QString& name)
{
    auto* f = new TOvcSimpleField(parent);
    f->setObjectName(name);
    f->SetDecimalPlaces(8);
    // The smallest step at 8 decimals, 0.00000001, takes 10 characters and so fits into the 12.
    SetTypingLimit(f, 12);
    SetFieldRange(f, 0, 1);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFixedWidth(110);
    return f;
}

QPushButton* GeoKnopf(QWidget* parent, QBoxLayout* Spalte, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    // Without focus a click leaves the cursor in the entry field, and with autoDefault off the
    // button does not react to Return.
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(false);
    Spalte->addWidget(b);
    return b;
}

// Fills just these three members; the others keep what TBodenRec starts with. The k-value comes
// from the caller and is not read from L.
TBodenRec BodenVon(const TBSchPrim& L, double k)
{
    TBodenRec r;
    r.Beschr = L.Beschr.str();
    r.KrzBez = L.KrzBez.str();
    r.DinK = k;
    return r;
}

void FuelleSchnittPrj(const TGeoKopie& K, const TPrj& P)
{
    // The whole project is copied first, then the records held in K are laid over it. GeoInTiefen
    // works from a const K, so the dialog can go on showing NN heights.
    PrjTmp = P;
    GeoKopieZuPrj(GeoInTiefen(K), PrjTmp);
}

// Leaves FKoerper empty and gives pLab1, pLab2, pFld and TBPLst no place in a layout. BindeHoehen
// is not called here either, because its rows have to follow those of the soil part.
TGeoDlg::TGeoDlg(TPrj& P, QWidget* parent) : TDnDialog(parent), FPrj(P), K(GeoKopieVon(P))
{
    setWindowTitle(QStringLiteral("Hydrogeologie"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBSchnitt = AddTBButton("TBSchnitt", 30);
    TBKonst = AddTBButton("TBKonst", 22);
    TBNotizen = AddTBButton("TBNotizen", NotizenImgIdx(static_cast<int>(P.Notizen.size())));
    TBHilfe = AddTBButton("TBHilfe", 16, QStringLiteral("Hilfe"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 8);
    HoehenBox = new QGroupBox(QStringLiteral(" 1. Höhen "), this);
    HoehenBox->setObjectName(QStringLiteral("HoehenBox"));
    auto* g = new QGridLayout(HoehenBox);
    OkGLab = Lab(HoehenBox, "OkGLab", QStringLiteral("OkG (NN)"));
    TSpLab = Lab(HoehenBox, "TSpLab", QStringLiteral("Tiefe Ruhewasserspiegel unter OkG"));
    TStLab = Lab(HoehenBox, "TStLab", QStringLiteral("Tiefe Stauer unter Ruhewasserspiegel"));
    OkGFld = GeoMFeld(HoehenBox, QStringLiteral("OkGFld"));
    TSpFld = GeoMFeld(HoehenBox, QStringLiteral("TSpFld"));
    TStFld = GeoMFeld(HoehenBox, QStringLiteral("TStFld"));
    const char* kurz[] = {"OkG", "TSp", "T"};
    QLabel* lang[] = {OkGLab, TSpLab, TStLab};
    TOvcPictureField* felder[] = {OkGFld, TSpFld, TStFld};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(lang[i], i, 0);
        g->addWidget(new QLabel(QLatin1String(kurz[i]), HoehenBox), i, 1);
        g->addWidget(felder[i], i, 2);
    }
    body->addWidget(HoehenBox);
    FKoerper = new QWidget(this);
    FKoerper->setObjectName(QStringLiteral("Koerper"));
    body->addWidget(FKoerper);

    pLab1 = Lab(this, "pLab1", QStringLiteral("Speicherkoeffizient"));
    pLab2 = Lab(this, "pLab2", QStringLiteral("p"));
    pFld = new TOvcPictureField(this);
    pFld->setObjectName(QStringLiteral("pFld"));
    pFld->SetPictureMask(QStringLiteral("#.###"));
    pFld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pFld->setFixedWidth(90);
    TBPLst = new QToolButton(this);
    TBPLst->setObjectName(QStringLiteral("TBPLst"));
    TBPLst->setToolTip(QStringLiteral("Nachschlageliste öffnen"));
    TBPLst->setText(QStringLiteral("…"));
    TBPLst->setFocusPolicy(Qt::NoFocus);
    connect(TBPLst, &QToolButton::clicked, this, [this] {
        // SelectP works on K.GwL.p directly. Only the row of pFld is reloaded, so text typed in
        // other fields is not overwritten.
        if (SelectP(K.GwL.p, K.GwL.GwT)) Felder.Laden(pFld);
    });

    VerfOkGrpBx = new QGroupBox(this);
    VerfOkGrpBx->setObjectName(QStringLiteral("VerfOkGrpBx"));
    auto* v = new QHBoxLayout(VerfOkGrpBx);
    TBVerfahren = new QToolButton(VerfOkGrpBx);
    TBVerfahren->setObjectName(QStringLiteral("TBVerfahren"));
    TBVerfahren->setAutoRaise(true);
    TBVerfahren->setFocusPolicy(Qt::NoFocus);
    VerfahrenOkLab = Lab(VerfOkGrpBx, "VerfahrenOkLab", QStringLiteral("Ok?"));
    v->addWidget(TBVerfahren);
    v->addWidget(VerfahrenOkLab, 1);
    connect(TBVerfahren, &QToolButton::clicked, this, [this] { ExecVerfOkDlg(VerfK(), K.Opt.BrT); });
    body->addWidget(VerfOkGrpBx);
    main->addLayout(body, 1);

    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    // The panels of the main window's status bar; the file name takes the rest.
    StBar->SetPanelWidths({120, 120, 40, 40, 1, 200});
    // Without tracking, mouse moves arrive only while a button is held, and StatusSchalter could
    // not show the hand cursor on hovering.
    StBar->setMouseTracking(true);
    main->addWidget(StBar);

    for (TOvcPictureField* f : {OkGFld, TSpFld, TStFld, pFld}) {
        // Remembers the field last entered, so that ZeigeSchnitt can put the focus back there.
        connect(f, &TOvcBaseEntryField::Entered, this, [this, f] { FLastFld = f; });
    }
    connect(OkGFld, &TOvcBaseEntryField::Exited, this, [this] { OkGVerlassen(); });
    connect(TStFld, &TOvcBaseEntryField::Exited, this, [this] { TStVerlassenBasis(); });
    // Unlike the other three, this exit has no Modified test in the frame: TSpVerlassen runs at
    // every exit and has to decide for itself.
    connect(TSpFld, &TOvcBaseEntryField::Exited, this, [this] { TSpVerlassen(); });
    connect(pFld, &TOvcBaseEntryField::Exited, this, [this] { pVerlassen(); });
}

void TGeoDlg::BindeHoehen()
{
    Felder.Zahl(OkGFld, K.GwL.OkG);
    Felder.Zahl(TSpFld, K.GwL.TSp);
    Felder.Zahl(TStFld, K.GwL.TSt);
    Felder.Zahl(pFld, K.GwL.p);
}

// Returns cUndef for an empty field, which would otherwise be read as a number.
double TGeoDlg::FeldWert(const TOvcPictureField* f) const
{
    return f->Uninitialized() ? cUndef : f->AsExtended();
}

void TGeoDlg::FormActivate()
{
    // The set-up must run once only; a second pass would append the suffix to the window title
    // again and move the focus.
    if (FAktiviert) return;
    ZeigeStatus();
    SetzeEE();
    if (K.Opt.istGwA()) {
        setWindowTitle(windowTitle() + QStringLiteral(" Grundwasserabsenkung"));
        VerfahrenOkLab->setText(QStringLiteral("Verfahren anwendbar?"));
    }
    VerfOkGrpBx->setVisible(K.Opt.istGwA());
    if (K.istSiSchl())
        for (QWidget* w : {static_cast<QWidget*>(pLab1), static_cast<QWidget*>(pLab2),
                           static_cast<QWidget*>(pFld), static_cast<QWidget*>(TBPLst)})
            w->setEnabled(false);
    SetzeLabels();
    // Without OkG the switch reports this and fails. The dialog then opens in the form K has,
    // while mitNN stays set.
    if (K.Opt.mitNN) SchalteHoehensystem(true);
    ZeigeFelder();
    OkGFld->setFocus();
    FAktiviert = true;
}

void TGeoDlg::ZeigeStatus()
{
    ShowPrjStatus(StBar, 6, K.GwL.GwT, K.Opt.BrT, K.zeigtNN(), K.Opt.mitEE, FPrj.FN);
}

void TGeoDlg::LeseFelder()
{
    Felder.Speichern();
}

void TGeoDlg::ZeigeFelder()
{
    Felder.Laden();
    ZeigeVerfOk();
}

void TGeoDlg::ZeigeVerfOk()
{
    // isVisibleTo ignores whether the dialog itself is on screen yet, so the button is also set
    // during the first activation.
    if (VerfOkGrpBx->isVisibleTo(this)) SetzeVerfOkBtn(TBVerfahren, VerfK(), K.BauGr.hAbs, K.Opt.BrT);
}

void TGeoDlg::OkGVerlassen()
{
    // Passing through the field without typing changes nothing. The flag is cleared first, so that
    // one entry is handled once.
    if (!OkGFld->Modified()) return;
    OkGFld->SetModified(false);
    if (GeoOkGVerlassen(K, FeldWert(OkGFld))) ZeigeFelder();
    SchnittAuffrischen();
}

void TGeoDlg::TStVerlassenBasis()
{
    if (!TStFld->Modified()) return;
    TStFld->SetModified(false);
    TStVerlassen();
}

void TGeoDlg::pVerlassen()
{
    if (!pFld->Modified()) return;
    pFld->SetModified(false);
    const double p = FeldWert(pFld);
    // An emptied field does not delete p: K keeps the old value and Laden puts it back into the
    // field. A value of 0 is replaced by the default for the aquifer type.
    if (notBad(p)) K.GwL.p = p;
    if (notBad(K.GwL.p) && std::abs(K.GwL.p) <= 1e-12) K.GwL.p = SetStdP(pFld, K.GwL.GwT);
    Felder.Laden(pFld);
}

bool TGeoDlg::SchalteHoehensystem(bool NN)
{
    LeseFelder();
    if (GeoOkGFehlt(K)) {
        ErrorMsg(Q(cOkGUnbekanntText));
        OkGFld->setFocus();
        return false;
    }
    // While the switch is under way LabelsNN answers with this target, because K still holds the
    // old form when the captions are set. -1 returns the decision to K.
    FZielNN = NN ? 1 : 0;
    SetzeLabels();
    FZielNN = -1;
    if (NN)
        GeoZuNN(K);
    else
        GeoAusNN(K);
    ZeigeFelder();
    ShowPrjStatus(StBar, 2, K.GwL.GwT, K.Opt.BrT, NN, K.Opt.mitEE, FPrj.FN);
    return true;
}

void TGeoDlg::WechsleHoehensystem()
{
    LeseFelder();
    if (!HoehensystemMoeglich()) return;
    // Both flags count. If mitNN is set but K is still in depths, for instance because OkG was
    // missing at the start, the target is NN again and the switch is retried, not turned off.
    const bool ziel = !(K.Opt.mitNN && K.IstNN);
    if (SchalteHoehensystem(ziel)) K.Opt.mitNN = ziel;
    // Set once more because the option has only now its final value, and LabelsNN asks K again.
    SetzeLabels();
    ZeigeFelder();
}

void TGeoDlg::WechsleEE()
{
    // Typed values must be stored before the notation changes, since ZeigeFelder afterwards
    // refills the fields from K.
    LeseFelder();
    K.Opt.mitEE = !K.Opt.mitEE;
    SetzeEE();
    ZeigeFelder();
}

void TGeoDlg::ZeigeSchnitt()
{
    LeseFelder();
    FuelleSchnittPrj(K, FPrj);
    ZeigeSchnittNeben(this);
    // The section window may have taken the focus when it was shown; typing should go on in the
    // same field.
    if (FLastFld && FLastFld->isVisible()) FLastFld->setFocus();
}

void ZeigeSchnittNeben(QWidget* Dlg)
{
    // One window is shared through the global pointer and created only when there is none; later
    // calls just move and redraw it.
    if (!SchnittDlg) SchnittDlg = new TSchnittDlg(false, Dlg);
    SchnittDlg->Bild.zeigehStr = false;
    SchnittDlg->Bild.WkRLst.reset();
    SchnittDlg->ZeigeDateiName();
    SchnittDlg->SetPos(Dlg);
    if (!SchnittDlg->isVisible()) SchnittDlg->show();
    SchnittDlg->ZeichneSchnitt();
}

bool SchliessenSicher(const std::function<bool()>& Schliessen)
{
    bool zu = false;
    try {
        zu = Schliessen();
    }
    catch (const std::exception& ex) {
        // An exception counts as "do not close", so the entries stay in the dialog. The section
        // window is closed only after the sequence has succeeded.
        ErrorMsg(QStringLiteral("Der Dialog kann nicht geschlossen werden: ") + Q(ex.what()));
        return false;
    }
    if (zu && SchnittDlg) SchnittDlg->close();
    return zu;
}

void TGeoDlg::SchnittAuffrischen()
{
    if (SchnittDlg && SchnittDlg->isVisible()) ZeigeSchnitt();
}

void TGeoDlg::TBClick(QAction* Sender)
{
    if (Sender == TBSchnitt) {
        ZeigeSchnitt();
    }
    else if (Sender == TBHilfe) {
        ZeigeHilfe(cGeoHelpCtx);
    }
    else if (Sender == TBKonst) {
        TBKonstClick();
    }
    else if (Sender == TBNotizen) {
        if (EditNotizen(FPrj.Notizen)) {
            // The editor gets the project's own notes, not a part of K. The change is therefore
            // recorded here and not left to the comparison in Schliessen.
            FChanged = true;
            Sender->setProperty(cImageIndexProp, NotizenImgIdx(static_cast<int>(FPrj.Notizen.size())));
            if (ResDlg) ResDlg->setTBImageLst(TB);
        }
    }
    else {
        TDnDialog::TBClick(Sender);
    }
}

void TGeoDlg::TBKonstClick()
{
    LeseFelder();
    // Options are edited on a copy, so that K.Opt still holds the old state for the two
    // comparisons below. The installation's constants are passed from K directly.
    TPrjOpt kopie = K.Opt;
    bool ok = false;
    if (K.istTiefBr())
        ok = ExecTbKonstDlg(K.BrAnl, K.BauGr, K.GwL, kopie);
    else if (K.istSiSchl())
        ok = ExecSiKonstDlg(K.SiAnl, kopie);
    if (!ok) return;
    // The switches go through the normal methods because values and fields have to follow, not
    // just the flags. Each one reads K.Opt as the old state, so K.Opt may be overwritten only
    // after them.
    if (kopie.mitNN != K.Opt.mitNN) WechsleHoehensystem();
    if (kopie.mitEE != K.Opt.mitEE) WechsleEE();
    // The height system is the one the switch reached.
    kopie.mitNN = K.Opt.mitNN;
    K.Opt = kopie;
    ZeigeStatus();
}

bool TGeoDlg::FormKeyDown(QKeyEvent* e)
{
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_N) {
        WechsleHoehensystem();
        return true;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_B) {
        ZeigeSchnitt();
        return true;
    }
    // Plain Return moves to the next control and is reported as handled, so it does not reach the
    // base class; with a modifier it is passed on.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

// The form sees the events of its controls through the application filter of the dialog base
// (while it is shown), so the status bar and the fields need no filter of their own: each
// event arrives here once.
bool TGeoDlg::eventFilter(QObject* o, QEvent* e)
{
    StatusSchalter(
        StBar, o, e, [this] { WechsleHoehensystem(); }, [this] { WechsleEE(); });
    // Neither helper consumes the event; the return value comes from the base class alone. TSp is
    // not in the list, so Delete has no extra effect there.
    EntfLeert(o, e, {{OkGFld, &K.GwL.OkG}, {TStFld, &K.GwL.TSt}});
    return TDnDialog::eventFilter(o, e);
}

void StatusSchalter(TPlStatusBar* StBar, QObject* o, QEvent* e, const std::function<void()>& NN,
                    const std::function<void()>& EE)
{
    // The filter sees events of other controls too, and the positions below are valid only in the
    // coordinates of StBar.
    if (o != StBar) return;
    if (e->type() == QEvent::MouseButtonRelease) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (StBar->PanelRect(2).contains(p)) NN();
        if (StBar->PanelRect(3).contains(p)) EE();
    }
    if (e->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        const bool hand = StBar->PanelRect(2).contains(p) || StBar->PanelRect(3).contains(p);
        StBar->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void EntfLeert(QObject* o, QEvent* e, std::initializer_list<std::pair<TOvcPictureField*, double*>> Felder)
{
    // The type is tested before the cast, which is valid for key events only. Field and value are
    // both emptied at once, without waiting for the exit from the field.
    if (e->type() != QEvent::KeyRelease || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Delete) return;
    for (const auto& [f, x] : Felder)
        if (o == f) {
            f->SetValueAndState(cUndef, true);
            *x = cUndef;
        }
}

// Returns true when the dialog may close; Ergebnis is then the result to close with, which can
// differ from r.
bool TGeoDlg::Schliessen(int r, int& Ergebnis)
{
    Ergebnis = r;
    // Invalid entries stop OK before K is touched. Cancel skips this test, so a faulty field
    // cannot hold the user in the dialog.
    if (r == mrOk && Controller->ValidateEntryFields()) return false;
    LeseFelder();
    SchichtLueckenEntfernen(K.GwL, K.BauGr);
    // Remembers the form shown, since the comparison and the hand-over to the project use depths.
    // If the dialog stays open, the conversion is undone below.
    const bool konv = K.IstNN;
    if (konv) GeoAusNN(K);
    // Once set, FChanged is not reset: edited notes or an earlier refused attempt to close still
    // count as a change.
    if (!FChanged) FChanged = GeoGeaendert(K, PrjOrg);
    bool bleibt = false;
    if (r != mrOk) {
        if (FChanged) {
            const int a = AskMsg(Q(cGeaendertText), mbYesNoCancel);
            if (a == mrYes)
                Ergebnis = mrOk; // applied without the checks
            else if (a != mrNo)
                bleibt = true;
        }
    }
    else {
        bleibt = !PruefeBoden();
    }
    if (bleibt) {
        if (konv) GeoZuNN(K);
        // Needed even without NN, because closing the layer gaps may have changed what the fields
        // should show.
        ZeigeFelder();
    }
    return !bleibt;
}

void TGeoDlg::done(int r)
{
    int ergebnis = r;
    // Closes with ergebnis, not r: a Cancel answered with Yes ends as mrOk, and ExecGeoDlg then
    // copies K into the project.
    if (SchliessenSicher([&] { return Schliessen(r, ergebnis); })) QDialog::done(ergebnis);
}
