// grObj: the object lists with their own values and their storage.
#include "grObj.h"

#include "cmMathe.h"
#include "dnMathe.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grObjIntern.h"

#include <cmath>
#include <utility>

using namespace grDetail;

// ---------------------------------------------------------------------------------------------
// TGraphicLst
// ---------------------------------------------------------------------------------------------

TGraphicLst::~TGraphicLst()
{
    // Frees the members from last to first; the vector's own destructor would leave the order
    // open.
    while (!List.empty())
        List.pop_back();
}

// The "Anzahl" line ends the head of the list, so a derived list must write its own keys before it
// calls this. At Level 0 or 1 the key is not indented.
bool TGraphicLst::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    WriteExt(StrLst, Blanks(Level - 1) + "Anzahl", static_cast<double>(List.size()));
    for (auto& obj : List)
        SchreibeObj(StrLst, obj.get(), Level);
    return true;
}

// Reads the members behind the "Anzahl" line. The lines above it are skipped, so a derived list
// must take its own keys before this call. A damaged member does not stop the reading: the result
// is true even then, and losses show only in NichtGelesen.
bool TGraphicLst::ReadFile(TLineList& StrLst)
{
    FNichtGelesen = 0;
    const int n = ReadInt(ListenKopf(StrLst), "Anzahl", 0);
    UeberspringeBisAnzahl(StrLst);
    int i = 0;
    for (; i < n && !StrLst.Empty(); ++i) {
        const int vorher = StrLst.Count();
        std::unique_ptr<TGraphicObj> obj;
        bool ok = false;
        try {
            ok = LeseObj(StrLst, obj);
        }
        catch (const EValueError&) {
            ok = false; // a damaged value: the object is left out like any other unreadable one
        }
        if (ok) {
            // An object that was read can have lost parts of its own; they count as well.
            FNichtGelesen += obj->NichtGelesen();
            if (Akzeptiert(*obj))
                Insert(std::move(obj));
            else
                ++FNichtGelesen; // a class this list does not take: dropped
            continue;
        }
        ++FNichtGelesen;
        // An unknown class leaves its lines, a read that stopped half-way the rest of them.
        if (StrLst.Count() == vorher || (!StrLst.Empty() && !istNameZeile(StrLst[0])))
            UeberspringeObjekt(StrLst);
    }
    // Members counted but not there (a file cut short): at least one is lost.
    if (i < n) ++FNichtGelesen;
    return true;
}

int TGraphicLst::NichtGelesen() const
{
    int n = FNichtGelesen;
    for (const auto& obj : List)
        n += obj->NichtGelesen();
    return n;
}

void TGraphicLst::Update()
{
    for (auto& obj : List)
        obj->Update();
}

void TGraphicLst::Draw(TPlCanvas& Can)
{
    for (auto& obj : List)
        obj->Draw(Can);
}

void TGraphicLst::DrawEx(TPlCanvas& Can, TColor Clr, int penWidth)
{
    for (auto& obj : List)
        obj->DrawEx(Can, Clr, penWidth);
}

void TGraphicLst::Verschiebe(const TVector2& Delta)
{
    for (auto& obj : List)
        obj->Verschiebe(Delta);
}

void TGraphicLst::SetzeTiefeRelativ(double Delta)
{
    for (auto& obj : List)
        obj->SetzeTiefeRelativ(Delta);
}

void TGraphicLst::Drehe(const TVector2& DrehZ, double DrehW)
{
    for (auto& obj : List)
        obj->Drehe(DrehZ, DrehW);
}

bool TGraphicLst::IsClicked(TPlPoint Pnt) const
{
    int i = -1;
    return GetClickedObj(Pnt, 1, i) != nullptr;
}

void TGraphicLst::SetzeTiefe(double zValue)
{
    TGraphicObj::SetzeTiefe(zValue);
    for (auto& obj : List)
        if (auto* p = dynamic_cast<TGraphicPnt*>(obj.get())) p->P1.z = zValue;
}

// Each member takes one number, a nested list too. From Index 3 on, two members become 3 and 4 and
// Index leaves as 5.
void TGraphicLst::SetNumbers(std::int32_t& Index)
{
    for (auto& obj : List) {
        obj->SetLabelStr(std::to_string(Index));
        ++Index;
    }
}

// The first hit in list order wins, not the nearest; without a hit LstIdx is -1.
TGraphicObj* TGraphicLst::GetClickedObj(TPlPoint Pnt, int, int& LstIdx) const
{
    for (int i = 0; i < Count(); ++i)
        if (List[static_cast<std::size_t>(i)]->IsClicked(Pnt)) {
            LstIdx = i;
            return List[static_cast<std::size_t>(i)].get();
        }
    LstIdx = -1;
    return nullptr;
}

TGraphicObj* TGraphicLst::GetClickedLabelObj(TPlPoint Pnt, int& LstIdx) const
{
    for (int i = 0; i < Count(); ++i) {
        TGraphicObj* obj = List[static_cast<std::size_t>(i)].get();
        // For a hit inside a nested list LstIdx is the place of the nested list here, while
        // GrfState.LabelLstIdx keeps the place found within it.
        if (const auto* L = dynamic_cast<const TGraphicLst*>(obj)) {
            int innen = -1;
            if (TGraphicObj* t = L->GetClickedLabelObj(Pnt, innen)) {
                GrfState.LabelLstIdx = innen;
                LstIdx = i;
                return t;
            }
        }
        else if ((dynamic_cast<const TAbsPnt*>(obj) != nullptr ||
                  dynamic_cast<const TSiLine*>(obj) != nullptr) &&
                 obj->IsLabelClicked(Pnt)) {
            LstIdx = i;
            return obj;
        }
    }
    LstIdx = -1;
    return nullptr;
}

