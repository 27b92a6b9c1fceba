/*
 * Tracks which installation and aquifer buttons can be pressed and turns the closed dialog's
 * selection into type codes. The two flag arrays are indexed directly by code, so a code is
 * checked against the button lists before it is used as an index. Clicks change only the flags of
 * the opposite group.
 */
#include "dnSelGwTBrT.h"

#include <algorithm>

namespace {

bool IstBrTKnopf(int BrT)
{
    return std::find(cSelBrTCodes.begin(), cSelBrTCodes.end(), BrT) != cSelBrTCodes.end();
}
bool IstGwTKnopf(int GwT)
{
    return std::find(cSelGwTCodes.begin(), cSelGwTCodes.end(), GwT) != cSelGwTCodes.end();
}

} // namespace

bool BrTGwTErlaubt(int BrT, int GwT)
{
    // Only type 4 is restricted; any other installation code gives true with whatever aquifer
    // code.
    return BrT != 4 || GwT == 1 || GwT == 2 || GwT == 3;
}

TSelGwTBrTRegeln::TSelGwTBrTRegeln()
{
    for (int b : cSelBrTCodes)
        FBrTEn[static_cast<std::size_t>(b)] = b != 7;
    for (int g : cSelGwTCodes)
        FGwTEn[static_cast<std::size_t>(g)] = true;
}

bool TSelGwTBrTRegeln::BrTEnabled(int BrT) const
{
    // The button test must come first: && stops there for an unknown code, which would otherwise
    // index outside the array.
    return IstBrTKnopf(BrT) && FBrTEn[static_cast<std::size_t>(BrT)];
}

bool TSelGwTBrTRegeln::GwTEnabled(int GwT) const
{
    return IstGwTKnopf(GwT) && FGwTEn[static_cast<std::size_t>(GwT)];
}

void TSelGwTBrTRegeln::BrTClick(int BrT)
{
    if (!IstBrTKnopf(BrT)) return;
    const bool keinSchlitz = BrT != 4;
    // Codes 4 and 5 follow the installation: off for slots, on again for any other button.
    FGwTEn[4] = keinSchlitz;
    FGwTEn[5] = keinSchlitz;
    FGwTEn[3] = true;
}

void TSelGwTBrTRegeln::gwTClick(int GwT)
{
    // Code 3 falls through both branches on purpose, so the slots button keeps the state an
    // earlier click gave it.
    if (GwT == 4 || GwT == 5)
        FBrTEn[4] = false;
    else if (GwT == 1 || GwT == 2)
        FBrTEn[4] = true;
}

void TSelGwTBrTRegeln::Activate(int BrT, int GwT, int PrjArt)
{
    if (PrjArt != 0) return;
    // Activate(1, 4, 0) first switches the slots button off, then BrTClick(1) switches aquifers 3
    // to 5 on; the slots stay off.
    if (IstGwTKnopf(GwT)) gwTClick(GwT);
    // The pumping well has a button, but it is never selected.
    if (IstBrTKnopf(BrT) && BrT != 7) BrTClick(BrT);
}

bool SelGwTBrTErgebnis(int b, int g, std::uint8_t FBrT, std::uint8_t FGwT, std::uint8_t& BrT,
                       std::uint8_t& GwT)
{
    // The missing selections are replaced before the comparison. With b = -1, g = 2 and opening
    // codes 1 and 1, the pair becomes 1 and 2 and the result is true. On false, BrT and GwT are
    // not written.
    if (b < 0) b = FBrT;
    if (g < 0) g = FGwT;
    if (b == FBrT && g == FGwT) return false;
    BrT = static_cast<std::uint8_t>(b);
    GwT = static_cast<std::uint8_t>(g);
    return true;
}
