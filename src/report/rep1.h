// rep1: the report paragraphs that several reports share: the height system and the aquifer
// (water surface, levels, k-values, the layer table, the origin of the k-values), the vertical
// section switch, the project's levels turned into heights and back while a report runs, the
// pit, well and inflow paragraphs, and the time-dependent paragraphs.
//
// Every block writes into the open document (rep0) and never ends it. Quelle 0 takes the values
// of the pre-dimensioning (the project records), Quelle 1 those of the graphic dimensioning (the
// plan view's lists).
#pragma once

#include "dnTypes.h"

#include <cstdint>
#include <functional>
#include <string>

// The project's levels currently hold heights of the height system.
extern bool HoehenInNN;

// Replaces the soil section picture of the reports (Quelle 0 or 1) by f; empty: the picture of
// the report pictures (DruckeSchnittBild). Tests put a failure there.
using TRepSchnittBild = std::function<void(std::uint8_t Quelle)>;
void SetRepSchnittBild(TRepSchnittBild f);

// ---------------------------------------------------------------------------------------------
// Height system and aquifer
// ---------------------------------------------------------------------------------------------

void DruckeHoehensystem();
void DruckeGwL(int Kap, const TGwL& GwL);
void DruckeSpiegelflaeche(const TGwL& GwL);
void DruckeKWerte(const TGwL& GwL, bool mitSpeicher);
void DruckeSpeicherKoeff(double p);
void DruckeSchichtTabelle(const TGwL& GwL);
bool HatSchichten(const TBSch& BSch);
void DruckeKWertAngaben(const TBSch& BSch, int Art);
std::string kHerkunftStr(int Herk, int Form, double k);
// The project's levels to heights of the height system (wells: aquifer, pit, wells; else
// aquifer, pit, slots), or back to depths; nothing when they already are.
void PrjInNN();
void PrjAusNN();
void DruckeVertikalSchnitt(std::uint8_t Quelle);

// ---------------------------------------------------------------------------------------------
// Pit, wells and inflow
// ---------------------------------------------------------------------------------------------

std::string QEinheitStr();
std::string QWertStr(double Q);
double QUmrechnen(double Q);
void DruckeHinweisRkleinerARe();
void DruckeVollkommen(std::uint8_t Quelle);
void DruckeBaugrubenMasse();
void DruckeBrunnenTiefe(std::uint8_t Quelle);
void DruckeDavidenkoff();
std::string ZuschlagUnvkHinweis();
void DruckeAbsenkungInX();
void DruckeFoerdermengen(std::uint8_t Quelle);
void DruckeBaugrubenTiefen();

// ---------------------------------------------------------------------------------------------
// Time-dependent paragraphs
// ---------------------------------------------------------------------------------------------

std::string QSymbolStr(bool mitQ);
void DruckeRwZeit(std::uint8_t Quelle);
void DruckeVorlaufzeit(std::uint8_t Quelle);

// Runs a report body. A failure inside it (an exception) turns the project's levels back into
// depths and shows "Der Bericht konnte nicht erstellt werden." with the reason; RepPages is freed
// after the body in every case. True when the body ran through.
bool repAusfuehren(const std::function<void()>& Bericht);
