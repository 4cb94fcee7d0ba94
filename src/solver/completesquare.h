#pragma once

#include <optional>

#include "solver/rootvalue.h"
#include "solver/steps.h"

namespace zelmora::methods {

// 配方法's numbers: the equation brought to (x + h)² = k.
struct CompletedSquare {
    Ratio h;
    Ratio k;
};

// 配方法: 移项, 二次项系数化为 1, 配方 to (x + h)² = k, 开平方 and the roots.
// Does not apply for b = 0, where its one line points to 直接开平方法.
MethodSteps completedSquare(const Work& work, const std::optional<RootPair>& roots);

// The numbers of the steps' 配方法, or null.
const CompletedSquare* completedSquareOf(const Steps& steps);

}  // namespace zelmora::methods
