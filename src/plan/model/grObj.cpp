// grObj: object base, point and curve objects, drawdown points, slots, section lines and
// wellpoint strings with their storage; the object reader and writer and the class registry.
#include "grObj.h"

#include "grObjIntern.h"

#include "grBasis.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grKooSys.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Helpers of the block format
// ---------------------------------------------------------------------------------------------

namespace grDetail {

// Two blanks per level. Zero and negative levels give an empty string, so callers can pass Level -
// 1 or Level - 2 even for an outermost object.
std::string Blanks(int n)
{
    return n > 0 ? std::string(static_cast<size_t>(2 * n), ' ') : std::string();
}

std::string KeyAt(std::uint8_t Level, std::string_view key)
{
    return Blanks(Level) + std::string(key);
}

// The closing line stands one level further out than the keys, in line with the "Name" line
// written by SchreibeObj.
void WriteEnd(TLineList& StrLst, std::uint8_t Level)
{
    StrLst.Add(Blanks(Level - 1) + "end");
}

} // namespace grDetail

using namespace grDetail;

namespace {

bool istEndZeile(const std::string& line)
{
    return TrimView(line) == "END";
}

// Readers of a leaf object's keys: searched from the top down to the object's own "END" line.
double LeseExt(const TLineList& L, std::string_view key, double def)
{
    return ReadExtBlock(L, key, true, def);
}
std::int32_t LeseInt(const TLineList& L, std::string_view key, std::int32_t def)
{
    return ReadIntBlock(L, key, true, def);
}
bool LeseBool(const TLineList& L, std::string_view key, bool def)
{
    return ReadBoolBlock(L, key, true, def);
}
std::string LeseStr(const TLineList& L, std::string_view key, std::string_view def)
{
    return ReadStrBlock(L, key, true, def);
}

} // namespace

// Deletes the top line whatever it is, then everything up to and including the closing line. It
// stops before the next "Name" line, so a block that was never closed does not take the following
// object with it.
void UeberspringeObjekt(TLineList& StrLst)
{
    if (StrLst.Empty()) return;
    bool warEnde = istEndZeile(StrLst[0]);
    StrLst.Delete(0);
    while (!warEnde && !StrLst.Empty() && !istNameZeile(StrLst[0])) {
        warEnde = istEndZeile(StrLst[0]);
        StrLst.Delete(0);
    }
}

namespace grDetail {

// The key is compared in capitals, so the spelling "Name" used by SchreibeObj is recognised.
bool istNameZeile(const std::string& line)
{
    std::string key, value;
    SplitKeyValue(line, key, value);
    return GrossStr(key) == "NAME";
}

// Tells whether the block was closed and removes it in either case. The search has to come before
// the deletion, because afterwards a closed block and one cut off by the next "Name" line look the
// same.
bool EntferneBlock(TLineList& StrLst)
{
    int ende = -1;
    for (int i = 1; i < StrLst.Count() && !istNameZeile(StrLst[i]); ++i)
        if (istEndZeile(StrLst[i])) {
            ende = i;
            break;
        }
    bool vollstaendig = ende > 0 || (!StrLst.Empty() && istEndZeile(StrLst[0]));
    UeberspringeObjekt(StrLst);
    return vollstaendig;
}

// Copies the lines up to and including "Anzahl", or all lines when that key is absent; StrLst
// itself is not changed. With "Anzahl" at index 2 the head has three lines.
TLineList ListenKopf(const TLineList& StrLst)
{
    int n = StrLst.FindKey("Anzahl", false);
    int bis = n >= 0 ? n : StrLst.Count() - 1;
    TLineList kopf;
    for (int i = 0; i <= bis; ++i)
        kopf.Add(StrLst[i]);
    return kopf;
}

bool HatKey(const TLineList& L, std::string_view key)
{
    return L.FindKey(key, false) >= 0;
}

} // namespace grDetail

// Counterpart of ListenKopf that removes the head from the list. Without an "Anzahl" line there is
// no telling where the head ends, and the whole list is emptied.
void UeberspringeBisAnzahl(TLineList& StrLst)
{
    int n = StrLst.FindKey("Anzahl", false);
    if (n < 0) {
        StrLst.Clear();
        return;
    }
    // The lines move up after each deletion, so index 0 is deleted n + 1 times; n has to be found
    // before the loop.
    for (int i = 0; i <= n; ++i)
        StrLst.Delete(0);
}

// ---------------------------------------------------------------------------------------------
// Object reader and writer, registry
// ---------------------------------------------------------------------------------------------

bool SchreibeObj(TLineList& StrLst, TGraphicObj* Obj, std::uint8_t Level)
{
    if (Obj == nullptr) return false;
    // The class name written here is the text by which LeseObj finds the factory again.
    StrLst.Add(Blanks(Level - 1) + "Name" + KeyValueSep + std::string(Obj->ClassName()));
    return Obj->WriteFile(StrLst, Level);
}

// Looks up the class by the "Name" line, creates an object and lets it read its own block. Obj is
// replaced after complete success alone; on failure the caller keeps what it had. For an unknown
// class the function returns before it deletes anything, so the block can still be skipped.
bool LeseObj(TLineList& StrLst, std::unique_ptr<TGraphicObj>& Obj)
{
    TGraphicFactory factory = FindeGrafikKlasse(ReadStr(StrLst, "Name", ""));
    if (factory == nullptr) return false;
    // The name line goes first, so that ReadFile starts at the object's own keys.
    if (!StrLst.Empty()) StrLst.Delete(0);
    std::unique_ptr<TGraphicObj> neu = factory();
    if (!neu->ReadFile(StrLst)) return false;
    Obj = std::move(neu);
    return true;
}

