// dnSelGwTBrT: the rules of the choice of installation type and aquifer type.
//
// Infiltration slots are computed for a free, a confined and a transition aquifer only. The
// choice dialog keeps the user from the other combinations by switching buttons off as the user
// clicks: choosing slots switches off "halbgespannt" and "schichtenw. Zuströmung", choosing another
// installation switches them on again; choosing a semi-confined or layer-wise aquifer switches
// off the slots, choosing a free or confined one switches them on; the transition aquifer leaves
// the slots as they are. The single pumping well (type 7) cannot be chosen here at all.
#pragma once

#include <array>
#include <cstdint>

// Installation type codes offered by the dialog, in the order of its buttons (7 always disabled).
inline constexpr std::array<int, 5> cSelBrTCodes = {1, 2, 3, 4, 7};
// Aquifer type codes, in the order of the buttons.
inline constexpr std::array<int, 5> cSelGwTCodes = {1, 2, 3, 4, 5};

// True when the calculations support installation type BrT with aquifer type GwT.
bool BrTGwTErlaubt(int BrT, int GwT);

// Which buttons of the dialog are enabled.
class TSelGwTBrTRegeln {
  public:
    // All buttons enabled except the pumping well (7).
    TSelGwTBrTRegeln();
    bool BrTEnabled(int BrT) const;
    bool GwTEnabled(int GwT) const;
    // An installation button was selected (by the user or by the program).
    void BrTClick(int BrT);
    // An aquifer button was selected.
    void gwTClick(int GwT);
    // The opening selection: the aquifer button of GwT, then the installation button of BrT, each
    // as a click; nothing for a project kind other than 0. A code without a button is not selected.
    void Activate(int BrT, int GwT, int PrjArt);

  private:
    std::array<bool, 8> FBrTEn{};
    std::array<bool, 6> FGwTEn{};
};

// The result of the dialog closed with OK: b and g are the selected codes (-1 when no button of
// the group is selected), FBrT and FGwT the codes it opened with. False when nothing changed; else
// BrT and GwT take the choice and the result is true. A group without selection keeps its opening
// code, so that no "none" (-1) ever becomes a type code.
bool SelGwTBrTErgebnis(int b, int g, std::uint8_t FBrT, std::uint8_t FGwT, std::uint8_t& BrT,
                       std::uint8_t& GwT);
