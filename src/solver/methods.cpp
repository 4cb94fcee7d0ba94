#include "solver/methods.h"

#include "solver/completesquare.h"
#include "solver/factoring.h"
#include "solver/formula.h"
#include "solver/roottaking.h"

namespace zelmora::methods {

namespace {

// A method's steps, or none where it is not offered for this work.
using Solver = std::optional<MethodSteps> (*)(const Work&, const std::optional<RootPair>&);

template <MethodSteps (*solve)(const Work&, const std::optional<RootPair>&)>
std::optional<MethodSteps> always(const Work& work, const std::optional<RootPair>& roots) {
    return solve(work, roots);
}

// The methods in the order textbooks teach them. A new method is a unit of
// its own and a row here.
constexpr Solver kMethods[] = {
    rootTaken,
    always<completedSquare>,
    always<formula>,
    always<factored>,
};

}  // namespace

std::vector<MethodSteps> everyMethod(const Work& work, const std::optional<RootPair>& roots) {
    std::vector<MethodSteps> offered;
    for (Solver solve : kMethods) {
        if (std::optional<MethodSteps> steps = solve(work, roots))
            offered.push_back(std::move(*steps));
    }
    return offered;
}

}  // namespace zelmora::methods
