// Old section-line lists: the conversion refuses a damaged list only with the
// errors its interface names (std::out_of_range, the readers' error), and a
// text without an old list in [SlLst] passes through it unchanged.
#include "fzHilfe.h"

#include "dnFile0.h"
#include "dnKonvSlLst.h"

#include <stdexcept>

namespace {

// [SlLst] holds a line "Name = TSlLineLst" (the old form).
bool HatAlteListe(const TLineList& zeilen)
{
    TLineList block;
    return ReadTxtBlock("SlLst", zeilen, block) && block.FindKey("Name", false) >= 0 && [&] {
        for (const auto& z : block) {
            std::string k, v;
            SplitKeyValue(z, k, v);
            if (k == "NAME" && v == "TSlLineLst") return true;
        }
        return false;
    }();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TLineList zeilen;
    zeilen.SetText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string vorher = zeilen.GetText();
    const bool alt = HatAlteListe(zeilen);
    try {
        KonvertiereSlLst(zeilen);
    }
    catch (const std::out_of_range&) {
        return 0;
    }
    catch (const EDateiFehler&) {
        return 0;
    }
    if (!alt && zeilen.GetText() != vorher)
        FuzzFehler("a text without an old section-line list was changed", zeilen.GetText(), vorher);
    return 0;
}