int TGraphicLst::IdToLstIndex(std::int32_t Id) const
{
    for (int i = 0; i < Count(); ++i)
        if (const auto* c = GetAs<TCurveObj>(i); c != nullptr && c->Id == Id) return i;
    return -1;
}

void TGraphicLst::ResetLabelPos()
{
    for (auto& obj : List)
        obj->SetLabelPos(StdLabelPos);
}

void TGraphicLst::Tausche(int i, int j)
{
    if (i < 0 || j < 0 || i >= Count() || j >= Count()) return;
    std::swap(List[static_cast<std::size_t>(i)], List[static_cast<std::size_t>(j)]);
}

// Starts at the first point and grows by every further one. Top is the largest y and Bottom the
// smallest. A list without points leaves R as constructed.
TRealRect TGraphicLst::GetAreaRect() const
{
    TRealRect R;
    bool erster = true;
    auto nimm = [&](const TVector2& P) {
        if (erster) {
            R.Init(P.x, P.y, P.x, P.y);
            erster = false;
            return;
        }
        // One side per axis is enough: the rectangle starts as a single point, so a new point
        // cannot lie beyond both sides at once.
        if (P.x < R.Left)
            R.Left = P.x;
        else if (P.x > R.Right)
            R.Right = P.x;
        if (P.y > R.Top)
            R.Top = P.y;
        else if (P.y < R.Bottom)
            R.Bottom = P.y;
    };
    for (auto& obj : List) {
        const auto* p = dynamic_cast<const TGraphicPnt*>(obj.get());
        if (p == nullptr) continue;
        if (erster) nimm(p->GetPP1()); // the rectangle starts at the first member's P1
        if (const auto* l = dynamic_cast<const TLineArc*>(p)) {
            nimm(l->GetPP1());
            nimm(l->GetPP2());
        }
        else if (const auto* k = dynamic_cast<const TCircle*>(p)) {
            // Two opposite corners cover the circle: centre (10, 5) and R = 2 reach from (8, 3) to
            // (12, 7).
            nimm(k->GetPP1() - TVector2(k->R, k->R));
            nimm(k->GetPP1() + TVector2(k->R, k->R));
        }
        else
            nimm(p->GetPP1());
    }
    return R;
}

void TGraphicLst::zeigeAreaRect(const TRealRect& R, TColor Clr)
{
    TPlCanvas* Can = Scene().Fenster.Canvas;
    if (Can == nullptr || KooSys == nullptr) return;
    const TPlPoint a = Vec2Pix(R.LeftTop());
    const TPlPoint b = Vec2Pix(R.RightBottom());
    Can->Brush.Style = bsClear;
    Can->Pen.Color = Clr;
    Can->Pen.Width = 2;
    // Sorted again in pixels, because an axis may be mirrored on the screen.
    Can->Rectangle({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)});
    Can->Pen.Width = 1;
}

// Returns the first point within Eps in list order, which need not be the nearest.
int TGraphicLst::FindePunktObj(const TVector2& Pnt, double Eps) const
{
    for (int i = 0; i < Count(); ++i)
        if (const auto* p = GetAs<TGraphicPnt>(i); p != nullptr && p->GetPP1().AbstandVon(Pnt) <= Eps)
            return i;
    return -1;
}

int TGraphicLst::FindeKreis(const TVector2& M, double R, double Eps) const
{
    for (int i = 0; i < Count(); ++i)
        if (const auto* k = GetAs<TCircle>(i); k != nullptr && k->GetPP1().AbstandVon(M) <= Eps && k->R == R)
            return i;
    return -1;
}

bool TGraphicLst::Akzeptiert(const TGraphicObj&) const
{
    return true;
}

void TGraphicLst::Gezaehlt(const TGraphicObj&, int) {}

void TGraphicLst::PruefeTyp(const TGraphicObj& obj) const
{
    if (!Akzeptiert(obj))
        throw EListenTyp(std::string(ClassName()) + " nimmt kein " + std::string(obj.ClassName()) + " auf");
}

// Common path of Add, Insert and InsertAt. The type is tested while obj still owns the object, so
// a refused one is freed and the list stays unchanged. Gezaehlt runs after the insertion, since
// TSiBrLst measures the spacing with the new slot in place.
TGraphicObj* TGraphicLst::Aufnehmen(std::unique_ptr<TGraphicObj> obj, int Index)
{
    if (obj == nullptr) return nullptr;
    PruefeTyp(*obj);
    TGraphicObj* o = obj.get();
    // With 3 members an Index of 9 becomes 3 and appends, a negative one becomes 0.
    Index = std::clamp(Index, 0, Count());
    List.insert(List.begin() + Index, std::move(obj));
    Gezaehlt(*o, +1);
    return o;
}

// Add also lets the object compute itself; Insert and InsertAt do not, so ReadFile, which uses
// Insert, keeps the values read from the file.
void TGraphicLst::Add(std::unique_ptr<TGraphicObj> obj)
{
    if (TGraphicObj* o = Aufnehmen(std::move(obj), Count())) o->Update();
}

