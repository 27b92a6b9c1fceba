#include "grTypes.h"

#include "cmFormPos.h"
#include "grKooSys.h"
#include "grModellTestHilfe.h"
#include "tsFelder.h"
#include "plRecCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class GrTypes : public GrModellTest {};

// One field of a record against the value it must hold; floats compared exactly, so that an
// undefined value must be exactly cUndef.
struct TFeld {
    const char* Name;
    double Ist;
    double Soll;
};

void PruefeFelder(const std::vector<TFeld>& Tabelle)
{
    for (const TFeld& f : Tabelle)
        EXPECT_EQ(f.Ist, f.Soll) << f.Name;
}

TEST_F(GrTypes, SmallRecordsStartAsTheirInitSays)
{
    TSchnittPunkt s{1, 2, 3, 4};
    s.Init();
    TTeilungsPunkt t{{1, 2}, 5};
    t.Init();
    TGrube g;
    g.Grube = {{1, 1}};
    g.Id = 3;
    g.Tiefe = 4;
    g.Radius = 2;
    g.Form = grFKreis;
    g.Umlauf = usClock;
    g.boolVar = true;
    g.Flaeche = 12;
    g.Init();
    PruefeFelder({{"TSchnittPunkt.x", s.x, cUndef},
                  {"TSchnittPunkt.z", s.z, cUndef},
                  {"TSchnittPunkt.grId", double(s.grId), -1},
                  {"TSchnittPunkt.LstId", double(s.LstId), -1},
                  {"TTeilungsPunkt.Pkt.x", t.Pkt.x, cUndef},
                  {"TTeilungsPunkt.Pkt.y", t.Pkt.y, cUndef},
                  {"TTeilungsPunkt.grId", double(t.grId), -1},
                  {"TGrube.Punkte", double(g.Grube.size()), 0},
                  {"TGrube.Id", double(g.Id), -1},
                  {"TGrube.Tiefe", g.Tiefe, 0}, // 0, not undefined
                  {"TGrube.Radius", g.Radius, cUndef},
                  {"TGrube.Form", double(g.Form), grFUnbek},
                  {"TGrube.Umlauf", double(g.Umlauf), usNone},
                  {"TGrube.boolVar", double(g.boolVar), 0},
                  {"TGrube.Flaeche", g.Flaeche, cUndef}});
}

