// ovcMask: the rules of the numeric entry fields that need no widget.
//
// A picture field takes a mask of digit places and at most one "." that stands for the decimal
// separator ("####.##"). Digit places are "#" and "i" (a digit; the first place may take a minus
// where the range admits negative values) and "9" (a digit only: a mask whose first place is "9"
// takes no sign). A "," among the places in front of the separator groups the digits by
// thousands: the field shows them with the grouping character (OvcGroupChar) while it is not
// being edited ("###,###.##" shows 1.234,50), and without it while the user types. "iii" and "99"
// are integer masks, "ii.ii" a float. A value wider than its mask is shown in full; only typing
// is limited by the places. A simple field takes the picture character "#" (plain numbers)
// or "E" (numbers with an exponent such as 1,5E-4). This unit parses masks, says what the user may
// type into such a field, turns the field's text into a value and back, and checks a value against
// the field's range limits, which are kept as texts ("2.0000", "-1.7E+308"; an empty text is no
// limit). The decimal separator shown and typed is the process-wide DecimalSeparator of cmString;
// "." and "," typed both give it.
//
// How a field text is built: an optional leading "-" (only where the range admits negative
// values; it takes one of the places in front of the separator), digits, the separator and the
// decimals, and for exponent fields "E", an optional sign and up to three exponent digits.
#pragma once

#include <string>
#include <string_view>

// Kind of value a field holds: a float (quantities), an integer (counts) or a text.
enum class TOvcDataType { Extended, Integer, String };

// Error codes of a field that is left or validated with an unacceptable entry.
inline constexpr int cOvcErrRange = 256;  // the value lies outside the range limits
inline constexpr int cOvcErrNumber = 257; // the text is no complete number

// A parsed picture mask.
struct TOvcMask {
    bool Valid = false;    // only digit places, "," in front of the "." and at most one "."
    int IntPlaces = 0;     // digit places in front of the "."
    int Decimals = 0;      // digit places behind the "."
    bool Grouping = false; // a "," groups the digits by thousands
    bool NoSign = false;   // the first place is "9"
};

// The character that groups digits by thousands: "." under the decimal comma, else ",".
char OvcGroupChar();

TOvcMask OvcParseMask(std::string_view mask);

// The largest number a numeric mask can hold ("####.##" gives 9999.99); cUndef for a mask that is
// not a numeric picture or holds no digit place.
double OvcMaskMaxValue(std::string_view mask);

// What a numeric field accepts and how it shows its value.
struct TOvcNumRules {
    TOvcDataType DataType = TOvcDataType::Extended;
    bool Exponent = false;  // mantissa, "E" and a signed exponent
    int IntPlaces = -1;     // places in front of the separator, the minus included; < 0: no limit
    int Decimals = -1;      // places behind the separator; 0: none; < 0: no limit
    int MaxLength = 0;      // characters in all; 0: no limit
    bool AllowMinus = true; // a leading "-" may be typed
    bool TrimZeros = false; // shown with trailing zeros of the decimals removed
    bool Grouping = false;  // shown with the digits grouped by thousands (not while typing)
};

// Rules of a picture field with the given mask (grouping as the mask says: the field turns it off
// while the user types). A text field gets rules that only limit the length.
TOvcNumRules OvcPictureRules(TOvcDataType type, std::string_view mask, int maxLength, bool allowMinus);
// Rules of a simple field with picture character '#' or 'E' and decimalPlaces decimals
// (0: as many as typed, shown in general form).
TOvcNumRules OvcSimpleRules(TOvcDataType type, char picture, int decimalPlaces, int maxLength,
                            bool allowMinus);

// True when the range's lower limit admits negative values (no lower limit, or one below 0).
bool OvcAllowsNegative(std::string_view rangeLo);

// Maps what the user typed or pasted onto the field's own characters: "." and "," become the
// decimal separator, "e" becomes "E" in exponent fields, blanks at both ends are dropped.
std::string OvcNormalize(const TOvcNumRules& rules, std::string_view text);

// True when text (already normalised) may stand in the field while the user is typing: it
// follows the rules, though it may still be incomplete ("-", "1,", "2E-").
bool OvcIsPartial(const TOvcNumRules& rules, std::string_view text);

// Converts a complete field text to its value. False for an incomplete or malformed text, for an
// integer field a text beyond the 32-bit range, and a value beyond the float range. With grouping
// rules the text may carry grouping characters between groups of three digits.
bool OvcTextToValue(const TOvcNumRules& rules, std::string_view text, double& value);

// The text a field shows for a value: integer fields the whole number, exponent fields the
// mantissa-exponent form, fields with decimals the fixed form (trimmed when asked), others the
// general text; always with the current decimal separator.
std::string OvcValueToText(const TOvcNumRules& rules, double value);

// Result of one keystroke.
struct TOvcEdit {
    bool Accepted = false;
    std::string Text; // the field text after the key (the old text when refused)
    int Cursor = 0;   // caret position after the key
};

// What typing the character ch does to text whose selection starts at selStart and is selLen
// characters long: the selection is replaced by the character, "." and "," give the separator,
// and the key is refused when the result breaks the rules.
TOvcEdit OvcApplyKey(const TOvcNumRules& rules, std::string_view text, int selStart, int selLen, char32_t ch);

// Checks any other edit (deleting, pasting): newText is normalised in place; true when it may
// stand. An entry that already broke the rules (a value set from outside that does not fit the
// mask) may still be shortened, so that the user can correct it.
bool OvcAcceptEdit(const TOvcNumRules& rules, std::string_view oldText, std::string& newText);

// Reads a range limit text ("2.0000", "-1.7E+308", "0,5"); false for an empty text, which means
// no limit, and for a text that is no number.
bool OvcRangeValue(std::string_view rangeText, double& value);

// 0 when value lies within the limits (both included), else cOvcErrRange.
int OvcCheckRange(double value, std::string_view rangeLo, std::string_view rangeHi);

// Short German text of an error code, handed to the form's error handler.
std::string OvcErrorText(int code);

// The full German message of an error: the short text and, for a range error, the admissible
// range, e.g. "Der Wert liegt außerhalb des zulässigen Bereichs:\n2 ≤ x ≤ 5" ("..." for a side
// without limit).
std::string OvcErrorMessage(int code, std::string_view rangeLo, std::string_view rangeHi);
