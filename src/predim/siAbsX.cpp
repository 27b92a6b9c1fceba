/*
 * Computes one point of the steady water profile beside the slots, from the records that Lade must
 * have copied in first. Berechne stores x and passes it to Ergebnis, which works in depths on
 * local copies, so the loaded records keep their heights; Berechne then turns the result back into
 * a height if needed. Ergebnis leaves kleinh and Uebergang behind as by-products, and Uebernimm
 * hands x and the result to the caller's pit.
 */
#include "siAbsX.h"

#include "dnMathe.h"
#include "dnParam.h"
#include "hgTools.h"

#include <cmath>

void TAbsXSi::Lade(const TBauGr& BauGr, const TGwL& GwL, const TSiAnl& SiAnl, bool mitNN, bool qStd)
{
    FBauGr = BauGr;
    FGwL = GwL;
    FSiAnl = SiAnl;
    FmitNN = mitNN;
    FqStd = qStd;
}

double TAbsXSi::Ergebnis(double x)
{
    TGwL G = FGwL;
    TBauGr B = FBauGr;
    TSiAnl S = FSiAnl;
    bool nn = FmitNN;
    if (nn) SiAnlAusNN(G, B, S, nn);
    const double T = G.TSt, H = S.hTa, s = B.hAbs, R = B.Rw, m = G.kd.m, mu = G.ku.m, k = G.kd.k;
    const int GwT = G.GwT;
    // Both members are refreshed before x is tested, so they are current even when an undefined x
    // yields no result.
    kleinh = notBad2(H, s) ? H - s : cUndef;
    Uebergang = GwT == 3 && notBad4(m, H, kleinh, R) ? xUebergangSi(m, H, kleinh, R) : cUndef;
    if (!std::isfinite(Uebergang)) Uebergang = cUndef;
    double r = cUndef;
    if (istBad(x)) return cUndef;
    if (S.istUnvollk(T)) {
        const double mx = GwT == 1 ? T : (GwT == 2 || GwT == 3 ? m : cUndef);
        const double mEff = G.mEff;
        const double l = notBad2(mEff, mx) ? lBarron(mEff, mx) : cUndef;
        const double lambda = notBad2(mEff, mx) && mx != 0 ? LambdaSi(mEff, mx) : cUndef;
        double t0 = cUndef;
        if (GwT == 1) {
            if (S.Zustr == 1 || S.SiZ == 1) {
                if (notBad3(T, R, s)) t0 = t0Chapman1(T, R, T - s);
            }
            else if (S.SiZ > 1 && notBadArr({T, H, k, S.BrS, s, S.SiAbst}) && T != 0 && T != s && R > 0) {
                // Half the slot spacing over the remaining height T - s: 20 m, T = 10 and s = 4
                // give 10 / 6 = 1.67. The condition above excludes T equal to s, which would
                // divide by zero.
                double C1 = ChapmanC1(S.SiAbst / 2 / (T - s));
                const double C2 = ChapmanC2(S.BrS / T);
                t0 = t0ChapmanIter(C2, S.SiAbst, T, R, T - s, C1);
            }
        }
        else if ((GwT == 2 || GwT == 3) && notBad4(l, R, T, s) && R != 0) {
            t0 = t0Barron(T, s, l, R);
        }
        if (notBad4(t0, T, R, mx) && notBad(lambda)) r = std::abs(AbsXSiUnvollk(x, t0, T, mx, R, lambda));
    }
    else {
        switch (GwT) {
        case 1:
            if (notBad3(H, R, kleinh) && R > 0) r = AbsXSiFrei(x, H, R, kleinh);
            break;
        case 2:
            if (notBad2(s, R) && R > 0) r = AbsXSiGesp(x, s, R);
            break;
        case 3:
            // Below Uebergang the inner profile applies, from there on the outer one; when R
            // equals Uebergang the outer branch is skipped and r stays undefined.
            if (notBad4(Uebergang, H, m, kleinh) && notBad2(R, mu) && Uebergang > 0) {
                if (x < Uebergang)
                    r = AbsXSiUebInnen(x, H, m, kleinh, Uebergang);
                else if (R != Uebergang)
                    r = AbsXSiUebAussen(x, R, mu, Uebergang);
            }
            break;
        default:
            break;
        }
    }
    if (!std::isfinite(r)) r = cUndef;
    if (notBad(r) && r < 0) r = 0;
    return r;
}

void TAbsXSi::Berechne(double x)
{
    FBauGr.xEntf = x;
    const double r = Ergebnis(x);
    // With TSp = 100 a result of 3 is stored as the height 97; without TSp there is no height and
    // xAbs is undefined.
    if (FmitNN)
        FBauGr.xAbs = notBad2(r, FGwL.TSp) ? FGwL.TSp - r : cUndef;
    else
        FBauGr.xAbs = r;
}

std::string TAbsXSi::Caption() const
{
    return FGwL.GwT == 2 || FGwL.GwT == 3 ? "Entspannung in der Entfernung x"
                                          : "Absenkung in der Entfernung x";
}

std::string TAbsXSi::ErgebnisLabel() const
{
    if (FGwL.GwT == 2 || FGwL.GwT == 3) return FmitNN ? "Entspannungstiefe (NN)" : "Entspannungstiefe";
    return FmitNN ? "Wasserstand (NN)" : "Erzielte Absenkung";
}

bool TAbsXSi::Uebernimm(TBauGr& BauGr) const
{
    if (!Ungleich(BauGr.xEntf, FBauGr.xEntf, 0) && !Ungleich(BauGr.xAbs, FBauGr.xAbs, 0)) return false;
    BauGr.xEntf = FBauGr.xEntf;
    BauGr.xAbs = FBauGr.xAbs;
    return true;
}
