#include "grRandNass.h"

#include "cmMathe.h"
#include "cmWorker.h"
#include "grBasis.h"
#include "grObj.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double cSchritt = 1e-4;     // step along a line (fraction of its length)
constexpr double cWinkel = 0.1;       // step around a circle, degrees
constexpr int cMaxLinien = 75;        // more pit lines: no check
constexpr std::size_t cVorrat = 4096; // samples evaluated ahead in one batch

double Differenz(double Absenkung, double Erforderlich)
{
    if (istBad(Absenkung) || istBad(Erforderlich) || std::isnan(Absenkung) || std::isnan(Erforderlich))
        return cUndef;
    return Absenkung - Erforderlich;
}

bool istNass(double d)
{
    return notBad(d) && d < 0 && std::fabs(d) > 1e-4;
}

double Absenkung(const TVector2& P)
{
    return AbsenkFunc ? AbsenkFunc(P) : cUndef;
}

// Values of a pure function of a parameter that runs in equal steps. The values of the steps
// ahead are evaluated together on the worker pool; a parameter that is not the next step (the
// walk stepped back) starts a new batch there. The values are those of single calls.
class TVorausWerte {
  public:
    TVorausWerte(std::function<double(double)> Wert, double Schritt, std::function<bool(double)> imBereich)
        : FWert(std::move(Wert)), FSchritt(Schritt), FimBereich(std::move(imBereich))
    {
    }

    double operator()(double t)
    {
        if (FPos > 0 && FPos <= FT.size() && FT[FPos - 1] == t) return FD[FPos - 1];
        if (FPos >= FT.size() || FT[FPos] != t) Fuelle(t);
        return FD[FPos++];
    }

  private:
    void Fuelle(double t)
    {
        FT.clear();
        FT.push_back(t);
        for (double x = t + FSchritt; FT.size() < cVorrat && FimBereich(x); x += FSchritt)
            FT.push_back(x);
        FD.assign(FT.size(), cUndef);
        constexpr int cBlock = 64;
        const int n = static_cast<int>(FT.size());
        TWorkerPool::Instance().ParallelFor((n + cBlock - 1) / cBlock, [&](int b) {
            for (int i = b * cBlock; i < std::min(n, (b + 1) * cBlock); ++i)
                FD[static_cast<std::size_t>(i)] = FWert(FT[static_cast<std::size_t>(i)]);
        });
        FPos = 0;
    }

    std::function<double(double)> FWert;
    double FSchritt;
    std::function<bool(double)> FimBereich;
    std::vector<double> FT;
    std::vector<double> FD;
    std::size_t FPos = 0;
};

class TRandPruefung {
  public:
    TRandPruefung(bool mark, double AbsBem) : FMark(mark), FAbsBem(AbsBem)
    {
        S.InitBad();
        E.InitBad();
    }

    bool Gefunden() const { return FGefunden; }

    // true: stop the whole check (a wet point in test mode).
    bool PruefeLinien(const TLineLst& L, int i0, std::int32_t Id)
    {
        for (int i = i0; i < L.Count(); ++i) {
            const auto* l = dynamic_cast<const TLineArc*>(L.Get(i));
            if (l == nullptr || l->Id != Id) break;
            if (PruefeLinie(*l)) return true;
        }
        return false;
    }

    bool PruefeKreis(const TVector2& M, double R, double Tiefe)
    {
        const double c = FAbsBemModus() ? FAbsBem : Summe(Tiefe, DpLst->cSohle);
        auto Punkt = [&](double a) {
            const double w = a * std::numbers::pi / 180;
            return TVector2(M.x + R * std::cos(w), M.y + R * std::sin(w));
        };
        TVorausWerte d([&](double a) { return Differenz(Absenkung(Punkt(a)), c); }, cWinkel,
                       [](double a) { return a <= 360; });
        for (double a = -cWinkel; a <= 360; a += cWinkel) {
            if (!istNass(d(a))) continue;
            FGefunden = true;
            if (!FMark) return true;
            TVector2 Vorher = Punkt(a);
            for (;;) {
                a += cWinkel;
                if (a > 360) break;
                if (!istNass(d(a))) break;
                const TVector2 Q = Punkt(a);
                Markiere(Vorher, Q, false);
                Vorher = Q;
            }
        }
        return false;
    }

