// The project file: opening any file either fails, leaving the previous project
// and plan view exactly as they were with one message to the user, or succeeds,
// and then what was read is written, read back and written again to the same
// text.
#include "fzHilfe.h"
#include "fzProjekt.h"

#include "dnFileDnv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& vorher = OeffneGrundprojekt();
    std::string fn = FuzzDatei("fuzz.dnp", std::string_view(reinterpret_cast<const char*>(data), size));
    TZaehlPrompt p;
    TPromptGuard guard(p);
    if (!OeffnePrjDatei(fn)) {
        if (p.Meldungen != 1)
            FuzzFehler("a failed open showed " + std::to_string(p.Meldungen) + " messages", p.Letzte);
        const std::string nachher = ProjektText();
        if (nachher != vorher) FuzzFehler("a failed open changed the previous project", nachher, vorher);
        return 0;
    }
    const std::string eins = ProjektText();
    TLineList zeilen;
    zeilen.SetText(eins);
    const TDateiErgebnis r = LesePrjAusListe(zeilen, fn);
    if (!r) FuzzFehler("the written project does not read back: " + r.Fehler().Grund, eins);
    const std::string zwei = ProjektText();
    if (zwei != eins) FuzzFehler("the project changed between two saves", zwei, eins);
    return 0;
}
