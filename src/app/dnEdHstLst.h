// dnEdHstLst: the rules of the editor of the recent-projects list ("Projektliste verwalten").
//
// The editor shows the list as a table (row 0 the headings, row i entry i - 1), marks entries
// whose file no longer exists, and deletes single entries, every missing one or all. It edits the
// list in place; Cancel puts the entries back as they were when it opened.
#pragma once

#include "cmHstLst.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Marks of the column "Vhd?": the file exists / is missing.
inline const std::string cHstVhd = "✓";
inline const std::string cHstFehlt = "✗";

using THstZeile = std::array<std::string, 3>; // "Nr", "Vhd?", "Pfad"

// The table: the headings "Nr", "Vhd?", "Pfad", then per entry its number (from 1), the mark of
// its file as it is now, and the full path.
std::vector<THstZeile> HstLstZeilen(const TRecentList& Lst);

// "Löschen" on table row r (1 = first entry), whose "Vhd?" cell shows vhdZelle. The first entry
// (normally the project just open) is deleted only when its file is marked missing. True when an
// entry was deleted.
bool HstZeileLoeschen(TRecentList& Lst, int r, std::string_view vhdZelle);
// "Ungültige löschen": deletes, from the last to the first, every entry whose file does not exist
// at this moment. True when any was deleted.
bool HstUngueltigeLoeschen(TRecentList& Lst);
// "Liste leeren". True when the list had entries.
bool HstAllesLoeschen(TRecentList& Lst);
// Puts the entries back in their order (Cancel); the menu is not touched, so it matches again.
void HstLstWiederherstellen(TRecentList& Lst, const std::vector<std::string>& Gespeichert);
