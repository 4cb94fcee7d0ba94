#include "console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <cstdio>
#include <string_view>

#include "utf.h"
#endif

namespace zelmora::tools {

namespace {

std::vector<std::string> argvAsIs(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace

#ifdef _WIN32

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
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

#else

std::vector<std::string> arguments(int argc, char** argv) { return argvAsIs(argc, argv); }

void useBinaryStandardStreams() {}

#endif

}  // namespace zelmora::tools
