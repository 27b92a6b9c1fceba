/*
 * Computes candidate radii of influence from one radius record and runs the dialog in which a
 * method is chosen. The dialog edits its own copy, FRwRec: a field exit, a method click or the
 * Weber box changes that copy and ends in Kandidaten, which recomputes FK and refills the
 * calculated fields. PruefeEingaben then takes Rw and RwWb from FK, so FK must be current at that
 * moment. ExecSelRwDlg hands the record back only after OK and only when it differs.
 */
#include "dnSelRw.h"

#include "dnMathe.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

// An incomplete record is allowed: a candidate whose inputs are undefined simply stays cUndef.
// With mitMin false the minimal radius is left out even when its inputs are there.
TRwKandidaten RwKandidaten(const TRwRec& r, bool mitMin)
{
    TRwKandidaten k;
    k.Eing = r.RwEing;
    // kd stands under a root in the formulas and must be positive; hAbs only has to be defined.
    // The factor cRwSi is tested separately because Kussakin does without it.
    const bool ok = notBad2(r.kd, r.hAbs) && r.kd > 0;
    if (ok && notBad(r.cRwSi)) k.Si = RwSichardt(r.cRwSi, r.hAbs, r.kd);
    // H is the thickness used by Kussakin and the minimal radius. For GwT 2 to 4, hTa 12 and mu 4
    // give 8; an undefined mu leaves 12, while mu of 12 or more leaves H undefined and both radii
    // with it.
    double H = cUndef;
    if (r.GwT == 1)
        H = r.hTa;
    else if (r.GwT >= 2 && r.GwT <= 4 && notBad2(r.hTa, r.mu) && r.hTa - r.mu > 0)
        H = r.hTa - r.mu;
    else if (r.GwT >= 2 && r.GwT <= 4 && notBad(r.hTa) && istBad(r.mu))
        H = r.hTa;
    if (ok && notBad(H) && H > 0) {
        k.Kus = RwKussakin(r.hAbs, H, r.kd);
        // tMinRw is in seconds here. Example: kd 0.001, H 10, one day (86400) and p 0.2 give 1.5 *
        // sqrt(4320), about 98.6 m.
        if (mitMin && notBad2(r.tMinRw, r.p) && r.p > 0 && r.tMinRw > 0)
            k.Min = 1.5 * std::sqrt(r.kd * H * r.tMinRw / r.p);
    }
    // Methods 3 and 4 have no Weber radius, so R stays undefined for them. A radius of 30 with
    // ErsR 40 gives 50.
    const double R = r.RwArt == 1 ? k.Si : (r.RwArt == 2 ? k.Kus : cUndef);
    if (notBad2(R, r.ErsR)) k.Wb = Hypot(R, r.ErsR);
    // An infinite or NaN result is turned into cUndef, so callers need only the one test for "no
    // value". Eing is left out because it is entered, not calculated.
    for (double* x : {&k.Si, &k.Kus, &k.Min, &k.Wb})
        if (!std::isfinite(*x)) *x = cUndef;
    return k;
}

namespace {

TOvcPictureField* NeuesFeld(QWidget* parent, const char* name, const char* mask, bool nurLesen)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QLatin1String(name));
    f->SetPictureMask(QLatin1String(mask));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setMaximumWidth(90);
    if (nurLesen) {
        f->SetReadOnly(true);
        f->SetTabStop(false);
    }
    return f;
}

// An undefined x is replaced by 0 and the field is flagged as uninitialized, so the marker value
// itself never goes in as a number.
void Zeige(TOvcPictureField* f, double x)
{
    f->SetValueAndState(notBad(x) ? x : 0, istBad(x));
}

// Counterpart of Zeige: an empty field gives cUndef, which keeps it distinct from a typed 0.
// FeldExit relies on that difference.
double Wert(const TOvcPictureField* f)
{
    return f->Uninitialized() || f->text().trimmed().isEmpty() ? cUndef : f->AsExtended();
}

} // namespace

