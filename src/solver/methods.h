#pragma once

#include <optional>

#include "solver/rootvalue.h"
#include "solver/steps.h"

// The methods beside the formula method, built from the same working values.
// `roots` is empty when the discriminant is negative; otherwise it holds the
// answer's roots, and every method ends on them in the same order. Each
// expects a ≠ 0 and work.rootOutside, work.rootInside filled in when
// work.delta ≥ 0.
namespace zelmora::methods {

CompletedSquare completedSquare(const Work& work, const std::optional<RootPair>& roots);

Factored factored(const Work& work, const std::optional<RootPair>& roots);

// Expects work.b = 0.
RootTaken rootTaken(const Work& work, const std::optional<RootPair>& roots);

}  // namespace zelmora::methods
