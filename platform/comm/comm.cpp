#include "platform/comm/comm.h"

#include "platform/language/marks.h"

#include "platform/comm/serial_device.h"
#include "platform/sync/sync.h"

#include <atomic>
#include <cstring>
#include <locale.h>
#include <string.h>

using platform::CommCall;
using platform::ObserveCommCall;
using platform::SerialDevice;

namespace {

std::atomic<platform::CommCallObserver> g_observer{nullptr};

constexpr std::size_t kFlagWordOffset = 8;

std::shared_ptr<SerialDevice> Device(HANDLE handle) {
    auto device = platform::LookupObject<SerialDevice>(handle);
    if (!device)
        SetLastError(ERROR_INVALID_HANDLE);
    return device;
}

void Complete(OVERLAPPED* overlapped, DWORD count) {
    if (!overlapped)
        return;
    overlapped->Internal = 0;
    overlapped->InternalHigh = count;
    if (overlapped->hEvent)
        SetEvent(overlapped->hEvent);
}

} // namespace

DWORD GetDcbFlags(const DCB& dcb) {
    DWORD flags;
    std::memcpy(&flags, reinterpret_cast<const char*>(&dcb) + kFlagWordOffset, sizeof flags);
    return flags;
}

void SetDcbFlags(DCB& dcb, DWORD flags) {
    std::memcpy(reinterpret_cast<char*>(&dcb) + kFlagWordOffset, &flags, sizeof flags);
}

HANDLE CreateFileA(const char* fileName, DWORD, DWORD, void*, DWORD, DWORD, HANDLE) {
    auto device = SerialDevice::Open(fileName ? fileName : "");
    if (!device)
        return INVALID_HANDLE_VALUE;
    return platform::RegisterObject(std::move(device));
}

BOOL SetCommMask(HANDLE comm, DWORD eventMask) {
    ObserveCommCall({"SetCommMask", comm, eventMask});
    auto device = Device(comm);
    return device ? device->SetMask(eventMask) : FALSE;
}

BOOL WaitCommEvent(HANDLE comm, DWORD* eventMask, OVERLAPPED*) {
    auto device = Device(comm);
    return device ? device->WaitEvent(eventMask) : FALSE;
}

BOOL SetupComm(HANDLE comm, DWORD inQueue, DWORD outQueue) {
    ObserveCommCall({"SetupComm", comm, inQueue, outQueue});
    auto device = Device(comm);
    return device ? device->SetQueues(inQueue, outQueue) : FALSE;
}

BOOL PurgeComm(HANDLE comm, DWORD flags) {
    ObserveCommCall({"PurgeComm", comm, flags});
    auto device = Device(comm);
    return device ? device->Purge(flags) : FALSE;
}

BOOL SetCommTimeouts(HANDLE comm, const COMMTIMEOUTS* timeouts) {
    ObserveCommCall({"SetCommTimeouts", comm, 0, 0, timeouts});
    auto device = Device(comm);
    return device ? device->SetTimeouts(*timeouts) : FALSE;
}

BOOL GetCommTimeouts(HANDLE comm, COMMTIMEOUTS* timeouts) {
    auto device = Device(comm);
    return device ? device->GetTimeouts(timeouts) : FALSE;
}

BOOL GetCommState(HANDLE comm, DCB* dcb) {
    auto device = Device(comm);
    if (!device || !device->GetState(dcb))
        return FALSE;
    ObserveCommCall({"GetCommState", comm, 0, 0, nullptr, dcb});
    return TRUE;
}

BOOL SetCommState(HANDLE comm, const DCB* dcb) {
    DCB seen = *dcb;
    ObserveCommCall({"SetCommState", comm, 0, 0, nullptr, &seen});
    auto device = Device(comm);
    return device ? device->SetState(*dcb) : FALSE;
}

