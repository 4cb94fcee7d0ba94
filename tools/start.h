#pragma once

// What zelmora-solve does when it is started without arguments, from what
// its platform tells (console.h).
namespace zelmora::tools {

enum class Start {
    ReadLines,       // input comes from a pipe or a file: read it, saying nothing
    ReadTypedLines,  // a person types at a terminal: say on standard error that
                     // lines are read and how to end them, then read
    ExplainAndWait,  // a console of its own, as when double-clicked on Windows:
                     // nobody can type arguments there, so explain how the tool
                     // is used and wait for a key instead of reading lines
};

// consoleProcesses as consoleProcesses() counts them: 1 only for a console
// Windows created for this process alone. Input redirected from a file reads
// its lines even then.
constexpr Start startWithoutArguments(bool inputIsTerminal, int consoleProcesses) {
    if (!inputIsTerminal) return Start::ReadLines;
    return consoleProcesses == 1 ? Start::ExplainAndWait : Start::ReadTypedLines;
}

}  // namespace zelmora::tools
