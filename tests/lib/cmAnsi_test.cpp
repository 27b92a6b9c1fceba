#include "cmAnsi.h"

#include <gtest/gtest.h>

namespace {

// Hand-checked codes: the typographic block, the five gaps and the Latin-1 half.
TEST(CmAnsi, CodesToCharacters)
{
    const struct {
        unsigned char code;
        char32_t ch;
        const char* utf8;
    } cases[] = {
        {0x41, U'A', "A"},        {0x00, 0, ""},
        {0x80, U'€', "€"},        {0x82, U'‚', "‚"},
        {0x84, U'„', "„"},        {0x85, U'…', "…"},
        {0x89, U'‰', "‰"},        {0x8A, U'Š', "Š"},
        {0x8C, U'Œ', "Œ"},        {0x93, U'“', "“"},
        {0x94, U'”', "”"},        {0x96, U'–', "–"},
        {0x99, U'™', "™"},        {0x9F, U'Ÿ', "Ÿ"},
        {0x81, 0x81, "\xC2\x81"}, {0x8D, 0x8D, "\xC2\x8D"},
        {0x8F, 0x8F, "\xC2\x8F"}, {0x90, 0x90, "\xC2\x90"},
        {0x9D, 0x9D, "\xC2\x9D"}, {0xA0, 0xA0, "\xC2\xA0"},
        {0xB0, U'°', "°"},        {0xB3, U'³', "³"},
        {0xC4, U'Ä', "Ä"},        {0xDF, U'ß', "ß"},
        {0xE4, U'ä', "ä"},        {0xFC, U'ü', "ü"},
        {0xFF, U'ÿ', "ÿ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiCharToUnicode(c.code), c.ch) << int(c.code);
        EXPECT_EQ(UnicodeToAnsiChar(c.ch), c.code) << int(c.code);
        const std::string one(1, static_cast<char>(c.code));
        const std::string utf8 = c.code == 0 ? std::string(1, '\0') : std::string(c.utf8);
        EXPECT_EQ(AnsiToUtf8(one), utf8) << int(c.code);
        EXPECT_EQ(Utf8ToAnsi(utf8), one) << int(c.code);
    }
}

// All 256 codes survive the way to UTF-8 and back, each on its own and all in one text.
TEST(CmAnsi, AllCodesRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = AnsiToUtf8(one);
        EXPECT_EQ(Utf8ToAnsi(utf8), one) << b;
        EXPECT_EQ(Utf8Length(utf8), 1u) << b;
        all += one;
    }
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(CmAnsi, Utf8ToAnsiReplacesWhatDoesNotFit)
{
    const struct {
        std::string utf8;
        std::string ansi;
    } cases[] = {
        {"Größe 5 €", "Gr\xF6\xDF"
                      "e 5 \x80"},
        {"„Zitat“", "\x84Zitat\x93"},
        {"Ω → 😀", "? ? ?"},
        {"\xC2\x80", "?"}, // U+0080 has no code in the page
        // Malformed UTF-8: one "?" per byte that starts no well-formed character.
        {"a\xFF"
         "b",
         "a?b"},
        {"x\xC3", "x?"},              // truncated at the end
        {"\xE2\x82", "??"},           // truncated three-byte form
        {"\xC0\xAF", "??"},           // overlong "/"
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // above U+10FFFF
        {"\x80z", "?z"},              // stray continuation byte
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

TEST(CmAnsi, Utf8Helpers)
{
    EXPECT_EQ(Utf8Length("Länge"), 5u);
    EXPECT_EQ(Utf8Length("\xFF\xFE"), 2u);
    EXPECT_EQ(Utf8Length(""), 0u);

    // Decoding and encoding again keeps malformed bytes as they were.
    const std::string mixed = "a\xFF\xC3€\xE2\x82";
    std::string again;
    for (std::size_t pos = 0; pos < mixed.size();)
        AppendUtf8(again, Utf8Next(mixed, pos));
    EXPECT_EQ(again, mixed);

    std::size_t pos = 0;
    EXPECT_EQ(Utf8Next("😀", pos), char32_t(0x1F600));
    EXPECT_EQ(pos, 4u);
    std::string out;
    AppendUtf8(out, 0xD800);
    EXPECT_EQ(out, "\xEF\xBF\xBD");
}

TEST(CmAnsi, ByteOrderMark)
{
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_TRUE(HasUtf8Bom(bom + "x"));
    EXPECT_FALSE(HasUtf8Bom("\xEF\xBB"));
    EXPECT_FALSE(HasUtf8Bom(""));
    EXPECT_EQ(StripUtf8Bom(bom + "[Projekt]"), "[Projekt]");
    EXPECT_EQ(StripUtf8Bom("[Projekt]"), "[Projekt]");

    // A file with the mark is UTF-8, one without it Windows-1252.
    EXPECT_EQ(FileBytesToUtf8(bom + "Größe = 1,5"), "Größe = 1,5");
    EXPECT_EQ(FileBytesToUtf8("Gr\xF6\xDF"
                              "e = 1,5"),
              "Größe = 1,5");
    EXPECT_EQ(FileBytesToUtf8(bom + "a\xFF"
                                    "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(FileBytesToUtf8(bom), "");
    EXPECT_EQ(FileBytesToUtf8(""), "");
}

TEST(CmAnsi, Utf16MitMarke)
{
    // "Ü/€" and U+1F600 (a surrogate pair) in both byte orders.
    const std::string le("\xFF\xFE\xDC\x00/\x00\xAC\x20\x3D\xD8\x00\xDE", 12);
    const std::string be("\xFE\xFF\x00\xDC\x00/\x20\xAC\xD8\x3D\xDE\x00", 12);
    EXPECT_EQ(FileBytesToUtf8(le), "Ü/€\U0001F600");
    EXPECT_EQ(FileBytesToUtf8(be), "Ü/€\U0001F600");
    // An unpaired surrogate, a lone low surrogate and an odd last byte give U+FFFD each.
    EXPECT_EQ(FileBytesToUtf8(std::string("\xFF\xFE\x3D\xD8"
                                          "a\x00\x00\xDC"
                                          "b",
                                          9)),
              "�a��");
    EXPECT_EQ(FileBytesToUtf8("\xFF\xFE"), "");
    // Without the mark the same bytes are Windows-1252.
    EXPECT_EQ(FileBytesToUtf8("\xFE"), "þ");
}

} // namespace
