// grObjIntern: helpers of the object block format shared by the object and list units.
#pragma once

#include "dnFile0.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace grDetail {

// 2 x n blanks; none for n <= 0.
std::string Blanks(int n);
// A key of a leaf object at Level: indented by 2 x Level blanks.
std::string KeyAt(std::uint8_t Level, std::string_view key);
// The closing line of a leaf object at Level.
void WriteEnd(TLineList& StrLst, std::uint8_t Level);
// The header line of an object block ("Name = <class>").
bool istNameZeile(const std::string& line);
// Removes a leaf object's lines (UeberspringeObjekt); true when its "END" line was there (a block
// without one was cut off).
bool EntferneBlock(TLineList& StrLst);
// The lines a list reads its own keys from: from the top down to and including its "Anzahl"
// line (all lines when there is none).
TLineList ListenKopf(const TLineList& StrLst);
bool HatKey(const TLineList& L, std::string_view key);

// A computed value as the objects keep it: NaN, the infinities and overflowed values become the
// undefined value.
double Wert(double x);

} // namespace grDetail
