/*
 * Builds the plan's object lists as tables of text cells, one page per kind of object, and carries
 * out the row commands on those lists: insert, delete, move, turn, renumber, sort and convert.
 * Both halves work on the same global lists, which KooSeitenLst looks up from the page number. A
 * table is a snapshot: its rows carry an Idx that leads back to the list element, so it has to be
 * built again after a command that changes the list. Commands that touch pit lines also rebuild
 * what is derived from them, the pit manager and the distance lines, while changes to dimensioning
 * points keep the stored point references in step.
 */
#include "grKooLst.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grRandNass.h"
#include "grUndo.h"

#include <algorithm>
#include <array>
#include <cmath>

int KooLstSeite = 0;

namespace {

// Indexed directly by the page number, so the order here must match the ks constants. The names
// are short forms; KooDruckTitel writes the dimensioning points out in full.
const std::array<const char*, cKooSeiten> cSeitenNamen = {
    "Baugrube",    "Brunnen",       "Sickerschlitze", "Dim.-Punkte", "Kontrollpunkte",
    "Zeit-Punkte", "Schnittlinien", "Hilfslinien",    "Texte",       "Logarithmen"};

// An undefined value becomes "-", so a cell shows that a number is missing instead of printing the
// marker value.
std::string Z2(double x)
{
    return istBad(x) ? std::string("-") : FloatToStrFix(x, 2, false);
}

std::string Z3(double x)
{
    return istBad(x) ? std::string("-") : FloatToStrFix(x, 3, false);
}

// A depth in the project's height system.
std::string Tiefe(double z)
{
    return Z2(Prj.FilterNN(z));
}

std::string Nr(int n)
{
    return std::to_string(n);
}

// The object's own label wins; the running number n only stands in when the label is empty.
std::string LabelOder(const TGraphicObj& o, int n)
{
    const std::string l = o.GetLabelStr();
    return l.empty() ? Nr(n) : l;
}

// Headings and column widths of a page. They must agree in number and order with the cells that
// KooTabelle, LinienZeilen, BrunnenZeilen and KooLnTabelle put into the rows; a new column has to
// be added in both places. An unknown page gets neither headings nor widths.
TKooTabelle Kopf(int Seite, int BrT, bool VLanzEinzel)
{
    TKooTabelle T;
    const std::vector<std::string> linie = {"  Nr", "x1", "y1", "z1", "x2", "y2", "z2", "Länge"};
    const std::vector<int> linieB = {90, 145, 145, 100, 145, 145, 100, 123};
    switch (Seite) {
    case ksGrube:
    case ksHilfs:
        T.Kopf = linie;
        T.Breiten = linieB;
        break;
    case ksBrunnen:
        // Type 3 has two layouts: one row per filter string with spacing and count, or one row per
        // filter when VLanzEinzel is set. BrunnenZeilen makes the same distinction with the same
        // two values.
        if (BrT != 3) {
            T.Kopf = {"  Nr", "x", "y", "H", "dBr", "dFil"};
            T.Breiten = {90, 145, 145, 120, 145, 146};
        }
        else if (!VLanzEinzel) {
            T.Kopf = {"  Nr", "x1", "y1", "x2", "y2", "H", "Abst.", "Anzahl"};
            T.Breiten = {90, 145, 145, 145, 145, 100, 100, 100};
        }
        else {
            T.Kopf = {"  Nr", "x1", "y1", "H"};
            T.Breiten = {90, 145, 145, 145};
        }
        break;
    case ksSchlitze:
        T.Kopf = {"  Nr", "x1", "y1", "z1", "x2", "y2", "z2", "Breite", "Länge"};
        T.Breiten = {90, 145, 145, 100, 145, 145, 123, 123, 123};
        break;
    case ksDimPkt:
        T.Breiten = {90, 145, 145, 145};
        // For other well types the headings stay empty, but resize still pads them to four blank
        // texts so that they match the four widths. The logarithm page below does the same with
        // three.
        if (istTiefBrTyp(BrT)) T.Kopf = {"  Nr", "x", "y", "Absenkziel"};
        T.Kopf.resize(4);
        break;
    case ksKontrPkt:
        T.Kopf = {"  Nr", "x", "y", "Kontrollwert"};
        T.Breiten = {90, 145, 145, 145};
        break;
    case ksZeitPkt:
        T.Kopf = {"  Nr", "x", "y"};
        T.Breiten = {90, 145, 145};
        break;
    case ksSchnitt:
        T.Kopf = {"  Nr", "x1", "y1", "x2", "y2", "Länge", "Kpnkt-Abst", "Sichtbar"};
        T.Breiten = {90, 145, 145, 145, 145, 123, 140, 114};
        break;
    case ksTexte:
        T.Kopf = {"  Nr", "x", "y", "Text"};
        T.Breiten = {90, 145, 145, 650};
        break;
    case ksLn:
        T.Breiten = {90, 315, 180};
        if (istTiefBrTyp(BrT)) T.Kopf = {"  Nr", "xᵢ", " ln(xᵢ)"};
        T.Kopf.resize(3);
        break;
    default:
        break;
    }
    return T;
}

// Each list element gives one row, even one that is none of the three kinds and so has no cells.
// Row number and list position therefore stay in step, which KooVerschiebe relies on when it takes
// Row - 1 as the index.
void LinienZeilen(const TGraphicLst& L, int nks, TKooTabelle& T)
{
    for (int i = 0; i < L.Count(); ++i) {
        const TGraphicObj* o = L.Get(i);
        TKooZeile z;
        z.Idx = i;
        if (const auto* c = dynamic_cast<const TCircle*>(o)) {
            // A circle has no second end: its radius takes the x2 column, and y2 and z2 stay blank
            // so that the length still lands in the eighth column.
            z.Zellen = {
                Nr(i + 1) + " ◯", Z2(c->P1.x), Z2(c->P1.y), Tiefe(c->P1.z),
                "r=" + Z3(c->R),  "",          "",          FloatToStrFix(c->getLength2(), nks, false)};
        }
        else if (const auto* a = dynamic_cast<const TArc*>(o)) {
            z.Zellen = {
                Nr(i + 1) + "⌒", Z2(a->P1.x), Z2(a->P1.y),    Tiefe(a->P1.z),
                Z2(a->P2.x),     Z2(a->P2.y), Tiefe(a->P2.z), FloatToStrFix(a->getLength3(), nks, false)};
        }
        else if (const auto* l = dynamic_cast<const TLine*>(o)) {
            z.Zellen = {Nr(i + 1),   Z2(l->P1.x), Z2(l->P1.y),    Tiefe(l->P1.z),
                        Z2(l->P2.x), Z2(l->P2.y), Tiefe(l->P2.z), FloatToStrFix(l->getLength2(), nks, false)};
        }
        T.Zeilen.push_back(std::move(z));
    }
}

void BrunnenZeilen(int BrT, bool VLanzEinzel, TKooTabelle& T)
{
    if (BrLst == nullptr) return;
    const TBrLst& L = *BrLst;
    if (BrT != 3) {
        for (int i = 0; i < L.Count(); ++i) {
            const TBrPnt* b = L.GetBrPnt(i);
            // The skipped entry keeps its number, because the label is the list position i + 1 and
            // not a count of the rows.
            if (b == nullptr) continue;
            T.Zeilen.push_back(
                {{Nr(i + 1), Z2(b->P1.x), Z2(b->P1.y), Tiefe(b->P1.z), Z3(b->dBr), Z3(b->dFil)}, i});
        }
        return;
    }
    // For type 3, n counts the rows shown, while i remains the position in BrLst. With unlabelled
    // objects, a string of three filters followed by a single filter gives rows 1 and "2 *" in the
    // grouped view, but 1, 2, 3 and "4 *" in the view by filter.
    int n = 0;
    for (int i = 0; i < L.Count(); ++i) {
        const TGraphicObj* o = L.Get(i);
        if (const auto* s = dynamic_cast<const TSpLine*>(o)) {
            if (!VLanzEinzel) {
                ++n;
                T.Zeilen.push_back({{Nr(n), Z2(s->P1.x), Z2(s->P1.y), Z2(s->P2.x), Z2(s->P2.y),
                                     Tiefe(s->P1.z), Z2(s->SpFDist), Nr(s->FilterZahl())},
                                    i});
                continue;
            }
            for (int j = 0; j < s->FilterZahl(); ++j) {
                const TSpPnt* f = s->GetFilter(j);
                ++n;
                // Several rows come from one list element here, so Idx has to hold both the string
                // and the filter within it.
                T.Zeilen.push_back(
                    {{LabelOder(*f, n), Z2(f->P1.x), Z2(f->P1.y), Tiefe(f->P1.z)}, SpFIdx(i, j)});
            }
        }
        else if (const auto* f = dynamic_cast<const TSpPnt*>(o)) {
            ++n;
            // A filter outside a string is marked with " *". In the grouped view it fills the
            // string columns with "-" and counts as one; in the other view it is packed as filter
            // 0 of its element, so both views give it the same Idx.
            if (!VLanzEinzel)
                T.Zeilen.push_back(
                    {{LabelOder(*f, n) + " *", Z2(f->P1.x), Z2(f->P1.y), "-", "-", Tiefe(f->P1.z), "-", "1"},
                     i});
            else
                T.Zeilen.push_back(
                    {{LabelOder(*f, n) + " *", Z2(f->P1.x), Z2(f->P1.y), Tiefe(f->P1.z)}, SpFIdx(i, 0)});
        }
    }
}

// The wells (or filters) whose distances the logarithm page lists, with their row labels.
std::vector<std::pair<std::string, TVector2>> LnBrunnen(int BrT)
{
    std::vector<std::pair<std::string, TVector2>> W;
    if (BrLst == nullptr) return W;
    // Type 3 numbers the filters through across strings and single filters, ignoring their labels;
    // the other types show each well's own label.
    if (BrT == 3) {
        int n = 0;
        for (int i = 0; i < BrLst->Count(); ++i) {
            const TGraphicObj* o = BrLst->Get(i);
            if (const auto* s = dynamic_cast<const TSpLine*>(o)) {
                for (int j = 0; j < s->FilterZahl(); ++j)
                    W.emplace_back(Nr(++n), s->GetFilter(j)->GetPP1());
            }
            else if (const auto* f = dynamic_cast<const TSpPnt*>(o))
                W.emplace_back(Nr(++n), f->GetPP1());
        }
        return W;
    }
    for (int i = 0; i < BrLst->Count(); ++i)
        if (const TBrPnt* b = BrLst->GetBrPnt(i)) W.emplace_back(b->GetLabelStr(), b->GetPP1());
    return W;
}

// The pointer is fetched before the move, since o is empty afterwards. The list owns the object
// from then on, so the returned pointer must not be deleted.
template <class T> T* NeuIn(TGraphicLst& L, std::unique_ptr<T> o, int Index)
{
    T* p = o.get();
    L.InsertAt(std::move(o), Index);
    return p;
}

// Dimensioning-point references behind a point inserted at Idx move on with their points.
void DpNrNachEinfuegen(int Idx)
{
    // The comparison includes Idx itself, because the point that stood there moves up by one too.
    // Inserting at 2 turns references 1, 2 and 5 into 1, 3 and 6; a negative reference stays as it
    // is.
    for (std::int32_t* r : {&DpLst->QMaxNr, &DpLst->QPktNr, &DpLst->ARePktNr})
        if (*r >= Idx) ++*r;
}

// One above the largest Id in the list, so an object given it starts a group of its own. KooWandle
// treats elements with equal Ids as belonging together.
std::int32_t NeueId(const TLineLst& L)
{
    return L.getMaxId() + 1;
}

} // namespace

