/*
 * Checks how number texts are read, how numbers are written back, and how the small arithmetic
 * helpers round and fail. The larger groups are tables: a struct pairs an input with its expected
 * result, a parameterized fixture receives one row, and the TEST_P body compares exactly, doubles
 * included. A row whose input must be refused holds nullopt, and the body then expects a
 * SolveError. The three readers differ in strictness: parseNumber falls back to 0, readWholeNumber
 * fails without a whole 32-bit number, and isNumberText judges the entire text. Only the locale
 * test changes process-wide state, which it puts back at its end.
 */
#include "arith/conversions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <string>

#include "arith/solveerror.h"
#include "testtext.h"

namespace zelmora {
namespace {

using zelmora::testtext::boxed;

struct ParseCase {
    std::u16string text;
    double value;
};

// googletest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; without it a failing row would be reported as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << boxed(c.text); }

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(parseNumber(GetParam().text), GetParam().value) << boxed(GetParam().text);
}

// Reading stops at the first character that cannot continue the number: 1.2.3 gives 1.2, and 2e+
// gives 2 because an exponent without digits is left unread. Spaces, tabs and line feeds are
// skipped even between digits, so "\t-\n4 5" is -45, but a carriage return ends the number.
// Underflow is no failure: 1e-400 reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    testing::Values(ParseCase{u"", 0}, ParseCase{u" -3", -3}, ParseCase{u"+7", 7},
                    ParseCase{u".5", 0.5}, ParseCase{u"-", 0}, ParseCase{u"abc", 0},
                    ParseCase{u"1 2", 12}, ParseCase{u"3/4", 3}, ParseCase{u"2倍根号3", 2},
                    ParseCase{u"根号5", 0}, ParseCase{u"12abc", 12}, ParseCase{u"-0.25", -0.25},
                    ParseCase{u"1.2.3", 1.2}, ParseCase{u"1.5E+3", 1500}, ParseCase{u"2e", 2},
                    ParseCase{u"2e+", 2}, ParseCase{u"\t-\n4 5", -45}, ParseCase{u"5.", 5},
                    ParseCase{u"1e-400", 0}, ParseCase{u"0e999999999999999999", 0},
                    ParseCase{u"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    ParseCase{u"0.1", 0.1}, ParseCase{u"1\r2", 1}));

// The largest double is about 1.8e308. The second text has an exponent too long for a 64-bit
// integer, and the third reaches the overflow by its digits alone, without an exponent.
TEST(ParseNumber, FailsBeyondTheRangeOfReals) {
    EXPECT_THROW(parseNumber(u"1e309"), SolveError);
    EXPECT_THROW(parseNumber(u"-1e99999999999999999999"), SolveError);
    EXPECT_THROW(parseNumber(testtext::repeated(u"1", 400, u'0')), SolveError);
}

TEST(ParseNumber, ReadsHugeTextsCorrectlyRounded) {
    // A megabyte of digits still rounds like the short form.
    std::u16string many = testtext::repeated(u"0.", 1'000'000, u'0', u"1e1000000");
    // The 1 stands at the 1000001st decimal place and the exponent moves it back by 1000000,
    // leaving 10^-1. Neither the digits nor the exponent may be judged out of range on its own.
    EXPECT_EQ(parseNumber(many), 0.1);
    std::u16string longOnes = testtext::repeated(u"1.", 100'000, u'0', u"1");
    EXPECT_EQ(parseNumber(longOnes), 1.0);
}

// A decimal comma, as many users' locales have it, for streams and for the
// C library alike.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this facet would write 1234567 as 1.234.567, which
    // the checks below would notice.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ParseNumber, IgnoresTheProcessLocale) {
    // The window adopts the user's locale, where the decimal point may be ",".
    // The C library's locale is switched too where the machine has one with a
    // comma; the stream locale always is.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string the pointer refers
    // to.
    const std::string saved = previous ? previous : "C";
    // A locale that is not installed makes setlocale return null and change nothing, so the loop
    // goes on to the next name.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name)) break;
    }
    const std::locale savedGlobal =
        std::locale::global(std::locale(std::locale(), new CommaDecimals));
    // Proves that the comma is in force; otherwise the checks below could pass without testing
    // anything.
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    EXPECT_EQ(parseNumber(u"0.25"), 0.25);
    // The comma ends the number here as in the plain locale, so only the 0 is read.
    EXPECT_EQ(parseNumber(u"0,25"), 0);
    EXPECT_EQ(numberText(0.5), u"0.5");
    EXPECT_EQ(numberText(1234567.0), u"1234567");
    EXPECT_EQ(numberText(std::int64_t{1234567}), u"1234567");
    EXPECT_TRUE(isNumberText(u"1.5"));
    EXPECT_EQ(readWholeNumber(u"2.0"), 2);
    EXPECT_EQ(viaText(1.0 / 3), 0.333333333333333);
    std::locale::global(savedGlobal);
    // Comes after the stream locale, since restoring a named global locale also sets the C
    // library's locale and would overwrite this one.
    std::setlocale(LC_ALL, saved.c_str());
}

// The reader keeps the first 800 significant digits and remembers only
// whether a nonzero one came after them. 1 + 2^-53 lies exactly halfway
// between 1 and the next double; a tie goes to the even neighbour 1, anything
// above it, however far out, goes up.
TEST(ParseNumber, RoundsExactlyAtTheKeptDigitLimit) {
    const std::u16string_view half = u"1.00000000000000011102230246251565404236316680908203125";
    const double above = std::nextafter(1.0, 2.0);
    auto padded = [&](std::size_t digits, std::u16string_view tail,
                      std::u16string_view sign = u"") {
        // `half` with zeros up to `digits` significant digits, then `tail`.
        std::u16string text(sign);
        text.append(half);
        // The size less one leaves out the decimal point: `half` has 55 characters but 54 digits,
        // so padding to 799 adds 745 zeros. `digits` must be at least 54, or the unsigned
        // subtraction wraps around.
        text.append(digits - (half.size() - 1), u'0');
        text.append(tail);
        return text;
    };
    EXPECT_EQ(parseNumber(half), 1.0);
    EXPECT_EQ(parseNumber(padded(799, u"1")), above);  // the 800th digit, kept
    EXPECT_EQ(parseNumber(padded(800, u"1")), above);  // the 801st, dropped but not lost
    EXPECT_EQ(parseNumber(padded(800, u"0")), 1.0);    // dropped zeros change nothing
    EXPECT_EQ(parseNumber(padded(5000, u"1")), above);
    EXPECT_EQ(parseNumber(padded(800, u"1", u"-")), -above);
}

struct RoundCase {
    double x;
    std::optional<std::int32_t> whole;  // nullopt: fails
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << testtext::number(c.x); }

class ToLongTest : public testing::TestWithParam<RoundCase> {};

TEST_P(ToLongTest, RoundsHalfToEvenWithinThirtyTwoBits) {
    const RoundCase& c = GetParam();
    if (c.whole) {
        EXPECT_EQ(toLong(c.x), *c.whole) << c.x;
    } else {
        EXPECT_THROW(toLong(c.x), SolveError) << c.x;
    }
}

// The range is checked after rounding: 2147483647.4 still rounds down to the largest value, while
// 2147483647.5 rounds to the even 2147483648 and fails. At the lower end, -2147483648.4 rounds
// back into range. NaN and infinity fail too.
INSTANTIATE_TEST_SUITE_P(
    Values, ToLongTest,
    testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                    RoundCase{-2.5, -2}, RoundCase{-3.5, -4}, RoundCase{2147483647.4, 2147483647},
                    RoundCase{2147483647.5, std::nullopt}, RoundCase{-2147483648.4, -2147483648},
                    RoundCase{1e10, std::nullopt}, RoundCase{std::nan(""), std::nullopt},
                    RoundCase{std::numeric_limits<double>::infinity(), std::nullopt}));

