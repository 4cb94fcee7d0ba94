#pragma once

#include <optional>
#include <vector>

#include "solver/rootvalue.h"
#include "solver/steps.h"

// The methods the worked solution offers, each a unit of its own, built from
// the same working values. `roots` is empty when the discriminant is
// negative; otherwise it holds the answer's roots, and every method ends on
// them in the same order. Each expects a ≠ 0 and work.rootOutside,
// work.rootInside filled in when work.delta ≥ 0.
namespace zelmora::methods {

// Every method that is offered for this work, in textbook order.
std::vector<MethodSteps> everyMethod(const Work& work, const std::optional<RootPair>& roots);

}  // namespace zelmora::methods