void TGraphicLst::Insert(std::unique_ptr<TGraphicObj> obj)
{
    Aufnehmen(std::move(obj), Count());
}

void TGraphicLst::InsertAt(std::unique_ptr<TGraphicObj> obj, int Index)
{
    Aufnehmen(std::move(obj), Index);
}

// The caller gets the ownership, or nullptr for an index outside the list. The object is still
// alive while Gezaehlt takes it off the count and VergissObj is told about it.
std::unique_ptr<TGraphicObj> TGraphicLst::Delete(int Index)
{
    if (Index < 0 || Index >= Count()) return nullptr;
    std::unique_ptr<TGraphicObj> obj = std::move(List[static_cast<size_t>(Index)]);
    List.erase(List.begin() + Index);
    Gezaehlt(*obj, -1);
    VergissObj(obj.get());
    return obj;
}

void TGraphicLst::DeleteAndFree(int Index)
{
    Delete(Index).reset();
}

// Gezaehlt is not called for the members here, so a list with a count has to reset it itself, as
// TBrLst::Clear does.
void TGraphicLst::Clear()
{
    for (auto& obj : List)
        obj.reset();
    List.clear();
    Init();
}

// Compares P1.z of each member with that of the first one, not the members among themselves:
// 5.000, 5.008 and 4.992 pass although the last two are 0.016 apart. An empty list counts as
// equal.
bool TGraphicLst::TiefeGleich() const
{
    if (List.empty()) return true;
    auto tiefe = [](const TGraphicObj* o) {
        auto* p = dynamic_cast<const TGraphicPnt*>(o);
        return p != nullptr ? p->P1.z : cUndef;
    };
    double z0 = tiefe(List.front().get());
    for (auto& obj : List)
        if (std::fabs(tiefe(obj.get()) - z0) > 0.01) return false;
    return true;
}

// The list keeps the ownership; an index outside it gives nullptr, so callers have to test the
// result.
TGraphicObj* TGraphicLst::Get(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return List[static_cast<size_t>(Index)].get();
}

// ---------------------------------------------------------------------------------------------
// Well lists
// ---------------------------------------------------------------------------------------------

namespace {

// Half a diameter or width; undefined stays undefined.
double Haelfte(double d)
{
    return istBad(d) ? cUndef : d * 0.5;
}

// The deep-well and the wellpoint list: the keys they share, then the wells.
bool SchreibeBrListe(TLineList& StrLst, TBrLst& L, std::uint8_t Level, double BrAbstsEB, double sEB)
{
    WriteExt(StrLst, "BrAbst", L.BrAbst);
    WriteExt(StrLst, "QGesamt", L.QGesamt);
    // The reader takes a spacing of exactly 0 as none; the writer stores it as none.
    WriteExt(StrLst, "BrAbstsEB", BrAbstsEB == 0 ? cUndef : BrAbstsEB);
    WriteExt(StrLst, "sEB", sEB);
    // The class name has to stand here: L.WriteFile would run the override that called this
    // function, without end.
    return L.TGraphicLst::WriteFile(StrLst, Level);
}

bool LeseBrListe(TLineList& StrLst, TBrLst& L, double& BrAbstsEB, double& sEB)
{
    // The head is copied out first, because the base ReadFile uses up its lines. A key that is
    // missing leaves the value as it was.
    TLineList kopf = ListenKopf(StrLst);
    L.BrAbst = ReadExt(kopf, "BrAbst", L.BrAbst);
    L.QGesamt = ReadExt(kopf, "QGesamt", L.QGesamt);
    BrAbstsEB = ReadExt(kopf, "BrAbstsEB", BrAbstsEB);
    if (BrAbstsEB == 0) BrAbstsEB = cUndef;
    sEB = ReadExt(kopf, "sEB", sEB);
    bool ok = L.TGraphicLst::ReadFile(StrLst);
    // After the wells were read: the smallest distance of the water-level functions, and the
    // effective thickness at the common depth of the wells.
    L.setWkdMinAbst();
    if (L.TiefeGleich()) L.mEff = Prj.GwL.get_mEff(L.getMaxTiefe());
    return ok;
}

} // namespace

TBrLst::TBrLst() : mEff(Prj.GwL.mEff) {}

// In this version each object counts as one; Richtung is +1 when it enters the list and -1 when it
// leaves.
void TBrLst::Gezaehlt(const TGraphicObj&, int Richtung)
{
    BrZ += Richtung;
}

bool TLineLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TCurveObj*>(&obj) != nullptr;
}

// With istEndpunkt set only P1 of a line is compared, within 0.01, so a corner shared by two lines
// belongs to the one that starts there. Otherwise the point may lie up to 0.02 beside the segment.
int TLineLst::GetLineArc(const TVector2& Pnt, std::int32_t Id, bool istEndpunkt) const
{
    for (int i = 0; i < Count(); ++i) {
        const TLine* l = GetAs<TLine>(i);
        if (l == nullptr || l->Id != Id) continue;
        if (istEndpunkt) {
            if (istPktGleichTol(l->GetPP1(), Pnt, 0.01)) return i;
            continue;
        }
        const double d = AbstandLotStrecke(Pnt, l->GetPP1(), l->GetPP2());
        if (notBad(d) && d <= 0.02) return i;
    }
    return -1;
}

