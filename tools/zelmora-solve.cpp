// zelmora-solve: runs the calculator's Compute without its window.
//
//   zelmora-solve A B C     prints the outcome of one Compute
//   zelmora-solve --equation TEXT
//                           the same for an equation as the book prints it
//                           («(2x + 1)² = 9»), typed into box a
//   zelmora-solve --version prints "zelmora-solve " and the project version
//   zelmora-solve --help    prints the usage (in Chinese) on standard output
//   zelmora-solve < FILE    reads lines of three coefficient texts and
//                           writes one JSON object per line:
//                           {"outcome": "answer"|"empty"|"no_real_roots"|"error",
//                            "text": "<answer or message>"}
//                           and for an answer the roots correctly rounded to
//                           ten significant digits, in the order of X1 and X2:
//                           "x1": 2.224744871, "x2": -0.2247448714
//   --math linear|latex|mathml
//                           the worked solution's lines in that form (and
//                           --steps): the linear text the window shows, or
//                           LaTeX or MathML for typesetting programs
//   --steps                 before A B C or with FILE: an answer or no real
//                           roots also gives its worked solution, printed
//                           after the answer, or in JSON as "steps" (the
//                           lines) and "work" (whole numbers): {"scale": d or
//                           1, "a", "b", "c" (scaled), "delta", and when
//                           delta >= 0 "root_outside", "root_inside" with
//                           √delta = root_outside·√root_inside}, and
//                           "methods": {"square": 配方法, "factor": 因式分解法
//                           when the roots are rational, "root": 直接开平方法
//                           when b = 0}, each with its "steps" and its "work":
//                           square {"h", "k"} with (x + h)² = k, root {"k"}
//                           with x² = k, fractions as [numerator,
//                           denominator] reduced, denominator > 0; factor
//                           {"content", "factors": [[p, q], [r, s]]} with
//                           a x² + b x + c = content·(p x + q)(r x + s);
//                           and "graph", the parabola y = ax² + bx + c of
//                           the typed coefficients: {"opens": "up"|"down",
//                           "vertex": [[hn, hd], [kn, kd]], "y_intercept":
//                           [cn, cd]}, reduced fractions, denominators > 0;
//                           an error gives "reason" (a_zero,
//                           not_whole_or_fraction, zero_denominator,
//                           beyond_range, denominator_too_large, syntax
//                           with "at", the UTF-16 offset of the first sign
//                           not understood, not_quadratic with "degree",
//                           letter) and its explanation as "steps".
//                           A line without a TAB holding «=», x or X
//                           (full-width ones too) is an equation; its
//                           object adds "equation" (as
//                           understood, in the steps' notation) and "boxes"
//                           (the three coefficient texts written). Typed
//                           shapes add to the methods' work: root {"p",
//                           "q", "shape_k", "r"} of k(p x + q)² = r, factor
//                           {"typed_factor"}, the common factor or the two
//                           squares found in the typed equation
//
// A line's three texts are its TAB-separated fields; a blank inside one is
// part of its text («1 2» is 12, as in a box). A line without a TAB and
// without an equation is cut at its runs of blanks (the space and U+3000),
// so «1 -3 2» is three texts too. A line with more or fewer texts, a line of
// blanks or an empty one, gets an error object naming the count:
// {"outcome": "error", "text": "这一行有 4 项，…", "reason": "field_count",
// "fields": 4}. A CR before the line feed is dropped.
//
// Every argument that begins with "--" is an option, save the text after
// --equation; an unknown one, or arguments of another count, print the usage
// on standard error. Exit status: 0 an answer (reading lines: every line was
// answered, whatever its outcome), 1 no real roots, 2 an error or an empty
// box, an unknown option or a wrong count of arguments, 3 a failed write (a
// full disk, a closed pipe) or read, reported on standard error.
//
// Started without arguments at a terminal it says on standard error that it
// reads lines and how to end them, and answers each line as it is typed. In
// a console of its own (double-clicked on Windows) it explains in Chinese how
// it is used and waits for a key instead.
//
// Input and arguments are UTF-8 (on Windows the arguments are read as
// UTF-16, whatever the code page); each malformed sequence reads as U+FFFD.
// Input and output are bytes on every platform: lines end in a line feed
// alone and a Ctrl-Z byte is part of its line. A Windows console is the
// exception: what is typed there is read, and what is written to it shown,
// as UTF-16, and a line starting with Ctrl+Z ends the input.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/conversions.h"
#include "console.h"
#include "math/linear.h"
#include "math/markup.h"
#include "solver/graph.h"
#include "solver/solve.h"
#include "start.h"
#include "utf.h"

