// cmString: numbers as text and back, the process-wide decimal separator, padding, file names and
// small string helpers. One interface, three files by topic: cmStrZahl.cpp (decimal separator,
// number texts), cmString.cpp (characters, letter case, padding, plain strings) and
// cmStrPfad.cpp (file names and paths).
//
// Texts are UTF-8. Where a routine speaks of characters (widths, padding, single characters) it
// counts Unicode characters, not bytes, so that umlauts line up in columns.
//
// Number texts never go through the C library's locale: floats are formatted from their decimal
// digits (std::to_chars) and parsed with std::from_chars. The decimal separator of number texts is
// the process-wide DecimalSeparator(); readers accept "." as well as ",".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Decimal separator
// ---------------------------------------------------------------------------------------------

// The decimal separator of number texts: "," or ".". Taken from the environment at the first use
// (see DetectDecimalSeparator); tests and the settings set it explicitly.
char DecimalSeparator();
// Sets the separator; only "," and "." are accepted (false and no change otherwise).
bool SetDecimalSeparator(char sep);
// Takes the separator anew from the user's regional settings: the first non-empty of LC_ALL,
// LC_NUMERIC and LANG. Without a regional setting (none set, "C" or "POSIX") it is ",", the
// separator of the program's German users. Returns the separator now in force.
char DetectDecimalSeparator();
// The decimal separator of a locale name such as "de_DE.UTF-8" or "en_US": "," for the empty
// name, "C" and "POSIX".
char DecimalSeparatorOfLocale(std::string_view localeName);

// ---------------------------------------------------------------------------------------------
// Floats to text
// ---------------------------------------------------------------------------------------------
//
// General text (FloatToStr): the value rounded to 15 significant digits, no trailing zeros, no
// separator for whole numbers; scientific ("2,5E20", "5E-5") when the rounded value is below
// 0.0001 or has more than 15 integer digits. NaN and the infinities are "NAN", "INF" and "-INF".
//
// Fixed text with d decimals (FloatToStrFix, FloatToStrWD, FloatToStrLike ...): the value rounded
// to d decimals as RoundToDec rounds it, i.e. the quotient x / 10^-d rounded half away from zero
// (0.125 -> 0,13; 2.675 -> 2,68 as 2.675 / 0.01 is 267.5; 1.005 -> 1,00 as 1.005 / 0.01 is
// 100.49999999999999), so that every number text of the program agrees with FloatToStrDec. A value
// that rounds to zero carries no minus sign. Values with more than 17 integer digits give the
// general text.

// General text with 15 significant digits and the decimal separator.
std::string FloatToStr(double x);
// General text with `precision` significant digits (1..17) and the decimal separator; fixed
// notation while -3 <= e <= precision, e being the number of digits in front of the separator
// (e = 0 for 0.1, e = -3 for 0.0001). Project files write floats with precision 17, which reads
// back bit for bit.
std::string FloatToStrGen(double x, int precision);

// x with d decimals and "." as separator, right-aligned in a field of w characters (never cut).
std::string FloatToStrWD(double x, std::uint8_t w, std::int8_t d);
// x laid out like a sample such as "####.##": the places in front of and behind its first "."
// (or, without one, its first ","); a sample without a separator gives the general text.
std::string FloatToStrLike(std::string_view sample, double x);
// FloatToStrLike; with trim, zeros at the end of the decimals and then a bare separator removed.
std::string FloatToStrLikeTrim(std::string_view sample, double x, bool trim);
std::string IntToStrLike(std::string_view sample, std::int32_t i);
// Fixed text with d decimals behind n places, padded on the left with blanks to the n places and
// on the right to w characters (w > 0); n + d + 1 "#" with a "." at place n + 1 when x needs more
// than n places.
std::string FloatToStrFixW(double x, int n, int d, int w);
// Fixed text with d decimals; with trim, zeros at the end of the decimals and then a bare
// separator removed (12,500 -> 12,5; 7,000 -> 7).
std::string FloatToStrFix(double x, int d, bool trim);
// RoundToDec(x, n) as general text, padded with zeros to exactly n decimals; a text in
// scientific form (and NAN, INF) is left as it is.
std::string FloatToStrDec(double x, int n);
// A number text with "." (or ",") as separator without the zeros at the end of its decimals and
// then without a bare trailing "."; finally trimmed of blanks ("12.500" -> "12.5", "12.000" ->
// "12"). Texts without decimals ("100", "1E20") keep their zeros.
std::string OhneNullen(std::string_view s);
// Number of decimals that the general text of x shows (capped at n when n > 0); 0 for values
// within 1e-12 of zero. For a general text in scientific form, the decimals of the same value in
// fixed notation (1,5E-5 -> 6).
int NachkommaStellen(double x, int n);
// Mantissa, " E" and exponent with "." as separator: "1.2345 E+2"; the mantissa keeps at least
// one decimal and is cut (not rounded) to n decimals when n > 0. Empty for cUndef.
std::string FloatToStrE(double x, int n);
// Mantissa, "E" and exponent as a plain integer, the form in which k-values are shown ("1,5E-4");
// a mantissa that shows a rounding artefact ("99999", "000000") is re-rounded to three decimals.
std::string FloatToStrExp(double x);
// Eight characters "0"/"1", most significant bit first.
std::string ByteToBinStr(std::uint8_t b);

