#pragma once

#include <QStringList>

// zelmora --pdf FILE A B C, zelmora --pdf FILE --equation TEXT: the worked
// solution by the formula method, with its parabola, written as a one-page
// PDF without a window.
namespace zelmora::app {

// True when the command line asks for a PDF (an argument "--pdf").
bool asksForPdf(int argc, char** argv);

// Before the application is made: a PDF needs no screen, so where no
// platform is asked for (-platform, QT_QPA_PLATFORM) it runs on the
// offscreen one, without a display.
void prepareForPdf(int argc, char** argv);

// Exit codes: 0 written; 2 a wrong command line (with the usage) or input
// that cannot be solved (with the reason); 3 a file that cannot be written.
int runPdfCommand(const QStringList& arguments);

}  // namespace zelmora::app
