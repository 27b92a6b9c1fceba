/*
 * Reads a text file of coordinates into a new pit and new filter strings and puts them in place of
 * the project's own. ImportiereKooListe drives the steps in a fixed order: clean the lines, check
 * them against the project settings, build two new lists section by section, take them over. The
 * project's lists stay untouched until that last step, so an import that breaks off leaves them as
 * they were. Bad numbers, unknown headers and too many filters travel up as EKooImport and are
 * reported in one place. The check also settles whether heights are NN values, which the later
 * conversion relies on.
 */
#include "grImport.h"

#include "cmString.h"
#include "dnFile0.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTools.h"
#include "grTypes.h"
#include "plPrompt.h"

#include <cmath>
#include <utility>

namespace {

// Two points closer than this in plan are one point: no pit line or string of length zero.
constexpr double cGleichEps = 0.001;

// LeseAbschnitt ends a section only at a line that has both brackets.
bool HatKlammern(const std::string& s)
{
    return s.find('[') != std::string::npos && s.find(']') != std::string::npos;
}

// One bracket is enough here, so LeseAbschnitte stops at a damaged header such as "[BAUGRUBE" and
// raises an error instead of passing over it.
bool HatKlammer(const std::string& s)
{
    return s.find('[') != std::string::npos || s.find(']') != std::string::npos;
}

// The name of a header line "[name]" (blanks around the name ignored); empty for any other line.
std::string KopfName(const std::string& s)
{
    if (s.size() < 2 || s.front() != '[' || s.back() != ']') return {};
    return Trim(std::string_view(s).substr(1, s.size() - 2));
}

// The word stands between a "[" before it and a "]" after it.
bool InKlammern(const std::string& s, const std::string& Wort)
{
    // Other text may stand between the brackets as well: "[TIEFE AB RUHEWASSERSPIEGEL]" is
    // accepted.
    const std::size_t p = s.find(Wort);
    if (p == std::string::npos) return false;
    const std::size_t a = s.rfind('[', p);
    const std::size_t b = s.find(']', p + Wort.size());
    return a != std::string::npos && b != std::string::npos;
}

// Empty parts are kept as empty strings, which the point readers take as a value not given.
std::vector<std::string> Teile(const std::string& Line)
{
    std::vector<std::string> t = SplitStr(Line, U'/');
    for (std::string& s : t)
        s = Trim(s);
    return t;
}

// Compares in plan only: two points at the same place with different depths count as one.
bool Gleich(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1) <= cGleichEps;
}

// Sets GrfOpt.BrTiefe for the filter generation and restores it, so that a failed import leaves
// the options as they were.
class TBrTiefeScope {
  public:
    explicit TBrTiefeScope(double t) : FAlt(GrfOpt.BrTiefe) { GrfOpt.BrTiefe = t; }
    ~TBrTiefeScope() { GrfOpt.BrTiefe = FAlt; }
    // A copy would write the old depth back a second time, possibly over a newer value.
    TBrTiefeScope(const TBrTiefeScope&) = delete;
    TBrTiefeScope& operator=(const TBrTiefeScope&) = delete;

  private:
    double FAlt;
};

} // namespace

// The section names are held in capitals because Bereinige turns every line into capitals before
// they are compared. BrTiefe starts from the current option and keeps that value unless the file
// supplies a depth.
TKooImport::TKooImport(const std::string& AFN)
    : FN(AFN), errMsg1("Bitte überprüfen Sie das Format der Daten in: " + AFN),
      sectBauGr(GrossStr("Baugrube")), sectVLanz(GrossStr(BrTNameOf(3))), sectRuWSp("RUHEWASSERSPIEGEL"),
      NeuGrLst(std::make_unique<TLineLst>()), NeuBrLst(ErzeugeBrLst(3)), BrTiefe(GrfOpt.BrTiefe)
{
}

// ---------------------------------------------------------------------------------------------
// Cleaning
// ---------------------------------------------------------------------------------------------

