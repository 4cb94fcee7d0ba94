/*
 * Gives a loosely typed value two readings, a real and a text, by visiting whichever alternative
 * it holds, and builds the operators and conversions on those two. Sums, differences and products
 * pass through one range check, while quotients go to divide. Comparisons stay with the texts when
 * both sides are texts and otherwise read both sides as reals, so they can throw too.
 */
#include "arith/mixedvalue.h"

#include <cmath>

#include "arith/conversions.h"
#include "arith/solveerror.h"

namespace zelmora {

namespace {

// Finite operands can still leave the range: 1e308 + 1e308 becomes infinity, which is stopped here
// before it can be stored.
double checkedReal(double r) {
    if (!std::isfinite(r)) throw SolveError("result beyond the range of reals");
    return r;
}

}  // namespace

double MixedValue::toReal() const {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0.0;
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                if (!zelmora::isNumberText(v)) throw SolveError("text is not a number");
                return parseNumber(v);
            } else {
                return static_cast<double>(v);
            }
        },
        m_value);
}

std::u16string MixedValue::text() const {
    return std::visit(
        [](const auto& v) -> std::u16string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                return v;
            } else if constexpr (std::is_same_v<T, double>) {
                return numberText(v);
            } else {
                // Widening to 64 bits is exact for both whole-number alternatives, so they share
                // one conversion.
                return numberText(std::int64_t{v});
            }
        },
        m_value);
}

MixedValue operator+(const MixedValue& x, const MixedValue& y) {
    return checkedReal(x.toReal() + y.toReal());
}

MixedValue operator-(const MixedValue& x, const MixedValue& y) {
    return checkedReal(x.toReal() - y.toReal());
}

MixedValue operator*(const MixedValue& x, const MixedValue& y) {
    return checkedReal(x.toReal() * y.toReal());
}

MixedValue operator/(const MixedValue& x, const MixedValue& y) {
    return divide(x.toReal(), y.toReal());
}

bool operator==(const MixedValue& x, const MixedValue& y) {
    // Two texts must match as written, so "2" and "02" differ. A number against a text that is not
    // a number throws instead of giving false.
    if (x.isText() && y.isText()) return x.text() == y.text();
    return x.toReal() == y.toReal();
}

bool operator<(const MixedValue& x, const MixedValue& y) {
    // As texts "10" comes before "9", because '1' is below '9'; the number 10 against the text "9"
    // is not less.
    if (x.isText() && y.isText()) return x.text() < y.text();
    return x.toReal() < y.toReal();
}

MixedValue concat(const MixedValue& x, const MixedValue& y) {
    return MixedValue(x.text() + y.text());
}

std::u16string numberText(const MixedValue& v) { return v.text(); }

bool isNumberText(const MixedValue& v) {
    // An empty value is not number text, although toReal reads it as 0.
    return v.isNumber() || (v.isText() && isNumberText(v.text()));
}

std::int32_t toLong(const MixedValue& v) { return toLong(v.toReal()); }

std::int64_t length(const MixedValue& v) { return static_cast<std::int64_t>(v.text().size()); }

}  // namespace zelmora
