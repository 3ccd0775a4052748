#pragma once
// Announcements: a sentence the screen reader says now, wherever the focus is.
//
// Principles of operation: Orca speaks a notification when it is shown, whatever has the focus,
// and without its role word when the notification lies in a status bar (as the status messages
// of other desktop programs do). So a window's status bar gets one child that is never shown on
// screen, with the Notification role and the message as its name, and it is reported shown each
// time there is something to say. Nothing is done while no assistive technology listens.

class QString;
class QWidget;

namespace platform::speech {

// Has the screen reader say `message` now, as a status-bar notification of `from`'s window (or of
// the window itself when it has no status bar).
void Announce(QWidget* from, const QString& message);

} // namespace platform::speech