bool TLineLst::getP1P2(int i, TVector3& P1, TVector3& P2) const
{
    const TLineArc* l = GetAs<TLineArc>(i);
    if (l == nullptr) return false;
    P1 = l->P1;
    P2 = l->P2;
    return true;
}

// Starts at -1, so the result plus one is an unused Id even in an empty list.
std::int32_t TLineLst::getMaxId() const
{
    std::int32_t m = -1;
    for (int i = 0; i < Count(); ++i)
        if (const auto* c = GetAs<TCurveObj>(i)) m = std::max(m, c->Id);
    return m;
}

int TLineLst::CountId(std::int32_t Id) const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const auto* c = GetAs<TCurveObj>(i); c != nullptr && c->Id == Id) ++n;
    return n;
}

void TBrLst::Clear()
{
    TGraphicLst::Clear();
    BrZ = 0;
}

// The base list has no size to go by; the derived lists set half of their own diameter or width.
void TBrLst::setWkdMinAbst()
{
    GrfOpt.WkdMinAbst = cUndef;
}

bool TTBrLst::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    return SchreibeBrListe(StrLst, *this, Level, BrAbstsEB, sEB);
}

bool TTBrLst::ReadFile(TLineList& StrLst)
{
    return LeseBrListe(StrLst, *this, BrAbstsEB, sEB);
}

bool TTBrLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TBrPnt*>(&obj) != nullptr;
}

// Takes the depth of the first well alone, so it is the common depth only when TiefeGleich holds,
// as LeseBrListe tests beforehand. GrfOpt.BrTiefe stands in for an empty list.
double TTBrLst::getMaxTiefe() const
{
    const TBrPnt* br = GetBrPnt(0);
    return br != nullptr ? br->P1.z : GrfOpt.BrTiefe;
}

void TTBrLst::setWkdMinAbst()
{
    GrfOpt.WkdMinAbst = Haelfte(Prj.BrAnl.dBr);
}

// The number of filters an object brings into BrZ: a TSpLine those on its string, a TSpPnt one,
// other objects none.
int TSpBrLst::FilterVon(const TGraphicObj* obj) const
{
    if (auto* s = dynamic_cast<const TSpLine*>(obj)) return s->FilterZahl();
    if (dynamic_cast<const TSpPnt*>(obj) != nullptr) return 1;
    return 0;
}

bool TSpBrLst::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    return SchreibeBrListe(StrLst, *this, Level, BrAbstsEB, sEB);
}

bool TSpBrLst::ReadFile(TLineList& StrLst)
{
    return LeseBrListe(StrLst, *this, BrAbstsEB, sEB);
}

bool TSpBrLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TSpLine*>(&obj) != nullptr || dynamic_cast<const TSpPnt*>(&obj) != nullptr;
}

// A line with 12 filters raises BrZ by 12 and lowers it by 12 on leaving. This holds only while
// its filter number stays the same; after a change BerechneBrZ counts afresh.
void TSpBrLst::Gezaehlt(const TGraphicObj& obj, int Richtung)
{
    BrZ += Richtung * FilterVon(&obj);
}

double TSpBrLst::getMaxTiefe() const
{
    const TSpPnt* f = FindeErstenFilter();
    return f != nullptr ? f->P1.z : GrfOpt.BrTiefe;
}

void TSpBrLst::setWkdMinAbst()
{
    GrfOpt.WkdMinAbst = Haelfte(Prj.BrAnl.dBr);
}

// -1 tells a member that is no line, or an index outside the list, from a line with 0 filters.
int TSpBrLst::FilterAufStrang(int i) const
{
    const TSpLine* s = GetAs<TSpLine>(i);
    return s != nullptr ? s->FilterZahl() : -1;
}

int TSpBrLst::FilterstrangZahl() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += istFilterstrang(i) ? 1 : 0;
    return n;
}

int TSpBrLst::EinzelfilterZahl() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += istEinzelfilter(i) ? 1 : 0;
    return n;
}

void TSpBrLst::BerechneBrZ()
{
    BrZ = 0;
    for (auto& obj : List)
        BrZ += FilterVon(obj.get());
}

// Goes through the list in order, and within a line through its own filters, so the result may
// belong to a line's SpFPntLst and not to this list. The pointer does not pass ownership.
TSpPnt* TSpBrLst::FindeErstenFilter() const
{
    for (auto& obj : List) {
        if (auto* f = dynamic_cast<TSpPnt*>(obj.get())) return f;
        if (auto* s = dynamic_cast<TSpLine*>(obj.get()))
            for (int j = 0; j < s->SpFPntLst->Count(); ++j)
                if (auto* f = dynamic_cast<TSpPnt*>(s->SpFPntLst->Get(j))) return f;
    }
    return nullptr;
}

TSiBrLst::TSiBrLst() : Zustr(Prj.SiAnl.Zustr), FaktZustr(Prj.SiAnl.FaktZustr) {}

bool TSiBrLst::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    WriteBool(StrLst, "SiParallel", SiParallel);
    WriteInt(StrLst, "Zustr", Zustr);
    WriteExt(StrLst, "FaktZustr", FaktZustr);
    WriteExt(StrLst, "SiVectorX", SiVector.x);
    WriteExt(StrLst, "SiVectorY", SiVector.y);
    return TGraphicLst::WriteFile(StrLst, Level);
}