void TKooImport::Bereinige()
{
    std::vector<std::string> Aus;
    // Lines stored here are trimmed, in capitals and not empty. LeseAbschnitt relies on this when
    // it looks at the first character of a line.
    const auto Nimm = [&Aus](std::string_view s) {
        std::string t = Trim(s);
        FixDecSep(t);
        t = GrossStr(t);
        if (!t.empty()) Aus.push_back(std::move(t));
    };
    std::string Ende; // closing marker of a comment that runs over several lines
    for (const std::string& Roh : SrcLst) {
        std::string s = Trim(Roh);
        // Inside a block comment whole lines are dropped up to the closing marker. What follows
        // the marker is treated like a fresh line and may contain another comment.
        if (!Ende.empty()) {
            const std::size_t p = s.find(Ende);
            if (p == std::string::npos) continue;
            s = Trim(std::string_view(s).substr(p + Ende.size()));
            Ende.clear();
        }
        if (s.empty() || s.front() == ';') continue;
        // Two slashes start a comment even between coordinates, so an omitted middle value needs a
        // blank: "12/ /5" keeps three parts, while "12//5" is cut to "12".
        if (const std::size_t p = s.find("//"); p != std::string::npos)
            s.resize(p);
        else if (const std::size_t a = s.find('{');
                 a != std::string::npos && s.find('}') != std::string::npos) {
            // The closing brace is searched from the opening one on; if it stands only before it,
            // the line stays as it is. The blank keeps the text on both sides apart.
            if (const std::size_t b = s.find('}', a); b != std::string::npos) s.replace(a, b - a + 1, " ");
        }
        else if (s.find("/*") != std::string::npos || s.find("(*") != std::string::npos) {
            const bool C = s.find("/*") != std::string::npos;
            const std::string Auf = C ? "/*" : "(*", Zu = C ? "*/" : "*)";
            const std::size_t Von = s.find(Auf);
            const std::size_t Bis = s.find(Zu, Von + 2);
            if (Bis != std::string::npos)
                s.replace(Von, Bis - Von + 2, " ");
            else {
                // The comment runs on: the text before it is a line of its own.
                Nimm(std::string_view(s).substr(0, Von));
                Ende = Zu;
                continue;
            }
        }
        Nimm(s);
    }
    SrcLst = std::move(Aus);
}

// ---------------------------------------------------------------------------------------------
// Checks
// ---------------------------------------------------------------------------------------------

bool TKooImport::FindeAbschnitt(const std::string& Name, int& Index) const
{
    const std::string Kopf = "[" + Name + "]";
    for (std::size_t i = 0; i < SrcLst.size(); ++i)
        if (SrcLst[i].find(Kopf) != std::string::npos) {
            Index = static_cast<int>(i);
            return true;
        }
    return false;
}

