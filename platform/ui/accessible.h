#pragma once
// What assistive technology (a screen reader, over AT-SPI on Linux) is told about a form.
//
// Principles of operation: Qt already describes most controls from their own text, so the form
// adds only what a control cannot say itself. A control without text of its own gets a name from
// the form's table; a static text that labels a control is tied to it as its buddy, which AT-SPI
// reads as labelled-by / label-for; a name that follows a caption ("%1") is renewed when the
// caption reaches the screen. Qt names an editable combo box on Linux by its value, which leaves
// five boxes reading "8", "1" or "None" with nothing to tell them apart: the form's combo boxes
// get an interface of their own that names them by their label and keeps the value as the value.

class QWidget;

namespace platform::ui {

// Registers the form's own accessible interfaces; once per process, on the user interface thread.
void InstallFormAccessibility();

// Has a text control's focus reach assistive technology before its caret and selection do.
void ReportFocusFirst(QWidget* control);

} // namespace platform::ui
