#pragma once

#include <string>
#include <vector>

// What a command-line tool gets from its platform, the same on every one:
// arguments as UTF-8 and standard streams that carry bytes unchanged.
namespace zelmora::tools {

// The arguments after the program's name, as UTF-8. On Windows they are
// read as UTF-16 from the command line itself, so text outside the ANSI
// code page (full-width «３／４») arrives whole in any code page; elsewhere
// argv already holds the bytes as typed.
std::vector<std::string> arguments(int argc, char** argv);

// Standard input and output carry bytes unchanged from here on. On Windows
// they are put in binary mode: no CR is written before a line feed, and a
// Ctrl-Z byte (0x1A) read is a byte like any other instead of the end of the
// input. Elsewhere they already are so.
void useBinaryStandardStreams();

}  // namespace zelmora::tools
