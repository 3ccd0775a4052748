#include "platform/ui/language_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform::ui {
namespace {

class LanguageStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        const bool rightToLeft =
            widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
        if ((hint == SH_UnderlineShortcut || hint == SH_DialogButtonBox_ButtonsHaveIcons) &&
            rightToLeft)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void UseStyleForTheLanguage() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (dynamic_cast<LanguageStyle*>(QApplication::style()))
        return;
    // A new copy of the style the desktop (or -style) chose, which the proxy owns.
    QApplication::setStyle(new LanguageStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace platform::ui