TSelRwDlg::TSelRwDlg(const TRwRec& Rec, QWidget* parent) : TDnDialog(parent), FRwRec(Rec)
{
    setObjectName(QStringLiteral("SelRwDlg"));
    setWindowTitle(QStringLiteral("Reichweite einstellen"));
    // Remembered from the incoming record, because PruefeEingaben must know later whether RwWb was
    // undefined at the start.
    WbIstBad = istBad(Rec.RwWb);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cSelRwHelpCtx);

    auto* box = new QGroupBox(QStringLiteral("Reichweitenformel"), this);
    box->setObjectName(QStringLiteral("RwArtGrp"));
    auto* g = new QGridLayout(box);
    // The order is fixed: index i stands for RwArt i + 1 here, in the tag, in the field array and
    // in the kand array of PruefeEingaben.
    const char* namen[4] = {"Sichardt", "Kussakin", "Minimalreichweite", "Konstant"};
    RwSiFld = NeuesFeld(box, "RwSiFld", "####.##", true);
    RwKusFld = NeuesFeld(box, "RwKusFld", "####.##", true);
    RwMinRwFld = NeuesFeld(box, "RwMinRwFld", "####.##", true);
    RwKonstFld = NeuesFeld(box, "RwKonstFld", "####.##", false);
    TOvcPictureField* kand[4] = {RwSiFld, RwKusFld, RwMinRwFld, RwKonstFld};
    for (int i = 0; i < 4; ++i) {
        RwArtBtn[static_cast<size_t>(i)] = new QRadioButton(QLatin1String(namen[i]), box);
        RwArtBtn[static_cast<size_t>(i)]->setProperty(cTagProp, i + 1);
        g->addWidget(RwArtBtn[static_cast<size_t>(i)], i, 0);
        g->addWidget(kand[i], i, 1);
        g->addWidget(new QLabel(QStringLiteral("m"), box), i, 2);
    }
    WeberChk = new QCheckBox(QStringLiteral("nach Weber berechnen"), box);
    WeberChk->setObjectName(QStringLiteral("WeberChk"));
    RwWbFld = NeuesFeld(box, "RwWbFld", "####.##", true);
    g->addWidget(WeberChk, 4, 0);
    g->addWidget(RwWbFld, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("m"), box), 4, 2);

    auto* par = new QGridLayout;
    cRwFld = NeuesFeld(this, "cRwFld", "####", false);
    tMinRwFld = NeuesFeld(this, "tMinRwFld", "###.###", false);
    pFld = NeuesFeld(this, "pFld", FRwRec.GwT == 1 ? "#.####" : "#.#####", false);
    ErsRFld = NeuesFeld(this, "ErsRFld", FRwRec.BrT == 7 ? "####.####" : "####.##", true);
    const std::pair<const char*, TOvcPictureField*> zeilen[4] = {
        {"Faktor", cRwFld}, {"Zeit (Tage)", tMinRwFld}, {"p", pFld}, {"Ersatzradius", ErsRFld}};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(zeilen[i].first), this);
        // Gives the label the field's name with "Lab" for "Fld", such as pLab for pFld.
        // FormActivate finds the labels by this name when it hides them.
        l->setObjectName(
            QString::fromLatin1(zeilen[i].second->objectName().toLatin1()).replace("Fld", "Lab"));
        l->setBuddy(zeilen[i].second);
        par->addWidget(l, i, 0);
        par->addWidget(zeilen[i].second, i, 1);
    }
    auto* rand = new QHBoxLayout;
    rand->setContentsMargins(10, 8, 10, 10);
    rand->setSpacing(14);
    rand->addWidget(box);
    rand->addLayout(par);
    main->addLayout(rand);

    for (TOvcPictureField* f : {cRwFld, tMinRwFld, pFld, RwKonstFld})
        connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { FeldExit(f); });
    // clicked reports only the user's action; the setChecked calls elsewhere in the dialog do not
    // come through here and so do not overwrite mitWeber.
    connect(WeberChk, &QCheckBox::clicked, this, [this](bool on) {
        FRwRec.mitWeber = on;
        Kandidaten();
    });
    StdFormCreate(TGroesse::Fest);
}

