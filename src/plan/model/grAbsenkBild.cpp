/*
 * Paints the drawdown map in resumable slices: a step function runs until about AbsenkBild.Budget
 * evaluations or tracer steps are used up and leaves its position in AbsenkBild, so the next call
 * goes on from there. WaehleAbsenkStep must have created the bitmap and BerechneWkBereich the
 * sample range before StarteAbsenkBild resets the position and measures the budget. The colour
 * raster walks the sample points by a linear index. The isolines run as a state machine over start
 * points and ranges: search for a contour, one silent lap to place the label, one lap to draw.
 * GrfState.WkFertig ends the sequence.
 */
#include "grAbsenkBild.h"

#include "cmMathe.h"
#include "cmString.h"
#include "cmWorker.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTools.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

TAbsenkBild& B()
{
    return AbsenkBild;
}

// A value that is not finite counts as 0, since it has no integer to round to. The clamp works in
// 64 bits before the narrowing, so a large value ends as 100 and does not wrap.
int RundeProzent(double v)
{
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(Round(v), 0, 100));
}

// Prefers the plan view's coordinate system to the current one. With neither set, the pixel
// numbers themselves serve as world coordinates.
TVector2 Welt(TPlPoint P)
{
    const TCoordCalc* k = KooSysAufsicht != nullptr ? KooSysAufsicht : KooSys;
    return k != nullptr ? k->Pix2Coord(P) : TVector2(P.X, P.Y);
}

// Runs on the worker threads as well as on the caller's, so it must stay free of writes to shared
// state. Without a chosen function each point is undefined.
double Absenkung(TPlPoint P)
{
    return AbsenkFunc ? AbsenkFunc(Welt(P)) : cUndef;
}

// Number of sample points in a column of the colour raster.
std::int64_t Zeilen()
{
    // Both ends count: yMin 5, yMax 25 and step 10 give 3 rows. An empty range yields 1, so that
    // the result can serve as a divisor.
    const TAbsenkBild& b = B();
    if (b.Schritt <= 0 || b.yMax < b.yMin) return 1;
    return (static_cast<std::int64_t>(b.yMax) - b.yMin) / b.Schritt + 1;
}

// Fills the cell of the sample point (x, y) straight into the bitmap's rows (right and bottom
// edges excluded, clipped to the bitmap).
void FuelleZelle(TPlBitmap& Bmp, int x, int y, std::uint32_t Pixel)
{
    // The offsets already contain -xMin and -yMin. With step 10 and xMin 5 they are -11 and 1, so
    // the sample at 5 covers columns -6 to 5, clipped to 0 to 5, and the one at 15 covers 4 to 15.
    // Neighbouring cells thus overlap, and the one painted later wins.
    const TAbsenkBild& b = B();
    const int l = std::max(0, x + b.ZelleLinks);
    const int r = std::min(Bmp.Width(), x + b.ZelleRechts);
    const int o = std::max(0, y + b.ZelleOben);
    const int u = std::min(Bmp.Height(), y + b.ZelleUnten);
    for (int yy = o; yy < u; ++yy)
        std::fill(Bmp.ScanLine(yy) + l, Bmp.ScanLine(yy) + std::max(l, r), Pixel);
}

// ---------------------------------------------------------------------------------------------
// The isolines' raster, computed ahead
// ---------------------------------------------------------------------------------------------

TAbsenkRaster& R()
{
    return Scene().AbsenkRaster;
}

// A fresh raster over the sample range of the map, nothing computed yet; none when the tracer
// evaluates every point itself.
void NeuesRaster()
{
    // Starts from an empty raster, so every early return below leaves Werte empty. That is the
    // sign for RasterWert to evaluate point by point.
    TAbsenkRaster& r = R();
    r = TAbsenkRaster{};
    const TAbsenkBild& b = B();
    if (!Scene().AbsenkVoraus || b.Schritt <= 0 || b.xMax < b.xMin || b.yMax < b.yMin) return;
    // Whole blocks cost about three times the tracer's own evaluations: with fewer than four
    // threads the point-by-point tracer is faster.
    if (TWorkerPool::Instance().Threads() < 4) return;
    const std::int64_t nx = (static_cast<std::int64_t>(b.xMax) - b.xMin) / b.Schritt + 1;
    const std::int64_t ny = (static_cast<std::int64_t>(b.yMax) - b.yMin) / b.Schritt + 1;
    // Beyond 16 million points (128 MB of values) the tracer evaluates each point itself.
    if (nx * ny > (std::int64_t{1} << 24)) return;
    r.x0 = b.xMin;
    r.y0 = b.yMin;
    r.Schritt = b.Schritt;
    r.nx = static_cast<std::int32_t>(nx);
    r.ny = static_cast<std::int32_t>(ny);
    // Rounded up, so a remainder of samples at the right or lower edge gets a block of its own
    // that is only partly filled. Da holds one flag per block, not per point.
    r.bx = (r.nx + cAbsenkRasterBlock - 1) / cAbsenkRasterBlock;
    r.by = (r.ny + cAbsenkRasterBlock - 1) / cAbsenkRasterBlock;
    r.Werte.assign(static_cast<std::size_t>(nx * ny), 0.0);
    r.Da.assign(static_cast<std::size_t>(r.bx) * static_cast<std::size_t>(r.by), 0);
}

