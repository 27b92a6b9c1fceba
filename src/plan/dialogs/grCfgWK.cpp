/*
 * Edits a working copy of the water-map colour ranges and writes it to WkRLst once Ok accepts it.
 * Lese has to run first: it copies the list, computes missing ranges and sets the allowed band of
 * the lower limit. The editing methods then change L, opening a TWkTiefen scope where they
 * calculate, because the design drawdown AbsBem is a depth while L may hold heights. Wk2DOpt has
 * no working copy: SetzeStil writes it directly, so Abbrechen restores it from the snapshot
 * FMapOpt.
 */
#include "grCfgWK.h"

#include "cmFormPos.h"
#include "cmIniFile.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "plPrompt.h"

#include <algorithm>
#include <cmath>
#include <utility>

const char* const cWkBereicheAbsteigend =
    "Die Bereiche müssen absteigend eingegeben werden; bitte überprüfen Sie die Eingabe!";
const char* const cWkGrenzeUnterGrenze =
    "Der eingegebene Wert liegt unter der unteren Grenze.\r\nBitte änderen Sie zuerst diesen Wert";
const char* const cWkVerlaufUebernehmen = "Der Verlauf wurde geändert. Soll er übernommen werden?";
const char* const cWkVerlaufUebertragen = "Der Verlauf wurde geändert. Änderungen auf Bereiche übertragen?";
const char* const cWkBereicheBerechnen = "Sie haben Bereiche editiert. Sollen sie jetzt berechnet werden?";

// ---------------------------------------------------------------------------------------------
// Depth scope and gradient buttons
// ---------------------------------------------------------------------------------------------

TWkTiefen::TWkTiefen(TWkRLst& L) : FL(L), FWarNN(L.IstNN)
{
    // FWarNN was taken before this conversion; Tiefe and the destructor need the earlier form,
    // which IstNN no longer tells inside the scope.
    if (FWarNN) FL.SetToStnd();
}

double TWkTiefen::Tiefe(double Gezeigt) const
{
    // Prj.FilterNN is used in both directions: here it turns a height into a depth, in
    // AbsBemGezeigt a depth into a height.
    return FWarNN ? Prj.FilterNN(Gezeigt) : Gezeigt;
}

TWkTiefen::~TWkTiefen()
{
    // The computations clear IstNN themselves; the list goes back to NN form exactly once.
    if (FWarNN && !FL.IstNN) FL.SetToNN();
}

void VerlaufVonOben(TVerlauf& V, int Block)
{
    // Gradient colours are indexed from 1: block 2 is V[3] and V[4], and every other Block value
    // means V[1] and V[2].
    const int a = Block == 2 ? 3 : 1;
    V[a + 1] = V[a];
}

void VerlaufVonUnten(TVerlauf& V, int Block)
{
    const int a = Block == 2 ? 3 : 1;
    V[a] = V[a + 1];
}

void VerlaufKopieren(TVerlauf& V)
{
    V[3] = V[2];
}

void VerlaufTauschen(TVerlauf& V, int Block)
{
    const int a = Block == 2 ? 3 : 1;
    std::swap(V[a], V[a + 1]);
}

void VerlaufBloeckeTauschen(TVerlauf& V)
{
    std::swap(V[1], V[3]);
    std::swap(V[2], V[4]);
}

std::string WkGrenzeBereichText(const std::string& Lo, const std::string& Hi, bool NN)
{
    // Seen as heights the well bottom is the smaller number, so it becomes the lower end of the
    // range.
    const std::string a = NN ? "Brunnentiefe" : "Absenktiefe", b = NN ? "Absenktiefe" : "Brunnentiefe";
    return "Der Wert muss zwischen " + a + " und " + b + " liegen.\r\n" + Lo + " < Gᵤ < " + Hi;
}

double WkTageZuStunden(double Tage)
{
    // The test keeps the undefined marker from being scaled like a real time; 1.5 days give 36
    // hours.
    return istBad(Tage) ? cUndef : Tage * 24;
}

