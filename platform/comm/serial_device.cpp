#include "platform/comm/serial_device.h"

#include "platform/comm/device_name.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

DWORD ErrorFromErrno(int err) {
    switch (err) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EBUSY:
    case EWOULDBLOCK:
        return ERROR_SHARING_VIOLATION;
    case ENAMETOOLONG:
        return ERROR_INVALID_NAME;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_GEN_FAILURE;
    }
}

// Refusals a pseudo-terminal or other line without modem control gives for settings it has no
// use for; they are not failures of the port.
bool IsNoModemLines(int err) {
    return err == ENOTTY || err == EINVAL;
}

constexpr std::size_t kReadChunk = 64 * 1024;

// The calling thread's last error for a failed system call; errno stays with it for the message.
void SetLastErrorFromErrno(int err) {
    SetLastErrorFromSystem(ErrorFromErrno(err), err);
}

thread_local DWORD t_appliedRate = 0; // LastAppliedRate()

// Whether the speed a driver reports having set is the one asked for. The 8250/16550, ftdi_sio
// and cdc-acm drivers report the speed asked whenever they set it, and another (their old one,
// or 9600) when they cannot; others (cp210x, pl2303, ch341) report what their divisor makes, up
// to about 1.5 % away. A receiver samples each bit in its middle, so a 10-bit frame still reads
// right with about 5 % between the two ends in all: 2 % on our side leaves the far end its share.
bool RateApplied(DWORD asked, DWORD held) {
    const std::uint64_t slack = asked / 50;
    return std::uint64_t(held) + slack >= asked && held <= std::uint64_t(asked) + slack;
}

} // namespace

DWORD LastAppliedRate() {
    return t_appliedRate;
}

std::shared_ptr<SerialDevice> SerialDevice::Open(const std::string& name) {
    std::optional<DevicePath> where = ResolveDeviceName(name);
    if (!where) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    int fd = -1;
    bool isTty = false;
    if (!where->loopback) {
        fd = ::open(where->path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            SetLastErrorFromErrno(errno);
            return nullptr;
        }
        // TIOCEXCL keeps other users out; root passes it, so the advisory lock is what holds
        // against a second open by root.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            SetLastErrorFromErrno(errno); // EWOULDBLOCK: another program holds it
            ::close(fd);
            return nullptr;
        }
        isTty = ::isatty(fd) == 1;
        if (isTty)
            ::ioctl(fd, TIOCEXCL);
    }
    std::shared_ptr<SerialDevice> device(new SerialDevice(fd, where->loopback, isTty));
    if (device->m_wakeFd < 0) {
        SetLastErrorFromErrno(errno);
        return nullptr; // the destructor closes fd
    }
    if (isTty)
        device->m_haveOriginal = ReadTermios(fd, device->m_original);
    if (!where->loopback)
        device->m_io = std::thread([raw = device.get()] { raw->IoLoop(); });
    return device;
}

SerialDevice::SerialDevice(int fd, bool loopback, bool isTty)
    : m_fd(fd), m_loopback(loopback), m_isTty(isTty),
      m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_lastOutputProgress(std::chrono::steady_clock::now()) {}