std::string KooSeitenName(int Seite)
{
    return Seite >= 0 && Seite < cKooSeiten ? cSeitenNamen[static_cast<std::size_t>(Seite)] : "";
}

// Type 4 swaps the well, dimensioning, time point and logarithm pages for the slit page. Wells and
// slits share BrLst, so the two pages are never shown together.
bool KooSeiteSichtbar(int Seite, int BrT)
{
    switch (Seite) {
    case ksGrube:
    case ksKontrPkt:
    case ksSchnitt:
    case ksHilfs:
    case ksTexte:
        return true;
    case ksSchlitze:
        return BrT == 4;
    case ksBrunnen:
    case ksDimPkt:
    case ksZeitPkt:
    case ksLn:
        return BrT != 4;
    default:
        return false;
    }
}

// Some pages share a list: wells and slits use BrLst, dimensioning points and logarithms use
// DpLst. Insertion and deletion therefore refuse the logarithm page by its number, or they would
// change the dimensioning points. The pointer does not pass ownership, and it is null for an
// unknown page or a list that does not exist.
TGraphicLst* KooSeitenLst(int Seite)
{
    switch (Seite) {
    case ksGrube:
        return GrLst.get();
    case ksBrunnen:
    case ksSchlitze:
        return BrLst.get();
    case ksDimPkt:
    case ksLn:
        return DpLst.get();
    case ksKontrPkt:
        return KpLst.get();
    case ksZeitPkt:
        return ZpLst.get();
    case ksSchnitt:
        return SlLst.get();
    case ksHilfs:
        return HlLst.get();
    case ksTexte:
        return TxtLst.get();
    default:
        return nullptr;
    }
}

