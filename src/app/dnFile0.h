// dnFile0: the line format shared by the project file, the plan-view snapshot, the sibling
// program's file and every plan-view object.
//
// Data is kept as an ordered list of text lines (TLineList). A data line holds a key, the separator
// KeyValueSep and a value; sections begin with a header line "[Name]". The writers append one line
// per value, the readers look a key up (first match from the top wins, keys compared without regard
// to letter case) and convert its value, keeping the caller's default for a missing key.
//
// Files are stored in Windows-1252 with CR LF line ends and no byte-order mark; reading accepts a
// UTF-8 byte-order mark and then reads the file as UTF-8.
#pragma once

#include "cmDatei.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Line list
// ---------------------------------------------------------------------------------------------

// Error of loading or saving a line list: the one error type of the file readers and writers,
// with the file and the reason (and, for a failed write, the system's reason).
using ELineFileError = EDateiFehler;

// Ordered, index-addressed list of text lines (UTF-8). Index 0 is the first line.
//
// Readers of object blocks remove lines from the top one at a time; that is O(1) here. Key lookups
// over long lists use a key index that is built on the first lookup and kept up to date by Add and
// by deleting the first line; any other change drops it. The index is a cache inside a const list,
// so one list must not be read from two threads at once.
class TLineList {
  public:
    TLineList() = default;
    TLineList(std::initializer_list<std::string> lines);
    TLineList(const TLineList& other);
    TLineList& operator=(const TLineList& other);
    TLineList(TLineList&&) noexcept = default;
    TLineList& operator=(TLineList&&) noexcept = default;

    int Count() const { return static_cast<int>(FLines.size() - FHead); }
    bool Empty() const { return Count() == 0; }

    // Line i (0 <= i < Count; std::out_of_range otherwise).
    const std::string& Get(int i) const;
    const std::string& operator[](int i) const { return Get(i); }
    void Put(int i, std::string line);

    void Add(std::string line);
    void Insert(int i, std::string line); // 0 <= i <= Count
    // Deletes line i. The top line and a line a few lines below it go without losing the key
    // index (readers take such lines out of long lists one at a time); deeper lines drop it.
    void Delete(int i);
    void Clear();

    // Index of the first line equal to s, letter case ignored (locale rules), no trimming; -1 if none.
    int IndexOf(std::string_view s) const;

    // Replaces the lines with those of the file. Without a byte-order mark the bytes are
    // Windows-1252; behind a UTF-8 byte-order mark they are UTF-8. Lines end at CR LF, LF or CR; a
    // line break at the very end adds no empty line. A missing or unreadable file throws
    // ELineFileError and leaves the list unchanged.
    void LoadFromFile(const std::string& fileName);
    // Writes every line in Windows-1252 (characters it cannot hold become "?"), each followed by
    // CR LF, without byte-order mark; with utf8Bom in UTF-8 behind a byte-order mark instead. A line
    // break inside a line is written as a blank, so that the file has exactly the list's lines. The
    // text goes to a temporary file beside the target, which then replaces the target; on any
    // failure the target keeps its old content, the temporary file is removed and ELineFileError
    // is thrown. A target that is a symbolic link is written through: the file it points at is
    // replaced and the link stays. A write-protected target is not replaced (ELineFileError).
    void SaveToFile(const std::string& fileName, bool utf8Bom = false) const;

    // Decoding and encoding used by the two file operations (exposed for tests and for callers that
    // hold the bytes already).
    void SetText(std::string_view bytes);
    std::string GetText(bool utf8Bom = false) const;

    // Index of the first line, from the top, whose key (see SplitKeyValue) equals key, letter case
    // ignored; with stopAtEnd the search does not go past the first line below the top line that
    // reads "END" after trimming. -1 when none (also for an empty key).
    int FindKey(std::string_view key, bool stopAtEnd) const;

    std::vector<std::string>::const_iterator begin() const { return FLines.begin() + FHead; }
    std::vector<std::string>::const_iterator end() const { return FLines.end(); }

  private:
    // Positions are absolute (into FLines), so that deleting the top line leaves them valid. The
    // lines of one key form a chain from its first to its last position through next.
    struct TKeyChain {
        size_t first, last;
    };
    struct TKeyIndex {
        std::unordered_map<std::string, TKeyChain> keys; // upper-cased key -> its lines
        std::vector<size_t> next;                        // per line: next line of the same key
        std::vector<size_t> ends;                        // "END" lines, ascending
    };

    void CheckIndex(int i, int count) const;
    void DeleteNearTop(size_t del);
    void DropIndex() const { FIndexValid = false; }
    void IndexLine(size_t pos) const;
    void BuildIndex() const;
    int FindKeyLinear(std::string_view key, bool stopAtEnd) const;
    int FindKeyIndexed(std::string_view key, bool stopAtEnd) const;

    std::vector<std::string> FLines;
    size_t FHead = 0; // lines before FHead were deleted from the top