double WkStundenZuTage(double Std)
{
    return istBad(Std) ? cUndef : Std / 24;
}

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------

void TCfgWk::Lese(double DpAbsBem, double MaxBrTiefe)
{
    // These snapshots must precede any edit: GetChanged compares against them, and Abbrechen
    // writes FMapOpt back.
    FMapOpt = Wk2DOpt;
    FwkRectA = Wk2DOpt.wkRectA;
    FwkRectB = Wk2DOpt.wkRectB;
    AbsBem = DpAbsBem;
    FChanged = false;
    VerlAngew = false;
    RundenFehler = false;
    wkChanged = false;

    // The copy starts in depth form, so missing ranges are computed on depths before the list may
    // turn to heights below.
    L = WkRLst;
    L.IstNN = false;
    if (L.Count() == 0) L.Calculate(16);
    // Without the ground level or the rest water level a depth has no height: the list then
    // stays in depths instead of turning every bound undefined.
    if (Prj.Opt.mitNN && notBad2(Prj.GwL.OkG, Prj.GwL.TSp)) L.SetToNN();
    FVerlauf = L.Verlauf;

    // The lower limit lies between the design drawdown and the deepest well.
    GrenzeMin = GrenzeMax = cUndef;
    // Also true when either depth is undefined, since the comparison then cannot be made.
    BrunnenFlach = !(notBad2(MaxBrTiefe, AbsBem) && MaxBrTiefe > AbsBem);
    if (istBad(MaxBrTiefe) || istBad(AbsBem)) return;
    // Both ends get a small margin: a drawdown of 4.20 and a well of 10.00 allow depths from 4.25
    // to 10.01.
    double Oben = AbsBem + 0.05, Brunnen = RoundToDec(MaxBrTiefe, 1) + 0.01;
    if (L.IstNN) {
        Oben = RoundToDec(Prj.FilterNN(AbsBem + 0.05), 2);
        Brunnen = RoundToDec(Prj.FilterNN(MaxBrTiefe), 2);
    }
    if (istBad2(Oben, Brunnen)) return;
    // As heights the well end is the smaller value, as depths the larger, so the two are sorted
    // here.
    GrenzeMin = std::min(Oben, Brunnen);
    GrenzeMax = std::max(Oben, Brunnen);
    // Written as a negated inclusion so that a NaN limit counts as outside too and is replaced by
    // the well end.
    if (!(L.wkMaxTiefe >= GrenzeMin && L.wkMaxTiefe <= GrenzeMax)) {
        L.wkMaxTiefe = Brunnen;
        // The limit was just set in the form the list shows; the scope now converts it together
        // with the bounds before computing.
        TWkTiefen t(L);
        L.Calculate();
    }
}

// ---------------------------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------------------------

double TCfgWk::AbsBemGezeigt() const
{
    return L.IstNN ? Prj.FilterNN(AbsBem) : AbsBem;
}

int TCfgWk::AbsBemIndex() const
{
    // Usable inside and outside a TWkTiefen scope, because AbsBemGezeigt follows the form the list
    // has at that moment.
    return L.GetIndexExakt(AbsBemGezeigt());
}

bool TCfgWk::UnterGrenze(double Wert) const
{
    if (istBad(L.wkMaxTiefe)) return false;
    // Deeper means a larger depth but a smaller height: with a limit of 10 a depth of 12 is below
    // it, with a limit of 40 a height of 38 is. An undefined limit refuses nothing.
    return L.IstNN ? Wert < L.wkMaxTiefe : Wert > L.wkMaxTiefe;
}

bool TCfgWk::EinfuegenMoeglich(int i) const
{
    if (L.Count() >= cWkMaxBereiche || i < 0 || i >= L.Count()) return false;
    const double r = L.GetRange(i);
    if (istBad2(r, L.wkMaxTiefe)) return false;
    // There must be room between the bound and the lower limit, so a bound equal to the limit
    // allows no insertion.
    return L.IstNN ? r > L.wkMaxTiefe : r < L.wkMaxTiefe;
}

