/*
 * Solves a quadratic equation from three typed coefficient texts and builds the answer text. In
 * solve(), the boxes are turned into ASCII, read as fractions, brought to a common denominator and
 * combined into the discriminant. huajian() writes its square root as text, and the form of that
 * text decides whether the roots are built as numbers and fractions through yuefen() or as
 * radicals through radicalRoots(). A SolveError becomes an error outcome, while an exhausted step
 * budget passes through solve() to solveWithin(). commonCoefficients() reads the boxes the same
 * way but computes the common multiple directly, so its limits must agree with the search in
 * zuixiaogongbeishu().
 */
#include "reference.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>

#include "arith/conversions.h"
#include "arith/solveerror.h"
#include "checkedsteps.h"

namespace zelmora::reference {

namespace {

constexpr std::u16string_view kSlash = u"/";
constexpr std::u16string_view kTimes = u"倍";
constexpr std::u16string_view kRoot = u"根号";
// Must stay kTimes followed by kRoot: huajian() writes this joined form, and radicalRoots() looks
// for the two parts separately to get the coefficient and the radicand.
constexpr std::u16string_view kTimesRoot = u"倍根号";
constexpr std::u16string_view kLineBreak = u"\r\n";
// radicalRoots() spells this prefix out in its literals and solve() strips it by its length of 5,
// so a change here has to be made in those places too.
constexpr std::u16string_view kRadicalMarker = u"sorry";

// The whole form of a real: toLong(viaText(x)), read once per value because
// the round trip through the text is by far the dearest step of the searches.
// Reading it lazily keeps every failure where the search first needs it.
class WholeForm {
public:
    explicit WholeForm(double x) : m_value(x) {}
    double value() const { return m_value; }
    // Dropping the known flag forces the next get() to read the new value; without that, a search
    // would go on testing the number from before the division.
    void set(double x) {
        m_value = x;
        m_known = false;
    }
    std::int32_t get() {
        if (!m_known) {
            m_whole = toLong(viaText(m_value));
            m_known = true;
        }
        return m_whole;
    }

private:
    double m_value;
    bool m_known = false;
    std::int32_t m_whole = 0;
};

// The divisor comes first here but second in wholeMod(): divides(3, 12) tests wholeMod(12, 3).
bool divides(double divisor, double x) { return wholeMod(x, divisor) == 0; }

// The loop steps the reference may still take: every search counts each of
// its steps here, and solveWithin() sets the budget. Without one it is
// practically unlimited.
thread_local std::uint64_t t_stepsLeft = UINT64_MAX;

// Thrown when the budget runs out. Not a SolveError, so no failure handling
// of the reference catches it.
struct OutOfSteps {};

// The test comes before the decrement, so a budget of n allows exactly n steps and the next one
// throws. Decrementing first would wrap the unsigned counter from 0 to its maximum.
void step() {
    if (t_stepsLeft == 0) throw OutOfSteps{};
    --t_stepsLeft;
}

// The four shortcut forms of a fraction text, tested in this order.
std::optional<std::u16string> shortcutFraction(double p, std::int32_t a) {
    // The order settles the overlaps: a zero denominator p gives the empty text even when the
    // numerator a is zero too, and 0 over 1 gives "0" from the second test.
    if (p == 0) return std::u16string();
    if (a == 0) return std::u16string(u"0");
    if (p == 1) return numberText(a);
    if (a == 1) return u"1/" + numberText(p);
    return std::nullopt;
}

}  // namespace

// Reduces a fraction, denominator first, by dividing both sides by common divisors until
// checkyuefen() finds none. For 8 and 12 the first pass divides by 2 and leaves 4 and 6, the
// second leaves 2 and 3, and the text is "3/2".
std::u16string yuefen(double 分母, double 分子) {
    // Both arguments make a round trip through text, but only the numerator is then converted to
    // 32 bits; the denominator stays a double.
    double p = parseNumber(numberText(分母));
    std::int32_t a = toLong(parseNumber(numberText(分子)));
    if (auto text = shortcutFraction(p, a)) return *text;

    bool boundFromP = true;
    if (p > 0) {
        boundFromP = true;
    } else if (p < 0 && a < 0) {
        // Two negatives cancel, so both signs flip together. This also makes p positive, so that
        // it can serve as the upper limit of the search.
        p = -p;
        a = negChecked(a);
        boundFromP = true;
    } else {
        boundFromP = false;  // a negative denominator over a positive numerator
    }

    // A pass tries each divisor once, so a repeated factor such as the second 2 in 4 over 8 may
    // need another pass.
    while (checkyuefen(viaText(p), viaText(a))) {
        WholeForm wholeA(a);
        WholeForm wholeP(p);
        const std::int64_t bound = boundFromP ? wholeP.get() : wholeA.get();
        // The bound is fixed before the pass and does not shrink with the numbers. The divisors
        // beyond the reduced values find nothing, yet they still use up steps.
        for (std::int64_t i = 2; i <= bound; ++i) {
            step();
            const double divisor = static_cast<double>(i);
            if (divides(divisor, wholeA.get()) && divides(divisor, wholeP.get())) {
                a = toLong(divide(a, divisor));
                p = divide(p, divisor);
                // Both forms have to follow the division, since the larger divisors of this same
                // pass are tested against the reduced numbers.
                wholeA.set(a);
                wholeP.set(p);
            }
        }
    }

    if (auto text = shortcutFraction(p, a)) return *text;
    return numberText(a) + u"/" + numberText(p);
}

// Tells whether some whole number from 2 up to the bound divides both values: 6 and 9 give true
// through 3. Without such a divisor yuefen() stops its loop.
bool checkyuefen(double 分母, double 分子) {
    double p = 分母;
    double q = 分子;
    std::int64_t bound = 0;
    // The bound comes from a value that is not negative, the denominator by preference, because a
    // negative bound would skip the loop. A zero denominator gives bound 0 and so the answer
    // false.
    if (!(p < 0)) {
        bound = toLong(viaText(p));
    } else if (!(q < 0)) {
        bound = toLong(viaText(q));
    } else {
        p = -p;
        q = -q;
        bound = toLong(viaText(p));
    }
    WholeForm wholeP(p);
    WholeForm wholeQ(q);
    bool answer = false;
    // No early stop: the search always runs to its bound.
    for (std::int64_t i = 2; i <= bound; ++i) {
        step();
        const double divisor = static_cast<double>(i);
        if (divides(divisor, wholeP.get()) && divides(divisor, wholeQ.get())) answer = true;
    }
    return answer;
}

// Writes the square root of a number as text by moving square factors out of n into k. The result
// has one of three forms: a plain number, 根号n, or k倍根号n. For 12, the factor 2 goes out once,
// leaving n = 3 and k = 2, which gives "2倍根号3".
std::u16string huajian(double dishu) {
    std::int32_t n = toLong(dishu);
    std::int32_t k = 1;
    std::int32_t i = 2;
    do {
        step();
        // i² divides n exactly when i divides n and also divides n / i. The first test guards the
        // second, so the quotient there is whole.
        if (divides(i, n) && divides(i, toLong(divide(n, i)))) {
            n = toLong(divide(divide(n, i), i));
            k = mulChecked(k, i);
            // Starting again at 2 lets the same factor be taken out more than once: 16 becomes 4
            // with k = 2, then 1 with k = 4.
            i = 2;
        } else {
            i = addChecked(i, 1);
        }
    } while (i <= subChecked(n, 2));

    // Zero has to be answered before k is looked at: the loop body runs once even for 0, finds 2 a
    // fitting factor and leaves k at 2.
    if (n == 0) return u"0";
    if (k == 1) {
        const double root = squareRoot(n);
        if (root == truncate(root)) return numberText(toLong(root));
        return std::u16string(kRoot) + numberText(n);
    }
    // Nothing is left under the root, as with 9, where 3 is taken out and n becomes 1.
    if (n == 1) return numberText(k);
    return numberText(k) + std::u16string(kTimesRoot) + numberText(n);
}

// Finds the smallest common multiple by counting up from 2. Denominators 2, 3 and 4 give 12, while
// 1, 1 and 1 give 2 rather than 1; commonCoefficients() reproduces that lower limit.
std::int16_t zuixiaogongbeishu(std::int32_t number1, std::int32_t number2, std::int32_t number3) {
    // x is a 16-bit counter: stepping past 32767 is the search giving up.
    for (std::int32_t x = 2;; ++x) {
        step();
        if (x > 32767) throw SolveError("common multiple above 32767");
        if (wholeMod(x, number1) == 0 && wholeMod(x, number2) == 0 && wholeMod(x, number3) == 0) {
            return toShort(x);
        }
    }
}

// Counts down from the larger number to the first common divisor strictly below xianzhi. With 12,
// 8 and a limit of 5 it returns 4; with a limit of 4 it returns 2. If neither number exceeds 1,
// the loop is skipped and the answer is 1.
std::int32_t zuidagongyueshu(std::int32_t number1, std::int32_t number2, std::int32_t xianzhi) {
    std::int32_t v = number1 > number2 ? number1 : number2;
    while (v > 1) {
        step();
        if (divides(v, number1) && divides(v, number2) && v < xianzhi) return v;
        v = subChecked(v, 1);
    }
    return 1;
}

// Builds both roots as (B ± root) / A with B = -b and A = 2a, then shortens them by a common
// divisor g of B and the root's coefficient k. Both texts carry the "sorry" prefix, by which
// solve() recognises radical roots.
RootPair radicalRoots(std::int32_t aNum, std::int32_t aDen, std::int32_t bNum, std::int32_t bDen,
                      std::u16string_view rootText) {
    const std::u16string root(rootText);
    const double B = viaText(-divide(bNum, bDen));
    const double quotient = divide(aNum, aDen);
    const double A = viaText(quotient + quotient);

    const std::u16string P0 = numberText(B);
    const std::u16string Q0 = numberText(A);
    // The unreduced form is the default and stays when neither branch below applies, for instance
    // when the root has no coefficient and A does not divide g.
    std::u16string x1 = u"sorry(" + P0 + u"+" + root + u") /" + Q0;
    std::u16string x2 = u"sorry(" + P0 + u"-" + root + u") /" + Q0;

    // "倍" appears only when huajian() took a factor out, so its absence means a coefficient of 1.
    const bool hasCoefficient = checkTxt(rootText, kTimes);
    const double k = hasCoefficient ? parseNumber(splitAt(rootText, kTimes, 0)) : 1.0;
    // The search accepts divisors strictly below its limit, so A + 1 lets g reach A itself: A = 2
    // gives the limit 3.
    const std::int32_t xianzhi = toLong(A + 1);
    const std::int32_t number2 = toLong(k);
    const std::int32_t number1 = toLong(B);
    const std::int32_t g = zuidagongyueshu(number1, number2, xianzhi);

    // The radicand follows "根号" in both forms of rootText.
    auto radicand = [&] { return splitAt(rootText, kRoot, 1); };

    // A divides g, so the fraction bar disappears. For x² - 2x - 2 = 0, B = 2, A = 2 and the root
    // is 2倍根号3; g is 2 and the first root becomes 1+根号3.
    if (wholeMod(g, A) == 0) {
        const std::u16string P = numberText(divide(B, g));
        const std::u16string m = radicand();
        if (divide(k, g) != 1) {
            const std::u16string K = numberText(divide(k, g));
            x1 = u"sorry" + P + u"+" + K + std::u16string(kTimesRoot) + m;
            x2 = u"sorry" + P + u"-" + K + std::u16string(kTimesRoot) + m;
        } else {
            x1 = u"sorry" + P + u"+" + std::u16string(kRoot) + m;
            x2 = u"sorry" + P + u"-" + std::u16string(kRoot) + m;
        }
    } else if (wholeMod(A, g) == 0 && hasCoefficient) {
        // g divides A without cancelling it, so a smaller denominator remains. For 2x² - 2x - 1 =
        // 0, B = 2, A = 4, k = 2 and g = 2, which gives (1+根号3) /2.
        const std::u16string P = numberText(divide(B, g));
        const std::u16string Q = numberText(divide(A, g));
        const std::u16string m = radicand();
        if (divide(k, g) != 1) {
            const std::u16string K = numberText(divide(k, g));
            x1 = u"sorry(" + P + u"+" + K + std::u16string(kTimesRoot) + m + u") /" + Q;
            x2 = u"sorry(" + P + u"-" + K + std::u16string(kTimesRoot) + m + u") /" + Q;
        } else {
            x1 = u"sorry(" + P + u"+根号" + m + u") /" + Q;
            x2 = u"sorry(" + P + u"-根号" + m + u") /" + Q;
        }
    }
    return {x1, x2};
}

// Tells whether standText occurs in yourText by replacing each occurrence with a sentinel and
// comparing the copy with the original; they differ only if something was replaced.
bool checkTxt(std::u16string_view yourText, std::u16string_view standText) {
    // An empty search text would match at the same position again and again, and the loop below
    // would not advance.
    if (standText.empty()) return false;
    static constexpr std::u16string_view kSentinel =
        u"\uE000<<checkTxt: standText stood here>>\uE000";
    std::u16string copy;
    std::size_t from = 0;
    for (;;) {
        const std::size_t hit = yourText.find(standText, from);
        if (hit == std::u16string_view::npos) break;
        copy.append(yourText.substr(from, hit - from));
        copy.append(kSentinel);
        from = hit + standText.size();
    }
    copy.append(yourText.substr(from));
    return copy != yourText;
}

// Reads a whole 32-bit number from the front of a piece, working on its decimal digits so that no
// floating-point rounding enters. Reading stops at the first character that does not fit, which is
// why readBox() has oneNumber() check the piece first.
std::int32_t readWholePiece(std::u16string_view piece) {
    std::u16string text;
    for (char16_t ch : piece) {
        if (ch != u' ' && ch != u'\t' && ch != u'\n') text.push_back(ch);
    }
    auto isDigit = [](char16_t ch) { return ch >= u'0' && ch <= u'9'; };

    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    std::string digits;  // every mantissa digit, leading zeros included
    // -1 means that no point has been seen yet, which also makes a second point end the number.
    std::int64_t digitsBeforePoint = -1;
    for (; pos < text.size(); ++pos) {
        if (isDigit(text[pos])) {
            digits.push_back(static_cast<char>(text[pos]));
        } else if (text[pos] == u'.' && digitsBeforePoint < 0) {
            digitsBeforePoint = static_cast<std::int64_t>(digits.size());
        } else {
            break;
        }
    }
    if (digits.empty()) throw SolveError("no number in a coefficient");
    if (digitsBeforePoint < 0) digitsBeforePoint = static_cast<std::int64_t>(digits.size());

    // An exponent counts only when digits follow its letter and sign; its
    // size is clamped far beyond anything that could still fit 32 bits.
    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        std::size_t at = pos + 1;
        bool exponentNegative = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
            exponentNegative = text[at] == u'-';
            ++at;
        }
        for (; at < text.size() && isDigit(text[at]); ++at) {
            exponent = std::min<std::int64_t>(exponent * 10 + (text[at] - u'0'), 1'000'000'000);
        }
        if (exponentNegative) exponent = -exponent;
    }

