/*
 * Checks which Start value startWithoutArguments picks from whether input is a terminal and the
 * console's process count. The TEST_P body runs once per StartCase row and compares the result
 * with that row's start.
 */
#include "start.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using zelmora::tools::Start;
using zelmora::tools::startWithoutArguments;

struct StartCase {
    const char* where;
    bool inputIsTerminal;
    // Matters in these rows only with a terminal: 1 expects ExplainAndWait, 0 and 2 expect
    // ReadTypedLines.
    int consoleProcesses;
    Start start;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.where; }

class StartTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartTest, FollowsWhereInputComesFrom) {
    const StartCase& c = GetParam();
    EXPECT_EQ(startWithoutArguments(c.inputIsTerminal, c.consoleProcesses), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, StartTest,
    testing::Values(StartCase{"PipeOrFile", false, 0, Start::ReadLines},
                    StartCase{"UnixTerminal", true, 0, Start::ReadTypedLines},
                    StartCase{"CommandWindowSharedWithCmd", true, 2, Start::ReadTypedLines},
                    StartCase{"DoubleClickedConsoleOfItsOwn", true, 1, Start::ExplainAndWait},
                    // A file redirected into a console of its own is read, as any file.
                    StartCase{"FileInConsoleOfItsOwn", false, 1, Start::ReadLines}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.where); });

}  // namespace
