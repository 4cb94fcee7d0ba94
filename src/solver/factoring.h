#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "solver/rootvalue.h"
#include "solver/steps.h"

namespace zelmora::methods {

// a x² + b x + c = content·(p x + q)(r x + s) in whole numbers: content has
// the sign of a, p > 0 and r > 0, and neither pair has a common divisor.
struct Factors {
    std::int64_t content = 1;
    std::int64_t p = 1, q = 0;
    std::int64_t r = 1, s = 0;
};

// 因式分解法's numbers: none where it does not apply (Δ negative or not a
// perfect square).
struct Factored {
    std::optional<Factors> factors = std::nullopt;
    // The common factor taken out of the typed equation's own terms
    // («(x − 1)»), or how its two squares were split; empty otherwise.
    std::u16string commonFactor = {};
};

// 因式分解法 of the general form: 提公因式, 平方差, 完全平方 or 十字相乘; where
// it does not apply, its one line says why.
MethodSteps factored(const Work& work, const std::optional<RootPair>& roots);

// The numbers of the steps' 因式分解法, or null.
const Factored* factoredOf(const Steps& steps);

}  // namespace zelmora::methods