    // The value is 0.<digits> × 10^pointPos: whole exactly when no non-zero
    // digit stands at or after pointPos.
    const std::int64_t pointPos = digitsBeforePoint + exponent;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    const std::size_t last = digits.find_last_not_of('0');
    // For "1.50e1" the digits are 150 and pointPos is 2; the last non-zero digit stands at index
    // 1, so the value is the whole number 15. For "2.5" pointPos is 1 and the 5 stands at index 1,
    // so it fails.
    if (static_cast<std::int64_t>(last) >= pointPos) {
        throw SolveError("a coefficient that is not whole");
    }
    // More than ten significant places cannot fit 32 bits. Refusing them here also keeps the
    // 64-bit sum below from overflowing and the loop short for a huge exponent.
    if (pointPos - static_cast<std::int64_t>(first) > 10) {
        throw SolveError("a coefficient beyond 32 bits");
    }
    std::int64_t magnitude = 0;
    // Places beyond the typed digits count as zeros: "2e3" has one digit and pointPos 4, which
    // gives 2000.
    for (std::int64_t at = static_cast<std::int64_t>(first); at < pointPos; ++at) {
        const int digit = at < static_cast<std::int64_t>(digits.size()) ? digits[at] - '0' : 0;
        magnitude = magnitude * 10 + digit;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Ten digits can still be too many, as in 3000000000. The sign is applied before the test, so
    // -2147483648 is accepted.
    if (value < INT32_MIN || value > INT32_MAX) throw SolveError("a coefficient beyond 32 bits");
    return static_cast<std::int32_t>(value);
}

namespace {

struct Coefficient {
    std::int32_t num = 0;
    std::int32_t den = 1;
};

// A piece that is one number and nothing else, blanks anywhere aside:
// sign, digits with at most one ".", an exponent with its digits. «2√3»,
// «3x» and «1,5» are refused rather than read as their first digits.
std::u16string_view oneNumber(std::u16string_view piece) {
    std::u16string text;
    for (char16_t ch : piece) {
        if (ch != u' ' && ch != u'\t' && ch != u'\n' && ch != u'\r') text.push_back(ch);
    }
    auto isDigit = [](char16_t ch) { return ch >= u'0' && ch <= u'9'; };
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) ++pos;
    bool digit = false, point = false;
    for (; pos < text.size(); ++pos) {
        if (isDigit(text[pos])) {
            digit = true;
        } else if (text[pos] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) throw SolveError("no number in a coefficient");
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) ++pos;
        if (pos == text.size() || !isDigit(text[pos]))
            throw SolveError("an exponent without digits");
        while (pos < text.size() && isDigit(text[pos])) ++pos;
    }
    if (pos != text.size()) throw SolveError("more than a number in a coefficient");
    // Returns the caller's own view, not the local copy without blanks, which would be gone after
    // the return. The result is valid only as long as the text passed in.
    return piece;
}