struct TextCase {
    double x;
    std::u16string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << testtext::number(c.x); }

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(numberText(GetParam().x), GetParam().text) << GetParam().x;
    // Whatever is written reads back as a number.
    EXPECT_TRUE(isNumberText(GetParam().text));
}

// Trailing zeros are dropped after rounding: the root of 2 to fifteen digits is 1.41421356237310,
// written as 1.4142135623731. 999999999999999 is still written out, but 1e15 needs a sixteenth
// digit and takes an exponent, which has at least two digits, as in 1e-07. Negative zero loses its
// sign.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(TextCase{2.0, u"2"}, TextCase{-0.0, u"0"}, TextCase{0.5, u"0.5"},
                    TextCase{-0.25, u"-0.25"}, TextCase{std::sqrt(2.0), u"1.4142135623731"},
                    TextCase{1.0 / 3, u"0.333333333333333"},
                    TextCase{2.0 / 3, u"0.666666666666667"}, TextCase{0.1 + 0.2, u"0.3"},
                    TextCase{999999999999999.0, u"999999999999999"},
                    TextCase{-2147483648.0, u"-2147483648"}, TextCase{1e15, u"1e+15"},
                    TextCase{1e-7, u"1e-07"}, TextCase{1.25e300, u"1.25e+300"}));

TEST(NumberText, WritesWholeNumbersPlainly) {
    EXPECT_EQ(numberText(std::int32_t{-5}), u"-5");
    EXPECT_EQ(numberText(std::int32_t{0}), u"0");
    EXPECT_EQ(numberText(std::int64_t{-2147483648}), u"-2147483648");
}

