// grEdObj: the editing engine's hit search.
#include "grEdObj.h"

#include "cmString.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grDarst.h"
#include "grObj.h"
#include "grRandNass.h"
#include "plPrompt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Searches the graphic lists for objects under a pixel, narrows the hits and lets the user pick
// one; on the same search rest the distance measurement and the snapping. The rest creates lines,
// rectangles, circles, wells and filter strings. A pick clears ObjArr, fills KlickInfo with pixel
// and mode, runs SammleTreffer, then the filters, then WaehleTreffer, whose result is an index
// into ObjArr. The drawing functions take their first point from GrfState.StartPkt, which must be
// set before the call, and those with undo push a copy of the new object, since the object itself
// belongs to its list.
TKlickInfo KlickInfo;

namespace {

bool Sichtbar(TLayer ly)
{
    return GrfOpt.Layer[ly];
}

bool NummernSichtbar(TLayer ly)
{
    return GrfOpt.Layer[ly] && GrfOpt.Nummern[ly];
}

void Sammle(const TGraphicLst* L)
{
    if (L != nullptr) SammleObjInfos(*L, KlickInfo);
}

// Only the kmErster search uses this code. An ObjKlasse that is none of the three names, an empty
// one included, gives 255.
int FlagFuerKlasse(const TKlickInfo& Info)
{
    if (Info.ObjKlasse == "TGraphicObj") return 1;
    if (Info.ObjKlasse == "TSpLine") return Info.StrangFilter ? 4 : 2;
    if (Info.ObjKlasse == "TSpPnt") return 3;
    return 255;
}

bool istKurvenListe(const TGraphicLst& L)
{
    return &L == GrLst.get() || &L == HlLst.get();
}

// In the two curve lists a circle shows its radius and another curve the z of its first point as
// Prj.FilterNN converts it. Elsewhere the label is appended, and a label of blanks alone leaves
// just the type name.
std::string TrefferText(const TGraphicLst& L, const TGraphicObj& o)
{
    const std::string Name = GetObjTypName(&o);
    if (istKurvenListe(L)) {
        if (auto* c = dynamic_cast<const TCircle*>(&o))
            return Name + " - r = " + FloatToStrFix(c->R, 2, false) + " m";
        if (auto* k = dynamic_cast<const TCurveObj*>(&o))
            return Name + " - " + FloatToStrFix(Prj.FilterNN(k->P1.z), 2, false) + " m";
    }
    const std::string Label = o.GetLabelStr();
    if (TrimView(Label).empty()) return Name;
    return Name + " - " + Label;
}

// The entry borrows the object: it stays owned by its list, so the pointer is good only as long as
// the object stays there.
TobjInfoRec Eintrag(const TGraphicObj* o, int Idx, bool Label, std::string Txt)
{
    TobjInfoRec r;
    r.Obj = const_cast<TGraphicObj*>(o);
    r.ObjClass = std::string(o->ClassName());
    r.idxInLst = Idx;
    r.isLabel = Label;
    r.InfoTxt = std::move(Txt);
    return r;
}

template <class T> bool ist(const TobjInfoRec& r)
{
    return dynamic_cast<const T*>(r.Obj) != nullptr;
}

} // namespace

// Adds the hits of one list to ObjArr. The modes kmLabel and kmErster add at most one entry and
// overwrite GrfState.KlickIdx even on a miss, so after several lists it belongs to the last one
// searched. The other modes scan the whole list and leave KlickIdx alone.
void SammleObjInfos(const TGraphicLst& Lst, TKlickInfo& Info)
{
    if (Info.Modus == kmLabel) {
        int Idx = -1;
        const TGraphicObj* o = Lst.GetClickedLabelObj(Info.Pnt, Idx);
        GrfState.KlickIdx = Idx;
        if (o != nullptr) {
            ObjInfoHinzufuegen(Eintrag(o, Idx, true, GetObjTypName(o) + "-Nummer"));
        }
        return;
    }
    if (Info.Modus == kmErster) {
        int Idx = -1;
        const TGraphicObj* o = Lst.GetClickedObj(Info.Pnt, FlagFuerKlasse(Info), Idx);
        GrfState.KlickIdx = Idx;
        if (o != nullptr) {
            ObjInfoHinzufuegen(Eintrag(o, Idx, false, GetObjTypName(o)));
        }
        return;
    }
    // With BrT 3 a full scan for "TSpPnt" leaves out the strings. SammleTrefferAufsicht scans the
    // same list again for "TSpLine", which brings them in behind the points; when dragging, that
    // second scan is not made and strings stay out.
    const bool ohneStraenge = Prj.Opt.BrT == 3 && &Lst == BrLst.get() && Info.ObjKlasse == "TSpPnt";
    const bool Gruben = Info.mitGruben && istKurvenListe(Lst);
    std::int32_t letzteGrube = -1;
    bool GrubeGemacht = false;
    // The members of one list are distinct objects: each is compared only with the entries made
    // before this list's scan (the rule of ObjInfoHinzufuegen, without its quadratic cost when
    // thousands of objects lie under the cursor).
    const auto vorher = static_cast<std::ptrdiff_t>(ObjArr.size());
    for (int i = 0; i < Lst.Count(); ++i) {
        const TGraphicObj* o = Lst.Get(i);
        if (ohneStraenge && dynamic_cast<const TSpLine*>(o) != nullptr) continue;
        if (!o->IsClicked(Info.Pnt)) continue;
        // The iterators are taken afresh for each object because push_back may move the array; the
        // count vorher stays valid, as entries are only appended here.
        if (std::any_of(ObjArr.begin(), ObjArr.begin() + vorher,
                        [o](const TobjInfoRec& r) { return r.Obj == o; }))
            continue;
        ObjArr.push_back(Eintrag(o, i, false, TrefferText(Lst, *o)));
        if (!Gruben) continue;
        // An arc, and a circle when deleting, stands for itself only: no "Grube" entry. The
        // scan goes on, so that lines under the cursor after it are found as well.
        const auto* k = dynamic_cast<const TCurveObj*>(o);
        const bool Kreis = dynamic_cast<const TCircle*>(o) != nullptr;
        if (k == nullptr || dynamic_cast<const TArc*>(o) != nullptr || (Kreis && Info.Modus == kmLoeschen))
            continue;
        // Neighbouring hits of one pit share a single entry: hits with the Ids 3, 3, 5 give one
        // "Grube" for 3 and one for 5. GrubeGemacht tells whether letzteGrube has been set at all,
        // so its starting value need not be an impossible Id.
        if (GrubeGemacht && k->Id == letzteGrube) continue;
        // The cast holds because Gruben is true only for GrLst and HlLst, and both are line lists.
        const auto& Linien = static_cast<const TLineLst&>(Lst);
        if (!Linien.istStreckenZug(k->Id) && !Kreis) continue;
        // The entry has the pit's Id but no object or index of its own. It is added right after
        // the curve that led to it, so that curve is found in the entry before it.
        TobjInfoRec g;
        g.InfoTxt = "Grube";
        g.grId = k->Id;
        ObjInfoHinzufuegen(g);
        letzteGrube = k->Id;
        GrubeGemacht = true;
    }
}