namespace {

using zelmora::Outcome;
using zelmora::outcomeName;
using zelmora::tools::fromUtf8;
using zelmora::tools::toUtf8;

// A root as a JSON number with exactly the ten significant digits the window
// offers, written from those digits rather than through a double, whose
// shortest form a JSON library does not always find («221.18261999999999»
// for 221.18262). The notation is the one nlohmann::json gives doubles:
// «2», «-0.2247448714», «0.0001303444269», «3.051757813e-05».
std::string jsonNumber(const zelmora::RoundedRoot& root) {
    if (root.significand == 0) return "0";
    const bool negative = root.significand < 0;
    const std::string digits = std::to_string(negative ? -root.significand : root.significand);
    const auto size = static_cast<int>(digits.size());
    const int point = size + root.exponent;  // the value is 0.digits × 10^point
    std::string text = negative ? "-" : "";
    if (root.exponent >= 0 && point <= 15) {
        text.append(digits).append(static_cast<std::size_t>(root.exponent), '0');
    } else if (point > 0 && point <= 15) {
        const auto whole = static_cast<std::size_t>(point);
        text.append(digits, 0, whole).append(".").append(digits, whole);
    } else if (point > -4 && point <= 0) {
        text.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else {
        text += digits[0];
        if (size > 1) text.append(".").append(digits, 1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "e%+03d", point - 1);
        text += exponent;
    }
    return text;
}

nlohmann::json jsonWork(const zelmora::Work& work) {
    nlohmann::json object = {
        {"scale", work.scale}, {"a", work.a}, {"b", work.b}, {"c", work.c}, {"delta", work.delta}};
    if (work.delta >= 0) {
        object["root_outside"] = work.rootOutside;
        object["root_inside"] = work.rootInside;
    }
    return object;
}

nlohmann::json jsonRatio(const zelmora::Ratio& value) {
    return nlohmann::json::array({value.num, value.den});
}

// How the worked solution's lines are written: --math linear (what the
// window shows and copies), latex or mathml. Chosen once, from the arguments.
enum class LineForm { Linear, Latex, MathML };
LineForm lineForm = LineForm::Linear;

std::string lineText(const zelmora::math::Row& line) {
    switch (lineForm) {
        case LineForm::Latex:
            return toUtf8(zelmora::math::latex(line));
        case LineForm::MathML:
            return toUtf8(zelmora::math::mathml(line));
        case LineForm::Linear:
            break;
    }
    return toUtf8(zelmora::math::linear(line));
}

nlohmann::json jsonLines(const std::vector<zelmora::math::Row>& lines) {
    nlohmann::json array = nlohmann::json::array();
    for (const zelmora::math::Row& line : lines) array.push_back(lineText(line));
    return array;
}

nlohmann::json jsonLines(const std::vector<std::u16string>& lines) {
    nlohmann::json array = nlohmann::json::array();
    for (const std::u16string& line : lines) array.push_back(toUtf8(line));
    return array;
}

nlohmann::json jsonMethods(const zelmora::Steps& steps) {
    nlohmann::json methods = nlohmann::json::object();
    methods["square"] = {
        {"steps", jsonLines(steps.square.lines)},
        {"work", {{"h", jsonRatio(steps.square.h)}, {"k", jsonRatio(steps.square.k)}}}};
    if (const auto& f = steps.factor.factors) {
        const nlohmann::json factors = {{f->p, f->q}, {f->r, f->s}};
        nlohmann::json work = {{"content", f->content}, {"factors", factors}};
        if (!steps.factor.commonFactor.empty())
            work["typed_factor"] = toUtf8(steps.factor.commonFactor);
        methods["factor"] = {{"steps", jsonLines(steps.factor.lines)}, {"work", work}};
    }
    if (steps.root) {
        nlohmann::json work = {{"k", jsonRatio(steps.root->k)}};
        if (const auto& shape = steps.root->shape) {
            work["p"] = jsonRatio(shape->p);
            work["q"] = jsonRatio(shape->q);
            work["shape_k"] = jsonRatio(shape->k);
            work["r"] = jsonRatio(shape->r);
        }
        methods["root"] = {{"steps", jsonLines(steps.root->lines)}, {"work", work}};
    }
    return methods;
}

nlohmann::json jsonGraph(const zelmora::Graph& graph) {
    return {{"opens", graph.opensUp ? "up" : "down"},
            {"vertex", {jsonRatio(graph.h), jsonRatio(graph.k)}},
            {"y_intercept", jsonRatio(graph.c)}};
}

// The equation typed and the boxes it wrote, or where it could not be read.
void addEquation(nlohmann::json& object, const zelmora::SolveResult& result) {
    if (!result.equation) return;
    const zelmora::TypedInBox& typed = *result.equation;
    if (!typed.shown.empty()) object["equation"] = toUtf8(typed.shown);
    if (typed.boxes) {
        object["boxes"] = {toUtf8((*typed.boxes)[0]), toUtf8((*typed.boxes)[1]),
                           toUtf8((*typed.boxes)[2])};
    }
}

nlohmann::json resultObject(const zelmora::SolveResult& result, zelmora::Detail detail) {
    nlohmann::json object = {{"outcome", outcomeName(result.outcome)},
                             {"text", toUtf8(result.text)}};
    addEquation(object, result);
    if (result.steps) {
        object["steps"] = jsonLines(result.steps->lines);
        object["work"] = jsonWork(result.steps->work);
        object["methods"] = jsonMethods(*result.steps);
        object["graph"] = jsonGraph(zelmora::graphOf(result.steps->work));
    }
    if (result.failure && detail == zelmora::Detail::WithSteps) {
        object["reason"] = std::string(zelmora::failureName(result.failure->cause));
        object["steps"] = jsonLines(result.failure->lines);
        if (result.failure->at) object["at"] = *result.failure->at;
        if (result.failure->degree) object["degree"] = *result.failure->degree;
    }
    return object;
}

std::string jsonLine(const zelmora::SolveResult& result, zelmora::Detail detail) {
    std::string json = resultObject(result, detail).dump();
    if (result.decimals) {
        // After the other members, where the library's key order puts them.
        json.pop_back();
        json += ",\"x1\":" + jsonNumber(result.decimals->x1) +
                ",\"x2\":" + jsonNumber(result.decimals->x2) + "}";
    }
    return json;
}

// The exit status, as the usage tells it.
enum Status : int {
    kAnswered = 0,     // an answer; with lines, every line was answered in JSON
    kNoRealRoots = 1,  // the equation has no real roots
    kRefused = 2,      // an error or an empty box, an unknown option, a wrong count
    kFailedIo = 3,     // the output could not be written, or the input read
};

#ifdef _WIN32
constexpr std::string_view kEndOfInput = "Ctrl+Z 再按回车";
#else
constexpr std::string_view kEndOfInput = "Ctrl+D";
#endif

std::string usage() {
    return std::string(
               "用法：\n"
               "  zelmora-solve [--steps] A B C            解方程 A·x² + B·x + C = 0，打印结果\n"
               "  zelmora-solve [--steps] --equation 方程  解书上写法的方程，如 \"(2x + 1)² = 9\"\n"
               "  zelmora-solve [--steps] < 文件           每行一个方程，每行写出一个 JSON 对象\n"
               "  zelmora-solve --version                  打印版本\n"
               "  zelmora-solve --help                     打印这段说明\n"
               "\n"
               "  --steps  同时给出解题过程\n"
               "  --math linear|latex|mathml\n"
               "           解题过程每一行的写法：linear 与窗口里相同（默认），latex 或 mathml\n"
               "           可以粘贴到排版公式的软件里；给出这个选项就同时给出解题过程\n"
               "\n"
               "读入的每一行：a、b、c 三项，用 TAB 分开（一项里的空格不算分隔，“1 2”就是 12）；\n"
               "没有 TAB 的行：含 =、x 或 X 的是一个方程，否则按空格分成三项，如“1 -3 2”。\n"
               "不是三项的行写出一个错误对象，说明有几项。在终端里输入时按 ") +
           std::string(kEndOfInput) +
           " 结束。\n"
           "\n"
           "退出码：\n"
           "  0  有答案；读行时每一行都已写出\n"
           "  1  方程没有实数根\n"
           "  2  输入有误（出错或空值）、未知选项或参数个数不对\n"
           "  3  写不出结果（如磁盘已满、管道已关闭）或读不进输入\n";
}

// Shown in a console of its own (double-clicked in Explorer), where nobody
// can type arguments.
constexpr std::string_view kDoubleClicked =
    "zelmora-solve：一元二次方程计算器的命令行版本，不用窗口解方程 a·x² + b·x + c = 0。\n"
    "\n"
    "它在命令提示符里使用，双击不能用它计算。请这样做：\n"
    "  1. 在这个文件夹窗口的地址栏里输入 cmd，按回车，打开命令提示符；\n"
    "  2. 输入 zelmora-solve.exe 1 -3 2 再按回车，就解出 x² - 3x + 2 = 0；\n"
    "  3. 输入 zelmora-solve.exe --steps 3/4 -3 2，还会打印解题过程；\n"
    "     输入 zelmora-solve.exe --help，查看全部用法。\n"
    "\n"
    "要在窗口里计算，请双击 zelmora.exe。\n"
    "\n"
    "按任意键关闭这个窗口……\n";

int failedIo(std::string_view what) {
    const int error = errno;
    std::string why = error == ENOSPC  ? "磁盘已满"
                      : error == EPIPE ? "管道已关闭"
                                       : std::strerror(error);
    zelmora::tools::write(stderr, "zelmora-solve：" + std::string(what) + "（" + why + "）\n");
    return kFailedIo;
}

// Writes the text whole to standard output; the status, or kFailedIo with the
// failure reported.
int writeOut(std::string_view text, int status) {
    if (!zelmora::tools::write(stdout, text) || !zelmora::tools::flush(stdout))
        return failedIo("写不出结果");
    return status;
}

// The texts of a line: its TAB-separated fields; in a line without a TAB,
// its pieces between blanks (the space and the ideographic space U+3000),
// none in a line of blanks alone.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    if (line.find('\t') != std::string_view::npos) {
        for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
            fields.push_back(line.substr(0, tab));
            line.remove_prefix(tab + 1);
        }
        fields.push_back(line);
        return fields;
    }
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size();) {
        std::size_t blank = 0;
        if (i == line.size() || line[i] == ' ') {
            blank = 1;
        } else if (line.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            blank = kIdeographicSpace.size();
        }
        if (blank == 0) {
            ++i;
            continue;
        }
        if (i > start) fields.push_back(line.substr(start, i - start));
        i += blank;
        start = i;
    }
    return fields;
}

