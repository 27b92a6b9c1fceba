// cmAnsi: the Windows-1252 code page (the 8-bit code page of the program's files) and the UTF-8
// helpers that the text routines share.
//
// Text inside the program is UTF-8. Project, settings and print-text files are stored in
// Windows-1252; this unit converts between the two with its own table, because Latin-1 differs at
// 0x80-0x9F ("€", "„", "“", "‰" and friends). The five codes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters U+0081 .. U+009D and back, as
// Windows itself does. A character that Windows-1252 cannot hold becomes "?". Malformed UTF-8
// never stops a conversion: every byte that is not part of a well-formed character is treated as
// one character that cannot be held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------------------------
// UTF-8
// ---------------------------------------------------------------------------------------------

// Value returned by Utf8Next for a byte that does not start a well-formed character: this base
// plus the byte. It lies above the Unicode range, so it never equals a real character, and it
// keeps malformed bytes apart from each other.
inline constexpr char32_t cUtf8BadByte = 0x110000;

// Reads the character that starts at byte pos of s and advances pos behind it. A malformed or
// truncated sequence, an overlong form, a surrogate or a value above U+10FFFF yields
// cUtf8BadByte + (its first byte) and advances pos by one byte. pos must be < s.size().
char32_t Utf8Next(std::string_view s, std::size_t& pos);

// Appends the UTF-8 form of c. A value from Utf8Next for a malformed byte appends that byte
// unchanged, so that decoding and encoding again gives back the original bytes. Other values
// outside Unicode, and surrogates, append U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// Number of characters (code points, malformed bytes counting one each).
std::size_t Utf8Length(std::string_view s);

// ---------------------------------------------------------------------------------------------
// Windows-1252
// ---------------------------------------------------------------------------------------------

// The character of one Windows-1252 code.
char32_t AnsiCharToUnicode(unsigned char b);
// The Windows-1252 code of c; '?' when the code page cannot hold c.
unsigned char UnicodeToAnsiChar(char32_t c);

// Windows-1252 bytes to UTF-8 (all 256 codes are defined).
std::string AnsiToUtf8(std::string_view ansi);
// UTF-8 to Windows-1252; characters the code page cannot hold and malformed bytes become "?".
std::string Utf8ToAnsi(std::string_view utf8);
// True when Windows-1252 holds every character of utf8 (it converts there and back unchanged).
bool PasstInAnsi(std::string_view utf8);

// ---------------------------------------------------------------------------------------------
// Byte-order mark
// ---------------------------------------------------------------------------------------------

inline constexpr std::string_view cUtf8Bom = "\xEF\xBB\xBF";
inline constexpr std::string_view cUtf16LeBom = "\xFF\xFE";
inline constexpr std::string_view cUtf16BeBom = "\xFE\xFF";

bool HasUtf8Bom(std::string_view bytes);
// bytes without a leading UTF-8 byte-order mark (unchanged when there is none).
std::string_view StripUtf8Bom(std::string_view bytes);

// The text of a file as read from disk, as UTF-8: a file that starts with a UTF-8 byte-order mark
// is UTF-8 (the mark is dropped, malformed bytes become U+FFFD); one that starts with a UTF-16
// byte-order mark (FF FE little-endian, FE FF big-endian) is UTF-16 (the mark is dropped, an
// unpaired surrogate and an odd last byte become U+FFFD); any other file is Windows-1252.
std::string FileBytesToUtf8(std::string_view bytes);
