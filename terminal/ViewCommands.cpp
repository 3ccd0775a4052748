// The view's message map, its start-up and shutdown, and the handlers of every button.
#include "terminal/SorvaneView.h"

#include "platform/ui/cmd_ui.h"
#include "platform/ui/spoken_feed.h"
#include "res/resource.h"
#include "res/strings.h"

#include <QApplication>

#include <algorithm>
#include <iterator>

namespace {

template <void (CSorvaneView::*Handler)()> void On(CFormView* view) {
    (static_cast<CSorvaneView*>(view)->*Handler)();
}

template <LRESULT (CSorvaneView::*Handler)(WPARAM, LPARAM)>
LRESULT OnMessage(CFormView* view, WPARAM wParam, LPARAM lParam) {
    return (static_cast<CSorvaneView*>(view)->*Handler)(wParam, lParam);
}

template <void (CSorvaneView::*Handler)(CCmdUI*)> void OnUpdate(CFormView* view, CCmdUI* cmd) {
    (static_cast<CSorvaneView*>(view)->*Handler)(cmd);
}

using V = CSorvaneView;

const MessageMapEntry kMessageMap[] = {
    {IDC_EDIT_DEVICE, Notify::Change, On<&V::OnSettingChanged>},
    {IDC_BUTTON_OPEN, Notify::Clicked, On<&V::OnOpenCom>},
    {IDC_BUTTON_CLOSE, Notify::Clicked, On<&V::OnCloseCom>},
    {IDC_BUTTON_CLEAR, Notify::Clicked, On<&V::OnClear>},
    {IDC_CHECK_RTS, Notify::Clicked, On<&V::OnSettingChanged>},
    {IDC_CHECK_DTR, Notify::Clicked, On<&V::OnSettingChanged>},
    {IDC_BUTTON_FORMAT1, Notify::Clicked, On<&V::OnFormat1>},
    {IDC_BUTTON_FORMAT2, Notify::Clicked, On<&V::OnFormat2>},
    {IDC_BUTTON_FORMAT3, Notify::Clicked, On<&V::OnFormat3>},
    {IDC_BUTTON_FORMAT4, Notify::Clicked, On<&V::OnFormat4>},
    {IDC_BUTTON_FORMAT5, Notify::Clicked, On<&V::OnFormat5>},
    {IDC_BUTTON_FORMAT6, Notify::Clicked, On<&V::OnFormat6>},
    {IDC_BUTTON_FORMAT7, Notify::Clicked, On<&V::OnFormat7>},
    {IDC_BUTTON_SEND1, Notify::Clicked, On<&V::OnSend1>},
    {IDC_BUTTON_SEND2, Notify::Clicked, On<&V::OnSend2>},
    {IDC_BUTTON_SEND3, Notify::Clicked, On<&V::OnSend3>},
    {IDC_BUTTON_SEND4, Notify::Clicked, On<&V::OnSend4>},
    {IDC_BUTTON_SEND5, Notify::Clicked, On<&V::OnSend5>},
    {IDC_BUTTON_SEND6, Notify::Clicked, On<&V::OnSend6>},
    {IDC_BUTTON_SEND7, Notify::Clicked, On<&V::OnSend7>},
    {IDC_COMBO_BAUDRATE, Notify::SelChange, On<&V::OnSettingChanged>},
    {IDC_COMBO_DATABITS, Notify::SelChange, On<&V::OnSettingChanged>},
    {IDC_COMBO_STOPBITS, Notify::SelChange, On<&V::OnSettingChanged>},
    {IDC_COMBO_PARITY, Notify::SelChange, On<&V::OnSettingChanged>},
    // WM_DESTROY: CFormView::DestroyWindow calls OnDestroy.
    {ID_CAPTURE_START, Notify::Command, On<&V::OnCaptureStart>},
    {ID_CAPTURE_START, Notify::UpdateCommand, nullptr, nullptr, OnUpdate<&V::OnUpdateCaptureStart>},
    {ID_CAPTURE_STOP, Notify::Command, On<&V::OnCaptureStop>},
    {ID_CAPTURE_STOP, Notify::UpdateCommand, nullptr, nullptr, OnUpdate<&V::OnUpdateCaptureStop>},
    {WM_RECEIVE_DATA, Notify::Message, nullptr, OnMessage<&V::OnReceiveData>},
};

// The controls a port setting lives in, disabled while a port is open.
constexpr int kPortControls[] = {IDC_COMBO_BAUDRATE, IDC_COMBO_DATABITS, IDC_COMBO_STOPBITS,
                                 IDC_COMBO_PARITY,   IDC_EDIT_DEVICE,    IDC_CHECK_RTS,
                                 IDC_CHECK_DTR,      IDC_BUTTON_OPEN};

} // namespace

