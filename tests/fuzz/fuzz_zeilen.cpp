// The line index: a line list edited at random (add, insert, put, delete
// anywhere, delete the top line as the object readers do) finds every key
// exactly where a list freshly built from the same lines finds it, with and
// without stopping at "END".
#include "fzHilfe.h"

#include "dnFile0.h"

#include <vector>

namespace {

const char* const cZeilen[] = {"Name = A", "name=B",  "X = 1", "END",    " end ",   "Punkte = 3",
                               "[Sek]",    "Öl = ä",  "ÖL=2",  "",       "=leer",   "x = 2",
                               "Name",     "Typ = 7", "  X=3", "Ende=1", "END = 4", "Wert = ß"};
const char* const cSchluessel[] = {"Name", "X", "Punkte", "Öl", "öl", "Typ", "END", "Ende", "", "Wert", "Q"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TLineList liste;
    std::vector<std::string> modell;
    std::size_t i = 0;
    auto naechstes = [&]() -> unsigned { return i < size ? data[i++] : 0u; };
    auto zeile = [&] { return std::string(cZeilen[naechstes() % std::size(cZeilen)]); };
    while (i < size) {
        const unsigned op = naechstes() % 8;
        const int n = liste.Count();
        const int pos =
            n == 0 ? 0 : static_cast<int>((naechstes() * 256u + naechstes()) % static_cast<unsigned>(n));
        switch (op) {
        case 0:
        case 1: { // Add, several lines at once so that the list grows past the
                  // index threshold
            const unsigned k = 1 + naechstes() % 64;
            for (unsigned j = 0; j < k; ++j) {
                const std::string z = zeile();
                liste.Add(z);
                modell.push_back(z);
            }
            break;
        }
        case 2: {
            const std::string z = zeile();
            liste.Insert(pos, z);
            modell.insert(modell.begin() + pos, z);
            break;
        }
        case 3:
            if (n > 0) {
                const std::string z = zeile();
                liste.Put(pos, z);
                modell[static_cast<std::size_t>(pos)] = z;
            }
            break;
        case 4:
            if (n > 0) {
                liste.Delete(pos);
                modell.erase(modell.begin() + pos);
            }
            break;
        case 5:
        case 6: { // delete from the top, as the readers of object blocks do
            const unsigned k = 1 + naechstes() % 16;
            for (unsigned j = 0; j < k && liste.Count() > 0; ++j) {
                liste.Delete(0);
                modell.erase(modell.begin());
            }
            break;
        }
        default: {
            const char* key = cSchluessel[naechstes() % std::size(cSchluessel)];
            const bool stop = naechstes() % 2;
            TLineList frisch;
            for (const auto& z : modell)
                frisch.Add(z);
            const int ist = liste.FindKey(key, stop);
            const int soll = frisch.FindKey(key, stop);
            if (ist != soll)
                FuzzFehler("FindKey of the edited list differs from a fresh list's",
                           std::string(key) + " -> " + std::to_string(ist), std::to_string(soll));
        }
        }
        if (liste.Count() != static_cast<int>(modell.size())) FuzzFehler("Count differs from the model");
    }
    for (int k = 0; k < liste.Count(); ++k)
        if (liste[k] != modell[static_cast<std::size_t>(k)])
            FuzzFehler("line differs from the model", liste[k], modell[static_cast<std::size_t>(k)]);
    return 0;
}
