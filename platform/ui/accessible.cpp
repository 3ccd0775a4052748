#include "platform/ui/accessible.h"

#include "platform/ui/widgets.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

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

QAccessibleInterface* FormInterface(const QString& className, QObject* object) {
    if (object && object->isWidgetType() &&
        className == QLatin1String(ComboBoxControl::staticMetaObject.className()))
        return new AccessibleComboBox(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallFormAccessibility() {
    static const bool installed = (QAccessible::installFactory(&FormInterface), true);
    (void)installed;
}

QString AccessibleNameFor(const QString& pattern, const QString& caption) {
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(caption) : pattern;
}

} // namespace platform::ui
