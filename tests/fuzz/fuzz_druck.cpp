// Print texts: every section of any print-text file reads without a comment
// line, reads the same twice, and a missing section gives false with an empty
// list; the standard preliminary remarks read as well.
#include "fzHilfe.h"

#include "dnFile0.h"
#include "lexBasis.h"
#include "tsGlobale.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResetAlleGlobale();
    DruckTxtFN = FuzzDatei("Druck_de.txt", std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& abschnitt : DruckTextAbschnitte) {
        TLineList a, b;
        const bool da = LeseDruckText(abschnitt, a);
        if (LeseDruckText(abschnitt, b) != da || a.GetText() != b.GetText())
            FuzzFehler("a print text reads differently the second time", b.GetText(), a.GetText());
        if (!da && a.Count() != 0) FuzzFehler("a missing section gave lines", a.GetText());
        for (const auto& z : a)
            if (z.rfind("//", 0) == 0 || z.rfind(";", 0) == 0)
                FuzzFehler("a comment line in a print text", z);
    }
    std::vector<std::string> vorbemerkung;
    LeseStdVorbemerkung(vorbemerkung);
    return 0;
}
