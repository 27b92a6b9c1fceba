// dnStart: the program entry. The first start of a user runs the main window; a second start hands
// its project file to the running program and ends.
//
// For automated runs the environment variable DRENOVA_AUTOQUIT ends the program by itself through
// its normal closing: "start" as soon as the main window is up (start-up time), "handover" after
// the first file handed over by a second start was dealt with.
#pragma once

class QApplication;

// What every start of the program settles before its main window exists (the program itself, a
// second start, and the tests that run the main window): the application's name and icon, Qt's own
// German texts, so that the standard dialogs, buttons and shortcut names read German ("Strg+O",
// "Abbrechen") as the rest of the program. The plan-view object classes register themselves
// before this, when their module is initialised. Calling it again changes nothing.
void ProgrammStart(QApplication& app);

// The print-text file the program brings along ("Druck_de.txt"), copied into the print-text
// folder when that has none; a file of the user's is never replaced. True when it was copied.
bool StelleDruckTextBereit();

int DrenovaMain(int argc, char** argv);