// The filter goes into the upper 32 bits and the element into the lower 32: element 5, filter 2
// gives 2 * 4294967296 + 5 = 8589934597. The unsigned cast keeps a negative element from spreading
// its sign bits over the filter half. With filter 0 the result equals the plain list index.
std::int64_t SpFIdx(int Element, int Filter)
{
    return (static_cast<std::int64_t>(Filter) << 32) | static_cast<std::uint32_t>(Element);
}

// A plain list index passes through unchanged, so callers need not know whether the row came from
// the grouped view or the view by filter.
int SpFElement(std::int64_t Idx)
{
    return static_cast<int>(Idx & 0xFFFFFFFF);
}

int SpFFilter(std::int64_t Idx)
{
    return static_cast<int>(Idx >> 32);
}

TKooTabelle KooTabelle(int Seite, int BrT, bool VLanzEinzel, int nks, const TTextBreite& TextBreite,
                       int Breite2)
{
    if (Seite == ksLn) return KooLnTabelle(BrT, TextBreite, Breite2);
    TKooTabelle T = Kopf(Seite, BrT, VLanzEinzel);
    const TGraphicLst* L = KooSeitenLst(Seite);
    switch (Seite) {
    case ksGrube:
    case ksHilfs:
        if (L) LinienZeilen(*L, nks, T);
        break;
    case ksBrunnen:
        BrunnenZeilen(BrT, VLanzEinzel, T);
        break;
    case ksSchlitze:
        for (int i = 0; BrLst && i < BrLst->Count(); ++i)
            if (const TSiLine* s = BrLst->GetSiSchl(i))
                T.Zeilen.push_back({{Nr(i + 1), Z2(s->P1.x), Z2(s->P1.y), Tiefe(s->P1.z), Z2(s->P2.x),
                                     Z2(s->P2.y), Tiefe(s->P2.z), Z2(s->BrS), Z2(s->getLength2())},
                                    i});
        break;
    case ksDimPkt:
    case ksKontrPkt:
    case ksZeitPkt:
    case ksTexte:
        for (int i = 0; L && i < L->Count(); ++i) {
            const auto* p = dynamic_cast<const TGraphicPnt*>(L->Get(i));
            if (p == nullptr) continue;
            TKooZeile z;
            z.Idx = i;
            // On the text page the label is the content and goes into the fourth column, so the
            // first one shows the list position; the other point pages show the label first.
            z.Zellen = {Seite == ksTexte ? Nr(i + 1) : p->GetLabelStr(), Z2(p->P1.x), Z2(p->P1.y)};
            if (Seite == ksDimPkt || Seite == ksKontrPkt) z.Zellen.push_back(Tiefe(p->P1.z));
            if (Seite == ksTexte) z.Zellen.push_back(p->GetLabelStr());
            T.Zeilen.push_back(std::move(z));
        }
        break;
    case ksSchnitt:
        for (int i = 0; L && i < L->Count(); ++i) {
            const auto* s = dynamic_cast<const TSlLine*>(L->Get(i));
            if (s == nullptr) continue;
            // A spacing of 0 leaves both last cells blank. The visibility mark needs a spacing
            // above 0, because only then does the line have control points to show or hide.
            const bool mitAbst = s->KPntAbst != 0;
            T.Zeilen.push_back(
                {{s->GetLabelStr(), Z2(s->P1.x), Z2(s->P1.y), Z2(s->P2.x), Z2(s->P2.y), Z2(s->getLength2()),
                  mitAbst ? Z2(s->KPntAbst) : "", s->KPntAbst > 0 ? (s->ZeigeKPnts ? "✓" : "✗") : ""},
                 i});
        }
        break;
    default:
        break;
    }
    // An empty page still gets one blank row, so the result has at least one row in every case.
    if (T.Zeilen.empty()) T.Zeilen.push_back(TKooZeile{});
    return T;
}

