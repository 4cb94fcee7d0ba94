#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// What a command-line tool gets from its platform, the same on every one:
// arguments as UTF-8, standard streams that carry bytes unchanged, and text
// a console shows as written.
namespace zelmora::tools {

// The arguments after the program's name, as UTF-8. On Windows they are
// read as UTF-16 from the command line itself, so text outside the ANSI
// code page (full-width «３／４») arrives whole in any code page; elsewhere
// argv already holds the bytes as typed.
std::vector<std::string> arguments(int argc, char** argv);

// Standard input and output carry bytes unchanged from here on. On Windows
// they are put in binary mode: no CR is written before a line feed, and a
// Ctrl-Z byte (0x1A) read is a byte like any other instead of the end of the
// input. Elsewhere they already are so. A write to a closed pipe fails like
// any other failed write (elsewhere than Windows SIGPIPE is ignored, which
// would end the program before it could say so).
void useBinaryStandardStreams();

// Writes UTF-8 text to `stream` (stdout or stderr). On Windows a stream that
// is a console gets the text as UTF-16 through WriteConsoleW, so Chinese
// shows whatever the console's code page (936 on Simplified Chinese
// Windows); pipes and files get the bytes as they are. False when the write
// failed; what stdio still holds may fail later, in flush.
bool write(std::FILE* stream, std::string_view text);

// Writes out what `stream` still holds; false when that failed (a full disk,
// a closed pipe).
bool flush(std::FILE* stream);

// True when standard input is a terminal (a console on Windows), where a
// person types the lines.
bool inputIsTerminal();

// The processes attached to this process's console: 1 when Windows created
// the console for this process alone, as when it is double-clicked in
// Explorer; 0 where that cannot be told (no console, or not Windows).
int consoleProcesses();

// Waits until a key is pressed in the console. Returns at once where there
// is none.
void waitForKey();

// Reads standard input up to the next line feed, which is left out; false at
// the end of the input, or when reading failed (then readFailed() is true).
// Bytes as they come, except in a Windows console: there the typed text is
// read as UTF-16 and returned as UTF-8, and a line that starts with Ctrl+Z
// ends the input, as a Windows user expects.
bool readLine(std::string& line);
bool readFailed();

}  // namespace zelmora::tools
