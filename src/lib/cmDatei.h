#pragma once
// Writing whole files safely: the new content goes to a temporary file beside the target, is
// flushed to disk and then renamed over the target, so that a full disk, a crash or a failed
// write never leaves a truncated file behind.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// ---------------------------------------------------------------------------------------------
// The cause of a failed read or write
// ---------------------------------------------------------------------------------------------

// What went wrong, and where. Readers fill in what they know: the value reader the key, the value
// and the reason; the section reader the section; the file reader the file and the line. A failed
// write carries the system's reason as well, because the user has to act on it (free space,
// remove the write protection).
struct TDateiFehler {
    std::string Datei{};     // file name; empty for lines that came from memory
    int Zeile = 0;           // line in the file, counted from 1; 0 when unknown
    std::string Abschnitt{}; // section, without brackets; empty when none
    std::string Key{};       // key of the value; empty when none
    std::string Wert{};      // the value text that could not be read
    std::string Grund{};     // what is wrong, in German
    std::string System{};    // only for writes: the system's reason in German, else empty

    // One line for the log: file, line, section, key, value and reason, as far as known.
    std::string Text() const;
};

// The one error type of the readers and writers of files (project, sibling, settings, print
// texts, plan-view objects, pictures). what() is the text of the cause.
class EDateiFehler : public std::runtime_error {
  public:
    explicit EDateiFehler(TDateiFehler ursache);
    // A reason alone (file, line and key are added on the way up, where they are known).
    explicit EDateiFehler(const std::string& grund);
    EDateiFehler(std::string_view key, std::string_view wert, const std::string& grund);

    const TDateiFehler& Ursache() const { return FUrsache; }
    // Adds what the caller knows (a section, a file, a line) to a cause that lacks it.
    void Ergaenze(std::string_view abschnitt, std::string_view datei = {}, int zeile = 0);
    const char* what() const noexcept override { return FText.c_str(); }

  private:
    TDateiFehler FUrsache;
    std::string FText;
};

// The result of a reader or writer that does not throw: success, or the cause of the failure.
class TDateiErgebnis {
  public:
    TDateiErgebnis() = default;
    TDateiErgebnis(TDateiFehler fehler) : FOk(false), FFehler(std::move(fehler)) {}
    explicit operator bool() const { return FOk; }
    bool Ok() const { return FOk; }
    const TDateiFehler& Fehler() const { return FFehler; }

  private:
    bool FOk = true;
    TDateiFehler FFehler;
};

// Writes the cause to the standard error stream (one line, prefixed "Drenova: ").
void LogFehler(const TDateiFehler& fehler);

// A message for the user about a failed write: text, and on a second line the system's reason
// of the cause when it has one.
std::string MitSystemGrund(const std::string& text, const TDateiFehler& fehler);

// The system's reason for an errno of a failed write, in German, for the user ("Auf dem
// Datenträger ist nicht genug Platz frei.", "Keine Berechtigung zum Schreiben.", ...).
std::string SystemGrund(int err);

// Writes bytes as the new content of fileName. A symbolic link is followed (the file it points
// to gets the content, the link stays); a new file gets the usual permissions, a replaced one
// keeps its own. An existing file without write permission is left as it is and the write
// fails. On failure the target is untouched, no temporary file is left, and err holds the
// cause: the file, the reason and the system's reason (SystemGrund), all in German.
bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, TDateiFehler& err);
bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, std::string& err); // err: Text()

// Reads the whole file into bytes. False, with bytes unchanged and the cause in err, when it
// cannot be opened or read.
bool ReadFileBytes(const std::string& fileName, std::string& bytes, TDateiFehler& err);
bool ReadFileBytes(const std::string& fileName, std::string& bytes, std::string& err); // err: Text()

// The file a chain of symbolic links ends at (the name itself when it is no link).
std::string LinkZiel(const std::string& fileName);

// True for an existing regular file that carries no write permission at all, or that this
// process may not write.
bool SchreibGeschuetzt(const std::string& fileName);
