#include "solver/radicalroots.h"

namespace zelmora {

RootPair radicalRoots(std::int32_t a, std::int32_t b, SimplifiedRoot root) {
    const std::int64_t minusB = -std::int64_t{b};
    const std::int64_t twoA = 2 * std::int64_t{a};
    const std::int64_t k = root.outside;
    // The largest common divisor of −b and k that does not exceed 2a; 1 for
    // a bare root and for a negative a.
    const std::int64_t g =
        zuidagongyueshu(static_cast<std::int32_t>(minusB), static_cast<std::int32_t>(k),
                        static_cast<std::int32_t>(twoA + 1));
    // A g that divides 2a shrinks the denominator, to 1 when g is 2a.
    const std::int64_t d = twoA % g == 0 ? g : 1;
    const RootValue x1{minusB / d, k / d, root.inside, twoA / d};
    RootValue x2 = x1;
    x2.k = -x1.k;
    return {x1, x2};
}

}  // namespace zelmora
