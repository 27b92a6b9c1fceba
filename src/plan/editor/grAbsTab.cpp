/*
 * Builds the result tables for wells, filters, slots, dimensioning points and control points as
 * plain text and finds the graphic object behind a table row. A fill function starts with Tabelle,
 * appends its rows with Zeile and ends with MindestensEineZeile. Row 0 is the heading, and Objekte
 * runs parallel to Zellen with the list index of the row's object, or -1 for none.
 * AbsObjektDerZeile reads this index back, and AbsHervorheben uses it to draw the object
 * highlighted. Settings come in through TAbsKontext, while heights are converted with the global
 * Prj.
 */
#include "grAbsTab.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"
#include "rep0.h"

#include <cmath>

namespace {

// A number that can be shown: defined and finite.
bool Zeigbar(double x)
{
    return notBad(x) && std::isfinite(x);
}

// Two decimals, empty when the value cannot be shown.
std::string Zahl(double x, int nk = 2)
{
    return Zeigbar(x) ? FloatToStrDec(x, nk) : std::string();
}

// A depth in the project's height system.
std::string Tiefe(double z)
{
    return Zahl(Prj.FilterNN(z));
}

// The difference of two values; undefined when either is.
double Differenz(double a, double b)
{
    return Zeigbar(a) && Zeigbar(b) ? a - b : cUndef;
}

// Rounded to n decimals, undefined kept.
double Gerundet(double x, int n)
{
    return Zeigbar(x) ? RoundToDec(x, n) : cUndef;
}

// A table of the header's columns.
TAbsTabelle Tabelle(std::vector<std::string> Kopf)
{
    TAbsTabelle T;
    T.Zellen.push_back(std::move(Kopf));
    T.Objekte.push_back(-1);
    return T;
}

// Brings the row to the width of the heading, filling up with empty cells or cutting off, so
// Tabelle must have made the heading first. Both vectors grow together, which keeps row numbers
// and object indexes aligned.
void Zeile(TAbsTabelle& T, std::vector<std::string> Zellen, std::int64_t Obj)
{
    Zellen.resize(T.Zellen.front().size());
    T.Zellen.push_back(std::move(Zellen));
    T.Objekte.push_back(Obj);
}

// An empty list: one empty data row.
void MindestensEineZeile(TAbsTabelle& T)
{
    if (T.RowCount() < 2) Zeile(T, {}, -1);
}

// A static string, so that Zelle can return a reference even for a cell that does not exist.
const std::string& Leer()
{
    static const std::string s;
    return s;
}

} // namespace

// Positions outside the table give an empty text instead of an error. The reference refers into
// the table and does not outlive a change to its rows.
const std::string& TAbsTabelle::Zelle(int col, int row) const
{
    if (row < 0 || row >= RowCount()) return Leer();
    const auto& z = Zellen[static_cast<std::size_t>(row)];
    if (col < 0 || col >= static_cast<int>(z.size())) return Leer();
    return z[static_cast<std::size_t>(col)];
}

TAbsKontext AbsKontextAusPrj(int BrT)
{
    TAbsKontext K;
    K.BrT = BrT;
    K.Ungesp = Prj.GwL.istUngesp();
    K.Gesp = Prj.GwL.istGesp();
    K.WkZeit = Wk2DOpt.istWkZeit();
    K.WkTag = Wk2DOpt.WkTag;
    K.tInStd = Prj.Opt.tInStd;
    K.nk = 2;
    // Undefined here switches off the comparison with the depth in DpRoteSpalte. The test uses the
    // project's own BrT, not the parameter.
    K.brTiefe = Prj.Opt.BrT == 4 ? cUndef : GrfOpt.BrTiefe;
    K.mitKtrlW = KpLst && KpLst->HatKontrollwerte();
    return K;
}

