/*
 * Encodes a file name behind a four-byte length and rebuilds it on the receiving side from pieces
 * of any size. Hinzu gathers the bytes and moves from uzUnvollstaendig to uzFertig or uzFehler;
 * Datei gives the name only in uzFertig.
 */
#include "dnUebergabe.h"

#include <cstdint>

namespace {

constexpr std::size_t cKopf = 4;

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IstUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 could only start overlong forms and are refused below, like stray
        // continuation bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        }
        else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        }
        else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        }
        else {
            return false;
        }
        // i + n is the last byte of the sequence; a text cut off inside a character is refused.
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (f & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

std::size_t Laenge(std::string_view kopf)
{
    std::size_t n = 0;
    for (char c : kopf)
        n = (n << 8) | static_cast<unsigned char>(c);
    return n;
}

} // namespace

std::string UebergabeKodieren(std::string_view FileName)
{
    const std::size_t n = FileName.size();
    std::string s;
    // For the name "ab" the message is 0, 0, 0, 2, 'a', 'b'.
    for (int i = 3; i >= 0; --i)
        s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    s.append(FileName);
    return s;
}

TUebergabePuffer::TZustand TUebergabePuffer::Hinzu(std::string_view Bytes)
{
    // Both end states are final, except that a further byte turns uzFertig into uzFehler.
    if (FZustand != uzUnvollstaendig) {
        if (!Bytes.empty()) FZustand = uzFehler;
        return FZustand;
    }
    FPuffer.append(Bytes);
    if (FPuffer.size() < cKopf) return FZustand;
    const std::size_t n = Laenge(std::string_view(FPuffer).substr(0, cKopf));
    // Checked as soon as the length is known, so an excessive one is refused without waiting for
    // the name.
    if (n > cUebergabeMax || FPuffer.size() > cKopf + n) {
        FZustand = uzFehler;
        return FZustand;
    }
    if (FPuffer.size() < cKopf + n) return FZustand;
    const std::string_view name = std::string_view(FPuffer).substr(cKopf);
    FZustand = (IstUtf8(name) && name.find('\0') == std::string_view::npos) ? uzFertig : uzFehler;
    return FZustand;
}

std::optional<std::string> TUebergabePuffer::Datei() const
{
    if (FZustand != uzFertig) return std::nullopt;
    return FPuffer.substr(cKopf);
}
