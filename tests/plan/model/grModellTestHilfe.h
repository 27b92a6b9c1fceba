// Shared set-up of the plan-view model tests: the lines of a line list, and clean globals.
#pragma once

#include "cmString.h"
#include "tsGlobale.h"
#include "dnFile0.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<std::string> Zeilen(const TLineList& l)
{
    return {l.begin(), l.end()};
}

// Decimal comma; settings, settings file, project and plan-view globals reset before each test,
// the plan-view globals again after it.
class GrModellTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        SetDecimalSeparator(',');
    }
    void TearDown() override { ResetAlleGlobale(); }
};
