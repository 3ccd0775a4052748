#include "platform/ui/mnemonics.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform::ui {
namespace {

class WholeWordsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        const bool rightToLeft =
            widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
        if (hint == SH_UnderlineShortcut && rightToLeft)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void UseMnemonicsThatKeepWordsWhole() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (dynamic_cast<WholeWordsStyle*>(QApplication::style()))
        return;
    // A new copy of the style the desktop (or -style) chose, which the proxy owns.
    QApplication::setStyle(
        new WholeWordsStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace platform::ui