namespace {

using TKlassenMap = std::map<std::string, TGraphicFactory, std::less<>>;

// A static inside a function is built on the first call. That makes the map usable while other
// statics are still being initialised, which gKlassenRegistriert depends on.
TKlassenMap& Registry()
{
    static TKlassenMap reg;
    return reg;
}

// The classes the program itself registered (RegistriereGrafikKlassen), for ResetGrafikKlassen.
TKlassenMap& EigeneKlassen()
{
    static TKlassenMap reg;
    return reg;
}

// One instance per class serves as its factory pointer; T needs a constructor without arguments,
// which also supplies the defaults for keys absent from a block.
template <class T> std::unique_ptr<TGraphicObj> Erzeuge()
{
    return std::make_unique<T>();
}

} // namespace

// Registering a name again replaces the earlier factory.
void RegistriereGrafikKlasse(std::string_view Name, TGraphicFactory Factory)
{
    Registry().insert_or_assign(std::string(Name), Factory);
}

// Goes back to the program's own classes: classes added from elsewhere disappear, and replaced
// factories are restored. It also works after EntferneGrafikKlassen, which leaves EigeneKlassen
// untouched.
void ResetGrafikKlassen()
{
    Registry() = EigeneKlassen();
}

// Unknown names give nullptr. The map compares with std::less<>, so the lookup needs no temporary
// string.
TGraphicFactory FindeGrafikKlasse(std::string_view Name)
{
    auto it = Registry().find(Name);
    return it != Registry().end() ? it->second : nullptr;
}

// Sets the present registry aside, registers the program's classes into the empty map, keeps a
// copy of that state and then adds the others again. Calling it repeatedly is possible and keeps
// classes registered from elsewhere.
void RegistriereGrafikKlassen()
{
    // Registered alone first, so that the program's own classes can be told from others.
    TKlassenMap andere = std::exchange(Registry(), {});
    // The 32 storable classes; abstract bases, the generic drawdown point and the section-view
    // helpers are never read from a file.
    RegistriereGrafikKlasse("TGraphicObj", &Erzeuge<TGraphicObj>);
    // These names are stored in project files. Changing one would leave objects saved under the
    // old name without a factory.
    RegistriereGrafikKlasse("TLine", &Erzeuge<TLine>);
    RegistriereGrafikKlasse("TArc", &Erzeuge<TArc>);
    RegistriereGrafikKlasse("TCircle", &Erzeuge<TCircle>);
    RegistriereGrafikKlasse("THlLine", &Erzeuge<THlLine>);
    RegistriereGrafikKlasse("THlArc", &Erzeuge<THlArc>);
    RegistriereGrafikKlasse("THlCircle", &Erzeuge<THlCircle>);
    RegistriereGrafikKlasse("TBrPnt", &Erzeuge<TBrPnt>);
    RegistriereGrafikKlasse("TDimPnt", &Erzeuge<TDimPnt>);
    RegistriereGrafikKlasse("TKPnt", &Erzeuge<TKPnt>);
    RegistriereGrafikKlasse("TZPnt", &Erzeuge<TZPnt>);
    RegistriereGrafikKlasse("TTextPnt", &Erzeuge<TTextPnt>);
    RegistriereGrafikKlasse("TSpPnt", &Erzeuge<TSpPnt>);
    RegistriereGrafikKlasse("TSpLine", &Erzeuge<TSpLine>);
    RegistriereGrafikKlasse("TSiLine", &Erzeuge<TSiLine>);
    RegistriereGrafikKlasse("TGrLine", &Erzeuge<TGrLine>);
    RegistriereGrafikKlasse("TGrArc", &Erzeuge<TGrArc>);
    RegistriereGrafikKlasse("TGrCircle", &Erzeuge<TGrCircle>);
    RegistriereGrafikKlasse("TSlLine", &Erzeuge<TSlLine>);
    RegistriereGrafikKlasse("TDistLine", &Erzeuge<TDistLine>);
    RegistriereGrafikKlasse("TGraphicLst", &Erzeuge<TGraphicLst>);
    RegistriereGrafikKlasse("TLineLst", &Erzeuge<TLineLst>);
    RegistriereGrafikKlasse("TTBrLst", &Erzeuge<TTBrLst>);
    RegistriereGrafikKlasse("TSpBrLst", &Erzeuge<TSpBrLst>);
    RegistriereGrafikKlasse("TSiBrLst", &Erzeuge<TSiBrLst>);
    RegistriereGrafikKlasse("TDpLst", &Erzeuge<TDpLst>);
    RegistriereGrafikKlasse("TKpLst", &Erzeuge<TKpLst>);
    RegistriereGrafikKlasse("TZpLst", &Erzeuge<TZpLst>);
    RegistriereGrafikKlasse("TTxtLst", &Erzeuge<TTxtLst>);
    RegistriereGrafikKlasse("TSlLst", &Erzeuge<TSlLst>);
    RegistriereGrafikKlasse("TDistLineLst", &Erzeuge<TDistLineLst>);
    RegistriereGrafikKlasse("TTxtLinie", &Erzeuge<TTxtLinie>);
    // The copy must be taken before the other classes return, or ResetGrafikKlassen would bring
    // those back as well.
    EigeneKlassen() = Registry();
    // try_emplace leaves existing entries alone, so under a shared name the program's own class
    // wins.
    for (auto& [name, factory] : andere)
        Registry().try_emplace(name, factory);
}

void EntferneGrafikKlassen()
{
    Registry().clear();
    ObjArr.clear(); // the hit list goes with the classes at program end
}

namespace {

// The classes register themselves when the module is initialised, before the program's main
// window (or any test) exists: the project reader creates every object by its class name.
[[maybe_unused]] const bool gKlassenRegistriert = (RegistriereGrafikKlassen(), true);

} // namespace

