#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/decimalroots.h"
#include "solver/steps.h"

// The Solve command as a pure function: three coefficient texts of
// a·x² + b·x + c = 0 in, one of four endings out. Knows nothing of windows;
// the calculator shows the outcome, zelmora-solve prints it.
namespace zelmora {

enum class Outcome {
    Answer,       // text is the answer, lines joined by CR LF
    EmptyBox,     // a box held no characters at all
    NoRealRoots,  // the discriminant is negative
    Error,        // anything failed: unreadable or too large input, a = 0, ...
};

// Why a Compute failed.
enum class FailureCause {
    ZeroA,                // a = 0: not a quadratic equation
    NotWholeOrFraction,   // a box holds something else: «1.5», «3/», «abc», «1/2/3»
    ZeroDenominator,      // a fraction over 0: «3/0»
    BeyondRange,          // a number, or a value worked out from them, beyond 32 bits
    DenominatorTooLarge,  // the common denominator of the fractions is above 32767
    Syntax,               // a typed equation not understood from Failure::at on
    NotQuadratic,         // a typed equation whose degree after 整理 is not 2
    Letter,               // a typed equation with a letter other than x
};

// A failure as a value: its cause and a line or two a student understands,
// naming the box or the value at fault («b：1.5 不是整数或分数，请写成 3/2»).
struct Failure {
    FailureCause cause = FailureCause::BeyondRange;
    std::vector<std::u16string> lines;
    // In a typed equation: the UTF-16 offset of the first sign not
    // understood and how many code units are at fault.
    std::optional<std::size_t> at = std::nullopt;
    std::size_t length = 0;
    // NotQuadratic: the degree after 整理 (-1: x in a divisor).
    std::optional<int> degree = std::nullopt;
};

// An equation typed into a box as the book prints it («(2x + 1)² = 9»):
// the box, the text, and once read, the equation in the steps' notation and
// the general form's coefficients as the boxes write them.
struct TypedInBox {
    int box = 0;  // 0, 1, 2 for a, b, c
    std::u16string typed;
    std::u16string shown;  // empty when it could not be read
    std::optional<std::array<std::u16string, 3>> boxes = std::nullopt;  // «4», «4», «-8»
};

// The cause's short name, as zelmora-solve writes it: "a_zero",
// "not_whole_or_fraction", "zero_denominator", "beyond_range",
// "denominator_too_large", "syntax", "not_quadratic" or "letter".
std::string_view failureName(FailureCause cause);

struct SolveResult {
    Outcome outcome;
    std::u16string text;  // the answer, or the message the window shows
    // The two roots as decimals, in the order of X1 and X2; with an answer
    // only.
    std::optional<DecimalRoots> decimals = std::nullopt;
    // The worked solution, with an answer or no real roots, when asked for.
    std::optional<Steps> steps = std::nullopt;
    // Why, with Outcome::Error (whatever the Detail).
    std::optional<Failure> failure = std::nullopt;
    // Where a box held a whole equation: everything above is then the
    // outcome for the general form's coefficients written into the boxes,
    // and the steps start from the equation as typed.
    std::optional<TypedInBox> equation = std::nullopt;
};

// What solve() writes beyond the ending and its text.
enum class Detail {
    Answer,     // the ending, its text and the decimals
    WithSteps,  // also the worked solution
};

// The messages Solve writes; the window shows them as they are.
namespace texts {
inline constexpr std::u16string_view kEmptyBox = u"请不要输入空值！";
inline constexpr std::u16string_view kNoRealRoots = u"此方程没有实数根！";
inline constexpr std::u16string_view kFailure =
    u"程序出现错误！请更正您的输入，有可能是您的输入过大导致的！";
}  // namespace texts

// Runs one Compute. Never throws: every failure inside becomes
// Outcome::Error. When a box holds a whole equation (holdsEquation; the
// first such box, in the order a, b, c), it is read and reduced to its
// general form, and the outcome is that of its three coefficients, with
// `equation` set. Otherwise boxes are read in the order a, b, c; an empty
// box wins over everything else; a box holding its own term reads as its
// coefficient («2x²» in box a is 2, «-x» in box b is -1). Each box holds a whole number or a
// fraction n/d of whole numbers; a second "/", a piece without a digit, or a number that is not
// whole («2.5») is an error rather than a guess. Numbers are read from the
// box's ASCII twin (foldFullWidth), so «－３／４» reads as -3/4. With
// Detail::WithSteps an answer or no real roots also carries its steps, built
// from the same working values; the ending and the text do not change.
SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c,
                  Detail detail);
// The same with Detail::Answer; an overload rather than a default, so that
// &solve still names a function of the three texts.
SolveResult solve(std::u16string_view a, std::u16string_view b, std::u16string_view c);

// The Compute of a whole equation typed into box a, the others empty.
SolveResult solveEquation(std::u16string_view typed, Detail detail);

// The ending's short name, as zelmora-solve writes it: "answer", "empty",
// "no_real_roots" or "error".
std::string_view outcomeName(Outcome outcome);

}  // namespace zelmora