// A line without a TAB holding «=» or x is one equation («2x² + 1 = 3x»),
// full-width signs included («３ｘ»).
bool isEquation(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) return false;
    const std::u16string folded = zelmora::foldFullWidth(fromUtf8(line));
    return folded.find_first_of(u"=xX") != std::u16string::npos;
}

std::string fieldCountLine(std::size_t count) {
    const nlohmann::json object = {{"outcome", outcomeName(Outcome::Error)},
                                   {"text", "这一行有 " + std::to_string(count) +
                                                " 项，需要 3 项：a、b、c，用 TAB 或空格分开"},
                                   {"reason", "field_count"},
                                   {"fields", count}};
    return object.dump();
}

std::string solveLine(std::string_view line, zelmora::Detail detail) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (isEquation(line)) {
        return jsonLine(zelmora::solveEquation(fromUtf8(line), detail), detail);
    }
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != 3) return fieldCountLine(fields.size());
    return jsonLine(
        zelmora::solve(fromUtf8(fields[0]), fromUtf8(fields[1]), fromUtf8(fields[2]), detail),
        detail);
}

// One JSON line out for each line in; typed lines are answered as each is
// ended, instead of all at the end.
int solveLines(zelmora::Detail detail, bool typed) {
    std::string line;
    while (zelmora::tools::readLine(line)) {
        const std::string json = solveLine(line, detail) + '\n';
        if (!zelmora::tools::write(stdout, json) || (typed && !zelmora::tools::flush(stdout)))
            return failedIo("写不出结果");
    }
    if (zelmora::tools::readFailed()) return failedIo("读不进标准输入");
    return writeOut({}, kAnswered);
}

