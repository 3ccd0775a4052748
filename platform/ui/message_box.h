#pragma once
// The message box: one narrow seam between the program and a person. Tests install a handler
// that records each box and answers it; the program shows a real modal box.

#include "platform/ui/types.h"

#include <QString>
#include <functional>

class QWidget;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONSTOP = 0x00000010;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr int IDOK = 1;

namespace platform::ui {

struct MessageBoxRequest {
    QWidget* owner;
    QByteArray text;
    QByteArray caption;
    UINT type; // buttons | icon
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs a handler (empty: the real box); returns the one it replaces.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

int ShowMessageBox(QWidget* owner, const CString& text, const CString& caption, UINT type);

// The program is ending with nobody to answer (a signal): from now on every box is answered OK
// at once, its text written to standard error instead.
void EndInteraction();

} // namespace platform::ui