// A box holding its own term, «2x²» or «x^2» in box a, «-x» or «3 x» in box
// b: the coefficient's text before it, «1» or «-1» for none. Otherwise the
// box as it is.
std::u16string ownTermRead(std::u16string_view box, int which) {
    std::u16string text;
    for (char16_t ch : box) {
        if (ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == 0xA0) continue;
        // An en dash is read as a minus here, because asciiTwin() leaves that character alone.
        text.push_back(ch == 0x2013 ? u'-' : ch);
    }
    std::size_t term = 0;
    if (which == 0) {
        for (std::u16string_view end : {u"x²", u"X²", u"x^2", u"X^2"}) {
            if (text.size() >= end.size() && text.substr(text.size() - end.size()) == end)
                term = end.size();
        }
    } else if (which == 1 && !text.empty() && (text.back() == u'x' || text.back() == u'X')) {
        term = 1;
    }
    // Without a term of its own the box goes back exactly as given, blanks included; box c always
    // takes this way out.
    if (term == 0) return std::u16string(box);
    std::u16string head = text.substr(0, text.size() - term);
    // One multiplication sign between number and term is dropped, so "3*x" in box b leaves "3".
    if (!head.empty() &&
        std::u16string_view(u"*×·\u22C5\u2219").find(head.back()) != std::u16string_view::npos) {
        head.pop_back();
    }
    if (head.empty() || head == u"+") return u"1";
    if (head == u"-") return u"-1";
    // Only digits, signs and fraction bars may stand before the term. Otherwise the whole box is
    // returned, and its trailing term makes oneNumber() refuse it: "2.5x" fails, while "3/4x"
    // gives 3/4.
    for (char16_t ch : head) {
        if (!(ch >= u'0' && ch <= u'9') && ch != u'/' && ch != u'-' && ch != u'+')
            return std::u16string(box);
    }
    return head;
}

