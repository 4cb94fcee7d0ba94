#pragma once

#include <optional>

#include "solver/rootvalue.h"
#include "solver/steps.h"

namespace zelmora::methods {

// k(p x + q)² = r, the shape an equation was typed in.
struct SquareShape {
    Ratio k, p, q, r;
};

// 直接开平方法's numbers: x² = k, or (p x + q)² = k when the equation was
// typed as k(p x + q)² = r.
struct RootTaken {
    Ratio k;
    std::optional<SquareShape> shape = std::nullopt;
};

// 直接开平方法 for a x² + c = 0: 移项, 二次项系数化为 1, 开平方. Offered only
// for b = 0 (an equation typed as a square gets it from its shape).
std::optional<MethodSteps> rootTaken(const Work& work, const std::optional<RootPair>& roots);

// The numbers of the steps' 直接开平方法, or null.
const RootTaken* rootTakenOf(const Steps& steps);

}  // namespace zelmora::methods