BOOL ClearCommError(HANDLE comm, DWORD* errors, COMSTAT* stat) {
    auto device = Device(comm);
    if (!device) {
        if (errors)
            *errors = 0;
        if (stat)
            *stat = COMSTAT{};
        return FALSE;
    }
    return device->ClearError(errors, stat);
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read, OVERLAPPED* overlapped) {
    if (read)
        *read = 0;
    auto device = Device(file);
    if (!device || !device->Read(buffer, toRead, read))
        return FALSE;
    Complete(overlapped, read ? *read : 0);
    return TRUE;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written,
               OVERLAPPED* overlapped) {
    if (written)
        *written = 0;
    auto device = Device(file);
    if (!device || !device->Write(buffer, toWrite, written))
        return FALSE;
    Complete(overlapped, written ? *written : toWrite);
    return TRUE;
}

BOOL EscapeCommFunction(HANDLE comm, DWORD function) {
    ObserveCommCall({"EscapeCommFunction", comm, function});
    auto device = Device(comm);
    return device ? device->Escape(function) : FALSE;
}

namespace platform {

void SetCommCallObserver(CommCallObserver observer) {
    g_observer = observer;
}

void ObserveCommCall(CommCall call) {
    if (CommCallObserver observer = g_observer.load(std::memory_order_relaxed))
        observer(call);
}

std::string SystemErrorText(int systemError) {
    // The thread's language for messages, with UTF-8 for the characters whatever the locale's
    // own character set is: the text goes into a window, which takes UTF-8.
    const locale_t current = ::duplocale(::uselocale(static_cast<locale_t>(nullptr)));
    locale_t words = current ? ::newlocale(LC_CTYPE_MASK, "C.UTF-8", current) : nullptr;
    if (!words && current)
        ::freelocale(current);
    if (!words)                            // no C.UTF-8 (older C libraries): the locale as it is
        return std::strerror(systemError); // NOLINT(concurrency-mt-unsafe): on failure only
    std::string text = ::strerror_l(systemError, words);
    ::freelocale(words);
    return text;
}

std::string CommErrorText(DWORD error, int systemError) {
    switch (error) {
    case ERROR_SUCCESS:
        return QT_TRANSLATE_NOOP("Sorvane", "No error.");
    case ERROR_FILE_NOT_FOUND:
        return QT_TRANSLATE_NOOP("Sorvane", "The device does not exist.");
    case ERROR_ACCESS_DENIED:
        return QT_TRANSLATE_NOOP("Sorvane", "Permission denied: join the dialout group (sudo "
                                            "usermod -aG dialout $USER), then log in again.");
    case ERROR_INVALID_HANDLE:
        return QT_TRANSLATE_NOOP("Sorvane", "The port is not open.");
    case ERROR_SHARING_VIOLATION:
        return QT_TRANSLATE_NOOP("Sorvane", "The device is in use by another program.");
    case ERROR_INVALID_NAME:
        return QT_TRANSLATE_NOOP("Sorvane", "The device name is not valid.");
    case ERROR_INVALID_PARAMETER:
        return QT_TRANSLATE_NOOP("Sorvane", "The device does not support these line settings.");
    case ERROR_NOT_SUPPORTED:
        return QT_TRANSLATE_NOOP("Sorvane", "The device is not a serial port.");
    case ERROR_DEVICE_REMOVED:
        return QT_TRANSLATE_NOOP("Sorvane", "The device was disconnected.");
    case ERROR_TIMEOUT:
        return QT_TRANSLATE_NOOP("Sorvane", "The device is not taking data.");
    case ERROR_NOT_ENOUGH_MEMORY:
        return QT_TRANSLATE_NOOP("Sorvane", "Not enough memory.");
    default:
        // No words of our own: the system's, which say more than a generic sentence would.
        if (systemError != 0)
            return SystemErrorText(systemError) + ".";
        return QT_TRANSLATE_NOOP("Sorvane", "The device reported an error.");
    }
}

} // namespace platform
