#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "math/linear.h"
#include "solver/solve.h"
#include "ui/look/coretext.h"
#include "ui/print/linedrawer.h"
#include "ui/print/solutionpage.h"

#ifdef ZELMORA_HAVE_PRINT_SUPPORT
#include <QPrinter>
#endif

using namespace zelmora;

namespace {

// A whole equation far longer than a line: its steps repeat it, wrapped
// over many lines, and do not fit the page at the usual sizes.
QString longEquation() {
    QStringList terms;
    for (int k = 1; k <= 150; ++k) terms << QStringLiteral("(x+%1)(x-%1)").arg(k);
    return terms.join(QLatin1Char('+')) + QStringLiteral("+x=0");
}

#if defined(ZELMORA_PDFINFO) && defined(ZELMORA_PDFTOTEXT)
QString withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// What poppler's tool prints for the PDF, or why it could not.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)").arg(program, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What the page says in words, in order from the title down: the title, the
// method, and each line's words between its math. The math itself is set
// typeset, its fractions over three rows of text, so its parts are checked
// apart (numbersOf).
QStringList expectedText(const print::Solution& solution) {
    QStringList expected{print::titleOf(solution), solution.method};
    for (const math::Row& row : solution.lines) {
        for (const math::Node& node : row)
            if (node.kind == math::Kind::Words) expected << qs(node.text);
    }
    return expected;
}

// Every number and letter written in the lines, at any depth.
void addTermsOf(const math::Row& row, QStringList& out) {
    for (const math::Node& node : row) {
        if (node.kind == math::Kind::Number || node.kind == math::Kind::Letter)
            out << qs(node.text);
        for (const math::Row& inner : node.rows) addTermsOf(inner, out);
    }
}

// The first number or letter of the lines that the text lacks; "" for none.
QString termMissingFrom(const QString& extracted, const print::Solution& solution) {
    QStringList terms;
    for (const math::Row& row : solution.lines) addTermsOf(row, terms);
    const QString text = withoutBlanks(extracted);
    for (const QString& term : terms)
        if (!text.contains(term)) return QStringLiteral("missing term: ") + term;
    return QString();
}

// Where the text read back from the PDF leaves the expected lines, in
// order, blanks and line breaks aside; "" when it holds them all.
QString missingFrom(const QString& extracted, const QStringList& expected) {
    const QString text = withoutBlanks(extracted);
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = text.indexOf(withoutBlanks(line), from);
        if (at < 0) return QStringLiteral("not found after offset %1: %2").arg(from).arg(line);
        from = at + withoutBlanks(line).size();
    }
    return QString();
}

#endif

// Checks that the PDF at file is one A4 page holding the solution's text.
void checkPdf(const QString& file, const print::Solution& solution) {
#if defined(ZELMORA_PDFINFO) && defined(ZELMORA_PDFTOTEXT)
    const QString info = run(QStringLiteral(ZELMORA_PDFINFO), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString text = run(QStringLiteral(ZELMORA_PDFTOTEXT), {file, QStringLiteral("-")});
    const QString missing = missingFrom(text, expectedText(solution));
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral("\n") + text));
    const QString term = termMissingFrom(text, solution);
    QVERIFY2(term.isEmpty(), qPrintable(term + QStringLiteral("\n") + text));
#else
    Q_UNUSED(solution);
    QVERIFY(QFileInfo(file).size() > 0);
    QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
#endif
}

}  // namespace

class tst_PrintPage : public QObject {
    Q_OBJECT
private slots:
    void pdfHoldsTheSolution_data();
    void pdfHoldsTheSolution();
    void unwritableFileSaysWhy();
    void printerPaintsTheSamePage();
    void fileNameIsSafe_data();
    void fileNameIsSafe();
    void commandLine_data();
    void commandLine();

private:
    QTemporaryDir m_dir;
};

void tst_PrintPage::pdfHoldsTheSolution_data() {
    QTest::addColumn<QString>("equation");  // typed, or empty for the boxes
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("title");
    QTest::newRow("2, -4, -1") << QString() << QStringList{"2", "-4", "-1"}
                               << QStringLiteral("解方程 2x² − 4x − 1 = 0");
    QTest::newRow("3/4, -3, 2") << QString() << QStringList{"3/4", "-3", "2"}
                                << QStringLiteral("解方程 (3/4)x² − 3x + 2 = 0");
    QTest::newRow("no real roots")
        << QString() << QStringList{"1", "0", "1"} << QStringLiteral("解方程 x² + 1 = 0");
    // Wrapped over many lines, it fits only once the type and the picture
    // are made smaller.
    QTest::newRow("long typed equation")
        << longEquation() << QStringList{}
        << QStringLiteral("解方程 (x + 1)(x − 1) + (x + 2)(x − 2)");
}