// Fits a label to a pixel or character width as measured by TextBreite: too long is cut at the
// end, too short is padded in front, which aligns it to the right. Without a measuring function
// the label comes back unchanged. Each added space must make the measured text wider, since only
// that ends the padding loop.
std::string KooAuffuellen(std::string_view Label, int Breite, const TTextBreite& TextBreite)
{
    std::string s(Label);
    if (!TextBreite) return s;
    // Cut at the end (whole UTF-8 characters) while wider.
    while (!s.empty() && TextBreite(s) > Breite) {
        // Bytes of the form 10xxxxxx continue a character, so n steps back to its first byte
        // before erasing. "Σ" takes two bytes; dropping only the last would leave broken UTF-8.
        std::size_t n = s.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
        s.erase(n);
    }
    while (TextBreite(" " + s) <= Breite)
        s.insert(0, " ");
    return s;
}

// For each dimensioning point this writes a heading, one row per well with distance and logarithm,
// and then the sum, the mean and ARe. ARe is the exponential of the mean logarithm, which is the
// geometric mean of the distances: two wells at 10 and 40 give 2.3026 + 3.6889 = 5.9915, a mean of
// 2.9957 and ARe = 20.
TKooTabelle KooLnTabelle(int BrT, const TTextBreite& TextBreite, int Breite2)
{
    TKooTabelle T = Kopf(ksLn, BrT, false);
    const auto W = LnBrunnen(BrT);
    // LnBrunnen returns nothing when BrLst is null, so passing this test also guarantees that
    // BrLst can be used below.
    if (DpLst == nullptr || DpLst->istLeer() || W.empty()) {
        T.Zeilen.push_back(TKooZeile{});
        return T;
    }
    const int n = BrLst->BrZ;
    // The three labels depend only on the column width and the well count, so they are built once
    // and reused for every point.
    const std::string SummeLab = KooAuffuellen("Σ", Breite2 - 5, TextBreite);
    const std::string MittelLab =
        KooAuffuellen("1/" + Nr(n) + "∙Σ ln(xᵢ)", static_cast<int>(Round(1.25 * Breite2)), TextBreite);
    const std::string AReLab = KooAuffuellen("⇒ARe", Breite2 + 15, TextBreite);
    const double minAbst = GrfOpt.WkdMinAbst;
    const auto Ln = [](double x) { return istBad(x) ? std::string("-") : FloatToStrLike("##.####", x); };
    for (int d = 0; d < DpLst->Count(); ++d) {
        const TDimPnt* P = DpLst->GetDimPnt(d);
        if (P == nullptr) continue;
        // The blank separator row belongs to no point and gets Idx -1; the other rows of a block
        // carry the index of their point.
        if (d > 0) T.Zeilen.push_back({{"", "", ""}, -1});
        T.Zeilen.push_back({{"",
                             "Dp " + Nr(d + 1) + ": (" + Trim(FloatToStrLike("########.##", P->P1.x)) +
                                 " | " + Trim(FloatToStrLike("########.##", P->P1.y)) + ")",
                             ""},
                            d});
        double Summe = 0;
        for (const auto& [Label, B] : W) {
            double dist = std::hypot(B.x - P->P1.x, B.y - P->P1.y);
            // A well closer than the smallest distance counts as standing at that distance: with
            // 0.5 as the minimum, a well at 0.2 is listed and summed as 0.5, ln = -0.6931. This
            // keeps a near well from dominating the mean.
            if (notBad(minAbst) && dist < minAbst) dist = minAbst;
            // A well on the point without a smallest distance has no logarithm.
            const double ln = dist > 0 ? std::log(dist) : cUndef;
            // One missing logarithm makes the sum undefined and it stays so, so that sum, mean and
            // ARe of this point all show "-" instead of a value that leaves a well out. The next
            // point starts again from 0.
            Summe = istBad(Summe) || istBad(ln) ? cUndef : Summe + ln;
            T.Zeilen.push_back({{Label, FloatToStrLike("####.##", dist), Ln(ln)}, d});
        }
        const double Mittel = istBad(Summe) || n <= 0 ? cUndef : Summe / n;
        T.Zeilen.push_back({{"", SummeLab, Ln(Summe)}, d});
        T.Zeilen.push_back({{"", MittelLab, Ln(Mittel)}, d});
        T.Zeilen.push_back({{"", AReLab, Ln(istBad(Mittel) ? cUndef : std::exp(Mittel))}, d});
    }
    return T;
}

