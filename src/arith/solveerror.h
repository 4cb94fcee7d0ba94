#pragma once

#include <stdexcept>

namespace zelmora {

// The one failure of the exact arithmetic: an overflow, a division by zero, a
// missing split piece, a number that cannot be read. Raised by every
// conversion and procedure of the core and caught only by solve(), which
// turns it into its failure message.
class SolveError : public std::runtime_error {
public:
    explicit SolveError(const char* what) : std::runtime_error(what) {}
};

}  // namespace zelmora