SerialDevice::~SerialDevice() {
    OnClose();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void SerialDevice::OnClose() {
    {
        std::lock_guard guard(m_lock);
        if (m_closed)
            return;
        m_closed = true;
        m_changed.notify_all();
    }
    ObserveCommCall({"CloseHandle"});
    Wake();
    if (m_io.joinable())
        m_io.join();
    std::lock_guard guard(m_lock);
    if (m_fd >= 0) {
        // Leave the line as we found it.
        if (m_haveOriginal && m_lostError == ERROR_SUCCESS)
            WriteTermios(m_fd, m_original);
        if (m_isTty)
            ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
    }
}

void SerialDevice::Wake() {
    if (m_wakeFd >= 0) {
        std::uint64_t one = 1;
        [[maybe_unused]] ssize_t ignored = ::write(m_wakeFd, &one, sizeof one);
    }
}

BOOL SerialDevice::FailIfUnusable() {
    if (m_closed) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (m_lostError != ERROR_SUCCESS) {
        SetLastErrorFromSystem(m_lostError, m_lostErrno);
        return FALSE;
    }
    return TRUE;
}

BOOL SerialDevice::FailIfNothingLeft() {
    if (m_lostError != ERROR_SUCCESS && !m_closed && !m_input.Empty())
        return TRUE;
    return FailIfUnusable();
}

void SerialDevice::MarkLost(int err) {
    std::lock_guard guard(m_lock);
    MarkLostLocked(err);
}

void SerialDevice::MarkLostLocked(int err) {
    if (m_lostError != ERROR_SUCCESS)
        return; // the first reason is the one that counts
    m_lostError = ERROR_DEVICE_REMOVED;
    // A hang-up seen by poll() alone comes with a read that would block; the kernel's own
    // later answer for such a line is EIO.
    m_lostErrno = err == 0 || err == EAGAIN || err == EINTR ? EIO : err;
    m_changed.notify_all();
}

int SerialDevice::PollTimeoutMs(bool outputPending, bool txWatch) const {
    int timeout = -1;
    if (outputPending && m_timeouts.WriteTotalTimeoutConstant != 0) {
        auto waited = std::chrono::steady_clock::now() - m_lastOutputProgress;
        auto left = std::chrono::milliseconds(m_timeouts.WriteTotalTimeoutConstant) -
                    std::chrono::duration_cast<std::chrono::milliseconds>(waited);
        timeout = static_cast<int>(std::max<long long>(0, left.count()));
    }
    if (txWatch) {
        // The kernel still holds output: look again when it should have left the wire.
        int queued = 0;
        ::ioctl(m_fd, TIOCOUTQ, &queued);
        DWORD baud = m_haveDcb ? m_dcb.BaudRate : 9600;
        int drainMs = static_cast<int>(1 + (static_cast<long long>(queued) * 10000) / baud);
        timeout = timeout < 0 ? drainMs : std::min(timeout, drainMs);
    }
    return timeout;
}

void SerialDevice::IoLoop() {
    std::unique_ptr<char[]> chunk = std::make_unique<char[]>(kReadChunk);
    for (;;) {
        bool lost, wantInput, wantOutput;
        int timeout;
        {
            std::lock_guard guard(m_lock);
            if (m_closed)
                return;
            lost = m_lostError != ERROR_SUCCESS;
            const auto now = std::chrono::steady_clock::now();
            const bool resting = now < m_inputRestUntil;
            wantInput = !lost && !m_inputEnded && m_input.Free() > 0 && !resting;
            wantOutput = !lost && !m_output.Empty();
            timeout = lost ? -1 : PollTimeoutMs(wantOutput, m_txWatch);
            if (resting && !lost) {
                const int rest = int(
                    std::chrono::ceil<std::chrono::milliseconds>(m_inputRestUntil - now).count());
                timeout = timeout < 0 ? rest : std::min(timeout, rest);
            }
        }
        // A lost device is not polled any more (its hang-up would be reported for ever), nor is
        // one we want nothing from (input queue full, nothing to write): a hang-up then waits in
        // the kernel behind the bytes it still holds, which are read once there is room. Only a
        // wake-up, such as a close or a read that made room, matters meanwhile. poll() skips a
        // negative descriptor.
        const bool pollDevice = !lost && (wantInput || wantOutput);
        pollfd fds[2] = {{pollDevice ? m_fd : -1,
                          static_cast<short>((wantInput ? POLLIN : 0) | (wantOutput ? POLLOUT : 0)),
                          0},
                         {m_wakeFd, POLLIN, 0}};
        int ready = ::poll(fds, 2, timeout);
        if (ready < 0) {
            if (errno != EINTR)
                MarkLost(errno);
            continue;
        }
        if (fds[1].revents & POLLIN) {
            std::uint64_t count;
            [[maybe_unused]] ssize_t ignored = ::read(m_wakeFd, &count, sizeof count);
        }
        const short events = fds[0].revents;
        if (events & (POLLIN | POLLHUP | POLLERR))
            ReadFromDevice(chunk.get(), events);
        if (events & POLLOUT)
            WriteToDevice(chunk.get());
        CheckOutputState();
    }
}

void SerialDevice::ReadFromDevice(char* chunk, short events) {
    std::size_t room;
    {
        std::lock_guard guard(m_lock);
        room = std::min(kReadChunk, m_input.Free());
    }
    if (room == 0)
        return; // read again once ReadFile made room; a hang-up waits in the kernel till then
    ssize_t got = ::read(m_fd, chunk, room);
    if (got > 0) {
        std::lock_guard guard(m_lock);
        m_input.Push(chunk, static_cast<std::size_t>(got));
        m_changed.notify_all();
        // A slow line (a few bytes each millisecond) would wake this thread, the watcher and
        // the user interface for every few bytes. After two small reads in a row the kernel
        // collects the next bytes for a moment instead; it holds far more than arrives
        // meanwhile even at megabaud rates, and a fast line, whose reads are large, reads on.
        const bool small = got < kSmallReadBytes;
        if (small && m_lastReadSmall)
            m_inputRestUntil = std::chrono::steady_clock::now() + kInputRest;
        m_lastReadSmall = small;
    } else if (got == 0) {
        if (m_isTty) {
            MarkLost(EIO); // a tty reads end of file only after a hang-up
        } else {
            std::lock_guard guard(m_lock);
            m_inputEnded = true;
        }
    } else if ((errno != EAGAIN && errno != EINTR) || (events & (POLLHUP | POLLERR))) {
        MarkLost(errno);
    }
}

void SerialDevice::WriteToDevice(char* chunk) {
    std::unique_lock guard(m_lock);
    std::span<const char> front = m_output.Front();
    std::size_t count = std::min(front.size(), kReadChunk);
    std::memcpy(chunk, front.data(), count); // write() runs without the lock held
    const std::uint64_t generation = m_outputGeneration;
    guard.unlock();
    ssize_t put = count == 0 ? 0 : ::write(m_fd, chunk, count);
    if (put < 0 && errno != EAGAIN && errno != EINTR) {
        MarkLost(errno);
        return;
    }
    guard.lock();
    if (put > 0) {
        if (generation == m_outputGeneration) // not purged while we wrote
            m_output.Drop(static_cast<std::size_t>(put));
        m_lastOutputProgress = std::chrono::steady_clock::now();
        if (m_output.Empty())
            m_txWatch = true;
        m_changed.notify_all();
    }
}

void SerialDevice::CheckOutputState() {
    std::lock_guard guard(m_lock);
    if (m_lostError != ERROR_SUCCESS)
        return;
    if (!m_output.Empty() && m_timeouts.WriteTotalTimeoutConstant != 0 &&
        std::chrono::steady_clock::now() - m_lastOutputProgress >=
            std::chrono::milliseconds(m_timeouts.WriteTotalTimeoutConstant)) {
        // The device took nothing within the write time-out: drop what waits, and end a write
        // that waits for room.
        m_output.Clear();
        ++m_outputGeneration;
        m_outputTimedOut = true;
        m_txWatch = true;
        m_changed.notify_all();
    }
    if (m_txWatch && m_output.Empty()) {
        int queued = 0;
        if (!m_isTty || ::ioctl(m_fd, TIOCOUTQ, &queued) != 0 || queued == 0) {
            m_txWatch = false;
            m_txEmptyEvent = true;
            m_changed.notify_all();
        }
    }
}

BOOL SerialDevice::SetMask(DWORD mask) {
    std::lock_guard guard(m_lock);
    if (m_closed) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    m_mask = mask;
    ++m_maskGeneration;
    m_changed.notify_all();
    return TRUE;
}

BOOL SerialDevice::WaitEvent(DWORD* events) {
    std::unique_lock guard(m_lock);
    std::uint64_t generation = m_maskGeneration;
    for (;;) {
        if (!FailIfNothingLeft())
            return FALSE;
        if (m_maskGeneration != generation) {
            *events = 0;
            return TRUE;
        }
        DWORD happened = 0;
        if ((m_mask & EV_RXCHAR) && !m_input.Empty())
            happened |= EV_RXCHAR;
        if ((m_mask & EV_TXEMPTY) && m_txEmptyEvent) {
            happened |= EV_TXEMPTY;
            m_txEmptyEvent = false;
        }
        if (happened != 0) {
            *events = happened;
            return TRUE;
        }
        m_changed.wait(guard);
    }
}

BOOL SerialDevice::SetQueues(DWORD, DWORD outQueue) {
    std::lock_guard guard(m_lock);
    if (!FailIfUnusable())
        return FALSE;
    m_output.Resize(std::clamp<std::size_t>(outQueue, 1, kMaxOutputQueueBytes));
    m_changed.notify_all();
    return TRUE;
}

BOOL SerialDevice::Purge(DWORD flags) {
    std::lock_guard guard(m_lock);
    if (!FailIfUnusable())
        return FALSE;
    if (flags & (PURGE_RXCLEAR | PURGE_RXABORT)) {
        m_input.Clear();
        if (m_isTty)
            ::tcflush(m_fd, TCIFLUSH);
    }
    if (flags & (PURGE_TXCLEAR | PURGE_TXABORT)) {
        m_output.Clear();
        ++m_outputGeneration; // ends a write that waits for room
        m_outputTimedOut = false;
        if (m_isTty)
            ::tcflush(m_fd, TCOFLUSH);
        m_changed.notify_all();
    }
    Wake();
    return TRUE;
}

BOOL SerialDevice::SetTimeouts(const COMMTIMEOUTS& timeouts) {
    std::lock_guard guard(m_lock);
    if (!FailIfUnusable())
        return FALSE;
    m_timeouts = timeouts;
    Wake();
    return TRUE;
}

BOOL SerialDevice::GetTimeouts(COMMTIMEOUTS* timeouts) {
    std::lock_guard guard(m_lock);
    if (!FailIfUnusable())
        return FALSE;
    *timeouts = m_timeouts;
    return TRUE;
}

BOOL SerialDevice::GetState(DCB* dcb) {
    std::lock_guard guard(m_lock);
    if (!FailIfUnusable())
        return FALSE;
    if (m_haveDcb) {
        *dcb = m_dcb;
        return TRUE;
    }
    DCB fresh{};
    fresh.DCBlength = sizeof(DCB);
    if (m_loopback) {
        TermiosToDcb(TermiosImage{.cflag = 0x30 /* 8 bits */, .ospeed = 9600}, fresh);
        fresh.ByteSize = 8;
    } else {
        TermiosImage image;
        if (!m_isTty || !ReadTermios(m_fd, image)) {
            SetLastError(ERROR_NOT_SUPPORTED);
            return FALSE;
        }
        TermiosToDcb(image, fresh);
    }
    *dcb = fresh;
    return TRUE;
}

BOOL SerialDevice::SetState(const DCB& wanted) {
    t_appliedRate = 0;
    std::lock_guard guard(m_lock);
    if (!FailIfUnusable())
        return FALSE;
    if (m_loopback) {
        TermiosImage scratch;
        if (!DcbToTermios(wanted, scratch)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        m_dcb = wanted;
        m_haveDcb = true;
        return TRUE;
    }
    TermiosImage before;
    if (!m_isTty || !ReadTermios(m_fd, before)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    TermiosImage image = before;
    if (!DcbToTermios(wanted, image)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TermiosImage held;
    const bool wrote = WriteTermios(m_fd, image);
    const int writeErr = errno;
    if (!wrote || !ReadTermios(m_fd, held)) {
        // EINVAL is the driver refusing the settings; any other failure is the device's, in the
        // system's words.
        WriteTermios(m_fd, before);
        if (!wrote && writeErr != EINVAL)
            SetLastErrorFromSystem(ERROR_GEN_FAILURE, writeErr);
        else
            SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DCB applied = wanted;
    applied.BaudRate = held.ospeed;
    ObserveCommCall({"SetCommState applied", nullptr, 0, 0, nullptr, &applied});
    if (!RateApplied(wanted.BaudRate, applied.BaudRate)) {
        // Drivers take a speed they cannot make without a word, and run at another: a user
        // would read garbage and blame the cable. That must not pass as success.
        WriteTermios(m_fd, before);
        SetLastError(ERROR_RATE_NOT_APPLIED);
        t_appliedRate = applied.BaudRate;
        return FALSE;
    }
    // DTR and RTS: 0 drops the line, anything else raises it (handshake modes start raised).
    if (!SetModemLine(TIOCM_DTR, wanted.fDtrControl != DTR_CONTROL_DISABLE) ||
        !SetModemLine(TIOCM_RTS, wanted.fRtsControl != RTS_CONTROL_DISABLE)) {
        const int err = errno;
        WriteTermios(m_fd, before);
        SetLastErrorFromSystem(ERROR_GEN_FAILURE, err);
        return FALSE;
    }
    m_dcb = wanted;
    m_dcb.DCBlength = sizeof(DCB);
    m_dcb.BaudRate = applied.BaudRate; // within the slack above, what the line runs at
    m_haveDcb = true;
    return TRUE;
}

bool SerialDevice::SetModemLine(int line, bool on) {
    if (::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0)
        return true;
    return IsNoModemLines(errno);
}

BOOL SerialDevice::ClearError(DWORD* errors, COMSTAT* stat) {
    std::lock_guard guard(m_lock);
    if (errors)
        *errors = 0;
    if (stat)
        *stat = COMSTAT{};
    if (!FailIfNothingLeft())
        return FALSE;
    if (stat) {
        int kernelQueued = 0;
        // What the UART has yet to send (always 0 on a pty); asked only while output may be
        // pending, which keeps this call free of system calls on the receive path.
        if (m_isTty && m_txWatch && ::ioctl(m_fd, TIOCOUTQ, &kernelQueued) != 0)
            kernelQueued = 0;
        stat->cbInQue = static_cast<DWORD>(m_input.Size());
        stat->cbOutQue = static_cast<DWORD>(m_output.Size()) + static_cast<DWORD>(kernelQueued);
    }
    return TRUE;
}

BOOL SerialDevice::Read(void* buffer, DWORD toRead, DWORD* read) {
    std::lock_guard guard(m_lock);
    if (read)
        *read = 0;
    // Bytes already received may still be read after a hang-up; only a close stops that.
    if (m_closed) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (m_input.Empty() && m_lostError != ERROR_SUCCESS) {
        SetLastErrorFromSystem(m_lostError, m_lostErrno);
        return FALSE;
    }
    bool wasFull = m_input.Free() == 0;
    std::size_t got = m_input.Pop(static_cast<char*>(buffer), toRead);
    if (read)
        *read = static_cast<DWORD>(got);
    if (wasFull && got > 0)
        Wake();
    return TRUE;
}

BOOL SerialDevice::Write(const void* buffer, DWORD toWrite, DWORD* written) {
    std::unique_lock guard(m_lock);
    if (written)
        *written = 0;
    if (!FailIfUnusable())
        return FALSE;
    const char* bytes = static_cast<const char*>(buffer);
    if (m_loopback) {
        if (m_input.Free() < toWrite) {
            SetLastError(ERROR_TIMEOUT);
            return FALSE;
        }
        m_input.Push(bytes, toWrite);
        m_txEmptyEvent = true;
        m_changed.notify_all();
        if (written)
            *written = toWrite;
        return TRUE;
    }

    DWORD done = 0;
    if (m_output.Empty() && toWrite > 0) {
        // Nothing waits ahead of these bytes: hand the kernel what it takes now, so a write the
        // line has room for leaves no output pending.
        ssize_t put = ::write(m_fd, bytes, toWrite);
        if (put > 0)
            done = DWORD(put);
        else if (put < 0 && errno != EAGAIN && errno != EINTR) {
            MarkLostLocked(errno);
            SetLastErrorFromSystem(m_lostError, m_lostErrno);
            return FALSE;
        }
        m_lastOutputProgress = std::chrono::steady_clock::now();
        m_txWatch = true; // EV_TXEMPTY once all of it has left
        Wake();
    }

    // The rest goes into the output queue as room appears, within the write time-out (none when
    // both of its parts are 0). What is not handed over by then is not written.
    const std::uint64_t timeoutMs =
        std::uint64_t{m_timeouts.WriteTotalTimeoutMultiplier} * toWrite +
        m_timeouts.WriteTotalTimeoutConstant;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::uint64_t generation = m_outputGeneration;
    DWORD error = ERROR_SUCCESS;
    while (done < toWrite) {
        const std::size_t pushed = m_output.Push(bytes + done, toWrite - done);
        if (pushed > 0) {
            done += DWORD(pushed);
            m_txWatch = true; // EV_TXEMPTY once all of it has left
            Wake();
            continue;
        }
        auto stopWaiting = [&] {
            return m_closed || m_lostError != ERROR_SUCCESS || m_outputGeneration != generation ||
                   m_output.Free() > 0;
        };
        if (timeoutMs == 0)
            m_changed.wait(guard, stopWaiting);
        else if (!m_changed.wait_until(guard, deadline, stopWaiting)) {
            error = ERROR_TIMEOUT;
            break;
        }
        if (m_closed) {
            error = ERROR_INVALID_HANDLE;
            break;
        }
        if (m_lostError != ERROR_SUCCESS) {
            error = m_lostError;
            break;
        }
        if (m_outputGeneration != generation) {
            error = m_outputTimedOut ? ERROR_TIMEOUT : ERROR_OPERATION_ABORTED;
            break;
        }
    }
    if (written)
        *written = done;
    if (error != ERROR_SUCCESS) {
        SetLastErrorFromSystem(error, error == m_lostError ? m_lostErrno : 0);
        return FALSE;
    }
    return TRUE;
}

BOOL SerialDevice::Escape(DWORD function) {
    std::lock_guard guard(m_lock);
    if (!FailIfUnusable())
        return FALSE;
    if (m_loopback)
        return TRUE;
    bool done;
    switch (function) {
    case SETDTR:
        done = SetModemLine(TIOCM_DTR, true);
        break;
    case CLRDTR:
        done = SetModemLine(TIOCM_DTR, false);
        break;
    case SETRTS:
        done = SetModemLine(TIOCM_RTS, true);
        break;
    case CLRRTS:
        done = SetModemLine(TIOCM_RTS, false);
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!done) {
        SetLastErrorFromSystem(ERROR_GEN_FAILURE, errno);
        return FALSE;
    }
    return TRUE;
}

} // namespace platform
