/*
 * Turns the selected scene object into up to twelve editable rows and writes the edited rows back
 * to it with an undo record. BereiteVor sets the object, ZeigeObj picks the layout for its class,
 * and Eingabe marks a row as changed and updates the rows that depend on it. TBApplyClick checks
 * the rows and hands them to the write method of the class. Paging and switching the object kind
 * save pending changes first and then run ZeigeObj again. The methods share inspObj, the rows in
 * Zeile, the marks in Changed, the index FIndex and the record UndoRec, which ZeigeObj resets
 * before a layout fills them.
 */
#include "grObjInspKern.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "cmString.h"
#include "dnMathe.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grKooSys.h"
#include "ovcMask.h"
#include "plPrompt.h"

#include <algorithm>
#include <cmath>

namespace {

template <class T> T* Als(TGraphicObj* o)
{
    // A null object gives null here, so the callers can test the class without checking inspObj
    // first.
    return dynamic_cast<T*>(o);
}

// The mask also serves as a marker: KoordinateLeer takes a visible, editable row with exactly this
// mask for a coordinate that must not be empty.
const std::string cXMaske = "########.##";

double Gerundet(double x, const std::string& Maske)
{
    // Undefined, infinite and NaN values all become cUndef, so the rows know a single undefined
    // value. Others are rounded to what the mask can show: 12.346 under "####.##" becomes 12.35.
    if (istBad(x) || !std::isfinite(x)) return cUndef;
    return RoundToDec(x, InspMaskDecimals(Maske));
}

// A pen width from its row: whole pixels, 1 to 99 (what the row's mask holds).
std::int32_t StiftAus(double x)
{
    // The fraction is dropped first, then the value is clamped: 2.9 gives 2, 0.5 gives 1 and 150
    // gives 99. Clamping in 64 bits comes before the narrowing cast, so a large entry cannot wrap
    // around.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Trunc(x), 1, 99));
}

bool IstGrubenKlasse(const TGraphicObj* o)
{
    return dynamic_cast<const TGrLine*>(o) != nullptr || dynamic_cast<const TGrCircle*>(o) != nullptr;
}

// Tool numbers of the two rectangle tools.
constexpr int cWzHlRechteck = 6;
constexpr int cWzGrRechteck = 22;

} // namespace

int InspMaskDecimals(const std::string& Mask)
{
    // Counts the characters behind the point: "##.###" has six characters and its point at
    // position 2, which gives 3 decimals. A mask without a point, such as "###", stands for whole
    // numbers.
    const auto p = Mask.find('.');
    return p == std::string::npos ? 0 : static_cast<int>(Mask.size() - p - 1);
}

int InspCBIndexVon(const TObjInspKern& K, int Nr)
{
    // Translates a kind number into its position in the combo box. The two differ because empty
    // lists have no entry; -1 means that the kind is not offered at the moment.
    for (std::size_t i = 0; i < K.ObjCB.size(); ++i)
        if (K.ObjCB[i].second == Nr) return static_cast<int>(i);
    return -1;
}

TObjInspKern::TObjInspKern()
{
    isRelativ = Cfg.GrfAllg.RelativKoo;
    ErstelleObjCB();
}

// ---------------------------------------------------------------------------------------------
// Layout primitives
// ---------------------------------------------------------------------------------------------

void TObjInspKern::SetzeFeld(int i, const std::string& Label, const std::string& Mask, double Value,
                             bool TiefePruefen, bool Editierbar, int RelZu)
{
    // Fills a row twice over: Roh keeps the exact value, Wert the value rounded to the mask. RelZu
    // names the row with the matching coordinate of the first point, so that row must be filled
    // earlier. With x1 = 10 in row 1 and x2 = 13.5, a relative row 4 is labelled "Δx" and holds
    // 3.5.
    TInspZeile& z = Zeile[i];
    if (RelZu >= 1 && isRelativ) {
        if (i == 3)
            z.Label = "Δx";
        else if (i == 4)
            z.Label = Als<TSlLine>(inspObj) != nullptr ? "Δy" : "Δx";
        else
            z.Label = "Δy";
    }
    else
        z.Label = Label;
    double Roh = istBad(Value) || !std::isfinite(Value) ? cUndef : Value;
    if (RelZu > 0) {
        if (i >= 3 && i <= 5) RelPartner[i] = RelZu;
        RelSichtbar = true;
        TiefePruefen = false;
        if (isRelativ && notBad(Roh)) {
            const double p = Zeile[RelZu].Roh;
            if (notBad(p)) {
                Roh -= p;
                // Differences up to 0.001 are shown as a plain 0, while Roh keeps the small
                // remainder.
                Value = std::fabs(Roh) <= 0.001 ? 0 : Roh;
            }
        }
    }
    z.Maske = Mask;
    // The limits go back to "no lower limit" and cInspMax on each call, so a layout that needs its
    // own limits must set them after SetzeFeld.
    z.Lo = cUndef;
    z.Hi = cInspMax;
    z.Wert = Gerundet(Value, Mask);
    z.Roh = Roh;
    z.Modified = false;
    // The ends of the range pass through FilterNN like the depth itself. That conversion can
    // reverse their order, hence the swap.
    if (TiefePruefen && notBad(Prj.GwL.TSt)) {
        z.Lo = Prj.FilterNN(0);
        z.Hi = Prj.FilterNN(Prj.GwL.TSt);
        if (z.Lo > z.Hi) std::swap(z.Lo, z.Hi);
    }
    z.Editierbar = Editierbar;
}

// Ground surface to aquiclude for a depth row.
void TObjInspKern::TiefeWeit(int i)
{
    // Must run after SetzeFeld on the same row, which resets the limits. When a level or its
    // converted height is undefined, the limits set there stay in force.
    if (istBad2(Prj.GwL.TSt, Prj.GwL.TSp)) return;
    double lo = Prj.FilterNN(-Prj.GwL.TSp), hi = Prj.FilterNN(Prj.GwL.TSt);
    if (istBad2(lo, hi)) return;
    if (lo > hi) std::swap(lo, hi);
    Zeile[i].Lo = lo;
    Zeile[i].Hi = hi;
}

void TObjInspKern::SetzeZeilen(int n)
{
    // The row of the label gives way to the text field and stays hidden, so SetzeBeschrFld has to
    // run before this method.
    for (int i = 1; i <= 12; ++i)
        Zeile[i].Sichtbar = i <= n && i != idxBeschrFld;
    // Section lines have no depth rows, so their second point starts in row 3 instead of row 4.
    RelZeile = Als<TSlLine>(inspObj) != nullptr ? 3 : 4;
    FMaxIndex = n;
}

void TObjInspKern::SetzeBeschrFld(int i, const std::string& S)
{
    idxBeschrFld = i;
    BeschrSichtbar = true;
    BeschrText = S;
    BeschrModified = false;
    Zeile[i].Label = Als<TTextPnt>(inspObj) != nullptr ? "Text" : "Beschriftung";
    Zeile[i].LabelFarbe.reset();
    Zeile[i].Sichtbar = false;
    // With an undefined value and no right to edit, the row passes the range check and the check
    // for empty coordinates; the text itself lives in BeschrText.
    Zeile[i].Wert = cUndef;
    Zeile[i].Editierbar = false;
}

void TObjInspKern::FaerbeLabel(int i, double Ist, double Soll)
{
    // Both values are compared as displayed, with two decimals: 4.996 against 5.00 counts as
    // reached and turns green. An undefined actual value goes in unrounded and, being hugely
    // negative, lies below a defined target, so the label turns red.
    const double a = istBad(Ist) ? Ist : RoundToDec(Ist, 2);
    const double b = istBad(Soll) ? Soll : RoundToDec(Soll, 2);
    Zeile[i].LabelFarbe = a < b ? cInspRot : cInspGruen;
    Zeile[i].LabelFett = true;
}

void TObjInspKern::SetzeNavButtons()
{
    myLst = GetObjLst(inspObj);
    // Paging needs a second object to go to and can be switched off through BrowseLst.
    NavAktiv = myLst != nullptr && myLst->Count() > 1 && BrowseLst;
}

void TObjInspKern::ResetChanged()
{
    Changed.fill(false);
    for (TInspZeile& z : Zeile)
        z.Modified = false;
    BeschrModified = false;
}

bool TObjInspKern::IrgendwasGeaendert() const
{
    // Entries 1 to 12 belong to the rows, 13 to the colour and pen reset, 14 to changes made
    // outside the rows, such as the font. Entry 0 is unused and therefore skipped.
    return std::any_of(Changed.begin() + 1, Changed.end(), [](bool b) { return b; });
}

bool TObjInspKern::ExtraVerfuegbar() const
{
    // The result views are callbacks that the program may leave unset, and their button is offered
    // only when the callback exists. The font button needs none here.
    switch (Extra) {
    case exLogaTab:
        return static_cast<bool>(ExecLnTabDlg);
    case exAbsenkZP:
        return static_cast<bool>(ExecWStndZpDlg);
    case exAbsenkSl:
        return static_cast<bool>(ExecSlKpDlg);
    case exSchrift:
        return true;
    default:
        return false;
    }
}

void TObjInspKern::ErstelleObjCB()
{
    ObjCB.clear();
    // Null and empty lists get no entry, so the kind number is stored with the text. ObjCBCloseUp
    // uses that number as the index of its list table, and the numbers must match there.
    auto nimm = [this](const TGraphicLst* L, const char* Txt, int Nr) {
        if (L != nullptr && L->NichtLeer()) ObjCB.emplace_back(Txt, Nr);
    };
    // BrLst holds either wells or slots depending on the project type, so it appears under number
    // 2 or number 9, not under both.
    const bool TiefBr = Prj.istTiefBr();
    nimm(GrLst.get(), "Baugrube", 1);
    if (TiefBr) {
        nimm(BrLst.get(), "Brunnen", 2);
        nimm(DpLst.get(), "Dim.-Punkte", 3);
    }
    else if (Prj.istSiSchl())
        nimm(BrLst.get(), "Sickerschlitze", 9);
    nimm(KpLst.get(), "Kontrollpunkte", 4);
    if (TiefBr) nimm(ZpLst.get(), "Zeit-Punkte", 5);
    nimm(SlLst.get(), "Schnittlinien", 6);
    nimm(TxtLst.get(), "Texte", 7);
    nimm(HlLst.get(), "Hilfslinien", 8);
    nimm(DistLst.get(), "Abstandslinie", 11);
}

