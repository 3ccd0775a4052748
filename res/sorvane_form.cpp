#include "res/sorvane_form.h"

#include "res/resource.h"

#include <QtGlobal>

using namespace platform::ui;
using K = ControlKind;

namespace {

constexpr unsigned kLabel = kGroup; // every static text starts a group
constexpr unsigned kCombo = kTabStop | kVScroll | kSort;
constexpr unsigned kLineEdit = kTabStop | kBorder | kAutoHScroll;
constexpr unsigned kButton = kTabStop;

// The order of this table is the tab order: 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
// 1008, 1010, 1011, each send line's edit, format and Send button, 1034, 1035, 1036, 1047.
constexpr ControlTemplate kControls[] = {
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "[ Received Data ]"), 75, 5, 72, 8,
     kLabel | kCenter},
    {-1, K::Static, kColumnRuler, 5, 15, 205, 8, kLabel | kDataText},
    {IDC_EDIT_RECEIVE, K::MultiLineEdit, "", 5, 25, 205, 110, kTabStop | kBorder | kAutoVScroll},
    {-1, K::GroupBox, QT_TRANSLATE_NOOP("Sorvane", "Com Port Setting"), 215, 10, 115, 125,
     kNoStyle},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Baudrate"), 225, 25, 33, 8, kLabel},
    {IDC_COMBO_BAUDRATE, K::ComboBox, "", 270, 20, 50, 91, kCombo},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Data Bits"), 225, 45, 37, 8, kLabel},
    {IDC_COMBO_DATABITS, K::ComboBox, "", 270, 40, 50, 52, kCombo},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Parity"), 225, 85, 25, 8, kLabel},
    {IDC_COMBO_PARITY, K::ComboBox, "", 270, 80, 50, 52, kCombo},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Stop Bits"), 225, 65, 37, 8, kLabel},
    {IDC_COMBO_STOPBITS, K::ComboBox, "", 270, 60, 50, 50, kCombo},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Device"), 225, 105, 25, 8, kLabel},
    {IDC_EDIT_DEVICE, K::Edit, "", 270, 100, 50, 12, kLineEdit},
    {IDC_BUTTON_OPEN, K::PushButton, QT_TRANSLATE_NOOP("Sorvane", "Open Com"), 215, 140, 55, 14,
     kButton},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Rx Format"), 125, 140, 37, 8, kLabel},
    {IDC_COMBO_RXFORMAT, K::ComboBox, "", 170, 140, 40, 30, kCombo},
    {IDC_BUTTON_CLOSE, K::PushButton, QT_TRANSLATE_NOOP("Sorvane", "Close Com"), 275, 140, 55, 14,
     kButton},
    {IDC_CHECK_RTS, K::CheckBox, QT_TRANSLATE_NOOP("Sorvane", "RTS"), 225, 120, 28, 10, kButton},
    {IDC_CHECK_DTR, K::CheckBox, QT_TRANSLATE_NOOP("Sorvane", "DTR"), 270, 120, 28, 10, kButton},
    {IDC_STATIC_SENDTITLE, K::Static, QT_TRANSLATE_NOOP("Sorvane", "[ Send Data ]"), 80, 159, 56, 8,
     kLabel | kCenter},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Format"), 260, 160, 35, 8, kLabel | kCenter},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Send"), 295, 160, 35, 8, kLabel | kCenter},
#define SORVANE_SEND_LINE(k)                                                                       \
    {SendEditId(k), K::Edit, "", 5, 170 + 15 * ((k) - 1), 250, 12, kLineEdit},                     \
        {FormatButtonId(k),                                                                        \
         K::PushButton,                                                                            \
         QT_TRANSLATE_NOOP("Sorvane", "ASCII"),                                                    \
         260,                                                                                      \
         170 + 15 * ((k) - 1),                                                                     \
         35,                                                                                       \
         15,                                                                                       \
         kButton},                                                                                 \
    {                                                                                              \
        SendButtonId(k), K::PushButton, QT_TRANSLATE_NOOP("Sorvane", "Send"), 295,                 \
            170 + 15 * ((k) - 1), 35, 15, kButton                                                  \
    }
    SORVANE_SEND_LINE(1),
    SORVANE_SEND_LINE(2),
    SORVANE_SEND_LINE(3),
    SORVANE_SEND_LINE(4),
    SORVANE_SEND_LINE(5),
    SORVANE_SEND_LINE(6),
    SORVANE_SEND_LINE(7),
