// The view's message map, the one table a reader starts from to find a handler (each handler's
// body lives in the file of its concern), and the view's start-up and shutdown.
#include "terminal/SorvaneView.h"

#include "platform/ui/cmd_ui.h"
#include "res/resource.h"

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
    {IDC_COMBO_BAUDRATE, Notify::EditChange, On<&V::OnSettingChanged>},
    {IDC_COMBO_DATABITS, Notify::EditChange, On<&V::OnSettingChanged>},
    {IDC_COMBO_STOPBITS, Notify::EditChange, On<&V::OnSettingChanged>},
    {IDC_COMBO_PARITY, Notify::EditChange, On<&V::OnSettingChanged>},
    // WM_DESTROY: CFormView::DestroyWindow calls OnDestroy.
    {ID_CAPTURE_START, Notify::Command, On<&V::OnCaptureStart>},
    {ID_CAPTURE_START, Notify::UpdateCommand, nullptr, nullptr, OnUpdate<&V::OnUpdateCaptureStart>},
    {ID_CAPTURE_STOP, Notify::Command, On<&V::OnCaptureStop>},
    {ID_CAPTURE_STOP, Notify::UpdateCommand, nullptr, nullptr, OnUpdate<&V::OnUpdateCaptureStop>},
    {WM_RECEIVE_DATA, Notify::Message, nullptr, OnMessage<&V::OnReceiveData>},
};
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
    GiveRoomToWords(); // the choices' words, in the user's language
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