bool TObjInspKern::Rechteck() const
{
    // True while a rectangle tool is active and no object exists yet; the rows then describe the
    // rectangle being drawn.
    return inspObj == nullptr && (GrfState.Werkzeug == cWzHlRechteck || GrfState.Werkzeug == cWzGrRechteck);
}

bool TObjInspKern::WkZeit() const
{
    return Wk2DOpt.istWkZeit();
}

std::string TObjInspKern::Suffix() const
{
    if (!WkZeit() || istBad(GrfVrlZ.VorlZeit)) return "";
    return " (d=" + FloatToStrDec(GrfVrlZ.VorlZeit, 2) + ")";
}

std::string TObjInspKern::TiefeLabel() const
{
    return Prj.Opt.mitNN ? "Tiefe (NN)" : "Tiefe unter RwSp.";
}

std::string TObjInspKern::BrTiefeLabel() const
{
    return Prj.Opt.mitNN ? "Tiefe (NN)" : "Eintauchtiefe";
}

void TObjInspKern::SetzeFarbe(int z, TColor c)
{
    FarbeSichtbar = true;
    FarbZeile = z;
    Farbe = c;
}

// A flow row: per hour or per second as the project shows flows.
void TObjInspKern::SetzeFluss(int i, double Q, const std::string& Label, int EinheitRow)
{
    // Q is held in m³/s and converted for display only: 0.005 m³/s appears as 18 m³/h. The mask
    // changes with the unit, since the small values per second need six decimals.
    const bool proStd = Prj.Opt.qStd;
    SetzeFeld(i, Label, proStd ? "####.##" : "##.######", proStd ? ProStunde(Q) : Q, false, false);
    Zeile[EinheitRow].Einheit = proStd ? "m³/h" : "m³/s";
    Zeile[EinheitRow].EinheitUmschalten = true;
}

// ---------------------------------------------------------------------------------------------
// ZeigeObj: the layouts
// ---------------------------------------------------------------------------------------------

void TObjInspKern::ZeigeObj()
{
    // A layout sets just the things its class uses. Whatever the previous object left behind, such
    // as colours, units, the extra button or the label row, has to be cleared first.
    for (TInspZeile& z : Zeile) {
        z.LabelFarbe.reset();
        z.LabelFett = false;
        z.Einheit.clear();
        z.EinheitUmschalten = false;
    }
    RelSichtbar = false;
    RelPartner.fill(0);
    BeschrSichtbar = false;
    idxBeschrFld = -1;
    Extra = exKeine;
    ExtraHint.clear();
    FarbeSichtbar = false;
    ZeigenSichtbar = false;
    ZeigenHint.clear();
    const bool Text = Als<TTextPnt>(inspObj) != nullptr;
    StndSichtbar = Text;
    SetEditFldSichtbar = Text;
    if (!Text) BeschrBreit = false;
    FIndex = -1;
    // The record is emptied before the layout runs, because LayoutText and LayoutSlLine already
    // store the font and the display switch of the object in it.
    UndoRec.Init();
    NameLab.clear();

    // Without an object there is no list and no index; at most the rectangle being drawn gets
    // rows.
    if (inspObj == nullptr) {
        if (Rechteck()) LayoutRechteck();
        ResetChanged();
        return;
    }
    NameLab = GetObjTypName(inspObj);
    // Derived classes are tested ahead of their bases: a TSpPnt is also a TBrPnt and would
    // otherwise get the layout of an ordinary well.
    TGraphicObj* o = inspObj;
    if (auto* sp = Als<TSpPnt>(o))
        LayoutBrunnen(*sp, true);
    else if (auto* br = Als<TBrPnt>(o))
        LayoutBrunnen(*br, false);
    else if (auto* spl = Als<TSpLine>(o))
        LayoutSpLine(*spl);
    else if (auto* si = Als<TSiLine>(o))
        LayoutSiLine(*si);
    else if (auto* dp = Als<TDimPnt>(o))
        LayoutDimPnt(*dp);
    else if (auto* kp = Als<TKPnt>(o))
        LayoutKPnt(*kp);
    else if (auto* zp = Als<TZPnt>(o))
        LayoutZPnt(*zp);
    else if (auto* tx = Als<TTextPnt>(o))
        LayoutText(*tx);
    else if (auto* hl = Als<THlLine>(o))
        LayoutLinie(*hl, false);
    else if (auto* hc = Als<THlCircle>(o))
        LayoutKreis(*hc, false);
    else if (auto* gl = Als<TGrLine>(o))
        LayoutLinie(*gl, true);
    else if (auto* gc = Als<TGrCircle>(o))
        LayoutKreis(*gc, true);
    else if (auto* sl = Als<TSlLine>(o))
        LayoutSlLine(*sl);
    else if (auto* dl = Als<TDistLine>(o))
        LayoutDistLine(*dl);
    else
        SetzeZeilen(0);

    myLst = GetObjLst(inspObj);
    // An index already found by the layout, as for section lines, is kept; otherwise the list is
    // searched for an equal object.
    if (auto* p = dynamic_cast<TGraphicPnt*>(inspObj); p != nullptr && FIndex == -1)
        FIndex = FindeGleichesObj(p, myLst, true);
    // Needs myLst and FIndex, so it has to follow the two steps above.
    ZeichneHervorgehoben();
    GrfState.KlickIdx = -1;
    // In view mode the rows are locked after the layout, which leaves the layouts free of this
    // case.
    if (!EditObj)
        for (TInspZeile& z : Zeile)
            z.Editierbar = false;
    ResetChanged();
    SetzeNavButtons();
}

void TObjInspKern::LayoutRechteck()
{
    // The start corner is rounded to whole units. While the rectangle is being drawn, length and
    // width are the signed distances from the corner to the current point.
    const bool Hl = GrfState.Werkzeug == cWzHlRechteck;
    NameLab = Hl ? "Hilfsrechteck" : "Baugrubenrechteck";
    const TVector2 S = GrfState.StartPkt;
    SetzeFeld(1, "x-Koordinate", cXMaske, static_cast<double>(Round(S.x)), false, true);
    SetzeFeld(2, "y-Koordinate", cXMaske, static_cast<double>(Round(S.y)), false, true);
    double L = cUndef, B = cUndef;
    if (GrfState.EditSchritt != 0) {
        L = static_cast<double>(Round(ActPnt.x - S.x));
        B = static_cast<double>(Round(ActPnt.y - S.y));
    }
    else if (!Hl && GrafikLeer() && notBad2(Prj.BauGr.GrB, Prj.BauGr.GrL)) {
        // The first pit on an empty plan is offered the project's dimensions, the longer side as
        // length and the shorter one as negative width. With 10 and 25 the rows hold 25 and -10,
        // and the label becomes "Breite ↓".
        L = std::max(Prj.BauGr.GrB, Prj.BauGr.GrL);
        B = -std::min(Prj.BauGr.GrB, Prj.BauGr.GrL);
    }
    SetzeFeld(3, "Länge", "#####.##", L, false, true);
    SetzeFeld(4, "Breite", "#####.##", B, false, true);
    const double b4 = Zeile[4].Wert;
    Zeile[4].Label = istBad(b4) || b4 == 0 ? "Breite" : (b4 < 0 ? "Breite ↓" : "Breite ↑");
    SetzeFeld(5, TiefeLabel(), "####.##", Prj.FilterNN(Hl ? GrfOpt.HlTiefe : GrfOpt.GrTiefe), true, true);
    SetzeFeld(6, "Strichstärke / Farbe", "##", Hl ? Cfg.Stift.HlLinie : Cfg.Stift.GrLinie, false, true);
    Zeile[6].Lo = 1;
    SetzeFarbe(6, Hl ? Cfg.Farben.HlLinie : Cfg.Farben.GrLinie);
    SetzeZeilen(6);
    ObjCBIndex = InspCBIndexVon(*this, Hl ? 8 : 1);
}

void TObjInspKern::LayoutBrunnen(TBrPnt& b, bool Einzel)
{
    PunktKopf(b);
    SetzeFeld(4, "Brunnendurchmesser", "##.###", b.dBr, false, false);
    SetzeFeld(5, "Filterdurchmesser", "##.###", b.dFil, false, false);
    SetzeFeld(6, BrTiefeLabel(), "####.##", Prj.FilterNN(b.P1.z), false, false);
    SetzeFeld(7, "erf. Filterstrecke", "####.##", b.FilErf, false, false);
    const bool gesp = Prj.GwL.istGesp();
    const double mEff = BrLst != nullptr ? BrLst->mEff : cUndef;
    // The filter length still in water is the depth of the well less the drawdown there: a depth
    // of 12 and a drawdown of 4 leave 8. If either is undefined, so is the result.
    double vorh = notBad(b.Absenk) && notBad(b.P1.z) ? b.P1.z - b.Absenk : cUndef;
    if (Einzel) {
        // A single wellpoint cannot use more than its own filter: with a filter of 1 and 8 of
        // water above the tip, 1 is available. When istGesp() holds, mEff is a further upper
        // bound.
        if (notBad2(b.FilLen, vorh)) vorh = std::min(b.FilLen, vorh);
        if (gesp && notBad2(mEff, vorh)) vorh = std::min(mEff, vorh);
        SetzeFeld(8, "vorh. Filterstrecke", "####.##", vorh, false, false);
        if (notBad2(vorh, b.FilErf)) FaerbeLabel(8, vorh, b.FilErf);
    }
    else if (istBad(vorh)) {
        SetzeFeld(8, "vorh. Filterstrecke", "####.##", cUndef, false, false);
        // An undefined available length compares below a defined required length, so the label
        // shows red instead of staying neutral.
        FaerbeLabel(8, cUndef, b.FilErf);
    }
    else if (gesp) {
        if (notBad(mEff)) vorh = std::min(mEff, vorh);
        SetzeFeld(8, "vorh. Filterstrecke", "####.##", vorh, false, false);
        // When istGesp() holds, a drawdown of exactly 0 marks the row red whatever the lengths
        // say.
        if (b.Absenk != 0)
            FaerbeLabel(8, vorh, b.FilErf);
        else {
            Zeile[8].LabelFarbe = cInspRot;
            Zeile[8].LabelFett = true;
        }
    }
    else {
        SetzeFeld(8, "vorh. Filterstrecke", "####.##", vorh, false, false);
        // A well without a known required length gets no colour, since there is nothing to compare
        // with.
        if (notBad3(b.P1.z, b.Absenk, b.FilErf)) FaerbeLabel(8, vorh, b.FilErf);
    }
    SetzeFeld(9, "Filterlänge", "####.##", b.FilLen, false, false);
    SetzeZeilen(9);
    ObjCBIndex = InspCBIndexVon(*this, 2);
}