// The water column from level to bottom, limited by the length if one is given and by mEff if Gesp
// is set. With length 5, depth 12 and level 8 it is 4; with Gesp and mEff 3 it is 3. A level below
// the bottom, say 13, gives -1 and is not raised to 0, so the lack shows in the difference.
double BerechneHVhd(double Laenge, double Tiefe, double Stand, bool Gesp, double mEff)
{
    double h = Differenz(Tiefe, Stand);
    if (!Zeigbar(h)) return cUndef;
    if (Zeigbar(Laenge)) h = std::min(Laenge, h);
    if (Gesp && Zeigbar(mEff)) h = std::min(h, mEff);
    return h;
}

// Shared by FuelleBrGrid and FuelleVLanzGrid, which fill the cells by index: 4 required, 5
// available, 6 difference.
std::vector<std::string> BrKopf()
{
    return {"Nr", "x", "y", "H", "h' erf.", "h' vhd.", "Δ"};
}

std::vector<std::string> SiKopf()
{
    return {"Nr", "x1", "y1", "x2", "y2", "h' vhd."};
}

// WkTag is in days: 1.5 appears as 36 hours on screen if hours are selected, but stays 1.5 days in
// print.
std::string ZeitKopf(const TAbsKontext& K, bool Druck)
{
    if (K.tInStd && !Druck) return "h = " + Zahl(K.WkTag * 24);
    return "d = " + Zahl(K.WkTag);
}

namespace {

std::string AbsenkKopf(const TAbsKontext& K, bool Druck)
{
    if (K.WkZeit) return ZeitKopf(K, Druck);
    return K.Ungesp ? "Absenkung" : "Entspann.";
}

} // namespace

// DpRoteSpalte returns the column numbers 4 and 5 of this heading, so a change of the order must
// be made there too.
std::vector<std::string> DpKopf(const TAbsKontext& K, bool Druck)
{
    return {"Nr", "x", "y", K.Ungesp ? "Absenkziel" : "Ziel", AbsenkKopf(K, Druck), "Δ"};
}

// Without control values the last column remains with an empty heading, so the width is the same
// in both cases.
std::vector<std::string> KpKopf(const TAbsKontext& K, bool Druck)
{
    return {"Nr", "x", "y", AbsenkKopf(K, Druck), K.mitKtrlW ? "Kontrollwert" : ""};
}

// The last three cells need a positive QBem and a level s. With bottom 12, s 8, required 3.456 and
// no limit by mEff, the row shows 3.46, 4 and 0.54. An undefined or negative s leaves them empty,
// and for s = 0 that text stands in place of the available length.
TAbsTabelle FuelleBrGrid(const TBrLst& Br, const TDpLst& Dp, const TAbsKontext& K)
{
    TAbsTabelle T = Tabelle(BrKopf());
    const bool mitQ = Dp.QBem > 0;
    for (int i = 0; i < Br.Count(); ++i) {
        const TBrPnt* b = Br.GetBrPnt(i);
        if (b == nullptr) continue;
        std::vector<std::string> z{
            b->GetLabelStr(), Zahl(b->P1.x), Zahl(b->P1.y), Tiefe(b->P1.z), "", "", ""};
        const double s = b->Absenk;
        if (mitQ && Zeigbar(s) && s > 0) {
            // Rounded before the subtraction, so that the difference fits the required length as
            // displayed.
            const double erf = Gerundet(b->FilErf, K.nk);
            const double vhd = BerechneHVhd(cUndef, b->P1.z, s, K.Gesp, Br.mEff);
            z[4] = Zahl(erf, K.nk);
            z[5] = Zahl(vhd, K.nk);
            z[6] = Zahl(Differenz(vhd, erf), K.nk);
        }
        else if (mitQ && s == 0) {
            z[4] = Zahl(b->FilErf);
            z[5] = "s = 0";
        }
        // The list index i is stored and not the row number, because skipped null entries make the
        // two drift apart.
        Zeile(T, std::move(z), i);
    }
    MindestensEineZeile(T);
    return T;
}