  private:
    bool FAbsBemModus() const { return GrfOpt.BemTiefe == Tiefe_AbsBem; }

    static double Summe(double a, double b) { return istBad(a) || istBad(b) ? cUndef : a + b; }

    double Erforderlich(const TLineArc& l, const TVector2& pos) const
    {
        if (FAbsBemModus()) return FAbsBem;
        const double z1 = l.P1.z, z2 = l.P2.z;
        if (istBad(z1) || istBad(z2)) return cUndef;
        if (z1 == z2) return Summe(z1, DpLst->cSohle);
        const double z = z1 + (z2 - z1) * pos.AbstandVon(l.GetPP1()) / l.GetPP2().AbstandVon(l.GetPP1());
        return Summe(z, DpLst->cSohle);
    }

    // A red mark from A to B; a stretch of a line closes the open stretch S-E.
    void Markiere(const TVector2& A, const TVector2& B, bool Strecke)
    {
        if (!FMark) return;
        auto h = std::make_unique<THlLine>();
        h->Init(TVector3(A.x, A.y, 0), TVector3(B.x, B.y, 0));
        h->Stift = 6;
        h->Farbe = 255;
        RandNassLst->Add(std::move(h));
        if (Strecke) {
            S.InitBad();
            E.InitBad();
        }
    }

    bool PruefeLinie(const TLineArc& l)
    {
        const TVector2 P1 = l.GetPP1(), P2 = l.GetPP2();
        const TVector2 D = P2 - P1;
        auto Pos = [&](double t) { return P1 + t * D; };
        auto Wert = [&](double t) {
            const TVector2 p = Pos(t);
            return Differenz(Absenkung(p), Erforderlich(l, p));
        };
        TVorausWerte dAt(Wert, cSchritt, [](double t) { return t < 1; });
        double d = cUndef;
        bool gerechnet = false;
        for (double t = 0; t < 1; t += cSchritt) {
            TVector2 pos = Pos(t);
            d = dAt(t);
            gerechnet = true;
            if (istNass(d)) {
                FGefunden = true;
                if (!FMark) return true;
                S = pos;
                do {
                    pos = Pos(t);
                    d = dAt(t);
                    t += cSchritt;
                } while (!(d >= 0) && t < 1);
                if (t < 1) t -= cSchritt;
                if (d >= 0) E = pos;
            }
            if (S.notBad() && E.notBad()) Markiere(S, E, true);
        }
        if (gerechnet && (istBad(d) || d < 0)) {
            const double d2 = Differenz(Absenkung(P2), Erforderlich(l, P2));
            if (istNass(d2)) {
                E = P2;
                FGefunden = true;
                if (S.notBad()) Markiere(S, E, true);
            }
        }
        return false;
    }

    bool FMark;
    double FAbsBem;
    bool FGefunden = false;
    // The wet stretch being walked: its start and its first dry point; they stay over the lines
    // of a run until a stretch is marked.
    TVector2 S;
    TVector2 E;
};

} // namespace

bool GrubenRandNass(bool mark, const TLineLst& lines, double AbsBem)
{
    if (!GrfState.AbsBerechenbar || GrLst == nullptr || GrLst->Count() > cMaxLinien) {
        RandNassLst->Clear();
        return true;
    }
    RandNassLst->Clear();
    TRandPruefung P(mark, AbsBem);
    for (std::int32_t id = 0;; ++id) {
        const int i0 = lines.IdToLstIndex(id);
        if (i0 < 0) break;
        const int g = GrubenManager.IdToArrayIndex(id);
        const TGrube* gr = g >= 0 ? &GrubenManager.Gruben[static_cast<std::size_t>(g)] : nullptr;
        const bool stop = gr != nullptr && gr->Form == grFKreis && !gr->Grube.empty()
                              ? P.PruefeKreis(gr->Grube[0], gr->Radius, gr->Tiefe)
                              : P.PruefeLinien(lines, i0, id);
        if (stop) return true;
    }
    return !mark && P.Gefunden();
}

bool AbsenkungAusreichend()
{
    const bool nass = GrubenRandNass(false, *GrLst, DpLst->AbsBem);
    RandNassLst->Clear();
    return !nass;
}

void ZeigeNasseRaender()
{
    GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    FensterRefresh();
}
