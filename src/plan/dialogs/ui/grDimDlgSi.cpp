/*
 * Edits the drawdown calculation for slits directly on the project's global data, not on a copy.
 * FormActivate first takes a snapshot in FStand, then prepares labels and derived values. After
 * that an accepted input writes its global value and calls Rechne, which recalculates and
 * refreshes the display from the globals. OK keeps what was written and compares it with the
 * snapshot to report a change; any other way of closing writes the snapshot back. Heights pass
 * through Hoehe for display and through FilterNN on entry when FmitNN is set.
 */
#include "grDimDlgSi.h"

#include "dnResDlg.h"
#include "grFeld.h"

#include "cmString.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "dnResDlgTxt.h"
#include "dnSelRw.h"
#include "grBasis.h"
#include "grObj.h"
#include "hgTools.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {
// Null when the well list is absent or is not a slit list, so callers test the result before using
// it.
TSiBrLst* Si()
{
    return dynamic_cast<TSiBrLst*>(BrLst.get());
}

} // namespace

TDimDlgSi::TDimDlgSi(QWidget* parent) : TNebenDlg(parent)
{
    Aufbau(QStringLiteral("Einstellungen für die Berechnung der Absenkung"), "DimDlgSi", cDimSiHelpCtx);
    // The rows given true are the ones that receive a Felder.Anzeige below and show results. The
    // other three, AbsBemFld, FaktZustrFld and zuUnvkFld, are inputs with a BeiExit handler.
    AbsBemFld = Zeile(0, "AbsBemFld", QStringLiteral("Bemessungsabsenkung"), "####.##", QStringLiteral("m"),
                      false, &AbsBemLab);
    FaktZustrFld = Zeile(1, "FaktZustrFld", QStringLiteral("Zuströmung"), "#.##");
    auto* zustr = new QWidget(this);
    auto* zl = new QHBoxLayout(zustr);
    zl->setContentsMargins(0, 0, 0, 0);
    zustr1RB = new QRadioButton(QStringLiteral("1"), zustr);
    zustr1RB->setObjectName(QStringLiteral("zustr1RB"));
    zustr2RB = new QRadioButton(QStringLiteral("2"), zustr);
    zustr2RB->setObjectName(QStringLiteral("zustr2RB"));
    zl->addWidget(zustr1RB);
    zl->addWidget(zustr2RB);
    Gitter->addWidget(zustr, 1, 2);
    RwFld = Zeile(2, "RwFld", QStringLiteral("Reichweite"), "#####.##", QStringLiteral("m"), true, &RWLab);
    TBSelRw = BildKnopf(this, "TBSelRw", QStringLiteral("Reichweite einstellen"), 36);
    Gitter->addWidget(TBSelRw, 2, 3);
    zuUnvkFld = Zeile(3, "zuUnvkFld", QStringLiteral("Zuschlag für unvollkommene Schlitze"), "###.#",
                      QStringLiteral("%"), false, &zuUnvkLab);
    LaengeFld = Zeile(4, "LaengeFld", QStringLiteral("Gesamtlänge der Schlitze"), "#####.##",
                      QStringLiteral("m"), true);
    AbstFld =
        Zeile(5, "AbstFld", QStringLiteral("Mittlerer Schlitzabstand"), "####.##", QStringLiteral("m"), true);
    hTaFld =
        Zeile(6, "hTaFld", QStringLiteral("Eintauchtiefe"), "####.##", QStringLiteral("m"), true, &hTaLab);
    mEffFld = Zeile(7, "mEffFld", QStringLiteral("mEff"), "####.##", QStringLiteral("m"), true);
    t0Fld = Zeile(8, "t0Fld", QStringLiteral("t₀"), "####.##", QStringLiteral("m"), true, &t0Lab);
    SiStrFld = Zeile(9, "SiStrFld", QStringLiteral("Sickerstrecke"), "####.##", QStringLiteral("m"), true);
    QFld = Zeile(10, "QFld", QStringLiteral("Wasserandrang  Q"), "####.##", {}, true, nullptr, &QEinhLab);
    QPlusFld = Zeile(11, "QPlusFld", QStringLiteral("Wasserandrang  Q⁺ "), "####.##", {}, true, &QPlusLab,
                     &QPlusEinhLab);
    TBChapmanInfo = BildKnopf(this, "TBChapmanInfo", QStringLiteral("Hinweis anzeigen"), 20);
    Gitter->addWidget(TBChapmanInfo, 10, 3);
    for (TOvcPictureField* f : {QFld, QPlusFld}) {
        QFont fett = f->font();
        fett.setBold(true);
        f->setFont(fett);
    }
    for (QLabel* l : {QEinhLab, QPlusEinhLab}) {
        l->setToolTip(QStringLiteral("Einheit umschalten"));
        BeiKlick(l, [this] { EinheitUmschalten(); });
    }
    zustr1RB->setWhatsThis(QString::number(332));
    AbsBemFld->setWhatsThis(QString::number(326));
    zuUnvkFld->setWhatsThis(QString::number(334));

    // Displayed values.
    const auto q = [this](double v) { return ProStundeWenn(v, Prj.Opt.qStd); };
    // These functions read the current globals when a field is loaded, so a recalculation needs no
    // copying into the form.
    Felder.Anzeige(RwFld, [] { return DpLst->RwBem; });
    Felder.Anzeige(LaengeFld, [] {
        const double l = Si() ? Si()->getLength3() : cUndef;
        // A total length of 0 means there is nothing to show and is treated as undefined.
        return l == 0 ? cUndef : l;
    });
    Felder.Anzeige(AbstFld, [] { return BrLst->BrAbst; });
    Felder.Anzeige(hTaFld, [this] { return Hoehe(FhTaMittel); });
    Felder.Anzeige(mEffFld, [] { return BrLst->mEff; });
    Felder.Anzeige(t0Fld, [] {
        const TSiLine* s = BrLst->GetSiSchl(0);
        return s && BrLst->istUnvollK() ? WkSiT0 : cUndef;
    });
    Felder.Anzeige(SiStrFld, [] {
        const TSiLine* s = BrLst->GetSiSchl(0);
        return s ? s->SiStr : cUndef;
    });
    // FQGes and FQPlus are kept in m³/s and converted for display alone: 0.01 m³/s shows as 36
    // when qStd is set.
    Felder.Anzeige(QFld, [this, q] { return q(FQGes); });
    Felder.Anzeige(QPlusFld, [this, q] { return q(FQPlus); });

    BeiExit(AbsBemFld, [this](double v) { AbsBemExit(v); });
    BeiExit(FaktZustrFld, [this](double v) {
        DimSiFaktorEingabe(v);
        Rechne();
    });
    BeiExit(zuUnvkFld, [this](double v) {
        // An entry of 0 means no surcharge and is stored as undefined, which is what makes Zeige
        // hide the Q⁺ row. An entry of 10 brings the row back.
        Prj.BauGr.zuUnvk = v == 0 ? cUndef : v;
        Rechne();
    });
    connect(TBSelRw, &QToolButton::clicked, this, [this] { SelRwClick(); });
    connect(TBChapmanInfo, &QToolButton::clicked, this, [this] {
        ErrorMsgAt(Q(ChapmanRTText(DpLst->RwBem, Prj.GwL.TSt)),
                   TBChapmanInfo->mapToGlobal(QPoint(TBChapmanInfo->width(), 0)), 1114);
    });
    StdFormCreate(TGroesse::Frei);
}

