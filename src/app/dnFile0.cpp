#include "dnFile0.h"

#include "cmDatei.h"

#include "cmAnsi.h"
#include "cmMathe.h"
#include "cmString.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string KeyValueSep = " = ";

void ResetFile0Globals()
{
    KeyValueSep = " = ";
}

namespace {

// Lists shorter than this are searched line by line; an index would cost more than it saves.
constexpr int cIndexMinCount = 128;
// A line at most this far below the top is deleted with the key index kept.
constexpr int cNearTop = 64;
// No line (end of a chain of the key index).
constexpr size_t cNone = static_cast<size_t>(-1);

// The characters of s in upper case, one by one (the case rules map character to character).
std::u32string UpperChars(std::string_view s)
{
    std::u32string r;
    r.reserve(s.size());
    for (size_t pos = 0; pos < s.size();)
        r.push_back(GrossChar(Utf8Next(s, pos)));
    return r;
}

// True when s upper-cased equals up (already upper-cased), without building the upper-case text:
// most lines differ in their first character.
bool EqualsUpper(std::string_view s, const std::u32string& up)
{
    size_t pos = 0, j = 0;
    while (pos < s.size()) {
        if (j == up.size() || GrossChar(Utf8Next(s, pos)) != up[j++]) return false;
    }
    return j == up.size();
}

// Text of the key of a line, trimmed but not upper-cased; false for a line without "=".
bool RawKey(std::string_view line, std::string_view& key)
{
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimView(line.substr(0, eq));
    return true;
}

bool IsEndLine(std::string_view line)
{
    return TrimView(line) == "END";
}

std::string ValueOf(std::string_view line)
{
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    return std::string(TrimView(line.substr(eq + 1)));
}

// Integer text as the standard conversion takes it; throws EValueError otherwise.
int ValueToInt(std::string_view key, std::string_view text)
{
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw EValueError(TrimView(key), text, "'" + std::string(text) + "' ist kein gültiger Integerwert");
    return v;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TLineList
// ---------------------------------------------------------------------------------------------

TLineList::TLineList(std::initializer_list<std::string> lines) : FLines(lines) {}

TLineList::TLineList(const TLineList& other) : FLines(other.begin(), other.end()) {}

TLineList& TLineList::operator=(const TLineList& other)
{
    if (this != &other) {
        FLines.assign(other.begin(), other.end());
        FHead = 0;
        DropIndex();
    }
    return *this;
}

void TLineList::CheckIndex(int i, int count) const
{
    if (i < 0 || i >= count) throw std::out_of_range("Zeilenindex außerhalb der Liste: " + std::to_string(i));
}

const std::string& TLineList::Get(int i) const
{
    CheckIndex(i, Count());
    return FLines[FHead + static_cast<size_t>(i)];
}

void TLineList::Put(int i, std::string line)
{
    CheckIndex(i, Count());
    FLines[FHead + static_cast<size_t>(i)] = std::move(line);
    DropIndex();
}

void TLineList::Add(std::string line)
{
    FLines.push_back(std::move(line));
    if (FIndexValid) IndexLine(FLines.size() - 1);
}

void TLineList::Insert(int i, std::string line)
{
    CheckIndex(i, Count() + 1);
    if (i == Count()) {
        Add(std::move(line));
        return;
    }
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(FHead + static_cast<size_t>(i)),
                  std::move(line));
    DropIndex();
}

void TLineList::Delete(int i)
{
    CheckIndex(i, Count());
    if (i > 0 && FIndexValid && i <= cNearTop) {
        DeleteNearTop(FHead + static_cast<size_t>(i));
        return;
    }
    if (i > 0) {
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(FHead + static_cast<size_t>(i)));
        DropIndex();
        return;
    }
    // Deleting the top line only moves the start; the index keeps its absolute positions.
    FLines[FHead].clear();
    FLines[FHead].shrink_to_fit();
    ++FHead;
    if (FHead == FLines.size()) {
        Clear();
    }
    else if (FHead >= 1024 && FHead * 2 >= FLines.size()) {
        FLines.erase(FLines.begin(), FLines.begin() + static_cast<std::ptrdiff_t>(FHead));
        FHead = 0;
        DropIndex();
    }
}

