// dnMainStart: what the program settles before its main window exists: the project file named on
// the command line, the file paths of the help, the formula collection, the settings and the print
// texts, the project opened at start, and the names under which the first instance of a user can
// be found by a second start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TRecentList;

// The program's version in its captions.
inline constexpr std::string_view cProgName = "Drenova";
inline constexpr std::string_view cProgCaption = "Drenova 5.3";

// Paths set at start.
extern std::string HelpFN;        // the help file beside the program
extern std::string FormelFN;      // the formula collection beside the program
extern std::string PrjDirVorgabe; // default project folder (no trailing delimiter)
// The three paths empty, as before SetzePfade.
void ResetPfadGlobals();

// The project file of the command line: everything behind the program path (Args[0]), the
// arguments joined by one blank and every double quote removed; several arguments are not split,
// so a name with blanks arrives whole even when the shell split it. Empty without arguments.
std::string GetCmdLineFile(const std::vector<std::string>& Args);

// FileName as an absolute path: a relative name is taken in the folder Ordner (the working folder
// of the start that named it), "." and ".." are resolved; an empty or already absolute name is
// kept. A project name is made absolute before it is stored, shown or handed over, so that it
// means the same file to the next start in another folder and to a running first start.
std::string AbsoluterDateiname(const std::string& FileName, const std::string& Ordner);

// Sets HelpFN and FormelFN (in ProgOrdner), DruckTxtDir (the per-user data folder + the
// program's folder "Ostrel-Software/Drenova/"), IniFN (DruckTxtDir + "Dnv.ini") and PrjDirVorgabe
// (the documents folder + "Ostrel-Software/Drenova"). The data folder is that of the environment
// variable APPDATA when it is set, else the user's config folder.
void SetzePfade(const std::string& ProgOrdner, const std::string& DokumentOrdner);

// Writes Inhalt as the file Ziel when no file of that name exists (the folder is created); an
// existing file, also an empty one, stays as it is. True when the file was written.
bool SchreibeDruckTextWennFehlt(const std::string& Ziel, std::string_view Inhalt);

// The project to open at start: the command-line file; without one, when the settings ask for the
// last project, the newest entry of the recent list (Hst may be null or unused); else empty.
std::string StartDatei(const std::string& CmdFile, bool LadeLetztes, const TRecentList* Hst);

// Name of the first instance of one user and settings folder: a lock file and a local socket
// carry it. Two starts with the same data folder meet, starts with different folders (another
// user, a test with its own APPDATA) never do. Only letters, digits and "-", at most 40 characters.
std::string InstanzName(std::string_view DatenOrdner, std::uint32_t UserId);
