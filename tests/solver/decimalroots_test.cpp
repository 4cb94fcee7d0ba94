#include "solver/decimalroots.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "arith/solveerror.h"
#include "draws.h"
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

// A decimal as decimalText writes it, «-2.157962884×10⁻⁵» included.
long double readDecimalText(std::u16string_view text) {
    const std::size_t times = text.find(u"×10");
    if (times == std::u16string_view::npos) return readNumber(text);
    static constexpr std::u16string_view kSuperscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    std::u16string exponent = u"e";
    for (char16_t ch : text.substr(times + 3)) {
        exponent += ch == u'⁻' ? u'-' : static_cast<char16_t>(u'0' + kSuperscripts.find(ch));
    }
    return readNumber(std::u16string(text.substr(0, times)) + exponent);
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
    std::int64_t k = 1;
    if (!coefficient.empty()) {
        k = static_cast<std::int64_t>(readNumber(coefficient.substr(0, coefficient.size() - 1)));
    }
    const auto m = static_cast<std::int64_t>(readNumber(root.substr(radical + 2)));
    const auto p = static_cast<std::int64_t>(readNumber(root.substr(0, sign)));
    const long double term =
        (root[sign] == u'+' ? 1 : -1) * k * std::sqrt(static_cast<long double>(m));
    // p + term where the two do not cancel; where they do (a small root
    // beside a large one), (p² − k²·m) / (p − term) with its numerator exact.
    if ((p < 0) == (term < 0)) return (p + term) / denominator;
    return static_cast<long double>(p * p - k * k * m) / ((p - term) * denominator);
}

// The text after «X1 = » up to the line's end.
std::u16string_view rootLine(std::u16string_view answer, std::u16string_view label) {
    const std::size_t start = answer.find(label) + label.size();
    return answer.substr(start, answer.find(u"\r\n", start) - start);
}

// The rounded root as a number.
long double valueOf(const RoundedRoot& root) {
    return static_cast<long double>(root.significand) * std::pow(10.0L, root.exponent);
}

// A rounded root lies within half a unit of its tenth digit of the exact root
// (a little more for the long double the test computes it in), holds at most
// ten digits, and is exact for a root of 0 and never for an irrational one.
void expectRounded(const RoundedRoot& rounded, long double exact, bool irrational,
                   std::u16string_view what) {
    const long double value = valueOf(rounded);
    ASSERT_TRUE(std::isfinite(value)) << printable(what);
    EXPECT_LT(std::llabs(rounded.significand), 10'000'000'000LL) << printable(what);
    if (exact == 0) {
        EXPECT_TRUE(rounded.significand == 0 && rounded.exact) << printable(what);
        return;
    }
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(exact))) - 9);
    EXPECT_LE(std::fabs(value - exact), unit * 0.500001L)
        << printable(what) << ": " << static_cast<double>(value) << " vs "
        << static_cast<double>(exact);
    if (irrational) {
        EXPECT_FALSE(rounded.exact) << printable(what);
    }
}

// The decimals, and their texts, agree with the exact roots the answer shows,
// X1 with X1 and X2 with X2; every decimal is finite.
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
    const std::u16string_view x1 = rootLine(result.text, u"X1 = ");
    const std::u16string_view x2 = rootLine(result.text, u"X2 = ");
    const bool irrational = x1.find(u"根号") != std::u16string_view::npos;
    expectRounded(result.decimals->x1, exactRoot(x1), irrational, what);
    expectRounded(result.decimals->x2, exactRoot(x2), irrational, what);
    for (const RoundedRoot& rounded : {result.decimals->x1, result.decimals->x2}) {
        const long double value = valueOf(rounded);
        EXPECT_LE(std::fabs(readDecimalText(decimalText(rounded)) - value),
                  1e-15L * std::fabs(value))
            << printable(decimalText(rounded));
    }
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
                    EquationCase{u"3", u"0", u"0"},           // b = c = 0: a double root of 0
                    EquationCase{u"-1/2", u"0", u"0"},        // the same after a common denominator
                    EquationCase{u"1", u"0", u"1"},           // no real roots: no decimals
                    EquationCase{u"0", u"2", u"1"}));         // failure: no decimals

