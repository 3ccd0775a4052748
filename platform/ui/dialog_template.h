#pragma once
// A form described as a table in dialog units, as its resource template gives it.

#include <span>

namespace platform::ui {

enum class ControlKind {
    Static,
    GroupBox,
    Edit,
    MultiLineEdit,
    ComboBox,
    CheckBox,
    PushButton,
    Progress
};

// Styles the form builder honours.
enum Style : unsigned {
    kNoStyle = 0,
    kCenter = 1u << 0,  // static or edit text centred
    kRight = 1u << 1,   // static text right-aligned
    kTabStop = 1u << 2, // reached by Tab
    kGroup = 1u << 3,   // starts a group
    kBorder = 1u << 4,  // edit or progress bar with a border
    kAutoHScroll = 1u << 5,
    kAutoVScroll = 1u << 6,
    kVScroll = 1u << 7,  // combo list scroll bar
    kSort = 1u << 8,     // sorted combo (items inserted at an index keep their place)
    kDataText = 1u << 9, // shows data, not words: left to right in every language
};

struct ControlTemplate {
    int id; // -1 for a label without a number
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

// What a screen reader is told of a control beyond its own text.
struct ControlName {
    int id;
    const char* name;  // the accessible name; "%1" stands for the control's caption, "%2" for line
    const char* label; // the text of the static that labels it, or nullptr
    int line = 0;      // the send line the control belongs to, or 0
};

struct DialogTemplate {
    int id;
    int cx, cy;
    std::span<const ControlTemplate> controls;
    std::span<const ControlName> names = {};
};

// Dialog units to pixels with the form's base unit fixed at 8 x 15 pixels: one horizontal unit
// is 2 pixels, one vertical unit 15/8 pixels, rounded half away from zero as MulDiv rounds.
int MulDiv(int number, int numerator, int denominator);
int DluToPixelsX(int units);
int DluToPixelsY(int units);

} // namespace platform::ui