int solveWithoutArguments(zelmora::Detail detail) {
    using zelmora::tools::Start;
    switch (zelmora::tools::startWithoutArguments(zelmora::tools::inputIsTerminal(),
                                                  zelmora::tools::consoleProcesses())) {
        case Start::ReadLines:
            return solveLines(detail, false);
        case Start::ReadTypedLines:
            zelmora::tools::write(stderr,
                                  "zelmora-solve：从标准输入读方程，每行 a、b、c 三项（用 TAB "
                                  "或空格分开）或一个方程，每行写出一个 JSON 对象；按 " +
                                      std::string(kEndOfInput) + " 结束。用法见 --help。\n");
            return solveLines(detail, true);
        case Start::ExplainAndWait:
            zelmora::tools::write(stdout, kDoubleClicked);
            zelmora::tools::waitForKey();
            return kAnswered;
    }
    return kAnswered;
}

int statusOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Answer:
            return kAnswered;
        case Outcome::NoRealRoots:
            return kNoRealRoots;
        case Outcome::EmptyBox:
        case Outcome::Error:
            return kRefused;
    }
    return kRefused;
}

std::string resultText(const zelmora::SolveResult& result, zelmora::Detail detail) {
    std::string out;
    if (result.equation) {
        if (!result.equation->shown.empty())
            out += "[equation]\n" + toUtf8(result.equation->shown) + "\n";
        if (const auto& boxes = result.equation->boxes) {
            out += "[boxes]\n" + toUtf8((*boxes)[0]) + "\t" + toUtf8((*boxes)[1]) + "\t" +
                   toUtf8((*boxes)[2]) + "\n";
        }
    }
    out += "[" + std::string(outcomeName(result.outcome)) + "]\n";
    for (char ch : toUtf8(result.text)) {
        if (ch != '\r') out += ch;  // the answer's CR LF, for a terminal
    }
    out += "\n";
    if (result.steps) {
        out += "[steps]\n";
        for (const zelmora::math::Row& step : result.steps->lines) out += lineText(step) + "\n";
        // The other methods in textbook order, each under its name.
        for (zelmora::Method method : zelmora::methodsOf(*result.steps)) {
            if (method == zelmora::Method::Formula) continue;
            out += "[" + toUtf8(zelmora::methodName(method)) + "]\n";
            for (const zelmora::math::Row& row : zelmora::linesOf(*result.steps, method))
                out += lineText(row) + "\n";
        }
        const zelmora::Graph graph = zelmora::graphOf(result.steps->work);
        out +=
            "[graph]\n" + std::string(graph.opensUp ? "opens up" : "opens down") + ", vertex " +
            toUtf8(zelmora::pointText(zelmora::ratioText(graph.h), zelmora::ratioText(graph.k))) +
            ", y-intercept " + toUtf8(zelmora::pointText(u"0", zelmora::ratioText(graph.c))) + "\n";
    }
    if (result.failure && detail == zelmora::Detail::WithSteps) {
        out += "[" + std::string(zelmora::failureName(result.failure->cause)) + "]\n";
        for (const std::u16string& line : result.failure->lines) out += toUtf8(line) + "\n";
    }
    return out;
}

