#include "solver/radicalroots.h"

#include "arith/conversions.h"
#include "arith/fractions.h"

namespace zelmora {

namespace {

// head, "+" or "-", the radical and tail: X1 and X2.
RootPair joined(std::u16string_view head, std::u16string_view radical, std::u16string_view tail) {
    std::u16string left(head);
    return {left + u"+" + std::u16string(radical) + std::u16string(tail),
            left + u"-" + std::u16string(radical) + std::u16string(tail)};
}

}  // namespace

RootPair radicalRoots(std::int32_t aNum, std::int32_t aDen, std::int32_t bNum, std::int32_t bDen,
                      std::u16string_view rootText) {
    const double B = viaText(-divide(bNum, bDen));
    const double quotient = divide(aNum, aDen);
    const double A = viaText(quotient + quotient);
    const bool hasCoefficient = checkTxt(rootText, u"倍");
    const double k = hasCoefficient ? parseNumber(splitAt(rootText, u"倍", 0)) : 1.0;

    // The largest common divisor of −b and k that does not exceed 2a.
    const std::int32_t xianzhi = toLong(A + 1);
    const std::int32_t number2 = toLong(k);
    const std::int32_t number1 = toLong(B);
    const std::int32_t g = zuidagongyueshu(number1, number2, xianzhi);

    const std::u16string marker(kRadicalMarker);
    // g equal to 2a drops the denominator; a g that divides 2a shrinks it.
    const bool full = wholeMod(g, A) == 0;
    if (full || (wholeMod(A, g) == 0 && hasCoefficient)) {
        const std::u16string m = splitAt(rootText, u"根号", 1);
        const std::u16string P = numberText(divide(B, g));
        const double kg = divide(k, g);
        const std::u16string radical = kg != 1 ? numberText(kg) + u"倍根号" + m : u"根号" + m;
        return full ? joined(marker + P, radical, u"")
                    : joined(marker + u"(" + P, radical, u") /" + numberText(divide(A, g)));
    }
    return joined(marker + u"(" + numberText(B), rootText, u") /" + numberText(A));
}

}  // namespace zelmora
