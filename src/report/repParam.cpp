/*
 * Prints one table per chosen page, then the radius method and a footnote, as one document; a
 * guard object releases RepPages when the function is left, also by an exception.
 */
#include "repParam.h"

#include "rep0.h"

namespace {

// The page object goes when the printout ends, also when it ends early.
struct TSeitenFrei {
    ~TSeitenFrei() { RepPages.reset(); }
};

} // namespace

void repParamVar(const TtbParam& P, const TParamDruckWahl& Wahl)
{
    static const char* const buchstabe[] = {"k", "s", "H"};
    const TSeitenFrei frei;
    repBeginDoc(true);
    for (int seite : Wahl.Seiten()) {
        TRepGrid g;
        g.Zellen = P.DruckTabelle(seite);
        // Only the header row is translated; front() needs a table with at least one row.
        for (std::string& c : g.Zellen.front())
            c = repTxt(c);
        g.Breiten.assign(g.Zellen.front().size(), 100);
        // The page number indexes buchstabe, so it must lie in 0 to 2.
        repDruckeGrid(g, repTxt("Parametervariationen") + ": " + buchstabe[seite], false);
        RepPages->NewLine();
        if (seite == psH) {
            repStdSpalten();
            repZeile2Sp(repTxt("Zuschlag für unvollkommene Brunnen") + ": ", P.ZuschlagDruckText());
        }
    }
    repZeile2Sp(repTxt("Reichweite: "), repRwText(P.FBauGr.RwArt, 2));
    RepPages->NewLine();
    repTextZeile(repTxt("* entspricht dem Wert im Projekt."));
    repEndDoc();
}
