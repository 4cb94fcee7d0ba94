// zelmora-solve: runs the calculator's Compute without its window.
//
//   zelmora-solve A B C     prints the outcome of one Compute
//   zelmora-solve --equation TEXT
//                           the same for an equation as the book prints it
//                           («(2x + 1)² = 9»), typed into box a
//   zelmora-solve --version prints "zelmora-solve " and the project version
//   zelmora-solve < FILE    reads lines of three TAB-separated coefficient
//                           texts and writes one JSON object per line:
//                           {"outcome": "answer"|"empty"|"no_real_roots"|"error",
//                            "text": "<answer or message>"}
//                           and for an answer the roots correctly rounded to
//                           ten significant digits, in the order of X1 and X2:
//                           "x1": 2.224744871, "x2": -0.2247448714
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
//                           A line of one field holding «=» or x is an
//                           equation; its object adds "equation" (as
//                           understood, in the steps' notation) and "boxes"
//                           (the three coefficient texts written). Typed
//                           shapes add to the methods' work: root {"p",
//                           "q", "shape_k", "r"} of k(p x + q)² = r, factor
//                           {"typed_factor"}, the common factor or the two
//                           squares found in the typed equation
//
// Input and arguments are UTF-8 (on Windows the arguments are read as
// UTF-16, whatever the code page); each malformed sequence reads as U+FFFD.
// Input and output are bytes on every platform: lines end in a line feed
// alone and a Ctrl-Z byte is part of its line. In a line, the third text
// runs to the end of the line, tabs included; missing texts are empty; a CR
// before the line feed is dropped.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "solver/graph.h"
#include "solver/solve.h"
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
    // Built by appending only, as GCC 12 warns falsely (-Wrestrict) about
    // inserting into a string.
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

std::string solveLine(std::string_view line, zelmora::Detail detail) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // One field holding an equation is the equation («2x² + 1 = 3x»).
    if (line.find('\t') == std::string_view::npos &&
        line.find_first_of("=xX") != std::string_view::npos) {
        return jsonLine(zelmora::solveEquation(fromUtf8(line), detail), detail);
    }
    std::string_view fields[3];
    for (int i = 0; i < 2; ++i) {
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            fields[i] = line;
            line = {};
            break;
        }
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[2] = line;
    return jsonLine(
        zelmora::solve(fromUtf8(fields[0]), fromUtf8(fields[1]), fromUtf8(fields[2]), detail),
        detail);
}

int solveStream(zelmora::Detail detail) {
    std::ios::sync_with_stdio(false);
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::string output;
    std::string_view rest(input);
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        output += solveLine(line, detail);
        output += '\n';
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
}

int printResult(const zelmora::SolveResult& result, zelmora::Detail detail) {
    if (result.equation) {
        if (!result.equation->shown.empty())
            std::printf("[equation]\n%s\n", toUtf8(result.equation->shown).c_str());
        if (const auto& boxes = result.equation->boxes) {
            std::printf("[boxes]\n%s\t%s\t%s\n", toUtf8((*boxes)[0]).c_str(),
                        toUtf8((*boxes)[1]).c_str(), toUtf8((*boxes)[2]).c_str());
        }
    }
    std::string text = toUtf8(result.text);
    std::string shown;
    for (char ch : text) {
        if (ch != '\r') shown += ch;  // the answer's CR LF, for a terminal
    }
    std::printf("[%s]\n%s\n", std::string(outcomeName(result.outcome)).c_str(), shown.c_str());
    if (result.steps) {
        std::printf("[steps]\n");
        for (const std::u16string& step : result.steps->lines) {
            std::printf("%s\n", toUtf8(step).c_str());
        }
        // The other methods in textbook order, each under its name.
        for (zelmora::Method method : zelmora::methodsOf(*result.steps)) {
            if (method == zelmora::Method::Formula) continue;
            std::printf("[%s]\n", toUtf8(zelmora::methodName(method)).c_str());
            for (const std::u16string& step : zelmora::linesOf(*result.steps, method)) {
                std::printf("%s\n", toUtf8(step).c_str());
            }
        }
        const zelmora::Graph graph = zelmora::graphOf(result.steps->work);
        std::printf(
            "[graph]\n%s, vertex %s, y-intercept %s\n", graph.opensUp ? "opens up" : "opens down",
            toUtf8(zelmora::pointText(zelmora::ratioText(graph.h), zelmora::ratioText(graph.k)))
                .c_str(),
            toUtf8(zelmora::pointText(u"0", zelmora::ratioText(graph.c))).c_str());
    }
    if (result.failure && detail == zelmora::Detail::WithSteps) {
        std::printf("[%s]\n", std::string(zelmora::failureName(result.failure->cause)).c_str());
        for (const std::u16string& line : result.failure->lines) {
            std::printf("%s\n", toUtf8(line).c_str());
        }
    }
    return result.outcome == Outcome::Answer ? 0 : 1;
}

int solveOnce(const std::string& a, const std::string& b, const std::string& c,
              zelmora::Detail detail) {
    return printResult(zelmora::solve(fromUtf8(a), fromUtf8(b), fromUtf8(c), detail), detail);
}

}  // namespace

int main(int argc, char** argv) {
    // Bytes in and out, so the JSON lines are the same on every platform.
    zelmora::tools::useBinaryStandardStreams();
    std::vector<std::string> args = zelmora::tools::arguments(argc, argv);
    zelmora::Detail detail = zelmora::Detail::Answer;
    if (!args.empty() && args.front() == "--steps") {
        detail = zelmora::Detail::WithSteps;
        args.erase(args.begin());
    }
    if (args.size() == 2 && args[0] == "--equation") {
        return printResult(zelmora::solveEquation(fromUtf8(args[1]), detail), detail);
    }
    if (args.empty()) return solveStream(detail);
    if (args.size() == 3) return solveOnce(args[0], args[1], args[2], detail);
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("zelmora-solve %s\n", ZELMORA_VERSION);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: zelmora-solve [--steps] A B C\n"
                 "       zelmora-solve [--steps] --equation TEXT\n"
                 "       zelmora-solve --version\n"
                 "       zelmora-solve [--steps] < lines   (three TAB-separated texts a line; "
                 "JSON out)\n");
    return 2;
}