// ---------------------------------------------------------------------------------------------
// TGraphicObj, TGraphicPnt
// ---------------------------------------------------------------------------------------------

TGraphicObj::~TGraphicObj()
{
    // Reports every destroyed object, of whatever derived class. The derived parts are already
    // gone at this point, so the receiver can use the address but must not cast back to the former
    // class.
    ObjFreigegeben(this);
}

// Copies from this object to Obj, not the other way round; a null target is ignored.
void TGraphicObj::CopyData(TGraphicObj* Obj) const
{
    if (Obj == nullptr) return;
    Obj->FLabelStr = FLabelStr;
    Obj->FLabelPos = FLabelPos;
}

// The base has no keys of its own. Returning true lets the derived classes, which stop on false,
// go on with theirs.
bool TGraphicObj::WriteFile(TLineList&, std::uint8_t)
{
    return true;
}

bool TGraphicObj::ReadFile(TLineList&)
{
    return true;
}

// The overrides follow one pattern: cast the target to their own class, give up if it is something
// else, let the parent copy its part, then add their own fields. A target of an unsuitable class
// therefore stays completely unchanged instead of being half filled.
void TGraphicPnt::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TGraphicPnt*>(Obj);
    if (o == nullptr) return;
    TGraphicObj::CopyData(o);
    o->P1 = P1;
}

// Writes no closing line, since derived classes add further keys; the class that completes the
// block calls WriteEnd.
bool TGraphicPnt::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TGraphicObj::WriteFile(StrLst, Level)) return false;
    WriteExt(StrLst, KeyAt(Level, "P1x"), P1.x);
    WriteExt(StrLst, KeyAt(Level, "P1y"), P1.y);
    WriteExt(StrLst, KeyAt(Level, "P1z"), P1.z);
    return true;
}

// Reads the keys without removing them. The lines stay until the final class calls EntferneBlock,
// so each level of the hierarchy can search the same block. An absent key keeps the present value.
bool TGraphicPnt::ReadFile(TLineList& StrLst)
{
    bool ok = TGraphicObj::ReadFile(StrLst);
    if (ok) {
        P1.x = LeseExt(StrLst, "P1x", P1.x);
        P1.y = LeseExt(StrLst, "P1y", P1.y);
        P1.z = LeseExt(StrLst, "P1z", P1.z);
    }
    return ok;
}

// Moves the point in plan and leaves its depth alone.
void TGraphicPnt::SetPP1(const TVector2& Pnt1)
{
    P1.x = Pnt1.x;
    P1.y = Pnt1.y;
}

// ---------------------------------------------------------------------------------------------
// Curves
// ---------------------------------------------------------------------------------------------

namespace {

// Group number, colour and pen of a curve.
void KopiereKurvenDaten(const TCurveObj& von, TCurveObj& nach)
{
    nach.Id = von.Id;
    nach.Farbe = von.Farbe;
    nach.Stift = von.Stift;
}

// The last keys of a curve's block: colour, pen and, when the curve has one, its group number.
void SchreibeKurvenKeys(TLineList& StrLst, std::uint8_t Level, const TCurveObj& c)
{
    WriteInt(StrLst, KeyAt(Level, "Farbe"), c.Farbe);
    WriteInt(StrLst, KeyAt(Level, "Stift"), c.Stift);
    if (c.Id != -1) WriteInt(StrLst, KeyAt(Level, "Id"), c.Id);
}

// A block without a group number gives none (-1).
void LeseKurvenKeys(const TLineList& StrLst, TCurveObj& c)
{
    c.Farbe = LeseInt(StrLst, "Farbe", c.Farbe);
    c.Stift = LeseInt(StrLst, "Stift", c.Stift);
    c.Id = LeseInt(StrLst, "Id", -1);
}

} // namespace

TLineArc::TLineArc()
{
    Id = -1;
    Farbe = 0;
    Stift = 1;
}

void TLineArc::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TLineArc*>(Obj);
    if (o == nullptr) return;
    TGraphicPnt::CopyData(o);
    KopiereKurvenDaten(*this, *o);
    o->P2 = P2;
    o->Turned = Turned;
}

void TLineArc::Init(const TVector3& Pnt1, const TVector3& Pnt2)
{
    const TVector3 a = Pnt1; // the arguments may be this object's own end points
    const TVector3 b = Pnt2;
    P1 = a;
    P2 = b;
    // Notes that the line runs from right to left: from x = 5 to x = 2 gives true, a vertical line
    // gives false.
    Turned = a.x > b.x;
}

// The present depths are passed on, so a depth set by a constructor survives drawing in plan.
void TLineArc::Init2D(const TVector2& Pnt1, const TVector2& Pnt2)
{
    Init(TVector3(Pnt1.x, Pnt1.y, P1.z), TVector3(Pnt2.x, Pnt2.y, P2.z));
}

void TLineArc::SetPP2(const TVector2& Pnt2)
{
    P2.x = Pnt2.x;
    P2.y = Pnt2.y;
}

// Swapping the ends and the flag together keeps the shape the same; turning twice restores the
// object. An arc's centre M needs no change here, because it belongs to the curve and not to its
// direction.
void TLineArc::Turn()
{
    std::swap(P1, P2);
    Turned = !Turned;
}

bool TLine::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TGraphicPnt::WriteFile(StrLst, Level)) return false;
    WriteExt(StrLst, KeyAt(Level, "P2x"), P2.x);
    WriteExt(StrLst, KeyAt(Level, "P2y"), P2.y);
    WriteExt(StrLst, KeyAt(Level, "P2z"), P2.z);
    SchreibeKurvenKeys(StrLst, Level, *this);
    WriteEnd(StrLst, Level);
    return true;
}