// The fixed and the exponent form of the platform's FloatToStrF, with the decimal separator. The
// value is rounded once, half away from zero, at the coarser of two places: `precision`
// significant digits (1..18) and, for ffFixed, `digits` decimals (0..18).
// ffFixed: "-ddd,dd" with exactly `digits` decimals ("1234,60" for 1234.567 with precision 5 and
// 2 digits); a value with more integer digits than `precision` gives the general text of that
// many digits. A value that rounds to zero carries no minus sign.
// ffExponent: "-d,ddddE+dddd": `precision` digits in all, "E", the exponent's sign and at least
// `digits` (0..4) exponent digits ("1,000E-0005" for 1e-5 with precision 4 and 4 digits).
// NaN and the infinities give "NAN", "INF" and "-INF".
enum TFloatFormat { ffExponent, ffFixed };
std::string FloatToStrF(double x, TFloatFormat format, int precision, int digits);
// x laid out by a number pattern of the platform's FormatFloat: "0" a digit that is always shown,
// "#" a digit shown only when significant, the first "." the place of the decimal separator and a
// "," among the integer places thousands separators ("." when the decimal separator is ",", else
// ","); the value is rounded half away from zero to the pattern's decimals, and decimals beyond
// the last "0" are dropped while they are zero. Text in front of and behind the placeholders is
// copied as it stands ("0.00 m"). Sections (";"), exponents and quoted text are not provided for.
// A value of 1e18 or more gives the general text; NaN and the infinities as FloatToStr.
std::string FormatFloat(std::string_view pattern, double x);

// ---------------------------------------------------------------------------------------------
// Text to numbers
// ---------------------------------------------------------------------------------------------
//
// A float text is: optional blanks, an optional sign, digits with at most one decimal separator
// ("." or ","), an optional exponent ("E", "e" with optional sign), optional blanks; or "NAN",
// "INF", "-INF" in any letter case. Values beyond the range of a double are no number; values too
// small for it read as zero.

// True and v set when s is a float text; false and v unchanged otherwise.
bool TryStrToFloat(std::string_view s, double& v);
// The value of s; def when s is no float text.
double StrToFloatDef(std::string_view s, double def);
// The value of s; cUndef when s is no float text (empty texts included).
double StrToFloat(std::string_view s);
// The standard integer conversion: optional leading blanks, an optional sign, then decimal digits
// or a hexadecimal number after "$" (or "0x"); the value must fit 32 bits (hexadecimal up to
// $FFFFFFFF, taken as the bit pattern). True and v set on success, v unchanged otherwise.
bool TryStrToInt(std::string_view s, std::int32_t& v);
std::int32_t StrToIntDef(std::string_view s, std::int32_t def);

// ---------------------------------------------------------------------------------------------
// Upper and lower case
// ---------------------------------------------------------------------------------------------

// The case rules of the user's locale. The built-in rules map ASCII, the Latin-1 and Latin
// Extended-A letters (umlauts, "Ÿ", "Œ", "Š" ...), Greek and Cyrillic. "ß" has no single-letter
// upper case and stays "ß"; the capital "ẞ" lowers to "ß". The Qt layer or a test may put other
// rules in place.
class TTextCase {
  public:
    virtual ~TTextCase() = default;
    virtual char32_t Upper(char32_t c) const;
    virtual char32_t Lower(char32_t c) const;
};
// Installs rules (nullptr: the built-in ones). The object must outlive its use.
void SetTextCase(const TTextCase* rules);
const TTextCase& TextCase();

std::string GrossStr(std::string_view s);
std::string KleinStr(std::string_view s);
char32_t GrossChar(char32_t c);