TEST(DecimalsOfAnswers, AgreeOnGeneratedEquations) {
    testdraws::Draws draws(20261216);
    const auto whole = [&](std::int32_t limit) { return draws.between(-limit, limit); };
    const auto box = [&](std::int32_t limit) {
        std::u16string text;
        for (char ch : std::to_string(whole(limit))) text += static_cast<char16_t>(ch);
        if (draws.below(4) == 0) {
            text += u'/';
            for (char ch : std::to_string(draws.between(1, 40))) text += static_cast<char16_t>(ch);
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
            const std::int32_t la = limits[draws.below(4)], lc = limits[draws.below(4)];
            expectDecimalsMatchAnswer(box(la), box(draws.below(2) ? 100 : 46340), box(lc));
        }
        if (HasFailure()) return;
    }
}

struct NearTieCase {
    std::int32_t a, b, c;
    std::u16string text;
};

void PrintTo(const NearTieCase& t, std::ostream* os) {
    *os << t.a << ", " << t.b << ", " << t.c << " → " << printable(t.text);
}

class NearTies : public testing::TestWithParam<NearTieCase> {};

// Both estimates: with a double, as long double is with MSVC, far more
// roots lie where only the exact comparisons decide.
constexpr Estimate kEstimates[] = {Estimate::LongDouble, Estimate::Double};

const char* estimateName(Estimate estimate) {
    return estimate == Estimate::Double ? "double estimate" : "long double estimate";
}

TEST_P(NearTies, AreRoundedOnceFromTheExactRoot) {
    for (Estimate estimate : kEstimates) {
        EXPECT_EQ(
            decimalRootsText(decimalRoots(GetParam().a, GetParam().b, GetParam().c, estimate)),
            GetParam().text)
            << estimateName(estimate);
    }
}

// Roots within a millionth of a unit of the tenth digit from a midpoint, where
// rounding a double to ten digits goes wrong (the first twelve did), and
// rational roots exactly on one, which go away from zero. Found by a search
// over equations the calculator answers; each expected text is the root
// computed with Python's decimal module to 80 digits, rounded ROUND_HALF_UP
// to ten significant digits and written as decimalText writes it. The comment
// gives the start of the root nearest its midpoint.
const NearTieCase kNearTies[] = {
    {135, -799, -522,
     u"化成小数：X1 ≈ 6.512269537，X2 ≈ -0.593751018"},  // X1 = 6.5122695365000001539083
    {3920, -23566, -21112,
     u"化成小数：X1 ≈ 6.803360308，X2 ≈ -0.7916256146"},  // X1 = 6.8033603084999998832735
    {7724, -23905, -44547,
     u"化成小数：X1 ≈ 4.404361915，X2 ≈ -1.309462899"},  // X1 = 4.4043619154999989060645
    {-45198, 2006, 2551,
     u"化成小数：X1 ≈ -0.216415127，X2 ≈ 0.2607976219"},  // X2 = 0.2607976218500000105566
    {515714, 21653, -19,
     u"化成小数：X1 ≈ 0.000859866811，X2 ≈ -0.04284631666"},  // X2 = -0.042846316664999998400
    {-54423, 38367, -5,
     u"化成小数：X1 ≈ 0.000130344427，X2 ≈ 0.7048473305"},  // X1 = 0.0001303444269500000080
    {-885484, 24374, -20,
     u"化成小数：X1 ≈ 0.0008465836469，X2 ≈ 0.02667960542"},  // X1 = 0.0008465836469499999841
    {76, 2213, -28,
     u"化成小数：X1 ≈ 0.01264701492，X2 ≈ -29.13106807"},  // X1 = 0.0126470149249999994900
    {-83, 26533, 2154,
     u"化成小数：X1 ≈ -0.08116131857，X2 ≈ 319.7558601"},  // X1 = -0.081161318574999995889
    {23114, -51, -28,
     u"化成小数：X1 ≈ 0.03592569364，X2 ≈ -0.03371923867"},  // X1 = 0.0359256936350000005785
    {-531552, 707, 55,
     u"化成小数：X1 ≈ -0.009528732108，X2 ≈ 0.01085879953"},  // X1 = -0.009528732108499999916
    {-546267, -93, 79,
     u"化成小数：X1 ≈ -0.01211114378，X2 ≈ 0.01194089737"},  // X1 = -0.012111143784999999619
    {-68, 2517, -1956,
     u"化成小数：X1 ≈ 0.7941542745，X2 ≈ 36.22055161"},  // X1 = 0.7941542744500000011417
    {55, 37, -2634,
     u"化成小数：X1 ≈ 6.592131842，X2 ≈ -7.264859114"},  // X1 = 6.5921318415000000502224
    {2545, 1056, -46,
     u"化成小数：X1 ≈ 0.03975217823，X2 ≈ -0.4546834159"},  // X2 = -0.454683415949999985572
    {3, 913, -264203,
     u"化成小数：X1 ≈ 181.3334999，X2 ≈ -485.6668333"},  // X2 = -485.6668332500000416354
    {-51, -18484, 1957,
     u"化成小数：X1 ≈ -362.537217，X2 ≈ 0.1058444408"},  // X2 = 0.1058444408499999293539
    {-594853, 34658, -2,
     u"化成小数：X1 ≈ 5.776400353×10⁻⁵，X2 ≈ 0.05820536991"},  // X1 = 0.0000577640035250000107
    {-167858847, -14869, 2,
     u"化成小数：X1 ≈ -0.0001620882933，X2 ≈ 7.350791602×10⁻⁵"},   // X2 = 0.0000735079160249999930
    {32768, -1, 0, u"化成小数：X1 ≈ 3.051757813×10⁻⁵，X2 = 0"},    // X1 = 0.000030517578125
    {-32768, -1, 0, u"化成小数：X1 ≈ -3.051757813×10⁻⁵，X2 = 0"},  // X1 = -0.000030517578125
    {1024, -35866, 0, u"化成小数：X1 ≈ 35.02539063，X2 = 0"},      // X1 = 35.025390625
    {-10240, -3245, 0, u"化成小数：X1 ≈ -0.3168945313，X2 = 0"},   // X1 = -0.31689453125
};