TEST(ViaText, RoundsToTheDigitsShownAndIsIdempotent) {
    EXPECT_EQ(viaText(0.1 + 0.2), 0.3);
    // Shows that the check above means something: as doubles, the sum and 0.3 differ in the last
    // bit.
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(viaText(1.0 / 3), 0.333333333333333);
    for (double x : {1.0 / 3, std::sqrt(2.0), 1e-300, -123.456789012345678, 1e20 / 3}) {
        EXPECT_EQ(viaText(viaText(x)), viaText(x)) << x;
    }
}

struct NumberTextCheck {
    std::u16string text;
    bool isNumber;
};

void PrintTo(const NumberTextCheck& c, std::ostream* os) { *os << boxed(c.text); }

class IsNumberTextTest : public testing::TestWithParam<NumberTextCheck> {};

// The text as a whole must be one number, which need not be an integer: 1.5 passes. Here 3/4 and
// "1 2" are refused, though parseNumber reads 3 and 12 from them; spaces around the number are
// allowed.
TEST_P(IsNumberTextTest, AcceptsOnlyOneWholeNumber) {
    EXPECT_EQ(isNumberText(GetParam().text), GetParam().isNumber) << boxed(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IsNumberTextTest,
    testing::Values(NumberTextCheck{u"", false}, NumberTextCheck{u"0", true},
                    NumberTextCheck{u"12", true}, NumberTextCheck{u"-3", true},
                    NumberTextCheck{u"3/4", false}, NumberTextCheck{u"根号5", false},
                    NumberTextCheck{u"2倍根号3", false}, NumberTextCheck{u"1/-2", false},
                    NumberTextCheck{u"2/1.4142135623731", false}, NumberTextCheck{u" 12 ", true},
                    NumberTextCheck{u"1.5", true}, NumberTextCheck{u".", false},
                    NumberTextCheck{u"1e", false}, NumberTextCheck{u"1e+5", true},
                    NumberTextCheck{u"1 2", false}, NumberTextCheck{u"+", false}));

TEST(Truncate, DropsTheFractionTowardZero) {
    EXPECT_EQ(truncate(2.7), 2);
    EXPECT_EQ(truncate(-2.7), -2);
}

// Rounding is half to even: 7.5 becomes 8, so the remainder by 2 is 0, and 6.5 becomes 6, leaving
// 2 by 4. A divisor of 0.4 rounds to 0 and fails like 0 itself. The smallest 32-bit value by -1
// must give 0, although the plain C++ operation is undefined because its quotient overflows.
TEST(WholeMod, RoundsBothOperandsThenKeepsTheSignOfTheDividend) {
    EXPECT_EQ(wholeMod(7, 3), 1);
    EXPECT_EQ(wholeMod(-7, 3), -1);
    EXPECT_EQ(wholeMod(7, -3), 1);
    EXPECT_EQ(wholeMod(7.5, 2), 0);
    EXPECT_EQ(wholeMod(6.5, 4), 2);
    EXPECT_EQ(wholeMod(-6.5, 4), -2);
    EXPECT_EQ(wholeMod(-2147483648.0, -1), 0);
    EXPECT_THROW(wholeMod(5, 0), SolveError);
    EXPECT_THROW(wholeMod(5, 0.4), SolveError);
    EXPECT_THROW(wholeMod(3e9, 7), SolveError);
}

// Pieces are counted from 0, and asking for one past the last fails. A separator of several
// characters, such as 倍根号, is matched as a unit.
TEST(SplitAt, CutsAtEverySeparator) {
    EXPECT_EQ(splitAt(u"3/4", u"/", 0), u"3");
    EXPECT_EQ(splitAt(u"3/4", u"/", 1), u"4");
    EXPECT_EQ(splitAt(u"3/", u"/", 1), u"");
    EXPECT_EQ(splitAt(u"/4", u"/", 0), u"");
    EXPECT_EQ(splitAt(u"1/2/3", u"/", 1), u"2");
    EXPECT_EQ(splitAt(u"3", u"/", 0), u"3");
    EXPECT_EQ(splitAt(u"2倍根号3", u"倍根号", 1), u"3");
    EXPECT_EQ(splitAt(u"aaaa", u"aa", 1), u"");
    EXPECT_THROW(splitAt(u"3", u"/", 1), SolveError);
    EXPECT_THROW(splitAt(u"", u"/", 0), SolveError);
}

TEST(TextPieces, CountCodeUnits) {
    EXPECT_EQ(leftChars(u"sorry1+根号2", 5), u"sorry");
    EXPECT_EQ(leftChars(u"ab", 5), u"ab");
    EXPECT_EQ(leftChars(u"\U0001F600x", 2), u"\U0001F600");  // a surrogate pair is two
    EXPECT_THROW(leftChars(u"ab", -1), SolveError);
}

// Plain floating-point division would give infinity or NaN in these cases; 1e308 by 1e-10 would be
// 1e318, beyond the range of doubles.
TEST(RealArithmetic, FailsOnZeroDivisorsAndOverflow) {
    EXPECT_EQ(divide(7, 2), 3.5);
    EXPECT_THROW(divide(1, 0), SolveError);
    EXPECT_THROW(divide(0, 0), SolveError);
    EXPECT_THROW(divide(1e308, 1e-10), SolveError);
}

// 46340 is the largest number whose square fits in 32 bits; 46341 squared is 2147488281, above
// 2147483647. The smallest value has no positive counterpart.
TEST(CheckedArithmetic, FailsInsteadOfWrapping) {
    EXPECT_EQ(mulChecked(46340, 46340), 2147395600);
    EXPECT_THROW(mulChecked(46341, 46341), SolveError);
    EXPECT_THROW(subChecked(-2147483648, 1), SolveError);
    EXPECT_THROW(negChecked(-2147483648), SolveError);
    EXPECT_EQ(negChecked(-2147483647), 2147483647);
}

struct WholeCase {
    std::u16string text;
    std::optional<std::int32_t> value;  // nullopt: fails
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << boxed(c.text); }

class ReadWholeNumberTest : public testing::TestWithParam<WholeCase> {};

TEST_P(ReadWholeNumberTest, ReadsOnlyWholeNumbersAsTyped) {
    const WholeCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(readWholeNumber(c.text), *c.value) << boxed(c.text);
    } else {
        EXPECT_THROW(readWholeNumber(c.text), SolveError) << boxed(c.text);
    }
}