// Lists filters on a string and single filters in one table. A filter without a label gets its
// running row number, and single filters are marked with " *". Entries of neither kind are left
// out.
TAbsTabelle FuelleVLanzGrid(const TSpBrLst& Sp, const TAbsKontext& K)
{
    TAbsTabelle T = Tabelle(BrKopf());
    int Nr = 0;
    const auto zeile = [&](const TSpPnt& f, bool Einzel, int i, int j) {
        ++Nr;
        std::string Name = f.GetLabelStr();
        if (Name.empty()) Name = std::to_string(Nr);
        if (Einzel) Name += " *";
        std::vector<std::string> z{Name, Zahl(f.P1.x), Zahl(f.P1.y), Zahl(f.P1.z), "", "", ""};
        const double s = f.Absenk;
        // On a string, zero values stay empty and the filter length limits the water column. A
        // single filter shows zeros as well and has no limit by length.
        if (!Einzel) {
            if (Zeigbar(f.FilErf) && f.FilErf != 0) z[4] = Zahl(f.FilErf);
            if (Zeigbar(s) && s != 0) {
                const double vhd = BerechneHVhd(f.FilLen, f.P1.z, s, K.Gesp, Sp.mEff);
                z[5] = Zahl(vhd, K.nk);
                z[6] = Zahl(Differenz(vhd, f.FilErf), K.nk);
            }
        }
        else {
            const double vhd = BerechneHVhd(cUndef, f.P1.z, s, K.Gesp, Sp.mEff);
            z[4] = Zahl(f.FilErf, K.nk);
            z[5] = Zahl(vhd, K.nk);
            z[6] = Zahl(Differenz(vhd, f.FilErf), K.nk);
        }
        // Packs both indexes into one number, i in the lower and j in the upper 32 bits: i = 2 and
        // j = 3 give 12884901890. AbsObjektDerZeile takes them apart again.
        Zeile(T, std::move(z), static_cast<std::int64_t>(i) | (static_cast<std::int64_t>(j) << 32));
    };
    for (int i = 0; i < Sp.Count(); ++i) {
        if (Sp.istFilterstrang(i)) {
            const int n = Sp.FilterAufStrang(i);
            for (int j = 0; j < n; ++j)
                if (const TSpPnt* f = Sp.SpFPnts(i, j)) zeile(*f, false, i, j);
        }
        else if (Sp.istEinzelfilter(i)) {
            if (const TSpPnt* f = Sp.SpFPnts(i, 0)) zeile(*f, true, i, 0);
        }
    }
    MindestensEineZeile(T);
    return T;
}

// The number counts the rows shown, while the object index is the place in the list: with a null
// entry at index 0, the line at index 1 gets number 1.
TAbsTabelle FuelleSiGrid(const TBrLst& Si)
{
    TAbsTabelle T = Tabelle(SiKopf());
    int Nr = 0;
    for (int i = 0; i < Si.Count(); ++i) {
        const TSiLine* s = Si.GetSiSchl(i);
        if (s == nullptr) continue;
        // The water column is the same in either height system: depth minus level.
        Zeile(T,
              {std::to_string(++Nr), Zahl(s->P1.x), Zahl(s->P1.y), Zahl(s->P2.x), Zahl(s->P2.y),
               Zahl(Differenz(s->P1.z, s->Absenk))},
              i);
    }
    MindestensEineZeile(T);
    return T;
}

