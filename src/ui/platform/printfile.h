#pragma once

#include <QString>

namespace zelmora::platform {

enum class FilePrinted {
    Sent,       // handed to the program the system prints PDF files with
    NoProgram,  // the system has no program that prints PDF files
    Failed,     // the system could not hand it over
};

// Asks the system to print the PDF file at path with its own program for
// PDF files, where Qt has no printing of its own.
FilePrinted printPdfFile(const QString& path);

}  // namespace zelmora::platform
