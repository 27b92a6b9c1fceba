// tsGolden: files kept in tests/data that a writer must reproduce byte for byte. With
// DRN_UPDATE_GOLDEN=1 in the environment (scripts/update-golden) a comparison writes the file
// instead and passes; git then shows what changed.
#pragma once

#include <gtest/gtest.h>

#include <string>

// True when the golden files are to be rewritten.
bool GoldenAktualisieren();

// "" when a equals b; else the first line that differs in each, with its number, and both
// lengths (readable failures of byte comparisons of whole files).
std::string ErsteAbweichung(const std::string& a, const std::string& b);

// ist against tests/data/<rel>; the failure names the first differing line.
::testing::AssertionResult GleichGolden(const std::string& ist, const std::string& rel);

#define EXPECT_GOLDEN(ist, rel) EXPECT_TRUE(GleichGolden((ist), (rel)))