// Numerator first, then denominator. A second "/" would leave a piece unread,
// and so would answer for a number the user did not type: it fails.
Coefficient readBox(std::u16string_view typed, int which) {
    const std::u16string box = ownTermRead(typed, which);
    if (!checkTxt(box, kSlash)) return {readWholePiece(oneNumber(box)), 1};
    if (std::count(box.begin(), box.end(), u'/') > 1) {
        throw SolveError("more than one fraction bar");
    }
    // The pieces are checked and read within one expression, because oneNumber() hands back a view
    // of the text that splitAt() supplied. A zero or negative denominator is not refused at this
    // point.
    const std::int32_t num = readWholePiece(oneNumber(splitAt(box, kSlash, 0)));
    const std::int32_t den = readWholePiece(oneNumber(splitAt(box, kSlash, 1)));
    return {num, den};
}

// Every box the Solve command reads, as it reads it.
struct Boxes {
    std::u16string a, b, c;
};

Boxes asciiTwins(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
    return {asciiTwin(a), asciiTwin(b), asciiTwin(c)};
}

// Copies the pieces while the call lasts, so callers may pass views of temporary strings, as
// solve() does with the stripped roots.
std::u16string join(std::initializer_list<std::u16string_view> pieces) {
    std::u16string text;
    for (std::u16string_view piece : pieces) text.append(piece);
    return text;
}

}  // namespace