// The order of the lists is the order of the entries in ObjArr, and filters that keep the first
// hit depend on it: wells, then distance lines, points and texts, and the curves last. KlickInfo
// is changed on the way (ObjKlasse, StrangFilter, Modus), so a caller has to set it up again
// before each search.
void SammleTrefferAufsicht()
{
    TKlickInfo& K = KlickInfo;
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrT == 3) {
        if (Sichtbar(lyBrPnt)) {
            K.ObjKlasse = "TSpPnt";
            Sammle(BrLst.get());
            if (K.Modus != kmZiehen) {
                // In kmErster one call yields at most one object, so the list is asked three
                // times: for "TSpPnt", for "TSpLine" with StrangFilter and for "TSpLine" without
                // it, which are the codes 3, 4 and 2 of FlagFuerKlasse.
                if (K.Modus == kmErster) {
                    K.ObjKlasse = "TSpLine";
                    K.StrangFilter = true;
                    Sammle(BrLst.get());
                }
                K.ObjKlasse = "TSpLine";
                K.StrangFilter = false;
                Sammle(BrLst.get());
            }
        }
    }
    else if (BrT == 4) {
        if (K.Modus == kmErster) {
            Sammle(BrLst.get());
            Sammle(WkGrenzeLst.get());
        }
        else if (K.Modus != kmZiehen && Sichtbar(lyBrPnt))
            Sammle(BrLst.get());
    }
    else if (Sichtbar(lyBrPnt))
        Sammle(BrLst.get());

    if (K.Modus != kmZiehen && K.Modus != kmLoeschen) {
        if (Sichtbar(lyDistLine)) Sammle(DistLst.get());
        // With BrT 3 distance lines count as hits only while the layer lyBrPnt is hidden;
        // otherwise those just collected are taken out again.
        if (BrT == 3 && Sichtbar(lyBrPnt)) EntferneDistLineTreffer();
    }
    if (Sichtbar(lyDPnt)) Sammle(DpLst.get());
    if (Sichtbar(lyKPnt)) Sammle(KpLst.get());
    if (Sichtbar(lyZPnt)) Sammle(ZpLst.get());
    if (Sichtbar(lyTxtPnt)) Sammle(TxtLst.get());
    if (K.Modus != kmZiehen) {
        if (Sichtbar(lyBauGr)) Sammle(GrLst.get());
        if (Sichtbar(lyHlLinie)) Sammle(HlLst.get());
        if (Sichtbar(lySlLinie)) Sammle(SlLst.get());
    }
    // Dragging can also take hold of an object's number. The labels are searched after the
    // objects, so an object hit stands before a label hit, and Modus is left at kmLabel when the
    // function returns.
    if (K.Modus == kmZiehen) {
        K.Modus = kmLabel;
        if (NummernSichtbar(lyBrPnt)) Sammle(BrLst.get());
        if (NummernSichtbar(lyDPnt)) Sammle(DpLst.get());
        if (NummernSichtbar(lyKPnt)) Sammle(KpLst.get());
        if (NummernSichtbar(lyZPnt)) Sammle(ZpLst.get());
    }
}

// The section has lists of its own. SchnittHorLst, and with BrT 4 WkGrenzeLstSchnitt, are searched
// whatever layers are shown; SchnittVertLst only while the active section line has ZeigeKPnts set.
void SammleTrefferSchnitt()
{
    TKlickInfo& K = KlickInfo;
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrT == 3) {
        if (Sichtbar(lyBrPnt)) {
            K.ObjKlasse = "TSpLine";
            Sammle(SchnittBrLst.get());
            // The class is meant for the string list alone. Once it is cleared, a kmErster search
            // of the following lists uses the code 255.
            K.ObjKlasse.clear();
        }
    }
    else if (BrT == 4) {
        if (Sichtbar(lyBrPnt)) Sammle(SchnittBrLst.get());
        Sammle(WkGrenzeLstSchnitt.get());
    }
    else if (Sichtbar(lyBrPnt))
        Sammle(SchnittBrLst.get());
    if (SlLst != nullptr && SlLst->AktSl != nullptr && SlLst->AktSl->ZeigeKPnts) Sammle(SchnittVertLst.get());
    if (Sichtbar(lyBauGr)) Sammle(SchnittGrLst.get());
    if (Sichtbar(lyHlLinie)) Sammle(SchnittHlLst.get());
    Sammle(SchnittHorLst.get());
}

void SammleTreffer()
{
    if (GrfState.istAufsicht())
        SammleTrefferAufsicht();
    else
        SammleTrefferSchnitt();
}

int ZaehleAbsPntTreffer()
{
    return static_cast<int>(std::count_if(ObjArr.begin(), ObjArr.end(), ist<TAbsPnt>));
}