double TCfgWk::Teiler() const
{
    // AbsBem is a depth, so the quotient only makes sense while the list is in depth form: callers
    // open a TWkTiefen scope first. A drawdown of 4 and a limit of 10 give 0.4; a limit of 0 gives
    // cUndef.
    return notBad2(AbsBem, L.wkMaxTiefe) && L.wkMaxTiefe != 0 ? AbsBem / L.wkMaxTiefe : cUndef;
}

// ---------------------------------------------------------------------------------------------
// Page "Bereiche"
// ---------------------------------------------------------------------------------------------

void TCfgWk::ZeigeRundenFehler(bool Vorher)
{
    // Vorher must be read before the computation, which may change L.Runden itself.
    RundenFehler = L.Runden != Vorher;
}

int TCfgWk::SetzeAnzahl(int Anz)
{
    Anz = std::clamp(Anz, 1, cWkMaxBereiche);
    if (Anz != L.Count()) {
        const bool Vorher = L.Runden;
        {
            TWkTiefen t(L);
            L.Calculate(Anz);
        }
        ZeigeRundenFehler(Vorher);
    }
    FChanged = true;
    return Anz;
}

void TCfgWk::Berechnen()
{
    const bool Vorher = L.Runden;
    {
        TWkTiefen t(L);
        L.CalcRanges();
        ZeigeRundenFehler(Vorher);
        L.CalcColors();
    }
    // The typed bounds have just been replaced, so SetzeUntereGrenze need not ask about them any
    // more.
    L.UserIso = false;
    FChanged = true;
}

void TCfgWk::SetzeRunden(bool An)
{
    // Set before Berechnen, which takes it as the earlier state: if rounding is switched on and
    // the computation drops it again, RundenFehler becomes true.
    L.Runden = An;
    Berechnen();
}

void TCfgWk::SetzeGleichVert(bool An)
{
    L.GleichVert = An;
    Berechnen();
}

bool TCfgWk::Einfuegen(int i)
{
    if (L.Count() >= cWkMaxBereiche || i < 0 || i >= L.Count()) return false;
    TWkTiefen t(L);
    // Below the deepest range the new bound lies halfway to the lower limit, in NN projects too:
    // a bound below the lower limit could not be entered by hand either.
    const double Unten = i > 0 ? L.GetRange(i - 1) : L.wkMaxTiefe;
    const double Alt = L.GetRange(i);
    if (istBad2(Unten, Alt)) return false;
    const double Neu = (Unten + Alt) / 2;
    // Equal neighbours leave no middle, and a second range with the same bound would break the
    // strictly descending order.
    if (Neu == Alt) return false;
    // The new range takes index i and pushes the old one to i + 1; its colour 0 is a placeholder
    // until SetColor below.
    L.Arr.insert(L.Arr.begin() + i, TWkRange{Neu, 0});
    TWkFarben F{};
    // Runs after the insertion so that the gradient covers the new count; only entry i is used,
    // which leaves the colours of the other ranges alone.
    L.BerechneVerlauf(Teiler(), L.PBoxHeight, F);
    L.SetColor(i, F[static_cast<std::size_t>(i)]);
    L.setAbsZielClr();
    return true;
}

bool TCfgWk::Loeschen(int i)
{
    if (L.Count() < 2 || i < 0 || i >= L.Count()) return false;
    L.Arr.erase(L.Arr.begin() + i);
    L.UserIso = true;
    if (L.Count() == 1) {
        // The single range left is put on the design drawdown. No scope is open here, so the bound
        // is given in the form the list shows.
        L.SetRange(0, AbsBemGezeigt());
        if (L.MarkAbsBem) L.SetColor(0, L.AbsBemClr);
    }
    return true;
}