void TObjInspKern::LayoutDimPnt(TDimPnt& d)
{
    // The flag selects between the wording for drawdown and the one for pressure relief; values
    // and rows are the same in both cases.
    const bool frei = Prj.GwL.istUngesp();
    PunktKopf(d);
    SetzeFeld(4, "Ersatzradius", "########.##", d.ErsR, false, false);
    SetzeFluss(5, d.Q, "Wasserandrang Q", 5);
    SetzeFluss(6, DpLst != nullptr ? DpLst->PlusZuschlag(d.Q) : cUndef, "Wasserandrang Q⁺", 6);
    SetzeFeld(7, frei ? "Absenkziel" : "Entspannungsziel", "####.##", Prj.FilterNN(d.P1.z), true, true);
    SetzeFeld(8, (frei ? "Absenkung" : "Entspannung") + Suffix(), "####.##", Prj.FilterNN(d.Absenk), false,
              false);
    const bool Brunnen = BrLst != nullptr && BrLst->NichtLeer();
    // A drawdown within 0.01 of the well depth is marked red even if it reaches the target.
    // Otherwise the label is green from the target value upwards.
    if (Brunnen && notBad(d.Absenk) && notBad(GrfOpt.BrTiefe) &&
        std::fabs(d.Absenk - GrfOpt.BrTiefe) < 0.01) {
        Zeile[8].LabelFarbe = cInspRot;
        Zeile[8].LabelFett = true;
    }
    else if (notBad2(d.Absenk, d.P1.z))
        FaerbeLabel(8, d.Absenk, d.P1.z);
    int n = 8;
    if (WkZeit()) {
        n = 9;
        SetzeFeld(9,
                  std::string(frei ? "Absenkung (d=" : "Entspannung (d=") +
                      FloatToStrWD(Wk2DOpt.WkTag, 4, 2) + ")",
                  "####.##", Prj.FilterNN(d.AbsZeit), false, false);
        // Coloured only when the unrounded value misses the target. A gap that vanishes at two
        // decimals, such as 5.000 against 5.001, still comes out green.
        if (notBad2(d.P1.z, d.AbsZeit) && d.P1.z > d.AbsZeit) FaerbeLabel(9, d.AbsZeit, d.P1.z);
    }
    if (Prj.Opt.mitNN)
        for (int i = 7; i <= n; ++i)
            Zeile[i].Einheit = "NN";
    // The logarithm table relates the point to the wells, so without wells there is no button for
    // it.
    if (Brunnen) {
        Extra = exLogaTab;
        ExtraHint = "Berechnung zeigen";
        ExtraZeile = 4;
    }
    SetzeZeilen(n);
    ObjCBIndex = InspCBIndexVon(*this, 3);
}

// Rows 1 to 3 of a point with a label: x, y and the text field.
void TObjInspKern::PunktKopf(TGraphicPnt& p)
{
    SetzeFeld(1, "x-Koordinate", cXMaske, p.P1.x, false, true);
    SetzeFeld(2, "y-Koordinate", cXMaske, p.P1.y, false, true);
    SetzeBeschrFld(3, p.GetLabelStr());
}

// Row 4 the steady drawdown, in the time-dependent map row 5 that of the map's day (Tag its
// text); the number of the last row.
int TObjInspKern::AbsenkZeilen(const TAbsPnt& p, const std::string& Tag)
{
    const bool frei = Prj.GwL.istUngesp();
    SetzeFeld(4, (frei ? "Absenkung" : "Entspannung") + Suffix(), "####.##", Prj.FilterNN(p.Absenk), false,
              false);
    if (!WkZeit()) return 4;
    SetzeFeld(5, std::string(frei ? "Absenkung (d=" : "Entspannung (d=") + Tag + ")", "####.##",
              Prj.FilterNN(p.AbsZeit), false, false);
    return 5;
}

void TObjInspKern::LayoutKPnt(TKPnt& k)
{
    PunktKopf(k);
    // The control value follows the drawdown rows: row 5 normally, row 6 in the time-dependent
    // map. SchreibeKPnt and Edit5Entf work out the same row from WkZeit(), so the three places
    // must change together.
    const int n = AbsenkZeilen(k, FloatToStrWD(Wk2DOpt.WkTag, 4, 2)) + 1;
    SetzeFeld(n, "Kontrollwert", "####.##", Prj.FilterNN(k.P1.z), false, true);
    if (Prj.Opt.mitNN)
        for (int i = 4; i <= n; ++i)
            Zeile[i].Einheit = "NN";
    ZeigenSichtbar = true;
    ZeigenChecked = k.ZeigeAbsenk;
    // Puts the check box beside the last drawdown row, one above the control value.
    ZeigenZeile = n - 1;
    SetzeZeilen(n);
    ObjCBIndex = InspCBIndexVon(*this, 4);
}

void TObjInspKern::LayoutZPnt(TZPnt& z)
{
    PunktKopf(z);
    const int n = AbsenkZeilen(z, FloatToStrDec(Wk2DOpt.WkTag, 2));
    if (Prj.Opt.mitNN)
        for (int i = 4; i <= n; ++i)
            Zeile[i].Einheit = "NN";
    Extra = exAbsenkZP;
    ExtraHint = "Entwicklung zeigen";
    ExtraZeile = 4;
    SetzeZeilen(n);
    ObjCBIndex = InspCBIndexVon(*this, 5);
}

void TObjInspKern::LayoutText(TTextPnt& t)
{
    PunktKopf(t);
    Extra = exSchrift;
    ExtraHint = "Schriftart ändern";
    ExtraZeile = 3;
    // The font is reduced to one string, so that a single comparison tells whether the text uses
    // the user's standard font. The copy in the record lets SchreibeText notice a later change of
    // font.
    const std::string Info = FontToStr(t.FontName, t.FontStyle, t.FontSize, t.FontColor);
    const auto& G = Cfg.GrfAllg;
    StndChecked = Info == FontToStr(G.UserFontName, G.UserFontStyle, G.UserFontSize, G.UserFontColor);
    StndEnabled = true;
    UndoRec.FontInfo = Info;
    BeschrFont.Name = t.FontName;
    BeschrFont.Style = t.FontStyle;
    BeschrFont.Color = t.FontColor;
    // The size is capped at 13 so that the text fits the input field. The cap concerns the field
    // alone; SchriftVorgabe fetches the real size from the object.
    BeschrFont.Size = static_cast<int>(std::min<std::int64_t>(Round(t.FontSize * FontFaktor), 13));
    SetzeZeilen(3);
    ObjCBIndex = InspCBIndexVon(*this, 7);
}

void TObjInspKern::LayoutLinie(TLine& l, bool Grube)
{
    // Rows 1 to 3 hold the first point and rows 4 to 6 the second. Rows 4 and 5 refer to rows 1
    // and 2, which lets them show differences in relative mode.
    SetzeFeld(1, "x1-Koordinate", cXMaske, l.P1.x, false, true);
    SetzeFeld(2, "y1-Koordinate", cXMaske, l.P1.y, false, true);
    SetzeFeld(3, TiefeLabel(), "####.##", Prj.FilterNN(l.P1.z), false, true);
    TiefeWeit(3);
    SetzeFeld(4, "x2-Koordinate", cXMaske, l.P2.x, false, true, 1);
    SetzeFeld(5, "y2-Koordinate", cXMaske, l.P2.y, false, true, 2);
    SetzeFeld(6, TiefeLabel(), "####.##", Prj.FilterNN(l.P2.z), false, true);
    TiefeWeit(6);
    if (Grube)
        SetzeFeld(7, "Länge", "#####.##", l.getLength3(), false, false);
    else
        SetzeFeld(7, "Länge", "###.##", l.getLength2(), false, false);
    SetzeFeld(8, "Strichstärke / Farbe", "##", l.Stift, false, true);
    // SetzeFeld has just cleared the lower limit; a pen needs at least one pixel.
    Zeile[8].Lo = 1;
    SetzeFarbe(8, static_cast<TColor>(l.Farbe));
    SetzeZeilen(8);
    ObjCBIndex = InspCBIndexVon(*this, Grube ? 1 : 8);
}

void TObjInspKern::LayoutSpLine(TSpLine& s)
{
    // The depths are locked here. The spacing in row 7 can be edited, while the count in row 8 and
    // the length in row 9 are results that EditChange and Edit7Exit keep up to date.
    SetzeFeld(1, "x1-Koordinate", cXMaske, s.P1.x, false, true);
    SetzeFeld(2, "y1-Koordinate", cXMaske, s.P1.y, false, true);
    SetzeFeld(3, BrTiefeLabel(), "####.##", Prj.FilterNN(s.P1.z), false, false);
    SetzeFeld(4, "x2-Koordinate", cXMaske, s.P2.x, false, true, 1);
    SetzeFeld(5, "y2-Koordinate", cXMaske, s.P2.y, false, true, 2);
    SetzeFeld(6, BrTiefeLabel(), "####.##", Prj.FilterNN(s.P2.z), false, false);
    SetzeFeld(7, "Abstand", "#####.##", s.SpFDist, false, true);
    SetzeFeld(8, "Anzahl", "###", s.FilterZahl(), false, false);
    SetzeFeld(9, "Länge", "###.##", s.getLength2(), false, false);
    SetzeFeld(10, "Brunnendurchmesser", "##.###", Prj.BrAnl.dBr, false, false);
    SetzeFeld(11, "Filterdurchmesser", "##.###", Prj.BrAnl.dFil, false, false);
    int n = 11;
    // The filter length gets a row for installation type 3 alone, so the number of rows depends on
    // the type.
    if (Prj.Opt.BrT == 3) {
        SetzeFeld(12, "Filterlänge", "####.##", Prj.BrAnl.FilLen, false, false);
        n = 12;
    }
    SetzeZeilen(n);
    ObjCBIndex = InspCBIndexVon(*this, 2);
}

