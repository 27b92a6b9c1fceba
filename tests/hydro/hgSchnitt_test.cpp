// The vertical section on a recording canvas with a fixed seed: scale, layers and their dots,
// the aquiclude, the design heights, the NN scale and bad projects that must draw without harm.
#include "hgSchnitt.h"

#include "dnMatheTestHilfe.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr int cW = 980, cH = 600;

TPrj Projekt(int GwT, int BrT)
{
    TPrj p;
    p.Init();
    p.Opt.BrT = static_cast<std::uint8_t>(BrT);
    p.BrAnl.BrT = static_cast<std::uint8_t>(BrT);
    p.GwL.GwT = static_cast<std::uint8_t>(GwT);
    p.GwL.OkG = 100;
    p.GwL.TSp = 2;
    p.GwL.TSt = 10;
    p.GwL.kd.k = 1e-4;
    p.BauGr.tSohle = 3;
    p.BauGr.hAbs = 3.5;
    p.BrAnl.hTa = 8;
    return p;
}

struct TBild {
    TSchnittBild S;
    TPlRecCanvas C;
    void Zeichne(const TPrj& p, int w = cW, int h = cH)
    {
        S.Saat(7);
        S.Zeichne(C, p, w, h, w, h);
    }
    // Lines drawn horizontally at row y in the colour.
    int HLinien(int y, TColor c, int breite = -1) const
    {
        int n = 0;
        for (const auto* op : C.OfKind(opLine))
            if (op->Pts[0].Y == y && op->Pts[1].Y == y && op->Pen.Color == c &&
                (breite < 0 || op->Pen.Width == breite))
                ++n;
        return n;
    }
    bool Text(const std::string& t) const
    {
        for (const auto* op : C.OfKind(opTextOut))
            if (op->Text == t) return true;
        return false;
    }
    bool TextBeginnt(const std::string& t) const
    {
        for (const auto* op : C.OfKind(opTextOut))
            if (op->Text.rfind(t, 0) == 0) return true;
        return false;
    }
};

} // namespace

TEST(HgSchnitt, TiefeZuYUndStauer)
{
    Cfg.Farben.TSt = RGBColor(1, 2, 3);
    TBild b;
    const TPrj p = Projekt(1, 1);
    b.Zeichne(p);
    EXPECT_EQ(b.S.DrawWidth, cW - 200);
    EXPECT_EQ(b.S.iOkG, 30);  // 600 / 40 * 2
    EXPECT_EQ(b.S.iTSt, 555); // 600 / 40 * 37
    EXPECT_EQ(b.S.TiefeZuY(cUndef), 0);
    EXPECT_EQ(b.S.TiefeZuY(-2), 30);
    EXPECT_EQ(b.S.TiefeZuY(10), 555);
    EXPECT_EQ(b.S.TiefeZuY(4), static_cast<int>(Round(30 + 525 * 6.0 / 12)));
    // The aquiclude: a line of width 3 in the aquiclude colour at its row, and the arrow "T".
    EXPECT_EQ(b.HLinien(555, Cfg.Farben.TSt, 3), 1);
    EXPECT_TRUE(b.TextBeginnt("T="));
}

