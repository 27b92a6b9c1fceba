// dnFileDnv: the project file (extension "dnp") and the text snapshot of the plan view.
//
// A project is one text file of sections: [Version], the project record ([Global], [Auftrag],
// [GwL], [BrAnl], [SiAnl], [BauGr], the variations [kVar], [hAbsVar], [hTaVar], the free texts
// [Vorbemerkung] and [Notizen]) and the plan view ([KooInfo], the nine object lists, [Grafik] and
// [WK], [Wk3D], [Wk-Bereiche] and [Wk-Verlauf], [RZ-Grafik], [BerBr-Grafik] and the pit sections).
// Windows-1252, CR LF, no byte-order mark; keys and values in the line format of dnFile0 with the
// separator " = ". The file is written to a temporary file beside the target and renamed over it,
// so a failed write never truncates an existing project.
//
// Files of older versions are read too: old key names, old encodings of values by the file's
// version, and the old form of the section-line list (dnKonvSlLst).
//
// Reading never leaves a half-read project behind: the project record and the plan-view data are
// read into fresh records and lists, which replace the current ones only when the whole file was
// read. A failed read leaves the current project and plan view exactly as they were.
#pragma once

#include "dnFile0.h"
#include "grBasis.h"
#include "grGruben.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// File version written, and the version of a project that came from no file.
inline constexpr std::string_view cDnvVersion = "5.3";
// File-dialog filter of project files.
inline constexpr std::string_view cDnvFilter = "Drenova-Projekte|*.dnp";

// Versions stored in files are compared as texts, code unit by code unit; a text that begins
// another is the smaller ("3.10" < "3.9", "" < everything else).
bool VersionKleiner(std::string_view a, std::string_view b);

// The date the writer stamps into the order data ("dd.mm.yy"); today unless a test fixes it
// (an empty function restores today).
void SetHeuteFunc(std::function<std::string()> f);
std::string DnvHeute();

// ---------------------------------------------------------------------------------------------
// Writer
// ---------------------------------------------------------------------------------------------

// Writes the current project and plan view to FileName. False, and no file, for an empty name.
// On success Prj.Changed becomes false and Prj.FN FileName. The project record takes the values
// that the writer fills in (the edit date, a default rest water level, the slot flag 4 cleared)
// also when the file cannot be written; then ELineFileError reaches the caller and Prj.Changed
// and Prj.FN stay as they were.
bool SchreibePrjDatei(const std::string& FileName);
// SchreibePrjDatei with the one handling of a failed write: the cause goes to the log and the user
// reads "Konnte Projekt <FileName> nicht speichern!" with the system's reason (disk full, no
// permission, write-protected) on a second line; the file on disk keeps its old content, and
// Prj.Changed and Prj.FN stay as they were. True when the project was written.
bool SpeicherePrjDatei(const std::string& FileName);
// The text of the project file as a line list (with the same side effects on Prj).
void SchreibePrjInListe(TLineList& Lines);

// One object-list section: header, the list by SchreibeObj at level 1 when it exists, blank line.
void SchreibeObjListe(TLineList& Lines, std::string_view Name, TGraphicObj* List);

// ---------------------------------------------------------------------------------------------
// Reader
// ---------------------------------------------------------------------------------------------

// Reads a project file into Prj and the plan-view globals. Success when the whole file was read;
// then Prj.Changed is false and Prj.FN is FileName. For any error in the sections (a value that is
// no number, a type code outside its range, a malformed count) the result holds its cause (file,
// line, section, key, value and reason), which is also logged; the current project and plan view
// then stay as they were. A file that cannot be loaded, or whose old section-line list cannot be
// converted, throws EDateiFehler to the caller, also without touching the current project.
TDateiErgebnis LesePrjDatei(const std::string& FileName);
// The same from lines already loaded (the section-line conversion included).
TDateiErgebnis LesePrjAusListe(TLineList& Lines, const std::string& FileName);

