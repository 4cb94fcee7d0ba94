#include "console.h"

#include <iostream>

#ifdef _WIN32
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "utf.h"
#else
#include <unistd.h>
#include <csignal>
#endif

namespace zelmora::tools {

namespace {

std::vector<std::string> argvAsIs(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool writeBytes(std::FILE* stream, std::string_view text) {
    // An empty view may hold no buffer at all, which fwrite must not get.
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        return false;
    return std::ferror(stream) == 0;
}

bool readFailure = false;

// Lines as bytes, through iostreams: the fastest portable way to read a
// stream of unknown length line by line.
bool readByteLine(std::string& line) {
    if (std::getline(std::cin, line)) return true;
    readFailure = std::cin.bad();
    return false;
}

}  // namespace

bool flush(std::FILE* stream) { return std::fflush(stream) == 0; }

bool readFailed() { return readFailure; }

#ifdef _WIN32

namespace {

HANDLE handleOf(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

// GetConsoleMode succeeds only on a console's own handles: not on pipes,
// files or NUL (which _isatty takes for a terminal).
bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

bool writeConsole(HANDLE console, std::u16string_view text) {
    // In pieces, as older consoles refuse a write of more than 64 KB; never
    // between the two halves of a surrogate pair.
    constexpr std::size_t kPiece = 8192;
    while (!text.empty()) {
        std::size_t size = std::min(text.size(), kPiece);
        if (size < text.size() && text[size - 1] >= 0xD800 && text[size - 1] < 0xDC00) --size;
        DWORD written = 0;
        if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(size), &written, nullptr) ||
            written == 0) {
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

// What the console typed and no line has taken yet.
std::u16string typed;
bool typingEnded = false;

bool readConsoleLine(HANDLE console, std::string& line) {
    for (;;) {
        const std::size_t end = typed.find(u'\n');
        if (end != std::u16string::npos || (typingEnded && !typed.empty())) {
            const std::u16string taken = typed.substr(0, end);
            typed.erase(0, end == std::u16string::npos ? typed.size() : end + 1);
            if (!taken.empty() && taken.front() == u'\x1A') {
                typingEnded = true;
                typed.clear();
                return false;
            }
            line = toUtf8(taken);
            return true;
        }
        if (typingEnded) return false;
        wchar_t buffer[1024];
        DWORD count = 0;
        if (!ReadConsoleW(console, buffer, 1024, &count, nullptr)) {
            readFailure = true;
            return false;
        }
        if (count == 0) typingEnded = true;
        typed.append(buffer, buffer + count);  // wchar_t is a UTF-16 code unit here
    }
}

}  // namespace

std::vector<std::string> arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return argvAsIs(argc, argv);  // out of memory: the ANSI ones
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) {
        // wchar_t is a UTF-16 code unit on Windows.
        const std::wstring_view argument(wide[i]);
        utf8.push_back(toUtf8(std::u16string(argument.begin(), argument.end())));
    }
    LocalFree(wide);
    return utf8;
}

void useBinaryStandardStreams() {
    std::ios::sync_with_stdio(false);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

bool write(std::FILE* stream, std::string_view text) {
    const HANDLE handle = handleOf(stream);
    if (!isConsole(handle)) return writeBytes(stream, text);
    if (flush(stream) && writeConsole(handle, fromUtf8(text))) return true;
    errno = EIO;  // WriteConsoleW sets only GetLastError
    return false;
}

bool inputIsTerminal() { return isConsole(GetStdHandle(STD_INPUT_HANDLE)); }

int consoleProcesses() {
    DWORD ids[2];
    // The count of all of them, even when more than the list holds.
    return static_cast<int>(GetConsoleProcessList(ids, 2));
}

void waitForKey() {
    if (inputIsTerminal()) _getwch();
}

bool readLine(std::string& line) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    return isConsole(input) ? readConsoleLine(input, line) : readByteLine(line);
}

#else

std::vector<std::string> arguments(int argc, char** argv) { return argvAsIs(argc, argv); }

void useBinaryStandardStreams() {
    std::ios::sync_with_stdio(false);
    std::signal(SIGPIPE, SIG_IGN);
}

bool write(std::FILE* stream, std::string_view text) { return writeBytes(stream, text); }

bool inputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

int consoleProcesses() { return 0; }

void waitForKey() {}

bool readLine(std::string& line) { return readByteLine(line); }

#endif

}  // namespace zelmora::tools