void TObjInspKern::LayoutSiLine(TSiLine& s)
{
    TVector2 P2 = s.GetPP2();
    // While this slot is the active object of the plan view, its second point follows the mouse,
    // and the rows show that position instead of the stored one.
    if (GrfState.AktObj == &s && KooSys != nullptr) P2 = Pix2Vec(GrfState.MausPix);
    SetzeFeld(1, "x1-Koordinate", cXMaske, s.P1.x, false, true);
    SetzeFeld(2, "y1-Koordinate", cXMaske, s.P1.y, false, true);
    SetzeFeld(3, BrTiefeLabel(), "####.##", Prj.FilterNN(s.P1.z), false, true);
    TiefeWeit(3);
    SetzeFeld(4, "x2-Koordinate", cXMaske, P2.x, false, true, 1);
    SetzeFeld(5, "y2-Koordinate", cXMaske, P2.y, false, true, 2);
    // Locked because the slot has one depth: EditChange copies row 3 into this row, and
    // SchreibeSiLine gives both ends the depth of row 3.
    SetzeFeld(6, BrTiefeLabel(), "####.##", Prj.FilterNN(s.P2.z), false, false);
    SetzeBeschrFld(7, s.GetLabelStr());
    SetzeFeld(8, "Breite", "#.##", s.BrS, false, false);
    SetzeFeld(9, "Länge", "###.##", s.getLength3(), false, false);
    SetzeFeld(10, Prj.GwL.GwT == 1 ? "t₀" : "tₑ", "####.##", s.t0, false, false);
    const bool proStd = Prj.Opt.qStd;
    SetzeFeld(11, "Wasserandrang Q", proStd ? "####.##" : "##.######", proStd ? ProStunde(s.Q) : s.Q, false,
              false);
    Zeile[11].Einheit = proStd ? "m³/h" : "m³/s";
    Zeile[11].EinheitUmschalten = true;
    SetzeZeilen(11);
    ObjCBIndex = InspCBIndexVon(*this, 9);
}

void TObjInspKern::LayoutSlLine(TSlLine& s)
{
    SetzeFeld(1, "x1-Koordinate", cXMaske, s.P1.x, false, true);
    SetzeFeld(2, "y1-Koordinate", cXMaske, s.P1.y, false, true);
    // There are no depth rows, so the second point sits in rows 3 and 4. SetzeFeld, EditChange and
    // UmschaltenRelativ treat section lines separately for this reason.
    SetzeFeld(3, "x2-Koordinate", cXMaske, s.P2.x, false, true, 1);
    SetzeFeld(4, "y2-Koordinate", cXMaske, s.P2.y, false, true, 2);
    SetzeFeld(5, "Länge", "#####.##", s.getLength2(), false, false);
    SetzeBeschrFld(6, s.GetLabelStr());
    // A stored spacing of 0 means that there are no control points and is shown as an empty row;
    // SchreibeSlLine turns the empty row back into 0.
    SetzeFeld(7, "Kontrollpunktabstand", "###.##", s.KPntAbst == 0 ? cUndef : s.KPntAbst, false, true);
    if (s.KPntLst != nullptr && s.KPntLst->NichtLeer()) {
        Extra = exAbsenkSl;
        ExtraHint = "Absenkung in Kontrollpunkten zeigen";
        ExtraZeile = 7;
    }
    ZeigenSichtbar = true;
    ZeigenChecked = s.ZeigeKPnts;
    ZeigenHint = "... im Schnitt";
    ZeigenZeile = 7;
    UndoRec.BoolVar = s.ZeigeKPnts;
    SetzeZeilen(7);
    // Looks for this very object rather than an equal one, so two section lines with the same ends
    // keep their own index.
    if (SlLst != nullptr)
        for (int i = 0; i < SlLst->Count(); ++i)
            if (SlLst->Get(i) == &s) FIndex = i;
    ObjCBIndex = InspCBIndexVon(*this, 6);
}

void TObjInspKern::LayoutDistLine(TDistLine& d)
{
    // The row and the colour stand for the distance lines as a whole: SchreibeDistLine passes them
    // on to the entire list.
    SetzeFeld(1, "Strichstärke / Farbe", "##", d.Stift, false, true);
    SetzeFarbe(1, static_cast<TColor>(d.Farbe));
    SetzeZeilen(1);
    ObjCBIndex = InspCBIndexVon(*this, 11);
}

void TObjInspKern::LayoutKreis(TCircle& c, bool Grube)
{
    // A pit circle without radius, drawn while there are no pits, is offered the project's
    // equivalent radius.
    double R = c.R;
    if (Grube && R == 0 && GrubenManager.Gruben.empty() && notBad(Prj.BauGr.ErsR)) R = Prj.BauGr.ErsR;
    SetzeFeld(1, "x-Koordinate", cXMaske, c.P1.x, false, true);
    SetzeFeld(2, "y-Koordinate", cXMaske, c.P1.y, false, true);
    SetzeFeld(3, "Radius", "####.##", R, false, true);
    // Excludes a circle of radius 0; an empty row still passes the range check and is handled in
    // SchreibeKreis.
    Zeile[3].Lo = 0.01;
    SetzeFeld(4, TiefeLabel(), "####.##", Prj.FilterNN(c.P1.z), false, true);
    TiefeWeit(4);
    SetzeFeld(5, "Umfang", "####.##", c.getLength2(), false, false);
    SetzeFeld(6, "Strichstärke / Farbe", "##", c.Stift, false, true);
    Zeile[6].Lo = 1;
    SetzeFarbe(6, static_cast<TColor>(c.Farbe));
    SetzeZeilen(6);
    ObjCBIndex = InspCBIndexVon(*this, Grube ? 1 : 8);
}

// ---------------------------------------------------------------------------------------------
// Reading the rows
// ---------------------------------------------------------------------------------------------

double TObjInspKern::Wert(int i) const
{
    // As long as the row shows the rounding of its exact value, the exact value is returned. A
    // stored 12.3456 shown as 12.35 therefore comes back as 12.3456, and saving an untouched row
    // does not move the object. After an entry of 12.4 the rounding no longer matches and 12.4
    // counts.
    const TInspZeile& z = Zeile[i];
    if (notBad2(z.Roh, z.Wert) && Gerundet(z.Roh, z.Maske) == z.Wert) return z.Roh;
    return z.Wert;
}

TVector2 TObjInspKern::LeseVec2(int a, int b) const
{
    return TVector2(Wert(a), Wert(b));
}

TVector3 TObjInspKern::LeseVec3(int a, int b, int c) const
{
    // Passing 0 for the depth row leaves z undefined, as the undo records do that need just the
    // new x and y. FilterNN converts the depth on the way in as well as on the way out.
    return TVector3(Wert(a), Wert(b), c > 0 ? Prj.FilterNN(Wert(c)) : cUndef);
}

TVector3 TObjInspKern::LeseVec3(int a, int b, int c, double Bisher) const
{
    return TVector3(Wert(a), Wert(b), TiefeAus(c, Bisher));
}

double TObjInspKern::TiefeAus(int i, double Bisher) const
{
    // The conversion can give an undefined result even for a filled row, so the test comes after
    // FilterNN and covers both cases.
    const double z = Prj.FilterNN(Wert(i));
    return notBad(z) ? z : Bisher;
}

TVector2 TObjInspKern::LeseEndpunkt(const TVector2& B, int a, int b) const
{
    // In relative mode the rows hold differences, so the first point must be read beforehand and
    // passed as B: from (10, 20) with 3 and -4 follows (13, 16).
    if (!isRelativ) return LeseVec2(a, b);
    return TVector2(B.x + Wert(a), B.y + Wert(b));
}

bool TObjInspKern::KoordinateLeer() const
{
    for (int i = 1; i <= 12; ++i) {
        const TInspZeile& z = Zeile[i];
        // Hidden and locked rows are passed over, since the user could not fill them. Depth,
        // radius and pen use other masks and may be empty.
        if (z.Sichtbar && z.Editierbar && z.Maske == cXMaske && istBad(z.Wert)) return true;
    }
    return false;
}

bool TObjInspKern::PunkteGleich(int A, int B) const
{
    // In relative mode row B already holds the difference to row A, so equal means 0. Otherwise
    // the displayed values decide: 10.001 and 10.004 both read 10.00 and count as the same place.
    if (isRelativ) return Zeile[B].Wert == 0;
    return Zeile[A].Wert == Zeile[B].Wert;
}

// ---------------------------------------------------------------------------------------------
// Input handlers
// ---------------------------------------------------------------------------------------------

void TObjInspKern::Eingabe(int i, double x)
{
    if (i < 1 || i > 12) return;
    // Roh is left alone; Wert() notices by itself that the entry no longer matches it.
    Zeile[i].Wert = Gerundet(x, Zeile[i].Maske);
    Zeile[i].Modified = true;
    EditChange(i);
}

void TObjInspKern::BeschrEingabe(const std::string& s)
{
    BeschrText = s;
    BeschrModified = true;
    // The label has no value of its own in Zeile, so the change is noted under the number of its
    // row, where IrgendwasGeaendert finds it.
    if (idxBeschrFld != -1) Changed[idxBeschrFld] = true;
}

void TObjInspKern::EditChange(int i)
{
    // Reacts to rows the user has touched, not to values filled in by a layout. It marks the
    // change and then recomputes the rows that depend on it.
    if (i < 1 || i > 12 || !Zeile[i].Modified) return;
    Changed[i] = true;
    TGraphicObj* o = inspObj;
    const bool Slot = Als<TSiLine>(o) != nullptr;
    const bool Strang = Als<TSpLine>(o) != nullptr;
    const bool LinieArt = Als<TGrLine>(o) != nullptr || Als<THlLine>(o) != nullptr || Slot;
    if (Slot && i == 3) {
        // A slot has the same depth at both ends, so the locked row 6 follows row 3.
        Zeile[6].Wert = Zeile[3].Wert;
        return;
    }
    if (IstKreis(o) && i == 3) {
        // An empty radius also empties the circumference instead of leaving the old one standing.
        Zeile[5].Wert = Gerundet(notBad(Wert(3)) ? KreisUmfang(Wert(3)) : cUndef, Zeile[5].Maske);
        return;
    }
    const bool Endpunkt = i == 1 || i == 2 || i == 4 || i == 5;
    // What remains after this block are lines with a length row, and strings whose end points were
    // edited. Section lines and the rectangle have rows of their own to update; for other objects
    // nothing depends on the entry.
    if (!LinieArt && !(Strang && Endpunkt)) {
        if (Als<TSlLine>(o) != nullptr && i >= 1 && i <= 4) {
            const TVector2 A = LeseVec2(1, 2), B = LeseEndpunkt(A, 3, 4);
            Zeile[5].Wert = Gerundet(notBad4(A.x, A.y, B.x, B.y) ? A.AbstandVon(B) : cUndef, Zeile[5].Maske);
        }
        else if (o == nullptr && Rechteck() && i == 4) {
            const double b = Wert(4);
            Zeile[4].Label = notBad(b) && b > 0 ? "Breite ↑" : (notBad(b) && b < 0 ? "Breite ↓" : "Breite");
        }
        return;
    }
    if (!Endpunkt) return;
    const TVector2 A = LeseVec2(1, 2), B = LeseEndpunkt(A, 4, 5);
    // The length sits in row 9 for slots and strings and in row 7 for pit and auxiliary lines. It
    // is the distance in plan, and undefined as soon as one coordinate is.
    const int r = Slot || Strang ? 9 : 7;
    Zeile[r].Wert = Gerundet(notBad4(A.x, A.y, B.x, B.y) ? A.AbstandVon(B) : cUndef, Zeile[r].Maske);
    if (Strang) {
        // A new length changes the number of filters. Edit7Exit works only on a modified spacing
        // row, so the row is marked as modified before the call.
        Zeile[7].Modified = true;
        Edit7Exit();
    }
}

