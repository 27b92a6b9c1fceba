/*
 * Brings the globals to one known project and renders the current project as text, so that states
 * compare as strings.
 */
#include "fzProjekt.h"

#include "dnFileDnv.h"
#include "fzHilfe.h"
#include "tsGlobale.h"

std::string ProjektText()
{
    TLineList l;
    SchreibePrjInListe(l);
    return l.GetText();
}

const std::string& OeffneGrundprojekt()
{
    static std::string text;
    ResetAlleGlobale();
    SetHeuteFunc([] { return std::string("17.12.26"); });
    if (!LesePrjDatei(FuzzDaten("dnp/tiefbrunnen_frei.dnp"))) FuzzFehler("the base project does not open");
    const std::string t = ProjektText();
    // The first call sets the reference; a later difference points to state that survived the
    // reset.
    if (text.empty())
        text = t;
    else if (t != text)
        FuzzFehler("the base project reads differently", t, text);
    return text;
}
