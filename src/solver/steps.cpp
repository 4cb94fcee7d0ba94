/*
 * Builds the worked solution of an equation from its whole-number working values, and rewrites
 * finished lines in ASCII. Both builders copy the values into Steps and hand them to
 * methods::everyMethod, with the root pair where real roots exist and with nullopt where they do
 * not. The lookups then scan the resulting list by method.
 */
#include "solver/steps.h"

#include "math/signs.h"
#include "solver/methods.h"

namespace zelmora {

std::u16string_view methodName(Method method) {
    switch (method) {
        case Method::Root:
            return u"直接开平方法";
        case Method::Square:
            return u"配方法";
        case Method::Formula:
            // Formula leaves the switch for the final return, which also answers for a value
            // outside the enumeration.
            break;
        case Method::Factor:
            return u"因式分解法";
    }
    return u"公式法";
}

// The pointer leads into steps.methods, so it lasts only as long as that vector stays unchanged.
const MethodSteps* methodOf(const Steps& steps, Method method) {
    for (const MethodSteps& offered : steps.methods)
        if (offered.method == method) return &offered;
    return nullptr;
}

MethodSteps* methodOf(Steps& steps, Method method) {
    for (MethodSteps& offered : steps.methods)
        if (offered.method == method) return &offered;
    return nullptr;
}

std::vector<Method> methodsOf(const Steps& steps) {
    std::vector<Method> offered;
    for (const MethodSteps& method : steps.methods) offered.push_back(method.method);
    return offered;
}

// The reference is to the lines inside steps, or to one shared empty vector, so steps must outlive
// its use.
const std::vector<math::Row>& linesOf(const Steps& steps, Method method) {
    static const std::vector<math::Row> kNone;
    const MethodSteps* offered = methodOf(steps, method);
    return offered ? offered->lines : kNone;
}

Steps stepsWithoutRealRoots(const Work& work) {
    Steps steps;
    steps.work = work;
    steps.methods = methods::everyMethod(work, std::nullopt);
    return steps;
}

Steps stepsToRoots(Work work, SimplifiedRoot root, const RootPair& roots) {
    // Filled in before work is copied and passed on, so the stored values and the methods see the
    // same root: for delta 48, outside 4 and inside 3.
    work.rootOutside = static_cast<std::int32_t>(root.outside);
    work.rootInside = static_cast<std::int32_t>(root.inside);
    Steps steps;
    steps.work = work;
    steps.roots = roots;
    steps.methods = methods::everyMethod(work, roots);
    return steps;
}

namespace {

using math::kMathSigns;
using math::kMathSignTable;
using math::MathSign;

constexpr bool plainSignsInOrder() {
    std::size_t next = 0;
    for (const MathSign& row : kMathSignTable) {
        if (row.plain.empty()) continue;
        if (next >= kMathSigns.size() || kMathSigns[next] != row.sign) return false;
        ++next;
    }
    // Catches signs left over in kMathSigns; the loop catches a missing or misplaced one.
    return next == kMathSigns.size();
}
static_assert(plainSignsInOrder());

}  // namespace

std::u16string plainMath(std::u16string_view line) {
    std::u16string out;
    bool inRoot = false;  // inside the digits (or Δ) after √, closed by ")"
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t ch = line[i];
        const bool radicand = (ch >= u'0' && ch <= u'9') || ch == u'Δ';
        // Closes before the current character is written, so the blank after «√48» lands behind
        // the bracket.
        if (inRoot && !radicand) {
            out += u')';
            inRoot = false;
        }
        const MathSign* sign = math::findMathSign(ch);
        if (!sign || sign->plain.empty()) {
            out += ch;
        } else if (ch == u'√' && i + 1 < line.size() && line[i + 1] == u'(') {
            out += u"sqrt";  // √(3/2) brings its own parentheses
        } else {
            out += sign->plain;
            if (ch == u'√') inRoot = true;
        }
    }
    // A radicand that ends the line, as in «4√3», has no later character to close it.
    if (inRoot) out += u')';
    return out;
}

}  // namespace zelmora
