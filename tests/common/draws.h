#pragma once

#include <cstdint>
#include <random>

namespace zelmora::testdraws {

// Numbers drawn for generated test inputs, the same with every standard
// library: std::mt19937_64's sequence is fixed by the standard, but how
// std::uniform_int_distribution and the other distributions map it onto a
// range is left to each library, so the mapping here is our own.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : m_engine(seed) {}

    // Uniform in [0, n), for n > 0: the engine's numbers above the last
    // whole multiple of n are drawn again, so every remainder is as likely.
    std::uint64_t below(std::uint64_t n) {
        const std::uint64_t excess = (0 - n) % n;  // 2^64 mod n
        std::uint64_t r = m_engine();
        while (r < excess) r = m_engine();
        return r % n;
    }

    // Uniform in [low, high], for low <= high.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        const std::uint64_t span =
            static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
        const std::uint64_t offset = span == UINT64_MAX ? m_engine() : below(span + 1);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
    }

    // Uniform in [0, 1), with 53 random bits.
    double fraction() { return static_cast<double>(m_engine() >> 11) * 0x1p-53; }

    // True with probability p.
    bool chance(double p) { return fraction() < p; }

private:
    std::mt19937_64 m_engine;
};

}  // namespace zelmora::testdraws
