#pragma once
// The object behind an open port's handle: descriptor, queues, I/O thread (see comm.h).

#include "platform/comm/byte_ring.h"
#include "platform/comm/comm.h"
#include "platform/comm/termios_map.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace platform {

class SerialDevice final : public KernelObject {
public:
    // Queue bounds. Input: 1 MiB whatever SetupComm asks for, so the kernel is drained and no
    // byte is lost while the user interface is busy for a while; what arrives beyond it waits in
    // the kernel. Output: the size SetupComm asks for (this default until then, never more than
    // the maximum); a write waits for room, so a slow line holds back the writer instead of
    // piling up output that would still go out long after the writer stopped.
    static constexpr std::size_t kInputQueueBytes = 1 << 20;
    static constexpr std::size_t kDefaultOutputQueueBytes = 4096;
    static constexpr std::size_t kMaxOutputQueueBytes = 1 << 20;
    // Input cadence on a slow line: after a read of fewer bytes than this, the next read waits
    // this long, so a 115200-baud line wakes the watcher and the user interface about 30 times a
    // second instead of hundreds (received bytes reach the screen at most this much later, and
    // are never lost: the kernel holds them meanwhile, and a fast line's reads are large).
    static constexpr ssize_t kSmallReadBytes = 256;
    static constexpr std::chrono::milliseconds kInputRest{30};

    // Null, with the thread's last error set, when the device cannot be opened.
    static std::shared_ptr<SerialDevice> Open(const std::string& name);
    ~SerialDevice() override;

    BOOL SetMask(DWORD mask);
    BOOL SetQueues(DWORD inQueue, DWORD outQueue);
    BOOL WaitEvent(DWORD* events);
    BOOL Purge(DWORD flags);
    BOOL SetTimeouts(const COMMTIMEOUTS& timeouts);
    BOOL GetTimeouts(COMMTIMEOUTS* timeouts);
    BOOL GetState(DCB* dcb);
    BOOL SetState(const DCB& dcb);
    BOOL ClearError(DWORD* errors, COMSTAT* stat);
    BOOL Read(void* buffer, DWORD toRead, DWORD* read);
    BOOL Write(const void* buffer, DWORD toWrite, DWORD* written);
    BOOL Escape(DWORD function);
    void OnClose() override;

private:
    SerialDevice(int fd, bool loopback, bool isTty);
    void IoLoop();
    void ReadFromDevice(char* chunk, short events);
    void WriteToDevice(char* chunk);
    void CheckOutputState();
    void Wake();
    BOOL FailIfUnusable(); // under m_lock: false with the error set when closed or lost
    // Under m_lock: as FailIfUnusable, but a lost device still reports what it received before
    // it went, until all of that has been read.
    BOOL FailIfNothingLeft();
    void MarkLost(int err);
    void MarkLostLocked(int err); // MarkLost with m_lock held
    int PollTimeoutMs(bool outputPending, bool txWatch) const;
    bool SetModemLine(int line, bool on);

    const int m_fd;
    const bool m_loopback;
    const bool m_isTty;
    int m_wakeFd = -1;

    std::mutex m_lock;
    std::condition_variable m_changed;
    ByteRing m_input{kInputQueueBytes};
    ByteRing m_output{kDefaultOutputQueueBytes};
    std::uint64_t m_outputGeneration = 0; // changes whenever pending output is thrown away
    bool m_outputTimedOut = false;        // the last throw-away was the write time-out's
    DWORD m_mask = 0;
    std::uint64_t m_maskGeneration = 0;
    bool m_txEmptyEvent = false; // output drained since the last wait reported it
    bool m_txWatch = false;      // our queue is empty but the kernel may still hold output
    bool m_closed = false;
    bool m_inputEnded = false; // end of file on a descriptor that is not a tty
    DWORD m_lostError = ERROR_SUCCESS;
    int m_lostErrno = 0; // what the system said when the device went
    std::chrono::steady_clock::time_point m_lastOutputProgress;
    std::chrono::steady_clock::time_point m_inputRestUntil; // I/O thread only
    bool m_lastReadSmall = false;                           // I/O thread only
    COMMTIMEOUTS m_timeouts{};
    DCB m_dcb{};
    bool m_haveDcb = false;
    TermiosImage m_original{};
    bool m_haveOriginal = false;

    std::thread m_io;
};

} // namespace platform
