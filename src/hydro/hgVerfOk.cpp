#include "hgVerfOk.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"

#include <algorithm>
#include <cmath>

bool VerfKBereich(int BrT, double& kMin, double& kMax)
{
    switch (BrT) {
    case 1:
    case 7:
        kMin = 1e-5;
        kMax = 1e-2;
        return true;
    case 2:
        kMin = 1e-7;
        kMax = 1e-5;
        return true;
    case 3:
    case 4:
        kMin = 1e-7;
        kMax = 1e-3;
        return true;
    default:
        return false;
    }
}

int VerfImBereich(double k, double kMin, double kMax)
{
    if (istBad(k) || istBad2(kMin, kMax)) return -1;
    return (k >= std::min(kMin, kMax) && k <= std::max(kMin, kMax)) ? 1 : -1;
}

std::string kZuText(double k)
{
    if (istBad(k)) return {};
    std::string s = FloatToStrExp(k);
    if (s.size() > 5) {
        const double r = RoundToDec(k, 6);
        // A small k would round to nothing: its own text is kept.
        if (notBad(r) && (r != 0 || k == 0)) s = FloatToStrExp(r);
    }
    return s;
}

TVerfOkBtnZustand VerfOkBtnZustand(double k, int BrT)
{
    TVerfOkBtnZustand z;
    double kMin = cUndef, kMax = cUndef;
    if (istBad(k) || !VerfKBereich(BrT, kMin, kMax)) return z;
    z.Sichtbar = true;
    const int r = VerfImBereich(k, kMin, kMax);
    z.Bild = r == 1 ? cVerfOkBildOk : cVerfOkBildFehler;
    z.MitHint = true;
    z.Hint = r == 1 ? "Anwendungsbereich vermutlich eingehalten"
                    : "Anwendungsbereich für " + BrTNameOf(BrT) + " überschritten?";
    return z;
}

// ---------------------------------------------------------------------------------------------
// The picture
// ---------------------------------------------------------------------------------------------

namespace {

bool PositiveZahl(double x)
{
    return notBad(x) && std::isfinite(x) && x > 0;
}

// A k far above the band gives tens of thousands of ticks, which share their pixel columns and are
// drawn once per column. Beyond this many (a k of metres per second and more) the step grows by
// powers of ten, so that the loop stays short and x + e always moves on.
constexpr double cMaxTicks = 2e5;

} // namespace

void TVerfOkBild::Init(double k, int BrT)
{
    FkPrj = k;
    FBrTyp = BrT;
    VerfKBereich(BrT, FkMin, FkMax);
    kfFarbe = VerfImBereich(FkPrj, FkMin, FkMax);
    double oben = HatBand() ? FkMax : 0;
    if (PositiveZahl(FkPrj)) oben = std::max(oben, FkPrj);
    if (!PositiveZahl(oben)) oben = 1;
    Bx = 1.2 * oben;
    Ax = -0.05 * Bx;
}

bool TVerfOkBild::HatBand() const
{
    return PositiveZahl(FkMax) && notBad(FkMin) && std::isfinite(FkMin);
}

std::string TVerfOkBild::kMinText() const
{
    return istBad(FkMin) ? std::string() : FloatToStrExp(FkMin);
}

std::string TVerfOkBild::kMaxText() const
{
    return istBad(FkMax) ? std::string() : FloatToStrExp(FkMax);
}

std::string TVerfOkBild::kText() const
{
    return kZuText(FkPrj);
}

int TVerfOkBild::XPix(double k, int Breite) const
{
    return static_cast<int>(Round((k - Ax) / (Bx - Ax) * Breite)) + iLeft;
}

std::string TVerfOkBild::TickText(double x, double e)
{
    if (Round(x / e) == 0) return "0";
    std::string s = FloatToStrExp(x);
    if (s.find("999999") != std::string::npos || s.find("000000") != std::string::npos)
        s = FloatToStrF(x, ffExponent, 4, 4);
    return s;
}

