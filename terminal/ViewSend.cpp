// The send path: a send line becomes a frame on the user interface thread (PrepareSend); the
// send worker writes it the requested number of times with the requested pause. The Send buttons
// start and stop a run.
#include "terminal/SorvaneView.h"

#include "terminal/HexText.h"

#include "res/resource.h"
#include "res/strings.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A send button's two captions.
constexpr platform::language::Marked kSendCaption{QT_TRANSLATE_NOOP("Sorvane", "Send")};
constexpr platform::language::Marked kStopCaption{QT_TRANSLATE_NOOP("Sorvane", "Stop")};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Base-16 conversion of the text at `cursor` into an unsigned 32-bit value, saturating at
// 0xFFFFFFFF; a leading "-" negates. Returns where the conversion stopped: `cursor` itself when
// no digit was read.
const char* ConvertHex(const char* cursor, std::uint32_t& value) {
    const char* p = cursor;
    while (IsSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    std::uint64_t accumulated = 0;
    const char* digits = p;
    for (int digit; (digit = HexDigit(*p)) >= 0; ++p)
        accumulated = std::min<std::uint64_t>(accumulated * 16 + unsigned(digit), 0xFFFFFFFFu);
    if (p == digits)
        return cursor;
    value = std::uint32_t(accumulated);
    if (negative)
        value = 0u - value;
    return p;
}

} // namespace

int CSorvaneView::ParseHexBytes(char* buffer) {
    int count = 0;
    const char* cursor = buffer;
    for (;;) {
        std::uint32_t value = 0;
        const char* stop = ConvertHex(cursor, value);
        if (stop == cursor)
            return count;
        buffer[count++] = char(value & 0xFF); // never ahead of the cursor: one byte per token
        cursor = stop;
    }
}

BOOL CSorvaneView::PrepareSend(CString& line, int hex) {
    if (m_hComm == nullptr) {
        MessageBox(Translated(kMsgOpenPortFirst));
        return FALSE;
    }
    int length = int(line.size());
    if (length == 0)
        return FALSE;

    std::vector<char> work(std::size_t(length) + 3);
    std::memcpy(work.data(), line.constData(), std::size_t(length) + 1);
    if (hex) {
        length = ParseHexBytes(work.data());
        line.clear();
        AppendHexText(line, reinterpret_cast<const BYTE*>(work.data()), length);
    }
    if (m_bAddCRLF) {
        work[std::size_t(length)] = 0x0D;
        work[std::size_t(length) + 1] = 0x0A;
        length += 2;
    }
    // The frame must fit the send buffer.
    if (length > kSendBufferBytes) {
        MessageBox(Translated(kMsgSendTooLong));
        return FALSE;
    }

    EnterCriticalSection(&m_csSend);
    ++m_nSendGeneration;
    m_nSendCount = 0;
    SetDlgItemInt(IDC_STATIC_COUNT, 0);
    m_nSendLength = length;
    std::memcpy(m_SendBuffer, work.data(), std::size_t(length));
    LeaveCriticalSection(&m_csSend);

    SetEvent(m_hSendRequestEvent);
    return TRUE;
}

void CSorvaneView::StartSendWorker() {
    m_pSendThread = AfxBeginThread(&CSorvaneView::SendThread, this);
}

unsigned CSorvaneView::SendThread(void* param) {
    static_cast<CSorvaneView*>(param)->SendWorkLoop();
    return 0;
}

