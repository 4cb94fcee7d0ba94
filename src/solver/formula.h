#pragma once

#include <optional>

#include "solver/rootvalue.h"
#include "solver/steps.h"

namespace zelmora::methods {

// 公式法: the coefficients (the equation times −1 first where a < 0, so that
// 2a is positive), Δ = b² − 4ac, and x = (−b ± √(b² − 4ac)) / (2a) with the
// values substituted and worked out to the roots; without roots, Δ < 0.
// Always applies.
MethodSteps formula(const Work& work, const std::optional<RootPair>& roots);

}  // namespace zelmora::methods