// The lines above del move down one place into its slot, and the top moves with them: the lines
// below keep their positions, so only the chains through the moved lines need new links.
void TLineList::DeleteNearTop(size_t del)
{
    const size_t base = FHead;
    // The chains of the keys in [base, del], as position sequences up to del, with what follows.
    struct TNeu {
        TKeyChain* chain;
        std::vector<size_t> pos;
        size_t rest;
    };
    std::vector<TNeu> neu;
    std::string_view key;
    for (size_t p = base; p <= del; ++p) {
        if (!RawKey(FLines[p], key)) continue;
        auto it = FIndex.keys.find(GrossStr(key));
        if (it == FIndex.keys.end()) continue;
        TKeyChain* c = &it->second;
        if (std::any_of(neu.begin(), neu.end(), [c](const TNeu& n) { return n.chain == c; })) continue;
        while (c->first != cNone && c->first < FHead)
            c->first = FIndex.next[c->first];
        TNeu n{c, {}, cNone};
        size_t q = c->first;
        for (; q != cNone && q <= del; q = FIndex.next[q])
            if (q != del) n.pos.push_back(q + 1);
        n.rest = q;
        neu.push_back(std::move(n));
    }
    for (const TNeu& n : neu) {
        n.chain->first = n.pos.empty() ? n.rest : n.pos.front();
        for (size_t j = 0; j + 1 < n.pos.size(); ++j)
            FIndex.next[n.pos[j]] = n.pos[j + 1];
        if (!n.pos.empty()) FIndex.next[n.pos.back()] = n.rest;
        if (n.rest == cNone) n.chain->last = n.pos.empty() ? cNone : n.pos.back();
    }
    std::vector<size_t>& ends = FIndex.ends;
    size_t e = static_cast<size_t>(std::lower_bound(ends.begin(), ends.end(), base) - ends.begin());
    size_t bis = static_cast<size_t>(std::upper_bound(ends.begin(), ends.end(), del) - ends.begin());
    if (bis > e && ends[bis - 1] == del) ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(--bis));
    for (; e < bis; ++e)
        ++ends[e];
    for (size_t p = del; p > base; --p)
        FLines[p] = std::move(FLines[p - 1]);
    FLines[base].clear();
    FLines[base].shrink_to_fit();
    FIndex.next[base] = cNone;
    ++FHead;
}

void TLineList::Clear()
{
    FLines.clear();
    FHead = 0;
    DropIndex();
}

int TLineList::IndexOf(std::string_view s) const
{
    const std::u32string up = UpperChars(s);
    for (int i = 0, n = Count(); i < n; ++i)
        if (EqualsUpper(FLines[FHead + static_cast<size_t>(i)], up)) return i;
    return -1;
}

void TLineList::IndexLine(size_t pos) const
{
    const std::string& line = FLines[pos];
    FIndex.next.resize(pos + 1, cNone);
    std::string_view key;
    if (RawKey(line, key)) {
        auto [it, added] = FIndex.keys.try_emplace(GrossStr(key), TKeyChain{pos, pos});
        if (!added) {
            TKeyChain& c = it->second;
            if (c.first == cNone)
                c.first = pos;
            else
                FIndex.next[c.last] = pos;
            c.last = pos;
        }
    }
    else if (IsEndLine(line)) {
        FIndex.ends.push_back(pos);
    }
}

void TLineList::BuildIndex() const
{
    FIndex.keys.clear();
    FIndex.keys.reserve(static_cast<size_t>(Count()));
    FIndex.next.assign(FLines.size(), cNone);
    FIndex.ends.clear();
    for (size_t pos = FHead; pos < FLines.size(); ++pos)
        IndexLine(pos);
    FIndexValid = true;
}

