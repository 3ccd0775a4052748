#include "platform/speech/announce.h"

#include "platform/speech/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace platform::speech {

namespace {

// The node that carries announcements: a widget never shown, present only to assistive technology.
class Notice : public QWidget {
    Q_OBJECT
public:
    QString message;
};

// A notification whose name is its message.
class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Notice*>(widget())->message : QString();
    }
};

QAccessibleInterface* NoticeInterface(const QString& className, QObject* object) {
    if (object && className == QLatin1String(Notice::staticMetaObject.className()))
        return new AccessibleNotice(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void Announce(QWidget* from, const QString& message, Urgency urgency) {
    const ScreenReader& listener = ScreenReader::Current();
    if (!listener.Listens() || message.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (listener.HearsAnnouncements()) {
        QAccessibleAnnouncementEvent announcement(from->window(), message);
        announcement.setPoliteness(urgency == Urgency::Assertive
                                       ? QAccessible::AnnouncementPoliteness::Assertive
                                       : QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&announcement);
    }
    if (!listener.AnnouncementsNeedNotification())
        return;
#endif
    (void)urgency; // a notification has no urgency of its own
    // Before the first notice exists, so that the interface Qt makes for it is a notice's.
    static const bool installed = (QAccessible::installFactory(&NoticeInterface), true);
    (void)installed;
    QWidget* window = from->window();
    QWidget* home = window->findChild<QStatusBar*>();
    if (!home)
        home = window;
    auto* notice = home->findChild<Notice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) {
        // Parented once whole, so that the interface Qt makes for it then is a notice's.
        notice = new Notice;
        notice->setParent(home);
    }
    notice->message = message;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace platform::speech

#include "announce.moc"