std::string KooAnzahlText(int Seite, int BrT)
{
    const TGraphicLst* L = KooSeitenLst(Seite);
    int n = L ? L->Count() : 0;
    // A filter string is a single list element however many filters it holds, so for type 3 BrZ is
    // shown instead of the element count.
    if (Seite == ksBrunnen && BrT == 3 && BrLst) n = BrLst->BrZ;
    return "#" + Nr(n);
}

std::string KooDruckTitel(int Seite)
{
    if (Seite == ksLn) return "Logarithmen der Entfernungen: Dimensionierungspunkte - Brunnen";
    return "Koordinaten: " +
           (Seite == ksDimPkt ? std::string("Dimensionierungspunkte") : KooSeitenName(Seite));
}

bool KooSeiteDruckbar(int Seite, int BrT)
{
    if (!KooSeiteSichtbar(Seite, BrT)) return false;
    // The logarithm table needs both wells and points; the general test below would look at DpLst
    // alone.
    if (Seite == ksLn) return istTiefBrTyp(BrT) && BrLst && BrLst->NichtLeer() && DpLst && DpLst->NichtLeer();
    const TGraphicLst* L = KooSeitenLst(Seite);
    return L != nullptr && L->NichtLeer();
}

std::vector<int> KooDruckSeiten(int BrT)
{
    std::vector<int> S;
    for (int s = 0; s < cKooSeiten; ++s) {
        // Wells, dimensioning and time points print for types 1 to 3 only.
        if ((s == ksBrunnen || s == ksDimPkt || s == ksZeitPkt) && !istTiefBrTyp(BrT)) continue;
        if (KooSeiteDruckbar(s, BrT)) S.push_back(s);
    }
    return S;
}