    mutable TKeyIndex FIndex;
    mutable bool FIndexValid = false;
};

// ---------------------------------------------------------------------------------------------
// Key and value lines
// ---------------------------------------------------------------------------------------------

// Conversion error of a value that should be a number, with its key and value text; the readers
// change nothing when they throw. The same type as ELineFileError.
using EValueError = EDateiFehler;

// Separator the writers put between key and value: " = ", or "=" while the sibling program's file
// is written (use TKeyValueSepScope for that).
extern std::string KeyValueSep;
// KeyValueSep back to " = ".
void ResetFile0Globals();

// Sets KeyValueSep for the lifetime of the object and restores " = " afterwards, also when the
// enclosed write throws.
class TKeyValueSepScope {
  public:
    explicit TKeyValueSepScope(std::string sep) { KeyValueSep = std::move(sep); }
    ~TKeyValueSepScope() { KeyValueSep = " = "; }
    TKeyValueSepScope(const TKeyValueSepScope&) = delete;
    TKeyValueSepScope& operator=(const TKeyValueSepScope&) = delete;
};

// Writers: each appends one line at the end of lines. key may start with blanks (indentation).
// Floats with 17 significant digits and the decimal separator (FloatToStrGen), which read back
// bit for bit; nothing for cUndef.
void WriteExt(TLineList& lines, std::string_view key, double value);
void WriteInt(TLineList& lines, std::string_view key, int value);              // always
void WriteBool(TLineList& lines, std::string_view key, bool value);            // "1" / "0", always
void WriteStr(TLineList& lines, std::string_view key, std::string_view value); // nothing when empty
// One line per line i of source: prefix + i + KeyValueSep + line.
void WriteStrLst(const TLineList& source, TLineList& lines, std::string_view prefix);

// Splits at the first "=": key trimmed and upper-cased, value trimmed; both empty without "=".
void SplitKeyValue(std::string_view line, std::string& key, std::string& value);

// Value text of the first line whose key matches (letter case ignored); empty when none. With
// stopAtEnd the search ends at the first "END" line below the top line.
std::string FindValue(const TLineList& lines, std::string_view key, bool stopAtEnd);

// Readers: the default for a missing key or an empty value. ReadExt keeps the default for "NAN",
// reads "INF" / "-INF" as infinities and accepts "." and "," as decimal separator. A value that is
// no number throws EValueError. ReadBool takes 1/TRUE/JA and 0/FALSE/NEIN (any letter case),
// anything else gives the default.
double ReadExtBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, double def);
int ReadIntBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, int def);
bool ReadBoolBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, bool def);
std::string ReadStrBlock(const TLineList& lines, std::string_view key, bool stopAtEnd, std::string_view def);

double ReadExt(const TLineList& lines, std::string_view key, double def);
int ReadInt(const TLineList& lines, std::string_view key, int def);
bool ReadBool(const TLineList& lines, std::string_view key, bool def);
std::string ReadStr(const TLineList& lines, std::string_view key, std::string_view def);

// Runs f and adds the section Name to the cause of an error that passes through, so that the
// reader of the whole file can tell where the value stood.
template <class F> decltype(auto) ImAbschnitt(std::string_view Name, F&& f)
{
    try {
        return f();
    }
    catch (EDateiFehler& e) {
        e.Ergaenze(Name);
        throw;
    }
}

// The line of lines (counted from 1) that the cause of a failed read names: in its section (or
// in the whole list when the cause has none, or the section lacks it) the first line with its key
// and value, else the first with its key, else a line that reads as its value; else the section's
// header; 0 when none of these is found.
int FehlerZeile(const TLineList& lines, const TDateiFehler& f);

// Section header: a line whose trimmed text starts with "[" and ends with "]" and holds no "="
// (a key line is never a header, whatever its value holds).
bool IsSectionHeader(std::string_view line);

// Copies the section [name] of lines into out, header included; false when name is empty, lines is
// empty or the section is missing. The sections "Vorbemerkung" and "Notizen" are counted blocks (the
// header, the "Anzahl" line and as many lines as it announces); every other section runs up to the
// next section header ("TxtLst", whose texts may look like headers, up to "[HlLst]"), and its "end"
// lines are stored as "END". A count that is no integer throws EValueError.
bool ReadTxtBlock(std::string_view name, const TLineList& lines, TLineList& out);

// Value of key inside the section [block]; empty when the section or the key is missing.
std::string ReadBlockStr(const TLineList& lines, std::string_view block, std::string_view key);
// ReadBlockStr of the file; a missing or unreadable file throws ELineFileError.
std::string ReadFileBlockStr(const std::string& fileName, std::string_view block, std::string_view key);

// Fills dest from a counted block (header, "Anzahl", then "Zeile0", "Zeile1", ... lines). A line
// whose key is missing gives an empty line in its place. A count that is no integer throws
// EValueError.
void ReadStrLst(const TLineList& block, TLineList& dest);
