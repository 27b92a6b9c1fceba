// grRandNass: the wet-border check. Along every pit border the drawdown of the current
// water-level function (AbsenkFunc) is compared with the drawdown the pit needs there; stretches
// where it falls short are marked in RandNassLst (red, 6 pixels wide).
//
// Each line is sampled at every 1/10000 of its length, each circular pit at every 0.1 degree. The
// samples are evaluated in batches on the worker pool and walked in order, so that result and
// marks are those of the plain sequential walk: the water-level function must be safe to call from
// several threads at once (a pure function of the point).
#pragma once

class TLineLst;

// Runs the check over the pits of lines. mark false: true as soon as a wet point is found. mark
// true: every wet stretch marked; the result is then false. True without sampling when the data
// allow no drawdown computation or the pit lines are more than 75.
bool GrubenRandNass(bool mark, const TLineLst& lines, double AbsBem);
// The drawdown keeps every pit border dry; RandNassLst is empty afterwards.
bool AbsenkungAusreichend();
// Marks the wet stretches of the pit borders and repaints the plan view.
void ZeigeNasseRaender();
