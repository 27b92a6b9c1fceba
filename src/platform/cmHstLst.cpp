#include "cmHstLst.h"

#include "cmAnsi.h"
#include "cmIniFile.h"
#include "cmString.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The first n characters (not bytes) of s; nothing for n <= 0.
std::string FirstChars(std::string_view s, int n)
{
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < s.size(); ++i)
        Utf8Next(s, pos);
    return std::string(s.substr(0, pos));
}

// The last n characters of s; nothing for n <= 0.
std::string LastChars(std::string_view s, int n)
{
    const int len = static_cast<int>(Utf8Length(s));
    if (n <= 0) return {};
    if (n >= len) return std::string(s);
    std::size_t pos = 0;
    for (int i = 0; i < len - n; ++i)
        Utf8Next(s, pos);
    return std::string(s.substr(pos));
}

} // namespace

TRecentList::TRecentList(int Anz, int DisplW, int Hctx, TMemIniFile* Ini)
    : FCapacity(Anz), FHCtx(Hctx), FMyIni(Ini)
{
    if (DisplW < 0 || DisplW > 255) throw std::out_of_range("TRecentList: Anzeigebreite außerhalb 0..255");
    FDisplayWidth = static_cast<std::uint8_t>(DisplW);
}

TRecentList::~TRecentList()
{
    RemoveItems();
    FItems.clear();
}

bool TRecentList::SameFileName(std::string_view a, std::string_view b)
{
    return a == b;
}

int TRecentList::IndexOf(std::string_view Fn) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (SameFileName(FItems[i], Fn)) return static_cast<int>(i);
    return -1;
}

void TRecentList::Add(const std::string& Fn)
{
    FItems.push_back(Fn);
}

void TRecentList::Delete(int Index)
{
    if (Index < 0 || Index >= Count()) return;
    FItems.erase(FItems.begin() + Index);
}

void TRecentList::Clear()
{
    FItems.clear();
}

void TRecentList::AddItem(const std::string& Fn)
{
    if (Fn.empty() || Fn.find('*') != std::string::npos) return;
    Delete(IndexOf(Fn));
    FItems.insert(FItems.begin(), Fn);
    // With capacity 0 this drops the new entry itself.
    if (Count() > FCapacity) FItems.pop_back();
    RebuildMenu();
}

void TRecentList::DeleteItem(const std::string& Fn)
{
    const int i = IndexOf(Fn);
    if (i < 0) return;
    Delete(i);
    RebuildMenu();
}

void TRecentList::RemoveItems()
{
    if (!FMenu) return;
    while (FMenu->ItemCount() > FMenuSizeBefore)
        FMenu->DeleteLastItem();
}

void TRecentList::AddMenuItems()
{
    if (!FMenu) return;
    if (!FItems.empty()) FMenu->AddSeparator();
    for (int i = 0; i < Count(); ++i) {
        const std::string caption =
            "&" + std::to_string(i + 1) + " " + ShortName(FItems[static_cast<std::size_t>(i)]);
        FMenu->AddItem(caption, FHCtx, [this](const std::string& c) { HistItemClick(c); });
    }
}

void TRecentList::RebuildMenu()
{
    RemoveItems();
    AddMenuItems();
}

void TRecentList::DeleteSection(std::string_view IniSection)
{
    RemoveItems();
    FItems.clear();
    if (FMyIni) FMyIni->EraseSection(IniSection);
}

void TRecentList::SaveToIni(std::string_view IniSection)
{
    if (!FMyIni) return;
    FMyIni->EraseSection(IniSection);
    for (int i = 0; i < Count(); ++i)
        FMyIni->WriteString(IniSection, std::to_string(i), FItems[static_cast<std::size_t>(i)]);
}

void TRecentList::LoadFromIni(std::string_view IniSection)
{
    FItems.clear();
    if (!FMyIni) return;
    // The keys "0" to Capacity - 1 in the order of their numbers. The section's keys are walked
    // instead of every number up to the capacity, so that a capacity from a damaged settings file
    // (two billion, say) cannot stall the start of the program.
    std::vector<std::pair<std::int32_t, std::string>> keys;
    for (const std::string& key : FMyIni->ReadSection(IniSection)) {
        std::int32_t i = 0;
        if (TryStrToInt(key, i) && i >= 0 && i < FCapacity && key == std::to_string(i))
            keys.emplace_back(i, FMyIni->ReadString(IniSection, key, ""));
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [i, s] : keys)
        if (!s.empty() && IndexOf(s) < 0) FItems.push_back(s);
}

std::string TRecentList::ShortName(const std::string& Fn) const
{
    if (FDisplayWidth == 0) return Fn;
    std::string dir = FilePathOf(Fn);
    std::string file = FileNameOf(Fn);
    if (!FShowExtension) file = RemoveExt(file);
    if (Utf8Length(dir) > 32) dir = KurzPfad(dir, 32, true);
    const int n = FDisplayWidth - 32 - 3;
    // n may be negative for narrow widths; n / 2 truncates toward zero like Delphi's div.
    if (static_cast<int>(Utf8Length(file)) > n)
        file = FirstChars(file, n / 2 - 2) + "..." + LastChars(file, n / 2 + 1);
    return dir + file;
}

void TRecentList::HistItemClick(const std::string& caption)
{
    if (!FOnHistItemClick) return;
    std::string num = caption.substr(0, caption.find(' '));
    DeleteAll(num, "&", false);
    std::int32_t k = 0;
    if (!TryStrToInt(num, k)) return;
    // A caption that names no entry (the list changed behind the menu) chooses nothing.
    // The handler gets a copy: it usually reorders the list (the chosen file moves to the top).
    if (k > 0 && k <= Count()) {
        const std::string fn = FItems[static_cast<std::size_t>(k - 1)];
        FOnHistItemClick(FMenu, fn);
    }
}

void TRecentList::SetCapacity(int Value)
{
    if (Value < 0 || Value > 32) return;
    FCapacity = Value;
    if (Count() > FCapacity) FItems.resize(static_cast<std::size_t>(FCapacity));
    RebuildMenu();
}

void TRecentList::SetDisplayWidth(int Value)
{
    if (Value <= 0 || Value >= 255) return;
    FDisplayWidth = static_cast<std::uint8_t>(Value);
}

void TRecentList::SetShowExtension(bool Value)
{
    if (Value == FShowExtension) return;
    FShowExtension = Value;
    RebuildMenu();
}

void TRecentList::SetMenu(THistMenu* Value)
{
    RemoveItems();
    FMenu = Value;
    FMenuSizeBefore = FMenu ? FMenu->ItemCount() : 0;
    AddMenuItems();
}
