// The printout of the parameter variations: what each tick prints, the rows of a print table.
#include "repParam.h"

#include "repTestHilfe.h"

#include "../predim/tbBeispiel.h"
#include "tbVDim.h"

namespace {

// Drucke runs one printout and returns its rows, Variationen supplies the calculated example as
// input, and Zaehle counts rows by how they begin; a test is a choice of ticks followed by the
// expected counts.
class RepParam : public TRepTest {
  protected:
    // The rows of every page of the report that the output received.
    std::vector<std::string> Drucke(const TtbParam& t, const TParamDruckWahl& w)
    {
        std::vector<std::string> z;
        // The pages are gone once repParamVar returns, so the rows are moved out inside the
        // callback. It refers to the local z, hence a new callback for each printout.
        SetRepAusgabe([&z](TGdiPages& Pages, bool) {
            for (const auto& s : Pages.Pages())
                for (std::string& r : Zeilen(s))
                    z.push_back(std::move(r));
        });
        repParamVar(t, w);
        EXPECT_FALSE(RepPages); // freed
        return z;
    }
    static TtbParam Variationen()
    {
        TtbParam t;
        t.Lade(tbGerechnet(tbBeispiel()));
        t.Aktiviere();
        return t;
    }
    static int Zaehle(const std::vector<std::string>& z, const std::string& anfang)
    {
        int n = 0;
        for (const std::string& r : z)
            if (r.rfind(anfang, 0) == 0) ++n;
        return n;
    }
};

} // namespace

TEST_F(RepParam, NothingTickedPrintsTheCurrentPage)
{
    const TtbParam t = Variationen();
    TParamDruckWahl w;
    w.Alles = false;
    w.Seite = psS;
    const auto z = Drucke(t, w);
    EXPECT_EQ(Zaehle(z, "Parametervariationen: s"), 1);
    EXPECT_EQ(Zaehle(z, "Parametervariationen: k"), 0);
    EXPECT_EQ(Zaehle(z, "Parametervariationen: H"), 0);
    EXPECT_EQ(Zaehle(z, "Zuschlag für unvollkommene Brunnen"), 0);
    EXPECT_EQ(Zaehle(z, "s [m]|R (m)|Q⁺ [m³/s]|Vorlauf [d]|Brunnen"), 1);
    // The star marks the row whose s equals the project's. With k = 1E-4, Sichardt gives R = 3000
    // * 3,5 * sqrt(1E-4) = 105 m.
    EXPECT_EQ(Zaehle(z, "3,50 *|105,00|0,00818|"), 1);
    EXPECT_EQ(Zaehle(z, "Reichweite: |Sichardt"), 1);
    EXPECT_EQ(z.back(), "* entspricht dem Wert im Projekt.");
}

TEST_F(RepParam, AllPrintsKSAndH)
{
    TtbParam t = Variationen();
    // qStd turns the unit of Q⁺ in the column heads from m³/s to m³/h, which the two heads checked
    // below contain.
    t.FOpt.qStd = true;
    const auto z = Drucke(t, TParamDruckWahl{});
    for (const char* s : {"Parametervariationen: k", "Parametervariationen: s", "Parametervariationen: H"})
        EXPECT_EQ(Zaehle(z, s), 1) << s;
    EXPECT_EQ(Zaehle(z, "k[m/s]|R (m)|Q⁺ [m³/h]|"), 1);
    EXPECT_EQ(Zaehle(z, "H [m]|R (m)|Zuschlag [%]|Q⁺ [m³/h]|Vorlauf [d]|Brunnen"), 1);
    EXPECT_EQ(Zaehle(z, "1E-4 *|"), 1);
    EXPECT_EQ(Zaehle(z, "Zuschlag für unvollkommene Brunnen: |nicht festgelegt"), 1);
    // The ticks: "Alles" clears the others; single pages in their order.
    TParamDruckWahl w;
    w.Alles = false;
    w.k = true;
    w.H = true;
    // psS is missing because the tick for s is not set.
    EXPECT_EQ(w.Seiten(), (std::vector<int>{psK, psH}));
}
