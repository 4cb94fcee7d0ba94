#pragma once

#include <QString>
#include <string_view>

// Every word the windows show or say: captions, messages, the help
// text, and what screen readers hear (names and descriptions). The answer
// and the solver's own messages are the solver's (solver/solve.h); the
// roots as decimals are written beside them (solver/decimalroots.h).
// Changing a wording here changes it everywhere the window uses it.
namespace zelmora::windowtexts {

// The main window.
inline constexpr std::u16string_view kTitle = u"Zelmora";
// Short: screen readers say it again each time the window gets the focus
// back, after every message.
inline constexpr std::u16string_view kDescription = u"一元二次方程计算器";
inline constexpr std::u16string_view kHint = u"①化为一般形式②输入abc的值③计算抄答案！";  // Label6
inline constexpr std::u16string_view kSignHint = u"（负数需要带符号）";                  // Label2
inline constexpr std::u16string_view kHelpCaption = u"鼠标移动到此处查看帮助";           // Label7
// Label7's tooltip.
inline constexpr std::u16string_view kHelp =
    u"注意，如果a、b、c的值为小数，需要用“/”符号转换为分数，如：1.11请用/"
    u"符号转换为111/100分数形式输入，才能准确计算，小数暂不支持";

// The coefficient boxes: their names, and the description each takes with
// its letter for %1.
inline constexpr std::u16string_view kBoxA = u"二次项系数 a";
inline constexpr std::u16string_view kBoxB = u"一次项系数 b";
inline constexpr std::u16string_view kBoxC = u"常数项 c";
inline constexpr std::u16string_view kBoxDescription =
    u"方程 ax²+bx+c=0 中的%1：整数或分数，如 -3、1/2；也可以输入整个方程，如 (2x+1)²=9；按回车计算";
// The first line of the answer's tooltip and description when the equation
// was typed whole into a box: «方程：(2x + 1)² = 9».
QString typedEquation(const QString& shown);
// The equation row's pieces ("X", "2", "+", "x+", "= 0") as a screen reader
// reads them, in one piece.
inline constexpr std::u16string_view kEquationReading = u"方程 a·x² + b·x + c = 0";

// The Compute button: its caption at rest, and while a message is up.
inline constexpr std::u16string_view kIdle = u"计算";
inline constexpr std::u16string_view kWorking = u"计算中...";
inline constexpr std::u16string_view kComputeDescription = u"解方程，答案显示在下方";

// The answer label: its caption before any answer (and after a failure),
// and its name for screen readers.
inline constexpr std::u16string_view kNoAnswer = u"答案";
inline constexpr std::u16string_view kAnswerName = u"答案";
inline constexpr std::u16string_view kAnswerDescription = u"计算后在这里显示方程的两个根和判别式";

inline constexpr std::u16string_view kCopy = u"复制结果";
inline constexpr std::u16string_view kCopyDescription = u"把答案复制到剪贴板";
inline constexpr std::u16string_view kAbout = u"关于";  // Label3
inline constexpr std::u16string_view kAboutDescription = u"打开“关于计算器”窗口";
inline constexpr std::u16string_view kExit = u"退出";  // Label4
inline constexpr std::u16string_view kExitDescription = u"关闭计算器";

// Message boxes: their title and their one button (also the About window's).
inline constexpr std::u16string_view kMessageTitle = u"提示";
inline constexpr std::u16string_view kOk = u"确定";

// The About window.
inline constexpr std::u16string_view kAboutTitle = u"关于计算器";
inline constexpr std::u16string_view kAboutHeading = u"关于Zelmora(Beta)";             // Label1
inline constexpr std::u16string_view kFeatures = u"本计算器功能：";                    // Label8
inline constexpr std::u16string_view kFeatureFractions = u"①支持分数输入计算功能";     // Label9
inline constexpr std::u16string_view kFeatureRadicals = u"②无理数结果分数、根号显示";  // Label10
inline constexpr std::u16string_view kLimits =
    u"注意：程序计算功能有限，上限没有经过测量";  // Label2
inline constexpr std::u16string_view kOkDescription = u"关闭“关于计算器”窗口";

// The worked solution: the two menu items (on the answer, and added to a
// box's own menu), the second line of the answer's tooltip, and the 解题过程
// window with its buttons.
inline constexpr std::u16string_view kViewSteps = u"查看解题过程";
inline constexpr std::u16string_view kCopySteps = u"复制解题过程";
inline constexpr std::u16string_view kStepsHint = u"双击、右键或按 Ctrl+I 查看解题过程";
inline constexpr std::u16string_view kStaleStepsHint =
    u"双击、右键或按 Ctrl+I 查看刚才计算的方程的解题过程";
inline constexpr std::u16string_view kStepsTitle = u"解题过程";
inline constexpr std::u16string_view kMethods = u"解法";  // the tab list of methods
inline constexpr std::u16string_view kStepsCopy = u"复制";
inline constexpr std::u16string_view kStepsCopyDescription = u"把解题过程复制到剪贴板";
inline constexpr std::u16string_view kStepsClose = u"关闭";
inline constexpr std::u16string_view kStepsCloseDescription = u"关闭“解题过程”窗口";
// What a screen reader says once the steps are copied, wherever from.
inline constexpr std::u16string_view kStepsCopied = u"已复制解题过程";
// The shown method's lines as LaTeX or MathML, one line each, for pasting
// into programs that typeset them (Word, WPS, LibreOffice).
inline constexpr std::u16string_view kCopyLatex = u"复制为 LaTeX";
inline constexpr std::u16string_view kCopyMathML = u"复制为 MathML";
inline constexpr std::u16string_view kLatexCopied = u"已复制为 LaTeX";
inline constexpr std::u16string_view kMathMLCopied = u"已复制为 MathML";
// The worked solution on paper: the menu items, the page's title before
// the equation, what shows beside 复制 once written, and the messages when
// it cannot be (%1 the file, %2 the reason).
inline constexpr std::u16string_view kPrint = u"打印…";
inline constexpr std::u16string_view kExportPdf = u"导出 PDF…";
inline constexpr std::u16string_view kSolveEquation = u"解方程 ";
inline constexpr std::u16string_view kPdfExported = u"已导出 PDF";
inline constexpr std::u16string_view kPdfFilter = u"PDF 文件 (*.pdf)";
inline constexpr std::u16string_view kPdfNotStarted = u"无法开始写 PDF";
inline constexpr std::u16string_view kPdfNotWritten =
    u"无法写入文件“%1”：%2\n解题过程没有导出，请换一个文件夹或文件名再试。";
inline constexpr std::u16string_view kPrintNotStarted = u"无法开始打印：打印机没有准备好。";
inline constexpr std::u16string_view kPrintFailed =
    u"Windows 没能打印这个 PDF 文件。请用“导出 PDF…”保存解题过程，再用其他程序打开并打印。";
inline constexpr std::u16string_view kNoPdfPrinter =
    u"这台电脑上没有可以打印 PDF 文件的程序。请用“导出 PDF…”保存解题过程，再用其他程序打开并打印。";
// What the keys to the steps say before the first Compute.
inline constexpr std::u16string_view kNoStepsYet = u"还没有计算，没有解题过程可以查看或复制";
// The 解题过程 window's one line after a Compute with an empty box, the
// box's letter for %1 and its name for %2: «b 框是空的，请输入一次项系数 b».
QString emptyBoxReason(char16_t letter, const QString& boxName);

// The steps text's description: «用配方法解方程的步骤，每行一步», or for lines
// of no method (why a Compute failed) «出错的原因».
QString stepsDescription(const QString& methodName);

// The first line of the answer's tooltip and description while it belongs
// to an earlier equation than the last Compute's, named in its general
// form: «这是之前的方程 x² − 2x + 1 = 0 的答案，刚才计算的方程没有得出答案».
QString staleAnswer(const QString& equation);
// Meanwhile the answer label's name for screen readers, said before the
// answer itself: «上一个方程 x² − 2x + 1 = 0 的答案».
QString staleAnswerName(const QString& equation);
// The same as a heading: the caption above the answer (its equation
// shortened with … where it is long) and the first line of what Copy copies,
// the answer below it: «上一个方程 x² − 2x + 1 = 0 的答案：».
QString staleHeading(const QString& equation);

// The parabola beside the steps: its name for screen readers (%1 the
// function), the caption's parts (%1 which way it opens, %2 the vertex, %3
// the axis, %4 the meeting with the x-axis), a point the picture cannot
// mark (%1 the point), the coordinates screen readers hear after the
// caption, what a dot's tooltip adds, and its menu.
inline constexpr std::u16string_view kGraphName = u"抛物线 %1";
inline constexpr std::u16string_view kOpensUp = u"开口向上";
inline constexpr std::u16string_view kOpensDown = u"开口向下";
inline constexpr std::u16string_view kGraphCaption = u"%1，顶点 %2，对称轴 %3，%4";
inline constexpr std::u16string_view kTwoMeetings = u"与 x 轴有两个交点";
inline constexpr std::u16string_view kOneMeeting = u"与 x 轴有一个交点";
inline constexpr std::u16string_view kNoMeeting = u"与 x 轴没有交点，所以方程没有实数根";
inline constexpr std::u16string_view kYInterceptOutside = u"；与 y 轴的交点 %1 在图外";
inline constexpr std::u16string_view kYInterceptTooClose =
    u"；与 y 轴的交点 %1 离其他点太近，图中未标出";
inline constexpr std::u16string_view kXIntercepts = u"。与 x 轴的交点 %1";
inline constexpr std::u16string_view kYIntercept = u"。与 y 轴的交点 %1";
inline constexpr std::u16string_view kVertexRole = u"顶点";
inline constexpr std::u16string_view kXInterceptRole = u"与 x 轴的交点";
inline constexpr std::u16string_view kYInterceptRole = u"与 y 轴的交点";
inline constexpr std::u16string_view kCopyPicture = u"复制图像";

// What the Copy message box says after Copy: the equation as the boxes held
// it when the copied answer was computed, and what was copied (that answer,
// below its heading while it is stale), lines joined by CR LF.
QString copyMessage(const QString& a, const QString& b, const QString& c, const QString& answer);

}  // namespace zelmora::windowtexts