int TLineList::FindKeyLinear(std::string_view key, bool stopAtEnd) const
{
    const std::u32string up = UpperChars(key);
    std::string_view lineKey;
    for (int i = 0, n = Count(); i < n; ++i) {
        const std::string& line = FLines[FHead + static_cast<size_t>(i)];
        if (stopAtEnd && i > 0 && IsEndLine(line)) return -1;
        if (RawKey(line, lineKey) && EqualsUpper(lineKey, up)) return i;
    }
    return -1;
}

int TLineList::FindKeyIndexed(std::string_view key, bool stopAtEnd) const
{
    if (!FIndexValid) BuildIndex();
    auto it = FIndex.keys.find(GrossStr(key));
    if (it == FIndex.keys.end()) return -1;
    // Skip the lines deleted from the top since, and remember where the chain now starts.
    TKeyChain& c = it->second;
    size_t p = c.first;
    while (p != cNone && p < FHead)
        p = FIndex.next[p];
    c.first = p;
    if (p == cNone) {
        c.last = cNone;
        return -1;
    }
    if (stopAtEnd && p > FHead) {
        auto e = std::lower_bound(FIndex.ends.begin(), FIndex.ends.end(), FHead + 1);
        if (e != FIndex.ends.end() && *e < p) return -1;
    }
    return static_cast<int>(p - FHead);
}

int TLineList::FindKey(std::string_view key, bool stopAtEnd) const
{
    key = TrimView(key);
    if (key.empty()) return -1; // no line is looked up by an empty key
    if (Count() < cIndexMinCount && !FIndexValid) return FindKeyLinear(key, stopAtEnd);
    return FindKeyIndexed(key, stopAtEnd);
}

void TLineList::SetText(std::string_view bytes)
{
    const std::string text = FileBytesToUtf8(bytes);

    std::vector<std::string> lines;
    size_t start = 0;
    const size_t n = text.size();
    while (start < n) {
        size_t brk = start;
        while (brk < n && text[brk] != '\r' && text[brk] != '\n')
            ++brk;
        if (brk == n) {
            lines.emplace_back(text, start);
            break;
        }
        lines.emplace_back(text, start, brk - start);
        start = brk + 1;
        if (text[brk] == '\r' && start < n && text[start] == '\n') ++start;
    }
    FLines = std::move(lines);
    FHead = 0;
    DropIndex();
}

std::string TLineList::GetText(bool utf8Bom) const
{
    size_t size = cUtf8Bom.size();
    for (const std::string& line : *this)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    if (utf8Bom) text = cUtf8Bom;
    for (const std::string& line : *this) {
        // A line break inside a value would split its line in two on reading and could pass the
        // rest off as a key line of its own; the file keeps it as one line with a blank instead.
        std::string_view one = line;
        std::string mended;
        if (std::any_of(one.begin(), one.end(), [](char c) { return c == '\r' || c == '\n'; })) {
            mended = line;
            std::replace(mended.begin(), mended.end(), '\r', ' ');
            std::replace(mended.begin(), mended.end(), '\n', ' ');
            one = mended;
        }
        if (utf8Bom)
            text += one;
        else
            text += Utf8ToAnsi(one);
        text += "\r\n";
    }
    return text;
}

void TLineList::LoadFromFile(const std::string& fileName)
{
    std::string bytes;
    TDateiFehler err;
    if (!ReadFileBytes(fileName, bytes, err)) throw ELineFileError(std::move(err));
    SetText(bytes);
}

void TLineList::SaveToFile(const std::string& fileName, bool utf8Bom) const
{
    TDateiFehler err;
    if (!WriteFileAtomic(fileName, GetText(utf8Bom), err)) throw ELineFileError(std::move(err));
}

// ---------------------------------------------------------------------------------------------
// Writers
// ---------------------------------------------------------------------------------------------

void WriteExt(TLineList& lines, std::string_view key, double value)
{
    if (istBad(value)) return;
    lines.Add(std::string(key) + KeyValueSep + FloatToStrGen(value, 17));
}

void WriteInt(TLineList& lines, std::string_view key, int value)
{
    lines.Add(std::string(key) + KeyValueSep + std::to_string(value));
}

void WriteBool(TLineList& lines, std::string_view key, bool value)
{
    lines.Add(std::string(key) + KeyValueSep + (value ? "1" : "0"));
}

