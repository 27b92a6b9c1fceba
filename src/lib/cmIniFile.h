// cmIniFile: an ini file held completely in memory (the program's settings file).
//
// The file is parsed once; every read and write acts on the memory copy, and UpdateFile writes the
// whole copy back in one piece. The behaviour follows the memory-held ini file of the Windows
// toolkit that the settings were designed around:
//
// - Sections keep the order in which they were first read or created, keys within a section the
//   order of their first write; writing an existing key replaces its value in place. A section
//   erased and written again is created anew at the end.
// - Section and key names compare without regard to letter case (the locale's case rules); the
//   spelling of the first write is kept.
// - Keys and sections that the program never touches stay in the file unchanged.
// - Reading: lines end at CR LF, LF or CR; every line is trimmed of blanks and control characters;
//   empty lines and comment lines (starting with ";") are dropped; "[Name]" starts a section; in a
//   section "key=value" is split at the first "=" and both parts are trimmed; a line without "=" is
//   kept as it is (it is listed by ReadSectionValues and written back, but it is no key). Lines in
//   front of the first section are dropped.
// - A section that appears twice is merged into its first appearance, and of a key that appears
//   twice in a section the first value counts (the value that every read sees); the later
//   duplicates are dropped, so that reading, writing and erasing always act on one entry.
// - Writing: each section as "[Name]", its lines "key=value", and one empty line; Windows-1252 with
//   CR LF line ends and no byte-order mark. Only when the text holds a character that Windows-1252
//   cannot represent (a Polish or Czech letter in a file name or an address, say) is the file
//   written as UTF-8 behind a byte-order mark instead, so that no name is ever stored as "?". A file
//   that starts with a UTF-8 byte-order mark is read as UTF-8. Line breaks inside a written value
//   become blanks, so that a value can never start a new key or section.
// - Typed values: integers as decimal digits (read also as hexadecimal with "0x" or "$"); Booleans
//   as "1" and "0" (read as an integer, anything but 0 is true); floats as the general number text
//   with the process-wide decimal separator (read with "." or ","). A value that cannot be read as
//   its type gives the caller's default.
// - UpdateFile writes to a temporary file beside the target and renames it over the target, so a
//   failed write (missing folder, no permission, full disk) never leaves a truncated file. Failures
//   are returned, with the reason in LastError(); nothing is written on destruction. A file that
//   exists but could not be read (LoadError) is never replaced: the memory copy lacks its content,
//   and writing it would destroy every section the program did not write itself.
#pragma once

#include "cmDatei.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMemIniFile {
  public:
    // An empty object without a file.
    TMemIniFile() = default;
    // Reads fileName; a missing file gives an empty object (see LoadError for unreadable files).
    explicit TMemIniFile(std::string fileName);

    const std::string& FileName() const { return FFileName; }
    // Takes another file name; with reload the content is read anew from that file. Without reload
    // a read failure of the old file (LoadError) is forgotten when the name changes.
    void Rename(std::string fileName, bool reload);
    // Reads the file again (an unreadable file gives an empty object); false when the file exists
    // but could not be read, with the reason in LoadError().
    bool Reload();
    // Reason why the last read of an existing file failed; empty when it succeeded or the file did
    // not exist.
    const std::string& LoadError() const { return FLoadError; }

    // Writes the whole object to FileName(). False on failure (the target keeps its old content),
    // with the reason in LastError(); also false, without writing, while LoadError() is set.
    bool UpdateFile();
    const std::string& LastError() const { return FLastError; }
    // The cause of the last failed UpdateFile (with the system's reason of a failed write).
    const TDateiFehler& LastCause() const { return FLastCause; }
    // Changed in memory since it was read or last written to disk.
    bool Modified() const { return FModified; }

    // The content as file bytes (Windows-1252, CR LF; UTF-8 behind a byte-order mark when
    // Windows-1252 cannot hold the text) and back (Windows-1252, or UTF-8 behind a byte-order
    // mark). SetText replaces the whole content.
    std::string GetText() const;
    void SetText(std::string_view bytes);
    void Clear();

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Missing, empty or no number: def. Infinities and NaN count as no number.
    double ReadFloat(std::string_view section, std::string_view key, double def) const;
    // General text with 15 significant digits and the decimal separator (FloatToStr).
    void WriteFloat(std::string_view section, std::string_view key, double value);

    // Names of all sections, in file order.
    std::vector<std::string> ReadSections() const;
    // Key names of a section, in order (empty for a missing section).
    std::vector<std::string> ReadSection(std::string_view section) const;
    // All lines of a section: "key=value", and lines without "=" as they are.
    std::vector<std::string> ReadSectionValues(std::string_view section) const;
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);
    // True when the section holds at least one line (an empty section counts as missing).
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

  private:
    struct TEntry {
        std::string Key;   // as written; the whole line for a line without "="
        std::string Upper; // Key in upper case, for lookups
        std::string Value;
        bool HasValue = true; // false: a line without "="
    };
    struct TSection {
        std::string Name;
        std::string Upper;
        std::vector<TEntry> Entries;
    };

    const TSection* FindSection(std::string_view section) const;
    TSection* FindSection(std::string_view section);

    std::string FFileName;
    std::vector<TSection> FSections;
    std::string FLoadError;
    std::string FLastError;
    TDateiFehler FLastCause;
    bool FModified = false;
};
