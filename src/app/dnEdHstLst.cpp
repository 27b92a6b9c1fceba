/*
 * Turns the recent-projects list into table rows and edits it in place; the rows are a snapshot,
 * so they must be built again after each change.
 */
#include "dnEdHstLst.h"

#include "cmVCLBase.h"

std::vector<THstZeile> HstLstZeilen(const TRecentList& Lst)
{
    std::vector<THstZeile> z;
    z.push_back({"Nr", "Vhd?", "Pfad"});
    for (int i = 0; i < Lst.Count(); ++i)
        z.push_back({std::to_string(i + 1), FileOk(Lst[i]) ? cHstVhd : cHstFehlt, Lst[i]});
    return z;
}

bool HstZeileLoeschen(TRecentList& Lst, int r, std::string_view vhdZelle)
{
    if (Lst.Count() == 0 || r < 1 || r > Lst.Count()) return false;
    // The mark is taken from the displayed cell, not from a new file check, so a first entry whose
    // file vanished after the table was built stays.
    if (r == 1 && vhdZelle != cHstFehlt) return false;
    Lst.Delete(r - 1);
    return true;
}

bool HstUngueltigeLoeschen(TRecentList& Lst)
{
    bool geloescht = false;
    // Going backwards keeps the indices still to be visited valid: deleting entry 2 moves only
    // entries 3 and up.
    for (int i = Lst.Count() - 1; i >= 0; --i)
        if (!FileOk(Lst[i])) {
            Lst.Delete(i);
            geloescht = true;
        }
    return geloescht;
}

bool HstAllesLoeschen(TRecentList& Lst)
{
    if (Lst.Count() == 0) return false;
    Lst.Clear();
    return true;
}

void HstLstWiederherstellen(TRecentList& Lst, const std::vector<std::string>& Gespeichert)
{
    Lst.Clear();
    for (const std::string& s : Gespeichert)
        Lst.Add(s);
}