bool TLine::ReadFile(TLineList& StrLst)
{
    bool ok = TGraphicPnt::ReadFile(StrLst);
    if (ok) {
        P2.x = LeseExt(StrLst, "P2x", P2.x);
        P2.y = LeseExt(StrLst, "P2y", P2.y);
        P2.z = LeseExt(StrLst, "P2z", P2.z);
        LeseKurvenKeys(StrLst, *this);
    }
    // EntferneBlock stands on the left so that it runs even when reading failed. The other way
    // round, && would skip it and the lines of this object would be taken for the next one.
    return EntferneBlock(StrLst) && ok;
}

double TLine::getLength3() const
{
    return P1.AbstandVon(P2);
}

// Plan length: the difference in depth between the ends does not count.
double TLine::getLength2() const
{
    return GetPP1().AbstandVon(GetPP2());
}

// Interpolates linearly, depth included, and holds d to the ends of the line. From (0, 0, 0) to
// (3, 4, 0) the length is 5, and d = 2.5 gives (1.5, 2, 0).
TVector3 TLine::GetPos(double d) const
{
    double L = getLength3();
    // The test for zero length also protects the division below.
    if (L == 0 || d < 0) return P1;
    if (d >= L) return P2;
    const double f = d / L;
    return TVector3(P1.x + (P2.x - P1.x) * f, P1.y + (P2.y - P1.y) * f, P1.z + (P2.z - P1.z) * f);
}

// Depth, colour and pen are preset from the settings at creation; a block read afterwards replaces
// those it has keys for.
THlLine::THlLine()
{
    P1.z = GrfOpt.HlTiefe;
    P2.z = GrfOpt.HlTiefe;
    Farbe = Cfg.Farben.HlLinie;
    Stift = Cfg.Stift.HlLinie;
}

TGrLine::TGrLine()
{
    P1.z = GrfOpt.GrTiefe;
    P2.z = GrfOpt.GrTiefe;
    Farbe = Cfg.Farben.GrLinie;
    Stift = Cfg.Stift.GrLinie;
}

// Sets colour and pen alone; the depths are left to the base class.
TDistLine::TDistLine()
{
    Farbe = Cfg.Farben.DistLinie;
    Stift = Cfg.Stift.AbstLinie;
}

void TArc::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TArc*>(Obj);
    if (o == nullptr) return;
    TLineArc::CopyData(o);
    // The centre has to be copied. Deriving it again from the end points could pick the opposite
    // corner, as the choice depends on direction and on the current coordinate system.
    o->M = M;
}

// An arc stores its end points and direction but not M, which ReadFile derives again. Its block
// carries no colour, pen or group number, unlike that of a line.
bool TArc::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TGraphicPnt::WriteFile(StrLst, Level)) return false;
    WriteExt(StrLst, KeyAt(Level, "P2x"), P2.x);
    WriteExt(StrLst, KeyAt(Level, "P2y"), P2.y);
    WriteExt(StrLst, KeyAt(Level, "P2z"), P2.z);
    WriteBool(StrLst, KeyAt(Level, "Turned"), Turned);
    // The arc's closing line stands one level further out than that of the other objects.
    StrLst.Add(Blanks(Level - 2) + "end");
    return true;
}

bool TArc::ReadFile(TLineList& StrLst)
{
    bool ok = TGraphicPnt::ReadFile(StrLst);
    if (ok) {
        P2.x = LeseExt(StrLst, "P2x", P2.x);
        P2.y = LeseExt(StrLst, "P2y", P2.y);
        P2.z = LeseExt(StrLst, "P2z", P2.z);
        // Centre and direction are derived anew; a turned arc keeps its end points in order.
        if (LeseBool(StrLst, "Turned", Turned)) {
            // Init chooses M by direction, so a turned arc is built from its original order and
            // then turned. An arc from (0, 0) to (10, 5) has M = (0, 5); after turning it is
            // stored as (10, 5) to (0, 0). Calling Init with that stored order would put M at (10,
            // 0), and the arc would bulge to the other side.
            Init(P2, P1);
            Turn();
        }
        else {
            Init(P1, P2);
        }
    }
    return EntferneBlock(StrLst) && ok;
}

// The arc is a quarter ellipse, and M is one of the two free corners of the rectangle spanned by
// its ends. The sign of s tells whether the line between the ends rises or falls. With y upwards,
// (0, 0) to (10, 5) gives s = 50 and M = (0, 5), while (0, 5) to (10, 0) gives s = -50 and M =
// (10, 5).
void TArc::Init(const TVector3& Pnt1, const TVector3& Pnt2)
{
    const double s = (Pnt2.x - Pnt1.x) * (Pnt2.y - Pnt1.y);
    TLineArc::Init(Pnt1, Pnt2);
    // The plan system has y up; without a coordinate system it is taken as such.
    const bool o = KooSys == nullptr || KooSys->IsRightSystem();
    // P1 and P2 are used from here on instead of the arguments: ReadFile passes the object's own
    // points in exchanged order, and the call above has already overwritten them.
    if ((s > 0 && o) || (s < 0 && !o))
        M = TVector2(P1.x, P2.y);
    else
        M = TVector2(P2.x, P1.y);
    // Replaces the value that TLineArc::Init has just set from the x order, so it has to come
    // after that call. For arcs the flag tells GetPos in which sense the angle runs.
    Turned = !o;
}

// The distances from M to the two ends are the half axes. Their mean times a quarter turn, (a + b)
// / 2 * pi / 2, gives the length: exact for a circle, where a = b = 10 gives 15.7, and an
// approximation otherwise. Depth does not enter.
double TArc::getLength3() const
{
    return (M.AbstandVon(GetPP1()) + M.AbstandVon(GetPP2())) * cPi / 4;
}

double TArc::getLength2() const
{
    return getLength3();
}