bool TSiBrLst::ReadFile(TLineList& StrLst)
{
    TLineList kopf = ListenKopf(StrLst);
    SiParallel = ReadBool(kopf, "SiParallel", SiParallel);
    Zustr = static_cast<std::uint8_t>(ReadInt(kopf, "Zustr", Zustr));
    FaktZustr = ReadExt(kopf, "FaktZustr", FaktZustr);
    SiVector.x = ReadExt(kopf, "SiVectorX", SiVector.x);
    SiVector.y = ReadExt(kopf, "SiVectorY", SiVector.y);
    bool ok = TGraphicLst::ReadFile(StrLst);
    setWkdMinAbst();
    return ok;
}

bool TSiBrLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TSiLine*>(&obj) != nullptr;
}

void TSiBrLst::Gezaehlt(const TGraphicObj& obj, int Richtung)
{
    // The spacing is worked out with the new slot in place, before the slot computes itself.
    TBrLst::Gezaehlt(obj, Richtung);
    // BrZ has to be raised first, as the spacing is divided by BrZ - 1.
    if (Richtung > 0) BerechneBrAbst();
}

double TSiBrLst::getMaxTiefe() const
{
    if (List.empty()) return GrfOpt.BrTiefe;
    if (TiefeGleich()) return GetSiSchl(0)->P1.z;
    double z = cUndef;
    for (int i = 0; i < Count(); ++i)
        if (const TSiLine* s = GetSiSchl(i)) z = std::max({z, s->P1.z, s->P2.z});
    return z;
}

void TSiBrLst::setWkdMinAbst()
{
    GrfOpt.WkdMinAbst = Haelfte(Prj.SiAnl.BrS);
}

// Finds the two slots whose midpoints lie farthest apart. Each pair comes up in both orders, but
// only a larger distance replaces the best, so i1 stays the smaller index. With fewer than two
// slots, or midpoints that coincide, the result is false and both are -1.
bool TSiBrLst::findeRandSchlitze(int& i1, int& i2) const
{
    i1 = -1;
    i2 = -1;
    auto mitte = [](const TSiLine* s) { return 0.5 * (s->GetPP1() + s->GetPP2()); };
    double best = 0;
    for (int i = 0; i < Count(); ++i)
        for (int j = 0; j < Count(); ++j) {
            const TSiLine* a = GetSiSchl(i);
            const TSiLine* b = GetSiSchl(j);
            if (i == j || a == nullptr || b == nullptr) continue;
            double d = mitte(a).AbstandVon(mitte(b));
            if (d > best) {
                best = d;
                i1 = i;
                i2 = j;
            }
        }
    return i1 >= 0;
}

// The mean spacing across the row: the distance between the two outer slots, divided by the number
// of gaps. Five slots with the outer ones 20 apart have 4 gaps of 5. With one slot or none the
// function returns undefined and leaves BrAbst as it is.
double TSiBrLst::BerechneBrAbst()
{
    if (BrZ <= 1) return cUndef;
    int i1 = -1;
    int i2 = -1;
    if (!findeRandSchlitze(i1, i2)) {
        BrAbst = cUndef;
        return cUndef;
    }
    const TSiLine* a = GetSiSchl(i1);
    const TSiLine* b = GetSiSchl(i2);
    // The perpendicular distance counts, not the one between the midpoints, so slots shifted along
    // their length do not widen the spacing.
    TVector2 m = 0.5 * (a->GetPP1() + a->GetPP2());
    double d = AbstandPktGerade(m, b->GetPP1(), b->GetPP2());
    BrAbst = istBad(d) ? cUndef : d / (BrZ - 1);
    return BrAbst;
}

// ---------------------------------------------------------------------------------------------
// Dimensioning points
// ---------------------------------------------------------------------------------------------

TDpLst::TDpLst()
{
    Init();
}

void TDpLst::Init()
{
    QBem0 = 0;
    QBem = 0;
    QBemArt = qBemMax;
    QMax = 0;
    QMaxNr = -1;
    QMittel = 0;
    QEing = 0;
    QPktNr = -1;
    AbsBem = 0;
    AbsBemArt = absBemMax;
    AbsMax = 0;
    AbsMittel = 0;
    AbsEing = cUndef;
    // A value already set outlives Init; only 0 is replaced by the configured one.
    if (cSohle == 0) cSohle = Cfg.Konst.cSohle;
    RwBem = 0;
    RwBemArt = 1;
    RwBemWb = 0;
    RwEing = cUndef;
    mitWeber = false;
    RwBemLn = 0;
    AReBem = 0;
    AReBemArt = areBemMax;
    AReEing = cUndef;
    ARePktNr = -1;
    mitWeyrauch = true;
    ZuschlagInfo = 0;
    RandBed = RB_ARe_s;
}

