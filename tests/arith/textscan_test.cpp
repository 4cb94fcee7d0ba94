#include "arith/textscan.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmora::textscan {
namespace {

// The bulk scans read 8 code units at a time; every length and every place
// of the interesting unit around those blocks must give the plain answer.
TEST(TextScan, AgreesWithAPlainLoopAcrossBlockBoundaries) {
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            std::u16string zeros(length, u'0');
            if (at < length) zeros[at] = u'7';
            zeros += u"x";
            DigitRun run = digitRun(zeros, 0);
            EXPECT_EQ(run.length, length);
            EXPECT_EQ(run.anyNonzero, at < length);
            if (at < length) {
                EXPECT_EQ(run.firstNonzero, at);
                EXPECT_EQ(run.lastNonzero, at);
            }

            std::u16string blanks(length, u' ');
            if (at < length) blanks[at] = u'-';
            EXPECT_EQ(skipBlanks(blanks, 0), at) << length;

            std::u16string slashes(length, u'/');
            if (at < length) slashes[at] = u'1';
            EXPECT_EQ(count(slashes, u'/'), at < length ? length - 1 : length);
        }
    }
}

TEST(TextScan, HandlesMixedBlanksAndUnitsAboveTheDigits) {
    std::u16string text = u" \t\n \t\n \t\n \t\n \t\n 9";
    EXPECT_EQ(skipBlanks(text, 0), text.size() - 1);
    EXPECT_EQ(skipBlanks(text, text.size()), text.size());
    // Code units that differ from a digit only in their high byte are not digits.
    std::u16string high = u"12345678\u0130\u3030";
    EXPECT_EQ(digitRun(high, 0).length, 8u);
    DigitRun run = digitRun(u"1000000000000000000000000002", 0);
    EXPECT_EQ(run.firstNonzero, 0u);
    EXPECT_EQ(run.lastNonzero, 27u);
}

}  // namespace
}  // namespace zelmora::textscan
