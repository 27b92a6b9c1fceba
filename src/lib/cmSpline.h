#pragma once
// Natural cubic splines through the knots of a curve read off a printed diagram, continued as
// straight lines beyond the first and the last knot, and numbered sets of such curves (one per
// value of a diagram's curve parameter).

#include <cstdint>
#include <memory>

// One knot: the point and the coefficients of the cubic piece that starts at it.
struct TSplineKnoten {
    double x = 0;
    double y = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    std::unique_ptr<TSplineKnoten> Next; // the following knot in ascending x
};

// One curve; it owns its knots, kept sorted by x.
class TSplineKurve {
  public:
    static constexpr int32_t cMaxKnoten = 51;

    TSplineKurve() = default;
    TSplineKurve(const TSplineKurve&) = delete;
    TSplineKurve& operator=(const TSplineKurve&) = delete;
    ~TSplineKurve();

    // Empty curve.
    void Init();
    // Adds (x, y) in its place by x, in front of knots with the same x; ignored once the curve
    // holds 51 knots. The coefficients must then be computed again.
    void AddKnoten(double x, double y);
    void Clear();
    // Computes the coefficients of the natural spline; does nothing with fewer than 4 knots or
    // when they are up to date.
    void Berechne();
    // Value at x; cUndef while the coefficients are not computed.
    double Wert(double x) const;

    std::unique_ptr<TSplineKnoten> Kopf; // knot with the smallest x
    int32_t LetzterIdx = -1;             // number of knots - 1
    bool Berechnet = false;              // the coefficients match the knots
};

// A set of curves numbered 0 to MaxIdx; it owns its curves.
class TSplineKurven {
  public:
    struct TEintrag {
        TSplineKurve Kurve;
        std::unique_ptr<TEintrag> Next; // the entry of the next index
    };

    TSplineKurven() = default;
    TSplineKurven(const TSplineKurven&) = delete;
    TSplineKurven& operator=(const TSplineKurven&) = delete;
    ~TSplineKurven();

    // Frees the curves held, then creates the n + 1 empty curves 0 to n.
    void Init(int32_t n);
    // Frees every curve; the set is empty afterwards.
    void Done();
    // The curve with index i; nullptr when there is none.
    TSplineKurve* Kurve(int32_t i) const;
    void Berechne(int32_t i);

    int32_t MaxIdx = 0;
    std::unique_ptr<TEintrag> Kopf; // entry of curve 0; none when the set is empty
};