TEST(HgSchnitt, DichteDerPunkteUndUndurchlaessig)
{
    Cfg.Farben.Undurchl = RGBColor(9, 9, 9);
    TPrj p = Projekt(5, 1);
    p.GwL.ku.BSchArr[0] = {};
    p.GwL.ku.BSchArr[0].m = 4;
    p.GwL.ku.BSchArr[0].k = 5e-8;
    p.GwL.ku.BSchArr[1].m = 6;
    p.GwL.ku.BSchArr[1].k = 1e-5;
    TBild b;
    b.Zeichne(p);
    const int y0 = b.S.TiefeZuY(0), y4 = b.S.TiefeZuY(4), y10 = b.S.TiefeZuY(10);
    bool voll = false;
    for (const auto* op : b.C.OfKind(opFillRect))
        if (op->Brush.Color == Cfg.Farben.Undurchl && op->Rect == TPlRect{20, y0, b.S.DrawWidth, y4})
            voll = true;
    EXPECT_TRUE(voll);
    // Dots of the second layer: exp(-0.023) x 7000 x area / 500000; the band above the water table
    // takes the k of the first layer (solid, no dots).
    int punkte = 0;
    for (const auto* op : b.C.OfKind(opEllipse)) {
        EXPECT_GE(op->Rect.Top + op->Rect.Height() / 2, y4 + 1);
        EXPECT_LE(op->Rect.Top + op->Rect.Height() / 2, y10);
        ++punkte;
    }
    const double soll = std::exp(-2300 * 1e-5) * 7000 * b.S.DrawWidth * (y10 - y4) / 500000.0;
    EXPECT_EQ(punkte, Round(soll));
    // Two layers get "d" arrows.
    EXPECT_TRUE(b.TextBeginnt("d="));

    // The same seed gives the same picture.
    TBild c;
    c.Zeichne(p);
    ASSERT_EQ(c.C.Ops.size(), b.C.Ops.size());
    for (std::size_t i = 0; i < b.C.Ops.size(); ++i)
        EXPECT_EQ(b.C.Ops[i].Rect, c.C.Ops[i].Rect);
}

TEST(HgSchnitt, OhneBemessungshoehenBleibtH)
{
    TPrj p = Projekt(1, 1);
    p.BrAnl.seb = 1;
    p.BrAnl.hStrErf = 2;
    p.BrAnl.hStrVhd = 3;
    p.BrAnl.hStrRes = 1;
    TBild mit;
    mit.Zeichne(p);
    EXPECT_TRUE(mit.Text("h'vhd"));
    EXPECT_TRUE(mit.TextBeginnt("sEB="));
    bool benetzt = false;
    for (const auto* op : mit.C.OfKind(opFillRect))
        benetzt |= op->Brush.Color == clBenetzt;
    EXPECT_TRUE(benetzt);

    TBild ohne;
    ohne.S.zeigehStr = false;
    ohne.Zeichne(p);
    EXPECT_FALSE(ohne.Text("h'vhd"));
    EXPECT_FALSE(ohne.Text("h'erf"));
    EXPECT_FALSE(ohne.TextBeginnt("sEB="));
    EXPECT_FALSE(ohne.TextBeginnt("he="));
    for (const auto* op : ohne.C.OfKind(opFillRect))
        EXPECT_NE(op->Brush.Color, clBenetzt);
    EXPECT_TRUE(ohne.TextBeginnt("H="));
    // The body: the 8 x 8 pattern of blue and black pixels from the ground to the installation depth.
    int koerper = 0;
    for (const auto* op : ohne.C.OfKind(opFillRect))
        if (op->Brush.Bitmap) {
            ++koerper;
            EXPECT_EQ(op->Brush.Bitmap->Width(), 8);
            EXPECT_EQ(op->Rect.Top, ohne.S.iOkG);
            EXPECT_EQ(op->Rect.Bottom, ohne.S.TiefeZuY(8));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    EXPECT_EQ(op->Brush.Bitmap->Pixel(x, y), BrBrushPixel(x, y));
        }
    EXPECT_EQ(koerper, 1);
    // The installation does not reach the aquiclude: its mark and the NN tick of its bottom.
    EXPECT_EQ(ohne.HLinien(ohne.S.TiefeZuY(8), clMassPfeil, 2), 1);
    EXPECT_TRUE(ohne.Text("90.00           8.00"));
}

