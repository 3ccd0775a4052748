#include "platform/ui/accessible.h"

#include "platform/ui/widgets.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace platform::ui {

namespace {

// A drop-down combo box named by its label, with the selected or typed text as its value.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Combo()->currentText();
        return QAccessibleWidget::text(t); // the name: accessibleName, else the buddy's text
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = Combo()->isEditable();
        return state;
    }

    // The drop-down list first, as Qt gives it, then the field.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->object() == Combo()->view())
            return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? index : index + 1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction() && Combo()->isEnabled())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ComboBoxControl* Combo() const { return static_cast<ComboBoxControl*>(widget()); }
};

// A cyclic activity indicator: its position means nothing, so it has no value for a screen
// reader to call out as "N percent" every few seconds; what it stands for (received text, the
// end of a run) is announced instead.
class AccessibleActivity : public QAccessibleWidget {
public:
    explicit AccessibleActivity(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar) {}
};

// Has a text field take the focus only after the focus is reported. A field reports its caret
// and selection as it takes the focus, and Qt reports the focus only after that: Orca then takes
// the field as focused already, silently, and never says its name (an empty send line was never
// heard). Delivered on the next turn of the event loop, the field's own handling comes after the
// report and looks the same on screen. Only while assistive technology listens.
class FocusReportedFirst : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || m_delivering || !QAccessible::isActive())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QTimer::singleShot(
            0, this, [this, field = QPointer(static_cast<QWidget*>(watched)), reason] {
                if (!field || !field->hasFocus())
                    return; // left already: it never had the focus as far as it knows
                QFocusEvent focusIn(QEvent::FocusIn, reason);
                m_delivering = true;
                QCoreApplication::sendEvent(field, &focusIn);
                m_delivering = false;
            });
        return true;
    }

private:
    bool m_delivering = false;
};

// The node that carries announcements: a widget never shown, present only to assistive technology.
class Notice : public QWidget {
    Q_OBJECT
public:
    QString message;
};

// A notification whose name is its message. Orca speaks a notification when it is shown,
// whatever has the focus, and without its role name when it lies in a status bar.
class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Notice*>(widget())->message : QString();
    }
};

QAccessibleInterface* FormInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(ComboBoxControl::staticMetaObject.className()))
        return new AccessibleComboBox(static_cast<QWidget*>(object));
    if (className == QLatin1String(ProgressControl::staticMetaObject.className()))
        return new AccessibleActivity(static_cast<QWidget*>(object));
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new AccessibleNotice(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallFormAccessibility() {
    static const bool installed = (QAccessible::installFactory(&FormInterface), true);
    (void)installed;
}

void ReportFocusFirst(QWidget* control) {
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QPlainTextEdit*>(control))
        control->installEventFilter(new FocusReportedFirst(control));
}

void Announce(QWidget* from, const QString& message) {
    if (!QAccessible::isActive() || message.isEmpty())
        return;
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

QString AccessibleNameFor(const QString& pattern, const QString& caption) {
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(caption) : pattern;
}

} // namespace platform::ui

#include "accessible.moc"
