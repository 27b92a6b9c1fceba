// Pits drawn into a line list for the tests of the pit manager, distance lines, section profile
// and wet-border check.
#pragma once

#include "grBasis.h"
#include "grObj.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

inline void Linie(TLineLst& L, TVector2 A, TVector2 B, double z = 4)
{
    auto l = std::make_unique<TGrLine>();
    l->Init(TVector3(A.x, A.y, z), TVector3(B.x, B.y, z));
    L.Insert(std::move(l));
}

// A closed run of lines through the corners in the order given.
inline void Zug(TLineLst& L, const std::vector<TVector2>& P, double z = 4)
{
    for (std::size_t i = 0; i < P.size(); ++i)
        Linie(L, P[i], P[(i + 1) % P.size()], z);
}

// The axis-parallel rectangle (x0, y0)-(x1, y1), counter-clockwise or clockwise.
inline void Rechteck(TLineLst& L, double x0, double y0, double x1, double y1, bool imUhrzeigersinn = false,
                     double z = 4)
{
    if (imUhrzeigersinn)
        Zug(L, {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, z);
    else
        Zug(L, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, z);
}

inline void Kreis(TLineLst& L, TVector2 M, double r, double z = 4)
{
    auto c = std::make_unique<TGrCircle>();
    c->Init(TVector3(M.x, M.y, z), r);
    L.Insert(std::move(c));
}

inline TVector2 Gedreht(TVector2 P, double Grad)
{
    const double w = Grad * std::numbers::pi / 180;
    return {P.x * std::cos(w) - P.y * std::sin(w), P.x * std::sin(w) + P.y * std::cos(w)};
}

// The wet-border benchmark's pits: 15 pentagons of radius 10 on a 40 m grid, 75 lines at depth 4.
inline void Fuenfecke75(TLineLst& L)
{
    for (int g = 0; g < 15; ++g) {
        const double mx = 40.0 * (g % 5), my = 40.0 * (g / 5);
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * std::numbers::pi * k / 5, b = 2 * std::numbers::pi * (k + 1) / 5;
            auto l = std::make_unique<TGrLine>();
            l->Init(TVector3(mx + 10 * std::cos(a), my + 10 * std::sin(a), 4),
                    TVector3(mx + 10 * std::cos(b), my + 10 * std::sin(b), 4));
            L.Insert(std::move(l));
        }
    }
}

// A water-level function as costly as the drawdown of 200 wells: the sum of the logarithms of the
// distances to 200 points on a circle of radius 300 around (80, 40).
inline TWkFunc Brunnenkreis200()
{
    std::vector<TVector2> Brunnen;
    for (int i = 0; i < 200; ++i) {
        const double w = 2 * std::numbers::pi * i / 200;
        Brunnen.emplace_back(80 + 300 * std::cos(w), 40 + 300 * std::sin(w));
    }
    return [Brunnen](const TVector2& P) {
        double s = 0;
        for (const TVector2& B : Brunnen) {
            const double dx = P.x - B.x, dy = P.y - B.y;
            s += 0.5 * std::log(dx * dx + dy * dy);
        }
        return s;
    };
}
