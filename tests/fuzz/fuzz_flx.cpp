// The sibling program's file: reading any file either fails and leaves the
// project exactly as it was, or succeeds, and then the project written as a
// Flox file reads back and writes the same bytes again (a wellpoint or single
// pumping well project after it has become deep wells through one round).
#include "fzHilfe.h"
#include "fzProjekt.h"

#include "dnFileFlox.h"

namespace {

// The writer's text of P (the project writer works on the current project).
std::string TextVon(const TPrj& P)
{
    const TPrj alt = Prj;
    Prj = P;
    std::string t = ProjektText();
    Prj = alt;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& vorher = OeffneGrundprojekt();
    const std::string fn = FuzzDatei("fuzz.flx", std::string_view(reinterpret_cast<const char*>(data), size));
    TZaehlPrompt p;
    TPromptGuard guard(p);
    TPrj P = Prj;
    if (!LeseFloxDatei(fn, P)) {
        const std::string nachher = TextVon(P);
        if (nachher != vorher) FuzzFehler("a failed read changed the project", nachher, vorher);
        return 0;
    }
    const std::string fn1 = FuzzOrdner() + "/eins.flx", fn2 = FuzzOrdner() + "/zwei.flx";
    // The exchange format has one code for deep wells, wellpoints and the single pumping well:
    // a project of the latter two is written with it and reads back as deep wells. The project
    // as read back is the one whose file must stay the same.
    if (FloxAnlagenCode(P.Opt.BrT) != P.Opt.BrT) {
        if (!SchreibeFloxDatei(fn1, P)) FuzzFehler("the Flox file could not be written");
        const TDateiErgebnis r = LeseFloxDatei(fn1, P);
        if (!r) FuzzFehler("the written Flox file does not read back: " + r.Fehler().Grund, FuzzLies(fn1));
    }
    if (!SchreibeFloxDatei(fn1, P)) FuzzFehler("the Flox file could not be written");
    TPrj P2 = P;
    const TDateiErgebnis r = LeseFloxDatei(fn1, P2);
    if (!r) FuzzFehler("the written Flox file does not read back: " + r.Fehler().Grund, FuzzLies(fn1));
    if (!SchreibeFloxDatei(fn2, P2)) FuzzFehler("the Flox file could not be written");
    if (FuzzLies(fn1) != FuzzLies(fn2))
        FuzzFehler("the Flox file changed between two saves", FuzzLies(fn2), FuzzLies(fn1));
    return 0;
}
