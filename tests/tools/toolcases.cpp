// Writes generated coefficient lines for zelmora-solve, and next to them the
// JSON lines that the step-by-step reference expects for each, so the tool is
// checked end to end (reading, solving, writing) against an implementation
// that shares none of the closed-form code.
//
//   toolcases LINES EXPECTED [COUNT]
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "draws.h"
#include "reference.h"
#include "utf.h"

namespace {

using zelmora::tools::toUtf8;

class Generator {
public:
    std::u16string box() {
        // Three of the twelve values give whole numbers, two fractions, one each blanks, limits,
        // bad text and zero; the remaining 9 to 11 reach default.
        switch (pick(12)) {
            case 0:
            case 1:
            case 2:
                return whole(-60, 60);
            case 3:
            case 4:
                // The denominator range includes zero and negatives, so texts such as 5/0 and 7/-3
                // can come out.
                return whole(-60, 60) + u"/" + whole(-12, 12);
            case 5:
                return blanked(whole(-60, 60));
            case 6: {
                // Values around 32-bit edges: 46340 squared is 2147395600 and fits a signed int,
                // 46341 squared is 2147488281 and does not.
                static const std::vector<std::u16string> limits = {
                    u"46340",       u"-46340",     u"46341",     u"32767",
                    u"1/32767",     u"1/181",      u"1/191",     u"2147483647",
                    u"-2147483648", u"2147483648", u"536870911", u"536870912"};
                return limits[pick(limits.size())];
            }
            case 7: {
                static const std::vector<std::u16string> bad = {
                    u"",    u" ",     u"2.5", u"0.1",   u"1e-1", u"abc",   u"-",
                    u".",   u"1/2/3", u"/4",  u"3/",    u"3/0",  u"1.5/2", u"12abc",
                    u"-3x", u"2.0",   u"1e3", u"根号5", u"２",   u"+7"};
                return bad[pick(bad.size())];
            }
            case 8:
                return u"0";
            default:
                return whole(-9, 9);
        }
    }

private:
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(m_draws.below(n)); }
    std::u16string whole(int low, int high) {
        const std::string digits = std::to_string(m_draws.between(low, high));
        // Widening char by char is enough, since to_string of an int yields only ASCII digits and
        // a minus.
        return std::u16string(digits.begin(), digits.end());
    }
    std::u16string blanked(std::u16string text) {
        // A text of n characters has n + 1 insertion points, so -12 may become "- 12" or "-1 2"
        // before the outer blanks are added.
        text.insert(pick(text.size() + 1), u" ");
        return u" " + text + u" ";
    }
    // The fixed seed makes each run repeat the same draws.
    zelmora::testdraws::Draws m_draws{20261216};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: toolcases LINES EXPECTED [COUNT]\n");
        return 2;
    }
    const int count = argc > 3 ? std::atoi(argv[3]) : 20000;
    // Binary mode keeps each '\n' a single byte on Windows too.
    std::ofstream lines(argv[1], std::ios::binary);
    std::ofstream expected(argv[2], std::ios::binary);
    Generator generator;
    // Only written cases count, so a skipped triple is replaced by a new draw. A COUNT that atoi
    // reads as 0 leaves both files empty.
    for (int written = 0; written < count;) {
        std::u16string a = generator.box(), b = generator.box(), c = generator.box();
        // Only what the reference finishes quickly; its searches can run to 2^31.
        const auto finished = zelmora::reference::solveWithin(a, b, c, 200000);
        // Skipping before either file is written keeps line N of EXPECTED the answer to line N of
        // LINES.
        if (!finished) continue;
        const zelmora::SolveResult& result = *finished;
        lines << toUtf8(a) << '\t' << toUtf8(b) << '\t' << toUtf8(c) << '\n';
        nlohmann::json object = {{"outcome", outcomeName(result.outcome)},
                                 {"text", toUtf8(result.text)}};
        expected << object.dump() << '\n';
        ++written;
    }
    return 0;
}
