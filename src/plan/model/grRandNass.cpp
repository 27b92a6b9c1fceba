#include "grRandNass.h"

#include "cmMathe.h"
#include "cmWorker.h"
#include "grBasis.h"
#include "grObj.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double cSchritt = 1e-4;   // step along a line (fraction of its length)
constexpr double cWinkel = 0.1;     // step around a circle, degrees
constexpr int cMaxLinien = 75;      // more pit lines: no check
constexpr std::size_t cBlock = 128; // samples per task on the worker pool
// Samples evaluated in one pass (8 MB of differences): 75 lines or more at once, and a list of
// many more lines does not take memory without bound.
constexpr std::size_t cVorrat = std::size_t{1} << 20;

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

double Summe(double a, double b)
{
    return istBad(a) || istBad(b) ? cUndef : a + b;
}

bool AbsBemModus()
{
    return GrfOpt.BemTiefe == Tiefe_AbsBem;
}

// One piece of a pit border, walked in turn: a pit line from P1 along D, or a circular pit
// (Linie nullptr) with its centre, radius and required drawdown. The parameter is the fraction of
// the line or the angle in degrees. Its samples are the parameters of Gitter; their differences
// lie from Von on in the check's array for the pass that takes the piece.
struct TRandStueck {
    const TLineArc* Linie = nullptr;
    const std::vector<double>* Gitter = nullptr;
    std::size_t Von = 0;
    TVector2 P1, D;
    TVector2 M;
    double R = 0;
    double c = cUndef;
    double AbsBem = cUndef;

    std::size_t Anzahl() const { return Gitter->size(); }

    TVector2 Punkt(double Param) const
    {
        if (Linie == nullptr) {
            const double w = Param * std::numbers::pi / 180;
            return TVector2(M.x + R * std::cos(w), M.y + R * std::sin(w));
        }
        return P1 + Param * D;
    }

    double Erforderlich(const TVector2& pos) const
    {
        if (Linie == nullptr) return c;
        if (AbsBemModus()) return AbsBem;
        const double z1 = Linie->P1.z, z2 = Linie->P2.z;
        if (istBad(z1) || istBad(z2)) return cUndef;
        if (z1 == z2) return Summe(z1, DpLst->cSohle);
        const double z = z1 + (z2 - z1) * pos.AbstandVon(P1) / Linie->GetPP2().AbstandVon(P1);
        return Summe(z, DpLst->cSohle);
    }

    // Drawdown minus required drawdown at a point of the piece.
    double Wert(const TVector2& pos) const { return Differenz(Absenkung(pos), Erforderlich(pos)); }
};

bool gleich(const TVector2& a, const TVector2& b)
{
    return a.x == b.x && a.y == b.y;
}

// The parameters of the regular walk: from Start in steps of Schritt while Weiter holds.
template <class F> std::vector<double> Schritte(double Start, double Schritt, F Weiter)
{
    std::vector<double> g;
    for (double p = Start; Weiter(p); p += Schritt)
        g.push_back(p);
    return g;
}

// One run of the check. All samples of the regular walk (every step from the start of each
// piece) are evaluated first, in blocks on the worker pool; the walk then takes its values from
// there by the parameter, or by the point where the walk stepped back and its parameter came out
// a rounding off the regular steps. A point off those samples is evaluated where the walk reaches
// it, so the result and the marks are those of the plain sequential walk.
class TRandPruefung {
  public:
    TRandPruefung(bool mark, double AbsBem)
        : FMark(mark), FAbsBem(AbsBem), FLinienGitter(Schritte(0, cSchritt, [](double t) { return t < 1; })),
          FKreisGitter(Schritte(-cWinkel, cWinkel, [](double a) { return a <= 360; }))
    {
        S.InitBad();
        E.InitBad();
    }

    bool Gefunden() const { return FGefunden; }

    // The pieces of the pits with the ids 0, 1, 2, ... of lines, in the walk's order.
    void Sammle(const TLineLst& lines)
    {
        for (std::int32_t id = 0;; ++id) {
            const int i0 = lines.IdToLstIndex(id);
            if (i0 < 0) break;
            const int g = GrubenManager.IdToArrayIndex(id);
            const TGrube* gr = g >= 0 ? &GrubenManager.Gruben[static_cast<std::size_t>(g)] : nullptr;
            if (gr != nullptr && gr->Form == grFKreis && !gr->Grube.empty()) {
                TRandStueck k;
                k.M = gr->Grube[0];
                k.R = gr->Radius;
                k.c = AbsBemModus() ? FAbsBem : Summe(gr->Tiefe, DpLst->cSohle);
                k.Gitter = &FKreisGitter;
                FStuecke.push_back(k);
                continue;
            }
            for (int i = i0; i < lines.Count(); ++i) {
                const auto* l = dynamic_cast<const TLineArc*>(lines.Get(i));
                if (l == nullptr || l->Id != id) break;
                TRandStueck s;
                s.Linie = l;
                s.P1 = l->GetPP1();
                s.D = l->GetPP2() - s.P1;
                s.AbsBem = FAbsBem;
                s.Gitter = &FLinienGitter;
                FStuecke.push_back(s);
            }
        }
    }