void TSelRwDlg::FormActivate()
{
    Zeige(cRwFld, FRwRec.cRwSi);
    if (FRwRec.GwT == 5 || istBad(FRwRec.hTa))
        for (int i = 1; i < 4; ++i)
            RwArtBtn[static_cast<size_t>(i)]->setEnabled(false);
    Zeige(tMinRwFld, notBad(FRwRec.tMinRw) ? FRwRec.tMinRw / 86400 : cUndef);
    Zeige(pFld, FRwRec.p);
    Zeige(RwKonstFld, FRwRec.RwEing);
    // A stored method outside 1 to 4 is moved to the nearest valid one, and MethodeGewaehlt writes
    // it to the record: 0 becomes Sichardt.
    const int art = std::clamp<int>(FRwRec.RwArt, 1, 4);
    RwArtBtn[static_cast<size_t>(art - 1)]->setChecked(true);
    // MethodeGewaehlt clears mitWeber for methods 3 and 4. The stored flag is put back so that
    // WeyrauchMoeglichInt below decides about it.
    const bool mitWeber = FRwRec.mitWeber;
    MethodeGewaehlt(art - 1);
    FRwRec.mitWeber = mitWeber;
    if (FRwRec.BrT == 4) {
        // Disabling RwMinRwFld also switches off the calculation, since Kandidaten passes the
        // enabled state on as mitMin.
        RwArtBtn[2]->setEnabled(false);
        RwMinRwFld->setEnabled(false);
        RwMinRwFld->SetValueAndState(0, true);
        for (QWidget* w : {static_cast<QWidget*>(tMinRwFld), static_cast<QWidget*>(pFld),
                           static_cast<QWidget*>(ErsRFld)}) {
            w->hide();
            if (auto* l = findChild<QLabel*>(w->objectName().replace("Fld", "Lab"))) l->hide();
        }
        adjustSize();
    }
    Zeige(ErsRFld, FRwRec.ErsR);
    WeberChk->setChecked(false);
    const bool wb = WeyrauchMoeglichInt(FRwRec.GwT, FRwRec.BrT, FRwRec.RwArt);
    WeberChk->setEnabled(wb);
    if (wb)
        WeberChk->setChecked(FRwRec.mitWeber);
    else
        FRwRec.mitWeber = false;
    for (int i = 0; i < 4; ++i)
        connect(RwArtBtn[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { MethodeGewaehlt(i); });
    TOvcPictureField* fokus[4] = {RwSiFld, RwKusFld, RwMinRwFld, RwKonstFld};
    fokus[art - 1]->setFocus();
    // Without Edit the parameters are locked, but the method and the constant radius can still be
    // changed.
    if (!FRwRec.Edit)
        for (TOvcPictureField* f : {cRwFld, pFld, tMinRwFld, ErsRFld})
            f->SetReadOnly(true);
    Kandidaten();
}

void TSelRwDlg::MethodeGewaehlt(int item)
{
    FRwRec.RwArt = static_cast<std::uint8_t>(item + 1);
    const bool siKus = item <= 1;
    if (siKus) {
        WeberChk->setEnabled(FRwRec.BrT >= 1 && FRwRec.BrT <= 3);
    }
    else {
        // The correction is dropped for good: going back to Sichardt or Kussakin enables the box
        // again but leaves it unchecked.
        FRwRec.mitWeber = false;
        WeberChk->setChecked(false);
        WeberChk->setEnabled(false);
    }
    RwWbFld->setEnabled(siKus);
    ErsRFld->setEnabled(siKus);
    RwKonstFld->setEnabled(item == 3);
    if (item == 3 && istBad(FRwRec.RwEing)) RwKonstFld->setFocus();
    Kandidaten();
}

// A typed 0 asks for the configured default, which is shown at once; an empty field makes the
// value undefined.
void TSelRwDlg::FeldExit(TOvcPictureField* f)
{
    const double v = Wert(f);
    if (f == cRwFld) {
        FRwRec.cRwSi = v;
        if (notBad(v) && v == 0) {
            FRwRec.cRwSi = FRwRec.BrT == 3 ? Cfg.Konst.cRwSpF : Cfg.Konst.cRwTBr;
            Zeige(cRwFld, FRwRec.cRwSi);
        }
    }
    else if (f == tMinRwFld) {
        // The field shows days, the record holds seconds: 2 becomes 172800.
        FRwRec.tMinRw = notBad(v) ? v * 86400 : cUndef;
        if (notBad(v) && v == 0) {
            FRwRec.tMinRw = FRwRec.GwT == 1 ? Cfg.Konst.tMinRwFrei : Cfg.Konst.tMinRwGesp;
            Zeige(tMinRwFld, notBad(FRwRec.tMinRw) ? FRwRec.tMinRw / 86400 : cUndef);
        }
    }
    else if (f == pFld) {
        FRwRec.p = v;
        if (notBad(v) && v == 0) {
            FRwRec.p = (FRwRec.GwT == 1 || FRwRec.GwT == 5) ? Cfg.Konst.cpFrei : Cfg.Konst.cpGesp;
            Zeige(pFld, FRwRec.p);
        }
    }
    else if (f == RwKonstFld) {
        // The constant radius has no default, so 0 counts as not entered and PruefeEingaben
        // refuses it for method 4.
        FRwRec.RwEing = (notBad(v) && v == 0) ? cUndef : v;
        if (istBad(FRwRec.RwEing)) RwKonstFld->SetValueAndState(0, true);
    }
    Kandidaten();
}

void TSelRwDlg::Kandidaten()
{
    FK = RwKandidaten(FRwRec, RwMinRwFld->isEnabled());
    Zeige(RwSiFld, FK.Si);
    Zeige(RwKusFld, FK.Kus);
    if (RwMinRwFld->isEnabled()) Zeige(RwMinRwFld, FK.Min);
    // Without ARe the Weber radius stays as it came.
    if (istBad(FRwRec.ErsR)) FK.Wb = FRwRec.RwWb;
    if (WeberChk->isEnabled())
        Zeige(RwWbFld, FK.Wb);
    else
        RwWbFld->SetValueAndState(0, true);
}

bool TSelRwDlg::PruefeEingaben()
{
    // Takes over a value whose field has not been left yet. FeldExit also refreshes FK, which is
    // read below.
    for (TOvcPictureField* f : {cRwFld, tMinRwFld, pFld, RwKonstFld})
        if (f->Modified() && !f->isReadOnly()) {
            f->SetModified(false);
            FeldExit(f);
        }
    FRwRec.mitWeber = WeberChk->isEnabled() && WeberChk->isChecked();
    const double kand[4] = {FK.Si, FK.Kus, FK.Min, FK.Eing};
    FRwRec.Rw = kand[std::clamp<int>(FRwRec.RwArt, 1, 4) - 1];
    // An RwWb that came in undefined stays so while Weber is unchecked; otherwise an untouched
    // dialog would count as changed.
    if (!(WbIstBad && !WeberChk->isChecked())) FRwRec.RwWb = FK.Wb;
    if (FRwRec.RwArt == 4 && !(notBad(FRwRec.RwEing) && FRwRec.RwEing > 0)) {
        ErrorMsg(QString::fromUtf8(cRwFehltText));
        RwKonstFld->setFocus();
        return false;
    }
    return true;
}

bool ExecSelRwDlg(TRwRec& Rec)
{
    TSelRwDlg dlg(Rec);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk || !MemUngleich(dlg.FRwRec, Rec)) return false;
    Rec = dlg.FRwRec;
    return true;
}