TWkGrenzeErg TCfgWk::SetzeGrenze(int i, double Wert)
{
    if (i < 0 || i >= L.Count() || istBad(Wert) || Wert == L.GetRange(i)) return TWkGrenzeErg::Unveraendert;
    if (UnterGrenze(Wert)) {
        Prompt().Error(cWkGrenzeUnterGrenze);
        return TWkGrenzeErg::UnterGrenze;
    }
    L.UserIso = true;
    L.SetRange(i, Wert);
    // Wert is in the list's own form, so the limit check and SetRange come before this scope; the
    // search for AbsBem and Teiler need depths and come after it.
    TWkTiefen t(L);
    if (!L.UserClr) {
        if (Wk2DOpt.WkStil == msIsoGrf && L.MarkAbsBem && L.GetIndexExakt(AbsBem) == i)
            L.SetColor(i, L.AbsBemClr);
        else
            L.SetColor(i, L.GetColor(Teiler(), L.GetRange(i)));
    }
    else
        L.setAbsZielClr();
    return TWkGrenzeErg::Gesetzt;
}

bool TCfgWk::SetzeFarbe(int i, TColor Farbe)
{
    if (i < 0 || i >= L.Count() || Farbe == L.GetColor(i)) return false;
    L.SetColor(i, Farbe);
    L.UserClr = true;
    FChanged = true;
    // Recolouring the range of the design drawdown also changes the highlight colour, so that
    // later highlighting uses the colour chosen here.
    if (i == AbsBemIndex()) L.AbsBemClr = Farbe;
    return true;
}

void TCfgWk::FarbenBerechnen()
{
    {
        TWkTiefen t(L);
        for (int i = 0; i < L.Count(); ++i)
            L.SetColor(i, L.GetColor(Teiler(), L.GetRange(i)));
        L.UserClr = false;
        L.setAbsZielClr();
    }
    FChanged = true;
}

void TCfgWk::SetzeFarben(const std::vector<TColor>& Farben)
{
    if (Farben.empty()) return;
    // When the colours run out the last one repeats: with three colours and five ranges, ranges 2,
    // 3 and 4 get the third.
    for (int i = 0; i < L.Count(); ++i)
        L.SetColor(i, Farben[std::min(static_cast<std::size_t>(i), Farben.size() - 1)]);
    L.UserClr = true;
    L.setAbsZielClr();
    FChanged = true;
}

TWkUntereGrenzeErg TCfgWk::SetzeUntereGrenze(double Wert)
{
    if (istBad(Wert)) return TWkUntereGrenzeErg::Gleich;
    // Opened before the comparison so that the typed value and the stored limit are both depths;
    // each early return below puts the list back into its form.
    TWkTiefen t(L);
    const double Tiefe = t.Tiefe(Wert);
    if (istBad(Tiefe) || (notBad(L.wkMaxTiefe) && std::fabs(Tiefe - L.wkMaxTiefe) <= 0.01))
        return TWkUntereGrenzeErg::Gleich;
    if (L.UserIso && Prompt().YesNo(cWkBereicheBerechnen) != mrYes) return TWkUntereGrenzeErg::NichtBerechnet;
    // A typed 0 is reported as Leer and leaves limit and ranges untouched.
    if (Wert == 0) return TWkUntereGrenzeErg::Leer;
    L.wkMaxTiefe = Tiefe;
    L.Calculate();
    // The graphic is marked changed by OK (wkChanged), so that Cancel leaves it as it was.
    FChanged = true;
    return TWkUntereGrenzeErg::Berechnet;
}

// ---------------------------------------------------------------------------------------------
// Page "Allgemein"
// ---------------------------------------------------------------------------------------------

void TCfgWk::SetzeStil(TWkStil Stil)
{
    Wk2DOpt.WkStil = Stil;
    const int i = AbsBemIndex();
    if (i < 0) return;
    // In this style the range of the design drawdown wears the highlight colour; for the other
    // styles the code below gives it back its gradient colour.
    if (Stil == msIsoGrf) {
        if (L.MarkAbsBem) L.SetColor(i, L.AbsBemClr);
        return;
    }
    TWkTiefen t(L);
    TWkFarben F{};
    L.BerechneVerlauf(Teiler(), L.PBoxHeight, F);
    L.SetColor(i, F[static_cast<std::size_t>(i)]);
}