// Points win over everything else: with one point and three lines under the cursor only the point
// stays. Without a point the hits are left as they are.
void NurAbsPntTreffer()
{
    if (ZaehleAbsPntTreffer() > 0)
        std::erase_if(ObjArr, [](const TobjInfoRec& r) { return !ist<TAbsPnt>(r); });
}

void EntferneDistLineTreffer()
{
    std::erase_if(ObjArr, [](const TobjInfoRec& r) { return r.ObjClass == "TDistLine"; });
}

// Does nothing while at most one line was hit. With more, Art 0 keeps the first entry of the whole
// array, which need not be a line, so the search order decides; another Art removes only the
// distance lines.
void BegrenzeLinienTreffer(std::uint8_t Art)
{
    if (std::count_if(ObjArr.begin(), ObjArr.end(), ist<TLine>) <= 1) return;
    if (Art != 0)
        EntferneDistLineTreffer();
    else
        ObjArr.resize(1);
}

// Compares the exact class name, so objects of derived classes are not found; -1 when there is
// none.
int TrefferIndexVonKlasse(const std::string& Klasse)
{
    for (size_t i = 0; i < ObjArr.size(); ++i)
        if (ObjArr[i].ObjClass == Klasse) return static_cast<int>(i);
    return -1;
}

// A string under the cursor takes precedence over a single filter. Only the first "TSpPnt" entry
// is removed.
void EntferneEinzelfilterBeiStrang()
{
    const int i = TrefferIndexVonKlasse("TSpPnt");
    if (i >= 0 && TrefferIndexVonKlasse("TSpLine") >= 0) ObjArr.erase(ObjArr.begin() + i);
}

void EntferneBrunnenTreffer()
{
    if (Prj.Opt.BrT != 7 || ObjArr.size() < 2) return;
    int i = -1;
    int j = -1;
    for (size_t k = 0; k < ObjArr.size(); ++k) {
        if (ist<TBrPnt>(ObjArr[k])) {
            if (i < 0) i = static_cast<int>(k);
        }
        else if (j < 0)
            j = static_cast<int>(k);
    }
    if (i < 0) return;
    const TVector3 Pi = static_cast<const TGraphicPnt*>(ObjArr[static_cast<size_t>(i)].Obj)->P1;
    TVector3 Pj(0, 0, 0);
    if (j >= 0)
        if (auto* p = dynamic_cast<const TGraphicPnt*>(ObjArr[static_cast<size_t>(j)].Obj)) Pj = p->P1;
    const double d = std::sqrt((Pi.x - Pj.x) * (Pi.x - Pj.x) + (Pi.y - Pj.y) * (Pi.y - Pj.y) +
                               (Pi.z - Pj.z) * (Pi.z - Pj.z));
    if (d > 0.01) ObjArr.erase(ObjArr.begin() + i);
}

// Returns an index into ObjArr, valid until the array changes, or -1 after a beep when nothing was
// hit and after a cancelled choice. A single hit is taken without asking.
int WaehleTreffer()
{
    if (ObjArr.empty()) {
        Piep();
        return -1;
    }
    if (ObjArr.size() == 1) return 0;
    std::vector<std::string> Zeilen;
    Zeilen.reserve(ObjArr.size());
    for (const TobjInfoRec& r : ObjArr)
        Zeilen.push_back(r.InfoTxt);
    const int i = Prompt().Choose(Zeilen);
    // The choice dialog is gone: the mouse goes back to the cross-hair.
    FensterNachricht(fcMausZumKreuz);
    return i >= 0 && i < static_cast<int>(ObjArr.size()) ? i : -1;
}

// ---------------------------------------------------------------------------------------------
// Distance between two picked objects
// ---------------------------------------------------------------------------------------------

TAbstandRec Abstand;

