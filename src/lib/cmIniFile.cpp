/*
 * Parses ini text into an ordered list of sections, each with an ordered list of entries, and
 * answers reads and writes from that list alone. The disk is touched in two places: Reload fills
 * the list through SetText, and UpdateFile writes what GetText builds from it. Typed reads and
 * writes convert to and from the stored text, and lookups compare upper-case copies of the names
 * kept beside the originals. SetText and WriteString look a name up before they append it, so a
 * section or key occurs once and the erasing methods can stop at the first hit. A failed read
 * leaves FLoadError set, which blocks UpdateFile until a Reload succeeds or the file name changes.
 */
#include "cmIniFile.h"

#include "cmAnsi.h"
#include "cmDatei.h"
#include "cmString.h"

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A value written into the file stays on its own line.
std::string OneLine(std::string_view s)
{
    // Replaced one for one, so the length stays: "a\r\nb" becomes "a", two blanks, "b".
    std::string r(s);
    for (char& c : r)
        if (c == '\r' || c == '\n') c = ' ';
    return r;
}

bool FileExists(const std::string& fn)
{
    struct stat st {};
    return ::stat(fn.c_str(), &st) == 0;
}

// The entry of a key (given in upper case) in a section; lines without "=" are no keys.
template <class TSec> auto FindEntry(TSec& s, std::string_view upperKey) -> decltype(&s.Entries.front())
{
    // The result points into s.Entries, const or not as s is, and is valid only until an entry is
    // added or erased.
    for (auto& e : s.Entries)
        if (e.HasValue && e.Upper == upperKey) return &e;
    return nullptr;
}

} // namespace

TMemIniFile::TMemIniFile(std::string fileName) : FFileName(std::move(fileName))
{
    // The result is dropped here; a caller learns of a failed read from LoadError().
    Reload();
}

void TMemIniFile::Rename(std::string fileName, bool reload)
{
    // A read failure concerns the old file only; another file may be written.
    if (fileName != FFileName) FLoadError.clear();
    // Must follow the comparison above, which needs the old name. Without reload the content and
    // FModified stay as they are, so a following UpdateFile stores the present content under the
    // new name.
    FFileName = std::move(fileName);
    if (reload) Reload();
}

bool TMemIniFile::Reload()
{
    Clear();
    FLoadError.clear();
    // Clear sets FModified when it drops sections, hence the reset after it; SetText below sets it
    // too, which needs the second reset.
    FModified = false;
    if (FFileName.empty() || !FileExists(FFileName)) return true;

    std::string bytes;
    if (!ReadFileBytes(FFileName, bytes, FLoadError)) return false;
    SetText(bytes);
    FModified = false;
    return true;
}

bool TMemIniFile::UpdateFile()
{
    FLastError.clear();
    FLastCause = {};
    if (!FLoadError.empty()) {
        FLastCause = {.Datei = FFileName,
                      .Grund = "Datei wurde nicht gelesen und wird daher nicht überschrieben"};
        FLastError = FLastCause.Text();
        return false;
    }
    if (!WriteFileAtomic(FFileName, GetText(), FLastCause)) {
        FLastError = FLastCause.Text();
        return false;
    }
    // Reached only after a successful write, so after a failure the object still reports its
    // changes as unsaved.
    FModified = false;
    return true;
}

void TMemIniFile::Clear()
{
    // Clearing an already empty object is no change. FLoadError is left alone, so Clear does not
    // lift the block on UpdateFile.
    if (!FSections.empty()) FModified = true;
    FSections.clear();
}

std::string TMemIniFile::GetText() const
{
    std::string text;
    for (const TSection& s : FSections) {
        text += '[' + s.Name + "]\r\n";
        for (const TEntry& e : s.Entries) {
            text += e.Key;
            if (e.HasValue) text += '=' + e.Value;
            text += "\r\n";
        }
        // SetText skips empty lines, so these separators do not pile up over repeated loading and
        // saving.
        text += "\r\n";
    }
    // Decided for the text as a whole: one character outside the code page switches the complete
    // file to UTF-8.
    if (PasstInAnsi(text)) return Utf8ToAnsi(text);
    return std::string(cUtf8Bom) + text;
}

void TMemIniFile::SetText(std::string_view bytes)
{
    FSections.clear();
    FModified = true;
    const std::string text = FileBytesToUtf8(bytes);
    // Points into FSections, which may move its elements when it grows; it is therefore set anew
    // right after the push_back below.
    TSection* cur = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = TrimView(std::string_view(text).substr(pos, end - pos));
        pos = end;
        // CR and then LF are each skipped at most once, so CR LF counts as one line end, while LF
        // LF leaves an empty line for the next round.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;

        if (line.empty() || line[0] == ';') continue;
        // Tested before the search for "=", so "[a=b]" opens a section named "a=b", whereas "[a=b"
        // is an entry with the key "[a".
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = TrimView(line.substr(1, line.size() - 2));
            cur = FindSection(name);
            if (!cur) {
                FSections.push_back({std::string(name), GrossStr(name), {}});
                cur = &FSections.back();
            }
            continue;
        }
        if (!cur) continue;
        // Later equal signs belong to the value: "k=a=b" gives key "k" and value "a=b".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            cur->Entries.push_back({std::string(line), GrossStr(line), {}, false});
            continue;
        }
        const std::string_view key = TrimView(line.substr(0, eq));
        std::string upper = GrossStr(key);
        if (FindEntry(*cur, upper)) continue; // the first value of a key counts
        cur->Entries.push_back(
            {std::string(key), std::move(upper), std::string(TrimView(line.substr(eq + 1))), true});
    }
}