void WriteStr(TLineList& lines, std::string_view key, std::string_view value)
{
    if (value.empty()) return;
    lines.Add(std::string(key) + KeyValueSep + std::string(value));
}

void WriteStrLst(const TLineList& source, TLineList& lines, std::string_view prefix)
{
    int i = 0;
    for (const std::string& line : source) {
        lines.Add(std::string(prefix) + std::to_string(i) + KeyValueSep + line);
        ++i;
    }
}

// ---------------------------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------------------------

void SplitKeyValue(std::string_view line, std::string& key, std::string& value)
{
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        key.clear();
        value.clear();
        return;
    }
    key = GrossStr(TrimView(line.substr(0, eq)));
    value = std::string(TrimView(line.substr(eq + 1)));
}

std::string FindValue(const TLineList& lines, std::string_view key, bool stopAtEnd)
{
    int i = lines.FindKey(key, stopAtEnd);
    return i < 0 ? std::string() : ValueOf(lines[i]);
}

double ReadExtBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, double def)
{
    std::string s = FindValue(lines, key, stopAtEnd);
    if (s.empty()) return def;
    // "INF" and "-INF" are what the writer makes of infinities; they read back as such.
    FixDecSep(s);
    double v = 0;
    if (!TryStrToFloat(s, v))
        throw EValueError(TrimView(key), s, "'" + s + "' ist kein gültiger Gleitkommawert");
    // "NAN" keeps the default; no NaN ever enters a record. The undefined value keeps it too: the
    // writers leave an undefined value out, and a missing key keeps the default, so a file that
    // spells it out reads as the file the writer makes of it.
    return std::isnan(v) || istBad(v) ? def : v;
}

int ReadIntBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, int def)
{
    std::string s = FindValue(lines, key, stopAtEnd);
    if (s.empty()) return def;
    return ValueToInt(key, s);
}

bool ReadBoolBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, bool def)
{
    const std::string s = GrossStr(FindValue(lines, key, stopAtEnd));
    if (s == "1" || s == "TRUE" || s == "JA") return true;
    if (s == "0" || s == "FALSE" || s == "NEIN") return false;
    return def;
}

std::string ReadStrBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, std::string_view def)
{
    std::string s = FindValue(lines, key, stopAtEnd);
    return s.empty() ? std::string(def) : s;
}

double ReadExt(const TLineList& lines, std::string_view key, double def)
{
    return ReadExtBlock(lines, key, false, def);
}

int ReadInt(const TLineList& lines, std::string_view key, int def)
{
    return ReadIntBlock(lines, key, false, def);
}

bool ReadBool(const TLineList& lines, std::string_view key, bool def)
{
    return ReadBoolBlock(lines, key, false, def);
}

std::string ReadStr(const TLineList& lines, std::string_view key, std::string_view def)
{
    return ReadStrBlock(lines, key, false, def);
}

// ---------------------------------------------------------------------------------------------
// Sections and counted blocks
// ---------------------------------------------------------------------------------------------

