#pragma once

#include <array>

#include "ui/look/windowtexts.h"
#include "ui/windows/designrow.h"

namespace zelmora {

// The 解题过程 window's controls, in the order Tab and screen readers go
// through them.
enum class StepsControl {
    Title,     // title: "解题过程" over the steps
    Methods,   // methods: the tab bar of the methods
    Steps,     // steps: the steps, read line by line
    Parabola,  // parabola: the parabola beside the steps
    Copied,    // copied: "已复制解题过程", shown a moment after a copy
    Copy,      // copy: the 复制 button
    Close,     // close: the 关闭 button
};

// The 解题过程 window's design, a row per control in StepsControl's order;
// its layouts place them. The steps' description and the parabola's name
// follow what they show.
inline constexpr std::array<DesignRow<StepsControl, LaidOutDesign>, 7> kStepsDesign{{
    {StepsControl::Title, {.name = "title", .drags = true}},
    {StepsControl::Methods,
     {.name = "methods", .accessibleName = windowtexts::kMethods, .takesFocus = true}},
    {StepsControl::Steps,
     {.name = "steps", .accessibleName = windowtexts::kStepsTitle, .takesFocus = true}},
    {StepsControl::Parabola, {.name = "parabola", .takesFocus = true}},
    {StepsControl::Copied, {.name = "copied", .drags = true}},
    {StepsControl::Copy,
     {.name = "copy", .description = windowtexts::kStepsCopyDescription, .takesFocus = true}},
    {StepsControl::Close,
     {.name = "close", .description = windowtexts::kStepsCloseDescription, .takesFocus = true}},
}};
static_assert(keyedInOrder(kStepsDesign));

}  // namespace zelmora
