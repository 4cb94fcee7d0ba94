#include <gtest/gtest.h>

#include "checkedsteps.h"
#include "reference.h"

namespace zelmora::reference {
namespace {

TEST(ToShort, RoundsHalfToEvenWithinSixteenBits) {
    EXPECT_EQ(toShort(-32768.5), -32768);
    EXPECT_EQ(toShort(32767.4), 32767);
    EXPECT_THROW(toShort(32767.5), SolveError);
    EXPECT_THROW(toShort(-32769), SolveError);
}

TEST(SquareRoot, FailsOnANegativeOperand) {
    EXPECT_EQ(squareRoot(16), 4);
    EXPECT_THROW(squareRoot(-1), SolveError);
}

TEST(AddChecked, FailsInsteadOfWrapping) {
    EXPECT_EQ(addChecked(2147483646, 1), 2147483647);
    EXPECT_THROW(addChecked(2147483647, 1), SolveError);
}

// A run within its budget ends as solve() does; one whose searches would
// run on (huajian counting to about 5 · 10^8) stops when the budget is spent.
TEST(SolveWithin, StopsWhenTheBudgetIsSpent) {
    const auto small = solveWithin(u"1", u"0", u"-2", 1000);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->text, solve(u"1", u"0", u"-2").text);
    EXPECT_FALSE(solveWithin(u"1", u"0", u"-536870909", 200'000));
    // The budget is the run's own: the next run without one is not cut short.
    EXPECT_EQ(solve(u"1", u"0", u"-2").outcome, Outcome::Answer);
}

}  // namespace
}  // namespace zelmora::reference