TAbsTabelle FuelleDpGrid(const TDpLst& Dp, const TAbsKontext& K)
{
    TAbsTabelle T = Tabelle(DpKopf(K, false));
    for (int i = 0; i < Dp.Count(); ++i) {
        const TDimPnt* d = Dp.GetDimPnt(i);
        if (d == nullptr) continue;
        std::vector<std::string> z{d->GetLabelStr(), Zahl(d->P1.x), Zahl(d->P1.y), Tiefe(d->P1.z), "", ""};
        // Absenk decides whether the row has results, even when the time-dependent AbsZeit is the
        // value shown.
        if (Zeigbar(d->Absenk)) {
            const double s = K.WkZeit ? d->AbsZeit : d->Absenk;
            z[4] = Zahl(Prj.FilterNN(s), K.nk);
            // Calculated from depths, not from converted heights, so the sign does not depend on
            // the height system. A drawdown of 6.2 against a target of 6.5 gives -0.3, and the
            // minus marks a target not reached.
            z[5] = Zahl(Differenz(s, d->P1.z), K.nk);
        }
        Zeile(T, std::move(z), i);
    }
    MindestensEineZeile(T);
    return T;
}

TAbsTabelle FuelleKpGrid(const TKpLst& Kp, const TAbsKontext& K)
{
    TAbsTabelle T = Tabelle(KpKopf(K, false));
    for (int i = 0; i < Kp.Count(); ++i) {
        const TKPnt* k = Kp.GetKPnt(i);
        if (k == nullptr) continue;
        std::vector<std::string> z{k->GetLabelStr(), Zahl(k->P1.x), Zahl(k->P1.y), "", ""};
        if (K.WkZeit) {
            z[3] = Zahl(Prj.FilterNN(k->AbsZeit), K.nk);
            // A missing value is shown as a dash in the time-dependent case; otherwise the cell
            // stays empty.
            if (z[3].empty()) z[3] = "-";
        }
        else
            z[3] = Zahl(Prj.FilterNN(k->Absenk), K.nk);
        if (K.mitKtrlW) z[4] = Tiefe(k->P1.z);
        Zeile(T, std::move(z), i);
    }
    MindestensEineZeile(T);
    return T;
}

// The value sits in different list classes depending on the type. If PrjBrT and the actual class
// of the list do not match, the casts give null and the result is undefined.
double AbsSEB(const TBrLst& Br, int PrjBrT)
{
    if (PrjBrT == 3) {
        const auto* sp = dynamic_cast<const TSpBrLst*>(&Br);
        return sp != nullptr ? sp->sEB : cUndef;
    }
    if (PrjBrT == 1 || PrjBrT == 2) {
        const auto* tb = dynamic_cast<const TTBrLst*>(&Br);
        return tb != nullptr ? tb->sEB : cUndef;
    }
    return cUndef;
}

double ErsteFilterLaenge(const TBrLst& Br)
{
    const auto* sp = dynamic_cast<const TSpBrLst*>(&Br);
    const TSpPnt* f = sp != nullptr ? sp->FindeErstenFilter() : nullptr;
    return f != nullptr ? f->FilLen : cUndef;
}

// Looks at the displayed text, not at the number: a minus sign anywhere means red, an empty cell
// does not.
bool BrDeltaRot(const std::string& Text)
{
    return !Text.empty() && Text.find('-') != std::string::npos;
}

int DpRoteSpalte(const TDpLst& Dp, const TAbsTabelle& T, int Row, double brTiefe)
{
    if (Dp.istLeer() || Row < 1 || Row >= T.RowCount()) return -1;
    const std::int64_t idx = T.Objekte[static_cast<std::size_t>(Row)];
    const TDimPnt* d = idx >= 0 && idx < Dp.Count() ? Dp.GetDimPnt(static_cast<int>(idx)) : nullptr;
    if (d == nullptr) return -1;
    if (Zeigbar(d->Absenk) && Zeigbar(brTiefe) && std::abs(d->Absenk - brTiefe) < 0.01) return 4;
    return BrDeltaRot(T.Zelle(5, Row)) ? 5 : -1;
}

std::string AbsSeitenTitel(TAbsSeite Seite, bool Ungesp)
{
    if (Seite == asBrunnen || Seite == asSchlitze) return "Wasserstand";
    return Ungesp ? "Absenkziel" : "Entspannung";
}

