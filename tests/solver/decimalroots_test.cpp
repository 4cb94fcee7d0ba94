#include "solver/decimalroots.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "solver/solve.h"
#include "testtext.h"

namespace zelmora {
namespace {

using zelmora::testtext::printable;

// ASCII digits of a decimal text, for from_chars.
std::string ascii(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += static_cast<char>(c);
    return out;
}

long double readNumber(std::u16string_view text) {
    const std::string digits = ascii(text);
    long double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == digits.data() + digits.size()) << digits;
    return value;
}

// The exact value of a root as the answer writes it: «4», «1/-2»,
// «(2+根号6) /2», «-3+2倍根号2», «(3-2倍根号3) /3».
long double exactRoot(std::u16string_view root) {
    long double denominator = 1;
    if (root.front() == u'(') {
        const std::size_t close = root.find(u") /");
        denominator = readNumber(root.substr(close + 3));
        root = root.substr(1, close - 1);
    }
    const std::size_t radical = root.find(u"根号");
    if (radical == std::u16string_view::npos) {
        const std::size_t slash = root.find(u'/');
        if (slash == std::u16string_view::npos) return readNumber(root);
        return readNumber(root.substr(0, slash)) / readNumber(root.substr(slash + 1));
    }
    const std::size_t sign = root.find_first_of(u"+-", 1);
    const std::u16string_view coefficient = root.substr(sign + 1, radical - sign - 1);
    long double k = 1;
    if (!coefficient.empty())
        k = readNumber(coefficient.substr(0, coefficient.size() - 1));  // drop 倍
    const long double term = k * std::sqrt(readNumber(root.substr(radical + 2)));
    const long double p = readNumber(root.substr(0, sign));
    return (root[sign] == u'+' ? p + term : p - term) / denominator;
}

// The text after «X1 = » up to the line's end.
std::u16string_view rootLine(std::u16string_view answer, std::u16string_view label) {
    const std::size_t start = answer.find(label) + label.size();
    return answer.substr(start, answer.find(u"\r\n", start) - start);
}

void expectClose(long double actual, long double exact, std::u16string_view what) {
    if (exact == 0) {
        EXPECT_EQ(actual, 0) << printable(what);
    } else {
        EXPECT_LE(std::fabs(actual - exact), 1e-9L * std::fabs(exact))
            << printable(what) << ": " << static_cast<double>(actual) << " vs "
            << static_cast<double>(exact);
    }
}

// The decimals, and their ten-digit texts, agree with the exact roots the
// answer shows, X1 with X1 and X2 with X2.
void expectDecimalsMatchAnswer(std::u16string_view a, std::u16string_view b,
                               std::u16string_view c) {
    const SolveResult result = solve(a, b, c);
    const std::u16string what =
        std::u16string(a) + u", " + std::u16string(b) + u", " + std::u16string(c);
    if (result.outcome != Outcome::Answer) {
        EXPECT_FALSE(result.decimals.has_value()) << printable(what);
        return;
    }
    ASSERT_TRUE(result.decimals.has_value()) << printable(what);
    const long double x1 = exactRoot(rootLine(result.text, u"X1 = "));
    const long double x2 = exactRoot(rootLine(result.text, u"X2 = "));
    expectClose(result.decimals->x1, x1, what);
    expectClose(result.decimals->x2, x2, what);
    expectClose(readNumber(decimalText(result.decimals->x1)), x1, what);
    expectClose(readNumber(decimalText(result.decimals->x2)), x2, what);
}

struct EquationCase {
    std::u16string a, b, c;
};

void PrintTo(const EquationCase& e, std::ostream* os) {
    *os << "«" << printable(e.a) << "», «" << printable(e.b) << "», «" << printable(e.c) << "»";
}

class DecimalsOfAnswers : public testing::TestWithParam<EquationCase> {};

TEST_P(DecimalsOfAnswers, AgreeWithTheExactRoots) {
    expectDecimalsMatchAnswer(GetParam().a, GetParam().b, GetParam().c);
}

INSTANTIATE_TEST_SUITE_P(
    Equations, DecimalsOfAnswers,
    testing::Values(EquationCase{u"1", u"-3", u"2"},          // whole roots
                    EquationCase{u"-2", u"1", u"1"},          // «1/-2»
                    EquationCase{u"9", u"-12", u"4"},         // double root
                    EquationCase{u"1", u"-4", u"0"},          // a root of exactly 0
                    EquationCase{u"2", u"-4", u"-1"},         // (2±根号6) /2
                    EquationCase{u"-1", u"2", u"1"},          // negative a, negative denominator
                    EquationCase{u"1", u"0", u"-8"},          // b = 0
                    EquationCase{u"1/2", u"-3/2", u"1"},      // fractions
                    EquationCase{u"1", u"46340", u"1"},       // a tiny root beside a large one
                    EquationCase{u"1", u"-46340", u"-1"},     // the same, mirrored
                    EquationCase{u"536870911", u"0", u"-1"},  // tiny roots of a large a
                    EquationCase{u"1", u"0", u"-536870911"},  // large irrational roots
                    EquationCase{u"1/32767", u"1", u"0"},     // tiny coefficient
                    EquationCase{u"1", u"0", u"1"},           // no real roots: no decimals
                    EquationCase{u"0", u"2", u"1"}));         // failure: no decimals

TEST(DecimalsOfAnswers, AgreeOnGeneratedEquations) {
    std::mt19937 random(20261216);
    const auto whole = [&](std::int32_t limit) {
        return std::uniform_int_distribution<std::int32_t>(-limit, limit)(random);
    };
    const auto box = [&](std::int32_t limit) {
        std::u16string text;
        for (char ch : std::to_string(whole(limit))) text += static_cast<char16_t>(ch);
        if (random() % 4 == 0) {
            text += u'/';
            for (char ch : std::to_string(1 + random() % 40)) text += static_cast<char16_t>(ch);
        }
        return text;
    };
    const auto text = [](std::int64_t n) {
        std::u16string t;
        for (char ch : std::to_string(n)) t += static_cast<char16_t>(ch);
        return t;
    };
    for (int i = 0; i < 20000; ++i) {
        if (i % 4 == 0) {
            // (p·x − q)(r·x − s) = 0: rational roots q/p and s/r.
            const std::int64_t p = whole(300) | 1, q = whole(300), r = whole(300) | 1,
                               s = whole(300);
            expectDecimalsMatchAnswer(text(p * r), text(-(p * s + q * r)), text(q * s));
        } else {
            // Small, large and mixed magnitudes: large a with small c gives
            // tiny roots, large c with small a gives large ones.
            const std::int32_t limits[] = {10, 1000, 46340, 536870911};
            const std::int32_t la = limits[random() % 4], lc = limits[random() % 4];
            expectDecimalsMatchAnswer(box(la), box(random() % 2 ? 100 : 46340), box(lc));
        }
        if (HasFailure()) return;
    }
}

struct TextCase {
    double value;
    std::u16string text;
};

// The value in its shortest exact form, so no two rows print alike.
void PrintTo(const TextCase& t, std::ostream* os) {
    char shortest[32];
    *os << std::string_view(shortest, std::to_chars(shortest, shortest + 32, t.value).ptr) << " → "
        << printable(t.text);
}

class DecimalTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DecimalTextTest, WritesTenSignificantDigits) {
    EXPECT_EQ(decimalText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextTest,
                         testing::Values(TextCase{2.2247448713915890, u"2.224744871"},
                                         TextCase{-0.22474487139158905, u"-0.2247448714"},
                                         TextCase{-0.0, u"0"}, TextCase{0.5, u"0.5"},
                                         TextCase{2, u"2"}, TextCase{-46340, u"-46340"},
                                         TextCase{1.0 / 3, u"0.3333333333"},
                                         TextCase{2.1579628830e-5, u"2.157962883e-05"},
                                         TextCase{1e15, u"1e+15"}));

TEST(ApproximationText, NamesBothRootsInOrder) {
    EXPECT_EQ(approximationText({2.224744871391589, -0.224744871391589}),
              u"近似值：X1 ≈ 2.224744871，X2 ≈ -0.2247448714");
    EXPECT_EQ(approximationText(*solve(u"1", u"-3", u"2").decimals), u"近似值：X1 ≈ 2，X2 ≈ 1");
}

}  // namespace
}  // namespace zelmora