bool IsSectionHeader(std::string_view line)
{
    std::string_view t = TrimView(line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']' && t.find('=') == std::string_view::npos;
}

bool ReadTxtBlock(std::string_view name, const TLineList& lines, TLineList& out)
{
    if (name.empty() || lines.Empty()) return false;
    out.Clear();
    std::string header(1, '[');
    header.append(name).push_back(']');
    int i = lines.IndexOf(header);
    if (i < 0) return false;
    const int n = lines.Count();

    if (name == "Vorbemerkung" || name == "Notizen") {
        out.Add(lines[i]);
        ++i;
        if (i >= n) return false;
        const std::string& countLine = lines[i];
        size_t eq = countLine.find('=');
        if (eq == std::string::npos) return false;
        // The count is the text after the "=", whatever blanks the separator had.
        const int count = ValueToInt("Anzahl", TrimView(std::string_view(countLine).substr(eq + 1)));
        if (count < 0) return true;
        out.Add(countLine);
        for (int k = 1; k <= count && i + k < n; ++k)
            out.Add(lines[i + k]);
        return true;
    }

    const bool txtLst = name == "TxtLst";
    for (int k = i; k < n; ++k) {
        const std::string& line = lines[k];
        if (k > i) {
            if (txtLst ? line == "[HlLst]" : IsSectionHeader(line)) break;
        }
        out.Add(EqualsUpper(TrimView(line), U"END") ? std::string("END") : line);
    }
    return true;
}

int FehlerZeile(const TLineList& lines, const TDateiFehler& f)
{
    const int n = lines.Count();
    int von = 0, bis = n, kopf = -1;
    if (!f.Abschnitt.empty()) {
        kopf = lines.IndexOf("[" + f.Abschnitt + "]");
        if (kopf >= 0) {
            von = kopf + 1;
            bis = von;
            while (bis < n && !IsSectionHeader(lines[bis]))
                ++bis;
        }
    }
    const std::string key = GrossStr(TrimView(f.Key));
    const std::string_view wert = TrimView(f.Wert);
    auto suche = [&](int a, int b) {
        std::string k, v;
        int nurKey = -1, nurWert = -1;
        for (int i = a; i < b; ++i) {
            SplitKeyValue(lines[i], k, v);
            if (!key.empty() && k == key) {
                if (v == wert) return i;
                if (nurKey < 0) nurKey = i;
            }
            else if (key.empty() && !wert.empty() && nurWert < 0 && TrimView(lines[i]) == wert) {
                nurWert = i;
            }
        }
        return nurKey >= 0 ? nurKey : nurWert;
    };
    int i = suche(von, bis);
    if (i < 0 && (von > 0 || bis < n)) i = suche(0, n);
    if (i < 0) i = kopf;
    return i + 1;
}

std::string ReadBlockStr(const TLineList& lines, std::string_view block, std::string_view key)
{
    TLineList section;
    if (!ReadTxtBlock(block, lines, section)) return {};
    return FindValue(section, key, false);
}

std::string ReadFileBlockStr(const std::string& fileName, std::string_view block, std::string_view key)
{
    TLineList lines;
    lines.LoadFromFile(fileName);
    return ReadBlockStr(lines, block, key);
}

void ReadStrLst(const TLineList& block, TLineList& dest)
{
    dest.Clear();
    const int count = block.Count();
    if (count < 2) return;

    // Key (text before the first separator, trimmed) and the raw text after it; the text of a line
    // keeps its own leading blanks.
    auto split = [](std::string_view line, std::string_view& key, std::string_view& value) {
        size_t p = line.find(KeyValueSep);
        if (p == std::string_view::npos || KeyValueSep.empty()) {
            key = {};
            value = {};
            return false;
        }
        key = TrimView(line.substr(0, p));
        value = line.substr(p + KeyValueSep.size());
        return true;
    };

    std::string_view key, value;
    int n = 0;
    split(block[1], key, value);
    if (key == "Anzahl") n = ValueToInt("Anzahl", TrimView(value));
    // A line i can only stand at index i or below it, so counts beyond the block add nothing but
    // empty lines; they end at the end of the block.
    n = std::min(n, count);

    // Line i is the first line at index i or below whose key is "Zeile" and the decimal i. One
    // pass over the block finds them all (a search per line would read a damaged block, whose keys
    // are missing, once per announced line).
    std::vector<std::string> texts(static_cast<size_t>(std::max(n, 0)));
    std::vector<bool> found(texts.size(), false);
    for (int k = 0; k < count; ++k) {
        if (!split(block[k], key, value) || !key.starts_with("Zeile")) continue;
        const std::string_view digits = key.substr(5);
        int i = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // Only the decimal form the writer makes ("Zeile7", not "Zeile07" or "Zeile+7").
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
            (digits.size() > 1 && digits[0] == '0') || digits[0] == '-')
            continue;
        if (i < 0 || i >= n || i > k || found[static_cast<size_t>(i)]) continue;
        found[static_cast<size_t>(i)] = true;
        texts[static_cast<size_t>(i)] = std::string(value);
    }
    for (std::string& t : texts)
        dest.Add(std::move(t));
}