INSTANTIATE_TEST_SUITE_P(Roots, NearTies, testing::ValuesIn(kNearTies));

// Equations written by nearties.py at build time: a root within a
// thousandth of a unit of its tenth digit from a midpoint or a ten-digit
// value, or exactly on one, with both roots rounded by Python's decimal
// module to 120 digits. Each line: a b c, then significand, exponent and
// exactness of X1 and of X2.
struct GeneratedNearTie {
    std::int32_t a = 0, b = 0, c = 0;
    DecimalRoots roots;
};

std::optional<GeneratedNearTie> parseNearTie(std::string_view line) {
    std::int64_t fields[9];
    const char* next = line.data();
    const char* const end = line.data() + line.size();
    for (std::int64_t& field : fields) {
        while (next < end && *next == ' ') ++next;
        const auto [stop, ec] = std::from_chars(next, end, field);
        if (ec != std::errc()) return std::nullopt;
        next = stop;
    }
    const auto root = [&](int first) {
        return RoundedRoot{fields[first], static_cast<int>(fields[first + 1]),
                           fields[first + 2] != 0};
    };
    return GeneratedNearTie{static_cast<std::int32_t>(fields[0]),
                            static_cast<std::int32_t>(fields[1]),
                            static_cast<std::int32_t>(fields[2]),
                            {root(3), root(6)}};
}

std::string rootText(const RoundedRoot& root) {
    return std::to_string(root.significand) + "e" + std::to_string(root.exponent) +
           (root.exact ? " exactly" : "");
}

bool sameRoot(const RoundedRoot& x, const RoundedRoot& y) {
    return x.significand == y.significand && x.exponent == y.exponent && x.exact == y.exact;
}

TEST(NearTies, GeneratedSetIsRoundedOnceFromTheExactRoots) {
    std::ifstream file(ZELMORA_NEAR_TIES_FILE, std::ios::binary);
    ASSERT_TRUE(file) << "no " << ZELMORA_NEAR_TIES_FILE << " (written when the tests are built)";
    int count = 0, failures = 0;
    for (std::string line; std::getline(file, line) && failures < 10; ++count) {
        const std::optional<GeneratedNearTie> tie = parseNearTie(line);
        ASSERT_TRUE(tie) << "line " << count + 1 << ": " << line;
        for (Estimate estimate : kEstimates) {
            const DecimalRoots got = decimalRoots(tie->a, tie->b, tie->c, estimate);
            const bool same = sameRoot(got.x1, tie->roots.x1) && sameRoot(got.x2, tie->roots.x2);
            EXPECT_TRUE(same) << tie->a << ", " << tie->b << ", " << tie->c << " with "
                              << estimateName(estimate) << ": X1 " << rootText(got.x1) << ", X2 "
                              << rootText(got.x2) << "; want X1 " << rootText(tie->roots.x1)
                              << ", X2 " << rootText(tie->roots.x2);
            failures += same ? 0 : 1;
        }
    }
    EXPECT_GE(count, 3000);
}