// Turns d into an angle within the quarter, shifts it to the quadrant the arc lies in and takes
// the point on the ellipse about M. Depth runs linearly from P1 to P2. Distances outside the arc
// give the nearer end.
TVector3 TArc::GetPos(double d) const
{
    const double a = getLength3();
    if (a == 0 || d < 0) return P1;
    if (d > a) return P2;
    double f = d * (cPi / 2) / a;
    // The angle is counted anticlockwise. A turned arc runs against it, so the distance is
    // measured back from the far end of the quarter.
    if (Turned) f = cPi / 2 - f;
    const TVector2 v = Turned ? GetPP2() : GetPP1();
    // v is the end where the anticlockwise quarter begins. Above M it starts at 90 degrees, to the
    // left at 180, below at 270; to the right nothing is added. For (0, 0) to (10, 5) with M = (0,
    // 5), v lies below, so d = 0 gives 270 degrees, which is P1.
    if (v.y > M.y)
        f += cPi / 2;
    else if (M.x > v.x)
        f += cPi;
    else if (v.y < M.y)
        f += 3 * cPi / 2;
    // M shares x with one end and y with the other, so each sum leaves one half axis. In the same
    // example ax is 10 and ay is -5; the sign is dropped because the angle already carries the
    // direction.
    const double ax = P1.x + P2.x - 2 * M.x;
    const double ay = P1.y + P2.y - 2 * M.y;
    return TVector3(M.x + std::fabs(ax) * std::cos(f), M.y + std::fabs(ay) * std::sin(f),
                    P1.z + (P2.z - P1.z) * d / a);
}

THlArc::THlArc()
{
    P1.z = GrfOpt.HlTiefe;
    P2.z = GrfOpt.HlTiefe;
}

TGrArc::TGrArc()
{
    P1.z = GrfOpt.GrTiefe;
    P2.z = GrfOpt.GrTiefe;
}

void TCircle::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TCircle*>(Obj);
    if (o == nullptr) return;
    TGraphicPnt::CopyData(o);
    KopiereKurvenDaten(*this, *o);
    o->R = R;
}

bool TCircle::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TGraphicPnt::WriteFile(StrLst, Level)) return false;
    WriteExt(StrLst, KeyAt(Level, "R"), R);
    SchreibeKurvenKeys(StrLst, Level, *this);
    WriteEnd(StrLst, Level);
    return true;
}

bool TCircle::ReadFile(TLineList& StrLst)
{
    bool ok = TGraphicPnt::ReadFile(StrLst);
    if (ok) {
        R = LeseExt(StrLst, "R", R);
        LeseKurvenKeys(StrLst, *this);
    }
    return EntferneBlock(StrLst) && ok;
}

void TCircle::Init(const TVector3& Pnt1, double Radius)
{
    P1 = Pnt1;
    R = Radius;
}

// The present depth of the centre is kept.
void TCircle::Init2D(const TVector2& Pnt1, double Radius)
{
    Init(TVector3(Pnt1.x, Pnt1.y, P1.z), Radius);
}

double TCircle::getLength3() const
{
    return 2 * cPi * R;
}

double TCircle::getLength2() const
{
    return 2 * cPi * R;
}

// Runs anticlockwise from the point to the right of the centre, so a quarter of the circumference
// leads to the point with the largest y. Unlike the chain in TLineLst, a distance outside the
// circle is not wrapped but gives the starting point.
TVector3 TCircle::GetPos(double d) const
{
    double L = 2 * cPi * R;
    // Without a radius L is 0 and must not be divided by.
    if (R == 0) return P1;
    if (d < 0 || d > L) return TVector3(P1.x + R, P1.y, P1.z);
    double w = 2 * cPi * d / L;
    return TVector3(P1.x + R * std::cos(w), P1.y + R * std::sin(w), P1.z);
}

THlCircle::THlCircle()
{
    P1.z = GrfOpt.HlTiefe;
    Farbe = Cfg.Farben.HlLinie;
    Stift = Cfg.Stift.HlLinie;
}

TGrCircle::TGrCircle()
{
    P1.z = GrfOpt.GrTiefe;
    Farbe = Cfg.Farben.GrLinie;
    Stift = Cfg.Stift.GrLinie;
}

// ---------------------------------------------------------------------------------------------
// Drawdown points
// ---------------------------------------------------------------------------------------------

void TAbsPnt::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TAbsPnt*>(Obj);
    if (o == nullptr) return;
    TGraphicPnt::CopyData(o);
    o->Absenk = Absenk;
    o->AbsZeit = AbsZeit;
}

// Leaves the block open, because wells and the other drawdown points add their own keys and the
// closing line.
bool TAbsPnt::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TGraphicPnt::WriteFile(StrLst, Level)) return false;
    WriteStr(StrLst, KeyAt(Level, "Text"), FLabelStr);
    // The label position is stored when it differs from the standard one. ReadFile matches this by
    // taking StdLabelPos, not the present position, for absent keys.
    if (FLabelPos.X != StdLabelPos.X || FLabelPos.Y != StdLabelPos.Y) {
        WriteInt(StrLst, KeyAt(Level, "LabelPosX"), FLabelPos.X);
        WriteInt(StrLst, KeyAt(Level, "LabelPosY"), FLabelPos.Y);
    }
    WriteExt(StrLst, KeyAt(Level, "Abs"), Absenk);
    WriteExt(StrLst, KeyAt(Level, "AbsZeit"), AbsZeit);
    return true;
}

