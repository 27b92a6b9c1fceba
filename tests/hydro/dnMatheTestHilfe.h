// Shared helpers of the formula-library tests.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dnMathe.h"

#include <gtest/gtest.h>

// Expects exactly the undefined value (by bit pattern: no tolerance, NaN does not count).
#define EXPECT_UNDEF(x)                                                                                      \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(x)), std::bit_cast<std::uint64_t>(cUndef))

// A row's expected value: cUndef is compared exactly, anything else within tol.
inline void ExpectWert(double ist, double soll, double tol, const std::string& name)
{
    SCOPED_TRACE(name);
    if (istBad(soll))
        EXPECT_UNDEF(ist);
    else {
        EXPECT_FALSE(istBad(ist));
        EXPECT_NEAR(ist, soll, tol);
    }
}

// Sets the ln(R/ARe) check for one test and restores the previous state.
class TPruefeLnRAReSetzen {
  public:
    explicit TPruefeLnRAReSetzen(bool v) : FAlt(PruefeLnRARe) { PruefeLnRARe = v; }
    ~TPruefeLnRAReSetzen() { PruefeLnRARe = FAlt; }
    TPruefeLnRAReSetzen(const TPruefeLnRAReSetzen&) = delete;
    TPruefeLnRAReSetzen& operator=(const TPruefeLnRAReSetzen&) = delete;

  private:
    bool FAlt;
};

// One row of a table of values: the routine call, the expected value and its tolerance.
struct TWertFall {
    const char* name;
    std::function<double()> f;
    double soll;
    double tol;
};

inline void PruefeTabelle(const std::vector<TWertFall>& faelle)
{
    for (const auto& c : faelle)
        ExpectWert(c.f(), c.soll, c.tol, c.name);
}

// A layered soil of (thickness, k) pairs from layer 1 down.
inline TBSch SchichtStapel(std::initializer_list<std::pair<double, double>> mk)
{
    TBSch b;
    std::size_t i = 0;
    for (auto [m, k] : mk) {
        b.BSchArr[i].m = m;
        b.BSchArr[i].k = k;
        ++i;
    }
    return b;
}