// Beyond what the calculator answers, the contract holds for every 32-bit
// coefficient: here 4ac needs 65 bits and the largest root is above 2^31.
// Expected texts as for the table above.
TEST(DecimalRoots, HoldForTheWholeThirtyTwoBitRange) {
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(decimalRootsText(decimalRoots(kLeast, kLeast, kMost)),
              u"化成小数：X1 ≈ -1.618033989，X2 ≈ 0.6180339885");
    EXPECT_EQ(decimalRootsText(decimalRoots(kMost, kLeast, kLeast)),
              u"化成小数：X1 ≈ 1.618033989，X2 ≈ -0.6180339888");
    EXPECT_EQ(decimalRootsText(decimalRoots(1, kLeast, kLeast)),
              u"化成小数：X1 ≈ 2147483649，X2 ≈ -0.9999999995");
}

TEST(DecimalRoots, FailForAnEquationWithoutTwoRealRoots) {
    EXPECT_THROW(decimalRoots(0, 2, 1), SolveError);
    EXPECT_THROW(decimalRoots(1, 0, 1), SolveError);
}

struct TextCase {
    RoundedRoot root;
    std::u16string text;
};

void PrintTo(const TextCase& t, std::ostream* os) {
    *os << t.root.significand << "e" << t.root.exponent << " → " << printable(t.text);
}

class DecimalTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DecimalTextTest, WritesTheDigitsAsStudentsDo) {
    EXPECT_EQ(decimalText(GetParam().root), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTextTest,
    testing::Values(TextCase{{2224744871, -9}, u"2.224744871"},
                    TextCase{{-2247448714, -10}, u"-0.2247448714"}, TextCase{{0, 0}, u"0"},
                    TextCase{{75, -2}, u"0.75"}, TextCase{{2, 0}, u"2"},
                    TextCase{{-4634, 1}, u"-46340"}, TextCase{{5, 9}, u"5000000000"},
                    TextCase{{1234567891, -13}, u"0.0001234567891"},  // still positional
                    TextCase{{-2157962884, -14}, u"-2.157962884×10⁻⁵"},
                    TextCase{{3, -12}, u"3×10⁻¹²"}, TextCase{{1, 10}, u"1×10¹⁰"},
                    TextCase{{9999999999, 6}, u"9.999999999×10¹⁵"}));

TEST(DecimalRootsText, SaysEqualsOnlyForAnExactRoot) {
    EXPECT_EQ(decimalRootsText(*solve(u"1", u"-3", u"2").decimals), u"化成小数：X1 = 2，X2 = 1");
    EXPECT_EQ(decimalRootsText(*solve(u"4", u"-3", u"0").decimals), u"化成小数：X1 = 0.75，X2 = 0");
    EXPECT_EQ(decimalRootsText(*solve(u"3", u"-1", u"0").decimals),
              u"化成小数：X1 ≈ 0.3333333333，X2 = 0");
    EXPECT_EQ(decimalRootsText(*solve(u"2", u"-4", u"-1").decimals),
              u"化成小数：X1 ≈ 2.224744871，X2 ≈ -0.2247448714");
    // 1/8192 has exactly ten digits, 1/65536 twelve.
    EXPECT_EQ(decimalRootsText(*solve(u"8192", u"-1", u"0").decimals),
              u"化成小数：X1 = 0.0001220703125，X2 = 0");
    EXPECT_EQ(decimalRootsText(*solve(u"65536", u"-1", u"0").decimals),
              u"化成小数：X1 ≈ 1.525878906×10⁻⁵，X2 = 0");
    // a·x² = 0: both roots 0, never 0/0.
    EXPECT_EQ(decimalRootsText(*solve(u"-7/3", u"0", u"0").decimals), u"化成小数：X1 = 0，X2 = 0");
}

}  // namespace
}  // namespace zelmora
