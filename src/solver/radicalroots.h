#pragma once

#include <cstdint>

#include "arith/fractions.h"
#include "solver/rootvalue.h"

namespace zelmora {

// Both roots (−b ± k√m) / 2a when √Δ = k√m is not whole, in the terms the
// answer writes them: when −b, k and 2a share a divisor g (at most 2a), all
// three are divided by it, and g equal to 2a drops the denominator (q = 1).
// A bare root (k = 1) and a negative a are never divided. X1 takes "+".
// Expects a ≠ 0, root.inside ≥ 2 and b² and 4a within 32 bits, as solve()
// hands them over.
RootPair radicalRoots(std::int32_t a, std::int32_t b, SimplifiedRoot root);

}  // namespace zelmora