void TObjInspKern::Edit7Exit()
{
    if (!Zeile[7].Modified) return;
    double v = Wert(7);
    // A spacing of 0 would divide by zero below and is treated as an empty entry.
    if (notBad(v) && v == 0) {
        v = cUndef;
        Zeile[7].Wert = cUndef;
    }
    if (auto* sl = Als<TSlLine>(inspObj)) {
        // The control points are rebuilt on the object at once, not first on OK, so that the
        // button for their results can appear or vanish with the new spacing.
        sl->ErzeugeKPnts(notBad(v) && v > 0 ? v : 0);
        const bool hat = sl->KPntLst != nullptr && sl->KPntLst->NichtLeer();
        Extra = hat ? exAbsenkSl : exKeine;
        ExtraHint = hat ? "Absenkung in Kontrollpunkten zeigen" : "";
        ExtraZeile = 7;
    }
    else if (Als<TSpLine>(inspObj) != nullptr) {
        const double L = Wert(9);
        // Counts a filter at the start plus one for each full spacing: a length of 10 with spacing
        // 2.5 gives 4 + 1 = 5, with spacing 3 it gives 3 + 1 = 4. Without a spacing or a length
        // the count is 0.
        Zeile[8].Wert = notBad(v) && v > 0 && notBad(L) ? static_cast<double>(Trunc(L / v) + 1) : 0;
    }
}

void TObjInspKern::Edit5Entf()
{
    // Clears the control value of a control point, which may be undefined, unlike the target of a
    // dimensioning point. Other objects are not touched.
    if (Als<TKPnt>(inspObj) == nullptr) return;
    const int r = WkZeit() ? 6 : 5;
    Zeile[r].Wert = cUndef;
    Zeile[r].Modified = true;
    Changed[r] = true;
}

void TObjInspKern::UmschaltenRelativ(int i)
{
    // Expects isRelativ to hold the new mode already. With x1 = 10, a second x of 13.5 becomes 3.5
    // when switching to relative and 13.5 again when switching back. Rows without a partner are
    // left alone.
    const int p = RelPartner[i];
    if (p == 0) return;
    const double pw = Wert(p);
    TInspZeile& z = Zeile[i];
    const bool Sl = Als<TSlLine>(inspObj) != nullptr;
    const double pr = Zeile[p].Roh;
    const double s = isRelativ ? -1 : 1;
    if (isRelativ)
        z.Label = i == 3 ? "Δx" : (i == 4 ? (Sl ? "Δy" : "Δx") : "Δy");
    else
        z.Label = i == 3 || (i == 4 && !Sl) ? "x2-Koordinate" : "y2-Koordinate";
    if (notBad2(z.Wert, pw)) z.Wert = Gerundet(z.Wert + s * pw, z.Maske);
    // The exact value has to move along with the shown one; otherwise Wert() would no longer
    // recognise an untouched row and would return the rounded value.
    z.Roh = notBad2(z.Roh, pr) ? z.Roh + s * pr : cUndef;
}

void TObjInspKern::RelChkBoxClick(bool Checked)
{
    // A second call with the same state would subtract the first point twice.
    if (Checked == isRelativ) return;
    isRelativ = Checked;
    UmschaltenRelativ(4);
    TGraphicObj* o = inspObj;
    if (Als<TGrLine>(o) != nullptr || Als<THlLine>(o) != nullptr || Als<TSiLine>(o) != nullptr ||
        Als<TSpLine>(o) != nullptr)
        UmschaltenRelativ(5);
    if (Als<TSlLine>(o) != nullptr) UmschaltenRelativ(3);
}

void TObjInspKern::ZeigenChkBoxClick(bool Checked)
{
    ZeigenChecked = Checked;
    if (auto* sl = Als<TSlLine>(inspObj)) {
        sl->ZeigeKPnts = Checked;
        // The switch is already on the object. Mark 14 makes the change known, and SchreibeSlLine
        // recognises it as one that needs no writing back.
        Changed[14] = true;
        FensterRefresh();
        if (TGraphicObj* o = AufPlanSichtbar(SlLst.get()))
            o->DrawEx(*Scene().Fenster.Canvas, Cfg.Farben.Highlight, 2);
        FensterNachricht(fcKPntKnopf);
    }
    else if (auto* kp = Als<TKPnt>(inspObj))
        kp->ZeigeAbsenk = Checked;
}

void TObjInspKern::StndChkBoxClick(bool Checked)
{
    auto* t = Als<TTextPnt>(inspObj);
    if (t == nullptr) return;
    StndChecked = Checked;
    const auto& G = Cfg.GrfAllg;
    // Changes just the font of the input field; the object receives the standard font in
    // SchreibeText. Unchecking returns the field to the font the object has at that time.
    if (Checked) {
        BeschrFont =
            TPlFont{G.UserFontName, G.UserFontSize, G.UserFontStyle, static_cast<TColor>(G.UserFontColor), 0};
        GrfOpt.UserFont = BeschrFont;
    }
    else
        BeschrFont = TPlFont{t->FontName, t->FontSize, t->FontStyle, t->FontColor, 0};
    BeschrFont.Size = std::min(BeschrFont.Size, 13);
}

TPlFont TObjInspKern::SchriftVorgabe() const
{
    TPlFont f = BeschrFont;
    // The field's size is capped at 13, so the font dialog takes the true size from the text
    // object.
    if (auto* t = dynamic_cast<const TTextPnt*>(inspObj)) f.Size = t->FontSize;
    return f;
}

void TObjInspKern::SchriftAendern(const TPlFont& Neu)
{
    auto* t = Als<TTextPnt>(inspObj);
    if (t == nullptr) return;
    // Any difference from the present font counts as a choice of the user's own: the standard box
    // is cleared and the font is kept in GrfOpt.TxtFont, which SchreibeText empties again when the
    // standard is chosen.
    if (Neu.Name != t->FontName || Neu.Size != t->FontSize || Neu.Color != t->FontColor ||
        Neu.Style != t->FontStyle) {
        StndEnabled = true;
        StndChecked = false;
        Changed[14] = true;
        GrfOpt.TxtFont = Neu;
    }
    t->FontName = Neu.Name;
    t->FontSize = Neu.Size;
    t->FontColor = Neu.Color;
    t->FontStyle = Neu.Style;
    BeschrFont = Neu;
    BeschrFont.Size = std::min(Neu.Size, 13);
}

void TObjInspKern::FarbeGewaehlt(TColor c)
{
    // Choosing the same colour again is not a change. The object takes the colour over in its
    // write method.
    if (c != Farbe) Changed[13] = true;
    Farbe = c;
}

void TObjInspKern::TBClrResetClick()
{
    auto* cv = Als<TCurveObj>(inspObj);
    if (cv == nullptr) return;
    TGraphicObj* o = inspObj;
    // The row with the pen differs by kind: 8 for lines, 6 for circles, 1 for distance lines.
    int Zeil = 8;
    if (Als<TGrLine>(o) != nullptr || Als<TGrCircle>(o) != nullptr) {
        cv->Farbe = Cfg.Farben.GrLinie;
        cv->Stift = Cfg.Stift.GrLinie;
    }
    else if (Als<THlLine>(o) != nullptr || Als<THlCircle>(o) != nullptr) {
        cv->Farbe = Cfg.Farben.HlLinie;
        cv->Stift = Cfg.Stift.HlLinie;
    }
    else if (Als<TDistLine>(o) != nullptr) {
        cv->Farbe = Cfg.Farben.DistLinie;
        cv->Stift = Cfg.Stift.AbstLinie;
        Zeil = 1;
    }
    else
        return;
    if (IstKreis(o)) Zeil = 6;
    Changed[13] = true;
    // The defaults are already on the object. The row and the colour must follow, because the
    // write-back on OK takes both from here and would otherwise bring the old ones back.
    Zeile[Zeil].Wert = cv->Stift;
    Farbe = static_cast<TColor>(cv->Farbe);
}

void TObjInspKern::TBSetEditFldClick()
{
    BeschrBreit = !BeschrBreit;
}

void TObjInspKern::Label_reClick(int i)
{
    if (i < 1 || i > 12 || !Zeile[i].EinheitUmschalten) return;
    // The unit is a setting of the project, not of the row. The flow is computed anew from the
    // stored Q and not from the rounded row, so repeated switching does not add up rounding
    // errors.
    Prj.Opt.qStd = !Prj.Opt.qStd;
    const bool proStd = Prj.Opt.qStd;
    if (auto* d = Als<TDimPnt>(inspObj)) {
        const double w5 = d->Q, w6 = DpLst != nullptr ? DpLst->PlusZuschlag(d->Q) : cUndef;
        const bool m5 = Changed[5], m6 = Changed[6];
        SetzeFluss(5, w5, "Wasserandrang Q", 5);
        SetzeFluss(6, w6, "Wasserandrang Q⁺", 6);
        Changed[5] = m5;
        Changed[6] = m6;
    }
    else if (auto* s = Als<TSiLine>(inspObj)) {
        Zeile[11].Maske = proStd ? "####.##" : "##.######";
        Zeile[11].Wert = Gerundet(proStd ? ProStunde(s->Q) : s->Q, Zeile[11].Maske);
        Zeile[11].Einheit = proStd ? "m³/h" : "m³/s";
    }
}

