// grGruben: recognition of the pits in a line list, their forms, containment, neighbourhood, the
// two trees and the joint outline of touching pits.
#include "cmMathe.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grObj.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines and arcs at most taken into pits.
constexpr int cMaxGrubenLinien = 252;
// Rounds of the containment tree before the nesting counts as unresolved.
constexpr int cMaxRunden = 100;

// An index outside the array gives null, so callers can hand over the -1 of a failed lookup and
// test just the pointer.
const TGrube* GrubeAt(const TGrubenArr& A, int i)
{
    return i >= 0 && i < static_cast<int>(A.size()) ? &A[static_cast<std::size_t>(i)] : nullptr;
}

// Pit a of the array lies inside pit b.
bool GrubeInGrubeArr(const TGrubenArr& A, int a, int b)
{
    const TGrube* g1 = GrubeAt(A, a);
    const TGrube* g2 = GrubeAt(A, b);
    if (!g1 || !g2) return false;
    if (istUmrissForm(g1->Form) && istUmrissForm(g2->Form))
        return TGrubenManager::PolyInPolygon(g1->Grube, g2->Grube);
    const bool k1 = g1->Form == grFKreis && !g1->Grube.empty();
    const bool k2 = g2->Form == grFKreis && !g2->Grube.empty();
    if (k1 && k2) {
        const double d = g1->Grube[0].AbstandVon(g2->Grube[0]);
        // Circles with nearly the same centre are compared by radius alone. The comparison is
        // strict, so two equal circles do not contain each other and neither is cleared as an
        // inner pit.
        if (d <= 0.01) return g1->Radius < g2->Radius;
        // Touching from the inside still counts as inside: radius 1 at distance 4 from the centre
        // of a circle of radius 5 gives 5 - (4 + 1) = 0.
        return g2->Radius - (d + g1->Radius) >= 0;
    }
    if (k1 && istUmrissForm(g2->Form)) return KreisInPolygon(g1->Grube[0], g1->Radius, g2->Grube);
    if (istUmrissForm(g1->Form) && k2) return PolygonInKreis(g1->Grube, g2->Grube[0], g2->Radius);
    // What remains has a form that is neither outline nor circle on at least one side, or a circle
    // without its centre; such pits contain nothing and lie in nothing.
    return false;
}

