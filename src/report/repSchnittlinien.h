// repSchnittlinien: the chapter of the section lines of the graphic reports (the position of the
// lines, then per line its title, section picture and the drawdown at its points) and the chapter
// body of the time points (position, point list and the time table in blocks of seven points).
#pragma once

#include <cstdint>
#include <string>

class TZPnt;

void DruckeSchnittlinien();
// Title of section line Nr (from 0), named n-n by its position.
std::string SlTitel(int Nr);
void DruckeSlKontrollpunkte(int Nr);
// "Entspannung"/"Entsp." for aquifer types 2 and 3, else "Absenkung"/"Abs." (Form 1 / 3); other
// forms give "".
std::string AbsTxt(int GwT, int Form);

void DruckeZeitPunkte(std::uint8_t Art);
// The column name of time point i: its label, "P" + label for a whole number, "P" + (i + 1)
// without a label.
std::string ZPunktName(const TZPnt& Pnt, int i);