namespace {

// Empty until SetAbstandAnzeige is called; ZeigeAbstand then skips the display and only sends its
// window message.
TAbstandAnzeige GAbstandAnzeige;

bool istPunktObj(const TGraphicObj* o)
{
    return dynamic_cast<const TAbsPnt*>(o) != nullptr || dynamic_cast<const TTextPnt*>(o) != nullptr;
}

bool istLinie(const TGraphicObj* o)
{
    return dynamic_cast<const TLine*>(o) != nullptr;
}

bool istKreis(const TGraphicObj* o)
{
    return dynamic_cast<const TCircle*>(o) != nullptr;
}

// Brings the pair into the order (a, b) of the kinds; false when it is not that pair.
bool Paar(bool (*a)(const TGraphicObj*), bool (*b)(const TGraphicObj*))
{
    const TGraphicObj* o0 = Abstand.Objekte[0].Obj;
    const TGraphicObj* o1 = Abstand.Objekte[1].Obj;
    if (a(o0) && b(o1)) return true;
    // After the swap index 0 is of kind a and index 1 of kind b, so each formula needs to be
    // written for one order only.
    if (a(o1) && b(o0)) {
        Abstand.Swap();
        return true;
    }
    return false;
}

// This and the two helpers below cast without a check. They may be called only after Paar has
// established the kinds of both objects.
TVector2 P1von(int i)
{
    return static_cast<const TGraphicPnt*>(Abstand.Objekte[i].Obj)->GetPP1();
}

TVector2 P2von(int i)
{
    return static_cast<const TLine*>(Abstand.Objekte[i].Obj)->GetPP2();
}

double Rvon(int i)
{
    return static_cast<const TCircle*>(Abstand.Objekte[i].Obj)->R;
}

// Lines that are not parallel give a text and no value; offset ones give both, the distance being
// taken to the line's extension. Otherwise the perpendicular is tried from A and, if it misses the
// other segment, from C: for (0,0)-(10,0) and (2,3)-(5,3) the one from A misses, the one from C
// gives 3.
void LinieLinie(double& Wert, std::string& Txt)
{
    const TVector2 A = P1von(0), B = P2von(0), C = P1von(1), D = P2von(1);
    if (!StreckenParallel(A, B, C, D)) {
        Txt = "Die Linien sind nicht parallel.";
        return;
    }
    if (NichtEnthalten(A, B, C, D) && NichtEnthalten(C, D, A, B)) {
        Wert = AbstandPktGerade(A, C, D);
        Txt = "Die Strecken sind versetzt.";
        return;
    }
    Wert = AbstandLotStrecke(A, C, D);
    if (Wert == cUndef) Wert = AbstandLotStrecke(C, A, B);
    if (Wert != cUndef && !Abstand.Click.istBad()) {
        // Between parallel lines the distance is the same everywhere, so the line is drawn next to
        // the first click. Two lines are never swapped by Paar, so index 0 is still the object
        // picked there.
        const TVector2 F = LotFusspunkt(Abstand.Click, C, D);
        if (!F.istBad()) ZeichneAbstandsLinie(NaechsterPktStrecke(TSegment2{A, B}, Abstand.Click), F);
    }
}

// The distance is measured from Q, the circle's point towards the line. Centre (5,5), radius 2 and
// the segment (0,0)-(10,0) give d = 5, Q = (5,3) and the value 3. A circle that crosses the line
// (r > d) or whose centre has no perpendicular on the segment gives only the text.
void LinieKreis(double& Wert, std::string& Txt)
{
    const TVector2 A = P1von(0), B = P2von(0), M = P1von(1);
    const double r = Rvon(1);
    const double d = AbstandLotStrecke(M, A, B);
    if (d == cUndef || r > d) {
        Txt = "Der Abstand ist nicht definiert.";
        return;
    }
    const TVector2 Q = PktZurStrecke(M, r, A, B);
    if (Q.istBad()) {
        Txt = "Der Abstand ist nicht definiert.";
        return;
    }
    Wert = AbstandLotStrecke(Q, A, B);
    if (Wert == cUndef) {
        Txt = "Strecke und Kreis sind versetzt.";
        return;
    }
    ZeichneAbstandsLinie(Q, LotFusspunkt(Q, A, B));
}

// KreisLage selects the formula; for circles that cut each other Wert keeps the cUndef set by
// BerechneAbstand. Bm and R belong to the larger circle, S and r to the smaller.
void KreisKreis(double& Wert)
{
    const TVector2 C1 = P1von(0), C2 = P1von(1);
    const double r1 = Rvon(0), r2 = Rvon(1);
    const double e = (C2 - C1).Betrag();
    const bool zweiterGroesser = r1 <= r2;
    const TVector2 Bm = zweiterGroesser ? C2 : C1, S = zweiterGroesser ? C1 : C2;
    const double R = zweiterGroesser ? r2 : r1, r = zweiterGroesser ? r1 : r2;
    switch (KreisLage(C1, C2, r1, r2)) {
    case 2:
    case 4:
        Wert = 0;
        break;
    case 3: {
        // The small circle lies off-centre inside the large one: R = 10, r = 2 and centres 3 apart
        // leave a gap of 5. The line runs along u, away from the large centre, from 5 to 10 on
        // that ray. Dividing by e is possible because equal centres are case 5.
        Wert = R - r - e;
        const TVector2 u = (S - Bm) * (1.0 / e);
        ZeichneAbstandsLinie(S + u * static_cast<float>(r), S + u * static_cast<float>(r + Wert));
        break;
    }
    case 5:
        Wert = R - r;
        ZeichneAbstandsLinie(C1 + TVector2(r1, 0), C2 + TVector2(r2, 0));
        break;
    case 6:
        Wert = e - (r1 + r2);
        ZeichneAbstandsLinie(C1 + (C2 - C1) * static_cast<float>(r1 / e),
                             C2 + (C1 - C2) * static_cast<float>(r2 / e));
        break;
    default: // cut in two points
        break;
    }
}

} // namespace

void SetAbstandAnzeige(TAbstandAnzeige f)
{
    GAbstandAnzeige = std::move(f);
}

// Does nothing without a canvas or coordinate system or when a point is bad, so callers can pass
// the result of LotFusspunkt without testing it.
void ZeichneAbstandsLinie(const TVector2& A, const TVector2& B)
{
    TPlCanvas* Can = Scene().Fenster.Canvas;
    if (Can == nullptr || KooSys == nullptr || A.istBad() || B.istBad()) return;
    const TColor alt = Can->Pen.Color;
    Can->Brush.Style = bsClear;
    Can->Pen.Color = clRed;
    Can->Pen.Width = 2;
    Can->Pen.Style = psSolid;
    Can->Pen.Mode = pmCopy;
    const TPlPoint a = Vec2Pix(A), b = Vec2Pix(B);
    Can->MoveTo(a.X, a.Y);
    Can->LineTo(b.X, b.Y);
    Can->Pen.Color = alt;
}

// Both results are reset first, so a branch sets only what it finds; a pair of kinds not handled
// here ends with cUndef and an empty text. The call also draws the measured line and may swap the
// two picks.
void BerechneAbstand(double& Wert, std::string& Txt)
{
    Wert = cUndef;
    Txt.clear();
    if (Abstand.Objekte[0].Obj == nullptr || Abstand.Objekte[1].Obj == nullptr) return;
    if (Paar(istPunktObj, istPunktObj)) {
        const TVector2 a = P1von(0), b = P1von(1);
        Wert = (b - a).Betrag();
        ZeichneAbstandsLinie(a, b);
    }
    else if (Paar(istPunktObj, istLinie)) {
        const TVector2 p = P1von(0);
        Wert = AbstandLotStrecke(p, P1von(1), P2von(1));
        if (Wert != cUndef) ZeichneAbstandsLinie(p, LotFusspunkt(p, P1von(1), P2von(1)));
    }
    else if (Paar(istLinie, istLinie))
        LinieLinie(Wert, Txt);
    else if (Paar(istPunktObj, istKreis)) {
        const TVector2 p = P1von(0), C = P1von(1);
        const double r = Rvon(1);
        const TVector2 Q = PktInRichtung(C, r, p);
        // From the centre there is no direction to the circle, so the radius is the distance.
        // Otherwise Q lies on the ray from C through p, which serves both sides: with radius 5 a
        // point 3 from the centre gives 2, one 9 away gives 4.
        Wert = std::fabs(p.x - C.x) <= 1e-12 && std::fabs(p.y - C.y) <= 1e-12 ? r : (Q - p).Betrag();
        ZeichneAbstandsLinie(p, Q);
    }
    else if (Paar(istLinie, istKreis))
        LinieKreis(Wert, Txt);
    else if (Paar(istKreis, istKreis))
        KreisKreis(Wert);
}

