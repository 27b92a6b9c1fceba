#include "cmConfirmCalc.h"

#include <gtest/gtest.h>

namespace {

// "W" 10 pixels wide, first line at 14 (m = 7), second line at 30, buttons at 57, 22 high, 90 high
// inside.
TConfirmLayoutIn Base()
{
    TConfirmLayoutIn in;
    in.W = 10;
    in.Text1Left = 14;
    in.Text1Width = 100;
    in.Text2Width = 60;
    in.Text2Top = 30;
    in.BtnTop = 57;
    in.BtnHeight = 22;
    in.ClientHeight = 90;
    in.CaptionWidth = {50, 60, -1};
    in.HelpCaptionWidth = 40;
    return in;
}

} // namespace

TEST(CmConfirmCalc, ButtonsRightAlignedWithGapM)
{
    struct Case {
        const char* what;
        int text1Width;
        std::array<int, 3> captions;
        std::array<int, 4> left;
        std::array<int, 4> width;
        int clientWidth;
    };
    // R = max text + 14 + 4m, or the buttons' total S = widths + 3m + 2W when larger.
    const Case cases[] = {
        // S = 70 + 80 + 21 + 20 = 191 > 142: the dialog widens to the buttons.
        {"short text, long captions", 100, {50, 60, -1}, {34, 111, 0, 0}, {70, 80, 0, -1}, 219},
        // R = 300 + 14 + 28 = 342 > S.
        {"long text", 300, {50, 60, -1}, {185, 262, 0, 0}, {70, 80, 0, -1}, 370},
        // Three buttons: S = 40 + 50 + 60 + 21 + 20 = 191; 3 at 131, 2 at 74, 1 at 27.
        {"three buttons", 100, {20, 30, 40}, {27, 74, 131, 0}, {40, 50, 60, -1}, 219},
        // Only the second caption: one button at the right edge.
        {"one button", 100, {-1, 30, -1}, {0, 92, 0, 0}, {0, 50, 0, -1}, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TConfirmLayoutIn in = Base();
        in.Text1Width = c.text1Width;
        in.CaptionWidth = c.captions;
        const TConfirmLayout l = CalcConfirmLayout(in);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(l.Visible[i], i < 3 ? c.captions[i] >= 0 : false);
            EXPECT_EQ(l.Width[i], c.width[i]);
            if (l.Visible[i]) {
                EXPECT_EQ(l.Left[i], c.left[i]);
            }
        }
        EXPECT_EQ(l.ClientWidth, c.clientWidth);
        EXPECT_EQ(l.BtnTop, 57);
        EXPECT_EQ(l.ClientHeight, 90);
    }
}

TEST(CmConfirmCalc, EmptySecondLineMovesButtonsUpAndShortens)
{
    TConfirmLayoutIn in = Base();
    in.Text2Empty = true;
    in.Text2Width = 0;
    in.BtnHeight = 38;
    const TConfirmLayout l = CalcConfirmLayout(in);
    EXPECT_EQ(l.BtnTop, 35);            // top of the second line + 5
    EXPECT_EQ(l.ClientHeight, 90 - 23); // Round(0.6 x 38) = 23
}

TEST(CmConfirmCalc, HelpButtonRightmostAndNeverPushesButtonOneOut)
{
    TConfirmLayoutIn in = Base();
    in.Text1Width = 20;
    in.Text2Width = 0;
    in.CaptionWidth = {30, -1, -1};
    in.HasHelp = true;
    const TConfirmLayout l = CalcConfirmLayout(in);
    // Help 60 wide, button 1 50 wide: S = 50 + 21 + 20 + (60 + 7) = 158.
    EXPECT_TRUE(l.Visible[3]);
    EXPECT_EQ(l.Width[3], 60);
    EXPECT_EQ(l.Left[3], 98);
    EXPECT_EQ(l.Left[0], 41);
    EXPECT_GE(l.Left[0], in.Text1Left);
    EXPECT_EQ(l.ClientWidth, 158 + 14 + 14);
}
