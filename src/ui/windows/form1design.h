#pragma once

#include <array>

#include "ui/look/textcolor.h"
#include "ui/look/windowtexts.h"
#include "ui/windows/designrow.h"

namespace zelmora {

// The main window's controls, in the order Tab and screen readers go
// through them.
enum class Form1Control {
    Hint,            // Label6: the three-step hint
    EquationX,       // Label9: "X"
    EquationSquare,  // Label5: the "2" of x²
    EquationPlus,    // Label11: "+"
    EquationXPlus,   // Label10: "x+"
    EquationEquals,  // Label12: "= 0"
    BoxA,            // Text1: coefficient a
    BoxB,            // Text2: coefficient b
    BoxC,            // Text3: coefficient c
    Compute,         // qxbutton1: the Compute button
    SignHint,        // Label2: "（负数需要带符号）"
    StaleNote,       // Label13: names the equation of a stale answer
    Answer,          // Label8: the answer label
    Copy,            // copy: the Copy button, shown from the first answer on
    Help,            // Label7: the help label with the tooltip
    About,           // Label3: the About label
    Exit,            // Label4: the Exit label
    ExitHandle,      // Label1: invisible handle over the Exit box
    ExitBox,         // Shape2: the box around the Exit label
};

// The text colour of an answer that belongs to an earlier equation than the
// last Compute's, and of the caption that names that equation: a grey, not
// the answer's brown, still 4.8 : 1 or more against every pixel of the
// background behind them (the parabola's lines too), at scale 1 and 2.
inline constexpr QRgb kStaleAnswerColor = qRgb(80, 80, 80);

// The main window's design, a row per control in Form1Control's order. The
// layers give the stacking order, bottom up. The answer label takes the
// focus from the first answer on; the equation's pieces read as one text
// just before the row that follows them.
// A row per control, kept on a few lines each as the design lists them.
// clang-format off
inline constexpr std::array<DesignRow<Form1Control>, 19> kForm1Design{{
    {Form1Control::Hint,
     {.name = "Label6", .kind = ControlKind::Label, .left = 240, .top = 960, .width = 4920,
      .height = 240, .face = Face::Rounded, .points = 12, .caption = windowtexts::kHint,
      .drags = true, .layer = 1}},
    {Form1Control::EquationX,
     {.name = "Label9", .kind = ControlKind::Label, .left = 1560, .top = 1320, .width = 150,
      .height = 285, .face = Face::Song, .points = 14.25, .caption = u"X", .layer = 3,
      .reading = Reading::InEquation}},
    {Form1Control::EquationSquare,
     {.name = "Label5", .kind = ControlKind::Label, .left = 1680, .top = 1200, .width = 105,
      .height = 210, .face = Face::Song, .points = 10.5, .caption = u"2", .layer = 9,
      .reading = Reading::InEquation}},
    {Form1Control::EquationPlus,
     {.name = "Label11", .kind = ControlKind::Label, .left = 1800, .top = 1320, .width = 165,
      .height = 315, .face = Face::Song, .points = 15.75, .caption = u"+", .layer = 11,
      .reading = Reading::InEquation}},
    {Form1Control::EquationXPlus,
     {.name = "Label10", .kind = ControlKind::Label, .left = 3000, .top = 1260, .width = 330,
      .height = 315, .face = Face::Song, .points = 15.75, .caption = u"x+", .layer = 4,
      .reading = Reading::InEquation}},
    {Form1Control::EquationEquals,
     {.name = "Label12", .kind = ControlKind::Label, .left = 4200, .top = 1320, .width = 450,
      .height = 285, .face = Face::Song, .points = 14.25, .caption = u"= 0", .layer = 5,
      .reading = Reading::InEquation}},
    {Form1Control::BoxA,
     {.name = "Text1", .kind = ControlKind::Box, .left = 240, .top = 1320, .width = 1335,
      .height = 270, .accessibleName = windowtexts::kBoxA,
      .description = windowtexts::kBoxDescription, .letter = u'a', .takesFocus = true,
      .layer = 13}},
    {Form1Control::BoxB,
     {.name = "Text2", .kind = ControlKind::Box, .left = 2040, .top = 1320, .width = 975,
      .height = 270, .accessibleName = windowtexts::kBoxB,
      .description = windowtexts::kBoxDescription, .letter = u'b', .takesFocus = true,
      .layer = 14}},
    {Form1Control::BoxC,
     {.name = "Text3", .kind = ControlKind::Box, .left = 3360, .top = 1320, .width = 735,
      .height = 270, .accessibleName = windowtexts::kBoxC,
      .description = windowtexts::kBoxDescription, .letter = u'c', .takesFocus = true,
      .layer = 15}},
    {Form1Control::Compute,
     {.name = "qxbutton1", .kind = ControlKind::Button, .left = 4800, .top = 1280, .width = 855,
      .height = 375, .caption = windowtexts::kIdle, .description = windowtexts::kComputeDescription,
      .takesFocus = true, .layer = 16}},
    {Form1Control::SignHint,
     {.name = "Label2", .kind = ControlKind::Label, .left = 240, .top = 1680, .width = 1620,
      .height = 180, .caption = windowtexts::kSignHint, .drags = true, .layer = 10}},
    // Shown only while the answer is stale, on the sign hint's line between
    // the boxes and the answer, from under box b to the window's right margin;
    // as tall as the sign hint is drawn, the window's face's line.
    {Form1Control::StaleNote,
     {.name = "Label13", .kind = ControlKind::Label, .left = 2040, .top = 1680, .width = 3735,
      .height = 225, .color = kStaleAnswerColor, .drags = true, .layer = 18,
      .reading = Reading::Silent}},
    {Form1Control::Answer,
     {.name = "Label8", .kind = ControlKind::AnswerLabel, .left = 240, .top = 2040, .width = 420,
      .height = 210, .face = Face::Song, .points = 10.5, .caption = windowtexts::kNoAnswer,
      .color = look::kAnswerBrown, .accessibleName = windowtexts::kAnswerName,
      .description = windowtexts::kAnswerDescription, .takesFocus = true, .drags = true,
      .layer = 2}},
    {Form1Control::Copy,
     {.name = "copy", .kind = ControlKind::Button, .left = 120, .top = 3480, .width = 1095,
      .height = 375, .caption = windowtexts::kCopy, .description = windowtexts::kCopyDescription,
      .takesFocus = true, .layer = 17}},
    {Form1Control::Help,
     {.name = "Label7", .kind = ControlKind::Label, .left = 600, .top = 3960, .width = 1980,
      .height = 180, .caption = windowtexts::kHelpCaption, .drags = true, .layer = 12}},
    {Form1Control::About,
     {.name = "Label3", .kind = ControlKind::ActionLabel, .left = 120, .top = 3960, .width = 360,
      .height = 180, .caption = windowtexts::kAbout, .description = windowtexts::kAboutDescription,
      .takesFocus = true, .layer = 6}},
    {Form1Control::Exit,
     {.name = "Label4", .kind = ControlKind::ActionLabel, .left = 5470, .top = 120, .width = 360,
      .height = 180, .caption = windowtexts::kExit, .description = windowtexts::kExitDescription,
      .takesFocus = true, .layer = 8}},
    {Form1Control::ExitHandle,
     {.name = "Label1", .kind = ControlKind::Label, .left = 5400, .top = 0, .width = 495,
      .height = 375, .drags = true, .layer = 0, .reading = Reading::Silent}},
    {Form1Control::ExitBox,
     {.name = "Shape2", .kind = ControlKind::Outline, .left = 5400, .top = 0, .width = 495,
      .height = 375, .layer = 7, .reading = Reading::Silent}},
}};
// clang-format on
static_assert(keyedInOrder(kForm1Design));

// The row of a control.
constexpr const ControlDesign& design(Form1Control key) {
    return kForm1Design[static_cast<std::size_t>(key)].design;
}

}  // namespace zelmora