void ZeigeAbstand(double Wert, const std::string& Txt)
{
    if (GAbstandAnzeige) GAbstandAnzeige(Wert, Txt);
    FensterNachricht(fcMausZumKreuz, 0);
}

namespace {

// An object that leaves its list or is freed while it waits for the second pick (an undo, the
// delete tool, a new project) ends the half measurement: the pointer would be left dangling.
void BeobachteAbstandsObjekte()
{
    // The static registers the observer once, at the first call. It only compares addresses and
    // does not touch the object, which may be on its way to being freed.
    static const int Id = MeldeObjBeobachter([](const TGraphicObj* Obj) {
        if (Abstand.Objekte[0].Obj == Obj || Abstand.Objekte[1].Obj == Obj) Abstand.Init();
    });
    (void)Id;
}

} // namespace

// One call handles one pick, and Abstand.Zaehler counts the successful ones. The filters run from
// strong to weak: points displace all else, then the well rule, then several lines are cut down to
// one entry. A miss or a cancelled choice leaves the counter, so the same pick can be repeated.
void WaehleAbstandsObjekt(const TVector2& P)
{
    BeobachteAbstandsObjekte();
    if (!istKlickPunkt(P) || KooSys == nullptr) return;
    if (Abstand.Zaehler == 0) Abstand.Click = P;
    ObjArr.clear();
    KlickInfo.Init();
    KlickInfo.Modus = kmErster;
    KlickInfo.mitGruben = false;
    KlickInfo.Pnt = Vec2Pix(P);
    SammleTreffer();
    NurAbsPntTreffer();
    EntferneBrunnenTreffer();
    BegrenzeLinienTreffer(0);
    const int i = WaehleTreffer();
    if (i < 0 || Abstand.Zaehler >= 2) return;
    ++Abstand.Zaehler;
    if (Abstand.Zaehler == 1)
        PiepHoch();
    else
        Piep();
    // The record is copied because the next pick clears ObjArr. The test for Zaehler >= 2 above
    // keeps the index within the two places.
    Abstand.Objekte[Abstand.Zaehler - 1] = ObjArr[static_cast<size_t>(i)];
    if (TPlCanvas* Can = Scene().Fenster.Canvas) ObjArr[static_cast<size_t>(i)].Obj->DrawHighlighted(*Can);
}

// Called for each click of the tool; it returns after the first pick and measures after the
// second. Init comes last, since the calculation reads the picks, and makes the next click a first
// pick again.
void MesseAbstand(const TVector2& P)
{
    WaehleAbstandsObjekt(P);
    if (Abstand.Zaehler != 2) return;
    double Wert = cUndef;
    std::string Txt;
    BerechneAbstand(Wert, Txt);
    ZeigeAbstand(Wert, Txt);
    GrfState.KlickIdx = -1;
    Abstand.Init();
}

// ---------------------------------------------------------------------------------------------
// Snapping and generating lines, rectangles, circles and pits
// ---------------------------------------------------------------------------------------------

namespace {

// Obj and KlickIdx are overwritten on a miss too. Callers stop at the first list that answers, so
// after a hit KlickIdx belongs to that list.
bool Frage(const TGraphicLst* L, TPlPoint Q, TGraphicObj*& Obj)
{
    if (L == nullptr) return false;
    int Idx = -1;
    Obj = L->GetClickedObj(Q, 0, Idx);
    GrfState.KlickIdx = Idx;
    return Obj != nullptr;
}

bool istGrubenListe(const TLineLst& Lst)
{
    return &Lst == GrLst.get();
}

std::unique_ptr<TLine> NeueLinie(const TLineLst& Lst)
{
    if (istGrubenListe(Lst)) return std::make_unique<TGrLine>();
    return std::make_unique<THlLine>();
}

// A copy of a new curve for its undo record: same class, same points (and radius).
std::unique_ptr<TGraphicPnt> UndoKopie(const TGraphicPnt& o)
{
    // The creator is found by class name, so the copy has the object's real class although o is
    // seen only as a TGraphicPnt. The release passes the ownership on to the returned pointer.
    std::unique_ptr<TGraphicObj> k = FindeGrafikKlasse(o.ClassName())();
    o.CopyData(k.get());
    return std::unique_ptr<TGraphicPnt>(static_cast<TGraphicPnt*>(k.release()));
}

void PushIns(const TGraphicPnt& o, TLineLst& Lst, std::int32_t grp)
{
    TUndoRec r;
    r.Action = udIns;
    r.Lst = &Lst;
    r.SetzeKopie(UndoKopie(o));
    r.grpIdx = grp;
    UndoStack.Push(r);
}

// The settings' pen of pit and auxiliary lines (as the display dialog restores it); any other list
// draws black with pen 2.
void StandardStift(const TLineLst& Lst, std::int32_t& Stift, TColor& Farbe)
{
    Stift = 2;
    Farbe = 0;
    DarstStandard(&Lst == GrLst.get() ? "GrLst" : &Lst == HlLst.get() ? "HlLst" : "", Farbe, Stift);
}

TLayer LayerVon(const TLineLst& Lst)
{
    return istGrubenListe(Lst) ? lyBauGr : lyHlLinie;
}

} // namespace