void TObjInspKern::TBExtraClick()
{
    switch (Extra) {
    case exLogaTab:
        if (!ExecLnTabDlg) return;
        if (Prj.Opt.BrT == 7) ModalResult = mrCancel;
        ExecLnTabDlg(FIndex);
        break;
    case exAbsenkZP:
        if (ExecWStndZpDlg && ExecWStndZpDlg(FIndex)) Changed[14] = true;
        break;
    case exAbsenkSl:
        if (ExecSlKpDlg && ExecSlKpDlg(FIndex)) {
            // ZeigeObj clears the change marks, so the change made in the dialog is reported to
            // GrfState directly before the rows are rebuilt.
            GrfState.SetChanged();
            ZeigeObj();
        }
        break;
    default:
        break;
    }
}

bool TObjInspKern::ZeileGueltig(int i) const
{
    const TInspZeile& z = Zeile[i];
    // An empty row is valid here; the write methods decide what it means. Both limits belong to
    // the range, and an undefined lower limit does not restrict it.
    if (istBad(z.Wert)) return true;
    return !(notBad(z.Lo) && z.Wert < z.Lo) && !(z.Wert > z.Hi);
}

std::string TObjInspKern::EditErrorText(int i) const
{
    const TInspZeile& z = Zeile[i];
    const std::string lo = istBad(z.Lo) ? "..." : FloatToStr(z.Lo);
    const double mx = OvcMaskMaxValue(z.Maske);
    return OvcErrorText(cOvcErrRange) + ": \r\n" + lo + " ≤ x ≤ " + (istBad(mx) ? "..." : FloatToStr(mx));
}

// ---------------------------------------------------------------------------------------------
// OK and the write-back
// ---------------------------------------------------------------------------------------------

bool TObjInspKern::TBApplyClick(bool Speichern)
{
    // Speichern saves and leaves the dialog open, marked by ModalResult 0; otherwise this is OK
    // and the dialog closes with mrOk. The write methods read ModalResult, so it has to be set
    // before they run.
    ModalResult = Speichern ? 0 : mrOk;
    bool gueltig = true;
    // If the form has installed its own check, that one replaces the check of the rows. The loop
    // stops at the first invalid row, so the user gets one message at a time.
    if (Validiere)
        gueltig = Validiere();
    else
        for (int i = 1; i <= 12 && gueltig; ++i)
            if (Zeile[i].Sichtbar && Zeile[i].Editierbar && !ZeileGueltig(i)) {
                Prompt().Error(EditErrorText(i));
                gueltig = false;
            }
    if (!gueltig) {
        ModalResult = 0;
        return false;
    }
    TGraphicObj* o = inspObj;
    // A point or a line without a coordinate has no place: the row would be written as x or y
    // -1.7e308, which every distance to a well and every drawdown would take in without a word.
    // Like two equal ends, it beeps and the dialog stays open.
    if (o != nullptr && KoordinateLeer()) {
        Piep();
        ModalResult = 0;
        return false;
    }
    const bool geaendert = IrgendwasGeaendert();
    if (geaendert) GrfState.SetChanged();
    UndoRec.Action = udAction;
    bool ok = true;
    bool LinienArt = false;
    if (GrfState.EditSchritt == 4 && o == nullptr) {
        // There is no object to write here, just the rectangle's rows; a rectangle with a side of
        // 0 is refused.
        if (Wert(3) == 0 || Wert(4) == 0) {
            Piep();
            ModalResult = 0;
            return false;
        }
    }
    else if (auto* br = Als<TBrPnt>(o))
        ok = SchreibeBrunnen(*br, Als<TSpPnt>(o) != nullptr);
    else if (auto* spl = Als<TSpLine>(o)) {
        ok = SchreibeSpLine(*spl);
        LinienArt = true;
    }
    else if (auto* si = Als<TSiLine>(o)) {
        ok = SchreibeSiLine(*si);
        LinienArt = true;
    }
    else if (auto* dp = Als<TDimPnt>(o))
        ok = SchreibeDimPnt(*dp);
    else if (auto* kp = Als<TKPnt>(o))
        ok = SchreibeKPnt(*kp);
    else if (auto* zp = Als<TZPnt>(o))
        ok = SchreibeZPnt(*zp);
    else if (auto* tx = Als<TTextPnt>(o))
        ok = SchreibeText(*tx);
    else if (auto* sl = Als<TSlLine>(o)) {
        ok = SchreibeSlLine(*sl);
        LinienArt = true;
    }
    else if (Als<TDistLine>(o) != nullptr) {
        SchreibeDistLine();
        LinienArt = true;
    }
    else if (auto* ln = Als<TLine>(o)) {
        // The special lines have been dealt with above, so pit and auxiliary lines arrive here.
        ok = SchreibeLinie(*ln);
        LinienArt = true;
    }
    else if (auto* c = Als<TCircle>(o))
        SchreibeKreis(*c);
    if (!ok) {
        // SchreibeText sets mrCancel for an empty text, and this must survive so that the dialog
        // closes. Any other refusal leaves the dialog open for correction.
        if (ModalResult != mrCancel) ModalResult = 0;
        return false;
    }
    // A line saved in place is finished here; its change marks are cleared when paging shows the
    // next object through ZeigeObj.
    if (LinienArt && ModalResult == 0) return true;
    if (ModalResult == mrOk) {
        FGeaendertBeiOk = geaendert;
        if (o != nullptr) o->Update();
        // The pits are built from the pit list, so they are set up again after a line or circle of
        // that list has been confirmed.
        if (IstGrubenKlasse(o) && GrLst != nullptr) GrubenManager.Init(GrLst.get());
    }
    else if (Speichern)
        ResetChanged();
    return true;
}

// The record of an edit of the list member o, filled with its old point and label.
void TObjInspKern::MerkeAlt(TGraphicPnt& o)
{
    // Must be called before the object is written, while it still has its old values. The caller
    // adds what its class needs beyond that, such as Q or ExtVar, and pushes the record.
    UndoRec.SetzeMitglied(&o);
    UndoRec.Action = udEdit;
    UndoRec.Lst = GetObjLst(&o);
    UndoRec.P = o.P1;
    UndoRec.Txt = o.GetLabelStr();
}

// The record of an insertion: a copy of the new object in its state after the write-back, so
// that undoing the insertion finds it; the layer of the kind is switched on.
void TObjInspKern::PushKopie(std::unique_ptr<TGraphicPnt> Kopie, const TGraphicPnt& o, TGraphicLst* L,
                             TLayer ly)
{
    o.CopyData(Kopie.get());
    UndoRec.SetzeKopie(std::move(Kopie));
    UndoRec.Action = udIns;
    UndoRec.Lst = L;
    UndoStack.Push(UndoRec);
    // A caller without a layer of its own passes lyNone.
    if (ly != lyNone) InvalidateLayer(ly);
}

bool TObjInspKern::SchreibeBrunnen(TBrPnt& p, bool Einzel)
{
    if (udAction == udEdit) {
        // Leaving here without a change keeps an empty step off the undo stack.
        if (!IrgendwasGeaendert()) return true;
        MerkeAlt(p);
        // For a point, P holds the old place and Q the new one.
        UndoRec.Q = LeseVec3(1, 2, 0);
        UndoStack.Push(UndoRec);
    }
    p.SetPP1(LeseVec2(1, 2));
    // A single wellpoint keeps its number: its label is not written.
    if (!Einzel) p.SetLabelStr(BeschrText);
    if (udAction == udIns) {
        PushKopie(Einzel ? std::unique_ptr<TGraphicPnt>(std::make_unique<TSpPnt>())
                         : std::make_unique<TBrPnt>(),
                  p, BrLst.get(), lyBrPnt);
        FensterNachricht(fcNeuBerechnen, 4);
    }
    return true;
}

bool TObjInspKern::SchreibeDimPnt(TDimPnt& p)
{
    // Without NN heights the row is a depth below the rest water level, and 0 would mean no
    // drawdown at all. With NN heights 0 is an ordinary height, so the check does not apply.
    if (!Prj.Opt.mitNN && Wert(7) == 0) {
        Prompt().Error("Die Absenkung darf nicht 0 sein. Bitte korrigieren Sie die Eingaben.");
        return false;
    }
    if (udAction == udEdit) {
        if (!IrgendwasGeaendert()) return true;
        MerkeAlt(p);
        UndoRec.Q = LeseVec3(1, 2, 0);
        // Q carries no depth, so the old target is kept separately in ExtVar.
        UndoRec.ExtVar = p.P1.z;
        UndoStack.Push(UndoRec);
    }
    // An empty target row keeps the target, and so does a height the project cannot convert (heights
    // shown as NN without ground or rest water level): a point has no undefined target (0 is the
    // one that means none), it would go into the inflow and the check with -1.7e308.
    p.P1 = LeseVec3(1, 2, 7, p.P1.z);
    p.SetLabelStr(BeschrText);
    if (udAction == udIns) PushKopie(std::make_unique<TDimPnt>(), p, DpLst.get(), lyDPnt);
    return true;
}

bool TObjInspKern::SchreibeKPnt(TKPnt& p)
{
    if (udAction == udEdit) {
        if (!IrgendwasGeaendert()) return true;
        MerkeAlt(p);
        UndoRec.Q = LeseVec3(1, 2, 0);
        UndoStack.Push(UndoRec);
    }
    if (udAction == udIns || Changed[1] || Changed[2]) p.SetPP1(LeseVec2(1, 2));
    p.SetLabelStr(BeschrText);
    const int r = WkZeit() ? 6 : 5;
    // An empty row is a permitted state here and removes the control value.
    p.P1.z = istBad(Wert(r)) ? cUndef : Prj.FilterNN(Wert(r));
    if (udAction == udIns) PushKopie(std::make_unique<TKPnt>(), p, KpLst.get(), lyKPnt);
    return true;
}

bool TObjInspKern::SchreibeZPnt(TZPnt& p)
{
    if (udAction == udEdit) {
        if (!IrgendwasGeaendert()) return true;
        MerkeAlt(p);
        UndoStack.Push(UndoRec);
    }
    p.SetPP1(LeseVec2(1, 2));
    p.SetLabelStr(BeschrText);
    if (udAction == udIns) PushKopie(std::make_unique<TZPnt>(), p, ZpLst.get(), lyZPnt);
    return true;
}