bool TDpLst::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    // The reader takes an entered value of 0 as none; the writer stores it as none.
    auto eingabe = [](double v) { return istNull(v) ? cUndef : v; };
    // The reader takes a radius method outside 1 to 4 as the pit's, clears the Weyrauch variant
    // where it is not possible and Weber's for slots; the writer stores them so.
    const std::uint8_t BrT = Prj.Opt.BrT;
    const std::uint8_t rwArt = RwBemArt >= 1 && RwBemArt <= 4 ? RwBemArt : Prj.BauGr.RwArt;
    WriteExt(StrLst, "QBem0", QBem0);
    WriteExt(StrLst, "QBem", QBem);
    WriteInt(StrLst, "QBemArt", QBemArt);
    WriteExt(StrLst, "QMax", QMax);
    WriteInt(StrLst, "MaxPktNr", QMaxNr);
    WriteExt(StrLst, "QMittel", QMittel);
    WriteExt(StrLst, "QEingabe", eingabe(QEing));
    WriteInt(StrLst, "QPktNr", QPktNr);
    WriteBool(StrLst, "mitWeyrauch", mitWeyrauch && WeyrauchMoeglich(Prj.GwL.GwT, BrT, rwArt));
    WriteInt(StrLst, "ZuschlagInfo", ZuschlagInfo);
    // The reader takes a design drawdown of 0, and a missing one, as the pit's drawdown: the writer
    // stores that, so the second save is the same as the first.
    WriteExt(StrLst, "AbsBem", AbsBem == 0 || istBad(AbsBem) ? Prj.BauGr.hAbs : AbsBem);
    WriteInt(StrLst, "AbsBemArt", AbsBemArt);
    WriteExt(StrLst, "AbsMax", AbsMax);
    WriteExt(StrLst, "AbsMittel", AbsMittel);
    WriteExt(StrLst, "AbsEingabe", eingabe(AbsEing));
    WriteExt(StrLst, "cSohle", cSohle);
    WriteExt(StrLst, "RwBem", RwBem);
    WriteInt(StrLst, "RwBemArt", rwArt);
    WriteExt(StrLst, "RwBemWb", RwBemWb);
    WriteExt(StrLst, "RwEingabe", eingabe(RwEing));
    WriteBool(StrLst, "mitWeber", mitWeber && BrT != 4);
    WriteExt(StrLst, "AreBem", AReBem);
    WriteInt(StrLst, "AreBemArt", AReBemArt);
    WriteExt(StrLst, "AreEin", eingabe(AReEing));
    WriteInt(StrLst, "ArePktNr", ARePktNr);
    WriteInt(StrLst, "Bezugspunkt", RandBed);
    return TGraphicLst::WriteFile(StrLst, Level);
}

namespace {

// An enumeration ordinal from the file; false for a value outside 0 .. max (a damaged file).
template <class E> bool LeseOrdinal(const TLineList& L, std::string_view key, int max, E& wert)
{
    // A missing key gives back the present value; an ordinal out of range leaves wert untouched.
    int v = ReadInt(L, key, static_cast<int>(wert));
    if (v < 0 || v > max) return false;
    wert = static_cast<E>(v);
    return true;
}

// The value of the first of two keys that is present (an old name before the current one).
double LeseExtAlt(const TLineList& L, std::string_view alt, std::string_view neu, double def)
{
    if (HatKey(L, alt)) return ReadExt(L, alt, def);
    return ReadExt(L, neu, def);
}

} // namespace

bool TDpLst::ReadFile(TLineList& StrLst)
{
    // The keys come from this copy, so a return of false further down leaves StrLst as it was,
    // although some members are changed by then.
    const TLineList k = ListenKopf(StrLst);
    const std::uint8_t BrT = Prj.Opt.BrT;
    const TBauGr& BauGr = Prj.BauGr;

    QBem0 = ReadExt(k, "QBem0", QBem0);
    QBem = ReadExt(k, "QBem", QBem);
    if (!LeseOrdinal(k, "QBemArt", qBemEing, QBemArt)) return false;
    QMax = ReadExt(k, "QMax", QMax);
    QMaxNr = ReadInt(k, "MaxPktNr", QMaxNr);
    QMittel = ReadExt(k, "QMittel", QMittel);
    if (HatKey(k, "QBeliebig"))
        QEing = ReadExt(k, "QBeliebig", QEing);
    else if (HatKey(k, "QEingabe"))
        QEing = ReadExt(k, "QEingabe", QEing);
    // An entered design flow is not kept from a file: the method falls back to the maximum.
    if (QBemArt == qBemEing) {
        QBemArt = qBemMax;
        QEing = cUndef;
    }
    QPktNr = ReadInt(k, "QPktNr", QPktNr);
    mitWeyrauch = ReadBool(k, "mitWeyrauch", mitWeyrauch);

    ZuschlagInfo = static_cast<std::uint8_t>(ReadInt(k, "ZuschlagInfo", ZuschlagInfo));
    if (ZuschlagInfo != 0) {
        // Surcharges that the pit record no longer holds cannot apply; the partial-penetration
        // bit stays, its surcharge is computed.
        if (istBad(BauGr.zuLeP)) ZuschlagInfo &= static_cast<std::uint8_t>(~zuLeP);
        if (istBad(BauGr.zuVak)) ZuschlagInfo &= static_cast<std::uint8_t>(~zuVak);
        if (istBad(BauGr.zuOGew)) ZuschlagInfo &= static_cast<std::uint8_t>(~zuOGew);
        if (istBad(BauGr.zuSpW)) ZuschlagInfo &= static_cast<std::uint8_t>(~zuSpW);
    }

    AbsBem = ReadExt(k, "AbsBem", AbsBem);
    if (AbsBem == 0) AbsBem = BauGr.hAbs;
    if (!LeseOrdinal(k, HatKey(k, "AbsArt") ? "AbsArt" : "AbsBemArt", absBemEing, AbsBemArt)) return false;
    AbsMax = ReadExt(k, "AbsMax", AbsMax);
    AbsMittel = ReadExt(k, "AbsMittel", AbsMittel);
    if (HatKey(k, "AbsBeliebig"))
        AbsEing = ReadExt(k, "AbsBeliebig", AbsEing);
    else if (HatKey(k, "AbsEingabe"))
        AbsEing = ReadExt(k, "AbsEingabe", AbsEing);
    cSohle = ReadExt(k, "cSohle", cSohle);
    // For BrT 1 to 3 an entered drawdown without a value cannot be used; the maximum takes its
    // place, so AbsMax must have been read by now.
    if (BrT >= 1 && BrT <= 3 && AbsBemArt == absBemEing && istBad(AbsEing)) {
        AbsBemArt = absBemMax;
        AbsBem = AbsMax;
    }

    RwBemWb = LeseExtAlt(k, "RBemK", "RwBemWb", RwBemWb);
    RwBem = LeseExtAlt(k, "RBemSi", "RwBem", RwBem);
    int m = ReadInt(k, HatKey(k, "RwArt") ? "RwArt" : "RwBemArt", RwBemArt);
    RwEing = ReadExt(k, "RwEingabe", RwEing);
    RwBemArt = (m >= 1 && m <= 4) ? static_cast<std::uint8_t>(m) : BauGr.RwArt;
    // Files up to version 4.1 marked an entered radius only by its value.
    if (Prj.FileVer <= "4.1" && m == 1 && RwEing > 0) RwBemArt = 4;
    // Asked only now, because the answer depends on the final RwBemArt.
    if (!WeyrauchMoeglich(Prj.GwL.GwT, BrT, RwBemArt)) mitWeyrauch = false;
    mitWeber = BrT == 4 ? false : ReadBool(k, "mitWeber", mitWeber);
    RwBemLn = getRwBemLN();

    AReBem = ReadExt(k, "AreBem", AReBem);
    AReEing = ReadExt(k, "AreEin", AReEing);
    if (!LeseOrdinal(k, HatKey(k, "AreArt") ? "AreArt" : "AreBemArt", areBemEing, AReBemArt)) return false;
    ARePktNr = ReadInt(k, "ArePktNr", ARePktNr);
    // Set first, so that a file without the key gets this value and not the one the list had.
    RandBed = RB_ARe_s;
    if (!LeseOrdinal(k, "Bezugspunkt", RB_R_0, RandBed)) return false;

    for (double* v : {&QEing, &AbsEing, &RwEing, &AReEing})
        if (istNull(*v)) *v = cUndef;

    return TGraphicLst::ReadFile(StrLst);
}