// Replaces full-width characters, the ideographic space and the minus sign U+2212 with their ASCII
// forms, one unit for one unit, and keeps the rest. U+FF13, the full-width 3, is 18 places after
// U+FF01 and so picks the "3" at index 18.
std::u16string asciiTwin(std::u16string_view box) {
    static constexpr std::u16string_view kPrintableAscii =
        u"!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        u"abcdefghijklmnopqrstuvwxyz{|}~";
    static_assert(kPrintableAscii.size() == 0xFF5E - 0xFF01 + 1);
    std::u16string twin;
    for (char16_t ch : box) {
        if (ch >= 0xFF01 && ch <= 0xFF5E) {
            twin.push_back(kPrintableAscii[ch - 0xFF01]);
        } else if (ch == 0x3000) {
            twin.push_back(u' ');
        } else if (ch == 0x2212) {
            twin.push_back(u'-');
        } else {
            twin.push_back(ch);
        }
    }
    return twin;
}

SolveResult solve(std::u16string_view typedA, std::u16string_view typedB,
                  std::u16string_view typedC) {
    // Only boxes without a single character count as empty. A box of blanks goes on to readBox()
    // and ends as an error outcome.
    if (typedA.empty() || typedB.empty() || typedC.empty()) {
        return {Outcome::EmptyBox, std::u16string(texts::kEmptyBox)};
    }
    const auto [a, b, c] = asciiTwins(typedA, typedB, typedC);
    try {
        Coefficient ca = readBox(a, 0);
        Coefficient cb = readBox(b, 1);
        Coefficient cc = readBox(c, 2);

        // A fraction bar in one box scales all three. 1/2, 1/3 and 1 have the common multiple 6
        // and become 3, 2 and 6. The roots stay the same, but the discriminant shown at the end is
        // that of the scaled equation.
        if (checkTxt(ownTermRead(a, 0), kSlash) || checkTxt(ownTermRead(b, 1), kSlash) ||
            checkTxt(ownTermRead(c, 2), kSlash)) {
            const double d = zuixiaogongbeishu(ca.den, cb.den, cc.den);
            ca.num = toLong(divide(d, ca.den) * ca.num);
            cb.num = toLong(divide(d, cb.den) * cb.num);
            cc.num = toLong(divide(d, cc.den) * cc.num);
            ca.den = cb.den = cc.den = 1;
        }

        // b² - 4ac over the common denominator; the denominators are all 1 by now, so discNum is
        // the discriminant itself. The order of the factors matters, since a partial product can
        // pass 32 bits even where the final one would not.
        const std::int32_t discNum = subChecked(
            mulChecked(mulChecked(mulChecked(ca.den, cb.num), cb.num), cc.den),
            mulChecked(mulChecked(mulChecked(mulChecked(ca.num, 4), cc.num), cb.den), cb.den));
        const std::int32_t discDen =
            mulChecked(mulChecked(mulChecked(ca.den, cb.den), cb.den), cc.den);

        // Negative discriminants have to leave here, before huajian() is asked for a root.
        if (divide(discNum, discDen) < 0) {
            return {Outcome::NoRealRoots, std::u16string(texts::kNoRealRoots)};
        }

        const std::u16string rootText = huajian(divide(discNum, discDen));
        const std::u16string discText = yuefen(discDen, discNum);

        std::u16string x1Text;
        std::u16string x2Text;
        // A plain number means the square root came out whole, so the roots are rational;
        // otherwise the text contains 根号 and goes to radicalRoots().
        if (isNumberText(rootText)) {
            const double r = parseNumber(rootText);
            const double minusB = divide(cb.num, cb.den) * -1.0;
            const double twoA = divide(ca.num, ca.den) + divide(ca.num, ca.den);
            // Takes the sign of the root as s. For 2x² - 3x + 1 = 0, r is 1, minusB is 3 and twoA
            // is 4: s = 1 gives 4/4, shown as "1", and s = -1 gives 2/4, which yuefen() reduces to
            // "1/2".
            auto rootFor = [&](double s) {
                const double q = divide(minusB + s * r, twoA);
                if (q == truncate(q)) return numberText(q);
                return yuefen(twoA, minusB + s * r);
            };
            x1Text = rootFor(1);
            x2Text = rootFor(-1);
        } else {
            const RootPair roots = radicalRoots(ca.num, ca.den, cb.num, cb.den, rootText);
            x1Text = roots.x1;
            x2Text = roots.x2;
        }

        std::u16string answer;
        // Testing x1 is enough, since radicalRoots() marks both of its texts.
        if (leftChars(x1Text, 5) == kRadicalMarker) {
            const auto shown = [](const std::u16string& root) {
                return root.substr(std::min<std::size_t>(5, root.size()));
            };
            answer = join({u"此方程结果为无理数，结果用根号表示，程序已经完成计算", kLineBreak,
                           u"下面是计算结果：", kLineBreak, u"X1 = ", shown(x1Text), kLineBreak,
                           u"X2 = ", shown(x2Text), kLineBreak, u"---------", kLineBreak,
                           u"b的平方减4ac = ", discText});
        } else {
            // The separator line has ten dashes here and nine in the radical answer, so the two
            // layouts are not interchangeable.
            answer = join({u"计算完成，计算结果如下：", kLineBreak, u"X1 = ", x1Text, kLineBreak,
                           u"X2 = ", x2Text, kLineBreak, u"----------", kLineBreak,
                           u"b的平方减4ac = ", discText});
        }
        return {Outcome::Answer, std::move(answer)};
    } catch (const SolveError&) {
        // Only SolveError ends here. OutOfSteps has to pass through, or solveWithin() would report
        // an exhausted budget as an ordinary failure.
        return {Outcome::Error, std::u16string(texts::kFailure)};
    }
}

