// cmMathe: the undefined value and the small numeric helpers every part of the program uses:
// tests for the undefined value and for zero, tolerant comparison, intervals, rounding, the decimal
// mantissa and exponent of a float, series helpers, degree trigonometry, circles, sorting, the real
// roots of a quadratic equation and a root finder by interval halving.
//
// Every float is a double. A quantity without a value holds cUndef; NaN and the infinities are
// ordinary values to the tests here. Nothing in this unit holds state.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Types and constants
// ---------------------------------------------------------------------------------------------

using TIntArray = std::vector<int32_t>;
using TFloatArray = std::vector<double>;

// The undefined value (bit pattern 0xFFEE42D130773B76). Only this exact value is undefined.
inline constexpr double cUndef = -1.7e308;
// Tolerance used wherever a tolerance of exactly 0 is given.
inline constexpr double cDefTol = 1e-12;
inline constexpr double cPi = 3.141592653589793;

// Function of one float for the root finder; callers capture their parameters in a lambda.
using TFloatFunc = std::function<double(double)>;

// ---------------------------------------------------------------------------------------------
// Delphi-style integer conversion (the program's numbers rely on these semantics)
// ---------------------------------------------------------------------------------------------

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Values beyond the 64-bit range saturate at its ends; NaN gives 0.
int64_t Round(double x);
// Drops the fractional part (toward zero). Saturates like Round; NaN gives 0.
int64_t Trunc(double x);

// ---------------------------------------------------------------------------------------------
// Tests for the undefined value
// ---------------------------------------------------------------------------------------------

bool istBad(double x);
bool istBad2(double a, double b);
bool istBad3(double a, double b, double c);
bool istBad4(double a, double b, double c, double d);
bool istBadArr(std::span<const double> list);
bool istBadArr(std::initializer_list<double> list);

bool notBad(double x);
bool notBad2(double a, double b);
bool notBad3(double a, double b, double c);
bool notBad4(double a, double b, double c, double d);
bool notBad5(double a, double b, double c, double d, double e);
bool notBadArr(std::span<const double> list);
bool notBadArr(std::initializer_list<double> list);

// ---------------------------------------------------------------------------------------------
// Tests for zero (a tolerance of 0 means cDefTol)
// ---------------------------------------------------------------------------------------------

bool istNull(double x);
bool istNullTol(double x, double tol);
bool notNullDef(double x);
bool notNullDefTol(double x, double tol);
bool AlleNichtNull(std::span<const double> list);
bool AlleNichtNull(std::initializer_list<double> list);

// ---------------------------------------------------------------------------------------------
// Comparisons (a tolerance of 0 means cDefTol)
// ---------------------------------------------------------------------------------------------

bool GleichTol(double a, double b, double tol);
bool Ungleich(double a, double b, double tol);
bool GleichExakt(double a, double b);
bool UngleichExakt(double a, double b);
bool GroesserTol(double a, double b, double tol);
// True for a defined, finite whole number (also beyond the 64-bit range); -0 counts as whole.
bool istGanzzahl(double x);

// ---------------------------------------------------------------------------------------------
// Order and intervals; argument order is (tested value, bound, bound)
// ---------------------------------------------------------------------------------------------

// Orders a and b ascending; true (and nothing changed) when one of them is cUndef.
bool OrdnePaar(double& a, double& b);
bool istInnerhalb(double x, double a, double b);
bool istZwischen(double x, double a, double b);
bool istZwischenInt(int32_t x, int32_t a, int32_t b);
void SwapExt(double& a, double& b);
void SwapInt(int32_t& a, int32_t& b);
// Straight line through (x1, y1) and (x2, y2), extended beyond them; y1 when x1 = x2. cUndef when an
// input is cUndef or the result overflows.
double LinInterpol(double x1, double y1, double x2, double y2, double x);

// ---------------------------------------------------------------------------------------------
// Rounding, mantissa and exponent
// ---------------------------------------------------------------------------------------------

// x rounded to n decimals (n in -37..37; negative n rounds to tens, hundreds ...): the quotient
// x / 10^-n, formed in floating point, rounded half away from zero (2.675 -> 2.68 since 2.675 / 0.01
// is 267.5; 0.285 -> 0.28 since 0.285 / 0.01 is 28.499999999999996). The result is the double
// nearest to the rounded decimal. cUndef for x = cUndef or x = +1.7e308 and for n out of range.
double RoundToDec(double x, int32_t n);
// x rounded to n decimals with the last decimal a multiple of 5.
double RoundTo5(double x, int32_t n);
// x with one significant digit, rounded up (toward +inf) or down (toward -inf).
double RoundToSig1(double x, bool up);
double RoundUpSig1(double x);
// Decimal mantissa and exponent, x = m * 10^e. For NaN and the infinities m and e stay unchanged.
void MantExp(double x, double& m, int32_t& e);
int32_t Exponent10(double x);

// Scientific text of x, 23 characters: " " or "-", one digit, ".", 14 digits, "E", sign and four
// exponent digits (" 1.23450000000000E+0002"). Always "." as separator. NaN and the infinities give
// "NAN", "INF" and "-INF".
std::string FloatToStrSci(double x);

// ---------------------------------------------------------------------------------------------
// Series, trigonometry in degrees, circles
// ---------------------------------------------------------------------------------------------

// n! as a float; cUndef for n < 0, infinite from 171 on.
double Fakultaet(int32_t n);
int8_t MinusEinsHoch(int32_t n);
// Angles in degrees, pi = 3.141592653589793. These and the circle helpers give cUndef for cUndef.
double SinDeg(double a);
double CosDeg(double a);
double ArcTanDeg(double x);
double KreisFlaeche(double r);
double KreisUmfang(double r);

// ---------------------------------------------------------------------------------------------
// Sorting, equations, root finder
// ---------------------------------------------------------------------------------------------

// Ascending, stable.
void SortFloatArray(TFloatArray& a);
// Real roots of a x^2 + b x + c = 0: n roots, x1 <= x2; x1, x2 untouched when n = 0. |a| <= 0.001
// counts as linear, |discriminant| <= 0.001 as one double root. An undefined coefficient gives n = 0.
void QuadGleichung(double a, double b, double c, int32_t& n, double& x1, double& x2);
// Root of f between a and b by interval halving; tol is relative to the lower bound.
// Result: 0 root found; 1 step limit reached; 2 no sign change between the bounds; 3 tol <= 0;
// 4 maxSteps < 0; 5 f is cUndef at a bound.
int32_t Bisektion(double a, double b, double tol, int32_t maxSteps, double& x, double& fx,
                  const TFloatFunc& f);