bool TAbsPnt::ReadFile(TLineList& StrLst)
{
    bool ok = TGraphicPnt::ReadFile(StrLst);
    if (ok) {
        FLabelStr = LeseStr(StrLst, "Text", FLabelStr);
        FLabelPos.X = LeseInt(StrLst, "LabelPosX", StdLabelPos.X);
        FLabelPos.Y = LeseInt(StrLst, "LabelPosY", StdLabelPos.Y);
        Absenk = LeseExt(StrLst, "Abs", Absenk);
        AbsZeit = LeseExt(StrLst, "AbsZeit", AbsZeit);
    }
    return ok;
}

void TAbsPnt::Init(const TVector3& Pnt1, const std::string& LabelText)
{
    P1 = Pnt1;
    FLabelStr = LabelText;
}

void TAbsPnt::Init2D(const TVector2& Pnt1, const std::string& LabelText)
{
    Init(TVector3(Pnt1.x, Pnt1.y, P1.z), LabelText);
}

// A new well starts with the project's values from Prj.BrAnl and the depth from the drawing
// options, so both must be set before wells are created.
TBrPnt::TBrPnt()
{
    P1.z = GrfOpt.BrTiefe;
    FilLen = Prj.BrAnl.FilLen;
    dBr = Prj.BrAnl.dBr;
    dFil = Prj.BrAnl.dFil;
}

void TBrPnt::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TBrPnt*>(Obj);
    if (o == nullptr) return;
    TAbsPnt::CopyData(o);
    o->FilErf = FilErf;
    o->FilLen = FilLen;
    o->dBr = dBr;
    o->dFil = dFil;
}

bool TBrPnt::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TAbsPnt::WriteFile(StrLst, Level)) return false;
    WriteExt(StrLst, KeyAt(Level, "FilErf"), FilErf);
    // The filter length stands under the key "Filter"; ReadFile uses the same name.
    WriteExt(StrLst, KeyAt(Level, "Filter"), FilLen);
    WriteExt(StrLst, KeyAt(Level, "dBr"), dBr);
    WriteExt(StrLst, KeyAt(Level, "dFil"), dFil);
    WriteEnd(StrLst, Level);
    return true;
}

bool TBrPnt::ReadFile(TLineList& StrLst)
{
    bool ok = TAbsPnt::ReadFile(StrLst);
    if (ok) {
        FilErf = LeseExt(StrLst, "FilErf", FilErf);
        FilLen = LeseExt(StrLst, "Filter", FilLen);
        dBr = LeseExt(StrLst, "dBr", dBr);
        dFil = LeseExt(StrLst, "dFil", dFil);
    }
    return EntferneBlock(StrLst) && ok;
}

TDimPnt::TDimPnt()
{
    P1.z = GrfOpt.DpTiefe;
}

void TDimPnt::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TDimPnt*>(Obj);
    if (o == nullptr) return;
    TAbsPnt::CopyData(o);
    o->ErsR = ErsR;
    o->Rw = Rw;
    o->Q = Q;
}

bool TDimPnt::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TAbsPnt::WriteFile(StrLst, Level)) return false;
    WriteExt(StrLst, KeyAt(Level, "ErsR"), ErsR);
    WriteExt(StrLst, KeyAt(Level, "Rw"), Rw);
    WriteExt(StrLst, KeyAt(Level, "Q"), Q);
    WriteEnd(StrLst, Level);
    return true;
}

bool TDimPnt::ReadFile(TLineList& StrLst)
{
    bool ok = TAbsPnt::ReadFile(StrLst);
    if (ok) {
        ErsR = LeseExt(StrLst, "ErsR", ErsR);
        Rw = LeseExt(StrLst, "Rw", Rw);
        Q = LeseExt(StrLst, "Q", Q);
    }
    return EntferneBlock(StrLst) && ok;
}

TKPnt::TKPnt()
{
    // A control point starts without a depth. Init2D passes P1.z on unchanged, so the points
    // generated along a section line stay undefined in depth as well.
    P1.z = cUndef;
}

void TKPnt::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TKPnt*>(Obj);
    if (o == nullptr) return;
    TAbsPnt::CopyData(o);
    o->ZeigeAbsenk = ZeigeAbsenk;
}

bool TKPnt::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    bool ok = TAbsPnt::WriteFile(StrLst, Level);
    if (ok) WriteBool(StrLst, KeyAt(Level, "ZeigeAbsenk"), ZeigeAbsenk);
    // The closing line is written even after a failure, so the block does not run into the next
    // object.
    WriteEnd(StrLst, Level);
    return ok;
}

bool TKPnt::ReadFile(TLineList& StrLst)
{
    bool ok = TAbsPnt::ReadFile(StrLst);
    if (ok) ZeigeAbsenk = LeseBool(StrLst, "ZeigeAbsenk", ZeigeAbsenk);
    return EntferneBlock(StrLst) && ok;
}

void TZPnt::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TZPnt*>(Obj);
    if (o == nullptr) return;
    TAbsPnt::CopyData(o);
    o->AbsenkArr = AbsenkArr;
}

// The number of values comes first, then one numbered key per value: two values give "Anzahl",
// "Abs0" and "Abs1". The plain "Abs" written by TAbsPnt is a separate key.
bool TZPnt::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TAbsPnt::WriteFile(StrLst, Level)) return false;
    WriteExt(StrLst, KeyAt(Level, "Anzahl"), static_cast<double>(AbsenkArr.size()));
    for (size_t i = 0; i < AbsenkArr.size(); ++i)
        WriteExt(StrLst, KeyAt(Level, "Abs" + std::to_string(i)), AbsenkArr[i]);
    WriteEnd(StrLst, Level);
    return true;
}