bool TObjInspKern::SchreibeText(TTextPnt& p)
{
    if (TrimView(BeschrText).empty()) {
        // A text without visible characters is not created or changed. The false result together
        // with mrCancel closes the dialog without writing.
        ModalResult = mrCancel;
        return false;
    }
    std::string Info = UndoRec.FontInfo;
    const auto& G = Cfg.GrfAllg;
    if (StndChecked) Info = FontToStr(G.UserFontName, G.UserFontStyle, G.UserFontSize, G.UserFontColor);
    if (udAction == udEdit) {
        // Ticking the standard font changes no row, so the font strings are compared as well. An
        // edit that switches nothing but the font then still gets its undo record.
        if (!IrgendwasGeaendert() && Info == UndoRec.FontInfo) return true;
        MerkeAlt(p);
        UndoRec.Q = LeseVec3(1, 2, 0);
        UndoStack.Push(UndoRec);
    }
    if (StndChecked) {
        p.FontName = G.UserFontName;
        p.FontStyle = G.UserFontStyle;
        p.FontSize = G.UserFontSize;
        p.FontColor = static_cast<TColor>(G.UserFontColor);
        GrfOpt.TxtFont.reset();
    }
    p.SetPP1(LeseVec2(1, 2));
    p.SetLabelStr(BeschrText);
    if (udAction == udIns) PushKopie(std::make_unique<TTextPnt>(), p, TxtLst.get(), lyTxtPnt);
    return true;
}

bool TObjInspKern::SchreibeSpLine(TSpLine& s)
{
    // Both coordinates must agree to be refused; a vertical or horizontal string has one pair
    // equal and is valid.
    if (PunkteGleich(1, 4) && PunkteGleich(2, 5)) {
        Piep();
        return false;
    }
    if (Prj.Opt.BrT == 1 || Prj.Opt.BrT == 2) {
        // A well line of the well-line tool: the window continues it from its second point.
        const double Abst = Wert(7);
        if (istBad(Abst) || Abst <= 0) {
            Piep();
            return false;
        }
        // The spacing and the start point are stored before the window is told to go on. No undo
        // record is made in this branch, as the line serves only to place wells.
        GrfOpt.BrAbstAufLinie = Abst;
        s.P1 = TVector3(Wert(1), Wert(2), GrfOpt.BrTiefe);
        GrfState.StartPkt = s.GetPP1();
        const TVector2 e = LeseEndpunkt(GrfState.StartPkt, 4, 5);
        s.P2 = TVector3(e.x, e.y, TiefeAus(6, s.P2.z));
        FensterNachricht(fcLinieWeiter, 0, true);
        return true;
    }
    if (udAction == udEdit) {
        if (!IrgendwasGeaendert()) return true;
        UndoRec.SetzeMitglied(&s);
        UndoRec.Action = udEdit;
        UndoRec.Lst = GetObjLst(&s);
        UndoRec.P = s.P1;
        UndoRec.Q = s.P2;
        UndoRec.Txt = s.GetLabelStr();
        UndoRec.ExtVar = s.SpFDist;
        const TVector3 a = LeseVec3(1, 2, 3, s.P1.z);
        const TVector2 e = LeseEndpunkt(TVector2(a.x, a.y), 4, 5);
        s.P1 = a;
        // Both ends of a string take the depth of row 3, so the filters lie at one level.
        s.P2 = TVector3(e.x, e.y, a.z);
        UndoStack.Push(UndoRec);
    }
    else {
        // A depth row left empty keeps the default depth of the new string, at which the filters
        // put it; the insertion's record must find it there again.
        auto k = std::make_unique<TSpLine>();
        k->P1 = LeseVec3(1, 2, 3, s.P1.z);
        k->SetPP2(LeseEndpunkt(k->GetPP1(), 4, 5));
        s.P1 = k->P1;
        s.P2 = k->P2;
        UndoRec.SetzeKopie(std::move(k));
        UndoRec.Action = udIns;
        UndoRec.Lst = BrLst.get();
        UndoStack.Push(UndoRec);
        InvalidateLayer(lyBrPnt);
        FensterNachricht(fcNeuBerechnen, 4);
    }
    // The spacing must be on the string before the filters are created from it. Their numbering
    // starts behind the objects already in the list: with 4 entries Nr begins at 5. The list's own
    // limit applies when it is a TSpBrLst, otherwise the largest 32-bit number.
    s.SpFDist = Wert(7);
    auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
    double x = 0;
    std::int32_t Nr = BrLst != nullptr ? BrLst->Count() + 1 : 1;
    s.ErzeugeFilter(x, Nr, sp != nullptr ? sp->SpFZMax : 2147483647);
    // The filter count of the list is out of date once the filters have been created anew.
    if (sp != nullptr) sp->BerechneBrZ();
    return true;
}

bool TObjInspKern::SchreibeSiLine(TSiLine& s)
{
    if (GrfState.AktObj == &s) {
        // AktObjP1 tells which end of the slot is being moved. Just that end is written, and a
        // record is made when a row was changed or the end differs from the stored one.
        const bool bewegt = GrfState.AktObjP1 ? !istPktGleich(s.GetPP1(), LeseVec2(4, 5))
                                              : !istPktGleich(s.GetPP2(), LeseEndpunkt(s.GetPP1(), 4, 5));
        if (IrgendwasGeaendert() || bewegt) {
            MerkeAlt(s);
            UndoRec.Q = s.P2;
            UndoRec.ExtVar = s.BrS;
            UndoStack.Push(UndoRec);
            if (GrfState.AktObjP1)
                s.SetPP1(LeseVec2(1, 2));
            else
                s.SetPP2(LeseEndpunkt(s.GetPP1(), 4, 5));
        }
        return true;
    }
    if (PunkteGleich(1, 4) && PunkteGleich(2, 5)) {
        Piep();
        return false;
    }
    if (udAction == udEdit) {
        if (!IrgendwasGeaendert()) return true;
        MerkeAlt(s);
        UndoRec.Q = s.P2;
        UndoRec.ExtVar = s.BrS;
        UndoStack.Push(UndoRec);
    }
    // Read before P1 is overwritten, because an empty row falls back to the old depth. The one
    // value then goes to both ends.
    const double z = TiefeAus(3, s.P1.z);
    const TVector2 a = LeseVec2(1, 2);
    s.P1 = TVector3(a.x, a.y, z);
    const TVector2 e = LeseEndpunkt(a, 4, 5);
    s.P2 = TVector3(e.x, e.y, z);
    if (Changed[8] && notBad(Wert(8))) s.BrS = Wert(8);
    s.SetLabelStr(BeschrText);
    if (udAction == udIns) {
        auto k = std::make_unique<TSiLine>();
        s.CopyData(k.get());
        UndoRec.SetzeKopie(std::move(k));
        UndoRec.Action = udIns;
        UndoRec.Lst = BrLst.get();
        UndoStack.Push(UndoRec);
        InvalidateLayer(lyBrPnt);
    }
    // New and edited slots alike change the result, so the recalculation is requested in both
    // cases.
    FensterNachricht(fcNeuBerechnen, 4);
    return true;
}

bool TObjInspKern::SchreibeSlLine(TSlLine& s)
{
    if (PunkteGleich(1, 3) && PunkteGleich(2, 4)) {
        Piep();
        return false;
    }
    // Finds the lowest change mark. If that is 14, nothing but the display switch was touched, and
    // ZeigenChkBoxClick has already set it on the object. With marks 3 and 14 the result is 3 and
    // the line is written. A new line goes on even without a change.
    int erstes = 0;
    for (int i = 1; i <= 14 && erstes == 0; ++i)
        if (Changed[i]) erstes = i;
    if (erstes == 14 || (udAction == udEdit && erstes == 0)) return true;
    const double Abst = notBad(Wert(7)) && Wert(7) > 0 ? Wert(7) : 0;
    if (udAction == udEdit) {
        UndoRec.SetzeMitglied(&s);
        UndoRec.Action = udEdit;
        UndoRec.Lst = GetObjLst(&s);
        UndoRec.Txt = s.GetLabelStr();
        UndoRec.P = s.P1;
        UndoRec.Q = s.P2;
        UndoRec.ExtVar = s.KPntAbst;
        UndoRec.BoolVar = s.ZeigeKPnts;
        UndoStack.Push(UndoRec);
        s.SetPP1(LeseVec2(1, 2));
        // The second end is read relative to the first, so SetPP1 has to come first.
        s.SetPP2(LeseEndpunkt(s.GetPP1(), 3, 4));
        s.SetLabelStr(BeschrText);
        s.ErzeugeKPnts(Abst);
    }
    else {
        InvalidateLayer(lySlLinie);
        s.SetPP1(LeseVec2(1, 2));
        s.SetPP2(LeseEndpunkt(s.GetPP1(), 3, 4));
        s.SetLabelStr(BeschrText);
        s.ErzeugeKPnts(Abst);
        auto k = std::make_unique<TSlLine>();
        k->P1 = s.P1;
        k->P2 = s.P2;
        UndoRec.SetzeKopie(std::move(k));
        UndoRec.Action = udIns;
        UndoRec.Lst = SlLst.get();
        UndoStack.Push(UndoRec);
    }
    FensterNachricht(fcKPntKnopf);
    return true;
}

void TObjInspKern::SchreibeDistLine()
{
    // GrfOpt keeps the colour and pen even while there is no list of distance lines; existing
    // lines then take both from there, so they look alike.
    GrfOpt.DistFarbe = Farbe;
    if (notBad(Wert(1))) GrfOpt.DistStift = StiftAus(Wert(1));
    if (DistLst == nullptr) return;
    for (int i = 0; i < DistLst->Count(); ++i)
        if (auto* d = dynamic_cast<TCurveObj*>(DistLst->Get(i))) {
            d->Farbe = GrfOpt.DistFarbe;
            d->Stift = GrfOpt.DistStift;
        }
}

bool TObjInspKern::SchreibeLinie(TLine& l)
{
    if (PunkteGleich(1, 4) && PunkteGleich(2, 5)) {
        Piep();
        return false;
    }
    const bool Grube = Als<TGrLine>(&l) != nullptr;
    if (udAction == udEdit) {
        ++UndoGrpNr;
        if (!IrgendwasGeaendert()) return true;
        UndoRec.SetzeMitglied(&l);
        UndoRec.Action = udEdit;
        // The edit gets a group number of its own, which keeps it apart from earlier groups on the
        // undo stack.
        UndoRec.grpIdx = UndoGrpNr;
        UndoRec.Lst = myLst != nullptr ? myLst : GetObjLst(&l);
        UndoRec.Txt = l.GetLabelStr();
        UndoRec.P = l.P1;
        UndoRec.Q = l.P2;
        UndoRec.Stift = l.Stift;
        UndoRec.Farbe = static_cast<TColor>(l.Farbe);
        UndoStack.Push(UndoRec);
    }
    // The new ends are complete before Init replaces the old ones, since empty depth rows fall
    // back to the depths the line still has.
    const TVector3 a = LeseVec3(1, 2, 3, l.P1.z);
    const TVector2 e = LeseEndpunkt(TVector2(a.x, a.y), 4, 5);
    const TVector3 b(e.x, e.y, TiefeAus(6, l.P2.z));
    // A turned line keeps its direction flag.
    const bool Gedreht = l.Turned;
    l.Init(a, b);
    l.Turned = Gedreht;
    l.Farbe = static_cast<std::int32_t>(Farbe);
    if (notBad(Wert(8))) l.Stift = StiftAus(Wert(8));
    // The record of a new line is made on OK, not when it is saved in place.
    if (udAction == udIns && ModalResult == mrOk) {
        std::unique_ptr<TGraphicPnt> k;
        if (Grube)
            k = std::make_unique<TGrLine>();
        else
            k = std::make_unique<THlLine>();
        l.CopyData(k.get());
        UndoRec.SetzeKopie(std::move(k));
        UndoRec.Action = udIns;
        UndoRec.Lst = Grube ? GrLst.get() : HlLst.get();
        UndoStack.Push(UndoRec);
    }
    return true;
}

