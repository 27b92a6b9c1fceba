// dnUebergabe: the message by which a second start of the program hands its project file to the
// first instance.
//
// The message is the file name as UTF-8 text behind its length in bytes (4 bytes, most significant
// first); an empty name (a start without file) only brings the running window to the front. The
// receiver answers with the one byte cUebergabeQuittung once it has taken the name. Anything that
// cannot be such a message (a length beyond cUebergabeMax, text that is no UTF-8, a zero byte in
// the name) is refused as a whole: the running program never opens a file from a damaged message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t cUebergabeMax = 64 * 1024;
inline constexpr char cUebergabeQuittung = 'A';

// The bytes of the message for a file name.
std::string UebergabeKodieren(std::string_view FileName);

// Collects the bytes of one message as they arrive.
class TUebergabePuffer {
  public:
    enum TZustand { uzUnvollstaendig, uzFertig, uzFehler };

    // Appends bytes; the state afterwards. Bytes behind a complete message make it an error.
    TZustand Hinzu(std::string_view Bytes);
    TZustand Zustand() const { return FZustand; }
    // The file name once the state is uzFertig.
    std::optional<std::string> Datei() const;

  private:
    std::string FPuffer;
    TZustand FZustand = uzUnvollstaendig;
};
