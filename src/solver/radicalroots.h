#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

// Heads both texts of radicalRoots; the answer layout knows an irrational
// result by it and strips it before showing.
inline constexpr std::u16string_view kRadicalMarker = u"sorry";

// The two roots of one equation, X1 (the "+" root) first.
struct RootPair {
    std::u16string x1;
    std::u16string x2;
};

// Both roots (−b ± √D) / 2a when √D is not whole. rootText is √D as huajian
// writes it: "根号m" or "k倍根号m". When −b, k and 2a share a divisor g
// (at most 2a), all three are divided by it; g equal to 2a drops the
// denominator. Both texts start with kRadicalMarker.
// Expects a ≠ 0 and both denominators 1, as solve() hands them over.
RootPair radicalRoots(std::int32_t aNum, std::int32_t aDen, std::int32_t bNum, std::int32_t bDen,
                      std::u16string_view rootText);

}  // namespace zelmora