// An undefined area (open outlines) counts as larger than any defined one.
double FlaecheFuerVergleich(double F)
{
    return istBad(F) || std::isnan(F) ? HUGE_VAL : F;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------

TLinienArt TGrubenManager::getLinienArt() const
{
    return myLineLst != nullptr && myLineLst == HlLst.get() ? laHilfsL : laBauGr;
}

// Rebuilds everything from the line list. The order matters: recognition fills Gruben, counting
// sets Grubenzahl and Baugruben, and the trees read all three. PolygoneBenachbart, for example,
// returns false while Grubenzahl is below 2, so the neighbour tree would stay empty if it were
// built before the count.
void TGrubenManager::Init(TLineLst* LineLst)
{
    myLineLst = LineLst;
    LinienArt = getLinienArt();
    // The trees describe the pits of this run only: without a rebuild (no construction pit, or
    // PolygonFehler) they stay empty instead of naming pits that are gone.
    grTree->Clear();
    nTree->Clear();
    ErmittleGruben();
    Grubenzahl = zaehleGruben(Baugruben, innereGruben);
    // Recognition that ran out of slots leaves the pits without forms, so no tree is built on
    // them.
    if (PolygonFehler) return;
    if (Baugruben > 0) BuildGrubenTree();
    ClearBoolvar();
    if (Baugruben > 1) BuildNachbarTree();
    ClearBoolvar();
    Modified = false;
}

// Takes the pits as they were loaded and does not run the recognition again; it completes the Ids
// of the arcs, the counts, and the orientation and area where these are absent.
void TGrubenManager::InitAfterLoad(TLineLst* Lst)
{
    myLineLst = Lst;
    LinienArt = getLinienArt();
    // Arcs store no Id: they take the pit of the line they continue, or of the line that
    // continues them.
    if (Lst != nullptr) {
        // Copies the Id of entry von to arc i if the arc has none yet, the neighbour has a valid
        // one and the two meet within 0.01. With vorn the neighbour must end where the arc starts,
        // otherwise it must start where the arc ends.
        auto uebernimm = [Lst](int i, int von, bool vorn) {
            auto* a = dynamic_cast<TArc*>(Lst->Get(i));
            const auto* l = dynamic_cast<const TLineArc*>(Lst->Get(von));
            if (a == nullptr || l == nullptr || l->Id < 0 || a->Id >= 0) return;
            if (vorn ? istPktGleich3Tol(l->P2, a->P1, 0.01) : istPktGleich3Tol(l->P1, a->P2, 0.01))
                a->Id = l->Id;
        };
        // Forwards, entry i - 1 has already been handled when i asks for its Id; the second loop
        // runs backwards so that the same holds for entry i + 1. An Id found in the first pass is
        // not overwritten in the second.
        for (int i = 0; i < Lst->Count(); ++i)
            uebernimm(i, i - 1, true);
        for (int i = Lst->Count() - 1; i >= 0; --i)
            uebernimm(i, i + 1, false);
    }
    Grubenzahl = zaehleGruben(Baugruben, innereGruben);
    // Orientation and area as the file stores them; computed only where the file has none, so
    // that a project opened and saved again keeps its bytes.
    const TGrubenArr Gelesen = Gruben;
    // Overwrites area and orientation of the closed forms, which is why the loaded values were
    // copied beforehand and are put back below.
    getUmlaufSinnUndFlaeche();
    for (std::size_t i = 0; i < Gruben.size(); ++i) {
        if (notBad(Gelesen[i].Flaeche)) Gruben[i].Flaeche = Gelesen[i].Flaeche;
        if (Gelesen[i].Umlauf != usNone) Gruben[i].Umlauf = Gelesen[i].Umlauf;
    }
    ClearBoolvar();
    Modified = false;
}

void TGrubenManager::NeuesProjekt()
{
    Clear();
    PolygonFehler = false;
    Modified = true;
}

// ---------------------------------------------------------------------------------------------
// Recognition
// ---------------------------------------------------------------------------------------------

void TGrubenManager::ErmittleGruben()
{
    // The list is divided into pits before its Ids are read: both the number of slots and the
    // change from one pit to the next depend on them.
    if (myLineLst != nullptr && myLineLst->NichtLeer()) myLineLst->FindeTeilgruben();
    if (myLineLst != nullptr && myLineLst == GrLst.get() && HlLst != nullptr && HlLst->NichtLeer())
        HlLst->FindeTeilgruben();
    Gruben.clear();
    if (myLineLst == nullptr || myLineLst->istLeer()) return;
    // One slot for each Id from 0 up to the largest, so a largest Id of 2 gives three slots. They
    // are filled in the order in which the pits appear in the list.
    Gruben.resize(static_cast<std::size_t>(myLineLst->getMaxId() + 1));
    for (TGrube& g : Gruben)
        g.Init();

    // Entries beyond this limit take no part in the recognition.
    const int n = std::min(myLineLst->Count(), cMaxGrubenLinien);
    int k = -1;
    int pos = -1;
    TVector2 S;
    // Moves on to the next slot and fails when there is none. Lines with the Ids 0, 1, 0 have two
    // slots but three runs: the third asks for slot 2, sets PolygonFehler and ends the
    // recognition.
    auto neueGrube = [&]() {
        ++k;
        pos = -1;
        if (k < static_cast<int>(Gruben.size())) return true;
        PolygonFehler = true;
        return false;
    };
    for (int i = 0; i < n; ++i) {
        const TGraphicObj* o = myLineLst->Get(i);
        if (const auto* c = dynamic_cast<const TCircle*>(o)) {
            if (!neueGrube()) return;
            TGrube& g = Gruben[static_cast<std::size_t>(k)];
            // A circle is kept as a single corner, its centre, with the radius beside it.
            // ErmittleGrubenForm recognises it later by that one corner.
            g.Grube = {c->GetPP1()};
            g.Tiefe = c->P1.z;
            g.Radius = c->R;
            g.Id = c->Id;
            continue;
        }
        const auto* l = dynamic_cast<const TLineArc*>(o);
        if (l == nullptr) continue;
        // Lines of one pit must follow each other in the list, since a change of Id is what opens
        // the next pit.
        if (k < 0 || l->Id != Gruben[static_cast<std::size_t>(k)].Id)
            if (!neueGrube()) return;
        TGrube& g = Gruben[static_cast<std::size_t>(k)];
        const TVector2 A = l->GetPP1();
        // The start of the first line is kept in S to notice when the outline closes.
        if (g.Grube.empty()) S = A;
        ++pos;
        // After an outline has closed, pos starts again at 0, so further lines with the same Id
        // write over the stored corners instead of appending. Four lines round a square store
        // their four start points; the fourth ends at S and resets pos.
        if (pos < static_cast<int>(g.Grube.size()))
            g.Grube[static_cast<std::size_t>(pos)] = A;
        else
            g.Grube.push_back(A);
        g.Id = l->Id;
        g.Tiefe = l->P1.z;
        // A closed outline does not repeat its first corner.
        if (istPktGleichTol(l->GetPP2(), S, 1e-4)) pos = -1;
    }

    // The forms have to be known first: the loop below picks the open outlines by form, and the
    // areas are computed for closed forms.
    ErmittleGrubenForm();
    for (TGrube& g : Gruben) {
        if (g.Form != grFPolyLine || g.Grube.size() < 3) continue;
        int j = myLineLst->IdToLstIndex(g.Id);
        if (j < 0) continue;
        // Walks to the last entry that carries this Id. Corners are the start points of the lines,
        // so an open outline still lacks the end of its last line: three open lines give three
        // corners here and four after the push.
        while (const auto* nx = dynamic_cast<const TCurveObj*>(myLineLst->Get(j + 1))) {
            if (nx->Id != g.Id) break;
            ++j;
        }
        if (const auto* l = dynamic_cast<const TLineArc*>(myLineLst->Get(j))) g.Grube.push_back(l->GetPP2());
    }
    getUmlaufSinnUndFlaeche();
    Modified = false;
}

// Derives the form from the number of corners and from whether the list calls the pit closed. Four
// closed corners are tested for a rectangle, five closed ones give grFNEck, three open ones
// grFPolyLine. It has to run before the end point of open outlines is appended.
void TGrubenManager::ErmittleGrubenForm()
{
    for (int i = 0; i < static_cast<int>(Gruben.size()); ++i) {
        TGrube& g = Gruben[static_cast<std::size_t>(i)];
        const std::size_t n = g.Grube.size();
        const bool zu = myLineLst != nullptr && myLineLst->istGeschlossen(g.Id);
        // A single corner is a circle if the line list holds a matching one, otherwise it is the
        // start of a lone line.
        if (n == 1)
            g.Form = istKreisPrim(i) ? grFKreis : grFStrecke;
        else if (n == 2)
            g.Form = grFPolyLine;
        else if (n == 4 && zu) {
            if (!istRechteck(g.Grube))
                g.Form = grFNEck;
            else
                g.Form = RectIstAchsenParallel(i) ? grFRectAP : grFRectS;
        }
        else
            g.Form = zu && n != 4 ? grFNEck : grFPolyLine;
    }
}

// getArea returns a signed value. Flaeche keeps the amount, and the sign goes into Umlauf, so both
// must come from the same call. Forms that are not closed keep the values they had.
void TGrubenManager::getUmlaufSinnUndFlaeche()
{
    for (int i = 0; i < static_cast<int>(Gruben.size()); ++i) {
        TGrube& g = Gruben[static_cast<std::size_t>(i)];
        if (!istGeschlosseneForm(g.Form)) continue;
        const double A = getArea(i, false);
        g.Flaeche = std::abs(A);
        if (istPolygonForm(g.Form)) g.Umlauf = getUmlaufSinnByA(A);
    }
}

// Counts by letting LoescheInnereGruben empty the contained pits and then telling them apart by
// their missing corners. A rectangle inside another gives BauGr 1, innereGr 1 and the result 2.
// Open and unknown forms are not counted.
int TGrubenManager::zaehleGruben(std::int32_t& BauGr, std::int32_t& innereGr)
{
    const TGrubenArr Kopie = Gruben;
    LoescheInnereGruben();
    BauGr = 0;
    innereGr = 0;
    for (const TGrube& g : Gruben) {
        if (g.Form == grFPolyLine || g.Form == grFStrecke || g.Form == grFUnbek) continue;
        if (g.Grube.empty())
            ++innereGr;
        else if (myLineLst != nullptr && myLineLst->istGeschlossen(g.Id))
            ++BauGr;
    }
    // The clearing worked on the member itself, so the corners and depths are put back from the
    // copy.
    Gruben = Kopie;
    return BauGr + innereGr;
}

// Empties each pit that lies inside another, leaving the outermost ones with corners. This
// destroys data in Gruben: both callers take a copy first and restore it afterwards.
void TGrubenManager::LoescheInnereGruben()
{
    if (Grubenzahl == 1) return;
    // Pits without corners take no part; leaving them out before the pairing keeps the loop to
    // the pits that can contain one another.
    std::vector<int> mitEcken;
    for (int i = 0; i < static_cast<int>(Gruben.size()); ++i)
        if (!Gruben[static_cast<std::size_t>(i)].Grube.empty()) mitEcken.push_back(i);
    for (const int a : mitEcken)
        for (const int b : mitEcken) {
            TGrube& ga = Gruben[static_cast<std::size_t>(a)];
            TGrube& gb = Gruben[static_cast<std::size_t>(b)];
            // Corners can vanish while the loops run, so both pits are checked again for each
            // pair. Nothing is lost by that: with A in B in C, A is still found inside C after B
            // has been emptied.
            if (a == b || ga.Grube.empty() || gb.Grube.empty()) continue;
            if (GrubeInGrube(a, b)) {
                ga.Grube.clear();
                ga.Tiefe = cUndef;
            }
            else if (GrubeInGrube(b, a)) {
                gb.Grube.clear();
                gb.Tiefe = cUndef;
            }
        }
}

// Equal opposite sides alone would also admit a parallelogram, so the angle at corner 0 decides.
// For (0,0), (4,0), (5,3), (1,3) the sides match, but the cosine is about 0.32 and the result is
// false.
bool TGrubenManager::istRechteck(const TRealPolygon& Poly)
{
    if (Poly.size() != 4) return false;
    const auto L = [&](int i, int j) {
        return Poly[static_cast<std::size_t>(i)].AbstandVon(Poly[static_cast<std::size_t>(j)]);
    };
    if (std::fabs(L(0, 1) - L(2, 3)) > 0.01) return false;
    if (std::fabs(L(1, 2) - L(0, 3)) > 0.01) return false;
    const double s = SkalarProd(VecAB(Poly[0], Poly[1]).VUnit(), VecAB(Poly[0], Poly[3]).VUnit());
    // The limit 0.01 on the cosine allows about 0.6 degrees off the right angle. Because the
    // comparison is negated, a value that is not a number passes as well.
    return !(std::fabs(s) > 0.01);
}

// Here id is the position in Gruben, unlike in PunktInGrube, which translates an Id into a
// position first.
bool TGrubenManager::istRechteck(int id) const
{
    const TGrube* g = GrubeAt(Gruben, id);
    return g != nullptr && istRechteck(g->Grube);
}

// Looks at the first side alone. That is enough for a rectangle, so istRechteck has to be asked
// before, as ErmittleGrubenForm does.
bool TGrubenManager::RectIstAchsenParallel(int id) const
{
    const TGrube* g = GrubeAt(Gruben, id);
    if (g == nullptr || g->Grube.size() < 2) return false;
    const TVector2 &P0 = g->Grube[0], &P1 = g->Grube[1];
    return std::fabs(P0.x - P1.x) <= 0.01 || std::fabs(P0.y - P1.y) <= 0.01;
}

// One corner can also belong to a lone line, so the circle is looked up in the list by centre and
// radius with a tolerance of 0.1.
bool TGrubenManager::istKreisPrim(int id) const
{
    const TGrube* g = GrubeAt(Gruben, id);
    if (g == nullptr || g->Grube.size() != 1 || myLineLst == nullptr) return false;
    return myLineLst->FindeKreis(g->Grube[0], g->Radius, 0.1) >= 0;
}

// Counts over the whole list, without the limit that the recognition applies. Without a list the
// three counts come back as 0.
void TGrubenManager::getLinienZahl(int& Strecken, int& Boegen, int& Kreise) const
{
    Strecken = Boegen = Kreise = 0;
    if (myLineLst == nullptr) return;
    for (int i = 0; i < myLineLst->Count(); ++i) {
        const TGraphicObj* o = myLineLst->Get(i);
        if (dynamic_cast<const TLine*>(o))
            ++Strecken;
        else if (dynamic_cast<const TArc*>(o))
            ++Boegen;
        else if (dynamic_cast<const TCircle*>(o))
            ++Kreise;
    }
}

// ---------------------------------------------------------------------------------------------
// Containment and point location
// ---------------------------------------------------------------------------------------------

bool TGrubenManager::PolyInPolygon(const TRealPolygon& PinQ, const TRealPolygon& Q)
{
    // Both outlines are closed first so that the edge from the last corner to the first takes
    // part. Fewer than three points enclose nothing.
    const TRealPolygon A = PolygonSchliessen(PinQ);
    const TRealPolygon B = PolygonSchliessen(Q);
    if (A.size() < 3 || B.size() < 3) return false;
    return PolygonInPolygon(A, B);
}

bool TGrubenManager::GrubeInGrube(int Gr1, int Gr2) const
{
    return GrubeInGrubeArr(Gruben, Gr1, Gr2);
}

// Expects the Id of the pit. Each form has its own test and margin, so a point slightly outside
// the edge still hits: 0.01 for circles, 0.1 for general outlines. Lone lines and unknown forms
// are never hit.
bool TGrubenManager::PunktInGrube(const TVector2& Pnt, int id) const
{
    const TGrube* g = GrubeAt(Gruben, IdToArrayIndex(id));
    if (g == nullptr || g->Grube.empty()) return false;
    switch (g->Form) {
    case grFKreis:
        return Pnt.AbstandVon(g->Grube[0]) <= g->Radius + 0.01;
    case grFRectAP: {
        // The rectangle is spanned by the opposite corners 0 and 2, which holds for exactly four
        // corners. Dividing points on the sides are therefore removed first.
        const TRealPolygon P = g->Grube.size() > 4 ? BereinigePolygon(g->Grube) : g->Grube;
        if (P.size() < 3) return false;
        TRealRect R;
        R.Init(P[0], P[2]);
        return R.Contains(Pnt);
    }
    case grFNEck:
    case grFPolyLine:
    case grFRectS:
        return PktInPolygon(Pnt, g->Grube) || PktNaheRand(Pnt, g->Grube, 0.1);
    default:
        return false;
    }
}

// Returns the position of the smallest pit that contains the point, or -1. With a pit of area 20
// inside one of area 100, a point in both gives the inner one; at equal areas the first stays.
int TGrubenManager::FindeGrube(const TVector2& Pnt) const
{
    int Ergebnis = -1;
    for (int i = 0; i < static_cast<int>(Gruben.size()); ++i) {
        const TGrube& g = Gruben[static_cast<std::size_t>(i)];
        // Slots are filled from the front, so the first one without an Id ends the search.
        if (g.Id == -1) break;
        if (!PunktInGrube(Pnt, g.Id)) continue;
        if (Ergebnis < 0 || FlaecheFuerVergleich(g.Flaeche) <
                                FlaecheFuerVergleich(Gruben[static_cast<std::size_t>(Ergebnis)].Flaeche))
            Ergebnis = i;
    }
    return Ergebnis;
}

// ---------------------------------------------------------------------------------------------
// Neighbourhood and overlap
// ---------------------------------------------------------------------------------------------

bool TGrubenManager::PolygoneBenachbart(int idx1, int idx2, TGemeinsam& gemeinsam) const
{
    // Returns before gemeinsam is reset, so callers may read the points only after a true result.
    if (Grubenzahl < 2) return false;
    InitGemeinsam(gemeinsam);
    const TGrube* g1 = GrubeAt(Gruben, idx1);
    const TGrube* g2 = GrubeAt(Gruben, idx2);
    if (!g1 || !g2) return false;
    std::size_t n = 0;
    // Collects the corners of a that lie within 0.05 of an edge of b, each with the index of b,
    // whose edge is the one to be split there. Points beyond the fixed size of gemeinsam are
    // dropped but still counted, so the answer stays true.
    auto sammle = [&](const TGrube& a, const TGrube& b, int bIdx) {
        if (b.Grube.size() < 2) return;
        for (const TVector2& P : a.Grube) {
            if (!PktNaheRand(P, b.Grube, 0.05)) continue;
            if (n < gemeinsam.size()) gemeinsam[n] = {P, bIdx};
            ++n;
        }
    };
    // Both directions are needed: a narrow pit in the middle of a long side has two corners on
    // that side, while the wide pit has none on the narrow one.
    sammle(*g1, *g2, idx2);
    sammle(*g2, *g1, idx1);
    return n > 0;
}

bool TGrubenManager::PolygoneBenachbart(int idx1, int idx2) const
{
    TGemeinsam g;
    return PolygoneBenachbart(idx1, idx2, g);
}

// Gathers the crossings of all edge pairs, then lets PolygoneEinseitig decide whether the pits
// really overlap. Schnitt can therefore hold points although the result is false. Pits inside one
// another do not count as overlapping and leave it empty.
bool TGrubenManager::PolygonSchnitt(int idx1, int idx2, TPolySchnitt& Schnitt) const
{
    Schnitt.clear();
    const TGrube* g1 = GrubeAt(Gruben, idx1);
    const TGrube* g2 = GrubeAt(Gruben, idx2);
    if (!g1 || !g2) return false;
    if (GrubeInGrube(idx1, idx2) || GrubeInGrube(idx2, idx1)) return false;
    const TRealPolygon A = PolygonSchliessen(g1->Grube);
    const TRealPolygon B = PolygonSchliessen(g2->Grube);
    // Written as i + 1 < size so that an empty polygon ends the loop at once instead of wrapping
    // the unsigned size.
    for (std::size_t i = 0; i + 1 < A.size(); ++i)
        for (std::size_t j = 0; j + 1 < B.size(); ++j) {
            TVector2 X;
            if (SchnittStrecken(Segment2(A[i], A[i + 1]), Segment2(B[j], B[j + 1]), X) && X.notBad())
                Schnitt.push_back({X, idx2});
        }
    if (Schnitt.empty()) return false;
    const TVector2 PA = Schnitt.front().Pkt;
    TVector2 PB = Schnitt.back().Pkt;
    // A crossing at a corner is found on two edges and appears twice, so the second point is the
    // first one that differs from PA. If all are equal, PB equals PA.
    for (std::size_t i = 1; i < Schnitt.size(); ++i)
        if (!(Schnitt[i].Pkt == PA)) {
            PB = Schnitt[i].Pkt;
            break;
        }
    return !PolygoneEinseitig(g1->Grube, g2->Grube, PA, PB);
}

namespace {

// Splits the straight line of pit g on which Pkt lies at Pkt (not at its ends): the line ends
// there and a new pit line from Pkt to the old end follows it.
void TeileLinie(TLineLst& L, const TVector2& Pkt, int g)
{
    const int li = L.GetLineArc(Pkt, g, false);
    auto* l = dynamic_cast<TLine*>(L.Get(li));
    if (l == nullptr) return;
    // A split at an end would leave a line of almost no length.
    if (istPktGleichTol(Pkt, l->GetPP1(), 0.01) || istPktGleichTol(Pkt, l->GetPP2(), 0.01)) return;
    // The old end is saved before P2 is overwritten; the new corner takes its height from it.
    const TVector3 E = l->P2;
    const TVector3 T(Pkt.x, Pkt.y, E.z);
    l->P2 = T;
    auto neu = std::make_unique<TGrLine>();
    neu->Init(T, E);
    neu->Id = g;
    // The second half goes directly behind the first with the same Id, which keeps the lines of
    // the pit together and in order.
    L.InsertAt(std::move(neu), li + 1);
}

} // namespace

// Gives touching pits common corners by splitting the lines on which a corner of the neighbour
// lies. Just the line list changes; Gruben keeps its former corners until ErmittleGruben runs
// again.
void TGrubenManager::TeilungspunkteEinfuegen(const std::vector<std::int32_t>& N)
{
    if (myLineLst == nullptr) return;
    for (std::size_t i = 0; i < N.size(); ++i)
        for (std::size_t j = i + 1; j < N.size(); ++j) {
            TGemeinsam gem;
            if (!istNachbarVon(N[i], N[j]) || !PolygoneBenachbart(N[i], N[j], gem)) continue;
            for (const TTeilungsPunkt& t : gem) {
                // An entry with grId -1 marks the end of the filled part of the fixed array.
                if (t.grId == -1) break;
                TeileLinie(*myLineLst, t.Pkt, t.grId);
            }
        }
}

void TGrubenManager::SchnittpunkteEinfuegen(const std::vector<std::int32_t>& N)
{
    if (myLineLst == nullptr || N.size() < 2) return;
    TPolySchnitt S;
    // The result is not needed, since the collected points count even if the pits do not overlap.
    // They carry N[1], so it is the lines of that pit that are split.
    PolygonSchnitt(N[0], N[1], S);
    for (const TTeilungsPunkt& t : S)
        TeileLinie(*myLineLst, t.Pkt, t.grId);
}

// Removes the middle one of three successive points that agree in x or in y within 0.1. From
// (0,0), (2,0), (4,0), (4,3), (0,3) the point (2,0) goes. Points on slanted sides stay, and so
// does the first corner, because just the middle point is ever erased.
TRealPolygon TGrubenManager::BereinigePolygon(const TRealPolygon& Poly)
{
    if (Poly.size() < 2) return {};
    TRealPolygon P = PolygonSchliessen(Poly);
    auto gleich = [](double a, double b, double c) {
        return std::fabs(a - b) <= 0.1 && std::fabs(b - c) <= 0.1;
    };
    // Each removal creates new neighbours, so passes are repeated until one removes nothing.
    bool geloescht = true;
    while (geloescht) {
        geloescht = false;
        for (std::size_t i = 0; i + 2 < P.size(); ++i) {
            const TVector2 &a = P[i], &b = P[i + 1], &c = P[i + 2];
            if (gleich(a.x, b.x, c.x) || gleich(a.y, b.y, c.y)) {
                P.erase(P.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                geloescht = true;
            }
        }
    }
    P.pop_back();
    return P;
}

// ---------------------------------------------------------------------------------------------
// Trees and outline
// ---------------------------------------------------------------------------------------------

void TGrubenManager::BuildGrubenTree()
{
    // Builds the tree level by level: what LoescheInnereGruben leaves over is the outermost level
    // of the pits not yet placed. For A in B in C the rounds place C, then B, then A, and a fourth
    // finds nothing and ends the loop.
    const TGrubenArr Kopie = Gruben;
    grTree->Clear();
    int Runden = 0;
    std::vector<int> platziert;
    std::vector<int> Ebene;
    do {
        Gruben = Kopie;
        for (const int p : platziert)
            Gruben[static_cast<std::size_t>(p)].Grube.clear();
        ++Runden;
        LoescheInnereGruben();
        Ebene.clear();
        for (int i = 0; i < static_cast<int>(Gruben.size()); ++i)
            if (!Gruben[static_cast<std::size_t>(i)].Grube.empty()) Ebene.push_back(i);
        for (const int b : Ebene) {
            int Eltern = -1;
            // Containment is tested on the copy, where the parents still have their corners. Among
            // all containing pits the smallest is the direct parent. It was placed in an earlier
            // round, so it can be found in the tree.
            for (int i = static_cast<int>(Kopie.size()) - 1; i >= 0; --i) {
                if (i == b || !GrubeInGrubeArr(Kopie, b, i)) continue;
                if (Eltern < 0 || Kopie[static_cast<std::size_t>(i)].Flaeche <
                                      Kopie[static_cast<std::size_t>(Eltern)].Flaeche)
                    Eltern = i;
            }
            TNode* n = Eltern < 0 ? grTree.get() : TreeFindItem(grTree.get(), Eltern);
            if (n) n->Add(b);
        }
        // Placed pits are emptied at the start of the next round, which lets the level below them
        // come out.
        platziert.insert(platziert.end(), Ebene.begin(), Ebene.end());
    } while (!Ebene.empty() && Runden < cMaxRunden);
    if (Runden >= cMaxRunden) PolygonFehler = true;
    Gruben = Kopie;
}

// Each touching pair is entered once as parent and child, so a pit can appear several times. If 0,
// 1 and 2 all touch one another, 0 gets the children 1 and 2, and 1 gets the child 2 as well.
void TGrubenManager::BuildNachbarTree()
{
    nTree->Clear();
    const int n = static_cast<int>(Gruben.size());
    for (int a = 0; a < n; ++a) {
        if (!istPolygonForm(Gruben[static_cast<std::size_t>(a)].Form)) continue;
        for (int b = a + 1; b < n; ++b) {
            if (!istPolygonForm(Gruben[static_cast<std::size_t>(b)].Form) || !PolygoneBenachbart(a, b))
                continue;
            if (TNode* na = TreeFindItem(nTree.get(), a))
                na->Add(b);
            else if (TNode* nb = TreeFindItem(nTree.get(), b))
                nb->Add(a);
            else
                nTree->Add(a)->Add(b);
        }
    }
}

// Puts idx first and then the pits that overlap it directly; overlaps among those others are not
// followed further.
void TGrubenManager::SchnittKetteVon(int idx, std::vector<std::int32_t>& Nachbarn) const
{
    Nachbarn.assign(1, idx);
    for (int i = 0; i < static_cast<int>(Gruben.size()); ++i) {
        if (i == idx || !istPolygonForm(Gruben[static_cast<std::size_t>(i)].Form)) continue;
        TPolySchnitt S;
        if (PolygonSchnitt(idx, i, S) && !S.empty()) Nachbarn.push_back(i);
    }
}

// Walks the lines from start to end and changes to another pit at each shared corner. Squares
// (0,0), (2,0), (2,2), (0,2) and (2,0), (4,0), (4,2), (2,2) give (0,0), (2,0), (4,0), (4,2),
// (2,2), (0,2). The pits must run the same way round, touching points must already be corners, and
// each pit's position in Gruben must equal its Id.
TRealPolygon TGrubenManager::ErmitteleUmriss(int idx1, const std::vector<std::int32_t>& Nachbarn) const
{
    TRealPolygon Umriss;
    if (myLineLst == nullptr) return Umriss;
    const TLineLst& L = *myLineLst;
    // Number of stored corners at P over all pits: 1 means the corner belongs to one pit, more
    // means that pits meet there.
    auto Zahl = [this](const TVector2& P) {
        int n = 0;
        for (const TGrube& g : Gruben)
            for (const TVector2& Q : g.Grube)
                if (istPktGleichTol(P, Q, 0.01)) ++n;
        return n;
    };
    auto Linie = [&L](int i) { return dynamic_cast<const TLineArc*>(L.Get(i)); };
    // The first line that starts at P, of pit Id (gleicheGrube) or of another pit.
    auto LinieAb = [&](const TVector2& P, int Id, bool gleicheGrube) {
        for (int i = 0; i < L.Count(); ++i) {
            const TLineArc* l = Linie(i);
            if (l == nullptr || (l->Id == Id) != gleicheGrube) continue;
            if (istPktGleichTol(l->GetPP1(), P, 0.01)) return i;
        }
        return -1;
    };

    // 1. Start: a corner of one pit only.
    int iStart = -1;
    int iErster = -1;
    for (const int p : Nachbarn) {
        const TGrube* g = GrubeAt(Gruben, p);
        const int i0 = L.IdToLstIndex(p);
        if (g == nullptr || i0 < 0) continue;
        for (int i = i0; i < i0 + static_cast<int>(g->Grube.size()); ++i) {
            const TLineArc* l = Linie(i);
            if (l == nullptr || !PktNaheRand(l->GetPP1(), g->Grube, 0.05)) continue;
            if (iErster < 0) iErster = i;
            if (Zahl(l->GetPP1()) == 1) {
                iStart = i;
                break;
            }
        }
        if (iStart >= 0) break;
    }
    // If every corner is shared, the walk begins at the first usable line instead.
    if (iStart < 0) iStart = iErster;
    if (iStart < 0) return Umriss;
    const TVector2 S = Linie(iStart)->GetPP1();

    // 2. The first line of the walk.
    int akt;
    if (Zahl(S) == 1) {
        const TLineArc* l = Linie(iStart);
        const TVector2 E1 = l->GetPP2();
        Umriss = {S, E1};
        akt = Zahl(E1) == 1 ? LinieAb(E1, l->Id, true) : LinieAb(E1, idx1, false);
    }
    else {
        Umriss = {S};
        akt = LinieAb(S, idx1, false);
        if (akt < 0) return {};
    }

    // 3. Along the outer boundary back to S.
    for (int Schritte = 0; akt >= 0 && Schritte <= cMaxRunden; ++Schritte) {
        const TLineArc* l = Linie(akt);
        const TVector2 E = l->GetPP2();
        // Reaching S ends the walk before S is added a second time. If no line continues or the
        // step limit is reached, the corners found so far are returned.
        if (istPktGleichTol(E, S, 0.01)) break;
        Umriss.push_back(E);
        akt = LinieAb(E, l->Id, Zahl(E) == 1);
    }
    return Umriss;
}
