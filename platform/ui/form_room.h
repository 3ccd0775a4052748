#pragma once
// Room for the words of the user's language on a form whose geometry is fixed.
//
// Principles of operation: a form is written in dialog units for its English texts, and English
// keeps it exactly: a control whose text, as shown, fits its rectangle keeps that rectangle. A
// text that needs more grows its control into the free space beside it, as a translated dialog
// resource would: away from where the text is anchored (a left-aligned text first to its right,
// a right-aligned one first to its left, a centred one both ways alike), and a label then onto
// further lines below, or above, where the form is free; a line taller than its control (a
// script whose font is taller) takes the height it needs the same way. A control never grows
// over another, out of the group box it stands in or past the form's margin, and never moves
// one. Controls are settled one after another in the order given, each seeing what the ones
// before it took. What does not fit even so keeps the room it could get (the fit test names it).

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform::ui {

struct RoomItem {
    QWidget* control;
    QRect rect;              // in pixels, the form read left to right; grown in place
    bool isGroupBox = false; // holds other controls: bounds those inside, stops those outside
    bool growable = false;   // a label, check box or push button with words of ours
};

// Grows the rectangles of `items` whose text needs more room, within `form` less `margin`
// pixels on each side; `gap` pixels stay free between two controls side by side (its width) and
// one above the other (its height).
void GiveRoom(QList<RoomItem>& items, QRect form, int margin, QSize gap);

// Puts each control at its rectangle: as it is, or mirrored within a form `formWidth` pixels
// wide, where a right-to-left language reads it from the right.
void Place(const QList<RoomItem>& items, int formWidth, bool rightToLeft);

// The size `control`'s text needs as it is drawn, all of its fonts counted (a fallback font of
// another script may be taller): on one line, or wrapped within `width` pixels when above 0.
QSize TextSize(const QWidget* control, int width = 0);

} // namespace platform::ui