// ---------------------------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------------------------

std::string NaechsteNr(const TGraphicLst& L)
{
    // The next label is one above the largest numeric label, but at least the element count plus
    // one; labels that are not numbers are ignored. "1", "7" and "A" give max(8, 4) = 8, while "A"
    // and "B" give max(1, 3) = 3. The 64-bit sum cannot overflow when a label already holds the
    // largest 32-bit number.
    std::int64_t m = 0;
    for (int i = 0; i < L.Count(); ++i) {
        std::int32_t v = 0;
        if (TryStrToInt(Trim(L.Get(i)->GetLabelStr()), v)) m = std::max<std::int64_t>(m, v);
    }
    return std::to_string(std::max<std::int64_t>(m + 1, L.Count() + 1));
}

// Row counts from 1. The first row cannot go up, the last cannot go down, and a row outside 1 to
// Anzahl is refused in both directions.
bool KannVerschieben(int Anzahl, int Row, bool Hoch)
{
    if (Anzahl <= 1) return false;
    return Hoch ? Row > 1 && Row <= Anzahl : Row >= 1 && Row < Anzahl;
}

// Makes the three stored references follow their points when Idx and its neighbour change places;
// the list itself is swapped by the caller. Moving point 2 up turns 2 into 1 and 1 into 2, and 3
// stays. The else matters: without it a reference just moved to the neighbour would be moved
// straight back.
void VerschiebeDpNr(TDpLst& L, int Idx, bool Hoch)
{
    const int Nachbar = Hoch ? Idx - 1 : Idx + 1;
    for (std::int32_t* r : {&L.QMaxNr, &L.QPktNr, &L.ARePktNr}) {
        if (*r == Idx)
            *r = Nachbar;
        else if (*r == Nachbar)
            *r = Idx;
    }
}

// Takes a row counted from 1 and returns the row where the element now stands, so the selection
// can follow it; -1 means nothing was moved.
int KooVerschiebe(int Seite, int Row, bool Hoch)
{
    TGraphicLst* L = KooSeitenLst(Seite);
    if (L == nullptr || !KannVerschieben(L->Count(), Row, Hoch)) return -1;
    const int i = Row - 1;
    const int j = Hoch ? i - 1 : i + 1;
    if (L == DpLst.get()) VerschiebeDpNr(*DpLst, i, Hoch);
    L->Tausche(i, j);
    return j + 1;
}