void CSorvaneView::OnInitialUpdate() {
    if (!m_bStarted)
        ConnectMessageMap(kMessageMap);
    CFormView::OnInitialUpdate();
    if (m_bStarted) {
        // Run again (New, Open): the lists, events, lock and workers exist already.
        LoadSettings();
        EnablePortControls(m_hComm != nullptr);
        return;
    }
    FillChoiceLists();
    LoadSettings();
    m_progReceive.SetRange(0, 99);
    m_progSend.SetRange(0, 99);
    CreateSyncObjects();
    StartReceiveWatcher();
    StartSendWorker();
    SpeakArrivals();
    EnableDlgItem(IDC_BUTTON_CLOSE, false);
    m_bStarted = true;
}

void CSorvaneView::OnDestroy() {
    if (!m_bStarted)
        return;
    // The workers end before anything they use goes away.
    EndWorkerWaits();
    JoinWorkers();
    ReleaseSyncObjects();
    SaveSettings();
    m_bStarted = false;
}

void CSorvaneView::EndWorkerWaits() {
    m_bShuttingDown = true;
    // A worker tests the flag and then waits, so setting the flag and waking the waits is not
    // enough: one that tested just before would then enter its wait after the wake-up and stay
    // there. Closing a handle ends every wait on it, one entered only later included, so each
    // worker is released from whatever it waits on, whenever it gets there.
    CloseHandle(m_hReceiveWakeEvent);
    CloseHandle(m_hSendWakeEvent);
    CloseHandle(m_hSendRequestEvent);
    if (m_hComm != nullptr)
        OnCloseCom();    // as Close Com closes it; the watcher's wait ends with the handle
    UiThread().Cancel(); // a worker waiting for this thread, now or later, returns at once
}

void CSorvaneView::JoinWorkers() {
    m_pReceiveThread.reset();
    m_pSendThread.reset();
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

void CSorvaneView::OnSettingChanged() {
    SaveSettings();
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
    MessageBox(CString(kMsgCannotOpen) + "\n" +
               platform::CommErrorText(error, systemError).c_str());
}

void CSorvaneView::OnCloseCom() {
    CloseComPort();
    EnablePortControls(false);
    SayPortState(false);
}

void CSorvaneView::OnClear() {
    if (m_pSpokenArrivals)
        m_pSpokenArrivals->Clear(); // what waited to be said goes with the text
    m_editReceive.SetWindowText("");
}

void CSorvaneView::OnFormat(int line) {
    ToggleFormat(FormatButtonId(line));
}
void CSorvaneView::OnFormat1() {
    OnFormat(1);
}
void CSorvaneView::OnFormat2() {
    OnFormat(2);
}
void CSorvaneView::OnFormat3() {
    OnFormat(3);
}
void CSorvaneView::OnFormat4() {
    OnFormat(4);
}
void CSorvaneView::OnFormat5() {
    OnFormat(5);
}
void CSorvaneView::OnFormat6() {
    OnFormat(6);
}
void CSorvaneView::OnFormat7() {
    OnFormat(7);
}

void CSorvaneView::OnSend(int line) {
    const int button = SendButtonId(line);
    if (m_nActiveSend == line) {
        // Stop: the worker ends the run after the write and drain under way; its pause ends now.
        m_nActiveSend = 0;
        SetDlgItemText(button, "Send");
        SetEvent(m_hSendRequestEvent);
        return;
    }
    ResetSendButtons();
    EnterCriticalSection(&m_csSend);
    ++m_nSendGeneration; // a run that is just ending must not undo this press
    LeaveCriticalSection(&m_csSend);
    m_nActiveSend = line;
    SetDlgItemText(button, "Stop");
    UpdateData(TRUE);
    if (!PrepareSend(SendDataOf(line), IsHexFormat(FormatButtonId(line)))) {
        m_nActiveSend = 0;
        SetDlgItemText(button, "Send");
    }
    UpdateData(FALSE);
}

void CSorvaneView::OnSend1() {
    OnSend(1);
}
void CSorvaneView::OnSend2() {
    OnSend(2);
}
void CSorvaneView::OnSend3() {
    OnSend(3);
}
void CSorvaneView::OnSend4() {
    OnSend(4);
}
void CSorvaneView::OnSend5() {
    OnSend(5);
}
void CSorvaneView::OnSend6() {
    OnSend(6);
}
void CSorvaneView::OnSend7() {
    OnSend(7);
}