bool TZPnt::ReadFile(TLineList& StrLst)
{
    bool ok = TAbsPnt::ReadFile(StrLst);
    if (ok) {
        int n = LeseInt(StrLst, "Anzahl", 0);
        // An excessive count is refused before memory is reserved for it. The block is still
        // removed below, and the object reports failure.
        if (n > MaxWerte) {
            ok = false;
        }
        else {
            // A negative count gives an empty array, and a value without its key becomes 0.
            AbsenkArr.assign(static_cast<size_t>(std::max(n, 0)), 0.0);
            for (int i = 0; i < n; ++i)
                AbsenkArr[static_cast<size_t>(i)] = LeseExt(StrLst, "Abs" + std::to_string(i), 0);
        }
    }
    return EntferneBlock(StrLst) && ok;
}

TTextPnt::TTextPnt()
{
    // TxtFont has priority when it is set; otherwise UserFont supplies the start values. The point
    // keeps its own copy of name, size, style and colour.
    const TPlFont& f = GrfOpt.TxtFont ? *GrfOpt.TxtFont : GrfOpt.UserFont;
    FontName = f.Name;
    FontSize = f.Size;
    FontStyle = f.Style;
    FontColor = f.Color;
}

void TTextPnt::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TTextPnt*>(Obj);
    if (o == nullptr) return;
    TGraphicPnt::CopyData(o);
    o->FontName = FontName;
    o->FontSize = FontSize;
    o->FontStyle = FontStyle;
    o->FontColor = FontColor;
}

bool TTextPnt::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    if (!TGraphicPnt::WriteFile(StrLst, Level)) return false;
    WriteStr(StrLst, KeyAt(Level, "Text"), FLabelStr);
    WriteStr(StrLst, KeyAt(Level, "FontInfo"), FontToStr(FontName, FontStyle, FontSize, FontColor));
    WriteEnd(StrLst, Level);
    return true;
}

bool TTextPnt::ReadFile(TLineList& StrLst)
{
    bool ok = TGraphicPnt::ReadFile(StrLst);
    if (ok) {
        // An absent text gives an empty label here, whereas TAbsPnt keeps its present one.
        FLabelStr = LeseStr(StrLst, "Text", "");
        std::string info = LeseStr(StrLst, "FontInfo", "");
        if (!info.empty()) {
            // The size passes through a local variable that is preset with the present size.
            int size = FontSize;
            StrToFont(info, FontName, FontStyle, size, FontColor);
            FontSize = size;
        }
    }
    return EntferneBlock(StrLst) && ok;
}

void TTextPnt::Init(const TVector3& Pnt1, const std::string& LabelText)
{
    P1 = Pnt1;
    FLabelStr = LabelText;
}

void TTextPnt::Init2D(const TVector2& Pnt1, const std::string& LabelText)
{
    Init(TVector3(Pnt1.x, Pnt1.y, P1.z), LabelText);
}

// ---------------------------------------------------------------------------------------------
// Slots, section lines, wellpoint strings
// ---------------------------------------------------------------------------------------------

TSiLine::TSiLine()
{
    P1.z = GrfOpt.BrTiefe;
    P2.z = GrfOpt.BrTiefe;
    BrS = Prj.SiAnl.BrS;
}

void TSiLine::CopyData(TGraphicObj* Obj) const
{
    auto* o = dynamic_cast<TSiLine*>(Obj);
    if (o == nullptr) return;
    TLineArc::CopyData(o);
    o->BrS = BrS;
    o->SiStr = SiStr;
    o->C1 = C1;
    o->C2 = C2;
    o->lB = lB;
    o->Lambda = Lambda;
    o->t0 = t0;
    o->h0 = h0;
    o->Q = Q;
    o->QPlus = QPlus;
    o->Absenk = Absenk;
}

// The slot's own keys have to come before TLine::WriteFile, which writes the closing line;
// anything after it would lie outside the block. The label keys begin with "FLabel", unlike those
// of TAbsPnt, and are written even for the standard position.
bool TSiLine::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    WriteStr(StrLst, KeyAt(Level, "Text"), FLabelStr);
    WriteInt(StrLst, KeyAt(Level, "FLabelPosX"), FLabelPos.X);
    WriteInt(StrLst, KeyAt(Level, "FLabelPosY"), FLabelPos.Y);
    WriteExt(StrLst, KeyAt(Level, "bS"), BrS);
    WriteExt(StrLst, KeyAt(Level, "c1"), C1);
    WriteExt(StrLst, KeyAt(Level, "c2"), C2);
    WriteExt(StrLst, KeyAt(Level, "lB"), lB);
    WriteExt(StrLst, KeyAt(Level, "Lambda"), Lambda);
    WriteExt(StrLst, KeyAt(Level, "t0"), t0);
    WriteExt(StrLst, KeyAt(Level, "Q"), Q);
    WriteExt(StrLst, KeyAt(Level, "QPlus"), QPlus);
    WriteExt(StrLst, KeyAt(Level, "Absenk"), Absenk);
    return TLine::WriteFile(StrLst, Level);
}

// The own keys are read first, because TLine::ReadFile removes the block when it is done.
bool TSiLine::ReadFile(TLineList& StrLst)
{
    FLabelStr = LeseStr(StrLst, "Text", FLabelStr);
    FLabelPos.X = LeseInt(StrLst, "FLabelPosX", StdLabelPos.X);
    FLabelPos.Y = LeseInt(StrLst, "FLabelPosY", StdLabelPos.Y);
    BrS = LeseExt(StrLst, "bS", BrS);
    C1 = LeseExt(StrLst, "c1", C1);
    C2 = LeseExt(StrLst, "c2", C2);
    lB = LeseExt(StrLst, "lB", lB);
    Lambda = LeseExt(StrLst, "Lambda", Lambda);
    t0 = LeseExt(StrLst, "t0", t0);
    Q = LeseExt(StrLst, "Q", Q);
    QPlus = LeseExt(StrLst, "QPlus", QPlus);
    Absenk = LeseExt(StrLst, "Absenk", Absenk);
    return TLine::ReadFile(StrLst);
}