// Computes the block (bi, bj) and those of its eight neighbours not computed yet, one row of a
// block per task on the worker pool.
void RechneBloecke(int bi, int bj)
{
    // The tracer moves one sample at a time, so after leaving this block it enters one of the
    // neighbours. Computing them together gives the pool more rows to share out and saves later
    // waits.
    TAbsenkRaster& r = R();
    std::vector<int> Bloecke;
    for (int j = std::max(0, bj - 1); j <= std::min(r.by - 1, bj + 1); ++j)
        for (int i = std::max(0, bi - 1); i <= std::min(r.bx - 1, bi + 1); ++i)
            if (r.Da[static_cast<std::size_t>(j) * static_cast<std::size_t>(r.bx) +
                     static_cast<std::size_t>(i)] == 0)
                Bloecke.push_back(j * r.bx + i);
    constexpr int n = cAbsenkRasterBlock;
    TWorkerPool::Instance().ParallelFor(static_cast<int>(Bloecke.size()) * n, [&](int k) {
        // k / n selects the block and k % n the row inside it. With bx = 5, block 7 lies in block
        // row 1 and block column 2, so its samples begin at row n and column 2 * n.
        const int blk = Bloecke[static_cast<std::size_t>(k / n)];
        const int j = blk / r.bx * n + k % n;
        // The lowest blocks may reach past the last sample row, and i1 cuts the rightmost ones in
        // the same way. Each task writes its own stretch of a row, so the tasks need no lock; the
        // flags in Da are set after the loop by the calling thread.
        if (j >= r.ny) return;
        const int i0 = blk % r.bx * n;
        const int i1 = std::min(r.nx, i0 + n);
        double* w = r.Werte.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(r.nx);
        for (int i = i0; i < i1; ++i)
            w[i] = Absenkung({r.x0 + i * r.Schritt, r.y0 + j * r.Schritt});
    });
    for (int blk : Bloecke)
        r.Da[static_cast<std::size_t>(blk)] = 1;
}

// The drawdown at a sample point: from the raster (computed when missing), else evaluated here.
double RasterWert(TPlPoint p)
{
    // r refers to the scene's raster itself, so after a call of NeuesRaster it shows the new one,
    // which may be empty.
    TAbsenkRaster& r = R();
    const TAbsenkBild& b = B();
    // An area or step set anew without a new start: the values of the old one do not count.
    if (!r.Werte.empty() && (r.x0 != b.xMin || r.y0 != b.yMin || r.Schritt != b.Schritt ||
                             r.nx != (static_cast<std::int64_t>(b.xMax) - b.xMin) / b.Schritt + 1 ||
                             r.ny != (static_cast<std::int64_t>(b.yMax) - b.yMin) / b.Schritt + 1))
        NeuesRaster();
    if (r.Werte.empty()) return Absenkung(p);
    const std::int64_t dx = static_cast<std::int64_t>(p.X) - r.x0;
    const std::int64_t dy = static_cast<std::int64_t>(p.Y) - r.y0;
    // A point before the origin or between the samples has no entry and must not be rounded to a
    // neighbour's value. On the grid, x0 = 10 and step 5 turn X = 35 into dx = 25 and column 5.
    if (dx < 0 || dy < 0 || dx % r.Schritt != 0 || dy % r.Schritt != 0) return Absenkung(p);
    const std::int64_t i = dx / r.Schritt;
    const std::int64_t j = dy / r.Schritt;
    if (i >= r.nx || j >= r.ny) return Absenkung(p);
    const int bi = static_cast<int>(i / cAbsenkRasterBlock);
    const int bj = static_cast<int>(j / cAbsenkRasterBlock);
    if (r.Da[static_cast<std::size_t>(bj) * static_cast<std::size_t>(r.bx) + static_cast<std::size_t>(bi)] ==
        0)
        RechneBloecke(bi, bj);
    return r.Werte[static_cast<std::size_t>(j * r.nx + i)];
}