void CSorvaneView::SendWorkLoop() {
    BYTE frame[kSendBufferBytes];
    while (!m_bShuttingDown) {
        if (m_hComm == nullptr)
            WaitForSingleObject(m_hSendWakeEvent, INFINITE);
        if (m_bShuttingDown)
            return;
        WaitForSingleObject(m_hSendRequestEvent, INFINITE);

        unsigned generation = 0;
        for (;;) {
            EnterCriticalSection(&m_csSend);
            generation = m_nSendGeneration;
            LeaveCriticalSection(&m_csSend);
            if (m_bShuttingDown)
                return;
            if (!(m_nSendCount < m_nRepeatNum && m_nActiveSend != 0))
                break;

            // The frame and its write record are taken under the lock and written outside it: a
            // write may wait for room in the output queue, and the user interface thread must
            // never wait for that to hand over a new frame.
            EnterCriticalSection(&m_csSend);
            const int length = m_nSendLength;
            std::memcpy(frame, m_SendBuffer, std::size_t(length));
            OVERLAPPED overlapped = m_osWrite;
            const unsigned frameGeneration = m_nSendGeneration;
            LeaveCriticalSection(&m_csSend);

            HANDLE comm = m_hComm;
            DWORD written = 0;
            // A frame the device did not take within the write time-out was not written, and
            // does not count. On a closed port the run goes on counting.
            const bool counted = WriteFile(comm, frame, DWORD(length), &written, &overlapped) ||
                                 GetLastError() != ERROR_TIMEOUT;
            DrainOutput(comm);

            const bool shown = UiThread().Invoke([this, length, counted, frameGeneration] {
                if (!counted)
                    return;
                m_progSend.SetPos((length + m_progSend.GetPos()) % 100);
                // A pass counts for the run that wrote it: once another line's frame replaced
                // this one (and reset the count), it is no part of the new run.
                EnterCriticalSection(&m_csSend);
                const bool sameRun = frameGeneration == m_nSendGeneration;
                LeaveCriticalSection(&m_csSend);
                if (sameRun)
                    SetDlgItemInt(IDC_STATIC_COUNT, ++m_nSendCount);
            });
            if (!shown)
                return;

            // The pause ends early when the line is stopped, another is sent, or at shutdown:
            // each of them sets the request event.
            const int interval = std::max(0, m_nInterval.load());
            if (interval > 0)
                WaitForSingleObject(m_hSendRequestEvent, DWORD(interval));
        }

        // End of the run, decided on the user interface thread so that no Send press can fall
        // between the decision and the reset.
        const bool ended = UiThread().Invoke([this, generation] {
            EnterCriticalSection(&m_csSend);
            const bool noNewPress = generation == m_nSendGeneration;
            LeaveCriticalSection(&m_csSend);
            if (noNewPress) {
                ResetSendButtons();
                m_nActiveSend = 0;
                SayRunEnded();
            }
        });
        if (!ended)
            return;
    }
}

void CSorvaneView::DrainOutput(HANDLE comm) {
    // Up to 1000 polls, 1 ms apart, until the output queue is empty.
    constexpr int kDrainPolls = 1000;
    for (int poll = 0; poll < kDrainPolls; ++poll) {
        COMSTAT stat{};
        DWORD errors = 0;
        if (!ClearCommError(comm, &errors, &stat)) {
            // A closed port never drains. The polls that remain are waited out in one blocking
            // wait, so a run that goes on after Close Com costs nothing while it counts; Stop,
            // another Send and shutdown end that wait early.
            WaitForSingleObject(m_hSendRequestEvent, DWORD(kDrainPolls - poll));
            return;
        }
        if (stat.cbOutQue == 0)
            return;
        Sleep(1);
    }
}

void CSorvaneView::ResetSendButtons() {
    for (int line = 1; line <= kSendLines; ++line)
        SetDlgItemText(SendButtonId(line), kSendCaption);
}

void CSorvaneView::OnSend(int line) {
    const int button = SendButtonId(line);
    if (m_nActiveSend == line) {
        // Stop: the worker ends the run after the write and drain under way; its pause ends now.
        m_nActiveSend = 0;
        SetDlgItemText(button, kSendCaption);
        SetEvent(m_hSendRequestEvent);
        return;
    }
    ResetSendButtons();
    EnterCriticalSection(&m_csSend);
    ++m_nSendGeneration; // a run that is just ending must not undo this press
    LeaveCriticalSection(&m_csSend);
    m_nActiveSend = line;
    SetDlgItemText(button, kStopCaption);
    UpdateData(TRUE);
    if (!PrepareSend(SendDataOf(line), IsHexFormat(FormatButtonId(line)))) {
        m_nActiveSend = 0;
        SetDlgItemText(button, kSendCaption);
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