void TDimDlgSi::FormActivate()
{
    FmitNN = Prj.Opt.mitNN;
    // Has to precede the writes to mEff and zuUnvk below; a later snapshot would take the prepared
    // values for the original ones.
    FStand = TDimSiStand::Lesen();
    const bool frei = Prj.GwL.GwT == 1;
    const bool gesp = Prj.GwL.istGesp();
    mEffFld->setVisible(!frei);
    TSiBrLst* si = Si();
    FhTaMittel = SiTiefeMittel();
    // A common mEff can be derived from the maximum depth only if all slits are equally deep;
    // otherwise the stored value stays.
    if (si && si->Count() > 0 && si->TiefeGleich()) si->mEff = Prj.GwL.get_mEff(si->getMaxTiefe());
    if (si && si->Zustr == 1)
        zustr1RB->setChecked(true);
    else
        zustr2RB->setChecked(true);
    t0Lab->setText(frei ? QStringLiteral("t₀") : QStringLiteral("tₑ"));
    // The surcharge applies to partially penetrating slits, so for istVollK its field is disabled
    // and its value cleared before the first calculation.
    const bool vollK = si && si->Count() > 0 && si->istVollK();
    if (vollK) {
        t0Fld->setEnabled(false);
        t0Lab->setEnabled(false);
        zuUnvkFld->setEnabled(false);
        zuUnvkLab->setEnabled(false);
        Prj.BauGr.zuUnvk = cUndef;
    }
    QString abs = gesp ? QStringLiteral("Entspannungstiefe") : QStringLiteral("Bemessungsabsenkung");
    if (FmitNN) {
        abs += QStringLiteral(" (NN)");
        hTaLab->setText(gesp ? QStringLiteral("Schlitztiefe (NN) / mEff")
                             : QStringLiteral("Schlitztiefe (NN)"));
    }
    else {
        hTaLab->setText(gesp ? QStringLiteral("Eintauchtiefe / mEff") : QStringLiteral("Eintauchtiefe"));
    }
    AbsBemLab->setText(abs);
    const int art = DpLst->RwBemArt;
    RWLab->setText(Q(RwArtStr(art, false, true)));
    connect(zustr1RB, &QRadioButton::clicked, this, [this] { ZustrClick(1); });
    connect(zustr2RB, &QRadioButton::clicked, this, [this] { ZustrClick(2); });
    Rechne();
}

