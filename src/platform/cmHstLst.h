// cmHstLst: the list of recently used files, newest first, kept in a section of the settings file
// and shown as numbered entries at the end of a menu.
//
// The list is plain code. The menu is reached through THistMenu, a small interface that the Qt
// layer implements over a QMenu (ui/cmHstLstMenu.h) and tests implement over a vector, so that
// every rule of the list (order, capacity, menu texts, clicks) is tested without a window.
//
// Settings section written by SaveToIni: the keys "0", "1", ... in list order (newest first), each
// value one full file name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TMemIniFile;

// The menu under which the list shows its entries. The list appends its items after those the menu
// already had and removes them again from the end; it never touches the menu's own items.
class THistMenu {
  public:
    virtual ~THistMenu() = default;
    // Number of items of the menu (its own and the list's).
    virtual int ItemCount() const = 0;
    virtual void AddSeparator() = 0;
    // Appends an enabled, unchecked item without shortcut; choosing it calls onClick with the caption.
    virtual void AddItem(const std::string& caption, int helpCtx,
                         std::function<void(const std::string& caption)> onClick) = 0;
    // Removes and frees the last item.
    virtual void DeleteLastItem() = 0;
};

// Raised when an entry is chosen: the list's menu and the entry's full file name.
using THistMenuEvent = std::function<void(THistMenu* sender, const std::string& fileName)>;

class TRecentList {
  public:
    // An empty list of capacity Anz; DisplW must lie in 0..255 (else std::out_of_range); Ini is
    // not owned and may be null (then nothing is read or written).
    TRecentList(int Anz, int DisplW, int Hctx, TMemIniFile* Ini);
    // Removes the list's items from its menu.
    ~TRecentList();
    TRecentList(const TRecentList&) = delete;
    TRecentList& operator=(const TRecentList&) = delete;

    // File names compare exactly, letter case included: on Linux "Projekt.dnp" and "projekt.dnp"
    // are two different files, so both may stand in the list.
    static bool SameFileName(std::string_view a, std::string_view b);

    // The entries as a plain string list. These operations change the list only; the menu keeps
    // its items until RemoveItems / AddMenuItems rebuild them (the list editor relies on this to
    // restore a list on Cancel with the menu untouched).
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& operator[](int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    const std::vector<std::string>& Items() const { return FItems; }
    int IndexOf(std::string_view Fn) const; // -1 when not in the list
    void Add(const std::string& Fn);        // appends, no checks
    void Delete(int Index);                 // no effect for an index outside the list
    void Clear();

    // Puts Fn on top (a name that is empty or contains "*" is ignored), drops an older equal entry
    // and the oldest entry beyond the capacity, and rebuilds the menu items.
    void AddItem(const std::string& Fn);
    // Removes the entry equal to Fn and rebuilds the menu items; nothing when there is none.
    void DeleteItem(const std::string& Fn);
    // Removes the menu's last items until it has as many as before the list added its own.
    void RemoveItems();
    // Appends a separator and one item per entry: "&1 name", "&2 name", ...
    void AddMenuItems();
    // Removes the menu items, empties the list and erases the section.
    void DeleteSection(std::string_view IniSection);
    // Erases the section, then writes the entries under "0", "1", ...
    void SaveToIni(std::string_view IniSection);
    // Empties the list and reads the keys "0" to Capacity - 1; empty values and repeated names are
    // skipped, names are taken as the file has them. The menu is not touched.
    void LoadFromIni(std::string_view IniSection);

    // Menu text of a file name: the full name with display width 0; else the folder part shortened
    // to 32 characters and the file name (without extension unless ShowExtension) shortened with
    // "..." to DisplayWidth - 35 characters.
    std::string ShortName(const std::string& Fn) const;
    // A click on the item with this caption: the number in front of the first blank (without "&")
    // chooses the entry; OnHistItemClick gets the entry's full name.
    void HistItemClick(const std::string& caption);

    bool useHistList() const { return FCapacity > 0; }
    int Capacity() const { return FCapacity; }
    // Values below 0 or above 32 are ignored; entries beyond the new capacity are dropped.
    void SetCapacity(int Value);
    int DisplayWidth() const { return FDisplayWidth; }
    // The values 0 and 255 (and anything outside 1..254) are ignored.
    void SetDisplayWidth(int Value);
    int HelpContext() const { return FHCtx; }
    void SetHelpContext(int Value) { FHCtx = Value; }
    bool ShowExtension() const { return FShowExtension; }
    void SetShowExtension(bool Value);
    THistMenu* Menu() const { return FMenu; }
    // Removes the items from the old menu, remembers the new menu's item count and adds the items.
    void SetMenu(THistMenu* Value);
    const THistMenuEvent& OnHistItemClick() const { return FOnHistItemClick; }
    void SetOnHistItemClick(THistMenuEvent Value) { FOnHistItemClick = std::move(Value); }
    TMemIniFile* Ini() const { return FMyIni; }
    void SetIni(TMemIniFile* Value) { FMyIni = Value; }

  private:
    void RebuildMenu();

    std::vector<std::string> FItems;
    int FCapacity = 0;
    std::uint8_t FDisplayWidth = 0;
    int FHCtx = 0;
    THistMenu* FMenu = nullptr;
    TMemIniFile* FMyIni = nullptr;
    int FMenuSizeBefore = 0;
    THistMenuEvent FOnHistItemClick;
    bool FShowExtension = false;
};