void TCfgWk::SetzeMarkAbsBem(bool An)
{
    L.MarkAbsBem = An;
    if (An) {
        FaerbeAbsBemBereich();
        return;
    }
    // Colours chosen by the user are not replaced by gradient colours when the highlight goes off.
    if (L.UserClr) return;
    TWkTiefen t(L);
    const int i = L.GetIndexExakt(L.wkAbsBem);
    if (i >= 0) L.SetColor(i, L.GetColor(Teiler(), L.wkAbsBem));
}

bool TCfgWk::FaerbeAbsBemBereich()
{
    bool Gesetzt = false;
    {
        TWkTiefen t(L);
        if (L.GleichVert) {
            const int n = L.Count();
            L.AbsBemEinpassen();
            Gesetzt = n > 0;
        }
        else {
            const int i = L.GetIndexExakt(AbsBem);
            if (i >= 0) {
                if (Wk2DOpt.WkStil == msIsoGrf && L.MarkAbsBem)
                    L.SetColor(i, L.AbsBemClr);
                else
                    L.SetColor(i, L.GetColor(Teiler(), AbsBem));
                Gesetzt = true;
            }
        }
    }
    // Set only if a range was found, so a list without a bound at the design drawdown does not
    // count as changed.
    if (Gesetzt) FChanged = true;
    return Gesetzt;
}

void TCfgWk::SetzeAbsBemClr(TColor Farbe)
{
    L.AbsBemClr = Farbe;
    {
        TWkTiefen t(L);
        L.setAbsZielClr();
    }
    FChanged = true;
}

void TCfgWk::AbsBemClrZuruecksetzen()
{
    L.AbsBemClr = Cfg.Farben.AbsZiel;
    FaerbeAbsBemBereich();
}

// ---------------------------------------------------------------------------------------------
// Page "Farbverlauf"
// ---------------------------------------------------------------------------------------------

void TCfgWk::UebernimmVerlauf()
{
    {
        TWkTiefen t(L);
        L.CalcColors();
        L.UserClr = false;
    }
    // GetChanged compares the gradient with FVerlauf, which becomes equal to it below, so this
    // flag is what records the change.
    FChanged = true;
    VerlAngew = true;
    FVerlauf = L.Verlauf;
}

void TCfgWk::StandardSetzen() const
{
    SchreibeVerlauf(L.Verlauf);
}

void TCfgWk::StandardLaden()
{
    LeseVerlauf(L.Verlauf);
}

void TCfgWk::Wiederherstellen()
{
    InitVerlauf(L.Verlauf);
}

bool TCfgWk::StandardLadenMoeglich() const
{
    TVerlauf Std = L.Verlauf;
    // One missing ini entry is enough to enable the button; with all four present the stored
    // gradient must differ from the working one.
    for (int k = 1; k <= 4; ++k)
        if (!CfgIni.ValueExists("Verlauf", "Verlauf" + std::to_string(k))) return true;
    LeseVerlauf(Std);
    return !(Std == L.Verlauf);
}

bool TCfgWk::WiederherstellenMoeglich() const
{
    TVerlauf Std;
    InitVerlauf(Std);
    return !(Std == L.Verlauf);
}

bool TCfgWk::VorSeitenwechsel(int Seite)
{
    // Leaving another page takes the present gradient as the reference against which edits on page
    // 2 are measured.
    if (Seite != 2) {
        FVerlauf = L.Verlauf;
        return true;
    }
    if (L.Verlauf == FVerlauf || VerlAngew) return true;
    const int a = Prompt().YesNoCancel(cWkVerlaufUebertragen);
    if (a == mrCancel) return false;
    // After No the edited gradient stays in L.Verlauf, but the range colours are not recomputed.
    if (a == mrYes) UebernimmVerlauf();
    return true;
}

void TCfgWk::NachSeitenwechsel()
{
    // A gradient edited again after it was applied counts as not applied, so the question comes up
    // once more.
    if (!(L.Verlauf == FVerlauf)) VerlAngew = false;
}