void TDimDlgSi::Rechne()
{
    // Without a design drawdown nothing can be calculated, yet the display is still refreshed. The
    // flows are fetched after the recalculation so that they match it.
    if (!istBad(DpLst->AbsBem)) {
        DimSiNeuRechnen(FhTaMittel);
        DimSiAbfluss(FQGes, FQPlus);
    }
    ZeigeAlles();
}

void TDimDlgSi::Zeige()
{
    const bool std = Prj.Opt.qStd;
    for (TOvcPictureField* f : {QFld, QPlusFld}) {
        // The mask follows the unit and is set before the value is loaded into it. The per-second
        // mask has six decimals because 1 m³/h is only about 0.000278 m³/s.
        f->SetPictureMask(std ? QStringLiteral("####.##") : QStringLiteral("##.######"));
        Felder.Laden(f);
    }
    for (QLabel* l : {QEinhLab, QPlusEinhLab})
        l->setText(std ? QStringLiteral("m³/h") : QStringLiteral("m³/s"));
    // An entry still being typed is not overwritten. Otherwise an entered drawdown takes
    // precedence over AbsBem, as long as the kind is absBemEing and the value is defined.
    if (!AbsBemFld->hasFocus() || !AbsBemFld->Modified()) {
        const double a =
            DpLst->AbsBemArt == absBemEing && !istBad(DpLst->AbsEing) ? DpLst->AbsEing : DpLst->AbsBem;
        SetzeFeld(AbsBemFld, Hoehe(a));
    }
    if (!zuUnvkFld->Modified()) SetzeFeld(zuUnvkFld, Prj.BauGr.zuUnvk);
    if (!FaktZustrFld->Modified() && Si()) SetzeFeld(FaktZustrFld, Si()->FaktZustr);
    if (Si()) {
        const QSignalBlocker b1(zustr1RB), b2(zustr2RB);
        (Si()->Zustr == 1 ? zustr1RB : zustr2RB)->setChecked(true);
    }
    const bool mitPlus = !istBad(Prj.BauGr.zuUnvk);
    for (QWidget* w : {static_cast<QWidget*>(QPlusLab), static_cast<QWidget*>(QPlusFld),
                       static_cast<QWidget*>(QPlusEinhLab)})
        w->setVisible(mitPlus);
    // Zero or a negative mEff turns both depth fields red.
    const bool rot = !(BrLst->mEff > 0);
    Faerbe(hTaFld, rot ? cNebenRot : cNebenGrau);
    Faerbe(mEffFld, rot ? cNebenRot : cNebenGrau);
    const TSiLine* s = BrLst->GetSiSchl(0);
    // Grey requires both values to be defined and WkSiT0 to exceed TSt minus the slit's P1.z. With
    // TSt 12 and P1.z 4, a WkSiT0 of 9 is grey and 8 is red.
    if (s && BrLst->istUnvollK())
        Faerbe(t0Fld,
               !istBad2(WkSiT0, Prj.GwL.TSt) && WkSiT0 > Prj.GwL.TSt - s->P1.z ? cNebenGrau : cNebenRot);
    TBChapmanInfo->setVisible(Prj.GwL.GwT == 1 && BrLst->Count() > 0 && BrLst->istUnvollK() &&
                              !ChapmanRTOk(DpLst->RwBem, Prj.GwL.TSt));
    // Rows and the info button may have appeared or vanished above, so the window is fitted again.
    adjustSize();
}

