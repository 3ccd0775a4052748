#include "platform/ui/accessible.h"

#include "platform/ui/widgets.h"

#include "platform/speech/screen_reader.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

// A one-line text field, told whole. With Qt's own interface Orca leaves out a field's last
// character when it reads the field on Tab ("/dev/ttyUSB0" was read "/dev/ttyUSB", "1" as
// nothing): Qt reports a field's line and its runs of attributes wrongly from the last offset,
// where Orca reads them.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface, over the field's own text, caret and selection.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int start, int end) override {
        Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return Edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString text = Edit()->text();
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect field = Edit()->contentsRect();
        const int x = metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        return {Edit()->mapToGlobal(QPoint(field.left() + x, field.top())),
                QSize(width, field.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }
    // One run of plain text: a screen reader splits what it says at the runs' ends.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // A field is one line: its line is all of it, wherever the caret is.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (!WholeLine(boundary))
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        *start = 0;
        *end = characterCount();
        return Edit()->text();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (!WholeLine(boundary))
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        *start = *end = 0;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (!WholeLine(boundary))
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        *start = *end = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QString whole = Edit()->text();
        whole.replace(start, end - start, text);
        Edit()->setText(whole);
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    static bool WholeLine(QAccessible::TextBoundaryType boundary) {
        return boundary == QAccessible::LineBoundary ||
               boundary == QAccessible::ParagraphBoundary || boundary == QAccessible::NoBoundary;
    }
};

// A cyclic activity indicator, which a screen reader knows as an animation (a busy spinner):
// its position means nothing, so nothing calls it out as "N percent" every few seconds; what it
// stands for (text received, a run ended) is announced instead. The position is still there to
// read.
class AccessibleActivity : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleActivity(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Animation) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return Bar()->value(); }
    void setCurrentValue(const QVariant&) override {} // shows activity, takes no input
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return Bar()->minimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    ProgressControl* Bar() const { return static_cast<ProgressControl*>(widget()); }
};

// Has a text field take the focus only after the focus is reported. A field reports its caret
// and selection as it takes the focus, and Qt reports the focus only after that: Orca then takes
// the field as focused already, silently, and never says its name (an empty send line was never
// heard). Delivered on the next turn of the event loop, the field's own handling comes after the
// report and looks the same on screen. Keys typed right behind the Tab (typing ahead, or while
// the program was busy) may be handled before that turn: they wait behind the focus, with the
// field's losing it, and follow it in the order they came, each to where the focus is by then,
// so they land as typed (a Tab among them moves on, and the keys after it go to the next field)
// and are not selected and replaced by the field's taking the focus. Only while assistive
// technology listens.
class FocusReportedFirst : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_delivering)
            return false;
        if (m_focusPending) {
            if (!WaitsBehindFocus(event->type()))
                return false;
            m_waiting.emplace_back(event->clone());
            return true;
        }
        if (event->type() != QEvent::FocusIn ||
            !platform::speech::ScreenReader::Current().Listens())
            return false;
        m_focusPending = true;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QTimer::singleShot(0, this,
                           [this, field = QPointer(static_cast<QWidget*>(watched)), reason] {
                               DeliverFocus(field, reason);
                           });
        return true;
    }

private:
    static bool WaitsBehindFocus(QEvent::Type type) {
        return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
               type == QEvent::InputMethod || type == QEvent::FocusOut;
    }

    void DeliverFocus(const QPointer<QWidget>& field, Qt::FocusReason reason) {
        m_focusPending = false;
        std::vector<std::unique_ptr<QEvent>> waiting = std::exchange(m_waiting, {});
        const bool typed = std::any_of(waiting.begin(), waiting.end(), [](const auto& event) {
            return event->type() != QEvent::FocusOut;
        });
        // Left already, with nothing typed: it never had the focus as far as it knows.
        if (!field || (!field->hasFocus() && !typed))
            return;
        m_delivering = true;
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(field, &focusIn);
        // The keys go to the field until one of them (a Tab) moves the focus on; those after it
        // go where the focus went, which holds them behind its own focus in turn.
        QWidget* const focusBefore = QApplication::focusWidget();
        bool movedOn = false;
        for (const std::unique_ptr<QEvent>& event : waiting) {
            QWidget* to = field;
            if (movedOn && event->type() != QEvent::FocusOut)
                to = QApplication::focusWidget();
            if (to)
                QCoreApplication::sendEvent(to, event.get());
            movedOn = movedOn || QApplication::focusWidget() != focusBefore;
        }
        m_delivering = false;
    }

    bool m_delivering = false;
    bool m_focusPending = false;
    std::vector<std::unique_ptr<QEvent>> m_waiting; // behind the focus, in the order they came
};

QAccessibleInterface* FormInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(ComboBoxControl::staticMetaObject.className()))
        return new AccessibleComboBox(static_cast<QWidget*>(object));
    // The form's own fields; a combo box's field is the combo box's to describe.
    if (className == QLatin1String("QLineEdit") && !qobject_cast<QComboBox*>(object->parent()))
        return new AccessibleLineEdit(static_cast<QWidget*>(object));
    if (className == QLatin1String(ProgressControl::staticMetaObject.className()))
        return new AccessibleActivity(static_cast<QWidget*>(object));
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

} // namespace platform::ui