// The first list with a hit wins, so a pit line is preferred to an auxiliary line at the same
// place, and that to a section or distance line. The wells come before them, but only with BrT 3
// or 4.
bool FangeObjekt(TPlPoint Q, TGraphicObj*& Obj)
{
    Obj = nullptr;
    if ((Prj.Opt.BrT == 3 || Prj.Opt.BrT == 4) && Frage(BrLst.get(), Q, Obj)) return true;
    for (const TGraphicLst* L :
         {static_cast<const TGraphicLst*>(GrLst.get()), static_cast<const TGraphicLst*>(HlLst.get()),
          static_cast<const TGraphicLst*>(SlLst.get()), static_cast<const TGraphicLst*>(DistLst.get())})
        if (Frage(L, Q, Obj)) return true;
    return false;
}

bool FangePunktObjekt(TPlPoint Q, TGraphicObj*& Obj)
{
    Obj = nullptr;
    if (Prj.istTiefBr() && Frage(BrLst.get(), Q, Obj)) return true;
    for (const TGraphicLst* L :
         {static_cast<const TGraphicLst*>(DpLst.get()), static_cast<const TGraphicLst*>(KpLst.get()),
          static_cast<const TGraphicLst*>(ZpLst.get()), static_cast<const TGraphicLst*>(TxtLst.get())})
        if (Frage(L, Q, Obj)) return true;
    return false;
}

void LotAufLinie(const TLineArc& L, TGraphicPnt& O)
{
    const TVector2 F = LotFusspunkt(O.GetPP1(), L.GetPP1(), L.GetPP2());
    if (!F.istBad()) O.SetPP1(F);
}

void SetzeAufKreis(const TCircle& C, TGraphicPnt& O)
{
    O.SetPP1(PktInRichtung(C.GetPP1(), C.R, O.GetPP1()));
}

// Tool 3 tries the point lists as well when no curve is hit; other tools do not. P moves to the
// foot of the perpendicular on a line, to the circle in the direction of P, or to the exact place
// of a point. If the perpendicular misses the line, P stays.
void FangePunkt(TVector2& P, TPlPoint Q)
{
    if (!istKlickPunkt(P)) return;
    TGraphicObj* obj = nullptr;
    if (GrfState.Werkzeug == 3) {
        if (!FangeObjekt(Q, obj)) FangePunktObjekt(Q, obj);
    }
    else
        FangeObjekt(Q, obj);
    if (obj == nullptr) return;
    // T only carries the point, because the two helpers move a TGraphicPnt.
    TGraphicPnt T;
    T.SetPP1(P);
    if (dynamic_cast<const TArc*>(obj) != nullptr) return; // an arc keeps the point
    if (auto* l = dynamic_cast<const TLineArc*>(obj))
        LotAufLinie(*l, T);
    else if (auto* c = dynamic_cast<const TCircle*>(obj))
        SetzeAufKreis(*c, T);
    else if (auto* a = dynamic_cast<const TAbsPnt*>(obj))
        T.P1 = a->P1;
    P = T.GetPP1();
}

void ErzeugeLinie(const TVector2& A, const TVector2& B, TLineLst& Lst)
{
    if (!istKlickPunkt(A) || !istKlickPunkt(B)) return;
    auto l = NeueLinie(Lst);
    l->Init2D(A, B);
    const TLine& ref = *l;
    // The copy is made before the line passes to the list, so it shows the state Init2D left.
    auto kopie = UndoKopie(ref);
    Lst.Add(std::move(l));
    InvalidateLayer(LayerVon(Lst));
    TUndoRec r;
    r.Action = udIns;
    r.Lst = &Lst;
    r.SetzeKopie(std::move(kopie));
    UndoStack.Push(r);
    GrfState.SetChanged();
}

// The rectangle spans from GrfState.StartPkt to the opposite corner B. A side shorter than 0.01 or
// a bad point is refused with a beep, before anything is added.
bool ErzeugeRechteck(const TVector2& B, TLineLst& Lst, int Stift, TColor Farbe, bool mitUndo)
{
    const TVector2 A = GrfState.StartPkt;
    if (!istKlickPunkt(A) || !istKlickPunkt(B) || std::fabs(B.x - A.x) < 0.01 ||
        std::fabs(B.y - A.y) < 0.01) {
        Piep();
        return false;
    }
    // The four records carry this group's number and so are undone as one step.
    const TUndoGruppe g;
    const double L = std::min(A.x, B.x), R = std::max(A.x, B.x);
    const double T = std::max(A.y, B.y), U = std::min(A.y, B.y);
    // Whichever diagonal was drawn, the lines run in the same sense from the upper left: a start
    // (10,2) with B (4,8) gives (4,8), (10,8), (10,2), (4,2). The fifth corner repeats the first
    // to close the outline.
    const TVector2 Ecken[5] = {{L, T}, {R, T}, {R, U}, {L, U}, {L, T}};
    for (int i = 0; i < 4; ++i) {
        auto l = NeueLinie(Lst);
        l->Init2D(Ecken[i], Ecken[i + 1]);
        l->Stift = Stift;
        l->Farbe = Farbe;
        const TLine& ref = *l;
        if (mitUndo) PushIns(ref, Lst, g.Nr());
        Lst.Add(std::move(l));
    }
    InvalidateLayer(LayerVon(Lst));
    // Done only once all four lines are in the list, because a part of the outline is not yet a
    // closed pit.
    if (istGrubenListe(Lst)) {
        GrubenManager.SetModified();
        if (DistLst != nullptr) DistLst->BuildLst();
    }
    else
        Lst.FindeTeilgruben();
    GrfState.SetChanged();
    return true;
}

bool ErzeugeRechteckStd(const TVector2& B, TLineLst& Lst, bool mitUndo)
{
    std::int32_t Stift = 0;
    TColor Farbe = 0;
    StandardStift(Lst, Stift, Farbe);
    return ErzeugeRechteck(B, Lst, Stift, Farbe, mitUndo);
}

