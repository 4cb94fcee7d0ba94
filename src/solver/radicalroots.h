#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zelmora {

// Both roots (−b ± √D) / 2a when √D is not whole. rootText is √D as huajian
// writes it: "根号m" or "k倍根号m". When −b, k and 2a share a divisor g
// (at most 2a), all three are divided by it; g equal to 2a drops the
// denominator. Both texts start with the marker "sorry", by which the answer
// layout knows an irrational result; it is stripped before showing.
// Expects a ≠ 0 and both denominators 1, as solve() hands them over.
std::pair<std::u16string, std::u16string> radicalRoots(std::int32_t aNum, std::int32_t aDen,
                                                       std::int32_t bNum, std::int32_t bDen,
                                                       std::u16string_view rootText);

}  // namespace zelmora
