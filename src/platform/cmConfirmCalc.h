// cmConfirmCalc: the layout of the three-button confirmation dialog (ui/cmConfirm.h), computed
// from the widths of its texts so that it can be checked without a window.
#pragma once

#include <array>

struct TConfirmLayoutIn {
    int W = 0;          // width of "W" in the dialog's font
    int Text1Left = 0;  // left edge of the first line (the margin unit m is half of it)
    int Text1Width = 0; // widths of the two lines of text
    int Text2Width = 0;
    int Text2Top = 0; // top of the second line
    int BtnTop = 0;   // top of the buttons as designed
    int BtnHeight = 0;
    int ClientHeight = 0; // height of the dialog's inside as designed
    bool Text2Empty = false;
    std::array<int, 3> CaptionWidth{}; // widths of the button captions; a button without caption: -1
    bool HasHelp = false;              // help button shown (a help context is given)
    int HelpCaptionWidth = 0;          // width of "Hilfe"
};

struct TConfirmLayout {
    // Buttons 1 to 3 and the help button (index 3): visibility, left edge and width.
    std::array<bool, 4> Visible{};
    std::array<int, 4> Left{};
    std::array<int, 4> Width{};
    int BtnTop = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
};

// The margin unit m: half the left edge of the first line, rounded.
int ConfirmMargin(int text1Left);
TConfirmLayout CalcConfirmLayout(const TConfirmLayoutIn& in);
