/*
 * Converts text by taking it apart into code points and putting these together again in the target
 * encoding. Utf8Next decodes, AppendUtf8 encodes, and the table cHighHalf links the upper half of
 * Windows-1252 to Unicode. A malformed byte travels as cUtf8BadByte plus its value, and the
 * receiver decides its fate: AppendUtf8 restores the byte, UnicodeToAnsiChar gives a question mark
 * and FileBytesToUtf8 puts U+FFFD. The position is the one state, held by the calling loop, which
 * must stop at the end of the text.
 */
#include "cmAnsi.h"

namespace {

// Characters of the codes 0x80 .. 0xFF. From 0xA0 on the code page equals Latin-1; below that it
// holds the typographic characters, and its five gaps keep the C1 control of the same number.
constexpr char32_t cHighHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

bool IsContinuation(unsigned char b)
{
    // Continuation bytes have the form 10xxxxxx, so the top two bits decide.
    return (b & 0xC0) == 0x80;
}

} // namespace

char32_t Utf8Next(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len = 0;
    char32_t c = 0;
    char32_t min = 0;
    // 0xC0 and 0xC1 could start nothing but overlong forms, and bytes from 0xF5 on lead beyond
    // U+10FFFF. These and stray continuation bytes leave len at 0.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        c = b0 & 0x1F;
        min = 0x80;
    }
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        c = b0 & 0x0F;
        min = 0x800;
    }
    else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        c = b0 & 0x07;
        min = 0x10000;
    }
    const char32_t bad = cUtf8BadByte + b0;
    // This test comes before the loop, which would otherwise read past the end of a truncated
    // text.
    if (len == 0 || pos + len > s.size()) {
        ++pos;
        return bad;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if (!IsContinuation(b)) {
            // Just the first byte is consumed, so the next one gets its own chance: E2 41 42 gives
            // the bad byte E2, then "A" and "B".
            ++pos;
            return bad;
        }
        // Six bits are added per byte: E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC,
        // the euro sign.
        c = (c << 6) | (b & 0x3F);
    }
    // The bit pattern alone does not suffice: E0 80 AF would give 0x2F, below the minimum 0x800
    // for three bytes, and ED A0 80 the surrogate 0xD800.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return bad;
    }
    pos += len;
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // This must precede the range check below, which would turn the marked bytes into U+FFFD.
    if (c >= cUtf8BadByte && c <= cUtf8BadByte + 0xFF) {
        out += static_cast<char>(c - cUtf8BadByte);
        return;
    }
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    }
    else if (c < 0x800) {
        // For example 0xE4 gives 0xC0 | 3 = C3 and then 0x80 | 0x24 = A4.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t Utf8Length(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n)
        Utf8Next(s, pos);
    return n;
}

char32_t AnsiCharToUnicode(unsigned char b)
{
    return b < 0x80 ? char32_t(b) : cHighHalf[b - 0x80];
}

unsigned char UnicodeToAnsiChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // The first 32 entries, for 0x80 to 0x9F, are enough, since the rest was handled above. 0x20AC
    // is found at index 0 and gives 0x80; marked malformed bytes match nothing and end as "?".
    for (int i = 0; i < 32; ++i)
        if (cHighHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 8);
    for (const char ch : ansi) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            AppendUtf8(out, cHighHalf[b - 0x80]);
    }
    return out;
}

bool PasstInAnsi(std::string_view utf8)
{
    // A character that does not fit comes back as "?" and so differs from the original, while a
    // real "?" survives the round trip.
    return AnsiToUtf8(Utf8ToAnsi(utf8)) == utf8;
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) {
            out += utf8[pos++];
            continue;
        }
        out += static_cast<char>(UnicodeToAnsiChar(Utf8Next(utf8, pos)));
    }
    return out;
}

bool HasUtf8Bom(std::string_view bytes)
{
    return bytes.starts_with(cUtf8Bom);
}

std::string_view StripUtf8Bom(std::string_view bytes)
{
    if (HasUtf8Bom(bytes)) bytes.remove_prefix(cUtf8Bom.size());
    return bytes;
}

namespace {

// UTF-16 text behind its byte-order mark as UTF-8.
std::string Utf16ToUtf8(std::string_view text, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        char32_t c = unit(i);
        i += 2;
        // A high surrogate needs a second complete unit behind it. If that is no low surrogate, i
        // stays in front of it and the next pass reads it as a character of its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const char32_t lo = unit(i);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? char32_t(0xFFFD) : c);
    }
    if (i < text.size()) AppendUtf8(out, 0xFFFD); // an odd last byte
    return out;
}

} // namespace

std::string FileBytesToUtf8(std::string_view bytes)
{
    if (bytes.starts_with(cUtf16LeBom)) return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with(cUtf16BeBom)) return Utf16ToUtf8(bytes.substr(2), true);
    // UTF-8 is recognised by its mark alone: without it the bytes C3 A4 are read as two
    // Windows-1252 characters.
    if (!HasUtf8Bom(bytes)) return AnsiToUtf8(bytes);
    const std::string_view text = StripUtf8Bom(bytes);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = Utf8Next(text, pos);
        // Malformed bytes are replaced here because AppendUtf8 would pass them through, and the
        // result has to be valid UTF-8.
        AppendUtf8(out, c >= cUtf8BadByte ? char32_t(0xFFFD) : c);
    }
    return out;
}