bool ErzeugeKreis(const TVector2& M, double Radius, TLineLst& Lst, int Stift, TColor Farbe, bool mitUndo)
{
    // Written as !(Radius > 0), the test also refuses NaN, which a comparison with <= 0 would let
    // through.
    if (!istKlickPunkt(M) || !(Radius > 0) || Radius == cUndef || !std::isfinite(Radius)) {
        Piep();
        return false;
    }
    const TUndoGruppe g;
    std::unique_ptr<TCircle> c;
    if (istGrubenListe(Lst))
        c = std::make_unique<TGrCircle>();
    else
        c = std::make_unique<THlCircle>();
    c->Init2D(M, Radius);
    c->Stift = Stift;
    c->Farbe = Farbe;
    const TCircle& ref = *c;
    if (mitUndo) PushIns(ref, Lst, g.Nr());
    Lst.Add(std::move(c));
    InvalidateLayer(LayerVon(Lst));
    if (istGrubenListe(Lst)) {
        GrubenManager.Init(GrLst.get());
        if (Prj.istTiefBr() && DistLst != nullptr) DistLst->BuildLst();
        if (GrfState.ZeigeNass && DpLst != nullptr) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    }
    else
        Lst.FindeTeilgruben();
    GrfState.SetChanged();
    return true;
}

bool ErzeugeKreisStd(const TVector2& M, double Radius, TLineLst& Lst, bool mitUndo)
{
    std::int32_t Stift = 0;
    TColor Farbe = 0;
    StandardStift(Lst, Stift, Farbe);
    return ErzeugeKreis(M, Radius, Lst, Stift, Farbe, mitUndo);
}

// Joins the first loose end to the first loose start, one line per call. From (0,0)-(10,0) and
// (10,0)-(10,5) the end (10,5) and the start (0,0) are loose, so a line from (10,5) to (0,0) is
// added. False when nothing is loose or the class is neither of the two; the list has been sorted
// even if no line is added.
bool SchliesseLinienzug(const std::string& Klasse)
{
    TLineLst* Lst = Klasse == "TGrLine" ? GrLst.get() : Klasse == "THlLine" ? HlLst.get() : nullptr;
    if (Lst == nullptr) return false;
    Lst->Sort();
    auto linie = [Lst](int k) { return dynamic_cast<const TLineArc*>(Lst->Get(k)); };
    // True when the end (Ende) or the start of line k meets no opposite end of another line within
    // 0.01. Lines that belong to a circle pit do not count as loose.
    auto frei = [&](int k, bool Ende) {
        const TLineArc* a = linie(k);
        if (a == nullptr) return false;
        if (istGrubenListe(*Lst) && GrubenManager.istKreisPrim(a->Id)) return false;
        for (int m = 0; m < Lst->Count(); ++m) {
            const TLineArc* b = linie(m);
            if (m == k || b == nullptr) continue;
            if (Ende ? istPktGleich3Tol(a->P2, b->P1, 0.01) : istPktGleich3Tol(a->P1, b->P2, 0.01))
                return false;
        }
        return true;
    };
    int i = -1, j = -1;
    for (int k = 0; k < Lst->Count() && i < 0; ++k)
        if (frei(k, true)) i = k;
    for (int k = 0; k < Lst->Count() && j < 0; ++k)
        if (frei(k, false)) j = k;
    if (i < 0 || j < 0) return false;
    ErzeugeLinie(linie(i)->GetPP2(), linie(j)->GetPP1(), *Lst);
    GrfState.SetChanged();
    if (istGrubenListe(*Lst)) {
        GrubenManager.SetModified();
        if (DistLst != nullptr) DistLst->BuildLst();
    }
    FensterRefresh();
    return true;
}

// A direction within 2 degrees of an axis is put on it; the angle returned is the one before, from
// 0 to 90. From (0,0) the point (100,3) lies at about 1.7 degrees and becomes (100,0), while
// (100,5) at about 2.9 stays. The test for dx == 0 avoids the division, and bad points also return
// 90.
double RichteSchnittlinieAus(TVector2& P)
{
    const TVector2 S = GrfState.StartPkt;
    const double dx = std::fabs(P.x - S.x);
    if (dx == 0 || !istKlickPunkt(P) || !istKlickPunkt(S)) return 90;
    const double a = std::atan(std::fabs(P.y - S.y) / dx) * 180 / std::numbers::pi;
    if (a <= 2)
        P.y = S.y;
    else if (a >= 88)
        P.x = S.x;
    return a;
}

bool istSchnittlinienName(const std::string& Txt)
{
    if (SlLst == nullptr) return false;
    for (int i = 0; i < SlLst->Count(); ++i)
        if (SlLst->Get(i)->GetLabelStr() == Txt) return true;
    return false;
}

// The circle is used only when GrB or GrL is missing and ErsR is given. Otherwise the longer side
// goes along x: 20 and 35 give a rectangle from (0,0) to (35,20). No undo records are pushed, and
// the rectangle overwrites GrfState.StartPkt.
void ErzeugeGrubeAusVordim()
{
    if (GrLst == nullptr) return;
    const TBauGr& G = Prj.BauGr;
    if ((istBad(G.GrB) || istBad(G.GrL)) && !istBad(G.ErsR)) {
        ErzeugeKreisStd(TVector2(0, 0), G.ErsR, *GrLst, false);
        return;
    }
    if (istBad(G.GrB) || istBad(G.GrL)) return;
    GrfState.StartPkt = TVector2(0, 0);
    ErzeugeRechteckStd(TVector2(std::max(G.GrB, G.GrL), std::min(G.GrB, G.GrL)), *GrLst, false);
}

// ---------------------------------------------------------------------------------------------
// Wells and wellpoint strings along lines
// ---------------------------------------------------------------------------------------------

namespace {

bool GueltigerAbstand(double a)
{
    return !istBad(a) && std::isfinite(a) && a > 0;
}

} // namespace

void PostNeuBerechnen()
{
    FensterNachricht(fcNeuBerechnen, 4);
}