TEST(HgSchnitt, NNSkala)
{
    TPrj p = Projekt(1, 1);
    TBild b;
    b.Zeichne(p);
    EXPECT_TRUE(b.Text("NN"));
    EXPECT_TRUE(b.Text("100.00           2.00"));
    EXPECT_TRUE(b.Text("98.00           0.00"));
    EXPECT_TRUE(b.Text("95.00           3.00")); // pit bottom
    EXPECT_TRUE(b.Text("94.50           3.50")); // drawdown
    EXPECT_TRUE(b.Text("88.00          10.00")); // aquiclude
    // Without a ground level: "-?-" for ground and pit, heights relative to the water table.
    p.GwL.OkG = cUndef;
    TBild o;
    o.Zeichne(p);
    EXPECT_TRUE(o.Text("-?-           2.00"));
    EXPECT_TRUE(o.Text("-2.00           0.00"));
    EXPECT_TRUE(o.Text("-?-           3.00"));
    EXPECT_TRUE(o.Text("-3.50           3.50"));
}

TEST(HgSchnitt, Bereiche)
{
    TPrj p = Projekt(1, 1);
    p.Opt.mitNN = true;
    TBild b;
    b.S.WkRLst = std::vector<TSchnittBereich>{{95, RGBColor(1, 1, 1)}, {cUndef, RGBColor(2, 2, 2)}};
    b.Zeichne(p);
    EXPECT_EQ(b.HLinien(b.S.TiefeZuY(3), RGBColor(1, 1, 1), 2), 1);
    EXPECT_EQ(b.HLinien(0, RGBColor(2, 2, 2), 2), 1);
}

TEST(HgSchnitt, SchlechteProjekteZeichnenOhneAbsturz)
{
    for (int GwT = 0; GwT <= 6; ++GwT)
        for (int BrT : {1, 2, 3, 4, 7}) {
            SCOPED_TRACE(std::to_string(GwT) + "/" + std::to_string(BrT));
            TPrj leer;
            leer.Init();
            leer.Opt.BrT = static_cast<std::uint8_t>(BrT);
            leer.GwL.GwT = static_cast<std::uint8_t>(GwT);
            leer.GwL.OkG = leer.GwL.TSp = leer.GwL.TSt = cUndef;
            TBild b;
            b.Zeichne(leer);
            EXPECT_EQ(b.C.OfKind(opEllipse).size(), 0u);

            TPrj schief = Projekt(GwT, BrT);
            schief.GwL.TSp = -5;
            schief.GwL.TSt = -3;
            schief.GwL.ku.m = -4;
            schief.GwL.kd.m = -6;
            for (auto& s : schief.GwL.ku.BSchArr) {
                s.m = -1;
                s.k = 1e-4;
            }
            TBild c;
            c.Zeichne(schief);

            TPrj riesig = Projekt(GwT, BrT);
            riesig.GwL.TSt = 1e300;
            riesig.BrAnl.hTa = 1e300;
            riesig.SiAnl.hTa = -1e300;
            riesig.GwL.kd.m = 1e300;
            riesig.GwL.ku.BSchArr[0].m = 1e300;
            riesig.GwL.ku.BSchArr[0].k = 1e-3;
            TBild d;
            d.Zeichne(riesig);
            TBild e; // narrower than the NN panel
            e.Zeichne(Projekt(GwT, BrT), 120, 50);
            EXPECT_EQ(e.C.OfKind(opEllipse).size(), 0u);
        }
}

TEST(HgSchnitt, NamenUndPosition)
{
    EXPECT_EQ(SchnittBildName("/home/a/x.dnp"), "x-bodenschnitt");
    EXPECT_EQ(SchnittBildName(""), "bodenschnitt");
    // Beside a form at the right edge: to its left, 10 pixels apart.
    const TSchnittPos r = SchnittPosNeben(900, 100, 500, 400, 300, 1600, 1000);
    EXPECT_EQ(r.Left, 900 - 400 - 10);
    EXPECT_EQ(r.Top, 110);
    const TSchnittPos l = SchnittPosNeben(100, 800, 500, 400, 300, 1600, 1000);
    EXPECT_EQ(l.Left, 610);
    EXPECT_EQ(l.Top, 1000 - 300 - 10);
    // A window wider than the room left of the form stays on the screen.
    EXPECT_EQ(SchnittPosNeben(500, 100, 900, 980, 660, 1600, 1000).Left, 0);
}
