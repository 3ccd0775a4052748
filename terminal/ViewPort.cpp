// The line-setting choice lists, and opening and closing the port: Open Com and Close Com, and
// the port controls that follow them.
#include "terminal/SorvaneView.h"

#include "res/resource.h"
#include "res/strings.h"

#include <QApplication>

#include <algorithm>
#include <iterator>

namespace {

struct Choice {
    const char* text;
    std::intptr_t value;
};

constexpr Choice kBaudrates[] = {{"2400", 2400},   {"4800", 4800},    {"9600", 9600},
                                 {"14400", 14400}, {"19200", 19200},  {"38400", 38400},
                                 {"57600", 57600}, {"115200", 115200}};
constexpr Choice kDataBits[] = {{"7", 7}, {"8", 8}};
constexpr Choice kStopBits[] = {{"1", ONESTOPBIT}, {"2", TWOSTOPBITS}};
// Shown in the user's language; the store keeps the position in the list, never the word.
constexpr Choice kParities[] = {{QT_TRANSLATE_NOOP("Sorvane", "None"), NOPARITY},
                                {QT_TRANSLATE_NOOP("Sorvane", "Odd"), ODDPARITY},
                                {QT_TRANSLATE_NOOP("Sorvane", "Even"), EVENPARITY}};
constexpr const char* kRxFormats[] = {QT_TRANSLATE_NOOP("Sorvane", "ASCII"),
                                      QT_TRANSLATE_NOOP("Sorvane", "HEX")};

template <std::size_t N> void Fill(CComboBox& box, const Choice (&choices)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        box.InsertString(int(i), choices[i].text);
    for (std::size_t i = 0; i < N; ++i)
        box.SetItemData(int(i), choices[i].value);
}

constexpr DWORD kQueueBytes = 4096;
constexpr DWORD kAllPurges = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;
// Keeps the upper 16 bits and, of the lower, everything but the flow-control and line bits.
constexpr DWORD kKeptFlagBits = 0xFFFF0000 | 0xCCC3;

// The controls a port setting lives in, disabled while a port is open.
constexpr int kPortControls[] = {IDC_COMBO_BAUDRATE, IDC_COMBO_DATABITS, IDC_COMBO_STOPBITS,
                                 IDC_COMBO_PARITY,   IDC_EDIT_DEVICE,    IDC_CHECK_RTS,
                                 IDC_CHECK_DTR,      IDC_BUTTON_OPEN};

} // namespace

void CSorvaneView::FillChoiceLists() {
    Fill(m_cbBaudrate, kBaudrates);
    Fill(m_cbDataBits, kDataBits);
    Fill(m_cbStopBits, kStopBits);
    Fill(m_cbParity, kParities);
    for (int i = 0; i < 2; ++i)
        m_cbRxFormat.InsertString(i, kRxFormats[i]);
}