void TDimDlgSi::AbsBemExit(double v)
{
    // From here on s is a drawdown, whichever way it was entered. It must be above 0 and strictly
    // below the limit: with a limit of 6, 4 is accepted and 6 refused. An undefined limit leaves
    // just the lower bound.
    const double s = FmitNN && !istBad(v) ? Prj.FilterNN(v) : v;
    const double grenze = SiAbsGrenze(FhTaMittel);
    if (!istBad(s) && s > 0 && (istBad(grenze) || s < grenze)) {
        DpLst->AbsEing = s;
        DpLst->AbsBem = s;
        DpLst->AbsBemArt = absBemEing;
        Rechne();
        return;
    }
    // As heights the bounds change places, since a larger drawdown lies lower. If drawdown 0 is at
    // height 100 and the limit is 6, the message names 94 and 100.
    const double lo = FmitNN ? Hoehe(grenze) : 0.0;
    const double hi = FmitNN ? Hoehe(0) : grenze;
    ErrorMsg(QStringLiteral("Fehler: Zulässig ist ") + Q(FloatToStrFix(lo, 2, false)) +
             QStringLiteral(" < s < ") + Q(FloatToStrFix(hi, 2, false)));
    DpLst->AbsEing = GrfOpt.GrTiefe;
    DpLst->AbsBemArt = absBemEing;
    SetzeFeld(AbsBemFld, Hoehe(GrfOpt.GrTiefe));
}

void TDimDlgSi::ZustrClick(int Zustr)
{
    DimSiSetzeZustr(static_cast<std::uint8_t>(Zustr));
    // Zeige skips a modified field, so without this a previously typed factor would stay visible
    // instead of the stored one.
    FaktZustrFld->SetModified(false);
    Rechne();
}

void TDimDlgSi::SelRwClick()
{
    TRwRec r = DimSiRwRec(DpLst->AbsBem, FhTaMittel);
    r.mitWeber = false;
    r.BrT = Prj.Opt.BrT;
    // The range dialog edits the record r; cancelling it leaves the global values untouched and
    // skips the recalculation.
    if (!ExecSelRwDlg(r)) return;
    DpLst->RwBemArt = r.RwArt;
    DpLst->RwEing = r.RwEing;
    DpLst->RwBem = r.Rw;
    const int art = DpLst->RwBemArt;
    RWLab->setText(Q(RwArtStr(art, false, true)));
    Rechne();
}

void TDimDlgSi::EinheitUmschalten()
{
    // Only the display unit changes, so the fields are reloaded without recalculating.
    Prj.Opt.qStd = !Prj.Opt.qStd;
    ZeigeAlles();
}

bool TDimDlgSi::PruefeEingaben()
{
    if (!DimSiKonsistent(FhTaMittel)) {
        EingabeFehler(AbsBemFld);
        return false;
    }
    // Uses the snapshot to detect a real change, and keeps a change already noted in FChanged.
    FChanged = FChanged || FStand.Geaendert();
    return true;
}

void TDimDlgSi::done(int r)
{
    if (r != mrOk) {
        // Everything the dialog wrote goes back, and the plan view follows the restored values.
        FStand.Schreiben();
        // The graphic is recalculated only if the restored drawdown is defined; the list is
        // updated in either case.
        if (!istBad(DpLst->AbsBem)) GrafikNeuBerechnen(true);
        BrLst->Update();
    }
    TNebenDlg::done(r);
}

bool ExecDimDlgSi()
{
    TDimDlgSi dlg;
    // OK without any change also returns false.
    return ExecModal(dlg) == mrOk && dlg.FChanged;
}