int printResult(const zelmora::SolveResult& result, zelmora::Detail detail) {
    return writeOut(resultText(result, detail), statusOf(result.outcome));
}

// What the arguments ask for. Every argument that begins with "--" is an
// option, save the text after --equation; no coefficient text begins so.
struct Command {
    enum class Action { Solve, SolveEquation, ReadLines, Help, Version, Misuse };
    Action action = Action::Misuse;
    zelmora::Detail detail = zelmora::Detail::Answer;
    std::vector<std::string> texts;  // the coefficients, or the equation
    std::string unknown;             // the first unknown option
    LineForm form = LineForm::Linear;
};

// The form --math names, or nothing for another word.
std::optional<LineForm> formNamed(const std::string& name) {
    if (name == "linear") return LineForm::Linear;
    if (name == "latex") return LineForm::Latex;
    if (name == "mathml") return LineForm::MathML;
    return std::nullopt;
}

Command parseArguments(const std::vector<std::string>& args) {
    Command command;
    bool help = false, version = false, equation = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            command.texts.push_back(arg);
        } else if (arg == "--equation" && i + 1 < args.size() && !equation) {
            equation = true;
            command.texts.push_back(args[++i]);
        } else if (arg == "--steps") {
            command.detail = zelmora::Detail::WithSteps;
        } else if (arg == "--math" && i + 1 < args.size() && formNamed(args[i + 1])) {
            command.form = *formNamed(args[++i]);
            command.detail = zelmora::Detail::WithSteps;
        } else if (arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (command.unknown.empty()) {
            command.unknown = arg;
        }
    }
    using Action = Command::Action;
    if (!command.unknown.empty()) return command;
    if (help) {
        command.action = Action::Help;
    } else if (version) {
        if (args.size() == 1) command.action = Action::Version;
    } else if (equation) {
        if (command.texts.size() == 1) command.action = Action::SolveEquation;
    } else if (command.texts.empty()) {
        command.action = Action::ReadLines;
    } else if (command.texts.size() == 3) {
        command.action = Action::Solve;
    }
    return command;
}