// Stores the canvas in the shared state, where the tracer's functions find it. It has to be
// fetched anew in each slice, because ZeichneAbsenkBild releases it between slices. Without a
// bitmap the stored pointer is not touched.
TPlCanvas* BildCanvas()
{
    if (!AbsenkBitmap) return nullptr;
    B().Canvas = &AbsenkBitmap->Canvas();
    return B().Canvas;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and start
// ---------------------------------------------------------------------------------------------

void WaehleAbsenkStep()
{
    // This choice holds until StarteAbsenkBild sets the step again by Wk2DOpt.WkStil.
    Scene().AbsenkStep =
        Cfg.GrfAllg.KartenStil == msBlockGrf ? ZeichneAbsenkFarbenSchritt : ZeichneIsolinienSchritt;
    // An existing bitmap keeps its painting state, so choosing the functions again does not lose
    // the sample range set by BerechneWkBereich.
    if (!AbsenkBitmap) {
        AbsenkBitmap = std::make_unique<TPlBitmap>();
        B() = TAbsenkBild{};
        ErzeugeIsoListen(B().IsoListen);
    }
    B().Budget = 1;
}

bool BerechneWkBereich(int Breite, int Hoehe)
{
    if (!GrfState.istAufsicht() || !AbsenkBitmap) return false;
    // The id counts from 1 and is clamped before it becomes an index. The step is held at 1 or
    // more because the range calculations divide by it.
    const std::int32_t id = std::clamp<std::int32_t>(Wk2DOpt.RasterId, 1, 3);
    const int r = std::max(1, Cfg.GrfAllg.RasterArr[static_cast<std::size_t>(id - 1)]);
    if (GrfState.WKarte) GrfState.FadenkreuzEin = false;
    TAbsenkBild& b = B();
    // ka converts the corners of a partial area, k gives the visible window. Each falls back to
    // the other system, so the function fails only when both are missing.
    const TCoordCalc* ka = KooSysAufsicht != nullptr ? KooSysAufsicht : KooSys;
    const TCoordCalc* k = KooSys != nullptr ? KooSys : ka;
    if (ka == nullptr || k == nullptr) return false;
    TPlRect a{0, 0, Breite, Hoehe};
    if (Wk2DOpt.Teilbereich) {
        // The corners are the area's left-top and right-bottom in the world; on the screen they
        // change places where the plan's y axis points down.
        const TPlPoint A = ka->Coord2Pix(Wk2DOpt.wkRectA);
        const TPlPoint Bp = ka->Coord2Pix(Wk2DOpt.wkRectB);
        a = {std::min(A.X, Bp.X), std::min(A.Y, Bp.Y), std::max(A.X, Bp.X), std::max(A.Y, Bp.Y)};
    }
    // Top comes from the upper world corner FB.y and Bottom from FA.y, since world y and pixel y
    // run in opposite directions.
    const TPlRect sicht{k->xCoord2Pix(k->FA.x), k->yCoord2Pix(k->FB.y), k->xCoord2Pix(k->FB.x),
                        k->yCoord2Pix(k->FA.y)};
    // Strict comparisons: an area that merely touches the window's edge counts as outside. Up to
    // here AbsenkBild is unchanged, so a false result leaves the former range in place.
    if (!(a.Left < sicht.Right && a.Right > sicht.Left && a.Top < sicht.Bottom && a.Bottom > sicht.Top))
        return false;
    b.Bereich = a;
    b.Schritt = r;
    // Reads xMin and yMin at the moment of the call, so it must run after they are set. The
    // offsets reach one pixel further on each side than half a step, which leaves no gaps between
    // cells when an odd step is halved.
    auto Versatz = [&] {
        const int hm = (-r) / 2;
        const int hp = r / 2;
        b.ZelleLinks = hm - b.xMin - 1;
        b.ZelleRechts = hp - b.xMin + 1;
        b.ZelleOben = hm - b.yMin - 1;
        b.ZelleUnten = hp - b.yMin + 1;
    };
    if (Wk2DOpt.WkStil == msIsoGrf) {
        // The samples are multiples of the step inside the area: Left 12 and Right 95 with step 10
        // give 20 to 90. Raster() rounds start points to the same multiples, so the tracer stays
        // on the raster. An area of 12 to 18 gives 20 and 10, which the swap turns into 10 to 20.
        b.xMin = (a.Left + r - 1) / r * r;
        b.xMax = a.Right / r * r;
        b.yMin = (a.Top + r - 1) / r * r;
        b.yMax = a.Bottom / r * r;
        if (b.xMin > b.xMax) std::swap(b.xMin, b.xMax);
        Versatz();
        if (b.yMin > b.yMax) std::swap(b.yMin, b.yMax);
    }
    else if (Wk2DOpt.WkStil == msBlockGrf) {
        // Here the samples are the centres of cells: with step 10, Left 0 gives 5 and Right 100
        // gives 105. The last sample may therefore lie beyond the area.
        b.xMin = a.Left / r * r + r / 2;
        b.xMax = a.Right / r * r + r / 2;
        b.yMin = a.Top / r * r + r / 2;
        b.yMax = a.Bottom / r * r + r / 2;
        Versatz();
        b.Pkt = {b.xMin, b.yMin};
        // Progress runs by columns. A single column would divide by zero, hence the fixed factor.
        b.ProzentFaktor = b.xMax > b.xMin ? 100.0 / (b.xMax - b.xMin) : 1.0;
    }
    // Right and Bottom belong to the area, so 0 to 99 makes 100 pixels.
    const int w = a.Right - a.Left + 1;
    const int h = a.Bottom - a.Top + 1;
    // A reversed partial area gives no bitmap rather than a negative size.
    AbsenkBitmap->SetSize(std::max(w, 0), std::max(h, 0));
    return true;
}

int LeererAbsenkSchritt()
{
    // Nothing to paint: the map is complete, so that no idle handler calls it again and again.
    GrfState.WkFertig = true;
    return 100;
}

void StarteAbsenkBild()
{
    TScene& S = Scene();
    if (!AbsenkBitmap) return;
    // These early returns leave the step, the budget and WkFertig as they were.
    if (!GrfState.istAufsicht() && Prj.Opt.BrT != 4) return;
    if (!GrfState.AbsBerechenbar) return;
    TAbsenkBild& b = B();
    AbsenkBitmap->Fill(Cfg.Farben.Hintergrund);
    const bool leer = !BrLst || BrLst->istLeer();
    if (Wk2DOpt.WkStil == msIsoGrf) {
        b.BrIdx = 0;
        b.FilIdx = 0;
        // Makes the first step pass through NaechsteIsolinie and fetch a start point from index 0.
        // Without both flags the tracer would go on with the position of the former map.
        b.IsoFertig = true;
        b.NaechsterStart = true;
        // Points remembered from the former map would let IsolinieBekannt drop contours that have
        // not been drawn on this one.
        LeereIsoListen(b.IsoListen, false);
        ErzeugeIsoListen(b.IsoListen);
        // Needed even when the range is unchanged: RasterWert notices a new range or step, but not
        // that wells or design values have changed.
        NeuesRaster();
        if (!leer) {
            b.ProzentFaktor = BrLst->BrZ > 0 ? 100.0 / BrLst->BrZ : 0;
            S.AbsenkStep = ZeichneIsolinienSchritt;
        }
        else
            S.AbsenkStep = LeererAbsenkSchritt;
    }
    else if (Wk2DOpt.WkStil == msBlockGrf) {
        // The colour raster evaluates each point once and has no use for stored values, so their
        // memory is released.
        R() = TAbsenkRaster{};
        S.AbsenkStep = leer ? LeererAbsenkSchritt : ZeichneAbsenkFarbenSchritt;
        // A new map begins at the first sample point, also when the area was not set anew.
        b.Pkt = {b.xMin, b.yMin};
    }
    // Must precede the first slice, which may itself complete a small map and set the flag again.
    GrfState.WkFertig = false;
    if (!S.AbsenkStep) return;
    // A new map measures from an eighth of the last budget: the whole budget would make the first
    // slice, the one the user waits for after an edit, a whole slice long.
    if (S.AbsenkBudgetFest > 0)
        b.Budget = S.AbsenkBudgetFest;
    else
        b.Budget = std::max<std::int32_t>(1, b.Budget / 8);
    // The first slice, measured; while it is too short to measure the time per evaluation well
    // (the pool's start-up would dominate), slices of doubled budget follow.
    const auto Uhr = [&S] {
        if (S.AbsenkUhr) return S.AbsenkUhr();
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    // Time and steps are summed over all measuring slices, so the short early ones still count.
    double d = 0;
    std::int64_t n = 0;
    for (;;) {
        const double t0 = Uhr();
        S.AbsenkStep();
        d += Uhr() - t0;
        n += b.Schritte;
        if (S.AbsenkBudgetFest > 0 || GrfState.WkFertig || d >= cAbsenkMessung) break;
        // Doubling stops at the largest 32-bit value instead of overflowing.
        b.Budget = b.Budget > std::numeric_limits<std::int32_t>::max() / 2
                       ? std::numeric_limits<std::int32_t>::max()
                       : 2 * b.Budget;
    }
    // A fixed budget is left as it is. Otherwise 3000 steps in 0.006 s give 0.05 * 3000 / 0.006 =
    // 25000 for the following slices; when no time or no step was measured, 1000 is taken.
    if (S.AbsenkBudgetFest > 0) return;
    // The budget: as many evaluations as fit into one slice's time at the measured time per
    // evaluation.
    if (d > 0 && n > 0)
        b.Budget = static_cast<std::int32_t>(
            std::clamp<double>(static_cast<double>(Round(cAbsenkScheibe * static_cast<double>(n) / d)), 1,
                               std::numeric_limits<std::int32_t>::max()));
    else
        b.Budget = 1000;
}

// ---------------------------------------------------------------------------------------------
// Colour raster
// ---------------------------------------------------------------------------------------------

int ZeichneAbsenkFarbenSchritt()
{
    TAbsenkBild& b = B();
    b.Schritte = 0;
    // Nothing can be sampled, so the map is reported complete and the idle calls end.
    if (!AbsenkBitmap || b.Schritt <= 0 || b.xMax < b.xMin || b.yMax < b.yMin) {
        GrfState.WkFertig = true;
        return 100;
    }
    const std::int64_t ny = Zeilen();
    const std::int64_t nx = (static_cast<std::int64_t>(b.xMax) - b.xMin) / b.Schritt + 1;
    // Turns the resume point into a linear index, column by column. With xMin = yMin = 5, step 10
    // and 4 rows, the point (25, 15) has the index 2 * 4 + 1 = 9; Punkt below reverses this.
    const std::int64_t start = (static_cast<std::int64_t>(b.Pkt.X) - b.xMin) / b.Schritt * ny +
                               (static_cast<std::int64_t>(b.Pkt.Y) - b.yMin) / b.Schritt;
    // After the last point the index equals nx * ny and nothing remains, so a further call paints
    // nothing and reports completion again.
    const std::int64_t rest = std::max<std::int64_t>(nx * ny - start, 0);
    const int n = static_cast<int>(std::min<std::int64_t>(std::max(b.Budget, 1), rest));
    auto Punkt = [&](std::int64_t lin) {
        return TPlPoint{static_cast<int>(b.xMin + lin / ny * b.Schritt),
                        static_cast<int>(b.yMin + lin % ny * b.Schritt)};
    };
    // The evaluations of the slice in parallel blocks, the colours by index.
    std::vector<std::uint32_t> Pixel(static_cast<std::size_t>(std::max(n, 0)));
    // 600 points make three tasks, the last with 88 points. Each writes its own entries of Pixel,
    // and the bitmap is left to the calling thread.
    constexpr int cBlock = 256;
    const int Bloecke = (n + cBlock - 1) / cBlock;
    TWorkerPool::Instance().ParallelFor(Bloecke, [&](int k) {
        const int e = std::min(n, (k + 1) * cBlock);
        for (int i = k * cBlock; i < e; ++i) {
            const double s = Absenkung(Punkt(start + i));
            Pixel[static_cast<std::size_t>(i)] = TPlBitmap::ToPixel(WkRLst.GetAbsenkClr(s));
        }
    });
    // Painted in the order of the sequential raster.
    for (int i = 0; i < n; ++i) {
        // The order matters because neighbouring cells overlap: painting from the tasks would make
        // the cell edges depend on the timing of the threads.
        const TPlPoint p = Punkt(start + i);
        FuelleZelle(*AbsenkBitmap, p.X, p.Y, Pixel[static_cast<std::size_t>(i)]);
    }
    b.Schritte = n;
    const std::int64_t next = start + n;
    if (next >= nx * ny) {
        // One column past the end marks the finished raster; the percentage this gives is clamped
        // to 100.
        b.Pkt = {static_cast<int>(b.xMin + nx * b.Schritt), b.yMin};
        GrfState.WkFertig = true;
    }
    else
        b.Pkt = Punkt(next);
    return RundeProzent((b.Pkt.X - b.xMin) * b.ProzentFaktor);
}

// ---------------------------------------------------------------------------------------------
// Isolines
// ---------------------------------------------------------------------------------------------

namespace {

bool ImBereich(TPlPoint p)
{
    const TAbsenkBild& b = B();
    return p.X >= b.xMin && p.X <= b.xMax && p.Y >= b.yMin && p.Y <= b.yMax;
}

// An undefined value counts as outside, as does one equal to the threshold, so wells without a
// result do not trap the tracer.
bool Innen(TPlPoint p)
{
    const double s = RasterWert(p);
    return notBad(s) && s > B().IsoWert;
}

// A quarter turn: (10, 0) becomes (0, 10). Drehungen keeps the net number of turns, which Umrundet
// needs; Rechts is the exact inverse.
void Links()
{
    TAbsenkBild& b = B();
    b.Richtung = {-b.Richtung.Y, b.Richtung.X};
    ++b.Drehungen;
}

void Rechts()
{
    TAbsenkBild& b = B();
    b.Richtung = {b.Richtung.Y, -b.Richtung.X};
    --b.Drehungen;
}

// Richtung is one step long, so the point moves from sample to sample.
void Vor()
{
    B().Pkt = {B().Pkt.X + B().Richtung.X, B().Pkt.Y + B().Richtung.Y};
}

void Zurueck()
{
    B().Pkt = {B().Pkt.X - B().Richtung.X, B().Pkt.Y - B().Richtung.Y};
}

// Being back at the start point is not enough, since a contour may pass it several times, for
// instance at a narrow neck. Only a net full revolution of four quarter turns, in either sense,
// closes the lap.
bool Umrundet()
{
    const TAbsenkBild& b = B();
    return b.Pkt == b.IsoStartPkt && std::abs(b.Drehungen - b.StartDrehungen) == 4;
}

// Upper left corner of the current cell in the bitmap. The isolines are drawn through these
// corners.
TPlPoint ZellPunkt()
{
    return {B().Pkt.X + B().ZelleLinks, B().Pkt.Y + B().ZelleOben};
}

// Nearest multiple of the step: 47 with step 10 becomes 50, 43 becomes 40.
int Raster(int v)
{
    const int s = B().Schritt;
    return s > 0 ? static_cast<int>(s * Round(static_cast<double>(v) / s)) : v;
}

// Advances BrIdx and FilIdx past the object it takes, so each call gives another start point. When
// the list is used up it sets WkFertig and leaves Pkt alone.
void NaechsterStartpunkt()
{
    TAbsenkBild& b = B();
    for (;;) {
        if (GrfState.WkFertig) return;
        if (!BrLst || b.BrIdx >= BrLst->Count()) {
            GrfState.WkFertig = true;
            return;
        }
        const TGraphicObj* o = BrLst->Get(static_cast<int>(b.BrIdx));
        TVector2 P;
        bool gefunden = false;
        if (const auto* sp = dynamic_cast<const TSpLine*>(o)) {
            // A slot line gives one start point per filter. BrIdx moves on when there is no
            // further filter, and the loop then looks at the next object.
            if (const TSpPnt* f = sp->GetFilter(static_cast<int>(b.FilIdx))) {
                P = f->GetPP1();
                gefunden = true;
                ++b.FilIdx;
            }
            else {
                ++b.BrIdx;
                b.FilIdx = 0;
            }
        }
        else if (const auto* p = dynamic_cast<const TGraphicPnt*>(o)) {
            P = p->GetPP1();
            gefunden = true;
            ++b.BrIdx;
        }
        else
            ++b.BrIdx;
        if (!gefunden) continue;
        const TCoordCalc* k = KooSysAufsicht != nullptr ? KooSysAufsicht : KooSys;
        TPlPoint px = k != nullptr ? k->Coord2Pix(P) : TPlPoint{0, 0};
        // A well outside the range starts at the nearest border sample, so contours reaching into
        // the map are still found. The inner max keeps the bounds in order, as std::clamp
        // requires.
        b.Pkt = {std::clamp(Raster(px.X), b.xMin, std::max(b.xMin, b.xMax)),
                 std::clamp(Raster(px.Y), b.yMin, std::max(b.yMin, b.yMax))};
        return;
    }
}

void NaechsteIsolinie()
{
    TAbsenkBild& b = B();
    const int n = WkRLst.Count();
    // All ranges are tried from one start point before the next is fetched, unless NaechsterStart
    // cuts this short.
    if (b.NaechsterStart || b.IsoIdx >= n - 1) {
        b.IsoIdx = 0;
        NaechsterStartpunkt();
    }
    else
        ++b.IsoIdx;
    b.IsoWert = WkRLst.GetRange(static_cast<int>(b.IsoIdx));
    // A threshold of exactly 0 would count every point with the slightest drawdown as inside.
    if (b.IsoWert == 0) b.IsoWert = 0.005;
    b.IsoFarbe = WkRLst.GetColor(static_cast<int>(b.IsoIdx));
    b.Richtung = {b.Schritt, 0};
    b.Drehungen = 0;
    b.Suchen = true;
    b.Beschriften = true;
    b.StartGesetzt = false;
    b.IsoFertig = false;
    b.NaechsterStart = false;
    b.Gefunden = false;
    if (TPlCanvas* c = BildCanvas()) {
        c->Pen.Color = b.IsoFarbe;
        c->Pen.Width = WkRLst.IsoLinieStift;
        // The isoline of the design drawdown gets its own pen: with AbsBem = 2.00 a range of 2.02
        // matches, 2.03 does not.
        if (WkRLst.MarkAbsBem && DpLst && notBad(DpLst->AbsBem) &&
            std::fabs(b.IsoWert - DpLst->AbsBem) < 0.025)
            c->Pen.Width = WkRLst.AbsBemStift;
        c->Font.Color = clBlack;
    }
    // No range (an empty colour list) leaves nothing to trace for this start point.
    if (n <= 0 || istBad(b.IsoWert)) {
        b.IsoFertig = true;
        b.NaechsterStart = true;
    }
    // With no start point left, the values set above must not begin another trace.
    if (GrfState.WkFertig) b.IsoFertig = true;
}

void SucheIsolinie()
{
    TAbsenkBild& b = B();
    // This range does not reach the start point, so the next range is tried from the same place.
    // The step is counted so that a long row of such ranges still uses up the budget.
    if (!Innen(b.Pkt)) {
        b.IsoFertig = true;
        ++b.Schritte;
        return;
    }
    do {
        ++b.Schritte;
        Vor();
        if (!ImBereich(b.Pkt)) {
            Zurueck();
            Links();
            // The first contact with the border is a provisional start. If a full lap along the
            // border meets no outside point, the search ends there instead of circling for ever.
            if (!b.StartGesetzt) {
                b.IsoStartPkt = b.Pkt;
                b.StartDrehungen = b.Drehungen;
                b.StartGesetzt = true;
            }
        }
        else if (!Innen(b.Pkt)) {
            // The first outside point becomes the start of the contour and stays so when the
            // tracer leaves the range and searches again; the lap is then closed at that same
            // point.
            if (!b.Gefunden) {
                b.IsoStartPkt = b.Pkt;
                b.StartDrehungen = b.Drehungen;
                b.StartGesetzt = true;
                b.Gefunden = true;
            }
            // After a stretch along the border the line begins anew here, so no stroke joins the
            // two ends.
            if (b.Canvas != nullptr) b.Canvas->MoveTo(ZellPunkt().X, ZellPunkt().Y);
            b.Suchen = false;
        }
        if (b.StartGesetzt && !b.Gefunden && Umrundet()) {
            b.IsoFertig = true;
            b.NaechsterStart = true;
        }
    } while (b.Schritte < b.Budget && b.Suchen && !b.IsoFertig);
}

// SetzeIsoBeschriftung stores the closing point of each contour. Meeting such a point during the
// silent lap means that another start point has already led to this contour, so it is not drawn
// twice.
bool IsolinieBekannt()
{
    TAbsenkBild& b = B();
    const auto& l = b.IsoListen[static_cast<std::size_t>(b.IsoIdx) % cIsoListen];
    if (!l || std::find(l->begin(), l->end(), b.Pkt) == l->end()) return false;
    b.IsoFertig = true;
    b.NaechsterStart = true;
    b.Beschriften = false;
    return true;
}

bool SetzeIsoBeschriftung()
{
    TAbsenkBild& b = B();
    if (!Umrundet()) return false;
    // Without this reset Umrundet would still hold, and the drawing lap would end at its first
    // step.
    b.Drehungen = b.StartDrehungen;
    if (TPlCanvas* c = b.Canvas) {
        GrfOpt.SetzeSysFont(*c);
        c->Font.Color = clBlack;
        // Neighbouring ranges shift their labels in opposite directions, which keeps close
        // isolines readable.
        const int f = b.IsoIdx % 2 == 0 ? -8 : 8;
        std::string t;
        switch (Wk2DOpt.WkTxt) {
        case isoNr:
            // Numbers run backwards: of 8 ranges, index 0 is labelled 8 and index 7 is labelled 1.
            t = std::to_string(WkRLst.Count() - b.IsoIdx);
            break;
        case isoNN:
            t = FloatToStrDec(Prj.FilterNN(b.IsoWert), 2);
            break;
        case isoAbs:
            t = FloatToStrDec(b.IsoWert, 2);
            break;
        default:
            break;
        }
        if (!t.empty()) {
            c->Brush.Style = bsClear;
            c->TextOut(b.Pkt.X + b.ZelleLinks + 3, b.Pkt.Y + f * b.ZelleOben, t);
        }
        c->MoveTo(ZellPunkt().X, ZellPunkt().Y);
    }
    auto& l = b.IsoListen[static_cast<std::size_t>(b.IsoIdx) % cIsoListen];
    if (!l) l = std::make_unique<TIsoPunktListe>();
    l->push_back(b.Pkt);
    b.Beschriften = false;
    return true;
}

// One step of the tracer along the contour: outside (a line to it when Zeichnen), step back and
// turn left; inside, turn right; then on. Leaving the range goes back to the search.
void Tasten(bool Zeichnen)
{
    TAbsenkBild& b = B();
    if (!Innen(b.Pkt)) {
        if (Zeichnen && b.Canvas != nullptr) b.Canvas->LineTo(ZellPunkt().X, ZellPunkt().Y);
        // The last step came from an inside point, so stepping back returns there. The tracer thus
        // turns about inside points, and a search resumed at the border starts from one.
        Zurueck();
        Links();
    }
    else
        Rechts();
    Vor();
    if (!ImBereich(b.Pkt)) {
        Zurueck();
        Links();
        b.Suchen = true;
    }
}

// The silent lap settles whether the contour is new before anything is drawn. Leaving the range
// hands over to SucheIsolinie with Beschriften still set, so the lap goes on from where the
// contour is met again.
void UmrundeIsolinie()
{
    TAbsenkBild& b = B();
    do {
        ++b.Schritte;
        if (SetzeIsoBeschriftung() || IsolinieBekannt()) return;
        Tasten(false);
    } while (b.Schritte < b.Budget && !b.Suchen && !b.IsoFertig);
}

void ZieheIsolinie()
{
    TAbsenkBild& b = B();
    do {
        ++b.Schritte;
        // The last stroke closes the line at the start cell. NaechsterStart stays false, so the
        // next range is traced from the same start point.
        if (Umrundet()) {
            if (b.Canvas != nullptr) b.Canvas->LineTo(ZellPunkt().X, ZellPunkt().Y);
            b.IsoFertig = true;
            return;
        }
        Tasten(true);
    } while (!b.IsoFertig && !b.Suchen && b.Schritte < b.Budget);
}

} // namespace

int ZeichneIsolinienSchritt()
{
    TAbsenkBild& b = B();
    b.Schritte = 0;
    BildCanvas();
    do {
        // The three phases stand in the order in which they follow each other, so one pass can go
        // from search to drawing. Each checks the flags again because the one before may have
        // finished the isoline or run out of budget.
        if (b.IsoFertig) NaechsteIsolinie();
        if (!b.IsoFertig && b.Schritte < b.Budget) {
            if (b.Suchen) SucheIsolinie();
            if (!b.IsoFertig && b.Beschriften && !b.Suchen) UmrundeIsolinie();
            if (!b.Suchen && !b.Beschriften && !b.IsoFertig) ZieheIsolinie();
        }
    } while (!GrfState.WkFertig && b.Schritte < b.Budget);
    const int n = WkRLst.Count();
    // BrIdx already points past the current well, hence the -1. With 4 wells the factor is 25;
    // BrIdx 2 and range 3 of 6 give 25 * (1 + 0.5) = 37.5.
    const double v =
        n > 0 ? b.ProzentFaktor * (static_cast<double>(b.BrIdx) - 1 + static_cast<double>(b.IsoIdx) / n) : 0;
    if (GrfState.WkFertig) return 100;
    return RundeProzent(v);
}

// ---------------------------------------------------------------------------------------------
// Drawing and release
// ---------------------------------------------------------------------------------------------

void ZeichneAbsenkBild(TPlCanvas& Can)
{
    if (!AbsenkBitmap) return;
    // The canvas is released before the bitmap is drawn, and the stored pointer is cleared with
    // it, so that no tracer function uses it before BildCanvas fetches it again.
    AbsenkBitmap->ReleaseCanvas();
    B().Canvas = nullptr;
    Can.Draw(B().Bereich.Left, B().Bereich.Top, *AbsenkBitmap);
    Can.Pen.Color = Cfg.Farben.DistLinie;
    if (Wk2DOpt.Teilbereich && Wk2DOpt.mitRand && GrfState.WkFertig) ZeichneWkRahmen(Can);
}

void FreigebenAbsenkBild()
{
    AbsenkBitmap.reset();
    // The pointer leads into the bitmap just destroyed, and BildCanvas would not clear it while
    // there is no bitmap.
    B().Canvas = nullptr;
    LeereIsoListen(B().IsoListen, true);
    R() = TAbsenkRaster{};
}