std::string AbsDruckTitel(TAbsSeite Seite, bool Ungesp)
{
    const char* was = "";
    switch (Seite) {
    case asBrunnen:
        was = "Brunnen";
        break;
    case asSchlitze:
        was = "Sickerschlitze";
        break;
    case asDimPunkte:
        was = "Dimensionierungspunkte";
        break;
    case asKontrollPunkte:
        was = "Kontrollpunkte";
        break;
    }
    return repTxt(AbsSeitenTitel(Seite, Ungesp)) + repTxt(": ") + repTxt(was);
}

// A requested page that is out of range or hidden is replaced by the one that suits BrT; if that
// is hidden too, the first visible page is taken. With no page visible the result is a hidden one.
// Sichtbar is indexed by the page values.
int AbsStartSeite(int Gewuenscht, int BrT, const bool (&Sichtbar)[4])
{
    int s = Gewuenscht;
    if (s < 0 || s > 3 || !Sichtbar[s]) s = (BrT >= 1 && BrT <= 3) ? asBrunnen : asSchlitze;
    if (!Sichtbar[s])
        for (int i = 0; i < 4; ++i)
            if (Sichtbar[i]) return i;
    return s;
}

namespace {

// Wells and slots share BrLst. The pointer is not owned and is null while the list does not exist.
TGraphicLst* AbsListe(TAbsSeite Seite)
{
    switch (Seite) {
    case asBrunnen:
    case asSchlitze:
        return BrLst.get();
    case asDimPunkte:
        return DpLst.get();
    case asKontrollPunkte:
        return KpLst.get();
    }
    return nullptr;
}

TLayer AbsLayer(TAbsSeite Seite)
{
    switch (Seite) {
    case asDimPunkte:
        return lyDPnt;
    case asKontrollPunkte:
        return lyKPnt;
    case asBrunnen:
    case asSchlitze:
        break;
    }
    return lyBrPnt;
}

} // namespace

// The table must have been filled from the current list and for the same BrT, since the stored
// number is used as an index without further checks. Heading, filler rows and rows outside the
// table give null.
TGraphicObj* AbsObjektDerZeile(TAbsSeite Seite, const TAbsTabelle& T, int Row, int BrT)
{
    const TGraphicLst* L = AbsListe(Seite);
    if (L == nullptr || Row < 1 || Row >= T.RowCount()) return nullptr;
    const std::int64_t v = T.Objekte[static_cast<std::size_t>(Row)];
    if (v < 0) return nullptr;
    // For this type the number holds two indexes, as packed in FuelleVLanzGrid: 12884901890 gives
    // i = 2 and j = 3.
    if (Seite == asBrunnen && BrT == 3) {
        const int i = static_cast<int>(v & 0xFFFFFFFF);
        const int j = static_cast<int>(v >> 32);
        return BrLst ? BrLst->SpFPnts(i, j) : nullptr;
    }
    return L->Get(static_cast<int>(v));
}

// Returns the highlighted object, or null if nothing was drawn, as in the section view or with the
// layer hidden.
TGraphicObj* AbsHervorheben(TAbsSeite Seite, const TAbsTabelle& T, int Row, int BrT)
{
    if (GrfState.istSchnitt()) return nullptr;
    const TGraphicLst* L = AbsListe(Seite);
    if (L == nullptr) return nullptr;
    const bool sichtbar = GrfOpt.Layer[AbsLayer(Seite)];
    if (Seite == asBrunnen && L->NichtLeer() && !sichtbar) return nullptr;
    // The view is refreshed before the highlight is drawn, or the refresh would paint over it. For
    // points on a hidden layer the refresh still takes place, but nothing is highlighted.
    FensterRefresh();
    TPlCanvas* Can = Scene().Fenster.Canvas;
    TGraphicObj* o = sichtbar ? AbsObjektDerZeile(Seite, T, Row, BrT) : nullptr;
    if (o == nullptr || Can == nullptr) return nullptr;
    o->DrawHighlighted(*Can);
    return o;
}
