// repTabellen: the object tables of the graphic reports: pit corners and circles, points of a
// list, the wells or wellpoint strings, the wells' filter heights or the wellpoints' filter
// reserves, and the chapter body of the control points.
#pragma once

#include <cstdint>
#include <string>

class TGraphicLst;
class TBrLst;

// The reserves of a wellpoint installation's filters (R max, R min, their mean) and the count of
// filters that are too short, of the checked filters (both heights defined).
struct TFilterReserven {
    int Geprueft = 0;
    int Unzureichend = 0;
    double RMax;
    double RMin;
    double RMitt;
};
TFilterReserven BerechneFilterReserven();

void DruckeGrubenKoordinaten();
void DruckePunktListe(const TGraphicLst& Lst, const std::string& TabTitel, const std::string& TiefeTitel);
void DruckeDimPunkte(const std::string& TabTitel, const std::string& TiefeTitel);
void DruckeBrunnenListe(const std::string& TabTitel);
void DruckeSpFListe(const TBrLst& Lst, const std::string& TabTitel);
void DruckeBrunnenUnterkante();
void DruckeKontrollpunkte(std::uint8_t Art);