// Init restores every field of the records with a field list (the default values that are saved
// are those of the golden project files, compared byte for byte in the project-file tests). What
// Init takes from elsewhere, and the defaults other code starts from, are checked in the tests below.
TEST_F(GrTypes, InitRestoresEveryField)
{
    auto init = [](auto& r) { r.Init(); };
    Cfg.GrfAllg.KartenStil = msBlockGrf;
    Cfg.GrfAllg.IsoLinienTxt = isoAbs;
    Cfg.GrfAllg.RasterId = 3;
    Cfg.GrfAllg.dxGridLines = 15;
    Cfg.GrfAllg.dyGridLines = 20;
    Prj.Opt.BrT = 3;
    struct Fall {
        const char* Satz;
        std::function<std::vector<std::string>(bool&)> Pruefe;
    };
    using tsFelder::NichtZurueck;
    const Fall faelle[] = {
        {"TBerBrAuswRec", [&](bool& v) { return NichtZurueck<TBerBrAuswRec>(init, v); }},
        {"TWk2DOpt", [&](bool& v) { return NichtZurueck<TWk2DOpt>(init, v); }},
        {"TGrfState(true)",
         [](bool& v) { return NichtZurueck<TGrfState>([](TGrfState& r) { r.Init(true); }, v); }},
        {"TGrfState(false)",
         [](bool& v) { return NichtZurueck<TGrfState>([](TGrfState& r) { r.Init(false); }, v); }},
        {"TGrfOpt", [&](bool& v) { return NichtZurueck<TGrfOpt>(init, v); }},
        {"TWk3DOpt", [&](bool& v) { return NichtZurueck<TWk3DOpt>(init, v); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Satz);
        bool verstellt = false;
        EXPECT_EQ(f.Pruefe(verstellt), std::vector<std::string>{});
        EXPECT_TRUE(verstellt) << "not every field could be moved";
    }

    // The map options take the style, the text kind and the raster from the settings.
    TWk2DOpt w;
    w.Init();
    EXPECT_EQ(w.WkStil, msBlockGrf);
    EXPECT_EQ(w.WkTxt, isoAbs);
    EXPECT_EQ(w.RasterId, 3);
    EXPECT_FALSE(w.istWkZeit());
}

// The state takes the grid spacing from the settings and the impermeable-base switch from its
// caller; the cross-hair starts switched on and no object is hit.
TEST_F(GrTypes, GraphicStateInit)
{
    Cfg.GrfAllg.dxGridLines = 15;
    Cfg.GrfAllg.dyGridLines = 20;
    for (bool Undurchl : {true, false}) {
        GrfState.Init(Undurchl);
        EXPECT_EQ(GrfState.ZeigeUndurchl, Undurchl);
    }
    const TGrfState& s = GrfState;
    EXPECT_EQ(s.Gitter_dx, 15);
    EXPECT_EQ(s.Gitter_dy, 20);
    EXPECT_EQ(s.KlickIdx, -1);
    EXPECT_TRUE(s.istAufsicht());
    EXPECT_FALSE(s.istSchnitt());
    EXPECT_FALSE(s.FadenkreuzAn());
    GrfState.MausImBild = true;
    EXPECT_TRUE(GrfState.FadenkreuzAn());
    GrfState.FadenkreuzEin = false;
    EXPECT_FALSE(GrfState.FadenkreuzAn());
}

// The options take distances, snap radius, distance-line colour and pen and the fonts from the
// settings, the well-line distance by the settings' installation type, the layers by the
// project's; a text font made on demand is dropped and the well brush is the hatch.
TEST_F(GrTypes, GraphicOptionsFromSettings)
{
    TGrfAllg& g = Cfg.GrfAllg;
    g.minDPDist = 3.5;
    g.dBrGr = 1.75;
    g.Fangradius = 6;
    g.UserFontName = "Arial";
    g.UserFontStyle = 1;
    g.UserFontSize = 12;
    g.UserFontColor = 255;
    g.SysFontName = "Courier";
    g.SysFontStyle = 2;
    g.SysFontSize = 8;
    g.SysFontColor = 128;
    Cfg.Farben.DistLinie = 0x123456;
    Cfg.Stift.AbstLinie = 3;
    Prj.Opt.BrT = 3;
    GrfOpt.TxtFont = TPlFont{};
    GrfOpt.Init();
    const TGrfOpt& o = GrfOpt;
    EXPECT_EQ(o.minDPDist, 3.5);
    EXPECT_EQ(o.dBrGrGrf, 1.75); // the settings' installation type is 1
    EXPECT_EQ(o.Fangradius, 6);
    EXPECT_EQ(o.DistFarbe, 0x123456);
    EXPECT_EQ(o.DistStift, 3);
    EXPECT_EQ(FontToStr(o.UserFont), "Arial,1,12,255");
    EXPECT_EQ(FontToStr(o.SysFont), "Courier,2,8,128");
    EXPECT_FALSE(o.TxtFont.has_value());
    // New dimensioning points take the pit depth; wellpoints follow a changed distance line.
    EXPECT_TRUE(o.DpTiefeWieGrube);
    EXPECT_TRUE(o.BrAnLinieAnpassen);
    ASSERT_NE(o.brBrush, nullptr);
    EXPECT_EQ(o.brBrush->Width(), 8);
    EXPECT_EQ(o.brBrush->Height(), 8);
    EXPECT_EQ(o.brBrush->Pixel(3, 0), clBlack);
    EXPECT_EQ(o.brBrush->Pixel(0, 0), clWhite);
    EXPECT_EQ(o.brBrush->Pixel(2, 5), clBlack);
    // Layers for wellpoints (type 3): numbers of the wells off.
    EXPECT_EQ(LayerToStr(o.Layer), "11111111101");
    EXPECT_EQ(LayerToStr(o.Nummern), "10111111101");

    struct TFall {
        std::uint8_t BrTGwT;
        double dBrGrGrf;
    };
    for (const TFall& f : {TFall{11, 1.75}, TFall{31, 1.75}, TFall{41, cUndef}, TFall{71, 0}}) {
        Cfg.Prj.BrTGwT = f.BrTGwT;
        GrfOpt.Init();
        EXPECT_EQ(GrfOpt.dBrGrGrf, f.dBrGrGrf) << int(f.BrTGwT);
    }
}

// The 3D view starts from these values; the colours, the projection factor and the drawing-loop
// flags are not saved.
TEST_F(GrTypes, ThreeDOptionInit)
{
    Wk3DOpt.Rotation = 5;
    Wk3DOpt.Zeichnet = true;
    Wk3DOpt.Abbrechen = true;
    Wk3DOpt.Init();
    const TWk3DOpt& d = Wk3DOpt;
    EXPECT_EQ(d.Rotation, 30);
    EXPECT_EQ(d.ProjFaktor, 3.0);
    EXPECT_FALSE(d.Zeichnet);
    EXPECT_FALSE(d.Abbrechen);
    const std::array<TColor, 7> Farben = {16711680, 8421504, 16765337, 8388608, 0, 255, 128};
    EXPECT_EQ(d.Farben, Farben);
}

TEST_F(GrTypes, ProjectValuesAndLayersByInstallationType)
{
    TBrAnl Br;
    Br.hTa = 11;
    Br.dBrGr = 1.25;
    Br.BrAbst = 7.456; // kept to two decimals
    Br.dBr = 0.6;
    TSiAnl Si;
    Si.hTa = 6;
    TBauGr Gr;
    Gr.hAbs = 4.5;
    Gr.tSohle = 4;

    struct TFall {
        std::uint8_t BrT;
        double BrTiefe, dBrGrGrf, BrAbst;
        const char* Layer;
        const char* Nummern;
    };
    const TFall Faelle[] = {
        {1, 11, 1.25, 7.46, "11111111101", "11111111101"},
        {3, 11, 1.25, 7.46, "11111111101", "10111111101"},
        {4, 6, 9, cUndef, "11010111001", "11111111101"},
        {7, 3, 9, cUndef, "11010111001", "11111111101"}, // type 7 keeps its well depth
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(int(f.BrT));
        GrfOpt.BrTiefe = 3;
        GrfOpt.dBrGrGrf = 9;
        GrfOpt.SetPrjWerte(f.BrT, Br, Si, Gr);
        GrfOpt.SetLayer(f.BrT);
        EXPECT_EQ(GrfOpt.BrTiefe, f.BrTiefe);
        EXPECT_EQ(GrfOpt.dBrGrGrf, f.dBrGrGrf);
        EXPECT_EQ(GrfOpt.BrAbstAufLinie, f.BrAbst);
        EXPECT_EQ(GrfOpt.HlTiefe, 4.5);
        EXPECT_EQ(GrfOpt.DpTiefe, 4.5);
        EXPECT_EQ(GrfOpt.GrTiefe, 4);
        EXPECT_EQ(LayerToStr(GrfOpt.Layer), f.Layer);
        EXPECT_EQ(LayerToStr(GrfOpt.Nummern), f.Nummern);
    }
    // A spacing below half a metre stays a spacing (a whole metre would make it 0).
    Br.BrAbst = 0.4;
    GrfOpt.SetPrjWerte(3, Br, Si, Gr);
    EXPECT_EQ(GrfOpt.BrAbstAufLinie, 0.4);
    // Without a spacing the default spacing of the well diameter: 10 pi r = 9.42... -> 9.4.
    Br.BrAbst = cUndef;
    GrfOpt.SetPrjWerte(1, Br, Si, Gr);
    EXPECT_DOUBLE_EQ(GrfOpt.BrAbstAufLinie, 9.4);
    // Neither spacing nor diameter: no spacing.
    Br.dBr = cUndef;
    GrfOpt.SetPrjWerte(1, Br, Si, Gr);
    EXPECT_EQ(GrfOpt.BrAbstAufLinie, cUndef);
}

TEST_F(GrTypes, LayerTextsKeepSwitchesBeyondAShortText)
{
    TLayerArr a{};
    a.fill(true);
    StrToLayer("0101", a);
    EXPECT_EQ(LayerToStr(a), "01011111111");
    StrToLayer("1111111111100", a); // only eleven characters count
    EXPECT_EQ(LayerToStr(a), "11111111111");
    StrToLayer("x0", a); // anything but "1" is off
    EXPECT_EQ(LayerToStr(a), "00111111111");
}

// A graphic set up with a value other than its default in every saved field.
void SetzeGrafik()
{
    GrfOpt.GrTiefe = 4.5;
    GrfOpt.BrTiefe = 12.25;
    GrfOpt.DpTiefe = 5;
    GrfOpt.HlTiefe = 3.75;
    GrfOpt.BemTiefe = Tiefe_AbsBem;
    GrfOpt.Fangradius = 12;
    GrfOpt.SetLayer(1);
    GrfOpt.Layer[lyTxtPnt] = false;
    GrfOpt.Nummern[lyKPnt] = false;
    GrfOpt.UserFont.Name = "Arial";
    GrfOpt.UserFont.Style = 3;
    GrfOpt.UserFont.Size = 10;
    GrfOpt.UserFont.Color = 255;
    GrfOpt.BrAbstAufLinie = 8;
    GrfOpt.minDPDist = 2.5;
    GrfOpt.dBrGrGrf = 1.5;
    GrfOpt.mitAbgleich = false;
    GrfState.WKarte = true;
    GrfState.ZeigeNass = true;
    GrfState.ZeigeUndurchl = false;
    GrfState.SiWkGrenze = true;
    GrfState.WkLegende = true;
    GrfState.GitterArt = gtPunkte;
    GrfState.ZeigeGitter = true;
    GrfState.Gitter_dx = 25;
    GrfState.Gitter_dy = 7;
    GrfState.BrBlinken = true;
    Wk2DOpt.WkStil = msBlockGrf;
    Wk2DOpt.WkTxt = isoAbs;
    Wk2DOpt.Teilbereich = true;
    Wk2DOpt.WkBeharr = false;
    Wk2DOpt.WkTag = 12.5;
    Wk2DOpt.wkRectA = {10, 80};
    Wk2DOpt.wkRectB = {90, 20};
    Wk2DOpt.mitRand = false;
    Wk2DOpt.RasterId = 3;
}

const std::vector<std::string> GrafikTiefBr = {"[Grafik]",
                                               "GrTiefe = 4,5",
                                               "BrTiefe = 12,25",
                                               "DpTiefe = 5",
                                               "HlTiefe = 3,75",
                                               "BemTiefe = 1",
                                               "Fangradius = 12",
                                               "Layer = 11111011101",
                                               "Nummern = 11101111101",
                                               "UserFont = Arial,3,10,255",
                                               "BrAbstAufLinie = 8",
                                               "minDPDist = 2,5",
                                               "dBrGrGrf = 1,5",
                                               "mitAbgleich = 0",
                                               "WKarte = 1",
                                               "ZeigeNass = 1",
                                               "ZeigeUndurchl = 0",
                                               "WkLegende = 1",
                                               "GitterArt = 1",
                                               "ZeigeGitter = 1",
                                               "Gitter_dx = 25",
                                               "Gitter_dy = 25",
                                               "BrBlinken = 1",
                                               "",
                                               "[WK]",
                                               "Stil = 0",
                                               "isoInfo = 3",
                                               "Teilber = 1",
                                               "WkBeharr = 0",
                                               "WkTag = 12,5",
                                               "AreaAX = 10",
                                               "AreaAY = 80",
                                               "AreaBX = 90",
                                               "AreaBY = 20",
                                               "ZeigeRand = 0",
                                               "RasterArt = 3",
                                               ""};

TEST_F(GrTypes, GrafikSectionLinesForDeepWells)
{
    SetzeGrafik();
    TLineList L;
    GrfOpt.WriteFileTxt(L, 1, GrfState, Wk2DOpt);
    EXPECT_EQ(Zeilen(L), GrafikTiefBr);
    EXPECT_EQ(GrfState.Gitter_dy, 25); // the writer makes the grid square
}

TEST_F(GrTypes, GrafikKeysByInstallationType)
{
    struct TFall {
        std::uint8_t BrT;
        bool Brunnen;  // BrAbstAufLinie, minDPDist, dBrGrGrf, BrBlinken
        bool Schlitze; // SiWkGrenze
    };
    for (const TFall& f : {TFall{1, true, false}, TFall{2, true, false}, TFall{3, true, false},
                           TFall{4, false, true}, TFall{7, false, false}}) {
        SCOPED_TRACE(int(f.BrT));
        SetzeGrafik();
        TLineList L;
        GrfOpt.WriteFileTxt(L, f.BrT, GrfState, Wk2DOpt);
        for (const char* k : {"BrAbstAufLinie", "minDPDist", "dBrGrGrf", "BrBlinken"})
            EXPECT_EQ(L.FindKey(k, false) >= 0, f.Brunnen) << k;
        EXPECT_EQ(L.FindKey("SiWkGrenze", false) >= 0, f.Schlitze);
        if (f.Schlitze) {
            EXPECT_EQ(L[L.FindKey("SiWkGrenze", false) - 1], "ZeigeUndurchl = 0");
        }
    }
}

TEST_F(GrTypes, GrafikRoundTripGivesTheSameLinesAndFields)
{
    for (std::uint8_t BrT : {1, 4}) {
        SCOPED_TRACE(int(BrT));
        ResetGrfGlobals();
        SetzeGrafik();
        TLineList L1;
        GrfOpt.WriteFileTxt(L1, BrT, GrfState, Wk2DOpt);
        const TGrfOpt OptVorher = GrfOpt;
        const TGrfState StateVorher = GrfState;
        const TWk2DOpt Wk2DVorher = Wk2DOpt;

        ResetGrfGlobals();
        ASSERT_TRUE(GrfOpt.ReadFileTxt(L1, GrfState, Wk2DOpt));
        TLineList L2;
        GrfOpt.WriteFileTxt(L2, BrT, GrfState, Wk2DOpt);
        EXPECT_EQ(Zeilen(L2), Zeilen(L1));

        // Every field comes back but those the installation type does not save: slots lose
        // minDPDist (5), dBrGrGrf (7), BrAbstAufLinie (8) and BrBlinken (19), wells SiWkGrenze (30).
        const bool Schlitze = BrT == 4;
        const std::vector<std::string> OptVerloren =
            Schlitze ? std::vector<std::string>{"5", "7", "8"} : std::vector<std::string>{};
        EXPECT_EQ(tsFelder::Abweichend(GrfOpt, OptVorher), OptVerloren);
        EXPECT_EQ(tsFelder::Abweichend(GrfState, StateVorher),
                  std::vector<std::string>{Schlitze ? "19" : "30"});
        EXPECT_FALSE(MemUngleich(Wk2DOpt, Wk2DVorher));
        EXPECT_EQ(GrfState.Gitter_dy, 25);
    }
}

// Spacing 0 is a value the coordinate-system dialog accepts: it must come back from the file
// instead of the default spacing.
TEST_F(GrTypes, GrafikGridSpacingZeroRoundTrip)
{
    SetzeGrafik();
    GrfState.Gitter_dx = 0;
    TLineList L1;
    GrfOpt.WriteFileTxt(L1, 1, GrfState, Wk2DOpt);
    ResetGrfGlobals();
    ASSERT_NE(GrfState.Gitter_dx, 0);
    ASSERT_TRUE(GrfOpt.ReadFileTxt(L1, GrfState, Wk2DOpt));
    EXPECT_EQ(GrfState.Gitter_dx, 0);
    EXPECT_EQ(GrfState.Gitter_dy, 0);
    TLineList L2;
    GrfOpt.WriteFileTxt(L2, 1, GrfState, Wk2DOpt);
    EXPECT_EQ(Zeilen(L2), Zeilen(L1));
}

TEST_F(GrTypes, GrafikReaderRules)
{
    // No grid kind: the grid is off whatever the file says; the y spacing follows x.
    TLineList L{"[Grafik]",      "GitterArt = 0", "ZeigeGitter = 1", "Gitter_dx = 30",
                "Gitter_dy = 5", "chkTiefe = 1",  "BemTiefe = 0",    "",
                "[WK]",          "Teilber = 0",   "AreaAX = 1",      "AreaAY = 2",
                "AreaBX = 3",    "AreaBY = 4",    "ZeigeRand = 0"};
    GrfState.ZeigeGitter = true;
    Wk2DOpt.wkRectA = {5, 6};
    Wk2DOpt.wkRectB = {7, 8};
    GrfOpt.ReadFileTxt(L);
    EXPECT_EQ(GrfState.GitterArt, gtKeinGitter);
    EXPECT_FALSE(GrfState.ZeigeGitter);
    EXPECT_EQ(GrfState.Gitter_dx, 30);
    EXPECT_EQ(GrfState.Gitter_dy, 30);
    // The old key wins over the new one.
    EXPECT_EQ(GrfOpt.BemTiefe, Tiefe_AbsBem);
    // Without a partial area the corners and the frame stay.
    EXPECT_EQ(Wk2DOpt.wkRectA.x, 5);
    EXPECT_EQ(Wk2DOpt.wkRectB.y, 8);
    EXPECT_TRUE(Wk2DOpt.mitRand);

    // A partial area is normalised: A the left-top, B the right-bottom corner.
    TLineList W{"[WK]", "Teilber = 1", "AreaAX = 90", "AreaAY = 20", "AreaBX = 10", "AreaBY = 80"};
    GrfOpt.ReadFileTxt(W);
    EXPECT_EQ(Wk2DOpt.wkRectA.x, 10);
    EXPECT_EQ(Wk2DOpt.wkRectA.y, 80);
    EXPECT_EQ(Wk2DOpt.wkRectB.x, 90);
    EXPECT_EQ(Wk2DOpt.wkRectB.y, 20);
}

TEST_F(GrTypes, GrafikDamagedValues)
{
    // Codes outside their enumerations and a negative grid spacing keep the current values.
    GrfState.Gitter_dx = 10;
    TLineList L{"[Grafik]", "BemTiefe = 7", "GitterArt = 9", "Gitter_dx = -3",
                "[WK]",     "Stil = 4",     "isoInfo = -1",  "RasterArt = 0"};
    GrfOpt.ReadFileTxt(L);
    EXPECT_EQ(GrfOpt.BemTiefe, Tiefe_GrLine);
    EXPECT_EQ(GrfState.GitterArt, gtLinien);
    EXPECT_EQ(GrfState.Gitter_dx, 10);
    EXPECT_EQ(Wk2DOpt.WkStil, msIsoGrf);
    EXPECT_EQ(Wk2DOpt.WkTxt, isoNN);
    EXPECT_EQ(Wk2DOpt.RasterId, 2);
    // A value that is no number, or a font text that cannot be split, fails the read.
    EXPECT_THROW(GrfOpt.ReadFileTxt(TLineList{"[Grafik]", "GrTiefe = abc"}), EValueError);
    EXPECT_THROW(GrfOpt.ReadFileTxt(TLineList{"[Grafik]", "UserFont = Arial,fett"}), EFontStrError);
}

TEST_F(GrTypes, Wk3DSectionAndOldRasterKey)
{
    Wk3DOpt.Rotation = 45;
    Wk3DOpt.Neigung = 12.5;
    Wk3DOpt.Streckung = 3;
    Wk3DOpt.Raster3D = 10;
    Wk3DOpt.zAchse = 8.25;
    Wk3DOpt.Darstellung = 2;
    Wk3DOpt.Baugrube = false;
    Wk3DOpt.UnterWasser = false;
    Wk3DOpt.HilfsLinien = false;
    TLineList L1;
    Wk3DOpt.WriteFileTxt(L1);
    const std::vector<std::string> Soll = {"[Wk3D]",
                                           "Rotation = 45",
                                           "Neigung = 12,5",
                                           "Streckung = 3",
                                           "3DRaster = 10",
                                           "zAchse = 8,25",
                                           "Darstellung = 2",
                                           "Baugrube = 0",
                                           "UeberWasser = 1",
                                           "UnterWasser = 0",
                                           "GrenzLinie = 1",
                                           "HilfsLinien = 0",
                                           ""};
    EXPECT_EQ(Zeilen(L1), Soll);
    const TWk3DOpt Vorher = Wk3DOpt;
    Wk3DOpt.Init();
    Wk3DOpt.ReadFileTxt(L1);
    EXPECT_FALSE(MemUngleich(Wk3DOpt, Vorher));
    TLineList L2;
    Wk3DOpt.WriteFileTxt(L2);
    EXPECT_EQ(Zeilen(L2), Soll);

    // Undefined values are not written; an old "Raster" counts only inside [Wk3D].
    Wk3DOpt.Init();
    TLineList L3;
    Wk3DOpt.WriteFileTxt(L3);
    EXPECT_EQ(L3.FindKey("Streckung", false), -1);
    EXPECT_EQ(L3.FindKey("3DRaster", false), -1);
    TLineList Alt{"[WK]", "Raster = 3", "[Wk3D]", "Rotation = 10", "Raster = 7,5"};
    Wk3DOpt.ReadFileTxt(Alt);
    EXPECT_EQ(Wk3DOpt.Raster3D, 7.5);
    Wk3DOpt.Init();
    Wk3DOpt.ReadFileTxt(TLineList{"[WK]", "Raster = 3", "[Wk3D]", "Rotation = 10"});
    EXPECT_EQ(Wk3DOpt.Raster3D, cUndef);
    Wk3DOpt.ReadFileTxt(TLineList{"[Wk3D]", "Raster = viel"});
    EXPECT_EQ(Wk3DOpt.Raster3D, cUndef);
}

TEST_F(GrTypes, StandardRasterOf3DView)
{
    // Visible plan window with a diagonal of 500 m.
    KooSysAufsicht->SetA({0, 0});
    KooSysAufsicht->SetB({300, 400});
    Wk3DOpt.SetStdRaster(7);
    EXPECT_EQ(Wk3DOpt.zAchse, 7);
    EXPECT_EQ(Wk3DOpt.Streckung, 27); // floor(int(5000/14) * 0.8 / 10) - 1 = floor(28.56) - 1
    EXPECT_EQ(Wk3DOpt.Raster3D, 20);  // int(500/5)/10 = 10 -> 2 * 10^1
    struct TFall {
        double Diagonale, Raster;
    };
    for (const TFall& f : {TFall{100, 5}, TFall{249, 5}, TFall{250, 10}, TFall{499, 10}, TFall{5000, 200}}) {
        KooSysAufsicht->SetB({f.Diagonale, 0});
        Wk3DOpt.SetStdRaster(7);
        EXPECT_EQ(Wk3DOpt.Raster3D, f.Raster) << f.Diagonale;
    }
    // Without a vertical extent there is no stretch.
    Wk3DOpt.SetStdRaster(0);
    EXPECT_EQ(Wk3DOpt.Streckung, cUndef);
}

TEST_F(GrTypes, GraphicWindowHelpers)
{
    InitKooSys(200, 100, {0, 0}, {100, 50}); // 0.5 m per pixel
    TRealRect R;
    R.Init(40, 30, 60, 10); // pixels 80 .. 120 x 40 .. 80
    // Right of the rectangle, vertically centred on it (it is lower than the window).
    EXPECT_EQ(PosNearRect(100, 80, 1000, 800, {300, 200}, R), (TPlPoint{470, 220}));
    // No room on the right: left of it; a window lower than the rectangle 50 pixels above it.
    EXPECT_EQ(PosNearRect(100, 30, 500, 800, {300, 200}, R), (TPlPoint{180, 190}));
    // The part outside the visible window does not count.
    R.Init(80, 30, 150, 10);
    EXPECT_EQ(PosNearRect(100, 80, 1000, 800, {0, 0}, R).X, 250);
    R.Init(5, 5, 5, 5);
    EXPECT_EQ(PosNearRect(100, 80, 900, 600, {0, 0}, R), (TPlPoint{300, 200}));

    int Neu = 0;
    SetPaintBoxRefresh([&] { ++Neu; });
    GrfOpt.Layer[lyKPnt] = false;
    InvalidateLayer(lyKPnt);
    EXPECT_TRUE(GrfOpt.Layer[lyKPnt]);
    EXPECT_EQ(Neu, 1);
    InvalidateLayer(lyKPnt); // shown already: no repaint
    EXPECT_EQ(Neu, 1);

    TPlRecCanvas c;
    GrfOpt.SysFont = TPlFont{"Arial", 11, 2, 255, 0};
    FontFaktor = 1.5;
    GrfOpt.SetzeSysFont(c);
    ResetScreenGlobals();
    EXPECT_EQ(FontToStr(c.Font), "Arial,2,16,255"); // 16.5 rounds to the even 16
}

TEST_F(GrTypes, SideCalculationSectionsByInstallationType)
{
    GrfRwT.RwTMitQ = false;
    GrfRwT.sRest = 0.5;
    GrfRwT.qRest = 20;
    GrfRwT.RwTsR = 150.25;
    GrfRwT.RwTqR = 300;
    GrfVrlZ.VrlZMitQ = false;
    GrfVrlZ.VorlZeit = 3.5;
    GrfBerBrAusw.AbsBr = 2.5;
    GrfBerBrAusw.Pumpzeit = 14;

    TLineList L;
    SchreibeRZGrafik(L, 1, GrfRwT, GrfVrlZ);
    SchreibeBerBrGrafik(L, 1, GrfBerBrAusw);
    const std::vector<std::string> Soll = {"[RZ-Grafik]",  "RwTMitQ = 0",    "sRest = 0,5",
                                           "qRest = 20",   "RwTsR = 150,25", "RwTqR = 300",
                                           "VrlZMitQ = 0", "VorlZeit = 3,5", ""};
    EXPECT_EQ(Zeilen(L), Soll);

    TLineList B;
    SchreibeRZGrafik(B, 7, GrfRwT, GrfVrlZ);
    SchreibeBerBrGrafik(B, 7, GrfBerBrAusw);
    EXPECT_EQ(Zeilen(B), (std::vector<std::string>{"[BerBr-Grafik]", "AbsBr = 2,5", "Pumpzeit = 14", ""}));
    TLineList Leer;
    SchreibeRZGrafik(Leer, 4, GrfRwT, GrfVrlZ);
    SchreibeBerBrGrafik(Leer, 4, GrfBerBrAusw);
    EXPECT_TRUE(Leer.Empty());

    // Read back into fresh records; each section only for its installation types.
    TRwTRec RwT;
    RwT.Init();
    TVrlZRec VrlZ;
    VrlZ.Init();
    LeseRZGrafik(L, 4, RwT, VrlZ);
    EXPECT_TRUE(RwT.RwTMitQ);
    LeseRZGrafik(L, 2, RwT, VrlZ);
    EXPECT_FALSE(MemUngleich(RwT, GrfRwT));
    EXPECT_FALSE(MemUngleich(VrlZ, GrfVrlZ));
    TBerBrAuswRec Ber;
    LeseBerBrGrafik(B, 1, Ber);
    EXPECT_EQ(Ber.AbsBr, cUndef);
    LeseBerBrGrafik(B, 7, Ber);
    EXPECT_FALSE(MemUngleich(Ber, GrfBerBrAusw));
}

} // namespace