// Reads the section [Name] of Lines as the list object that replaces List. List is always
// replaced, so nothing of the project read before stays: a missing section (or one without any
// object) gives the empty list Leer(); a section whose list cannot be read at all (unknown or
// unfitting class, a damaged key of the list) gives Leer() too. Members that cannot be read are
// left out and the rest of the list is read (TGraphicLst::ReadFile). True when every object of
// the section was read; false when objects were lost.
template <class T, class F>
bool LeseObjListe(std::string_view Name, const TLineList& Lines, std::unique_ptr<T>& List, F Leer)
{
    TLineList Block;
    if (!ReadTxtBlock(Name, Lines, Block) || Block.FindKey("Name", false) < 0) {
        List = Leer();
        return true;
    }
    std::unique_ptr<T> neu;
    try {
        if (!LeseListe(Block, neu)) neu.reset();
    }
    catch (EValueError& e) {
        e.Ergaenze(Name);
        LogFehler(e.Ursache());
        neu.reset();
    }
    if (!neu) {
        List = Leer();
        return false;
    }
    const bool ganz = neu->NichtGelesen() == 0;
    List = std::move(neu);
    return ganz;
}
template <class T> bool LeseObjListe(std::string_view Name, const TLineList& Lines, std::unique_ptr<T>& List)
{
    return LeseObjListe(Name, Lines, List, [] { return std::make_unique<T>(); });
}

// The sections whose objects the last project read or snapshot restore could not all read
// ("[BrLst]", ...), in file order; empty when everything was read.
const std::vector<std::string>& NichtGeleseneListen();
// The message that tells the user which sections lost objects when Quelle (a file name) was read:
// "Fehler beim Lesen von: " + Quelle, on a second line the sections.
std::string NichtGelesenMeldung(const std::string& Quelle);

// ---------------------------------------------------------------------------------------------
// Type detection, open, save-as
// ---------------------------------------------------------------------------------------------

// Kinds of file that ErmittleDateiTyp recognises.
enum TDateiTyp : int {
    dtUnbekannt = -1, // anything else
    dtAltBinaer = 0,  // project file of the old binary format (versions 1.0-1.2, 2.0-2.2)
    dtDnv = 1,        // project file of this program
    dtFlox = 2        // project file of the sibling program Flox
};

// The kind of file, from its extension and its first two lines. Ver is -1 unless the first line
// begins with "CM"; then the old format's version number (major * 256 + minor), or -1 when a
// version byte is out of range. A file that cannot be read throws ELineFileError.
int ErmittleDateiTyp(const std::string& FileName, int& Ver);

// Opens a project or Flox file by name as the current project; true when a project is now
// loaded. Reports a missing file, an unknown kind, the old binary format and a failed read to the
// user. A Flox file is converted: FileName comes back with the extension "dnp" and, when a file of
// that name exists, the user chooses to overwrite it, to save under another name, or neither; a
// project that was not saved under that name stays unnamed, so that saving asks for a name.
bool OeffnePrjDatei(std::string& FileName);

// The save dialog of the desktop: start folder, proposed name and filter; true and the chosen
// name when the user confirmed. Plain code has no dialogs: the Qt layer installs one.
using TSpeicherDialog = std::function<bool(const std::string& Ordner, const std::string& Name,
                                           std::string_view Filter, std::string& Gewaehlt)>;
void SetSpeicherDialog(TSpeicherDialog Dialog);
// No save dialog installed and the writer stamps today's date again.
void ResetDnvGlobals();

// Save-as name for a project: the save dialog in the folder of FileName with FileName proposed.
// False (FileName unchanged) when the user cancels or no dialog is installed; else FileName is the
// chosen name with the extension "dnp".
bool WaehleSpeicherName(std::string& FileName);

// ---------------------------------------------------------------------------------------------
// Snapshot of the plan view
// ---------------------------------------------------------------------------------------------

// Clears Lines and writes every plan-view section of the project file into it.
void SchreibeGrafikInListe(TLineList& Lines);
// Puts the plan view back from a snapshot. The snapshot counts as a current file while it is read
// (Prj.FileVer is "5.3" meanwhile and afterwards its old value again). Every list is replaced as
// by the project reader (LeseObjListe); false when objects were left out, the sections are then
// in NichtGeleseneListen and the caller tells the user (MeldeNichtGelesen). Any other error leaves
// the plan view as it was and reaches the caller.
bool LeseGrafikAusListe(const TLineList& Lines);
