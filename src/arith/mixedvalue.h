#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A value that holds nothing yet, a 16- or 32-bit whole number, a real or a
// text, with the loose arithmetic the solver's intermediate results follow:
// numbers add, subtract and multiply as reals (never failing for 32-bit
// overflow), division always gives a real, a text takes part in arithmetic
// only when it is one whole number (isNumberText), and concatenation joins
// text forms.
namespace zelmora {

class MixedValue {
public:
    MixedValue() = default;
    MixedValue(std::int16_t v) : m_value(v) {}
    MixedValue(std::int32_t v) : m_value(v) {}
    MixedValue(double v) : m_value(v) {}
    explicit MixedValue(std::u16string v) : m_value(std::move(v)) {}
    explicit MixedValue(const char16_t* v) : m_value(std::u16string(v)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<std::u16string>(m_value); }
    bool isNumber() const { return !isEmpty() && !isText(); }

    // The numeric value: a number as it is, empty as 0, a text read as one
    // number. Fails for a text that is not one number.
    double toReal() const;
    // numberText of a number, the text itself, or "" when empty.
    std::u16string text() const;

    // Real results; each fails beyond the range of doubles, and division
    // fails on a zero divisor, 0 / 0 included.
    friend MixedValue operator+(const MixedValue& x, const MixedValue& y);
    friend MixedValue operator-(const MixedValue& x, const MixedValue& y);
    friend MixedValue operator*(const MixedValue& x, const MixedValue& y);
    friend MixedValue operator/(const MixedValue& x, const MixedValue& y);

    // Numbers compare by exact value (a whole 2 equals the real 2.0), texts
    // by code units; a number against a text compares the text read as a
    // number.
    friend bool operator==(const MixedValue& x, const MixedValue& y);
    friend bool operator<(const MixedValue& x, const MixedValue& y);

    // Joins the text forms: "X1 = " & 2 gives «X1 = 2».
    friend MixedValue concat(const MixedValue& x, const MixedValue& y);

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, double, std::u16string> m_value;
};

// The number and text conversions, applied to a value's number or text form.
std::u16string numberText(const MixedValue& v);
bool isNumberText(const MixedValue& v);
std::int32_t toLong(const MixedValue& v);
std::int64_t length(const MixedValue& v);

}  // namespace zelmora