void TObjInspKern::SchreibeKreis(TCircle& c)
{
    // An empty radius passes the range check, so it is caught here: the circle stays as it was and
    // no record is made.
    if (istBad(Wert(3)) || Wert(3) <= 0) return;
    const bool Grube = Als<TGrCircle>(&c) != nullptr;
    if (udAction == udEdit) {
        if (!IrgendwasGeaendert()) return;
        ++UndoGrpNr;
        UndoRec.SetzeMitglied(&c);
        UndoRec.Action = udEdit;
        UndoRec.grpIdx = UndoGrpNr;
        UndoRec.Lst = Grube ? GrLst.get() : HlLst.get();
        UndoRec.P = c.P1;
        UndoRec.ExtVar = c.R;
        UndoRec.Stift = c.Stift;
        UndoRec.Farbe = static_cast<TColor>(c.Farbe);
    }
    c.SetPP1(LeseVec2(1, 2));
    c.R = Wert(3);
    // An empty depth row keeps the depth: a new circle the default depth it was made with, at which
    // the window adds it and the insertion's record finds it again.
    c.P1.z = TiefeAus(4, c.P1.z);
    if (notBad(Wert(6))) c.Stift = StiftAus(Wert(6));
    c.Farbe = static_cast<std::int32_t>(Farbe);
    if (ModalResult != mrOk) return;
    if (udAction == udIns) {
        std::unique_ptr<TCircle> k;
        if (Grube)
            k = std::make_unique<TGrCircle>();
        else
            k = std::make_unique<THlCircle>();
        c.CopyData(k.get());
        k->Init2D(c.GetPP1(), c.R);
        UndoRec.SetzeKopie(std::move(k));
        UndoRec.Action = udIns;
        // The record must name the list the circle belongs to, and pit and auxiliary circles live
        // in different ones.
        UndoRec.Lst = Grube ? GrLst.get() : HlLst.get();
    }
    UndoStack.Push(UndoRec);
}

// ---------------------------------------------------------------------------------------------
// Navigation, kind switch, leaving
// ---------------------------------------------------------------------------------------------

// Pending changes are saved (automatically or after the question); false when the user wanted
// them saved and the save was refused: the current object stays.
bool TObjInspKern::OffeneAenderungenSichern()
{
    if (!IrgendwasGeaendert()) return true;
    // Answering no drops the changes and lets the paging go on, so the result is true here as
    // well.
    if (!Cfg.GrfAllg.ObjInspAutoSave && Prompt().YesNo("Änderungen speichern?") != mrYes) return true;
    if (!TBApplyClick(true)) return false;
    return ModalResult == 0;
}

void TObjInspKern::NaechsterSpPnt(int Key, bool Ctrl)
{
    // Row 0 is the header, so the data rows run from 1 to last and paging wraps around between
    // them: with 5 rows, Page Down in row 5 leads to row 1. With Ctrl the key jumps to its end of
    // the table, or to the opposite end when it is already there.
    TInspGitter& g = *myGrid;
    const int last = g.RowCount() - 1;
    if (last < 1) return;
    int r = g.Row;
    if (Key == cVkNext && !Ctrl)
        r = r >= last ? 1 : r + 1;
    else if (Key == cVkPrior && !Ctrl)
        r = r <= 1 ? last : r - 1;
    else if (Key == cVkNext)
        r = r == last ? 1 : last;
    else
        r = r == 1 ? last : 1;
    // Saving comes before the grid moves, so a refused save leaves row and object together.
    if (!OffeneAenderungenSichern()) return;
    g.Row = r;
    // The hidden number holds the string in the low and the filter in the high 32 bits: filter 3
    // of string 1 is stored as 3 * 2^32 + 1.
    const std::int64_t v = g.Objekte[r];
    const int Strang = static_cast<int>(v & 0xFFFFFFFF);
    const int Filter = static_cast<int>(v >> 32);
    TSpPnt* p = BrLst != nullptr ? BrLst->SpFPnts(Strang, Filter) : nullptr;
    if (p == nullptr) return;
    inspObj = p;
    ZeigeObj();
    if (g.ZeileGewechselt) g.ZeileGewechselt();
}

void TObjInspKern::FormKeyDown(int Key, bool Ctrl)
{
    if (Key != cVkPrior && Key != cVkNext) return;
    if (!BrowseLst) return;
    myLst = GetObjLst(inspObj);
    if (myLst == nullptr) return;
    // Single filters belong to strings and are not direct members of the list, so they are paged
    // through the rows of the grid.
    if (Als<TSpPnt>(inspObj) != nullptr && VLanzEinzel && myGrid != nullptr) {
        NaechsterSpPnt(Key, Ctrl);
        return;
    }
    const int n = myLst->Count();
    if (n == 0) return;
    // If the index is unknown (-1), Page Down leads to the first object and Page Up to the last.
    int i = FIndex;
    if (Key == cVkNext && !Ctrl)
        i = i + 1 >= n ? 0 : i + 1;
    else if (Key == cVkNext)
        i = n - 1;
    else if (!Ctrl)
        i = i - 1 < 0 ? n - 1 : i - 1;
    else
        i = 0;
    if (!OffeneAenderungenSichern()) return;
    // The list is measured again, because saving has run since the index was computed.
    if (i < 0 || i >= myLst->Count()) return;
    FIndex = i;
    if (myGrid != nullptr) {
        if (Key == cVkNext && Ctrl)
            myGrid->Row = myGrid->RowCount() - 1;
        else if (Key == cVkPrior && Ctrl)
            myGrid->Row = 1;
        else
            myGrid->Row = FIndex + 1;
    }
    inspObj = myLst->Get(FIndex);
    FensterRefresh();
    // ZeigeObj resets FIndex and may not find the object again, so the index just chosen is kept
    // to restore it.
    const int idx = FIndex;
    ZeigeObj();
    if (FIndex == -1) FIndex = idx;
    if (myGrid != nullptr && myGrid->ZeileGewechselt) myGrid->ZeileGewechselt();
    if (ErgebnisAnsichtFolgt) ErgebnisAnsichtFolgt(inspObj, FIndex);
    ResetChanged();
}

void TObjInspKern::ObjCBCloseUp(int Index)
{
    // Choosing the kind already shown does nothing, so closing the box without a choice keeps the
    // current object and its pending changes.
    if (Index == ObjCBIndex || Index < 0 || Index >= static_cast<int>(ObjCB.size())) return;
    if (!OffeneAenderungenSichern()) return;
    // Indexed by the kind numbers from ErstelleObjCB. Wells (2) and slots (9) share BrLst; 0 and
    // 10 have no list.
    TGraphicLst* Listen[12] = {nullptr,     GrLst.get(), BrLst.get(), DpLst.get(),
                               KpLst.get(), ZpLst.get(), SlLst.get(), TxtLst.get(),
                               HlLst.get(), BrLst.get(), nullptr,     DistLst.get()};
    const int Nr = ObjCB[Index].second;
    TGraphicLst* L = Nr >= 0 && Nr < 12 ? Listen[Nr] : nullptr;
    TGraphicObj* neu = L == nullptr ? nullptr : (Nr == 9 ? BrLst->GetSiSchl(0) : L->Get(0));
    if (neu == nullptr) return;
    FensterRefresh();
    if (SchliesseErgebnisAnsichten) SchliesseErgebnisAnsichten();
    inspObj = neu;
    ZeigeObj();
}

void TObjInspKern::TBExitClick()
{
    if (ParentFrm) {
        // The callback is taken out before it is called, so it runs once and may set ParentFrm
        // anew without destroying itself while it runs.
        auto f = std::move(ParentFrm);
        ParentFrm = nullptr;
        f();
    }
    ModalResult = mrCancel;
}

TGraphicObj* TObjInspKern::AufPlanSichtbar(const TGraphicLst* L) const
{
    // Gives the object to highlight, or null when there is no canvas, another view is shown or the
    // index does not fit the list. The callers can therefore draw without further checks.
    if (Scene().Fenster.Canvas == nullptr || !GrfState.istAufsicht() || L == nullptr) return nullptr;
    if (FIndex < 0 || FIndex >= L->Count()) return nullptr;
    return L->Get(FIndex);
}

void TObjInspKern::ZeichneHervorgehoben()
{
    if (TGraphicObj* o = AufPlanSichtbar(myLst)) o->DrawHighlighted(*Scene().Fenster.Canvas);
}

void TObjInspKern::FormShow()
{
    // Sent, so that the form is placed near the point the user clicked.
    FensterNachricht(fcMausZumKreuz, 0, true);
    ZeigeObj();
}

void TObjInspKern::FormHide()
{
    // When a parent callback is still waiting, the mouse is left where it is.
    if (!ParentFrm) FensterNachricht(fcMausZumKreuz);
    FensterRefresh();
    Extra = exKeine;
    FIndex = -1;
    if (SchliesseErgebnisAnsichten) SchliesseErgebnisAnsichten();
}

void TObjInspKern::BereiteVor(TGraphicObj* Obj, bool mitCB, bool Edit)
{
    inspObj = Obj;
    mitObjCB = mitCB;
    EditObj = Edit;
    BrowseLst = true;
    ModalResult = 0;
    FGeaendertBeiOk = false;
    // The kinds on offer depend on which lists are filled, so they are collected again after a
    // change of the scene; otherwise the existing entries stay.
    if (GrfState.Geaendert && !GrafikLeer()) ErstelleObjCB();
}
