/*
 * Gives the plan view's state, options, 3D settings and side-calculation records their start
 * values and moves them to and from text sections of the project file. The Init methods assign a
 * fresh record and then overlay values from the settings Cfg and, for some, the project Prj. The
 * read methods use the values already held as defaults, so Init belongs before reading when
 * nothing of an earlier project should survive. Overloads without records as parameters work on
 * the globals. ResetGrfGlobals ties it together: it rebuilds the coordinate systems first and then
 * brings the global records to their start state.
 */
#include "grTypes.h"

#include "cmFormPos.h"
#include "cmString.h"
#include "dnFile0.h"
#include "dnMathe.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "grWkRLst.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// An enumeration code read from a file: the value when it lies in [lo, hi], otherwise the current
// one (a damaged display option must not reach the painting code as an impossible state).
template <class E> void LeseCode(const TLineList& Lines, std::string_view Key, int lo, int hi, E& Wert)
{
    // The range is tested on the int, before the cast. With a one-byte target, 257 would otherwise
    // turn into 1 and pass for a valid code. A missing key yields the current value, so nothing
    // changes.
    const int v = ReadInt(Lines, Key, static_cast<int>(Wert));
    if (v >= lo && v <= hi) Wert = static_cast<E>(v);
}

TPlFont FontAusCfg(const std::string& Name, std::uint8_t Style, std::int32_t Size, std::int32_t Color)
{
    // Fields of TPlFont other than these four keep their defaults.
    TPlFont f;
    f.Name = Name;
    f.Style = Style;
    f.Size = Size;
    f.Color = Color;
    return f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Small records
// ---------------------------------------------------------------------------------------------

void TSchnittPunkt::Init()
{
    *this = TSchnittPunkt{};
}

void TTeilungsPunkt::Init()
{
    *this = TTeilungsPunkt{};
}

void TGrube::Init()
{
    *this = TGrube{};
}

void TBerBrAuswRec::Init()
{
    *this = TBerBrAuswRec{};
}

// ---------------------------------------------------------------------------------------------
// Graphic state and options
// ---------------------------------------------------------------------------------------------

void TGrfState::Init(bool aZeigeUndurchl)
{
    *this = TGrfState{};
    // The assignment above has also cleared the window handles and AktObj, so whoever needs them
    // must set them again after Init.
    ZeigeUndurchl = aZeigeUndurchl;
    Gitter_dx = Cfg.GrfAllg.dxGridLines;
    Gitter_dy = Cfg.GrfAllg.dyGridLines;
}

void TWk2DOpt::Init()
{
    *this = TWk2DOpt{};
    WkStil = Cfg.GrfAllg.KartenStil;
    WkTxt = Cfg.GrfAllg.IsoLinienTxt;
    RasterId = static_cast<std::uint8_t>(Cfg.GrfAllg.RasterId);
}

std::shared_ptr<const TPlBitmap> BrBrushMuster()
{
    // 8 x 8 pixels: black diagonals rising to the right, 4 pixels apart, on white. Made once and
    // shared: the pattern never changes, so two option records that hold it compare equal.
    static const std::shared_ptr<const TPlBitmap> Muster = [] {
        // A pixel is black where x + y leaves 3 when divided by 4: x = 3 and 7 in row 0, x = 2 and
        // 6 in row 1, and so on, one pixel further left per row down. Since 8 is a multiple of 4,
        // the tile joins its neighbours without a break in the lines.
        auto b = std::make_shared<TPlBitmap>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                b->SetPixel(x, y, (x + y) % 4 == 3 ? clBlack : clWhite);
        return b;
    }();
    return Muster;
}

void TGrfOpt::Init()
{
    *this = TGrfOpt{};
    minDPDist = Cfg.GrfAllg.minDPDist;
    // The type from the settings decides the distance to the pit border: wells take the configured
    // value, type 7 takes 0, and other types keep cUndef from the fresh record. The layers at the
    // end follow the type of the project instead.
    const std::uint8_t BrT = Cfg.Prj.getBrT();
    if (istTiefBrTyp(BrT))
        dBrGrGrf = Cfg.GrfAllg.dBrGr;
    else if (BrT == 7)
        dBrGrGrf = 0;
    Fangradius = Cfg.GrfAllg.Fangradius;
    brBrush = BrBrushMuster();
    DistFarbe = Cfg.Farben.DistLinie;
    DistStift = Cfg.Stift.AbstLinie;
    SetFonts();
    SetLayer(Prj.Opt.BrT);
}

void TGrfOpt::Done()
{
    // Only this record's reference to the pattern goes. The static pointer in BrBrushMuster keeps
    // the bitmap alive, so a later Init gets the same instance back.
    TxtFont.reset();
    brBrush.reset();
}

void TGrfOpt::SetFonts()
{
    const TGrfAllg& g = Cfg.GrfAllg;
    UserFont = FontAusCfg(g.UserFontName, g.UserFontStyle, g.UserFontSize, g.UserFontColor);
    SysFont = FontAusCfg(g.SysFontName, g.SysFontStyle, g.SysFontSize, g.SysFontColor);
}

void TGrfOpt::SetzeSysFont(TPlCanvas& Canvas) const
{
    Canvas.Font.Name = SysFont.Name;
    Canvas.Font.Style = SysFont.Style;
    Canvas.Font.Color = SysFont.Color;
    // The scaled size goes to the canvas only. SysFont keeps the configured size, so repeated
    // calls do not multiply the factor up.
    Canvas.Font.Size = static_cast<int>(Round(SysFont.Size * FontFaktor));
}

void TGrfOpt::SetPrjWerte(std::uint8_t BrT, const TBrAnl& BrAnl, const TSiAnl& SiAnl, const TBauGr& BauGr)
{
    // Types other than wells and 4 leave BrTiefe as it was, while the three depths taken from
    // BauGr are set for every type.
    const bool Brunnen = istTiefBrTyp(BrT);
    if (Brunnen)
        BrTiefe = BrAnl.hTa;
    else if (BrT == 4)
        BrTiefe = SiAnl.hTa;
    HlTiefe = BauGr.hAbs;
    DpTiefe = BauGr.hAbs;
    GrTiefe = BauGr.tSohle;
    // Cleared first for every type, so a spacing from an earlier installation type cannot linger.
    // Wells then take BrAbst if it is defined, otherwise a standard spacing derived from half of
    // dBr; if both are undefined, cUndef stays.
    BrAbstAufLinie = cUndef;
    if (Brunnen) {
        dBrGrGrf = BrAnl.dBrGr;
        // Two decimals: a whole metre would make a spacing below 0.5 m zero (the line
        // generators would never end) and 1.4 m into 1 m.
        if (notBad(BrAnl.BrAbst))
            BrAbstAufLinie = RoundToDec(BrAnl.BrAbst, 2);
        else if (notBad(BrAnl.dBr))
            BrAbstAufLinie = StdAbstandGrafik(BrAnl.dBr / 2);
    }
}

void TGrfOpt::SetLayer(std::uint8_t BrT)
{
    // Everything is switched on first and the exceptions are taken out afterwards, so any earlier
    // choice of the user is lost. Code that restores saved switches has to run after this.
    SetLayerArr(Layer, Nummern, true, true);
    Layer[lyInfoPnt] = false;
    Nummern[lyInfoPnt] = false;
    if (BrT == 3) Nummern[lyBrPnt] = false;
    // Only the visibility of these three layers depends on wells; their number switches stay on.
    const bool w = istTiefBrTyp(BrT);
    Layer[lyDPnt] = w;
    Layer[lyZPnt] = w;
    Layer[lyDistLine] = w;
}

void TGrfOpt::WriteFileTxt(TLineList& StrLst, std::uint8_t BrT, TGrfState& State, const TWk2DOpt& Wk2D) const
{
    // The method is const for the options, yet it changes State: the grid spacing is made equal in
    // both directions before it is written.
    const bool Brunnen = istTiefBrTyp(BrT);
    StrLst.Add("[Grafik]");
    WriteExt(StrLst, "GrTiefe", GrTiefe);
    WriteExt(StrLst, "BrTiefe", BrTiefe);
    WriteExt(StrLst, "DpTiefe", DpTiefe);
    WriteExt(StrLst, "HlTiefe", HlTiefe);
    WriteInt(StrLst, "BemTiefe", BemTiefe);
    WriteInt(StrLst, "Fangradius", Fangradius);
    WriteStr(StrLst, "Layer", LayerToStr(Layer));
    WriteStr(StrLst, "Nummern", LayerToStr(Nummern));
    WriteStr(StrLst, "UserFont", FontToStr(UserFont));
    // These three keys are left out for other types. The reader copes because a missing key keeps
    // the current value.
    if (Brunnen) {
        WriteExt(StrLst, "BrAbstAufLinie", BrAbstAufLinie);
        WriteExt(StrLst, "minDPDist", minDPDist);
        WriteExt(StrLst, "dBrGrGrf", dBrGrGrf);
    }
    WriteBool(StrLst, "mitAbgleich", mitAbgleich);
    WriteBool(StrLst, "WKarte", State.WKarte);
    WriteBool(StrLst, "ZeigeNass", State.ZeigeNass);
    WriteBool(StrLst, "ZeigeUndurchl", State.ZeigeUndurchl);
    if (BrT == 4) WriteBool(StrLst, "SiWkGrenze", State.SiWkGrenze);
    WriteBool(StrLst, "WkLegende", State.WkLegende);
    WriteInt(StrLst, "GitterArt", State.GitterArt);
    WriteBool(StrLst, "ZeigeGitter", State.ZeigeGitter);
    // The grid is square.
    State.Gitter_dy = State.Gitter_dx;
    WriteInt(StrLst, "Gitter_dx", State.Gitter_dx);
    WriteInt(StrLst, "Gitter_dy", State.Gitter_dy);
    if (Brunnen) WriteBool(StrLst, "BrBlinken", State.BrBlinken);
    StrLst.Add("");

    StrLst.Add("[WK]");
    WriteInt(StrLst, "Stil", Wk2D.WkStil);
    WriteInt(StrLst, "isoInfo", Wk2D.WkTxt);
    WriteBool(StrLst, "Teilber", Wk2D.Teilbereich);
    WriteBool(StrLst, "WkBeharr", Wk2D.WkBeharr);
    WriteExt(StrLst, "WkTag", Wk2D.WkTag);
    // The corners and the frame switch are written only for a partial area, and the reader asks
    // for them under the same condition. Teilber therefore has to be known before them.
    if (Wk2D.Teilbereich) {
        WriteExt(StrLst, "AreaAX", Wk2D.wkRectA.x);
        WriteExt(StrLst, "AreaAY", Wk2D.wkRectA.y);
        WriteExt(StrLst, "AreaBX", Wk2D.wkRectB.x);
        WriteExt(StrLst, "AreaBY", Wk2D.wkRectB.y);
        WriteBool(StrLst, "ZeigeRand", Wk2D.mitRand);
    }
    WriteInt(StrLst, "RasterArt", Wk2D.RasterId);
    StrLst.Add("");
}

bool TGrfOpt::ReadFileTxt(const TLineList& StrLst, TGrfState& State, TWk2DOpt& Wk2D)
{
    // Nothing is reset here: each value passes itself as the default. The lookup covers the whole
    // line list, not just one section, so a new key must not share its name with one that stands
    // earlier in the file.
    GrTiefe = ReadExt(StrLst, "GrTiefe", GrTiefe);
    BrTiefe = ReadExt(StrLst, "BrTiefe", BrTiefe);
    DpTiefe = ReadExt(StrLst, "DpTiefe", DpTiefe);
    HlTiefe = ReadExt(StrLst, "HlTiefe", HlTiefe);
    // Older files call the depth reference "chkTiefe".
    if (StrLst.FindKey("chkTiefe", false) >= 0)
        LeseCode(StrLst, "chkTiefe", Tiefe_GrLine, Tiefe_AbsBem, BemTiefe);
    else
        LeseCode(StrLst, "BemTiefe", Tiefe_GrLine, Tiefe_AbsBem, BemTiefe);
    Fangradius = ReadInt(StrLst, "Fangradius", Fangradius);
    // The default is the present array as text, so a missing key writes the same switches back. A
    // shorter text changes only the leading entries.
    StrToLayer(ReadStr(StrLst, "Layer", LayerToStr(Layer)), Layer);
    StrToLayer(ReadStr(StrLst, "Nummern", LayerToStr(Nummern)), Nummern);
    const std::string Font = ReadStr(StrLst, "UserFont", "");
    // Blank text never reaches SetFontStr; the present font stays.
    if (!Font.empty()) SetFontStr(Font, UserFont);
    BrAbstAufLinie = ReadExt(StrLst, "BrAbstAufLinie", BrAbstAufLinie);
    minDPDist = ReadExt(StrLst, "minDPDist", minDPDist);
    dBrGrGrf = ReadExt(StrLst, "dBrGrGrf", dBrGrGrf);
    mitAbgleich = ReadBool(StrLst, "mitAbgleich", mitAbgleich);
    State.WKarte = ReadBool(StrLst, "WKarte", State.WKarte);
    State.ZeigeNass = ReadBool(StrLst, "ZeigeNass", State.ZeigeNass);
    State.ZeigeUndurchl = ReadBool(StrLst, "ZeigeUndurchl", State.ZeigeUndurchl);
    State.SiWkGrenze = ReadBool(StrLst, "SiWkGrenze", State.SiWkGrenze);
    State.WkLegende = ReadBool(StrLst, "WkLegende", State.WkLegende);
    // The grid kind has to be read before the switch below, because gtKeinGitter forces
    // ZeigeGitter to false whatever the file says.
    LeseCode(StrLst, "GitterArt", gtKeinGitter, gtLinien, State.GitterArt);
    State.ZeigeGitter =
        State.GitterArt != gtKeinGitter ? ReadBool(StrLst, "ZeigeGitter", State.ZeigeGitter) : false;
    // 0 is the user's own choice (no grid is drawn with it); a negative spacing comes from no
    // dialog and keeps the current one.
    const int dx = ReadInt(StrLst, "Gitter_dx", State.Gitter_dx);
    if (dx >= 0) State.Gitter_dx = dx;
    // The file's Gitter_dy is not read. A file with dx 10 and dy 5 gives 10 in both directions.
    State.Gitter_dy = State.Gitter_dx;
    State.BrBlinken = ReadBool(StrLst, "BrBlinken", State.BrBlinken);

    LeseCode(StrLst, "Stil", msBlockGrf, msIsoGrf, Wk2D.WkStil);
    LeseCode(StrLst, "isoInfo", isoNr, isoAbs, Wk2D.WkTxt);
    Wk2D.Teilbereich = ReadBool(StrLst, "Teilber", Wk2D.Teilbereich);
    Wk2D.WkBeharr = ReadBool(StrLst, "WkBeharr", Wk2D.WkBeharr);
    Wk2D.WkTag = ReadExt(StrLst, "WkTag", Wk2D.WkTag);
    if (Wk2D.Teilbereich) {
        const double ax = ReadExt(StrLst, "AreaAX", Wk2D.wkRectA.x);
        const double ay = ReadExt(StrLst, "AreaAY", Wk2D.wkRectA.y);
        const double bx = ReadExt(StrLst, "AreaBX", Wk2D.wkRectB.x);
        const double by = ReadExt(StrLst, "AreaBY", Wk2D.wkRectB.y);
        // The file may name the two corners in any order. With y pointing upwards, (50, 10) and
        // (20, 40) become left-top (20, 40) and right-bottom (50, 10), the order wkRectA and
        // wkRectB stand for.
        TRealRect r;
        r.Init(ax, ay, bx, by);
        r.Normalize();
        Wk2D.wkRectA = r.LeftTop();
        Wk2D.wkRectB = r.RightBottom();
        Wk2D.mitRand = ReadBool(StrLst, "ZeigeRand", Wk2D.mitRand);
    }
    // A code outside 1 to 3 leaves the raster step taken from the settings or held before.
    LeseCode(StrLst, "RasterArt", 1, 3, Wk2D.RasterId);
    return true;
}

void TGrfOpt::WriteFileTxt(TLineList& StrLst)
{
    // State, map options and type come from the globals, but the options written are those of the
    // object the method is called on, which need not be GrfOpt.
    WriteFileTxt(StrLst, Prj.Opt.BrT, GrfState, Wk2DOpt);
}

bool TGrfOpt::ReadFileTxt(const TLineList& StrLst)
{
    return ReadFileTxt(StrLst, GrfState, Wk2DOpt);
}

// ---------------------------------------------------------------------------------------------
// 3D options
// ---------------------------------------------------------------------------------------------

void TWk3DOpt::Init()
{
    *this = TWk3DOpt{};
    // The order must match the enumeration FarbeOben to FarbeGrenze in the class. Blue is the high
    // byte, so the first entry is pure blue and FarbeNass, 0x0000FF, is pure red.
    Farben = {0xFF0000, 0x808080, 0xFFD199, 0x800000, 0x000000, 0x0000FF, 0x000080};
}

void TWk3DOpt::SetStdRaster(double z)
{
    // a is the diagonal of the visible plan window in metres, or 0 without a plan coordinate
    // system. The stretch is about 0.8 times a / (2z), rounded down, less 1. For a = 210 and z =
    // 10: 2100 / 20 = 105, times 0.8 / 10 = 8.4, rounded down to 8, giving 7.
    const double a = KooSysAufsicht ? KooSysAufsicht->FA.AbstandVon(KooSysAufsicht->FB) : 0.0;
    zAchse = z;
    // Without a vertical extent no stretch can be derived (it would be infinite).
    if (istBad(z) || z == 0)
        Streckung = cUndef;
    else
        Streckung = std::floor(std::trunc(10 * a / (2 * z)) * 0.8 / 10) - 1;
    // One fiftieth of the diagonal, cut to tenths. Diagonals below 250 m get raster 5 (210 m gives
    // 4.2), those from 250 m to below 500 m get 10 (400 m gives 8), and larger ones get twice a
    // power of ten.
    const double r = std::trunc(a / 5) / 10;
    if (r < 5)
        Raster3D = 5;
    else if (r < 10)
        Raster3D = 10;
    else
        Raster3D = 2 * std::pow(10.0, Exponent10(r));
}

void TWk3DOpt::WriteFileTxt(TLineList& StrLst) const
{
    StrLst.Add("[Wk3D]");
    WriteExt(StrLst, "Rotation", Rotation);
    WriteExt(StrLst, "Neigung", Neigung);
    WriteExt(StrLst, "Streckung", Streckung);
    WriteExt(StrLst, "3DRaster", Raster3D);
    WriteExt(StrLst, "zAchse", zAchse);
    WriteInt(StrLst, "Darstellung", Darstellung);
    WriteBool(StrLst, "Baugrube", Baugrube);
    WriteBool(StrLst, "UeberWasser", UeberWasser);
    WriteBool(StrLst, "UnterWasser", UnterWasser);
    WriteBool(StrLst, "GrenzLinie", GrenzLinie);
    WriteBool(StrLst, "HilfsLinien", HilfsLinien);
    StrLst.Add("");
}

bool TWk3DOpt::ReadFileTxt(const TLineList& StrLst)
{
    // As in [Grafik], the current values are the defaults and the keys are looked up in the whole
    // list.
    Rotation = ReadExt(StrLst, "Rotation", Rotation);
    Neigung = ReadExt(StrLst, "Neigung", Neigung);
    Streckung = ReadExt(StrLst, "Streckung", Streckung);
    Raster3D = ReadExt(StrLst, "3DRaster", Raster3D);
    zAchse = ReadExt(StrLst, "zAchse", zAchse);
    LeseCode(StrLst, "Darstellung", 1, 3, Darstellung);
    Baugrube = ReadBool(StrLst, "Baugrube", Baugrube);
    UeberWasser = ReadBool(StrLst, "UeberWasser", UeberWasser);
    UnterWasser = ReadBool(StrLst, "UnterWasser", UnterWasser);
    GrenzLinie = ReadBool(StrLst, "GrenzLinie", GrenzLinie);
    HilfsLinien = ReadBool(StrLst, "HilfsLinien", HilfsLinien);
    // Older files name the raster "Raster".
    if (istBad(Raster3D) && StrLst.FindKey("Raster", false) >= 0) {
        // The old key counts only while Raster3D is still undefined, so a raster held before
        // reading wins over it. Text that is no number leaves the value undefined instead of
        // ending the read.
        double v = 0;
        if (TryStrToFloat(ReadBlockStr(StrLst, "Wk3D", "Raster"), v)) Raster3D = v;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Layer switches
// ---------------------------------------------------------------------------------------------

void SetLayerArr(TLayerArr& Layer, TLayerArr& Nummern, bool a, bool b)
{
    Layer.fill(a);
    Nummern.fill(b);
}

std::string LayerToStr(const TLayerArr& Arr)
{
    // The position in the text is the TLayer ordinal, so reordering the enumeration would give
    // saved projects different switches.
    std::string s;
    for (bool b : Arr)
        s += b ? '1' : '0';
    return s;
}

void StrToLayer(std::string_view s, TLayerArr& Arr)
{
    // The shorter length limits the loop. "101" sets the first three entries to on, off, on and
    // keeps the other eight; characters beyond the array are ignored, and any character other than
    // 1 means off.
    const std::size_t n = std::min(s.size(), Arr.size());
    for (std::size_t i = 0; i < n; ++i)
        Arr[i] = s[i] == '1';
}

// ---------------------------------------------------------------------------------------------
// Helpers of the graphic window
// ---------------------------------------------------------------------------------------------

void SetPaintBoxRefresh(TPaintBoxRefresh f)
{
    // The callback lives in the scene's window record, which ResetGrfGlobals replaces, so it has
    // to be installed again after a reset.
    Scene().Fenster.Refresh = std::move(f);
}

void InvalidateLayer(TLayer Layer)
{
    // The range test comes first because the value then serves as an array index. The early return
    // also spares a repaint when the layer is already visible.
    if (Layer >= cLayerAnzahl || GrfOpt.Layer[Layer]) return;
    GrfOpt.Layer[Layer] = true;
    FensterRefresh();
}

TPlPoint PosNearRect(int FormW, int FormH, int ScreenW, int ScreenH, TPlPoint PaintBoxOrigin,
                     const TRealRect& R)
{
    // Only a rectangle without both width and height counts as empty; a horizontal or vertical
    // line is still placed like any other R.
    if (R.getWidth() == 0 && R.getHeight() == 0) return {ScreenW / 3, ScreenH / 3};
    // The part of R inside the visible window.
    TRealRect Fenster;
    // KooSys is used without a test, so a coordinate system must exist before this call.
    Fenster.Init(KooSys->FA, KooSys->FB);
    Fenster.Normalize();
    TRealRect r = R;
    r.Normalize();
    // World y points upwards, so Top is the larger value. That is why the intersection takes the
    // minimum for Top and the maximum for Bottom.
    r.Left = std::max(r.Left, Fenster.Left);
    r.Right = std::min(r.Right, Fenster.Right);
    r.Top = std::min(r.Top, Fenster.Top);
    r.Bottom = std::max(r.Bottom, Fenster.Bottom);
    // The window goes 50 pixels right of R, or ends 100 pixels left of it. With screen width 1000,
    // FormW 300, origin 20 and R from pixel 500 to 700, x = 750 would end at 1070, so x becomes
    // 500 - 300 - 100 = 100, which is 120 on the screen.
    int x = xPix(r.Right) + 50;
    if (FormW + PaintBoxOrigin.X + x > ScreenW) x = xPix(r.Left) - FormW - 100;
    // Pixels count downwards, so h - g is the height of R. For g = 200, h = 300 and FormH = 180, y
    // = 200 - 80 / 2 = 160: the window spans 160 to 340 and shares the centre 250 with R. If R is
    // at least as high as the window, y starts 50 pixels above its top.
    const int g = yPix(r.Top);
    const int h = yPix(r.Bottom);
    const int y = h - g < FormH ? g - (FormH + g - h) / 2 : g - 50;
    return {PaintBoxOrigin.X + x, PaintBoxOrigin.Y + y};
}

// ---------------------------------------------------------------------------------------------
// [RZ-Grafik] and [BerBr-Grafik]
// ---------------------------------------------------------------------------------------------

void SchreibeRZGrafik(TLineList& Lines, std::uint8_t BrT, const TRwTRec& RwT, const TVrlZRec& VrlZ)
{
    // Other types get no section at all, not even its heading.
    if (!istTiefBrTyp(BrT)) return;
    Lines.Add("[RZ-Grafik]");
    WriteBool(Lines, "RwTMitQ", RwT.RwTMitQ);
    WriteExt(Lines, "sRest", RwT.sRest);
    WriteExt(Lines, "qRest", RwT.qRest);
    WriteExt(Lines, "RwTsR", RwT.RwTsR);
    WriteExt(Lines, "RwTqR", RwT.RwTqR);
    WriteBool(Lines, "VrlZMitQ", VrlZ.VrlZMitQ);
    WriteExt(Lines, "VorlZeit", VrlZ.VorlZeit);
    Lines.Add("");
}

void LeseRZGrafik(const TLineList& Lines, std::uint8_t BrT, TRwTRec& RwT, TVrlZRec& VrlZ)
{
    // The values are read from the extracted block B, not from the whole list, because the key
    // RwTsR also occurs in [BerBr-Grafik]. If the section is missing, both records stay as they
    // are.
    TLineList B;
    if (!istTiefBrTyp(BrT) || !ReadTxtBlock("RZ-Grafik", Lines, B)) return;
    RwT.RwTMitQ = ReadBool(B, "RwTMitQ", RwT.RwTMitQ);
    RwT.sRest = ReadExt(B, "sRest", RwT.sRest);
    RwT.qRest = ReadExt(B, "qRest", RwT.qRest);
    RwT.RwTsR = ReadExt(B, "RwTsR", RwT.RwTsR);
    RwT.RwTqR = ReadExt(B, "RwTqR", RwT.RwTqR);
    VrlZ.VrlZMitQ = ReadBool(B, "VrlZMitQ", VrlZ.VrlZMitQ);
    VrlZ.VorlZeit = ReadExt(B, "VorlZeit", VrlZ.VorlZeit);
}

namespace {

// The keys of [BerBr-Grafik] are the field names, in the record's order.
template <class F> void FuerBerBrFelder(F&& f, TBerBrAuswRec& r)
{
    // Writer and reader share this one list, so their keys cannot drift apart. A new field of the
    // record has to be added here to be saved; renaming a key would make existing files lose that
    // value.
    f("AbsBrStd", r.AbsBrStd);
    f("AbsBr", r.AbsBr);
    f("AbsInXStd", r.AbsInXStd);
    f("AbsInXEntF", r.AbsInXEntF);
    f("AbsInX", r.AbsInX);
    f("RwTStd", r.RwTStd);
    f("RwTsRest", r.RwTsRest);
    f("RwTsR", r.RwTsR);
    f("PumpZEntf", r.PumpZEntf);
    f("PumpZAbs", r.PumpZAbs);
    f("Pumpzeit", r.Pumpzeit);
}

} // namespace

void SchreibeBerBrGrafik(TLineList& Lines, std::uint8_t BrT, const TBerBrAuswRec& Rec)
{
    if (BrT != 7) return;
    Lines.Add("[BerBr-Grafik]");
    // The field list hands out non-const references for the reader's sake, so writing works on a
    // copy of the constant record.
    TBerBrAuswRec r = Rec;
    FuerBerBrFelder([&](std::string_view Key, double& v) { WriteExt(Lines, Key, v); }, r);
    Lines.Add("");
}

void LeseBerBrGrafik(const TLineList& Lines, std::uint8_t BrT, TBerBrAuswRec& Rec)
{
    TLineList B;
    if (BrT != 7 || !ReadTxtBlock("BerBr-Grafik", Lines, B)) return;
    // Each field is its own default, so a key missing from the section leaves it unchanged.
    FuerBerBrFelder([&](std::string_view Key, double& v) { v = ReadExt(B, Key, v); }, Rec);
}

void SchreibeRZGrafik(TLineList& Lines)
{
    SchreibeRZGrafik(Lines, Prj.Opt.BrT, GrfRwT, GrfVrlZ);
}

void LeseRZGrafik(const TLineList& Lines)
{
    LeseRZGrafik(Lines, Prj.Opt.BrT, GrfRwT, GrfVrlZ);
}

void SchreibeBerBrGrafik(TLineList& Lines)
{
    SchreibeBerBrGrafik(Lines, Prj.Opt.BrT, GrfBerBrAusw);
}

void LeseBerBrGrafik(const TLineList& Lines)
{
    LeseBerBrGrafik(Lines, Prj.Opt.BrT, GrfBerBrAusw);
}

// ---------------------------------------------------------------------------------------------
// Isoline lists of the drawdown map
// ---------------------------------------------------------------------------------------------

void ErzeugeIsoListen(TIsoListen& Listen)
{
    // Lists that already exist keep their points; only released entries are filled.
    for (auto& l : Listen)
        if (l == nullptr) l = std::make_unique<TIsoPunktListe>();
}

void LeereIsoListen(TIsoListen& Listen, bool Freigeben)
{
    // Without Freigeben the emptied vectors keep their memory for the next map. With it each entry
    // becomes nullptr, and ErzeugeIsoListen has to run before points are added again.
    for (auto& l : Listen) {
        if (l != nullptr) l->clear();
        if (Freigeben) l.reset();
    }
}

// ---------------------------------------------------------------------------------------------
// Globals
// ---------------------------------------------------------------------------------------------

void ResetGrfGlobals()
{
    // The old coordinate systems are released before new ones are made. Cfg and Prj must already
    // hold the wanted project, because the Init calls below read their values from them.
    FreigebenKooSys();
    ErzeugeKooSys(); // also initialises KooInfo
    GrfState.Init(Prj.GwL.istEchtGesp());
    GrfOpt.Init();
    Wk2DOpt.Init();
    Wk3DOpt.Init();
    GrfBerBrAusw.Init();
    GrfRwT.Init();
    GrfVrlZ.Init();
    // Assigning a new object drops the old ranges before the list is set up again with 16.
    WkRLst = TWkRLst();
    WkRLst.Init();
    WkRLst.InitLst(16);
    GrubenManager = TGrubenManager();
    Scene().Fenster = TPlanFenster{};
}