namespace {

bool fits32(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

// Runs solve() with a limited number of search steps. An empty optional means that the budget ran
// out; failures of the equation itself still come back as a SolveResult.
std::optional<SolveResult> solveWithin(std::u16string_view a, std::u16string_view b,
                                       std::u16string_view c, std::uint64_t steps) {
    // Saves the previous budget when constructed, so it must exist before the new one is set. Its
    // destructor restores the old value on every way out, exceptions included, which also lets
    // calls be nested.
    struct Budget {
        std::uint64_t saved = t_stepsLeft;
        ~Budget() { t_stepsLeft = saved; }
    } budget;
    t_stepsLeft = steps;
    try {
        return solve(a, b, c);
    } catch (const OutOfSteps&) {
        return std::nullopt;
    }
}

// Gives the whole coefficients that solve() works with, together with their common denominator,
// but without its step-by-step search. Empty or unreadable boxes, a zero denominator and values
// out of range give an empty optional.
std::optional<Coefficients> commonCoefficients(std::u16string_view typedA,
                                               std::u16string_view typedB,
                                               std::u16string_view typedC) {
    if (typedA.empty() || typedB.empty() || typedC.empty()) return std::nullopt;
    const auto [a, b, c] = asciiTwins(typedA, typedB, typedC);
    Coefficient ca;
    Coefficient cb;
    Coefficient cc;
    try {
        ca = readBox(a, 0);
        cb = readBox(b, 1);
        cc = readBox(c, 2);
    } catch (const SolveError&) {
        return std::nullopt;
    }
    if (!checkTxt(ownTermRead(a, 0), kSlash) && !checkTxt(ownTermRead(b, 1), kSlash) &&
        !checkTxt(ownTermRead(c, 2), kSlash)) {
        return Coefficients{ca.num, cb.num, cc.num, 1};
    }
    std::int64_t multiple = 1;
    for (std::int64_t den : {ca.den, cb.den, cc.den}) {
        // A zero would turn the multiple into 0 and lead to a division by zero further down.
        if (den == 0) return std::nullopt;
        // Capping at 32768 keeps the product small and still marks the excess: a least common
        // multiple with a later denominator cannot be smaller, so the cap holds to the end of the
        // loop.
        multiple = std::min<std::int64_t>(std::lcm(multiple, den), 32768);
    }
    if (multiple > 32767) return std::nullopt;
    // The search in zuixiaogongbeishu() starts at 2, so boxes such as 3/1 are doubled there and
    // have to be doubled here as well.
    const std::int64_t d = std::max<std::int64_t>(multiple, 2);
    // Dividing first is exact, because d is a multiple of each denominator. The 64-bit products
    // cannot overflow, so the range test can follow afterwards.
    const std::int64_t an = d / ca.den * ca.num;
    const std::int64_t bn = d / cb.den * cb.num;
    const std::int64_t cn = d / cc.den * cc.num;
    if (!fits32(an) || !fits32(bn) || !fits32(cn)) return std::nullopt;
    return Coefficients{static_cast<std::int32_t>(an), static_cast<std::int32_t>(bn),
                        static_cast<std::int32_t>(cn), static_cast<std::int32_t>(d)};
}

}  // namespace zelmora::reference