// The first well stands on the start point and the others follow at the spacing sp; the end gets
// one only if it falls on a step. A length of 10 with sp = 4 gives wells at 0, 4 and 8. The probe
// asks the list beforehand whether it takes wells of this class.
void SetzeBrunnenAufLinie(const TVector2& P)
{
    const double sp = GrfOpt.BrAbstAufLinie;
    const TVector2 S = GrfState.StartPkt;
    TBrPnt Probe;
    if (BrLst == nullptr || !BrLst->Akzeptiert(Probe) || !istKlickPunkt(P) || !istKlickPunkt(S)) return;
    const double len = (P - S).Betrag();
    if (!GueltigerAbstand(sp) || len / sp > cMaxGenerierteBrunnen) {
        Piep();
        return;
    }
    const TUndoGruppe g;
    for (int i = 0; i * sp <= len; ++i) {
        // A line of length 0 still gives one well, at the start, and must not divide by its
        // length.
        const double t = len > 0 ? i * sp / len : 0;
        auto b = std::make_unique<TBrPnt>();
        b->Init2D(TVector2(S.x + (P.x - S.x) * t, S.y + (P.y - S.y) * t), std::to_string(BrLst->BrZ + 1));
        auto k = std::make_unique<TBrPnt>();
        b->CopyData(k.get());
        BrLst->Add(std::move(b));
        TUndoRec r;
        r.Action = udIns;
        r.Lst = BrLst.get();
        r.SetzeKopie(std::move(k));
        r.grpIdx = g.Nr();
        UndoStack.Push(r);
    }
    InvalidateLayer(lyBrPnt);
}

// Does nothing unless BrLst is a string list. The spacing is tested before the filters are made,
// which bounds their number, and the filter position comes from GrfState, where it outlasts the
// single string.
void ErzeugeFilterstrang(const TVector2& P)
{
    auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
    const TVector2 S = GrfState.StartPkt;
    if (sp == nullptr || !istKlickPunkt(P) || !istKlickPunkt(S)) return;
    auto s = std::make_unique<TSpLine>();
    s->Init(TVector3(S.x, S.y, s->P1.z), TVector3(P.x, P.y, s->P1.z));
    if (!GueltigerAbstand(s->SpFDist) || s->getLength2() / s->SpFDist > cMaxGenerierteBrunnen) {
        Piep();
        return;
    }
    std::int32_t Nr = sp->BrZ + 1;
    s->ErzeugeFilter(GrfState.FilterPos, Nr, sp->SpFZMax);
    auto k = std::make_unique<TSpLine>();
    // The record's copy receives only the two end points, not the filters.
    k->Init(s->P1, s->P2);
    sp->Add(std::move(s));
    InvalidateLayer(lyBrPnt);
    const TUndoGruppe g;
    TUndoRec r;
    r.Action = udIns;
    r.Lst = sp;
    r.SetzeKopie(std::move(k));
    r.grpIdx = g.Nr();
    UndoStack.Push(r);
}

// Replaces the whole content of the list by one string for each distance line, without undo
// records. The variable pos lives outside the loop, so the strings share one filter position
// instead of each starting with its own.
void ErzeugeFilterstraenge()
{
    auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
    if (sp == nullptr || DistLst == nullptr) return;
    sp->Clear();
    double pos = 0;
    for (int i = 0; i < DistLst->Count(); ++i) {
        const auto* d = dynamic_cast<const TLineArc*>(DistLst->Get(i));
        if (d == nullptr) continue;
        auto s = std::make_unique<TSpLine>();
        s->Init(TVector3(d->P1.x, d->P1.y, s->P1.z), TVector3(d->P2.x, d->P2.y, s->P2.z));
        std::int32_t Nr = sp->BrZ + 1;
        s->ErzeugeFilter(pos, Nr, sp->SpFZMax);
        sp->Add(std::move(s));
    }
}

void VerteileBrunnen(int n)
{
    if (BrLst == nullptr || n <= 0 || n > cMaxGenerierteBrunnen ||
        (Prj.istTiefBr() && (DistLst == nullptr || DistLst->istLeer()))) {
        Piep();
        return;
    }
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrT == 1 || BrT == 2) {
        BrLst->Clear();
        // Each well stands in the middle of its share of the outline: a length of 100 with n = 4
        // gives a spacing of 25 and wells at 12.5, 37.5, 62.5 and 87.5.
        BrLst->BrAbst = DistLst->getLength2() / n;
        for (int i = 1; i <= n; ++i) {
            const TVector3 p = DistLst->GetPos((i - 0.5) * BrLst->BrAbst);
            auto b = std::make_unique<TBrPnt>();
            b->Init2D(TVector2(p.x, p.y), std::to_string(i));
            BrLst->Add(std::move(b));
        }
    }
    else if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get())) {
        // The limit holds for this one generation only. Afterwards it goes back to the largest
        // 32-bit value, so that strings drawn later are not cut off at n.
        sp->SpFZMax = n;
        ErzeugeFilterstraenge();
        sp->SpFZMax = 2147483647;
    }
    else
        BrLst->Clear();
}

// Keeps the strings where they are and makes their filters anew with the spacing from the
// settings. A spacing that is not positive or would give too many filters is refused with a beep,
// before a string is touched.
void ErneuereSpuelfilter()
{
    auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
    const double a = GrfOpt.BrAbstAufLinie;
    if (sp == nullptr || DistLst == nullptr) return;
    const double n = DistLst->getLength2() / a;
    if (!GueltigerAbstand(a) || n > cMaxGenerierteBrunnen) {
        Piep();
        return;
    }
    sp->SpFZMax = static_cast<std::int32_t>(Round(n));
    // The strings are already in the list, so the count is rebuilt by hand, and each string is
    // numbered from the count before it. A string with 12 filters followed by a single filter
    // makes the next string start at 14.
    sp->BrZ = 0;
    double pos = 0;
    for (int i = 0; i < sp->Count(); ++i) {
        if (auto* s = dynamic_cast<TSpLine*>(sp->Get(i))) {
            s->SpFDist = a;
            std::int32_t Nr = sp->BrZ + 1;
            s->ErzeugeFilter(pos, Nr, sp->SpFZMax);
            sp->BrZ += s->FilterZahl();
        }
        else
            sp->BrZ += 1;
    }
}