// Returns the list index of the new element, counted from 0 unlike the row from KooVerschiebe, or
// -1 when the page takes no insertion. Auswahl 1 asks for a circle on the line pages and for a
// single filter on the well page of type 3; other values give a line or a filter string.
int KooEinfuegen(int Seite, int BrT, int Auswahl, int SelRow)
{
    TGraphicLst* L = KooSeitenLst(Seite);
    if (L == nullptr || Seite == ksLn) return -1;
    // SelRow counts from 1, so used as an index from 0 it points just behind the selected row: row
    // 2 puts the new element at index 2, the third place. Row 0 inserts at the front, and a row
    // past the end appends.
    const int hinter = L->istLeer() ? 0 : std::clamp(SelRow, 0, L->Count());
    switch (Seite) {
    case ksGrube:
    case ksHilfs: {
        auto& LL = static_cast<TLineLst&>(*L);
        // Lines and circles are appended with an Id of their own, so a later conversion takes the
        // new object alone and not a neighbouring group.
        const std::int32_t id = NeueId(LL);
        std::unique_ptr<TCurveObj> o;
        if (Auswahl == 1)
            o = Seite == ksGrube ? std::unique_ptr<TCurveObj>(std::make_unique<TGrCircle>())
                                 : std::unique_ptr<TCurveObj>(std::make_unique<THlCircle>());
        else
            o = Seite == ksGrube ? std::unique_ptr<TCurveObj>(std::make_unique<TGrLine>())
                                 : std::unique_ptr<TCurveObj>(std::make_unique<THlLine>());
        o->Id = id;
        NeuIn(*L, std::move(o), L->Count());
        return L->Count() - 1;
    }
    case ksBrunnen:
        if (BrT == 3) {
            if (Auswahl == 1) {
                auto f = std::make_unique<TSpPnt>();
                f->SetLabelStr(Nr(BrLst->BrZ + 1));
                NeuIn(*L, std::move(f), hinter);
            }
            else
                NeuIn(*L, std::make_unique<TSpLine>(), hinter);
        }
        else {
            auto b = std::make_unique<TBrPnt>();
            b->SetLabelStr(NaechsteNr(*L));
            NeuIn(*L, std::move(b), hinter);
        }
        return hinter;
    case ksSchlitze: {
        auto s = std::make_unique<TSiLine>();
        s->SetLabelStr(NaechsteNr(*L));
        NeuIn(*L, std::move(s), L->Count());
        return L->Count() - 1;
    }
    case ksDimPkt: {
        auto p = std::make_unique<TDimPnt>();
        p->SetLabelStr(NaechsteNr(*L));
        // Has to use the same index as the insertion that follows, or the references would end up
        // on neighbouring points.
        DpNrNachEinfuegen(hinter);
        NeuIn(*L, std::move(p), hinter);
        return hinter;
    }
    case ksKontrPkt:
    case ksZeitPkt: {
        std::unique_ptr<TAbsPnt> p;
        if (Seite == ksKontrPkt)
            p = std::make_unique<TKPnt>();
        else
            p = std::make_unique<TZPnt>();
        p->SetLabelStr(NaechsteNr(*L));
        NeuIn(*L, std::move(p), hinter);
        return hinter;
    }
    case ksSchnitt:
        SlLst->Add(std::make_unique<TSlLine>());
        return L->Count() - 1;
    case ksTexte:
        NeuIn(*L, std::make_unique<TTextPnt>(), hinter);
        return hinter;
    default:
        return -1;
    }
}

// Returns false without changing anything when the page has no list, when it is the logarithm page
// or when Idx leads to no object.
bool KooLoesche(int Seite, int Idx)
{
    TGraphicLst* L = KooSeitenLst(Seite);
    if (L == nullptr || Seite == ksLn || L->Get(Idx) == nullptr) return false;
    TUndoRec r;
    r.Action = udDel;
    r.Lst = L;
    r.grpIdx = -1;
    // The object taken out of the list is handed to the undo record instead of being freed,
    // together with the list it came from, so that the deletion can be taken back.
    r.SetzeGeloescht(L->Delete(Idx));
    UndoStack.Push(r);
    // The pits must not keep a line that left the list.
    if (L == GrLst.get()) {
        GrubenManager.Init(GrLst.get());
        if (DistLst) DistLst->BuildLst();
    }
    // Comparing the lists instead of the page numbers covers the well page and the slit page with
    // one test.
    if (L == BrLst.get() || L == DpLst.get()) FensterNachricht(fcNeuBerechnen, 4, true);
    return true;
}

bool KooDrehe(int Seite, int Idx)
{
    TGraphicLst* L = KooSeitenLst(Seite);
    if (L == nullptr) return false;
    // An index without an object gives null, which the casts below turn into false, so no separate
    // check is needed.
    TGraphicObj* o = L->Get(Idx);
    if (Seite == ksGrube || Seite == ksHilfs) {
        auto* l = dynamic_cast<TLine*>(o);
        if (l == nullptr) return false; // circles and arcs stay
        l->Turn();
        return true;
    }
    if (Seite == ksSchlitze || Seite == ksSchnitt) {
        auto* l = dynamic_cast<TLineArc*>(o);
        if (l == nullptr) return false;
        std::swap(l->P1, l->P2);
        // The control points of a section line run from its new start.
        if (auto* sl = dynamic_cast<TSlLine*>(l); sl != nullptr && sl->KPntAbst > 0)
            sl->ErzeugeKPnts(sl->KPntAbst);
        return true;
    }
    return false;
}

void KooNummeriere(int Seite)
{
    TGraphicLst* L = KooSeitenLst(Seite);
    if (L == nullptr) return;
    std::int32_t i = 1;
    L->SetNumbers(i);
}

void KooSortiere(int Seite)
{
    if (Seite == ksGrube && GrLst) {
        // Sorting changes the order of the pit lines, so the data derived from them is renewed
        // afterwards: first the partial pits, then the pit manager, then the distance lines.
        GrLst->Sort();
        GrLst->FindeTeilgruben();
        GrubenManager.Init(GrLst.get());
        if (DistLst) DistLst->BuildLst();
    }
    else if (Seite == ksHilfs && HlLst)
        HlLst->Sort();
    else if (Seite == ksSchlitze) {
        // BrLst serves wells as well as slits; the cast lets only a slit list through. Renumbering
        // afterwards makes the labels follow the new order.
        if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) {
            si->Sortieren();
            KooNummeriere(ksSchlitze);
        }
    }
}