void tst_PrintPage::pdfHoldsTheSolution() {
    QFETCH(QString, equation);
    QFETCH(QStringList, boxes);
    QFETCH(QString, title);
    const SolveResult result =
        equation.isEmpty()
            ? solve(view(boxes[0]), view(boxes[1]), view(boxes[2]), Detail::WithSteps)
            : solveEquation(view(equation), Detail::WithSteps);
    const std::optional<print::Solution> solution = print::solutionOf(result, Method::Formula);
    QVERIFY(solution);
    QVERIFY(print::titleOf(*solution).startsWith(title));
    const QString file = m_dir.filePath(QStringLiteral("page.pdf"));
    QCOMPARE(print::writePdf(file, *solution, print::pageDrawer()), QString());
    checkPdf(file, *solution);
}

// A folder that is not there: the reason, and no file.
void tst_PrintPage::unwritableFileSaysWhy() {
    const SolveResult result = solve(u"1", u"-3", u"2", Detail::WithSteps);
    const QString file = m_dir.filePath(QStringLiteral("no such folder/page.pdf"));
    const QString reason =
        print::writePdf(file, *print::solutionOf(result, Method::Formula), print::pageDrawer());
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFileInfo::exists(file));
}

void tst_PrintPage::printerPaintsTheSamePage() {
#ifdef ZELMORA_HAVE_PRINT_SUPPORT
    const SolveResult result = solve(u"2", u"-4", u"-1", Detail::WithSteps);
    const print::Solution solution = *print::solutionOf(result, Method::Square);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = m_dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    QVERIFY(print::printOn(printer, solution, print::pageDrawer()));
    checkPdf(file, solution);
#else
    QSKIP("Qt is built without print support here");
#endif
}

void tst_PrintPage::fileNameIsSafe_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("as it is") << QStringLiteral("解方程 2x² − 4x − 1 = 0")
                              << QStringLiteral("解方程 2x² − 4x − 1 = 0.pdf");
    QTest::newRow("a fraction") << QStringLiteral("解方程 x²/2 − x = 3/4")
                                << QStringLiteral("解方程 x²／2 − x = 3／4.pdf");
    QTest::newRow("every unsafe sign") << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j")
                                       << QStringLiteral("a／b＼c：d＊e？f＂g＜h＞i｜j.pdf");
    QTest::newRow("control characters")
        << QStringLiteral("a\tb\nc\x01") << QStringLiteral("abc.pdf");
    QTest::newRow("blanks and dots at the end")
        << QStringLiteral("x = 1. .") << QStringLiteral("x = 1.pdf");
    QTest::newRow("nothing left") << QStringLiteral(" \n.") << QStringLiteral("解题过程.pdf");
    QTest::newRow("long") << QString(200, QLatin1Char('x'))
                          << QString(59, QLatin1Char('x')) + QStringLiteral("….pdf");
}

void tst_PrintPage::fileNameIsSafe() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(print::pdfFileName(title), name);
}

// zelmora --pdf: its exit code and what it says on standard error.
void tst_PrintPage::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");  // FILE stands for a file in a new folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("written");
    QTest::newRow("coefficients") << QStringList{"--pdf", "FILE", "2", "-4", "-1"} << 0 << QString()
                                  << true;
    QTest::newRow("typed equation")
        << QStringList{"--pdf", "FILE", "--equation", "(2x+1)^2=9"} << 0 << QString() << true;
    QTest::newRow("no real roots")
        << QStringList{"--pdf", "FILE", "1", "0", "1"} << 0 << QString() << true;
    QTest::newRow("a = 0") << QStringList{"--pdf", "FILE", "0", "2", "1"} << 2
                           << QStringLiteral("a = 0") << false;
    QTest::newRow("not a number") << QStringList{"--pdf", "FILE", "1", "2", "abc"} << 2
                                  << QStringLiteral("c：abc 不是整数或分数") << false;
    QTest::newRow("empty box") << QStringList{"--pdf", "FILE", "1", "", "2"} << 2
                               << QStringLiteral("请不要输入空值") << false;
    QTest::newRow("unreadable equation") << QStringList{"--pdf", "FILE", "--equation", "3x(x-1=2"}
                                         << 2 << QStringLiteral("缺少右括号") << false;
    QTest::newRow("folder not there")
        << QStringList{"--pdf", "no such folder/page.pdf", "1", "-3", "2"} << 3
        << QStringLiteral("无法写入文件") << false;
    QTest::newRow("too few") << QStringList{"--pdf", "FILE", "1", "2"} << 2
                             << QStringLiteral("用法") << false;
    QTest::newRow("no equation after --equation")
        << QStringList{"--pdf", "FILE", "--equation"} << 2 << QStringLiteral("用法") << false;
    QTest::newRow("unknown option")
        << QStringList{"--pdf", "FILE", "--eq", "x^2=1"} << 2 << QStringLiteral("用法") << false;
}

void tst_PrintPage::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("解方程.pdf"));
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), file);
    QProcess process;
    process.setWorkingDirectory(folder.path());
    // As from a terminal without a display: no platform asked for.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
#ifndef Q_OS_WIN
    environment.remove(QStringLiteral("DISPLAY"));  // Wine draws through it
#endif
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELMORA_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(error));
    QVERIFY2(error.contains(said), qPrintable(error));
    QCOMPARE(QFileInfo::exists(file), written);
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

QTEST_MAIN(tst_PrintPage)
#include "tst_printpage.moc"