bool TDpLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TDimPnt*>(&obj) != nullptr;
}

// DeletePnt corrects the indices while the point is still in the list, as it counts on the old
// Count(); NeuBerechnung comes last and works with the remaining points.
std::unique_ptr<TGraphicObj> TDpLst::Delete(int Index)
{
    if (Index < 0 || Index >= Count()) return nullptr;
    DeletePnt(Index);
    std::unique_ptr<TGraphicObj> obj = TGraphicLst::Delete(Index);
    NeuBerechnung();
    return obj;
}

void TDpLst::DeletePnt(int Index)
{
    if (List.empty()) {
        QPktNr = -1;
        QMaxNr = -1;
        ARePktNr = -1;
        return;
    }
    // Point Index is still in the list: one fewer remain. An index that would then name no point
    // (the last point went) becomes -1, so the recalculation chooses again.
    const int Rest = Count() - 1;
    // With 5 points and Index 2, an index of 4 becomes 3 and one of 2 stays and names the point
    // that moves up. With Index 4, an index of 4 is not below Rest = 4 and becomes -1.
    for (std::int32_t* nr : {&QPktNr, &QMaxNr, &ARePktNr}) {
        if (*nr > Index) --*nr;
        if (*nr >= Rest) *nr = -1;
    }
}

// Takes out the points only: the design values and the indices keep their state, and nothing is
// recalculated.
void TDpLst::LeereListe()
{
    while (!List.empty())
        List.pop_back();
}

// The radius to compute with: the entered one for method 4, else the computed one, combined with
// AReBem when mitWeber is set and both are defined.
double TDpLst::getRwBem() const
{
    double R = RwBemArt == 4 ? RwEing : RwBem;
    if (mitWeber && notBad2(R, AReBem)) R = Hypot(R, AReBem);
    return R;
}

// The logarithm exists only for a positive radius; 0 or an undefined one gives undefined.
double TDpLst::getRwBemLN() const
{
    double R = getRwBem();
    return notBad(R) && R > 0 ? std::log(R) : cUndef;
}

// ---------------------------------------------------------------------------------------------
// Control points, time points, texts
// ---------------------------------------------------------------------------------------------

bool TKpLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TKPnt*>(&obj) != nullptr;
}

bool TKpLst::HatKontrollwerte() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TKPnt* kp = GetKPnt(i); kp != nullptr && notBad(kp->P1.z)) return true;
    return false;
}

TZpLst::TZpLst()
{
    Init();
}

void TZpLst::Init()
{
    StartTag = 1;
    // The default time span depends on GwT: up to day 20 for 1 or 5, up to day 3 otherwise.
    EndTag = (Prj.GwL.GwT == 1 || Prj.GwL.GwT == 5) ? 20 : 3;
    DeltaTag = 1;
    bisAbsenk = false;
    MaxAbsenk = cUndef;
}

