/*
 * Starts the printouts by handing a lambda to repAusfuehren, and picks the well or slot report
 * from Prj.Opt.BrT. Prj is shared state: its levels may stand as heights during a report, so both
 * dispatchers turn them back to depths inside the lambda and again after it. The remaining
 * functions turn the dialog's stored choice into a valid group and index and back, and decide
 * which switches an installation type offers.
 */
#include "repMain.h"

#include "cmString.h"
#include "dnProgIcon.h"
#include "dnTypes.h"
#include "rep0.h"
#include "rep1.h"
#include "repBilder.h"
#include "repGrafik.h"
#include "repGrafikBericht.h"
#include "repVDim.h"

#include <charconv>
#include <utility>

namespace {

// The levels back to depths when a report left them as heights.
void ZurueckInTiefen()
{
    if (Prj.Opt.mitNN && HoehenInNN) PrjAusNN();
}

// Label and value rows of one block of the title page, then two new lines.
template <std::size_t N> void TitelBlock(std::string_view Label, const std::array<std::string, N>& Werte)
{
    TGdiPages& P = *RepPages;
    for (std::size_t i = 0; i < N; ++i)
        P.DrawTextAcrossCols({i == 0 ? repTxt(Label) + ":" : std::string(), Werte[i]});
    P.NewLines(2);
}

void Titelblatt()
{
    TGdiPages& P = *RepPages;
    P.NewLines(2);
    repDruckeTitel(Prj.Opt.BrT == 7 ? 1 : 0);
    repSpalten(2, 1, false);
    P.NewLines(3);
    const TAuftr& A = Prj.Auftr;
    TitelBlock("Bauvorhaben", A.BauVorh);
    TitelBlock("Bauherr", A.BauHerr);
    TitelBlock("Bauort", A.BauOrt);
    // The first line alone decides whether the block appears.
    if (!A.Auftrag[0].empty()) TitelBlock("Auftraggeber", A.Auftrag);
    const std::array<std::string, 2> aufsteller = {repTxt("Erstellt mit") + " " + std::string(cRepProgramm),
                                                   HerstellerAdresse(1)};
    TitelBlock("Aufsteller", aufsteller);
    P.NewLines(3);
    P.DrawBMP(ProgrammIcon(), 45, 20);
    repStdSpalten();
}

// The number must fill the whole trimmed text: " 12 " gives 12, "12a" fails. That failure has
// already written 12 to v, so callers must set v again on false.
bool ZahlAus(std::string_view s, int& v)
{
    const std::string t = Trim(s);
    if (t.empty()) return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

} // namespace

void DruckeVordimensionierung(int Modus)
{
    if (!Prj.Opt.istGwA()) return;
    repAusfuehren([Modus] {
        if (Prj.Opt.mitNN) PrjInNN();
        struct TFinally {
            ~TFinally() { ZurueckInTiefen(); }
        } f;
        const int BrT = Prj.Opt.BrT;
        if (istTiefBrTyp(BrT)) {
            if (Modus == 3)
                DruckeTiefBrKurz();
            else
                DruckeTiefBrLang();
        }
        else if (BrT == 4) {
            if (Modus == 3)
                DruckeSiSchlKurz();
            else
                DruckeSiSchlLang();
        }
    });
    ZurueckInTiefen();
}

void DruckeGrafikReport(int Modus)
{
    if (!Prj.Opt.istGwA()) return;
    repAusfuehren([Modus] {
        // Declared before grafik and so destroyed after it: the drawing environment ends before
        // the levels change back, also when a report throws.
        struct TFinally {
            ~TFinally() { ZurueckInTiefen(); }
        } f;
        TBerichtGrafik grafik;
        const int BrT = Prj.Opt.BrT;
        if (istTiefBrTyp(BrT))
            DruckeTiefBrGrafik(Modus);
        else if (BrT == 4)
            DruckeSiSchlGrafik(Modus);
    });
    ZurueckInTiefen();
}

void DruckeGrafik(int Index)
{
    if (!Prj.Opt.istGwA() || Index < 0 || Index > 3) return;
    repAusfuehren([Index] { DruckeGrafikBericht(static_cast<std::uint8_t>(Index)); });
}

void DruckeTitelblatt(bool imBericht)
{
    if (imBericht) {
        Titelblatt();
        return;
    }
    repAusfuehren([] {
        RepPages = std::make_unique<TGdiPages>();
        RepPages->Caption = repPrjFN();
        repBeginDocOhneKopf();
        Titelblatt();
        repEndDoc();
    });
}

// ---------------------------------------------------------------------------------------------
// Rules of the print dialog
// ---------------------------------------------------------------------------------------------

TReportWahl LeseReportWahl(std::string_view s)
{
    TReportWahl w;
    const std::size_t k = s.find(',');
    int g = 1, i = 0;
    if (!ZahlAus(s.substr(0, k), g)) g = 1;
    // npos is tested first, because npos + 1 wraps to 0 and the whole text would be read as the
    // index. "2" gives group 2, index 0; "2,4" lies beyond the four pictures and falls back to
    // 1,0.
    if (k == std::string_view::npos || !ZahlAus(s.substr(k + 1), i)) i = 0;
    const int anzahl = g == 1 ? static_cast<int>(cReportItems.size())
                              : (g == 2 ? static_cast<int>(cEinzelGrafikItems.size()) : 0);
    if (i < 0 || i >= anzahl) return w;
    w.Gruppe = g;
    w.Index = i;
    return w;
}

std::string ReportWahlStr(const TReportWahl& w)
{
    // No choice does not survive storing: "" is read back as group 1, index 0.
    if (w.Index < 0) return {};
    return std::to_string(w.Gruppe) + "," + std::to_string(w.Index);
}

bool DruckSchalterAktiv(const TDruckSchalter& s, int BrT)
{
    if (s.Schalter == 5 && !cBodenschnittVerfuegbar) return false;
    // The range test guards the shift. Type 3 tests the bit of value 8, type 4 that of 16, so a
    // mask of 14 offers types 1 to 3 only.
    return BrT >= 0 && BrT < 8 && (s.Typen & (1u << BrT)) != 0;
}
