// The line-setting choice lists, and opening and closing the port: Open Com and Close Com, and
// the port controls that follow them.
#include "terminal/SorvaneView.h"

#include "res/resource.h"
#include "res/strings.h"

#include <QApplication>

#include "platform/language/language.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

struct Choice {
    const char* text;
    std::intptr_t value;
};

// Items 0 to 7 keep their places, which the store keeps. The faster rates follow, in order, at
// the end of the list: those of USB adapters and boards' consoles. Any other rate is typed.
constexpr Choice kBaudrates[] = {
    {"2400", 2400},       {"4800", 4800},       {"9600", 9600},       {"14400", 14400},
    {"19200", 19200},     {"38400", 38400},     {"57600", 57600},     {"115200", 115200},
    {"230400", 230400},   {"460800", 460800},   {"921600", 921600},   {"1000000", 1000000},
    {"1500000", 1500000}, {"2000000", 2000000}, {"3000000", 3000000}, {"4000000", 4000000}};
// The largest rate a control block (and the store's integer) carries.
constexpr DWORD kHighestRate = 0x7FFFFFFF;
constexpr Choice kDataBits[] = {{"7", 7}, {"8", 8}};
constexpr Choice kStopBits[] = {{"1", ONESTOPBIT}, {"2", TWOSTOPBITS}};
// Shown in the user's language; the store keeps the position in the list, never the word.
constexpr Choice kParities[] = {{QT_TRANSLATE_NOOP("Sorvane", "None"), NOPARITY},
                                {QT_TRANSLATE_NOOP("Sorvane", "Odd"), ODDPARITY},
                                {QT_TRANSLATE_NOOP("Sorvane", "Even"), EVENPARITY}};
constexpr const char* kRxFormats[] = {QT_TRANSLATE_NOOP("Sorvane", "ASCII"),
                                      QT_TRANSLATE_NOOP("Sorvane", "HEX")};

// `words`: the choices are marked texts of the program's (shown translated), else data.
template <std::size_t N> void Fill(CComboBox& box, const Choice (&choices)[N], bool words) {
    for (std::size_t i = 0; i < N; ++i) {
        if (words)
            box.InsertString(int(i), platform::language::Marked{choices[i].text});
        else
            box.InsertString(int(i), choices[i].text);
    }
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

// A rate typed into the Baudrate field: a whole number of baud, blanks around it allowed.
std::optional<DWORD> TypedRate(const CString& text) {
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 10 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const qulonglong rate = digits.toULongLong();
    if (rate < 1 || rate > kHighestRate)
        return std::nullopt;
    return DWORD(rate);
}

QString Shown(const CComboBox& box) {
    return platform::language::Isolated(QString::fromUtf8(box.GetWindowText()));
}

QString Number(DWORD value) {
    return platform::language::Isolated(QString::number(value));
}

} // namespace

void CSorvaneView::FillChoiceLists() {
    Fill(m_cbBaudrate, kBaudrates, false);
    Fill(m_cbDataBits, kDataBits, false);
    Fill(m_cbStopBits, kStopBits, false);
    Fill(m_cbParity, kParities, true);
    // What a line box's field shows is what the port gets, a typed rate included; text that
    // names nothing is refused at Open Com, never replaced by the earlier choice.
    for (CComboBox* box : {&m_cbBaudrate, &m_cbDataBits, &m_cbStopBits, &m_cbParity})
        box->SetTypedTextApplies(true);
    for (int i = 0; i < 2; ++i)
        m_cbRxFormat.InsertString(i, platform::language::Marked{kRxFormats[i]});
}

DWORD CSorvaneView::ChosenBaudrate() const {
    const int selected = m_cbBaudrate.GetCurSel();
    if (selected >= 0)
        return DWORD(m_cbBaudrate.GetItemData(selected));
    return TypedRate(m_cbBaudrate.GetWindowText()).value_or(DWORD(CB_ERR));
}

QString CSorvaneView::RefusedLineSetting() const {
    using platform::language::Tr;
    if (ChosenBaudrate() == DWORD(CB_ERR))
        return Tr(kMsgNotABaudRate).arg(Shown(m_cbBaudrate));
    if (m_cbDataBits.GetCurSel() < 0)
        return Tr(kMsgNotDataBits).arg(Shown(m_cbDataBits));
    if (m_cbStopBits.GetCurSel() < 0)
        return Tr(kMsgNotStopBits).arg(Shown(m_cbStopBits));
    if (m_cbParity.GetCurSel() < 0)
        return Tr(kMsgNotAParity).arg(Shown(m_cbParity));
    return {};
}

BOOL CSorvaneView::OpenComPort() {
    // 1. The chosen item values (the typed rate where the Baudrate field holds one); a box
    //    without either gives CB_ERR (-1), which the device then refuses.
    const DWORD baudrate = ChosenBaudrate();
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
    // The reason on a second line: on Linux it is most often a permission.
    const QString refused = RefusedLineSetting();
    if (!refused.isEmpty()) {
        MessageBox(Translated(kMsgCannotOpen) + "\n" + refused.toUtf8());
        return;
    }
    if (OpenComPort()) {
        EnablePortControls(true);
        SayPortState(true);
        return;
    }
    const DWORD error = GetLastError();
    const int systemError = platform::LastSystemError();
    const CString reason =
        error == ERROR_RATE_NOT_APPLIED
            ? platform::language::Tr(kMsgRateNotApplied)
                  .arg(Number(ChosenBaudrate()), Number(platform::LastAppliedRate()))
                  .toUtf8()
            : Translated(platform::CommErrorText(error, systemError).c_str());
    MessageBox(Translated(kMsgCannotOpen) + "\n" + reason);
}
void CSorvaneView::OnCloseCom() {
    CloseComPort();
    EnablePortControls(false);
    SayPortState(false);
}
