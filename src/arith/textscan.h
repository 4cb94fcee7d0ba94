#pragma once

#include <cstddef>
#include <string_view>

// Bulk scans over UTF-16 text, 8 code units at a time where the processor
// allows (SSE2), so that a megabyte typed or pasted into a box is read well
// within a millisecond. Each has a plain loop with the same result elsewhere.
namespace zelmora::textscan {

// How often `unit` occurs in `text`.
std::size_t count(std::u16string_view text, char16_t unit);

// The first position at or after `pos` that is not a space, tab or line feed
// (text.size() when there is none).
std::size_t skipBlanks(std::u16string_view text, std::size_t pos);

// The length of the run of '0' .. '9' that starts at `pos`, and whether it
// holds a digit other than '0'.
struct DigitRun {
    std::size_t length = 0;
    std::size_t firstNonzero = 0;  // offsets in the run; valid when anyNonzero
    std::size_t lastNonzero = 0;
    bool anyNonzero = false;
};
DigitRun digitRun(std::u16string_view text, std::size_t pos);

}  // namespace zelmora::textscan