#undef SORVANE_SEND_LINE
    {IDC_PROGRESS_SEND, K::Progress, "", 5, 280, 60, 10, kBorder},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Send Counter"), 75, 280, 49, 8, kLabel},
    // The count sent and the slash before the repeat count are data, in every language.
    {IDC_STATIC_COUNT, K::Static, "0", 125, 280, 20, 8, kLabel | kCenter | kDataText},
    {-1, K::Static, "/", 145, 280, 8, 8, kLabel | kCenter | kDataText},
    {IDC_EDIT_REPEAT, K::Edit, "", 155, 280, 25, 12, kLineEdit | kCenter},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "Interval"), 195, 280, 33, 8, kLabel},
    {IDC_EDIT_INTERVAL, K::Edit, "", 230, 280, 25, 12, kLineEdit | kCenter},
    {-1, K::Static, QT_TRANSLATE_NOOP("Sorvane", "ms"), 255, 280, 10, 8, kLabel | kRight},
    {IDC_CHECK_CRLF, K::CheckBox, QT_TRANSLATE_NOOP("Sorvane", "Add CR/LF"), 278, 280, 52, 10,
     kButton},
    {IDC_PROGRESS_RECEIVE, K::Progress, "", 5, 140, 60, 10, kBorder},
    {IDC_BUTTON_CLEAR, K::PushButton, QT_TRANSLATE_NOOP("Sorvane", "Clear"), 70, 140, 45, 10,
     kButton},
};

// What a screen reader reads for each control whose own text does not say what it is: a label's
// words where the form has a label beside it (and that label tied to it), else its place. The
// received box and the repeat count are not tied to the statics above them: a screen reader reads
// a tied label instead of the name, and "[ Received Data ]" is a heading in brackets, "Send
// Counter" the caption of both the sent count and the repeat count.
// The send lines' names: "%1" takes the caption, "%2" the line's number.
constexpr const char* kLineToSend = QT_TRANSLATE_NOOP("Sorvane", "Line %2 to send");
constexpr const char* kFormatOfLine = QT_TRANSLATE_NOOP("Sorvane", "Format of line %2: %1");
constexpr const char* kSendLine = QT_TRANSLATE_NOOP("Sorvane", "%1 line %2");

constexpr ControlName kNames[] = {
    {IDC_EDIT_RECEIVE, QT_TRANSLATE_NOOP("Sorvane", "Received data"), nullptr},
    {IDC_PROGRESS_RECEIVE, QT_TRANSLATE_NOOP("Sorvane", "Receive activity"), nullptr},
    {IDC_COMBO_RXFORMAT, "Rx Format", "Rx Format"},
    {IDC_COMBO_BAUDRATE, "Baudrate", "Baudrate"},
    {IDC_COMBO_DATABITS, "Data Bits", "Data Bits"},
    {IDC_COMBO_STOPBITS, "Stop Bits", "Stop Bits"},
    {IDC_COMBO_PARITY, "Parity", "Parity"},
    {IDC_EDIT_DEVICE, "Device", "Device"},
#define SORVANE_SEND_LINE_NAMES(k)                                                                 \
    {SendEditId(k), kLineToSend, nullptr, k}, {FormatButtonId(k), kFormatOfLine, nullptr, k}, {    \
        SendButtonId(k), kSendLine, nullptr, k                                                     \
    }
    SORVANE_SEND_LINE_NAMES(1),
    SORVANE_SEND_LINE_NAMES(2),
    SORVANE_SEND_LINE_NAMES(3),
    SORVANE_SEND_LINE_NAMES(4),
    SORVANE_SEND_LINE_NAMES(5),
    SORVANE_SEND_LINE_NAMES(6),
    SORVANE_SEND_LINE_NAMES(7),
#undef SORVANE_SEND_LINE_NAMES
    {IDC_PROGRESS_SEND, QT_TRANSLATE_NOOP("Sorvane", "Send progress"), nullptr},
    {IDC_STATIC_COUNT, QT_TRANSLATE_N_NOOP("Sorvane", "Sent %n times"), nullptr},
    {IDC_EDIT_REPEAT, QT_TRANSLATE_NOOP("Sorvane", "Repeat count"), nullptr},
    {IDC_EDIT_INTERVAL, QT_TRANSLATE_NOOP("Sorvane", "Interval (ms)"), "Interval"},
};

} // namespace

const DialogTemplate kSorvaneForm{IDD_SORVANE_FORM, 332, 292, kControls, kNames};