BOOL CSorvaneView::OpenComPort() {
    // 1. The chosen item values; a box without a selection gives CB_ERR (-1), which the
    //    device then refuses.
    const DWORD baudrate = DWORD(m_cbBaudrate.GetItemData(m_cbBaudrate.GetCurSel()));
    const BYTE dataBits = BYTE(m_cbDataBits.GetItemData(m_cbDataBits.GetCurSel()));
    const BYTE stopBits = BYTE(m_cbStopBits.GetItemData(m_cbStopBits.GetCurSel()));
    const BYTE parity = BYTE(m_cbParity.GetItemData(m_cbParity.GetCurSel()));
    const int rts = m_bRTS;
    const int dtr = m_bDTR;

    // 2.-4. The overlapped records and their events. m_osWrite is the send worker's too.
    EnterCriticalSection(&m_csSend);
    m_osWrite.Offset = m_osWrite.OffsetHigh = 0;
    m_osRead.Offset = m_osRead.OffsetHigh = 0;
    m_osRead.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (m_osRead.hEvent == nullptr) {
        LeaveCriticalSection(&m_csSend);
        return FALSE;
    }
    m_osWrite.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (m_osWrite.hEvent == nullptr) {
        CloseHandle(m_osRead.hEvent);
        m_osRead.hEvent = nullptr;
        LeaveCriticalSection(&m_csSend);
        return FALSE;
    }
    LeaveCriticalSection(&m_csSend);

    auto closeEvents = [this] {
        EnterCriticalSection(&m_csSend);
        CloseHandle(m_osRead.hEvent);
        CloseHandle(m_osWrite.hEvent);
        m_osRead.hEvent = m_osWrite.hEvent = nullptr;
        LeaveCriticalSection(&m_csSend);
    };

    // 5. The device.
    HANDLE comm =
        CreateFileA(m_strDevice.constData(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (comm == INVALID_HANDLE_VALUE) {
        closeEvents();
        m_hComm = nullptr;
        return FALSE;
    }

    // 6.-9. Events, queues, purge, timeouts; their results are not consulted.
    SetCommMask(comm, EV_RXCHAR | EV_TXEMPTY);
    SetupComm(comm, kQueueBytes, kQueueBytes);
    PurgeComm(comm, kAllPurges);
    COMMTIMEOUTS timeouts{0xFFFFFFFF, 0, 10000, 0, 10000};
    SetCommTimeouts(comm, &timeouts);

    // 10. The control block.
    DCB dcb{};
    dcb.DCBlength = sizeof(DCB);
    GetCommState(comm, &dcb);
    dcb.BaudRate = baudrate;
    dcb.ByteSize = dataBits;
    dcb.Parity = parity;
    dcb.StopBits = stopBits;
    dcb.XonLim = 100;
    dcb.XoffLim = 100;
    DWORD flags = GetDcbFlags(dcb) & kKeptFlagBits;
    flags |= DWORD(rts & 3) << 12; // fRtsControl: 1 holds RTS on, 0 off
    flags |= DWORD(dtr & 3) << 4;  // fDtrControl: 1 holds DTR on, 0 off
    flags |= 3;                    // fBinary, fParity
    SetDcbFlags(dcb, flags);

    // 11. A block the device refuses fails the open.
    if (!SetCommState(comm, &dcb)) {
        closeEvents();
        CloseHandle(comm);
        m_hComm = nullptr;
        return FALSE;
    }

    // 12. Open: wake both workers.
    m_hComm = comm;
    SetEvent(m_hReceiveWakeEvent);
    SetEvent(m_hSendWakeEvent);
    return TRUE;
}

BOOL CSorvaneView::CloseComPort() {
    HANDLE comm = m_hComm;
    SetCommMask(comm, 0); // releases the receive watcher from its wait
    EscapeCommFunction(comm, CLRDTR);
    PurgeComm(comm, kAllPurges);
    CloseHandle(comm);
    EnterCriticalSection(&m_csSend);
    CloseHandle(m_osRead.hEvent);
    CloseHandle(m_osWrite.hEvent);
    m_osRead.hEvent = m_osWrite.hEvent = nullptr;
    LeaveCriticalSection(&m_csSend);
    m_hComm = nullptr;
    return TRUE;
}

void CSorvaneView::EnablePortControls(bool portOpen) {
    // The focus on a control about to be disabled goes to the button that undoes what was just
    // done (Open Com to Close Com and back), not to whatever follows in the tab order; that
    // button is enabled first, so the focus moves once and a screen reader says one control.
    QWidget* focus = QApplication::focusWidget();
    const auto holdsFocus = [this, focus](int id) {
        QWidget* control = GetDlgItem(id);
        return focus && control && (focus == control || control->isAncestorOf(focus));
    };
    const bool focusLeaves =
        portOpen ? std::any_of(std::begin(kPortControls), std::end(kPortControls), holdsFocus)
                 : holdsFocus(IDC_BUTTON_CLOSE);
    const int undo = portOpen ? IDC_BUTTON_CLOSE : IDC_BUTTON_OPEN;
    EnableDlgItem(undo, true);
    if (focusLeaves)
        GetDlgItem(undo)->setFocus(Qt::OtherFocusReason);
    for (int id : kPortControls)
        EnableDlgItem(id, !portOpen);
    EnableDlgItem(IDC_BUTTON_CLOSE, portOpen);
}
void CSorvaneView::OnOpenCom() {
    UpdateData(TRUE);
    if (OpenComPort()) {
        EnablePortControls(true);
        SayPortState(true);
        return;
    }
    // The reason on a second line: on Linux it is most often a permission.
    const DWORD error = GetLastError();
    const int systemError = platform::LastSystemError();
    MessageBox(Translated(kMsgCannotOpen) + "\n" +
               Translated(platform::CommErrorText(error, systemError).c_str()));
}
void CSorvaneView::OnCloseCom() {
    CloseComPort();
    EnablePortControls(false);
    SayPortState(false);
}
