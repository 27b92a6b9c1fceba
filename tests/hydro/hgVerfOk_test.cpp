// Range of application: the bands with their bounds, the button "Ok?", the k text, and the painted
// k-axis (ticks, labels that never overlap, arrows, band bar) also for a k far above the band and
// for k-values that are 0, undefined or no number.
#include "hgVerfOk.h"

#include "cmString.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double U = cUndef;
constexpr int cB = 480;
constexpr int cH = 150;

struct TGemalt {
    TVerfOkBild Bild;
    TPlRecCanvas C;
};

void Male(TGemalt& g, double k, int BrT)
{
    g.Bild.Init(k, BrT);
    g.Bild.Zeichne(g.C, cB, cH, clWhite);
}

// Labels under the axis, left to right.
std::vector<const TPlCanvasOp*> Beschriftungen(const TGemalt& g)
{
    std::vector<const TPlCanvasOp*> r;
    for (const TPlCanvasOp* op : g.C.OfKind(opTextOut))
        if (op->Pts[0].Y == g.Bild.iBottom + 10) r.push_back(op);
    return r;
}

} // namespace

TEST(HgVerfOk, BaenderMitIhrenGrenzen)
{
    struct TFall {
        int BrT;
        double k;
        int soll;
    };
    const std::vector<TFall> faelle = {
        {1, 1e-5, 1},       {1, 1e-2, 1},
        {1, 1.0001e-2, -1}, {1, 9.99e-6, -1},
        {7, 1e-3, 1},       {2, 1e-5, 1},
        {2, 1e-7, 1},       {2, 1.01e-5, -1},
        {3, 1e-3, 1},       {3, 5e-3, -1},
        {4, 1e-7, 1},       {4, 0, -1},
        {1, U, -1},         {2, std::numeric_limits<double>::quiet_NaN(), -1},
    };
    for (const TFall& f : faelle) {
        double kMin = U, kMax = U;
        EXPECT_TRUE(VerfKBereich(f.BrT, kMin, kMax));
        EXPECT_EQ(VerfImBereich(f.k, kMin, kMax), f.soll) << f.BrT << " " << f.k;
        EXPECT_EQ(VerfImBereich(f.k, kMax, kMin), f.soll) << "bounds swapped";
    }
    // Codes without a band leave the bounds as they were.
    for (int brT : {0, 5, 6, 8, -1}) {
        double kMin = 3, kMax = 4;
        EXPECT_FALSE(VerfKBereich(brT, kMin, kMax));
        EXPECT_EQ(kMin, 3);
        EXPECT_EQ(kMax, 4);
    }
}

TEST(HgVerfOk, KnopfUndText)
{
    SetDecimalSeparator(',');
    TVerfOkBtnZustand z = VerfOkBtnZustand(5e-3, 3);
    EXPECT_TRUE(z.Sichtbar);
    EXPECT_EQ(z.Bild, 31);
    EXPECT_EQ(z.Hint, "Anwendungsbereich für Spülfilter überschritten?");
    z = VerfOkBtnZustand(1e-4, 1);
    EXPECT_EQ(z.Bild, 33);
    EXPECT_EQ(z.Hint, "Anwendungsbereich vermutlich eingehalten");
    EXPECT_FALSE(VerfOkBtnZustand(U, 1).Sichtbar);
    EXPECT_TRUE(VerfOkBtnZustand(1e-4, 1).Sichtbar); // a later defined k shows it again
    EXPECT_FALSE(VerfOkBtnZustand(1e-4, 5).Sichtbar);
    EXPECT_FALSE(VerfOkBtnZustand(1e-4, -1).Sichtbar);

    EXPECT_EQ(kZuText(3e-4), "3E-4");
    EXPECT_EQ(kZuText(1.5e-4), "1,5E-4");
    EXPECT_EQ(kZuText(1.0 / 3000), "3,33E-4");
    EXPECT_EQ(kZuText(1.5e-8), "1,5E-8"); // would round to nothing
    EXPECT_EQ(kZuText(U), "");
}