void TSiLine::Init(const TVector3& Pnt1, const TVector3& Pnt2, const std::string& LabelText)
{
    P1 = Pnt1;
    P2 = Pnt2;
    FLabelStr = LabelText;
    // A slot set up anew loses a label position that had been moved.
    FLabelPos = StdLabelPos;
}

// The point list exists from construction on, so the methods below use it without a null test.
TSlLine::TSlLine() : KPntLst(std::make_unique<TGraphicLst>())
{
    Farbe = Cfg.Farben.SlLinieA;
    Stift = 1;
    Id = -1;
}

TSlLine::~TSlLine() = default;

bool TSlLine::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    // The control points are not stored: a section line writes an empty point list and
    // generates them again from the spacing when it is read.
    WriteStr(StrLst, KeyAt(Level, "Text"), FLabelStr);
    WriteBool(StrLst, KeyAt(Level, "ZeigeKpkte"), ZeigeKPnts);
    WriteExt(StrLst, KeyAt(Level, "KPktAbst"), KPntAbst);
    // A count of 0 forms the empty list that KPntLst reads back in ReadFile.
    WriteInt(StrLst, KeyAt(Level, "Anzahl"), 0);
    return TLine::WriteFile(StrLst, Level);
}

bool TSlLine::ReadFile(TLineList& StrLst)
{
    FLabelStr = LeseStr(StrLst, "Text", FLabelStr);
    ZeigeKPnts = LeseBool(StrLst, "ZeigeKpkte", ZeigeKPnts);
    KPntAbst = LeseExt(StrLst, "KPktAbst", KPntAbst);
    KPntLst->ReadFile(StrLst);
    bool ok = TLine::ReadFile(StrLst);
    // This has to follow TLine::ReadFile, since the points are placed between P1 and P2. Points
    // that came from the block itself are kept.
    if (KPntAbst > 0 && KPntLst->istLeer()) ErzeugeKPnts(KPntAbst);
    return ok;
}

int TSlLine::NichtGelesen() const
{
    return KPntLst->NichtGelesen();
}

void TSlLine::Update()
{
    TLine::Update();
    KPntLst->Update();
}

// Replaces the control points by new ones at multiples of Abst from P1 on, numbered from 1. A
// length of 25 with a spacing of 10 gives n = 2 and three points at 0, 10 and 20. P2 gets a point
// when the length is a multiple of the spacing.
void TSlLine::ErzeugeKPnts(double Abst)
{
    // More points than this would only come from a damaged spacing; the section view draws one
    // vertical line per point.
    constexpr std::int64_t MaxKPnts = 10000;

    KPntLst->Clear();
    KPntAbst = Abst;
    // Spacing 0 means no control points, and their display is switched off too.
    if (Abst == 0) {
        ZeigeKPnts = false;
        return;
    }
    // Written as a negation so that a spacing that is not a number is turned away along with
    // negative ones; the list then stays empty.
    if (!(Abst > 0)) return;
    std::int64_t n = Trunc(getLength2() / Abst);
    // n + 1 points are created, so n = 9999 is the largest value allowed.
    if (n < 0 || n >= MaxKPnts) return;
    for (std::int64_t i = 0; i <= n; ++i) {
        auto kp = std::make_unique<TKPnt>();
        kp->Init2D(GetPos(static_cast<double>(i) * Abst).ToVector2(), std::to_string(i + 1));
        KPntLst->Add(std::move(kp));
    }
}

namespace {

// The filters of a wellpoint string.
class TSpFilterLst : public TGraphicLst {
  public:
    // A cast test, so classes derived from TSpPnt are accepted as well.
    bool Akzeptiert(const TGraphicObj& obj) const override
    {
        return dynamic_cast<const TSpPnt*>(&obj) != nullptr;
    }
};

} // namespace

TSpLine::TSpLine() : SpFPntLst(std::make_unique<TSpFilterLst>())
{
    SpFDist = GrfOpt.BrAbstAufLinie;
    P1.z = GrfOpt.BrTiefe;
    P2.z = GrfOpt.BrTiefe;
}

TSpLine::~TSpLine() = default;

bool TSpLine::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    // The string's own block ends with its "end"; its filters follow one level deeper and the
    // spacing closes the string.
    bool ok = TLine::WriteFile(StrLst, Level);
    // Level + 1 is an int in C++, hence the cast back to the parameter's type.
    if (ok) ok = SpFPntLst->WriteFile(StrLst, static_cast<std::uint8_t>(Level + 1));
    if (ok) WriteExt(StrLst, KeyAt(Level, "SpDist"), SpFDist);
    return ok;
}

// Reads in the order of WriteFile: the line's block, the filters, the spacing. Each step removes
// the lines it has used so that the next finds its own, and after a failure the remaining steps
// are left out.
bool TSpLine::ReadFile(TLineList& StrLst)
{
    bool ok = TLine::ReadFile(StrLst);
    if (ok) ok = SpFPntLst->ReadFile(StrLst);
    if (ok) {
        int i = StrLst.FindKey("SpDist", true);
        // Without the key the spacing from the constructor stays, and the string still counts as
        // read.
        if (i >= 0) {
            SpFDist = LeseExt(StrLst, "SpDist", SpFDist);
            // The line closes the string and normally stands on top; below a few stray lines it is
            // deleted with the key index kept (TLineList::Delete), so long lists read linearly.
            StrLst.Delete(i);
        }
    }
    return ok;
}

int TSpLine::NichtGelesen() const
{
    return SpFPntLst->NichtGelesen();
}

void TSpLine::Update()
{
    SpFPntLst->Update();
}

int TSpLine::FilterZahl() const
{
    return SpFPntLst->Count();
}
