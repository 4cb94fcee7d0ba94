#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solver/solve.h"

// The solver written out step by step, slowly and literally: every search
// is trial division over its whole range, every divisibility test in yuefen
// and checkyuefen reads its values back through their text (the whole form
// of a real x is toLong(viaText(x))), and every operation runs in the order
// the procedures spell out. It shares only the number and text
// conversions with the program and is never linked into it; the differential
// test, the fuzzer and the benchmarks check the closed-form core against it.
//
// Cost: the searches run up to the size of their arguments, up to 2^31 steps;
// solveWithin() gives a run a budget of steps and stops it when that is spent.
//
// Every failure is a SolveError, as in the program; only solve() catches it.
namespace zelmora::reference {

// yuefen reduces the fraction 分子 / 分母 (denominator first) and writes it as
// "", "0", "n", "1/d" or "n/d", the sign staying on a negative denominator
// when the numerator is positive («2/-3»).
std::u16string yuefen(double 分母, double 分子);

// checkyuefen tells yuefen whether one more reduction pass is needed. Its
// bound of 0 gives false although 0 shares every divisor.
bool checkyuefen(double 分母, double 分子);

// huajian writes the square root of dishu = k²·m as "0", "k", "根号m" or
// "k倍根号m".
std::u16string huajian(double dishu);

// zuixiaogongbeishu is the least common multiple of three denominators, never
// below 2; it fails for a zero argument and above 32767.
std::int16_t zuixiaogongbeishu(std::int32_t number1, std::int32_t number2, std::int32_t number3);

// zuidagongyueshu is the largest common divisor of number1 and number2 below
// xianzhi (exclusive), counted down from the larger argument; 1 if none.
std::int32_t zuidagongyueshu(std::int32_t number1, std::int32_t number2, std::int32_t xianzhi);

// The two root texts of radicalRoots, X1 (the "+" root) first.
struct RootPair {
    std::u16string x1;
    std::u16string x2;
};

// radicalRoots writes (−b ± rootText) / 2a, both texts led by "sorry". Expects
// what the Solve command hands over: both denominators 1, a ≠ 0, and rootText
// "根号m" or "k倍根号m".
RootPair radicalRoots(std::int32_t aNum, std::int32_t aDen, std::int32_t bNum, std::int32_t bDen,
                      std::u16string_view rootText);

// checkTxt: whether standText occurs in yourText, found by replacing every
// occurrence with a sentinel and comparing; false for an empty standText.
bool checkTxt(std::u16string_view yourText, std::u16string_view standText);

// Reads one numerator or denominator piece of a coefficient box. The number is
// read as parseNumber reads it (blanks anywhere dropped, sign, digits with one
// ".", an exponent once a digit was read, anything after it ignored), but it
// must be there and be whole as typed: no digit at all, a value that is not
// whole in its exact decimal form («2.5», «2.0000000000000001», «1e-400») or
// one outside 32 bits fails. «2.0», «1e3» and «12abc» are whole.
std::int32_t readWholePiece(std::u16string_view piece);

// A box text as it is read for numbers: the printable ASCII characters that
// full-width forms (U+FF01 to U+FF5E) stand for, a space for the ideographic
// space U+3000 and "-" for the minus sign U+2212; anything else as typed.
std::u16string asciiTwin(std::u16string_view box);

// The Solve command: never throws; every SolveError becomes Outcome::Error.
SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c);

// The coefficients as the Solve command holds them after reading the boxes
// and bringing them to one common denominator, computed in closed form;
// `multiple` is that denominator, 1 when no box holds "/". Empty when a box is
// empty or reading or the common-denominator step fails.
struct Coefficients {
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t multiple = 1;
};
std::optional<Coefficients> commonCoefficients(std::u16string_view a, std::u16string_view b,
                                               std::u16string_view c);

// solve(a, b, c) if it ends within `steps` steps of its searches (each pass
// of a search loop is one), else nothing: tests and the fuzzer keep to the
// inputs the reference finishes quickly.
std::optional<SolveResult> solveWithin(std::u16string_view a, std::u16string_view b,
                                       std::u16string_view c, std::uint64_t steps);

}  // namespace zelmora::reference