std::string KooWandelFrage(int Seite)
{
    const bool vonGrube = Seite == ksGrube;
    return std::string("Diese ") + (vonGrube ? "Baugrubenlinien" : "Hilfslinien") + " in " +
           (vonGrube ? "Hilfslinien" : "Baugrubenlinien") + " umwandeln?";
}

// Moves the selected pit line to the auxiliary lines or the other way round, together with
// everything that shares its Id. A single circle stays a circle, a single arc is refused, and the
// members of a group become straight lines between their end points. The new objects are inserted
// first and the old ones deleted last, so a refusal leaves both lists as they were.
bool KooWandle(int Seite, int Idx)
{
    if (Seite != ksGrube && Seite != ksHilfs) return false;
    TLineLst& Von = Seite == ksGrube ? *GrLst : *HlLst;
    TLineLst& Nach = Seite == ksGrube ? *HlLst : *GrLst;
    const auto* sel = dynamic_cast<const TCurveObj*>(Von.Get(Idx));
    if (sel == nullptr) return false;
    const bool zuGrube = Seite == ksHilfs;
    const std::int32_t id = sel->Id;
    // Fetched once, before anything is inserted, so that a group stays a group: four lines with Id
    // 3 moved into a list whose largest Id is 7 all get Id 8. Asking again for each line would
    // split them up.
    const std::int32_t neueId = NeueId(Nach);
    auto NeueLinie = [&](const TVector3& A, const TVector3& B) {
        std::unique_ptr<TLine> l;
        if (zuGrube)
            l = std::make_unique<TGrLine>();
        else
            l = std::make_unique<THlLine>();
        l->Init(A, B);
        l->Id = neueId;
        return l;
    };
    std::vector<int> weg;
    if (Von.CountId(id) == 1) {
        if (const auto* c = dynamic_cast<const TCircle*>(sel)) {
            std::unique_ptr<TCircle> k;
            if (zuGrube)
                k = std::make_unique<TGrCircle>();
            else
                k = std::make_unique<THlCircle>();
            k->Init(c->P1, c->R);
            k->Id = neueId;
            Nach.Insert(std::move(k));
        }
        else if (dynamic_cast<const TArc*>(sel) != nullptr)
            return false;
        else if (const auto* l = dynamic_cast<const TLine*>(sel))
            Nach.Insert(NeueLinie(l->P1, l->P2));
        else
            return false;
        weg.push_back(Idx);
    }
    else {
        for (int i = 0; i < Von.Count(); ++i) {
            const auto* l = dynamic_cast<const TLineArc*>(Von.Get(i));
            if (l == nullptr || l->Id != id) continue;
            Nach.Insert(NeueLinie(l->P1, l->P2));
            weg.push_back(i);
        }
        if (weg.empty()) return false;
    }
    // Deletes from the back, because each deletion shifts the later elements down. For the indices
    // 2, 3 and 4 a forward run would remove 2 and then, at index 3, the element that used to be 4.
    for (auto it = weg.rbegin(); it != weg.rend(); ++it)
        Von.DeleteAndFree(*it);
    // The pit list is either source or target, so it has changed in both directions and its
    // derived data is always rebuilt. The GrubenRandNass call is repeated only while ZeigeNass is
    // on.
    GrubenManager.Init(GrLst.get());
    if (DistLst) DistLst->BuildLst();
    if (GrfState.ZeigeNass && DpLst) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    GrfState.SetChanged();
    return true;
}

// Switches the layers to those of the well type and returns the previous state as text, which the
// caller must keep for KooLayerZurueck. The old state has to be read before SetLayer overwrites
// it. The number setting for lyBrPnt is carried across, so the user's choice there outlasts the
// switch.
TKooLayer KooLayerSetzen(int BrT)
{
    TKooLayer alt{LayerToStr(GrfOpt.Layer), LayerToStr(GrfOpt.Nummern)};
    const bool brNr = GrfOpt.Nummern[lyBrPnt];
    GrfOpt.SetLayer(static_cast<std::uint8_t>(BrT));
    GrfOpt.Nummern[lyBrPnt] = brNr;
    return alt;
}

// Counterpart of KooLayerSetzen: puts back both sets, layers and numbers, from the texts saved
// there.
void KooLayerZurueck(const TKooLayer& L)
{
    StrToLayer(L.Layer, GrfOpt.Layer);
    StrToLayer(L.Nummern, GrfOpt.Nummern);
}
