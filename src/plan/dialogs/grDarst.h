// grDarst: the standard look of a chain of lines: restored by the display dialog "Darstellung",
// taken by the lines and circles the editor draws.
#pragma once

#include "plCanvas.h"

#include <cstdint>
#include <string>

// The settings' colour and pen width of the list named LstName: "GrLst" pit lines, "HlLst"
// auxiliary lines. False (both untouched) for any other name.
bool DarstStandard(const std::string& LstName, TColor& Farbe, std::int32_t& Stift);