const TMemIniFile::TSection* TMemIniFile::FindSection(std::string_view section) const
{
    const std::string upper = GrossStr(section);
    for (const TSection& s : FSections)
        if (s.Upper == upper) return &s;
    return nullptr;
}

TMemIniFile::TSection* TMemIniFile::FindSection(std::string_view section)
{
    // as_const selects the const overload; without it this function would call itself endlessly.
    // Casting const away is valid because the object itself is not const here.
    return const_cast<TSection*>(std::as_const(*this).FindSection(section));
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view def) const
{
    const TSection* s = FindSection(section);
    if (!s) return std::string(def);
    const TEntry* e = FindEntry(*s, GrossStr(key));
    // A key that exists with an empty value gives the empty text, not def.
    return e ? e->Value : std::string(def);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // Set even when the value written equals the stored one.
    FModified = true;
    TSection* s = FindSection(section);
    if (!s) {
        FSections.push_back({std::string(section), GrossStr(section), {}});
        s = &FSections.back();
    }
    std::string upper = GrossStr(key);
    if (auto* e = FindEntry(*s, upper)) {
        // Blanks at the ends are kept in memory but trimmed when the file is next read: " a " then
        // comes back as "a".
        e->Value = OneLine(value);
        return;
    }
    s->Entries.push_back({std::string(key), std::move(upper), OneLine(value), true});
}

std::int32_t TMemIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const
{
    const TSection* s = FindSection(section);
    if (!s) return def;
    const TEntry* e = FindEntry(*s, GrossStr(key));
    if (!e) return def;
    return StrToIntDef(e->Value, def);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const
{
    // "2" therefore reads as true, while a word such as "true" is no integer and gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

double TMemIniFile::ReadFloat(std::string_view section, std::string_view key, double def) const
{
    // The empty default lets one test below cover both a missing key and an empty value.
    const std::string s = ReadString(section, key, "");
    double v = 0;
    if (s.empty() || !TryStrToFloat(s, v) || !std::isfinite(v)) return def;
    return v;
}

void TMemIniFile::WriteFloat(std::string_view section, std::string_view key, double value)
{
    WriteString(section, key, FloatToStr(value));
}

std::vector<std::string> TMemIniFile::ReadSections() const
{
    std::vector<std::string> r;
    r.reserve(FSections.size());
    for (const TSection& s : FSections)
        r.push_back(s.Name);
    return r;
}

std::vector<std::string> TMemIniFile::ReadSection(std::string_view section) const
{
    // The names are copied, so a caller may delete keys while walking through the result.
    std::vector<std::string> r;
    if (const TSection* s = FindSection(section))
        for (const TEntry& e : s->Entries)
            if (e.HasValue) r.push_back(e.Key);
    return r;
}

std::vector<std::string> TMemIniFile::ReadSectionValues(std::string_view section) const
{
    std::vector<std::string> r;
    if (const TSection* s = FindSection(section))
        for (const TEntry& e : s->Entries)
            r.push_back(e.HasValue ? e.Key + '=' + e.Value : e.Key);
    return r;
}

void TMemIniFile::EraseSection(std::string_view section)
{
    const std::string upper = GrossStr(section);
    for (auto it = FSections.begin(); it != FSections.end(); ++it)
        if (it->Upper == upper) {
            // Erasing invalidates the iterator, so the loop must be left at once. A section that
            // is not found leaves FModified unchanged.
            FSections.erase(it);
            FModified = true;
            return;
        }
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view key)
{
    TSection* s = FindSection(section);
    if (!s) return;
    const std::string upper = GrossStr(key);
    // A line without "=" is passed over even if its text equals the key. The section stays when
    // its last entry goes: its "[Name]" line is still written, but SectionExists then gives false.
    for (auto it = s->Entries.begin(); it != s->Entries.end(); ++it)
        if (it->HasValue && it->Upper == upper) {
            s->Entries.erase(it);
            FModified = true;
            return;
        }
}

bool TMemIniFile::SectionExists(std::string_view section) const
{
    const TSection* s = FindSection(section);
    // Lines without "=" count here, unlike in ValueExists: a section holding only the line "abc"
    // exists, but has no key "abc".
    return s && !s->Entries.empty();
}

bool TMemIniFile::ValueExists(std::string_view section, std::string_view key) const
{
    const TSection* s = FindSection(section);
    return s && FindEntry(*s, GrossStr(key));
}