// ---------------------------------------------------------------------------------------------
// Change test, writing back, OK and Cancel
// ---------------------------------------------------------------------------------------------

bool TCfgWk::GetChanged(const TCfgWkFelder& F) const
{
    if (Wk2DOpt.Felder() != FMapOpt.Felder()) return true;
    if (L.Count() != WkRLst.Count() || L.UserIso != WkRLst.UserIso || L.UserClr != WkRLst.UserClr)
        return true;
    // The counts are equal by now, so i is valid in both lists. Bounds are compared in the form L
    // holds, and differences up to 0.001 are taken as conversion noise.
    for (int i = 0; i < L.Count(); ++i)
        if (!(std::fabs(L.GetRange(i) - (L.IstNN ? WkRLst.GetRangeNN(i) : WkRLst.GetRange(i))) <= 0.001))
            return true;
    if (!(L.Verlauf == FVerlauf)) return true;
    if (F.AbsZielStift != L.AbsBemStift || L.AbsBemClr != WkRLst.AbsBemClr || F.IsoWidth != L.IsoLinieStift)
        return true;
    // Two undefined limits count as equal, although their difference need not pass the tolerance
    // test.
    if (!(std::fabs(F.MaxTiefe - L.wkMaxTiefe) <= 0.001) && !(istBad(F.MaxTiefe) && istBad(L.wkMaxTiefe)))
        return true;
    return !(FwkRectA == Wk2DOpt.wkRectA) || !(FwkRectB == Wk2DOpt.wkRectB);
}

void TCfgWk::SchreibeWkRLst(const TCfgWkFelder& F) const
{
    // A bound the user left as it was keeps its stored value bit for bit; converting an NN
    // height back to a depth may differ in the last bits.
    const auto Tiefe = [this](double Gezeigt, double Alt) {
        if (!L.IstNN) return Gezeigt;
        return Gezeigt == Prj.FilterNN(Alt) ? Alt : Prj.FilterNN(Gezeigt);
    };
    // Collected separately because Tiefe still reads the old bounds from WkRLst while the new ones
    // are built.
    std::vector<TWkRange> Neu(L.Arr.size());
    for (int i = 0; i < L.Count(); ++i)
        Neu[static_cast<std::size_t>(i)] = {Tiefe(L.GetRange(i), WkRLst.GetRange(i)), L.GetColor(i)};
    WkRLst.Arr = std::move(Neu);
    WkRLst.IstNN = false;
    WkRLst.Runden = L.Runden;
    WkRLst.Verlauf = L.Verlauf;
    WkRLst.MarkAbsBem = L.MarkAbsBem;
    WkRLst.GleichVert = L.GleichVert;
    WkRLst.AbsBemClr = L.AbsBemClr;
    WkRLst.UserIso = L.UserIso;
    WkRLst.UserClr = L.UserClr;
    WkRLst.AbsBemStift = F.AbsZielStift;
    WkRLst.IsoLinieStift = F.IsoWidth;
    WkRLst.wkMaxTiefe = Tiefe(F.MaxTiefe, WkRLst.wkMaxTiefe);
}

bool TCfgWk::Ok(const TCfgWkFelder& F)
{
    if (!L.CheckRanges()) {
        Prompt().Error(cWkBereicheAbsteigend);
        return false;
    }
    // Cancel in the gradient question keeps the dialog open before anything is written.
    if (!(L.Verlauf == FVerlauf) && !VerlAngew) {
        const int a = Prompt().YesNoCancel(cWkVerlaufUebernehmen);
        if (a == mrCancel) return false;
        if (a == mrYes) UebernimmVerlauf();
    }
    // Has to run before SchreibeWkRLst, after which the working list and WkRLst agree and no
    // difference could be found.
    if (!FChanged) FChanged = GetChanged(F);
    wkChanged = FChanged;
    if (wkChanged) GrfState.SetChanged();
    SchreibeWkRLst(F);
    return true;
}

void TCfgWk::Abbrechen() const
{
    Wk2DOpt = FMapOpt;
}