// ---------------------------------------------------------------------------------------------
// Padding
// ---------------------------------------------------------------------------------------------

// What the pixel paddings need of a drawing surface: the width of a text in its current font.
class TTextMeasure {
  public:
    virtual ~TTextMeasure() = default;
    virtual int TextWidth(std::string_view s) const = 0;
};

// n copies of c (empty for n <= 0).
std::string Chars(char32_t c, int n);
// s extended on the right with c to n characters; a text of n or more characters unchanged.
std::string PadRChar(std::string_view s, char32_t c, int n);
std::string PadR(std::string_view s, int n);
std::string PadRBlank(std::string_view s, int n);
// s brought to a width of w pixels on the canvas: copies of c in front (right = true, for
// right-aligned numbers) or behind, as many as fit best; or s cut character by character until it
// fits. A surface on which c has no width leaves s as it is.
std::string PadPixChar(const TTextMeasure& canvas, std::string_view s, char32_t c, int w, bool right);
std::string PadPix(const TTextMeasure& canvas, std::string_view s, int w, bool right);

// ---------------------------------------------------------------------------------------------
// File names and paths
// ---------------------------------------------------------------------------------------------
//
// Folders are delimited by "\" or "/", a drive by ":" ("C:\Daten\x.dnp", "/home/me/x.dnp"). The
// extension is the part from the last "." behind the last delimiter.

// True when name has an extension; pos := 1-based position of the last "." (0 when none).
bool HatExt(std::string_view name, std::size_t& pos);
// name with its extension (given without ".") replaced; an empty ext removes the extension.
std::string ChangeExt(std::string_view name, std::string_view ext);
std::string RemoveExt(std::string_view name);
std::string FileNameOf(std::string_view name);
std::string FileNameNoExt(std::string_view name);
// Folder part with its trailing delimiter (empty when there is none).
std::string FilePathOf(std::string_view name);
// Extension without "."; empty when there is none or the file name is only an extension (".dnp").
std::string FileExtNoDot(std::string_view name);
// path with a trailing delimiter, the kind the path already uses ("/" for a path without one). An
// empty path stays empty, so that PathPlusFile("", f) is f and never a file in the root folder.
std::string AddPathDelim(std::string_view path);
std::string PathPlusFile(std::string_view path, std::string_view file);
// path shortened towards n characters by replacing leading folders with "..\" ("../" in paths with
// "/"); keepDir keeps the last folder with the file name. Unchanged when n >= its length, n <= 9,
// or the path has no folder part.
std::string KurzPfad(std::string_view path, int n, bool keepDir);

// ---------------------------------------------------------------------------------------------
// Plain strings
// ---------------------------------------------------------------------------------------------

// Replaces every occurrence of old (left to right, not overlapping); s holds the result, which is
// also returned. An empty old changes nothing.
const std::string& ReplaceAll(std::string& s, std::string_view old, std::string_view neu);
// Removes every occurrence of sub (by the case rules when ignoreCase); s holds the result.
const std::string& DeleteAll(std::string& s, std::string_view sub, bool ignoreCase);
int CountChar(std::string_view s, char32_t c);
// Turns every "." and "," into the decimal separator; s holds the result.
const std::string& FixDecSep(std::string& s);
bool StrInArray(std::string_view s, std::initializer_list<std::string_view> list);
bool StrInArray(std::string_view s, const std::vector<std::string>& list);
// s without all its trailing occurrences of c.
std::string DelTrailingChar(std::string_view s, char32_t c);
// Only the decimal digits (of any script) and the "," of s, in their order.
std::string DigitsAndComma(std::string_view s);
// True when s converts with TryStrToInt.
bool istIntStr(std::string_view s);
// Splits s at the first occurrence of sep into the parts before and after it; both empty when sep
// does not occur (or is empty).
void SplitAt(std::string_view s, std::string_view sep, std::string& before, std::string& after);
void SplitAtChar(std::string_view s, char32_t c, std::string& before, std::string& after);
// The parts of s between the occurrences of c, empty parts kept; a text without c is one part.
std::vector<std::string> SplitStr(std::string_view s, char32_t c);

// s without leading and trailing blanks and control characters (every byte up to " "), as
// Delphi's Trim, TrimLeft and TrimRight.
std::string_view TrimView(std::string_view s);
std::string_view TrimLeftView(std::string_view s);
std::string_view TrimRightView(std::string_view s);
inline std::string Trim(std::string_view s)
{
    return std::string(TrimView(s));
}
