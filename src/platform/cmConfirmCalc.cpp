#include "cmConfirmCalc.h"

#include "cmMathe.h"

#include <algorithm>

int ConfirmMargin(int text1Left)
{
    return static_cast<int>(Round(text1Left / 2.0));
}

TConfirmLayout CalcConfirmLayout(const TConfirmLayoutIn& in)
{
    TConfirmLayout out;
    const int m = ConfirmMargin(in.Text1Left);
    int r = std::max(in.Text1Width, in.Text2Width) + in.Text1Left;

    // Each captioned button is two "W" wider than its caption; the help button only with a help
    // context.
    for (int i = 0; i < 3; ++i) {
        out.Visible[i] = in.CaptionWidth[i] >= 0;
        out.Width[i] = out.Visible[i] ? 2 * in.W + in.CaptionWidth[i] : 0;
    }
    out.Visible[3] = in.HasHelp;
    out.Width[3] = in.HasHelp ? 2 * in.W + in.HelpCaptionWidth : -1;

    out.BtnTop = in.BtnTop;
    out.ClientHeight = in.ClientHeight;
    if (in.Text2Empty) {
        out.BtnTop = in.Text2Top + 5;
        out.ClientHeight -= static_cast<int>(Round(0.6 * in.BtnHeight));
    }

    // The buttons need their widths, the gaps between them and a margin on the left; the help
    // button counts as well, so that the first button never leaves the dialog on the left.
    r += 4 * m;
    int s = out.Width[0] + out.Width[1] + out.Width[2] + 3 * m + 2 * in.W;
    if (out.Width[3] > 0) s += out.Width[3] + m;
    if (s > r) r = s;

    // Right-aligned at r, from the help button down to button 1, m apart.
    int right = r;
    for (int i = 3; i >= 0; --i) {
        if (out.Width[i] <= 0) continue;
        out.Left[i] = right - out.Width[i];
        right = out.Left[i] - m;
    }
    out.ClientWidth = r + in.Text1Left + 2 * m;
    return out;
}