void TVerfOkBild::ZeichneAchse(TPlCanvas& c, int Breite, int Hoehe, TColor Hintergrund)
{
    cH = c.TextHeight("T");
    cW = c.TextWidth("W");
    iLeft = static_cast<int>(Round(2.38 * cW));
    iRight = Breite - iLeft;
    iBottom = static_cast<int>(Round(Hoehe - 3.0 * cH));
    c.Pen = TPlPen{};
    c.Brush.Color = Hintergrund;
    c.Brush.Style = bsSolid;
    c.MoveTo(iLeft, iBottom);
    c.LineTo(iRight, iBottom);
    if (!HatBand()) return;

    const double r = PositiveZahl(FkPrj) ? FkPrj / FkMax : 0;
    const double g = r >= 20 ? 0.5 : r >= 10 ? 2 : r >= 5 ? 10 : 50;
    double e = FkMax / g;
    while ((Bx - Ax) / e > cMaxTicks)
        e *= 10;
    double x = e * static_cast<double>(Trunc(Ax / e));
    int letzteEnde = -1'000'000; // right end of the last label written
    int letzteSpalte = -1'000'000;
    int letzteVersuch = -1'000'000; // column of the last label tried
    bool letzteLang = false;
    const TPlBrush pinsel = c.Brush;
    c.Brush.Style = bsClear;
    int px = 0;
    do {
        px = XPix(x, Breite);
        if (px <= iRight) {
            const bool lang = Round(x / e) % 5 == 0;
            // Ticks in one pixel column look the same as one: each column is drawn once, a long
            // tick over a short one.
            if (px != letzteSpalte || (lang && !letzteLang)) {
                c.Pen.Width = lang ? 2 : 1;
                c.MoveTo(px, iBottom);
                c.LineTo(px, iBottom + (lang ? 8 : 5));
                if (px != letzteSpalte) letzteLang = false;
                letzteLang = letzteLang || lang;
                letzteSpalte = px;
            }
            // A label can only be written when its tick lies right of the last label; of the long
            // ticks that share a pixel column only the first is tried.
            if (lang && px > letzteEnde + 3 && px != letzteVersuch) {
                letzteVersuch = px;
                const std::string t = TickText(x, e);
                const int w = c.TextWidth(t);
                const int links = px - w / 2;
                if (links > letzteEnde + 3) {
                    c.TextOut(links, iBottom + 10, t);
                    letzteEnde = links + w;
                }
            }
        }
        x += e;
    } while (px < iRight);
    c.Brush = pinsel;
    c.Pen.Width = 1;
}

void TVerfOkBild::ZeichnePfeil(TPlCanvas& c, const std::string& Text, int Zeile, TColor Farbe, int Breite)
{
    double k = 0;
    if (Text.empty() || !TryStrToFloat(Text, k) || !std::isfinite(k)) return;
    const int px = XPix(k, Breite);
    const int oben = Zeile * cH;
    const int spitze = iBottom - static_cast<int>(Round(1.5 * cH)) + cH;
    c.Pen.Color = Farbe;
    c.Pen.Width = 3;
    c.MoveTo(px, oben);
    c.LineTo(px, spitze);
    const int dx = static_cast<int>(Round(0.4 * cW));
    const int dy = static_cast<int>(Round(0.4 * cH));
    c.MoveTo(px, spitze);
    c.LineTo(px - dx, spitze - dy);
    c.MoveTo(px, spitze);
    c.LineTo(px + dx, spitze - dy);
    const TPlFont alt = c.Font;
    c.Font.Style = fsBold;
    c.Font.Color = Farbe;
    c.Brush.Style = bsClear;
    c.TextOut(px - c.TextWidth(Text) / 2, (Zeile - 1) * cH, Text);
    c.Font = alt;
    c.Brush.Style = bsSolid;
}

void TVerfOkBild::Zeichne(TPlCanvas& c, int Breite, int Hoehe, TColor Hintergrund)
{
    ZeichneAchse(c, Breite, Hoehe, Hintergrund);
    ZeichnePfeil(c, kMinText(), 1, clRed, Breite);
    ZeichnePfeil(c, kMaxText(), 1, clRed, Breite);
    ZeichnePfeil(c, kText(), 2, cVerfOkKFarbe, Breite);
    c.Pen = TPlPen{};
    if (!HatBand()) return;
    const auto balken = [&](int von, int bis, TColor farbe) {
        c.Brush.Color = farbe;
        c.Brush.Style = bsSolid;
        c.FillRect(TPlRect{von, Hoehe - 20, bis, Hoehe});
    };
    balken(XPix(0, Breite), XPix(FkMin, Breite), clRot);
    balken(XPix(FkMin, Breite), XPix(FkMax, Breite), clGruen);
    balken(XPix(FkMax, Breite), Breite - 10, clRot);
    c.Brush.Color = Hintergrund;
}
