#pragma once

#include <QRgb>
#include <array>
#include <cstddef>
#include <string_view>

// One control of a window's design, as a row of the window's table.
namespace zelmora {

// The widget a row becomes.
enum class ControlKind {
    Label,        // a plain label
    ActionLabel,  // a label that works like a button
    AnswerLabel,  // the main window's answer
    Box,          // a coefficient box
    Button,       // a qxbutton
    Outline,      // an outline drawn around a rectangle
};

// The face of a row's caption; Window is the window's own font.
enum class Face { Window, Song, Rounded, Kai };

// What a screen reader makes of a row: read in the table's order, read
// within the one text of the equation row, or nothing to read.
enum class Reading { InOrder, InEquation, Silent };

struct ControlDesign {
    const char* name;  // the design name, also the widget's object name
    ControlKind kind;
    // Place and size in twips; a label with a caption is sized to it.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Face face = Face::Window;
    double points = 0;  // the face's size; unused for Face::Window
    std::u16string_view caption = {};
    QRgb color = 0;  // the caption's colour; 0: the palette's
    // What a screen reader calls it (empty: its caption) and tells of it;
    // a coefficient box's description takes its letter for %1.
    std::u16string_view accessibleName = {};
    std::u16string_view description = {};
    char16_t letter = 0;
    bool takesFocus = false;  // Tab reaches it, in the table's order
    bool drags = false;       // a press on it drags the window
    int layer = 0;            // its place in the stacking order, 0 lowest
    Reading reading = Reading::InOrder;
};

// A control of a window that Qt's layouts place and size: what it is
// called, what a screen reader calls it (empty: its caption or what it
// says of itself) and is told of it, and how it takes part.
struct LaidOutDesign {
    const char* name;  // the widget's object name
    std::u16string_view accessibleName = {};
    std::u16string_view description = {};
    bool takesFocus = false;  // Tab reaches it, in the table's order
    bool drags = false;       // a press on it drags the window
};

// A row of a window's table, named by its key.
template <typename Key, typename Design = ControlDesign>
struct DesignRow {
    Key key;
    Design design;
};

// Whether every row of the table stands at the place its key names.
template <typename Row, std::size_t N>
constexpr bool keyedInOrder(const std::array<Row, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].key) != i) return false;
    return true;
}

}  // namespace zelmora
