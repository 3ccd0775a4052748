#pragma once
// Announcements: a sentence the screen reader says now, wherever the focus is.
//
// Principles of operation: where Qt has an announcement event (Qt 6.8 and later) and a listener
// registered for it (see ScreenReader), Qt's AT-SPI bridge sends the sentence as an announcement,
// which the screen reader speaks each time, with the urgency asked: a polite one waits for what is
// being said (the echo of the user's own typing), an assertive one may cut it short. Older Qt has
// no such event, and Orca 43 (Debian 12's) no handler for one; what every Orca does speak, wherever
// the focus is, is a notification shown, without its role word when it lies in a status bar (as
// other desktop programs' status messages do). So there a window's status bar gets one child that
// is never shown on screen, with the Notification role and the message as its name, and it is
// reported shown each time there is something to say; where a screen reader reads that registered
// no announcements, so does Qt 6.8's. Nothing is done while no assistive technology listens.

class QString;
class QWidget;

namespace platform::speech {

enum class Urgency {
    Polite,    // after what is being said
    Assertive, // at once
};

// Has the screen reader say `message` now, on behalf of `from`'s window.
void Announce(QWidget* from, const QString& message, Urgency urgency = Urgency::Polite);

} // namespace platform::speech
