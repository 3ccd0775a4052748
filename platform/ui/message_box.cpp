#include "platform/ui/message_box.h"

#include <QMessageBox>

#include <cstdio>

namespace platform::ui {

namespace {
MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}
bool g_interactionEnded = false; // user interface thread only
} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void EndInteraction() {
    g_interactionEnded = true;
}

int ShowMessageBox(QWidget* owner, const CString& text, const CString& caption, UINT type) {
    if (g_interactionEnded) {
        std::fprintf(stderr, "%s: %s\n", caption.constData(), text.constData());
        return IDOK;
    }
    if (Handler())
        return Handler()({owner, text, caption, type});
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONEXCLAMATION:
        icon = QMessageBox::Warning;
        break;
    case MB_ICONINFORMATION:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    QMessageBox box(icon, QString::fromUtf8(caption), QString::fromUtf8(text), QMessageBox::Ok,
                    owner);
    box.exec();
    return IDOK;
}

} // namespace platform::ui
