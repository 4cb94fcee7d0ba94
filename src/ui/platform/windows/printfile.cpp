// Qt 6.4.2 for Windows is built here without print support (rebuilding it
// with it takes too long), so the page is written as a PDF and handed to
// whatever program Windows prints PDF files with, through the shell's
// "print" verb.
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <QDir>

#include "ui/platform/printfile.h"

namespace zelmora::platform {

FilePrinted printPdfFile(const QString& path) {
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"print", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) return FilePrinted::Sent;
    // No program has a "print" verb for .pdf (as under Wine).
    if (result == SE_ERR_NOASSOC || result == SE_ERR_ASSOCINCOMPLETE ||
        result == ERROR_FILE_NOT_FOUND)
        return FilePrinted::NoProgram;
    return FilePrinted::Failed;
}

}  // namespace zelmora::platform