int misuse(const Command& command) {
    std::string text;
    if (!command.unknown.empty()) text = "zelmora-solve：未知选项 " + command.unknown + "\n";
    zelmora::tools::write(stderr, text + usage());
    return kRefused;
}

}  // namespace

int main(int argc, char** argv) {
    // Bytes in and out, so the JSON lines are the same on every platform.
    zelmora::tools::useBinaryStandardStreams();
    const Command command = parseArguments(zelmora::tools::arguments(argc, argv));
    const std::vector<std::string>& texts = command.texts;
    lineForm = command.form;
    switch (command.action) {
        case Command::Action::Solve:
            return printResult(zelmora::solve(fromUtf8(texts[0]), fromUtf8(texts[1]),
                                              fromUtf8(texts[2]), command.detail),
                               command.detail);
        case Command::Action::SolveEquation:
            return printResult(zelmora::solveEquation(fromUtf8(texts[0]), command.detail),
                               command.detail);
        case Command::Action::ReadLines:
            return solveWithoutArguments(command.detail);
        case Command::Action::Help:
            return writeOut(usage(), kAnswered);
        case Command::Action::Version:
            return writeOut("zelmora-solve " ZELMORA_VERSION "\n", kAnswered);
        case Command::Action::Misuse:
            return misuse(command);
    }
    return misuse(command);
}