    // Evaluates and walks the pieces, as many at a time as the pass takes; true: stop the whole
    // check (a wet point in test mode).
    bool Pruefe()
    {
        for (std::size_t von = 0; von < FStuecke.size();) {
            std::size_t bis = von, n = 0;
            for (; bis < FStuecke.size() && (bis == von || n + FStuecke[bis].Anzahl() <= cVorrat); ++bis) {
                FStuecke[bis].Von = n;
                n += FStuecke[bis].Anzahl();
            }
            if (Rechne(von, bis, n) || Gehe(von, bis)) return true;
            von = bis;
        }
        return false;
    }

  private:
    // Evaluates the n samples of the pieces von .. bis-1 on the worker pool. In test mode the
    // evaluation stops at a wet sample, which the walk would reach as well: true then, and the
    // check is decided.
    bool Rechne(std::size_t von, std::size_t bis, std::size_t n)
    {
        struct TAufgabe {
            std::size_t Stueck, Von, Bis;
        };
        std::vector<TAufgabe> A;
        for (std::size_t k = von; k < bis; ++k)
            for (std::size_t i = 0; i < FStuecke[k].Anzahl(); i += cBlock)
                A.push_back({k, i, std::min(FStuecke[k].Anzahl(), i + cBlock)});
        // Left uninitialised: the workers write (and so first touch) their own blocks.
        FWert.reset(new double[n]);
        std::atomic<bool> nass = false;
        TWorkerPool::Instance().ParallelFor(static_cast<int>(A.size()), [&](int j) {
            const TAufgabe& a = A[static_cast<std::size_t>(j)];
            if (nass.load(std::memory_order_relaxed)) return;
            const TRandStueck& s = FStuecke[a.Stueck];
            double* w = &FWert[s.Von];
            for (std::size_t i = a.Von; i < a.Bis; ++i) {
                w[i] = s.Wert(s.Punkt((*s.Gitter)[i]));
                if (!FMark && istNass(w[i])) {
                    nass.store(true, std::memory_order_relaxed);
                    return;
                }
            }
        });
        if (!nass.load()) return false;
        FGefunden = true;
        return true;
    }

    // The walk over the pieces von .. bis-1; true: stop the whole check (a wet point in test
    // mode).
    bool Gehe(std::size_t von, std::size_t bis)
    {
        for (std::size_t k = von; k < bis; ++k) {
            const TRandStueck& s = FStuecke[k];
            FNaechster = 0;
            if (s.Linie == nullptr ? PruefeKreis(s) : PruefeLinie(s)) return true;
        }
        return false;
    }

    // The difference at parameter p, from the samples when p is the next one or the one just
    // taken, or gives the same point.
    double Wert(const TRandStueck& s, double p)
    {
        const std::vector<double>& g = *s.Gitter;
        const std::size_t von = FNaechster > 0 ? FNaechster - 1 : 0;
        const std::size_t bis = std::min(g.size(), FNaechster + 1);
        for (std::size_t i = von; i < bis; ++i)
            if (g[i] == p) return Genommen(s, i);
        const TVector2 pos = s.Punkt(p);
        for (std::size_t i = von; i < bis; ++i)
            if (gleich(s.Punkt(g[i]), pos)) return Genommen(s, i);
        return s.Wert(pos);
    }

    double Genommen(const TRandStueck& s, std::size_t i)
    {
        FNaechster = i + 1;
        return FWert[s.Von + i];
    }

    bool PruefeKreis(const TRandStueck& k)
    {
        for (double a = -cWinkel; a <= 360; a += cWinkel) {
            if (!istNass(Wert(k, a))) continue;
            FGefunden = true;
            if (!FMark) return true;
            TVector2 Vorher = k.Punkt(a);
            for (;;) {
                a += cWinkel;
                if (a > 360) break;
                if (!istNass(Wert(k, a))) break;
                const TVector2 Q = k.Punkt(a);
                Markiere(Vorher, Q, false);
                Vorher = Q;
            }
        }
        return false;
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

    bool PruefeLinie(const TRandStueck& s)
    {
        double d = cUndef;
        bool gerechnet = false;
        for (double t = 0; t < 1; t += cSchritt) {
            d = Wert(s, t);
            gerechnet = true;
            if (istNass(d)) {
                FGefunden = true;
                if (!FMark) return true;
                S = s.Punkt(t);
                double tPos; // the parameter of the last point computed
                do {
                    tPos = t;
                    d = Wert(s, t);
                    t += cSchritt;
                } while (!(d >= 0) && t < 1);
                if (t < 1) t -= cSchritt;
                if (d >= 0) E = s.Punkt(tPos);
            }
            if (S.notBad() && E.notBad()) Markiere(S, E, true);
        }
        if (gerechnet && (istBad(d) || d < 0)) {
            const TVector2 P2 = s.Linie->GetPP2();
            if (istNass(s.Wert(P2))) {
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
    const std::vector<double> FLinienGitter;
    const std::vector<double> FKreisGitter;
    std::vector<TRandStueck> FStuecke;
    // The differences at the samples of the pieces of a pass, in the walk's order (left out where
    // a test run stopped early).
    std::unique_ptr<double[]> FWert;
    std::size_t FNaechster = 0; // the sample of the piece that the walk takes next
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
    P.Sammle(lines);
    if (P.Pruefe()) return true;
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
