#pragma once

#include <array>

#include "ui/look/windowtexts.h"
#include "ui/windows/designrow.h"

namespace zelmora {

// The About window's controls, top down; the OK button alone takes the focus.
enum class Form2Control {
    Heading,    // Label1: "关于Zelmora(Beta)"
    Features,   // Label8: "本计算器功能："
    Fractions,  // Label9: the first feature
    Radicals,   // Label10: the second feature, in blue
    Limits,     // Label2: the note on the limits, in dark red
    Ok,         // qxbutton1: the OK button
    Edge,       // Shape1: the window's edge
};

// The About window's design, a row per control in Form2Control's order; the
// layers give the stacking order, bottom up. Labels without a size are
// sized to their captions.
// A row per control, kept on a few lines each as the design lists them.
// clang-format off
inline constexpr std::array<DesignRow<Form2Control>, 7> kForm2Design{{
    {Form2Control::Heading,
     {.name = "Label1", .kind = ControlKind::Label, .left = 720, .top = 240, .face = Face::Kai,
      .points = 12, .caption = windowtexts::kAboutHeading, .layer = 0}},
    {Form2Control::Features,
     {.name = "Label8", .kind = ControlKind::Label, .left = 240, .top = 720,
      .caption = windowtexts::kFeatures, .layer = 2}},
    {Form2Control::Fractions,
     {.name = "Label9", .kind = ControlKind::Label, .left = 360, .top = 960,
      .caption = windowtexts::kFeatureFractions, .layer = 3}},
    {Form2Control::Radicals,
     {.name = "Label10", .kind = ControlKind::Label, .left = 360, .top = 1200,
      .caption = windowtexts::kFeatureRadicals, .color = qRgb(0, 0, 255), .layer = 4}},
    {Form2Control::Limits,
     {.name = "Label2", .kind = ControlKind::Label, .left = 240, .top = 1440,
      .caption = windowtexts::kLimits, .color = qRgb(128, 0, 0), .layer = 5}},
    {Form2Control::Ok,
     {.name = "qxbutton1", .kind = ControlKind::Button, .left = 3720, .top = 2040, .width = 615,
      .height = 375, .caption = windowtexts::kOk, .description = windowtexts::kOkDescription,
      .takesFocus = true, .layer = 6}},
    {Form2Control::Edge,
     {.name = "Shape1", .kind = ControlKind::Outline, .left = 0, .top = 0, .width = 4455,
      .height = 2535, .layer = 1, .reading = Reading::Silent}},
}};
// clang-format on
static_assert(keyedInOrder(kForm2Design));

// The row of a control.
constexpr const ControlDesign& design(Form2Control key) {
    return kForm2Design[static_cast<std::size_t>(key)].design;
}

}  // namespace zelmora
