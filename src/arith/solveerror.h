#pragma once

#include <stdexcept>

namespace zelmora {

// The one failure of the exact arithmetic: an overflow, a division by zero, a
// missing split piece, a number that cannot be read. Raised by every
// conversion and procedure of the core and caught only by solve(), which
// turns it into its failure message.
class SolveError : public std::runtime_error {
public:
    // What kind of failure, as far as the user is told why: a number outside
    // the 32-bit range, or anything else.
    enum class Cause { Other, OutOfRange };

    explicit SolveError(const char* what, Cause cause = Cause::Other)
        : std::runtime_error(what), m_cause(cause) {}

    Cause cause() const noexcept { return m_cause; }

private:
    Cause m_cause;
};

}  // namespace zelmora
