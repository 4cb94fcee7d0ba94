// The closed-form core against the step-by-step reference on many thousands
// of generated inputs (fixed seeds, so a failure reproduces). The expected
// texts of single cases are asserted in the unit tests of each procedure.
// Both sides share the number and text conversions and neither's decimals
// are compared, so a fault there passes unseen here; the conversions' and the
// decimals' own tests and the fuzzer are what catch it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arith/conversions.h"
#include "arith/fractions.h"
#include "arith/solveerror.h"
#include "draws.h"
#include "reference.h"
#include "solver/equation.h"
#include "solver/radicalroots.h"
#include "solver/rootvalue.h"
#include "solver/solve.h"
#include "testtext.h"

namespace {

using zelmora::Outcome;
using zelmora::SolveError;
using zelmora::SolveResult;

// ---------------------------------------------------------------------------
// Printing

using zelmora::testdraws::Draws;
using zelmora::testtext::boxed;
using zelmora::testtext::number;
using zelmora::testtext::printable;

// ---------------------------------------------------------------------------
// The two implementations behind one face

struct Procedures {
    // The denominator comes first and the numerator second, the reverse of how a fraction is
    // written.
    std::u16string (*yuefen)(double, double);
    bool (*checkyuefen)(double, double);
    std::u16string (*huajian)(double);
    std::int16_t (*zuixiaogongbeishu)(std::int32_t, std::int32_t, std::int32_t);
    std::int32_t (*zuidagongyueshu)(std::int32_t, std::int32_t, std::int32_t);
    // Both roots as the answer shows them, for √Δ = k√m.
    std::string (*radicalRoots)(std::int32_t a, std::int32_t b, std::int64_t k, std::int64_t m);
    // Reads one whole number, such as the part of a box before its "/"; the fast side binds
    // readWholeNumber here and the reference readWholePiece.
    std::int32_t (*readPiece)(std::u16string_view);
    SolveResult (*solve)(std::u16string_view, std::u16string_view, std::u16string_view);
};

// √Δ as the reference reads it: "根号m" or "k倍根号m".
std::u16string rootText(std::int64_t k, std::int64_t m) {
    // A factor of 1 is left out: k = 1, m = 5 gives 根号5, while k = 2, m = 3 gives 2倍根号3.
    const std::u16string radical = u"根号" + zelmora::numberText(m);
    return k == 1 ? radical : zelmora::numberText(k) + u"倍" + radical;
}

// The closed form takes k and m as numbers, where the reference has to be handed the same root as
// text. Both adapters join the roots with " | " in the order they were returned, so swapped roots
// count as a mismatch.
std::string fastRadicalRoots(std::int32_t a, std::int32_t b, std::int64_t k, std::int64_t m) {
    const auto [x1, x2] = zelmora::radicalRoots(a, b, {k, m});
    return printable(zelmora::answerForm(x1)) + " | " + printable(zelmora::answerForm(x2));
}

// The reference's texts without the marker that heads them.
std::string referenceRadicalRoots(std::int32_t a, std::int32_t b, std::int64_t k, std::int64_t m) {
    // The reference takes each coefficient as a numerator and a denominator; both denominators are
    // 1 because a and b are whole here.
    const auto [x1, x2] = zelmora::reference::radicalRoots(a, 1, b, 1, rootText(k, m));
    const std::u16string_view marker = u"sorry";
    // A text without the marker must not pass unnoticed. "no marker" can equal no fast result,
    // since those contain " | " or are the failure text, so it surfaces as a mismatch.
    if (!x1.starts_with(marker) || !x2.starts_with(marker)) return "no marker";
    return printable(x1.substr(marker.size())) + " | " + printable(x2.substr(marker.size()));
}

// Filled by position, so the entries must follow the order of the members of Procedures.
const Procedures kFast{&zelmora::yuefen,          &zelmora::checkyuefen,
                       &zelmora::huajian,         &zelmora::zuixiaogongbeishu,
                       &zelmora::zuidagongyueshu, &fastRadicalRoots,
                       &zelmora::readWholeNumber, &zelmora::solve};
// The address of this object is its identity: solved() compares against it to tell which side is
// running. Pass it by reference, since a copy would be taken for the fast side.
const Procedures kReference{
    &zelmora::reference::yuefen,          &zelmora::reference::checkyuefen,
    &zelmora::reference::huajian,         &zelmora::reference::zuixiaogongbeishu,
    &zelmora::reference::zuidagongyueshu, &referenceRadicalRoots,
    &zelmora::reference::readWholePiece,  &zelmora::reference::solve};

// Stands for every SolveError whatever its message, so two sides that fail for different reasons
// still agree.
const std::string kFails = "SolveError";

// One call of one procedure, and what it gave as a comparable text: the
// result, or "SolveError".
struct Call {
    // Shown only when the two sides differ; it spells out the arguments so that the call can be
    // repeated by hand.
    std::string label;
    // Takes the implementation as a parameter, so the same closure with the same arguments runs on
    // both sides. The closures capture by value because they outlive the function that built them.
    std::function<std::string(const Procedures&)> run;
};

// Turns a SolveError into a comparable text. Other exceptions are not caught: they leave the test
// and fail it rather than pass as an agreed failure.
template <class F>
std::string outcomeOf(F f) {
    try {
        return f();
    } catch (const SolveError&) {
        return kFails;
    }
}

Call yuefen(double den, double num) {
    return {"yuefen(" + number(den) + ", " + number(num) + ")", [=](const Procedures& p) {
                return outcomeOf([&] { return printable(p.yuefen(den, num)); });
            }};
}

// The answer is spelled out as a word so that a bool and a failure share one text form and can be
// compared like the other procedures' results.
Call checkyuefen(double den, double num) {
    return {"checkyuefen(" + number(den) + ", " + number(num) + ")", [=](const Procedures& p) {
                return outcomeOf(
                    [&] { return std::string(p.checkyuefen(den, num) ? "true" : "false"); });
            }};
}

Call huajian(double n) {
    return {"huajian(" + number(n) + ")", [=](const Procedures& p) {
                return outcomeOf([&] { return printable(p.huajian(n)); });
            }};
}

Call zuixiaogongbeishu(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {"zuixiaogongbeishu(" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                std::to_string(z) + ")",
            [=](const Procedures& p) {
                return outcomeOf([&] { return std::to_string(p.zuixiaogongbeishu(x, y, z)); });
            }};
}

// The third argument is passed on unchanged, even where it is negative or far above x and y; the
// test relies on that to try limits of every kind.
Call zuidagongyueshu(std::int32_t x, std::int32_t y, std::int32_t limit) {
    return {"zuidagongyueshu(" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                std::to_string(limit) + ")",
            [=](const Procedures& p) {
                return outcomeOf([&] { return std::to_string(p.zuidagongyueshu(x, y, limit)); });
            }};
}

// The label shows the arguments as the reference receives them, with the two denominators of 1 and
// the root as text, although the fast side is given k and m.
Call radicalRoots(std::int32_t a, std::int32_t b, std::int64_t k, std::int64_t m) {
    return {
        "radicalRoots(" + std::to_string(a) + ", 1, " + std::to_string(b) + ", 1, " +
            boxed(rootText(k, m)) + ")",
        [=](const Procedures& p) { return outcomeOf([&] { return p.radicalRoots(a, b, k, m); }); }};
}

// The closure owns the piece. The procedures take a string_view, which would dangle if it pointed
// at the caller's temporary.
Call readPiece(std::u16string piece) {
    return {"readWholeNumber(" + boxed(piece) + ")", [=](const Procedures& p) {
                return outcomeOf([&] { return std::to_string(p.readPiece(piece)); });
            }};
}

// The part before the colon is the outcome's name, and the generated-box test cuts it off there to
// count endings, so the separator must stay as it is.
std::string describe(const SolveResult& result) {
    return std::string(zelmora::outcomeName(result.outcome)) + ": " + printable(result.text);
}

// No outcomeOf here: solve reports failure through the outcome in its result, so that outcome and
// its text are compared, and a SolveError that escaped would fail the test.
Call solve(std::u16string a, std::u16string b, std::u16string c) {
    return {"solve(" + boxed(a) + ", " + boxed(b) + ", " + boxed(c) + ")",
            [=](const Procedures& p) { return describe(p.solve(a, b, c)); }};
}

// A solve call whose reference result is already known, so the reference
// does not run twice.
Call solved(std::u16string a, std::u16string b, std::u16string c, const SolveResult& reference) {
    Call call = solve(std::move(a), std::move(b), std::move(c));
    // The old run is copied into fast before the assignment replaces it; capturing call itself
    // would make the closure call itself. The known result is stored as text, so the SolveResult
    // need not outlive this function.
    call.run = [fast = call.run, known = describe(reference)](const Procedures& p) {
        return &p == &kReference ? known : fast(p);
    };
    return call;
}

// ---------------------------------------------------------------------------
// Generated cases

// Compares both implementations on `count` calls from `next`; stops reporting
// after a handful of mismatches so that one fault does not bury the log.
// `observe` sees each reference result.
template <class Next, class Observe = void (*)(const std::string&)>
void expectAgreement(
    int count, Next next, Observe observe = [](const std::string&) {}) {
    // Counts all mismatches, including those past the reporting limit, so the final check can
    // state the true total.
    int mismatches = 0;
    for (int i = 0; i < count; ++i) {
        // Drawn once and then run on both sides, so a random generator behind next cannot hand
        // them different arguments.
        const Call call = next();
        const std::string fast = call.run(kFast);
        const std::string reference = call.run(kReference);
        observe(reference);
        if (fast != reference) {
            ++mismatches;
            // With 25 mismatches the first 10 are printed in full and the check after the loop
            // reports 25.
            if (mismatches <= 10) {
                ADD_FAILURE() << call.label << "\n      fast: " << fast
                              << "\n reference: " << reference;
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << count << " generated calls";
}

// Runs every call of a finite list.
void expectAgreement(const std::vector<Call>& calls) {
    // Advances once per call of next, which runs exactly calls.size() times, so the index stays
    // inside the list; an empty list runs nothing and passes.
    std::size_t at = 0;
    expectAgreement(static_cast<int>(calls.size()), [&] { return calls[at++]; });
}

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

TEST(Differential, YuefenOnSmallAndOddArguments) {
    std::vector<Call> calls;
    // All 81 × 81 sign and size combinations, zero denominators and zero numerators included.
    for (int den = -40; den <= 40; ++den) {
        for (int num = -40; num <= 40; ++num) calls.push_back(yuefen(den, num));
    }
    // Denominators that are not whole take the step-by-step path literally;
    // huge ones fail only once a reduction is needed.
    for (double den : {0.5, -0.5, 2.5, -2.5, 1.25, 0.3, 0.1 + 0.2, 7.5, -12.5, 1e300, -3e9, 3e9,
                       -2147483648.0, 2147483647.5}) {
        // 0.1 + 0.2 is a different double from 0.3, so the two test whether nearly equal
        // denominators are treated alike on both sides.
        for (int num = -12; num <= 12; ++num) calls.push_back(yuefen(den, num));
    }
    // The two 32-bit limits, values half a unit beyond them, and small halves, where conversion to
    // a whole number has to round or refuse.
    for (double num : {2147483647.0, -2147483648.0, 2147483647.5, -2147483648.5, 0.5, 1.5, -2.5}) {
        for (int den : {-4, -1, 0, 1, 2, 6}) {
            // A negative denominator over a huge positive numerator would
            // make the reference count to 2^31.
            if (den < 0 && num > 1e9) continue;
            calls.push_back(yuefen(den, num));
        }
    }
    // Numbers built from repeated small primes, so that a reduction takes
    // several passes (each pass takes every factor out once).
    Draws draws(4);
    // Yields ± a product of up to seven primes from 2, 3, 5 and 7. It starts from 1 or −1 and only
    // multiplies, so it is never zero.
    auto smooth = [&] {
        std::int64_t n = draws.below(2) ? -1 : 1;
        for (auto f = draws.below(8); f > 0; --f) {
            // Repeated entries are weights: 2 is drawn three times in seven and 3 twice, which
            // makes repeated factors common.
            const int prime = std::array{2, 2, 2, 3, 3, 5, 7}[draws.below(7)];
            // A factor that would pass 4000 is skipped, not the rest of the loop: at 7·7·7·7 =
            // 2401 even a 2 would give 4802, so the number stays as it is.
            if (std::abs(n * prime) <= 4000) n *= prime;
        }
        return static_cast<double>(n);
    };
    for (int i = 0; i < 400; ++i) calls.push_back(yuefen(smooth(), smooth()));
    expectAgreement(calls);
}

TEST(Differential, CheckyuefenOnSmallAndOddArguments) {
    std::vector<Call> calls;
    // Covers 61 × 61 whole pairs, so either argument can be zero, negative, or equal to the other
    // up to sign.
    for (int p = -30; p <= 30; ++p) {
        for (int q = -30; q <= 30; ++q) calls.push_back(checkyuefen(p, q));
    }
    for (double p : {0.5, -0.5, 2.5, -2.5, 6.5, -6.5, 1e10, -1e10}) {
        // A whole form beyond 32 bits fails as soon as it is read.
        for (double q : {-6.0, -4.0, -2.5, 0.0, 2.0, 4.0, 6.5, 1e10})
            calls.push_back(checkyuefen(p, q));
    }
    expectAgreement(calls);
}

TEST(Differential, HuajianOnRangesSquaresAndLimits) {
    std::vector<Call> calls;
    for (int n = -300; n <= 3000; ++n) calls.push_back(huajian(n));
    // 2.5 and 3.5 tell rounding rules apart: ties to even give 2 and 4, ties away from zero give 3
    // and 4. 2147395600.4 lies just above 46340², and others fall around or beyond the 32-bit
    // limits.
    for (double n :
         {2.5, 3.5, -0.4, 0.5, 1.5, 7.9, 2147395600.4, -2147483648.4, 2147483647.5, 1e10, -1e10}) {
        calls.push_back(huajian(n));
    }
    // The LL suffixes make the sums near the lower limit 64-bit, as the values will be held,
    // before they become doubles, which represent them exactly.
    for (std::int64_t n :
         std::vector<std::int64_t>{kMin32, kMin32 + 1LL, kMin32 + 2LL, kMin32 + 4LL, -1073741824,
                                   -1073741823, -4 * 46340, -12, -8, -16, -36, -72}) {
        calls.push_back(huajian(static_cast<double>(n)));
    }
    // Perfect squares and small multiples of them up to the 32-bit limit:
    // cheap for the reference, which only counts to each square factor and
    // then to the square-free rest.
    Draws draws(20261216);
    for (int i = 0; i < 300; ++i) {
        const std::int64_t k = draws.between(2, 46340);
        const std::int64_t m = draws.between(1, 30);
        // The product is formed in 64 bits and dropped if it passes the 32-bit limit, so fewer
        // than 300 calls may be added. 46340²·1 = 2147395600 is kept and 46340²·2 is not; for k up
        // to 8460 every m up to 30 fits.
        if (k * k * m <= kMax32) calls.push_back(huajian(static_cast<double>(k * k * m)));
    }
    // 46340 is the largest number whose square fits: 46341² = 2147488281 is already past
    // 2147483647.
    for (std::int64_t k : {46340LL, 46339LL, 46337LL, 32768LL, 32767LL, 65536LL / 2, 2LL, 3LL}) {
        calls.push_back(huajian(static_cast<double>(k * k)));
    }
    expectAgreement(calls);
}

TEST(Differential, ZuixiaogongbeishuOnSmallAndLimitArguments) {
    std::vector<Call> calls;
    // 21³ = 9261 triples, so that zeros and signs occur in every position and combination.
    for (int x = -10; x <= 10; ++x) {
        for (int y = -10; y <= 10; ++y) {
            for (int z = -10; z <= 10; ++z) calls.push_back(zuixiaogongbeishu(x, y, z));
        }
    }
    // The result is a 16-bit number, hence values around that limit: 32767 is the last that fits,
    // 2·16384 = 32768 is one past it and 181·191 = 34571 well past. The 32-bit limits are tried in
    // different positions.
    for (auto [x, y, z] : std::vector<std::array<std::int32_t, 3>>{{181, 191, 1},
                                                                   {32767, 1, 1},
                                                                   {-32767, 1, 1},
                                                                   {32768, 1, 1},
                                                                   {2, 16384, 1},
                                                                   {128, 256, 255},
                                                                   {kMax32, 1, 1},
                                                                   {kMin32, 1, 1},
                                                                   {1, kMin32, 0},
                                                                   {40000, 0, 1},
                                                                   {1, 1, kMin32}}) {
        calls.push_back(zuixiaogongbeishu(x, y, z));
    }
    expectAgreement(calls);
}

TEST(Differential, ZuidagongyueshuOnRandomAndLimitArguments) {
    Draws draws(7);
    expectAgreement(20000, [&] {
        // x and y are drawn in statements of their own. As arguments of one call their order of
        // evaluation would be unspecified, and the same seed could give different cases.
        const auto x = static_cast<std::int32_t>(draws.between(-60, 150));
        const auto y = static_cast<std::int32_t>(draws.between(-60, 150));
        // The range runs below zero and past 150, the largest x or y, so the limit is sometimes
        // useless, sometimes binding and sometimes out of reach.
        return zuidagongyueshu(x, y, static_cast<std::int32_t>(draws.between(-5, 160)));
    });
    // Zeros and the extremes of 32 bits, which the random ranges above do not reach or rarely
    // combine. kMin32 matters because its absolute value does not fit in 32 bits.
    expectAgreement({zuidagongyueshu(kMin32, 6, 4), zuidagongyueshu(kMin32, kMin32, 5),
                     zuidagongyueshu(0, 0, 5), zuidagongyueshu(6, kMin32, kMax32),
                     zuidagongyueshu(-6, 0, kMin32), zuidagongyueshu(120, 90, kMax32),
                     zuidagongyueshu(0, 1, 5)});
}

TEST(Differential, RadicalRootsOnNormalisedEquations) {
    std::vector<Call> calls;
    for (int a = -8; a <= 8; ++a) {
        // With a = 0 there is no quadratic, and the divisor 2a would be zero.
        if (a == 0) continue;
        for (int b = -24; b <= 24; ++b) {
            // Primes hold no square factor, so k√m is already in lowest form, as the label √Δ =
            // k√m requires.
            for (int m : {2, 3, 5, 7}) {
                // Many of these share factors with b and 2a, so the answer has to be reduced: a =
                // 2, b = 4, k = 2 gives (−4 ± 2√m)/4, which is (−2 ± √m)/2.
                for (int k : {1, 2, 3, 4, 6, 8, 12}) calls.push_back(radicalRoots(a, b, k, m));
            }
        }
    }
    // −b and 2a at the edge of what the discriminant's overflow tests let
    // through.
    for (std::int32_t a : {536870911, -536870911, 1, -1}) {
        for (std::int32_t b : {46340, -46340, 2, 0}) {
            calls.push_back(radicalRoots(a, b, 1, 2));
            calls.push_back(radicalRoots(a, b, 2, 2));
        }
    }
    expectAgreement(calls);
}

// Box texts of every kind: plain and decorated whole numbers, fractions with
// signs, limits, coefficients chosen to give a rational root, the bad inputs
// the reading refuses and random text.
class BoxGenerator {
public:
    // The same seed gives the same sequence of boxes, so a failing case can be produced again by
    // rerunning the test.
    explicit BoxGenerator(std::uint32_t seed) : m_draws(seed) {}

    // Never a box the calculator reads as a whole equation («x x» is x²):
    // the reference reads coefficients only, and equations have tests of
    // their own.
    std::array<std::u16string, 3> next() {
        // One box that holds an equation discards all three and draws again, so the boxes of a
        // triple always come from the same attempt.
        for (;;) {
            // About three triples in ten come from chosen rational roots, since independent boxes
            // seldom give a perfect-square discriminant. The braces around the three box() calls
            // fix their order from left to right, which keeps the drawn sequence reproducible.
            std::array<std::u16string, 3> boxes =
                chance(0.3) ? decorate(rationalRoots()) : std::array{box(), box(), box()};
            if (!zelmora::holdsEquation(boxes[0], 0) && !zelmora::holdsEquation(boxes[1], 1) &&
                !zelmora::holdsEquation(boxes[2], 2))
                return boxes;
        }
    }

private:
    bool chance(double p) { return m_draws.chance(p); }
    // Both ends are included.
    std::int64_t uniform(std::int64_t lo, std::int64_t hi) { return m_draws.between(lo, hi); }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        // The list must not be empty, or the range would end at −1. The result refers into the
        // list, so when the list is a temporary the caller has to copy or use it within the same
        // expression.
        return items[static_cast<std::size_t>(uniform(0, std::int64_t(items.size()) - 1))];
    }

    static std::u16string text(std::int64_t v) { return zelmora::numberText(v); }

    std::int64_t coefficient() {
        // Values at which intermediate steps reach 32 bits: 46340² fits and 46341² does not,
        // 4·536870911 fits and 4·536870912 does not, and 2147483648 is itself out of range.
        static const std::vector<std::int64_t> kLimits{
            0,         1,         -1,         2,          46340,      -46340,        46341,
            -46341,    32767,     -32768,     32768,      2147483647, -2147483648LL, 2147483648LL,
            536870911, 536870912, -536870912, 1073741823, 23170,      -23170,        23171,
            11585,     4,         -4};
        if (chance(0.12)) return pick(kLimits);
        // The spread is chosen first, each with equal chance, so small numbers dominate: a spread
        // of 3 leaves only seven values, which makes zeros and equal coefficients frequent.
        const std::int64_t range = pick(std::vector<std::int64_t>{3, 12, 60, 400});
        return uniform(-range, range);
    }

    // The same whole number, typed in one of the ways that still read as it.
    std::u16string wholeText(std::int64_t v) {
        // Six of the ten draws decorate the number; the other four fall to the default and leave
        // it plain.
        switch (uniform(0, 9)) {
            case 0:
                // A negative number keeps its own sign, as "+-5" would no longer be the same
                // number.
                return (v >= 0 ? u"+" : u"") + text(v);
            case 1:
                return text(v) + u".0";
            case 2:
                return text(v) + u"e0";
            case 3:
                // The added zero and the exponent cancel: 12 becomes 120e-1.
                return text(v) + u"0e-1";
            case 4:
                return text(v) + pick(std::vector<std::u16string>{u"abc", u"x", u"根号", u"."});
            case 5:
                // The zeros go between the sign and the digits, −5 becoming -005, so the sign is
                // written by hand and the digits come from −v.
                return (v < 0 ? u"-00" + text(-v) : u"00" + text(v));
            default:
                return text(v);
        }
    }

    std::u16string fraction() {
        const std::int64_t num = uniform(-12, 12);
        std::int64_t den = uniform(-9, 9);
        // A zero denominator is kept only once in ten draws and otherwise becomes 1, so division
        // by zero occurs without crowding out usable fractions.
        if (den == 0 && !chance(0.1)) den = 1;
        // Only the numerator is decorated, so forms such as 7e0/3 occur; the denominator is plain
        // but may be negative.
        return wholeText(num) + u"/" + text(den);
    }

    std::u16string oddText() {
        // Inputs where reading is delicate: stray or repeated signs and points, incomplete
        // exponents, full-width digits and signs, unusual blanks, and numbers beyond a double. As
        // doubles, 1e-400 becomes 0, 1e400 overflows and 2.0000000000000001 equals 2.
        static const std::vector<std::u16string> kOdd{u"abc",
                                                      u"x",
                                                      u"-",
                                                      u".",
                                                      u"   ",
                                                      u"/4",
                                                      u"3/",
                                                      u"2.5",
                                                      u"0.1",
                                                      u"1e-1",
                                                      u"1.5/2",
                                                      u"1/2/3",
                                                      u"2.0000000000000001",
                                                      u"1e-400",
                                                      u"1e400",
                                                      u"１",
                                                      u"\r5",
                                                      u"5\r",
                                                      u"1e",
                                                      u"1e+",
                                                      u"e5",
                                                      u"--3",
                                                      u"+-3",
                                                      u"3..4",
                                                      u"1.2.3",
                                                      u"-0",
                                                      u"0.0",
                                                      u".0",
                                                      u"5.",
                                                      u"-.5",
                                                      u"2/-4",
                                                      u"-2/-4",
                                                      u"0/5",
                                                      u"6/0",
                                                      u"1E1",
                                                      u"1e1/1e1",
                                                      u"根号5",
                                                      u"2倍根号3",
                                                      u"\u3000"
                                                      u"3",
                                                      u"３／４",
                                                      u"－３",
                                                      u"\u2212"
                                                      u"2",
                                                      u"１／２／３",
                                                      u"２．５",
                                                      u"１２ａｂｃ",
                                                      u"\uFF00"
                                                      u"1",
                                                      u"3\u00A0",
                                                      u"\n-\t2\n",
                                                      u"1e9",
                                                      u"1e10",
                                                      u"4.000000000000000000000000000001",
                                                      u"40000000000000000000000e-22"};
        return pick(kOdd);
    }

    std::u16string randomText() {
        // Mostly characters that occur in valid input, so random strings often come close to a
        // number. 根 and 号 are separate entries, which lets the radical word appear broken.
        static const std::u16string kAlphabet = u"0123456789.+-eE/ \t\nx倍根号";
        std::u16string out;
        // The length, one to seven characters, is drawn once before the loop; the characters are
        // then drawn one by one.
        for (std::int64_t n = uniform(1, 7); n > 0; --n) {
            out.push_back(kAlphabet[static_cast<std::size_t>(uniform(0, kAlphabet.size() - 1))]);
        }
        return out;
    }

    std::u16string box() {
        // One roll splits the kinds: half whole numbers, a quarter fractions, 13% odd texts and
        // 11% random ones. The last hundredth returns before blanks is reached. m_draws.fraction()
        // is the random number, not the fraction() of this class.
        const double roll = m_draws.fraction();
        std::u16string out;
        if (roll < 0.5) {
            out = wholeText(coefficient());
        } else if (roll < 0.75) {
            out = fraction();
        } else if (roll < 0.88) {
            out = oddText();
        } else if (roll < 0.99) {
            out = randomText();
        } else {
            return u"";
        }
        return blanks(std::move(out));
    }

    // a·x² + b·x + c = t·(q1·x − p1)(q2·x − p2): a perfect-square discriminant.
    std::array<std::u16string, 3> rationalRoots() {
        // The roots are p1/q1 and p2/q2. Both q start at 1 and t is never 0, so a cannot vanish.
        const std::int64_t p1 = uniform(-9, 9), q1 = uniform(1, 6);
        const std::int64_t p2 = uniform(-9, 9), q2 = uniform(1, 6);
        const std::int64_t t = pick(std::vector<std::int64_t>{1, -1, 2, -3});
        // With t = 1, p1 = 3, q1 = 2, p2 = −1, q2 = 1 this gives 2, −1, −3, that is (2x − 3)(x +
        // 1), with discriminant 1 + 24 = 25. In general it is (t·(q1·p2 − q2·p1))², zero when the
        // roots coincide.
        return {text(t * q1 * q2), text(-t * (q1 * p2 + q2 * p1)), text(t * p1 * p2)};
    }

    std::array<std::u16string, 3> decorate(std::array<std::u16string, 3> boxes) {
        // Each box gets its own chance of a blank, so a triple may have none, one or several.
        for (std::u16string& b : boxes) b = blanks(std::move(b));
        return boxes;
    }

    std::u16string blanks(std::u16string s) {
        if (!chance(0.15)) return s;
        const char16_t blank = pick(std::vector<char16_t>{u' ', u'\t', u'\n'});
        // The position may be the start, the end or anywhere between, so the blank can also fall
        // inside a number or next to a sign or slash.
        s.insert(s.begin() + uniform(0, static_cast<std::int64_t>(s.size())), blank);
        return s;
    }

    // One stream feeds every choice, so adding or removing a draw anywhere changes all later cases
    // for the same seed.
    Draws m_draws;
};

// Inputs whose reference run stays short; costlier ones are drawn again.
constexpr std::uint64_t kReferenceSteps = 200'000;

TEST(Differential, SolveOnGeneratedBoxes) {
    BoxGenerator generator(1216);
    // How the reference ended, to see that the generator reaches every
    // ending and both answer layouts.
    std::map<std::string, int> endings;
    expectAgreement(
        50000,
        [&] {
            // Repeats until the reference finishes within its step budget, so the 50000 counts
            // compared triples and not attempts.
            for (;;) {
                auto [a, b, c] = generator.next();
                if (const auto expected =
                        zelmora::reference::solveWithin(a, b, c, kReferenceSteps)) {
                    // Hands over the result just computed, so that the comparison runs only the
                    // fast side anew.
                    return solved(a, b, c, *expected);
                }
            }
        },
        [&](const std::string& reference) {
            std::string ending = reference.substr(0, reference.find(':'));
            // Answers are counted in two groups, by whether the text contains a radical, because
            // the two are laid out differently.
            if (ending == "answer") {
                ending +=
                    reference.find("根号") == std::string::npos ? " (rational)" : " (irrational)";
            }
            ++endings[ending];
        });
    std::string summary;
    for (const auto& [ending, count] : endings) {
        summary += ending + ": " + std::to_string(count) + "  ";
    }
    // Printed on success too, so a shift in how often each ending occurs can be seen before one
    // disappears.
    std::cout << "[ endings ] " << summary << "\n";
    // The split makes answers count for two of the five endings. If a change to the generator or
    // the step budget leaves one out, this fails even though both sides agree.
    EXPECT_EQ(endings.size(), 5u) << summary;
}

TEST(Differential, ReadingOnGeneratedPieces) {
    BoxGenerator generator(99);
    expectAgreement(20000, [&] {
        auto boxes = generator.next();
        // Without a slash find gives npos and substr keeps the whole box: "3/4" yields "3", "12"
        // stays "12", and "/4" yields an empty piece. Only the first box of each triple is used.
        const std::u16string& box = boxes[0];
        // The text before the first "/" is a numerator piece as it stands.
        return readPiece(box.substr(0, box.find(u'/')));
    });
}

}  // namespace
