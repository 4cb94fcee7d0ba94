#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number and text conversions shared by the whole solver. Texts are UTF-16
// (one char16_t per code unit, so lengths match what the window measures);
// numbers are always written and read with "." as the decimal point,
// whatever the process locale. Every failure is a SolveError.
namespace zelmora {

// Reads the number at the start of `text` and ignores the rest. Spaces, tabs
// and line feeds are dropped wherever they stand (« 1 2» reads 12). Accepts an
// optional sign, digits with at most one ".", and an exponent (E or e, an
// optional sign, digits) once a digit was read. No digit at all gives 0.
// Fails when the number lies beyond the range of doubles; a number too small
// for a double reads as 0.
double parseNumber(std::u16string_view text);

// Rounds to nearest, ties to even, then requires the 32-bit range. Fails
// for NaN and infinities.
std::int32_t toLong(double x);

// Decimal text of a number: a whole value below 10^15 in magnitude as plain
// digits ("2", never "2.0"); anything else with 15 significant digits, no
// trailing zeros, a "0" before a leading "." and an exponent form ("1e+15")
// for very large or small magnitudes. Both zeros give "0". Never fails.
std::u16string numberText(double x);
std::u16string numberText(std::int64_t x);
inline std::u16string numberText(std::int32_t x) { return numberText(std::int64_t{x}); }

// parseNumber(numberText(x)): x rounded to the 15 significant digits that its
// text shows. Idempotent.
double viaText(double x);

// True when the whole text, blanks at either end aside, is one number: sign,
// digits with at most one "." and at least one digit, optional exponent.
// "" and «3/4» are false although parseNumber reads them as 0 and 3.
bool isNumberText(std::u16string_view text);

// Drops the fractional part toward zero.
double truncate(double x);

// Remainder of toLong(x) by toLong(y), truncated toward zero (sign of x).
// Fails when y rounds to 0 or either operand leaves 32 bits.
std::int32_t wholeMod(double x, double y);

// Piece n (from 0) of `text` cut at every occurrence of `separator`, scanning
// left to right without overlap. The empty text has no pieces at all, so even
// piece 0 of "" fails, as does any piece past the last. `separator` must not
// be empty.
std::u16string splitAt(std::u16string_view text, std::u16string_view separator, int n);

// The first n code units (the whole text when it is shorter); fails for a
// negative n.
std::u16string leftChars(std::u16string_view text, std::int64_t n);

// Real division that fails on a zero divisor (0 / 0 included) and on a
// result beyond the range of doubles.
double divide(double x, double y);

// 32-bit whole-number arithmetic that fails on overflow instead of wrapping.
std::int32_t subChecked(std::int32_t x, std::int32_t y);
std::int32_t mulChecked(std::int32_t x, std::int32_t y);
std::int32_t negChecked(std::int32_t x);

// Reads a coefficient piece that must hold a whole number: like parseNumber,
// but fails when no digit can be read, when the number as typed is not whole
// («2.5», «1e-1») or when it leaves the 32-bit range. «2.0» and «1e3» are whole.
std::int32_t readWholeNumber(std::u16string_view text);

// A typed text as its ASCII twin, for reading numbers out of it: the
// full-width forms U+FF01 to U+FF5E that Chinese input methods type («１２»,
// «－３», «１／２») become the ASCII characters they stand for, the ideographic
// space U+3000 a space, and the minus sign U+2212 "-". Everything else stays,
// so the length in code units never changes.
std::u16string foldFullWidth(std::u16string_view text);

// A typed text as a message quotes it: at most 24 code units (not splitting
// a surrogate pair) and «…» when cut, a control character as a blank.
std::u16string quoted(std::u16string_view typed);

// True when standText occurs in yourText (exact code units); false for an
// empty standText.
bool checkTxt(std::u16string_view yourText, std::u16string_view standText);

}  // namespace zelmora
