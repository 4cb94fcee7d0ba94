#pragma once

#include <string>
#include <vector>

#include "math/linear.h"
#include "math/mathtree.h"

namespace zelmora::testtext {

// The linear text of each line, as the worked solution writes them.
inline std::vector<std::u16string> linearLines(const std::vector<math::Row>& rows) {
    std::vector<std::u16string> out;
    for (const math::Row& row : rows) out.push_back(math::linear(row));
    return out;
}

}  // namespace zelmora::testtext
