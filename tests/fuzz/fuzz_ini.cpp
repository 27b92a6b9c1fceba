// The settings file and its catalogues: whatever the file holds, loading it,
// saving it and loading and saving that again gives the same bytes (the
// settings record, the well list [Brunnen], the soil catalogue [k-Werte] and
// the address book [Adressen] included).
#include "fzHilfe.h"

#include "dnBrListe.h"
#include "dnIniFile.h"
#include "tsGlobale.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// Loads the file, takes every part through its reader and writer, saves; the
// bytes on disk.
std::string Runde(const std::string& fn)
{
    OeffneCfgIni(fn);
    TCfgRec rec;
    rec.Init();
    LadeCfgAusIni(rec);
    TBrArr br;
    LeseBrListe(br, cAlleBrTypen, CfgIni);
    SchreibeBrListe(br, CfgIni);
    TkArr k;
    LeseKWerte(k);
    SchreibeKWerte(k);
    TAdrArr adr;
    LeseAdressen(adr);
    SchreibeAdressen(adr);
    if (!SpeichereCfgInIni(rec)) FuzzFehler("the settings file could not be saved");
    return FuzzLies(fn);
}

// The lines of a text in sorted order.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> r;
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);)
        r.push_back(z);
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResetAlleGlobale();
    const std::string fn = FuzzDatei("Dnv.ini", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string eins = Runde(fn);
    const std::string zwei = Runde(fn);
    if (Zeilen(eins) != Zeilen(zwei))
        FuzzFehler("load, save, load, save changed the settings file", zwei, eins);
    const std::string drei = Runde(fn);
    if (drei != zwei) FuzzFehler("the settings file changed from the second save to the third", drei, zwei);
    return 0;
}