bool TZpLst::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    WriteExt(StrLst, "StartTag", StartTag);
    WriteExt(StrLst, "EndTag", EndTag);
    WriteExt(StrLst, "dTag", DeltaTag);
    WriteBool(StrLst, "bisAbsenk", bisAbsenk);
    WriteExt(StrLst, "MaxAbsenk", MaxAbsenk);
    return TGraphicLst::WriteFile(StrLst, Level);
}

bool TZpLst::ReadFile(TLineList& StrLst)
{
    TLineList k = ListenKopf(StrLst);
    StartTag = ReadExt(k, "StartTag", StartTag);
    EndTag = ReadExt(k, "EndTag", EndTag);
    DeltaTag = ReadExt(k, "dTag", DeltaTag);
    bisAbsenk = ReadBool(k, "bisAbsenk", bisAbsenk);
    MaxAbsenk = ReadExt(k, "MaxAbsenk", MaxAbsenk);
    return TGraphicLst::ReadFile(StrLst);
}

bool TZpLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TZPnt*>(&obj) != nullptr;
}

// The longest series among the points; for points with a shorter one GetAbsZeit yields undefined
// beyond its end.
int TZpLst::getMaxAbsArrLen() const
{
    size_t n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TZPnt* zp = GetZPnt(i)) n = std::max(n, zp->AbsenkArr.size());
    return static_cast<int>(n);
}

bool TTxtLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TTextPnt*>(&obj) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Section lines
// ---------------------------------------------------------------------------------------------

TSlLst::TSlLst()
{
    Init();
}

TSlLst::~TSlLst()
{
    // AktSl only refers to a line of the list; the base destructor, which runs next, frees the
    // lines.
    AktSl = nullptr;
}

void TSlLst::Init()
{
    // -1 and null belong together: no section line is active. The lines themselves are not touched
    // here.
    AktSlNr = -1;
    AktSl = nullptr;
    StartTag = 1;
    EndTag = 20;
    DeltaTag = 2;
    SlZeitlich = false;
}

bool TSlLst::WriteFile(TLineList& StrLst, std::uint8_t Level)
{
    // Only the number of the active line is stored; ReadFile finds the pointer again from it.
    WriteExt(StrLst, "AktNr", static_cast<double>(AktSlNr));
    WriteExt(StrLst, "Starttag", StartTag);
    WriteExt(StrLst, "Endtag", EndTag);
    WriteExt(StrLst, "dTag", DeltaTag);
    WriteBool(StrLst, "SlZeitlich", SlZeitlich);
    return TGraphicLst::WriteFile(StrLst, Level);
}

bool TSlLst::ReadFile(TLineList& StrLst)
{
    TLineList k = ListenKopf(StrLst);
    AktSlNr = ReadInt(k, "AktNr", static_cast<std::int32_t>(AktSlNr));
    StartTag = ReadExt(k, "Starttag", StartTag);
    EndTag = ReadExt(k, "Endtag", EndTag);
    DeltaTag = ReadExt(k, "dTag", DeltaTag);
    SlZeitlich = ReadBool(k, "SlZeitlich", SlZeitlich);
    bool ok = TGraphicLst::ReadFile(StrLst);
    // The stored line becomes the active one (clamped into the list); without lines none is.
    SetAktSlNr(AktSlNr);
    return ok;
}

bool TSlLst::Akzeptiert(const TGraphicObj& obj) const
{
    return dynamic_cast<const TSlLine*>(&obj) != nullptr;
}

// Null and wrong types are turned away before the label is set. The label is the new place counted
// from 1: with 2 lines in the list the next is 3.
void TSlLst::Add(std::unique_ptr<TGraphicObj> obj)
{
    if (obj == nullptr) return;
    PruefeTyp(*obj);
    obj->SetLabelStr(std::to_string(Count() + 1));
    TGraphicLst::Add(std::move(obj));
}

std::unique_ptr<TGraphicObj> TSlLst::Delete(int Index)
{
    std::unique_ptr<TGraphicObj> obj = TGraphicLst::Delete(Index);
    // AktSl may point to the line just taken out, so it must be set anew. The line that moved up
    // to Index becomes active; after the last of 4 lines went, Index 3 is clamped to 2.
    SetAktSlNr(Index);
    return obj;
}

void TSlLst::Clear()
{
    // Dropped before the lines are freed, so that it does not point to a deleted one.
    AktSl = nullptr;
    TGraphicLst::Clear();
    Init();
}

// Keeps AktSlNr and AktSl in step: either both name the same line or they are -1 and null.
// Clamping comes before the conversion to int, so a 64-bit value outside the list cannot be cut to
// a wrong index.
void TSlLst::SetAktSlNr(std::int64_t Index)
{
    if (List.empty()) {
        AktSlNr = -1;
        AktSl = nullptr;
        return;
    }
    AktSlNr = std::clamp<std::int64_t>(Index, 0, Count() - 1);
    AktSl = GetSlLine(static_cast<int>(AktSlNr));
}

// On an empty list nothing happens, not even the reset that SetAktSlNr would make.
void TSlLst::SetSL(std::int64_t Index)
{
    if (NichtLeer()) SetAktSlNr(Index);
}

// i is the section line, j the control point on it; a miss at either step gives nullptr. The point
// stays owned by the line's own list.
TKPnt* TSlLst::GetKpnt(int i, int j) const
{
    const TSlLine* sl = GetSlLine(i);
    if (sl == nullptr) return nullptr;
    return dynamic_cast<TKPnt*>(sl->KPntLst->Get(j));
}
