/*
 * Turns one command line into a PDF of a worked solution, with all messages going to standard
 * error. The order of calls matters: asksForPdf scans the raw arguments, prepareForPdf may then
 * set the platform variable, which Qt reads while the application object is built, and
 * runPdfCommand works on the list Qt leaves afterwards.
 */
#include "pdfcommand.h"

#include <QDir>
#include <QString>
#include <cstdio>
#include <cstring>

#include "solver/solve.h"
#include "ui/look/coretext.h"
#include "ui/print/linedrawer.h"
#include "ui/print/solutionpage.h"

namespace zelmora::app {
namespace {

constexpr int kWritten = 0;
constexpr int kBadInput = 2;
constexpr int kNotWritten = 3;

const char* const kUsage =
    "用法：zelmora --pdf 文件 a b c\n"
    "      zelmora --pdf 文件 --equation 方程\n"
    "把方程的解题过程（公式法）和抛物线写成一页 PDF 文件，不打开窗口。\n"
    "a、b、c 是整数或分数（如 -3/2）；方程如 \"2x^2-4x-1=0\"。\n";

void say(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

// Finds the flag at any position after the program's name; runPdfCommand is stricter and answers
// with the usage unless it comes first.
bool asksForPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0) return true;
    return false;
}

void prepareForPdf(int argc, char** argv) {
#ifdef Q_OS_WIN
    // The Windows program carries only Qt's windows platform, which runs
    // without showing a window too.
    (void)argc;
    (void)argv;
#else
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

int runPdfCommand(const QStringList& arguments) {
    // The arguments after the program's name, Qt's own taken out already.
    const QStringList args = arguments.mid(1);
    // Only a double dash is refused here, so a negative a such as "-3/2" passes. An unquoted
    // "--equation x^2 =1" also makes five arguments, but its third starts with "--", so it gets
    // the usage instead of being read as coefficients.
    const bool byCoefficients = args.size() == 5 && args[0] == QStringLiteral("--pdf") &&
                                !args[2].startsWith(QStringLiteral("--"));
    const bool byEquation = args.size() == 4 && args[0] == QStringLiteral("--pdf") &&
                            args[2] == QStringLiteral("--equation");
    if ((!byCoefficients && !byEquation) || args[1].isEmpty()) {
        say(QString::fromUtf8(kUsage));
        return kBadInput;
    }
    const SolveResult result =
        byEquation ? solveEquation(view(args[3]), Detail::WithSteps)
                   : solve(view(args[2]), view(args[3]), view(args[4]), Detail::WithSteps);
    // The method students start with.
    const std::optional<print::Solution> solution = print::solutionOf(result, Method::Formula);
    // Checked before writePdf is called, so input without a solution leaves an existing file as it
    // was.
    if (!solution) {
        for (const std::u16string& line : print::failureLines(result))
            say(qs(line) + QLatin1Char('\n'));
        return kBadInput;
    }
    const QString file = args[1];
    const QString reason = print::writePdf(file, *solution, print::pageDrawer());
    if (!reason.isEmpty()) {
        // Both texts go into one arg call, which fills the places in a single pass, so a "%2"
        // within the file name stays as typed.
        say(QStringLiteral("无法写入文件“%1”：%2\n").arg(QDir::toNativeSeparators(file), reason));
        return kNotWritten;
    }
    return kWritten;
}

}  // namespace zelmora::app