// The typed digits decide, not their nearest double: 2.0000000000000001 would round to 2 and
// 1e-400 to 0, yet both fail. The exponent is applied before the test for wholeness, so 150e-1 is
// 15 and 1e-1 fails. Leading zeros do not count towards the size, and text after the number is
// ignored, but a text without a leading number fails instead of giving 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadWholeNumberTest,
    testing::Values(
        WholeCase{u"12abc", 12}, WholeCase{u"-3x", -3}, WholeCase{u" - 2", -2},
        WholeCase{u"2.0", 2}, WholeCase{u"1e3", 1000}, WholeCase{u"-0", 0}, WholeCase{u"0.000", 0},
        WholeCase{u"150e-1", 15}, WholeCase{u"-2147483648", -2147483648},
        WholeCase{u"2147483647", 2147483647}, WholeCase{u"0000000000002147483647", 2147483647},
        WholeCase{u"2147483648", std::nullopt}, WholeCase{u"1e10", std::nullopt},
        WholeCase{u"1e999999999999", std::nullopt}, WholeCase{u"2.5", std::nullopt},
        WholeCase{u"0.1", std::nullopt}, WholeCase{u"1e-1", std::nullopt},
        WholeCase{u"2.0000000000000001", std::nullopt}, WholeCase{u"1e-400", std::nullopt},
        WholeCase{u"", std::nullopt}, WholeCase{u"abc", std::nullopt},
        WholeCase{u"-", std::nullopt}, WholeCase{u".", std::nullopt},
        WholeCase{u"   ", std::nullopt}, WholeCase{u"x5", std::nullopt},
        // Sixteen digits: one more block than eight, still far beyond 32 bits.
        WholeCase{u"1234567812345678", std::nullopt}, WholeCase{u"0000000012345678", 12345678},
        WholeCase{u"1234567800000000e-8", 12345678},
        WholeCase{u"12345678.00000001", std::nullopt}));

TEST(FoldFullWidth, ReadsFullWidthFormsAsTheirAsciiTwins) {
    EXPECT_EQ(foldFullWidth(u"－１２／３４．５ｅ＋６"), u"-12/34.5e+6");
    EXPECT_EQ(foldFullWidth(u"\uFF01\uFF5E"), u"!~");  // both ends of the block
    EXPECT_EQ(foldFullWidth(u"1\u30002\u22123"), u"1 2-3");
    // Just outside the block, and everything else, stays as typed.
    EXPECT_EQ(foldFullWidth(u"\uFF00\uFF5F\u00A0\u2013根号"), u"\uFF00\uFF5F\u00A0\u2013根号");
    EXPECT_EQ(foldFullWidth(u""), u"");
}

TEST(CheckTxt, FindsExactSubstrings) {
    EXPECT_TRUE(checkTxt(u"1/2", u"/"));
    EXPECT_FALSE(checkTxt(u"12", u"/"));
    EXPECT_FALSE(checkTxt(u"12", u""));
    EXPECT_FALSE(checkTxt(u"", u""));
    EXPECT_TRUE(checkTxt(u"2倍根号3", u"倍"));
    EXPECT_FALSE(checkTxt(u"abc", u"B"));
}

}  // namespace
}  // namespace zelmora
