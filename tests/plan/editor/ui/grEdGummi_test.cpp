// The rubber band on a real picture: drawn twice it gives back every pixel.
#include "../grEdTestHilfe.h"
#include "plQtCanvas.h"

namespace {

class GrEdGummi : public GrEdObj {
  protected:
    TPlBitmap Bild{1000, 1000};
    int Verborgen = 0;

    void SetUp() override
    {
        GrEdObj::SetUp();
        Cfg.Farben.GummiLinie = RGBColor(200, 30, 30);
        Cfg.Farben.SiSchlitz = RGBColor(0, 100, 200);
        Scene().PaintBoxCursor = [this](int c) { Verborgen += c == -1; };
        // Something under the rubber band: a pit, a circle and a filled block.
        TQtCanvas c(Bild);
        Grube(*GrLst, 10, 10, 40, 30);
        for (int i = 0; i < GrLst->Count(); ++i)
            GrLst->Get(i)->Draw(c);
        c.Brush = {RGBColor(40, 160, 40), bsSolid, nullptr};
        c.FillRect({250, 250, 420, 330});
    }

    // Pixels that differ from Vorher, leaving out those within r of the pixel M.
    int Unterschiede(const TPlBitmap& Vorher, TPlPoint M = {-100, -100}, int r = -1) const
    {
        int n = 0;
        for (int y = 0; y < Bild.Height(); ++y)
            for (int x = 0; x < Bild.Width(); ++x)
                if (Bild.Pixel(x, y) != Vorher.Pixel(x, y) &&
                    (x - M.X) * (x - M.X) + (y - M.Y) * (y - M.Y) > r * r)
                    ++n;
        return n;
    }

    void Zeichne()
    {
        TQtCanvas c(Bild);
        ZeichneGummiLinie(c);
        EXPECT_EQ(c.Pen.Mode, pmCopy);
    }
};

} // namespace

// Every step's figure changes the picture, and a second drawing with the same state restores
// every pixel (the circle's centre mark is drawn in copy mode and stays). Rectangles hide the
// cursor.
TEST_F(GrEdGummi, ZweimalGezeichnetStelltJedesPixelWiederHer)
{
    auto w = std::make_unique<TBrPnt>();
    w->Init(TVector3(30, 25, 8), "12");
    TBrPnt* Br = w.get();
    BrLst->Insert(std::move(w));
    TCutSiLine Si;
    Si.P1 = TVector3(30, 5, 0);
    Si.P2 = TVector3(30, 25, 0);
    Si.BrS = 2;

    GrfState.StartPkt = TVector2(20, 20);
    GrfState.MausPix = Vec2Pix(TVector2(45, 35));
    const TPlPoint S = Vec2Pix(GrfState.StartPkt);
    struct TFall {
        std::uint8_t Schritt;
        TGraphicObj* Obj;
        bool Tiefe;
    };
    for (const TFall f :
         {TFall{1, nullptr, false}, TFall{3, nullptr, false}, TFall{4, nullptr, false},
          TFall{5, nullptr, false}, TFall{6, nullptr, false}, TFall{7, Br, false}, TFall{8, Br, false},
          TFall{10, nullptr, false}, TFall{11, &Si, false}, TFall{11, &Si, true}}) {
        SCOPED_TRACE(static_cast<int>(f.Schritt));
        GrfState.EditSchritt = f.Schritt;
        GrfState.AktObj = f.Obj;
        GrfState.TiefeVerschieben = f.Tiefe;
        const TPlBitmap vorher = Bild;
        Zeichne();
        EXPECT_GT(Unterschiede(vorher), 20);
        Zeichne();
        if (f.Schritt == 5) {
            EXPECT_EQ(Unterschiede(vorher, S, 5), 0);
            Bild = vorher;
        }
        else
            EXPECT_EQ(Unterschiede(vorher), 0);
    }
    EXPECT_EQ(Verborgen, 6);

    // Steps without a figure leave the picture alone.
    const TPlBitmap vorher = Bild;
    for (std::uint8_t s : {0, 2, 9}) {
        GrfState.EditSchritt = s;
        Zeichne();
    }
    EXPECT_EQ(Unterschiede(vorher), 0);
}

// A slot narrower than a pixel is drawn as one line from the start to the mouse.
TEST_F(GrEdGummi, SchmalerSchlitzAlsLinie)
{
    GrfState.EditSchritt = 6;
    GrfState.StartPkt = TVector2(20, 20);
    GrfState.MausPix = Vec2Pix(TVector2(60, 20));
    const TPlBitmap vorher = Bild;
    Prj.SiAnl.BrS = 0.02;
    Zeichne();
    const int schmal = Unterschiede(vorher);
    Zeichne();
    Prj.SiAnl.BrS = 2;
    Zeichne();
    const int breit = Unterschiede(vorher);
    EXPECT_GE(schmal, 395);
    EXPECT_LE(schmal, 405);
    EXPECT_GT(breit, 2 * schmal);
}
