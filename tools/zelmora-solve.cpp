// zelmora-solve: runs the calculator's Compute without its window.
//
//   zelmora-solve A B C     prints the outcome of one Compute
//   zelmora-solve --version prints "zelmora-solve " and the project version
//   zelmora-solve < FILE    reads lines of three TAB-separated coefficient
//                           texts and writes one JSON object per line:
//                           {"outcome": "answer"|"empty"|"no_real_roots"|"error",
//                            "text": "<answer or message>"}
//                           and for an answer the roots as decimals of ten
//                           significant digits, in the order of X1 and X2:
//                           "x1": 2.224744871, "x2": -0.2247448714
//   --steps                 before A B C or with FILE: an answer or no real
//                           roots also gives its worked solution, printed
//                           after the answer, or in JSON as "steps" (the
//                           lines) and "work" (whole numbers): {"scale": d or
//                           1, "a", "b", "c" (scaled), "delta", and when
//                           delta >= 0 "root_outside", "root_inside" with
//                           √delta = root_outside·√root_inside}
//
// Input is UTF-8; each malformed sequence reads as U+FFFD. In a line, the third text
// runs to the end of the line, tabs included; missing texts are empty; a CR
// before the line feed is dropped.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "solver/solve.h"
#include "utf.h"

namespace {

using zelmora::Outcome;
using zelmora::outcomeName;
using zelmora::tools::fromUtf8;
using zelmora::tools::toUtf8;

// A root with the ten significant digits the window offers: the number
// nearest that text, which JSON writes back as the same digits; a whole
// root as a whole number («2», not «2.0»).
nlohmann::json jsonDecimal(double root) {
    const std::string text = toUtf8(zelmora::decimalText(root));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return static_cast<std::int64_t>(value);
    }
    return value;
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

std::string solveLine(std::string_view line, zelmora::Detail detail) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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
    zelmora::SolveResult result =
        zelmora::solve(fromUtf8(fields[0]), fromUtf8(fields[1]), fromUtf8(fields[2]), detail);
    nlohmann::json object = {{"outcome", outcomeName(result.outcome)},
                             {"text", toUtf8(result.text)}};
    if (result.decimals) {
        object["x1"] = jsonDecimal(result.decimals->x1);
        object["x2"] = jsonDecimal(result.decimals->x2);
    }
    if (result.steps) {
        nlohmann::json lines = nlohmann::json::array();
        for (const std::u16string& step : result.steps->lines) lines.push_back(toUtf8(step));
        object["steps"] = lines;
        object["work"] = jsonWork(result.steps->work);
    }
    return object.dump();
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

int solveOnce(const char* a, const char* b, const char* c, zelmora::Detail detail) {
    zelmora::SolveResult result = zelmora::solve(fromUtf8(a), fromUtf8(b), fromUtf8(c), detail);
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
    }
    return result.outcome == Outcome::Answer ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    zelmora::Detail detail = zelmora::Detail::Answer;
    if (argc > 1 && std::string_view(argv[1]) == "--steps") {
        detail = zelmora::Detail::WithSteps;
        --argc;
        ++argv;
    }
    if (argc == 1) return solveStream(detail);
    if (argc == 4) return solveOnce(argv[1], argv[2], argv[3], detail);
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("zelmora-solve %s\n", ZELMORA_VERSION);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: zelmora-solve [--steps] A B C\n"
                 "       zelmora-solve --version\n"
                 "       zelmora-solve [--steps] < lines   (three TAB-separated texts a line; "
                 "JSON out)\n");
    return 2;
}