TEST(HgVerfOk, AchseMitStrichenPfeilenUndBand)
{
    SetDecimalSeparator(',');
    // k below the band's top: step kMax / 50, a label every fifth tick (every 1e-3 for deep wells).
    TGemalt g;
    Male(g, 1e-3, 1);
    EXPECT_DOUBLE_EQ(g.Bild.Bx, 1.2e-2);
    EXPECT_DOUBLE_EQ(g.Bild.Ax, -6e-4);
    EXPECT_EQ(g.Bild.kfFarbe, 1);
    std::vector<std::string> texte;
    for (const TPlCanvasOp* op : Beschriftungen(g))
        texte.push_back(op->Text);
    ASSERT_GE(texte.size(), 3u);
    EXPECT_EQ(texte[0], "0");
    EXPECT_EQ(texte[1], "1E-3");
    EXPECT_EQ(texte[2], "2E-3");

    // Arrows: the bounds in red in row 1, k in its colour in row 2, texts bold.
    std::vector<std::string> pfeile;
    for (const TPlCanvasOp* op : g.C.OfKind(opTextOut))
        if (op->Pts[0].Y < g.Bild.iBottom) {
            pfeile.push_back(op->Text);
            EXPECT_EQ(op->Font.Style, fsBold);
        }
    EXPECT_EQ(pfeile, (std::vector<std::string>{"1E-5", "1E-2", "1E-3"}));

    // The band bar: red up to kMin, green to kMax, red to the right edge - 10.
    const auto balken = g.C.OfKind(opFillRect);
    ASSERT_EQ(balken.size(), 3u);
    EXPECT_EQ(balken[0]->Brush.Color, clRot);
    EXPECT_EQ(balken[1]->Brush.Color, clGruen);
    EXPECT_EQ(balken[2]->Brush.Color, clRot);
    EXPECT_EQ(balken[0]->Rect.Left, g.Bild.XPix(0, cB));
    EXPECT_EQ(balken[1]->Rect.Left, g.Bild.XPix(1e-5, cB));
    EXPECT_EQ(balken[1]->Rect.Right, g.Bild.XPix(1e-2, cB));
    EXPECT_EQ(balken[2]->Rect.Right, cB - 10);
    EXPECT_EQ(balken[0]->Rect.Top, cH - 20);
    EXPECT_EQ(balken[0]->Rect.Bottom, cH);
}

TEST(HgVerfOk, SchrittweiteUndUeberlappung)
{
    SetDecimalSeparator(',');
    // k = 30 kMax: step 2 kMax, labels every 10 kMax = 0.1.
    TGemalt g;
    Male(g, 0.3, 1);
    std::vector<std::string> texte;
    for (const TPlCanvasOp* op : Beschriftungen(g))
        texte.push_back(op->Text);
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[0], "0");
    EXPECT_EQ(texte[1], "1E-1");

    // The worst case and a few more: labels never overlap, the paint ends, the ticks that share a
    // pixel column are drawn once.
    for (auto [k, brT] :
         std::vector<std::pair<double, int>>{{1, 2}, {1, 3}, {7e-5, 2}, {2e-4, 1}, {1e-6, 3}}) {
        TGemalt w;
        Male(w, k, brT);
        const auto l = Beschriftungen(w);
        for (std::size_t i = 1; i < l.size(); ++i)
            EXPECT_GT(l[i]->Pts[0].X, l[i - 1]->Pts[0].X + w.C.TextWidth(l[i - 1]->Text) + 3) << k;
        EXPECT_LT(w.C.OfKind(opLine).size(), 2u * cB) << k;
    }
}

TEST(HgVerfOk, SchlechteWerteMalenOhneAbsturz)
{
    for (double k : {U, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), 1e300}) {
        for (int brT : {1, 2, 5}) {
            TGemalt g;
            Male(g, k, brT);
            EXPECT_TRUE(std::isfinite(g.Bild.Bx)) << k;
            EXPECT_GT(g.Bild.Bx, 0);
        }
    }
    // Undefined k: no arrow of k, the bounds' arrows and the bar are there.
    TGemalt g;
    Male(g, U, 1);
    EXPECT_EQ(g.Bild.kText(), "");
    EXPECT_EQ(g.C.OfKind(opFillRect).size(), 3u);
    int pfeile = 0;
    for (const TPlCanvasOp* op : g.C.OfKind(opTextOut))
        if (op->Pts[0].Y < g.Bild.iBottom) ++pfeile;
    EXPECT_EQ(pfeile, 2);
}