bool TKooImport::Pruefe()
{
    // Problems are noted in ok instead of returning at once, so the user sees all the messages in
    // one pass.
    bool ok = true;
    int i = -1;
    const bool hatBauGr = FindeAbschnitt(sectBauGr, i);
    const bool hatSp = FindeAbschnitt(sectVLanz, i);
    if (hatSp && Prj.Opt.BrT != 3) {
        Prompt().Error("Bitte wählen Sie im Projekt \"Spülfilter\" als Brunnentyp.");
        ok = false;
    }
    if (!hatBauGr && !hatSp) {
        Prompt().Error("Weder [Baugrube] noch [Spülfilter] wurden gefunden. " + errMsg1);
        ok = false;
    }
    // Heights count as NN values unless a bracketed line names the resting water level. That line
    // is removed because LeseAbschnitte would reject it as an unknown header.
    istNN = true;
    for (std::size_t k = 0; k < SrcLst.size(); ++k)
        if (InKlammern(SrcLst[k], sectRuWSp)) {
            istNN = false;
            SrcLst.erase(SrcLst.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    if (istNN != Prj.Opt.mitNN) {
        Prompt().Error("Hinweis: Bitte passen Sie das Höhensystem an die Import-Daten an.");
        ok = false;
    }
    else if (istNN && (istBad(Prj.GwL.OkG) || istBad(Prj.GwL.TSp))) {
        // NN heights cannot be turned into depths without both values.
        Prompt().Error("Für die Umrechnung der NN-Höhen fehlen im Projekt die Geländehöhe OkG oder die Tiefe "
                       "des Ruhewasserspiegels TSp.");
        ok = false;
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Sections
// ---------------------------------------------------------------------------------------------

void TKooImport::LeseAbschnitt(std::size_t Kopf)
{
    KooLst.clear();
    for (std::size_t j = Kopf + 1; j < SrcLst.size() && !HatKlammern(SrcLst[j]); ++j)
        if (SrcLst[j].front() != '[') KooLst.push_back(SrcLst[j]);
}

bool TKooImport::LeseAbschnitte()
{
    // Reading begins at the very first line, so text ahead of the first header raises the error.
    // Several sections of the same kind add to the same new list.
    std::size_t i = 0;
    while (i < SrcLst.size()) {
        const std::string Name = KopfName(SrcLst[i]);
        if (Name != sectBauGr && Name != sectVLanz) throw EKooImport("Schlüsselwort erwartet. " + errMsg1);
        if (Name == sectBauGr)
            mitBauGr = true;
        else
            mitSpuelfilter = true;
        LeseAbschnitt(i);
        if (!KooLst.empty()) { // an empty section is skipped
            if (Name == sectBauGr)
                ErzeugeBaugrube();
            else
                ErzeugeSpuelfilter();
        }
        // The header and the lines after it up to the next one with a bracket.
        ++i;
        while (i < SrcLst.size() && !HatKlammer(SrcLst[i]))
            ++i;
    }
    return true;
}

// Returns a finite number within plus or minus cMaxImportWert or throws, which ends the whole
// import and not just the current line.
double TKooImport::Zahl(const std::string& s) const
{
    double v = 0;
    if (!TryStrToFloat(s, v) || !std::isfinite(v))
        throw EKooImport("'" + s + "' ist kein gültiger Gleitkommawert");
    if (std::fabs(v) > cMaxImportWert)
        throw EKooImport("'" + s + "' liegt außerhalb des zulässigen Wertebereichs. " + errMsg1);
    return v;
}

// OkG - TSp is the NN height of the resting water level, so the result is the depth below it: OkG
// 50, TSp 3 and z 40 give 7. Pruefe has already refused an NN import in which either value is
// undefined.
double TKooImport::NNUmrechnung(double z) const
{
    if (!istNN || istBad(z)) return z;
    return (Prj.GwL.OkG - Prj.GwL.TSp) - z;
}

// x, y and zCarry come in with the values of the previous point, so an empty part repeats the old
// one: after "10/20/5" the line "/30" gives (10, 30) at the same depth. A depth is read only from
// a line of exactly three parts. When the result is false, the values are unchanged.
bool TKooImport::LeseGrPunkt(const std::string& Line, double& x, double& y, double& z, double& zCarry,
                             bool ErsterPunkt)
{
    const std::vector<std::string> t = Teile(Line);
    if (t.size() < 2) return false;
    if (ErsterPunkt && (t[0].empty() || t[1].empty())) return false;
    if (!t[0].empty()) x = Zahl(t[0]);
    if (!t[1].empty()) y = Zahl(t[1]);
    if (t.size() == 3 && !t[2].empty()) zCarry = NNUmrechnung(Zahl(t[2]));
    z = zCarry;
    return true;
}

// Nothing is carried over here, unlike for pit points: both coordinates must be given, and a
// missing depth comes back as cUndef.
bool TKooImport::LeseSpPunkt(const std::string& Line, double& x, double& y, double& z)
{
    const std::vector<std::string> t = Teile(Line);
    if (t.size() < 2 || t[0].empty() || t[1].empty()) return false;
    x = Zahl(t[0]);
    y = Zahl(t[1]);
    z = t.size() >= 3 && !t[2].empty() ? Zahl(t[2]) : cUndef;
    return true;
}

void TKooImport::NeueGrLinie(const TVector3& P1, const TVector3& P2)
{
    auto l = std::make_unique<TGrLine>();
    l->Init(P1, P2);
    NeuGrLst->Add(std::move(l));
}

void TKooImport::ErzeugeBaugrube()
{
    // zCarry starts with the pit depth from the options, which holds until a line gives its own.
    double x = cUndef, y = cUndef, z = cUndef, zCarry = GrfOpt.GrTiefe;
    if (!LeseGrPunkt(KooLst[0], x, y, z, zCarry, true)) {
        Prompt().Error("Kann Koordinaten des ersten Punktes nicht ermitteln. " + errMsg1);
        return;
    }
    const TVector3 Erster(x, y, z);
    TVector3 Vorher = Erster;
    for (std::size_t k = 1; k < KooLst.size(); ++k) {
        if (!LeseGrPunkt(KooLst[k], x, y, z, zCarry, false)) continue;
        // Vorher stays at the last point kept, so the next line still joins on without a gap.
        if (Gleich(Vorher.x, Vorher.y, x, y)) continue;
        const TVector3 P(x, y, z);
        NeueGrLinie(Vorher, P);
        Vorher = P;
    }
    // Closes the outline unless the file already repeats the first point: (0, 0), (10, 0), (10,
    // 5), (0, 5) gives three lines plus this one, and with (0, 0) added at the end there are still
    // four.
    if (!Gleich(Vorher.x, Vorher.y, Erster.x, Erster.y)) NeueGrLinie(Vorher, Erster);
}

void TKooImport::NeuerFilterstrang(double x1, double y1, double x2, double y2, double D, double& pos,
                                   std::int32_t& nr)
{
    auto s = std::make_unique<TSpLine>();
    s->Init(TVector3(x1, y1, BrTiefe), TVector3(x2, y2, BrTiefe));
    s->SpFDist = D;
    const double L = s->getLength2();
    // The number of filters is worked out before any is created, so a tiny spacing cannot produce
    // a huge list. With L 10, pos 0 and D 2 it is floor(5) + 1 = 6. The limit applies to all
    // strings of the import together, hence FFilter.
    if (pos < L + 0.01) {
        const double n = std::floor((L - pos) / D) + 1;
        // Written as a negated comparison so that a NaN is refused too.
        if (!(n <= cMaxImportFilter - FFilter))
            throw EKooImport("Die Koordinatenliste ergäbe mehr als " + std::to_string(cMaxImportFilter) +
                             " Spülfilter. Bitte überprüfen Sie den Spülfilterabstand. " + errMsg1);
    }
    {
        const TBrTiefeScope T(BrTiefe);
        const auto* Sp = dynamic_cast<const TSpBrLst*>(NeuBrLst.get());
        s->ErzeugeFilter(pos, nr, Sp != nullptr ? Sp->SpFZMax : 2147483647);
    }
    FFilter += s->FilterZahl();
    NeuBrLst->Add(std::move(s));
}

void TKooImport::ErzeugeSpuelfilter()
{
    std::size_t k = 0;
    std::string Key, Wert;
    SplitAt(KooLst[0], "=", Key, Wert);
    // The line "D=..." is optional. SpAbst outlives the section, so a later section without it
    // uses the spacing of the earlier one.
    if (Trim(Key) == "D") {
        const double D = Zahl(Trim(Wert));
        if (!(D > 0)) {
            Prompt().Error("Der Spülfilterabstand muss größer als 0 sein. " + errMsg1);
            return;
        }
        SpAbst = D;
        k = 1;
    }
    if (istBad(SpAbst)) {
        Prompt().Error("Der Spülfilterabstand wurde nicht angegeben. " + errMsg1);
        return;
    }
    double x1 = cUndef, y1 = cUndef, z = cUndef;
    if (k >= KooLst.size() || !LeseSpPunkt(KooLst[k], x1, y1, z)) {
        Prompt().Error("Kann Koordinaten des ersten Punktes nicht ermitteln. " + errMsg1);
        return;
    }
    if (istNN && notBad(z)) BrTiefe = NNUmrechnung(z);
    // Position and number run on through all strings of the section, so the spacing does not start
    // afresh at a corner.
    double pos = 0;
    std::int32_t nr = 1;
    for (++k; k < KooLst.size(); ++k) {
        double x2 = cUndef, y2 = cUndef;
        // A skipped point does not move the start of the next string. A depth given here must be a
        // valid number but is not used.
        if (!LeseSpPunkt(KooLst[k], x2, y2, z) || Gleich(x1, y1, x2, y2)) continue;
        NeuerFilterstrang(x1, y1, x2, y2, SpAbst, pos, nr);
        x1 = x2;
        y1 = y2;
    }
}

// ---------------------------------------------------------------------------------------------
// Taking over
// ---------------------------------------------------------------------------------------------

void TKooImport::SetzeAnsicht()
{
    // The partial area was chosen for the previous plan, so it is switched off and its rectangle
    // emptied before the view is fitted to the new pit.
    if (Wk2DOpt.Teilbereich) {
        Wk2DOpt.Teilbereich = false;
        Wk2DOpt.wkRectA = TVector2(0, 0);
        Wk2DOpt.wkRectB = TVector2(0, 0);
    }
    if (GrLst == nullptr) return;
    TRealRect R = GrLst->GetAreaRect(-1);
    ErweitereRect(R);
    TCoordCalc* K = KooSysAufsicht != nullptr ? KooSysAufsicht : KooSys;
    if (K != nullptr) K->ResetCoords(TVector2(R.Left, R.Bottom), TVector2(R.Right, R.Top));
}

// Replaces only the lists whose section occurred in the file; the other one stays as it is in the
// project.
void TKooImport::Uebernimm()
{
    GrfOpt.BrTiefe = BrTiefe;
    if (mitBauGr) {
        GrLst = std::move(NeuGrLst);
        // The assignment above destroys the old list, so the manager must get the new pointer
        // before the distance lines are rebuilt.
        GrubenManager.Init(GrLst.get());
        if (DistLst != nullptr) DistLst->BuildLst();
    }
    if (mitSpuelfilter) BrLst = std::move(NeuBrLst);
    if (GrLst != nullptr && GrLst->NichtLeer()) SetzeAnsicht();
}

bool ImportiereKooListe(const std::string& FN)
{
    TKooImport I(FN);
    try {
        TLineList L;
        L.LoadFromFile(FN);
        I.SrcLst.assign(L.begin(), L.end());
    }
    catch (const ELineFileError& e) {
        Prompt().Error(e.what());
        return false;
    }
    I.Bereinige();
    if (!I.Pruefe()) return false;
    try {
        I.LeseAbschnitte();
    }
    catch (const EKooImport& e) {
        Prompt().Error(e.what());
        return false;
    }
    // Sections that produced no line at all end the import here, before Uebernimm could replace
    // the project's lists with empty ones.
    if (I.NeuGrLst->istLeer() && I.NeuBrLst->istLeer()) return false;
    I.Uebernimm();
    return true;
}
