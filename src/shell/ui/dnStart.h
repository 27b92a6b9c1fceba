// dnStart: the program entry. The first start of a user runs the main window; a second start hands
// its project file to the running program and ends.
//
// For automated runs the environment variable DRENOVA_AUTOQUIT ends the program by itself through
// its normal closing: "start" as soon as the main window is up (start-up time), "handover" after
// the first file handed over by a second start was dealt with.
#pragma once

int DrenovaMain(int argc, char** argv);
