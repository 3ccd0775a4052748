// The receive path: the watcher waits for received bytes and hands each arrival to the user
// interface thread, where OnReceiveData reads, renders, shows and captures them; Clear Box empties
// the box.
#include "terminal/SorvaneView.h"

#include "terminal/HexText.h"

#include "platform/speech/spoken_feed.h"
#include "res/resource.h"
#include "res/strings.h"

#include <algorithm>

void CSorvaneView::StartReceiveWatcher() {
    m_pReceiveThread = AfxBeginThread(&CSorvaneView::ReceiveWatchThread, this);
}

unsigned CSorvaneView::ReceiveWatchThread(void* param) {
    static_cast<CSorvaneView*>(param)->ReceiveWatchLoop();
    return 0;
}

void CSorvaneView::ReceiveWatchLoop() {
    while (!m_bShuttingDown) {
        HANDLE comm = m_hComm;
        if (comm == nullptr) {
            WaitForSingleObject(m_hReceiveWakeEvent, INFINITE);
            continue;
        }
        DWORD events = 0;
        if (WaitCommEvent(comm, &events, nullptr)) {
            // Transmit-empty and the return caused by a close are otherwise ignored.
            if ((events & EV_RXCHAR) && !UiThread().Invoke([this, comm] { ReceiveBurst(comm); }))
                return; // shutting down
            continue;
        }
        if (m_bShuttingDown)
            return;
        if (GetLastError() == ERROR_DEVICE_REMOVED) {
            if (!UiThread().Invoke([this, comm] { OnDeviceLost(comm); }))
                return;
            continue;
        }
        // The handle was closed under the wait: the user interface thread is closing the port.
        // Waiting for it to finish that handler, instead of retrying, keeps this loop from
        // spinning until m_hComm reads NULL.
        if (!UiThread().Invoke([] {}))
            return;
        if (m_hComm == comm)
            WaitForSingleObject(m_hReceiveWakeEvent, INFINITE); // a handle that cannot wait
    }
}

void CSorvaneView::ReceiveBurst(HANDLE comm) {
    // One WM_RECEIVE_DATA per arrival, each handling at most 512 bytes. While bytes keep
    // waiting, the next messages are sent from here, on the user interface thread, so a flood
    // wakes that thread once per burst rather than once per chunk; a burst is bounded so the
    // event loop (painting, input) still runs between bursts.
    for (int handling = 0; handling < kHandlingsPerBurst; ++handling) {
        SendMessage(WM_RECEIVE_DATA, 0, 0);
        COMSTAT stat{};
        DWORD errors = 0;
        if (m_hComm != comm || !ClearCommError(comm, &errors, &stat) || stat.cbInQue == 0)
            return;
    }
}

LRESULT CSorvaneView::OnReceiveData(WPARAM, LPARAM) {
    HANDLE comm = m_hComm;
    if (comm == nullptr)
        return 0;

    COMSTAT stat{};
    DWORD errors = 0;
    ClearCommError(comm, &errors, &stat);
    DWORD count = std::min<DWORD>(stat.cbInQue, kReceiveChunkBytes);
    if (count == 0)
        return 0;
    BYTE chunk[kReceiveChunkBytes + 1];
    DWORD read = 0;
    ReadFile(comm, chunk, count, &read, &m_osRead);
    count = read;

    // A cyclic activity indicator over 0..99, not a fill level.
    m_progReceive.SetPos(int((unsigned(m_progReceive.GetPos()) + count) % 100));

    CString text = m_editReceive.GetWindowText();
    const qsizetype before = text.size();
    bool captureFailed = false;
    CFileException captureError;
    if (m_cbRxFormat.GetCurSel() == 0) {
        // ASCII: the box cannot show a zero byte, so it gains every byte but those; the
        // capture file gains every byte as it came.
        if (!m_strCapturePath.isEmpty())
            captureFailed =
                !WriteCapture(reinterpret_cast<const char*>(chunk), int(count), captureError);
        const qsizetype start = text.size();
        text.resize(start + qsizetype(count));
        char* out = text.data() + start;
        for (DWORD i = 0; i < count; ++i)
            if (chunk[i] != 0)
                *out++ = char(chunk[i]);
        text.truncate(out - text.constData());
    } else {
        const qsizetype start = text.size();
        AppendHexText(text, chunk, int(count));
        if (!m_strCapturePath.isEmpty())
            captureFailed =
                !WriteCapture(text.constData() + start, int(text.size() - start), captureError);
    }

    // Keep the box near its limit: drop at least 50 characters, and as many as it takes.
    const qsizetype length = text.size();
    const qsizetype added = length - before;
    qsizetype dropped = 0;
    if (length > kReceiveBoxLimit) {
        dropped = std::max<qsizetype>(kReceiveTrimMinimum, length - kReceiveBoxLimit);
        text.remove(0, dropped);
    }

    // The box is told what changed, so what a screen reader hears as new is what arrived.
    m_editReceive.SetWindowTextEdited(text, int(dropped), int(added));
    m_editReceive.SetSel(0, -1);
    m_editReceive.ScrollCaret();

    if (captureFailed)
        ReportCaptureFailure(captureError);
    return 0;
}

void CSorvaneView::OnDeviceLost(HANDLE comm) {
    if (m_hComm != comm)
        return; // already closed by the user
    OnCloseCom();
    MessageBox(Translated(kMsgDisconnected));
}

void CSorvaneView::OnClear() {
    if (m_pSpokenArrivals)
        m_pSpokenArrivals->Clear(); // what waited to be said goes with the text
    m_editReceive.SetWindowText("");
}
