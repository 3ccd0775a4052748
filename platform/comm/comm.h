#pragma once
// Serial communications calls over POSIX termios.
//
// Principles of operation: CreateFileA opens one device object per port. The object owns the
// descriptor and one I/O thread that moves bytes between the kernel and two queues of its own:
// received bytes wait in the input queue until ReadFile takes them, written bytes wait in the
// output queue until the kernel takes them. So the kernel is drained even while the user
// interface is busy, and cbInQue, cbOutQue, EV_RXCHAR and EV_TXEMPTY are all answered from one
// consistent state under one lock. The output queue has the size SetupComm gives it, and a write
// that finds it full waits for room, within the write time-out; so what is still to go out after
// a writer stops is bounded by that size. EV_RXCHAR is level-triggered: a wait reports it
// whenever received bytes are waiting. A hang-up, EIO or ENXIO puts the object in a lost state:
// what the device delivered before it went is still reported and read first, and once that is
// gone every wait and call fails at once with ERROR_DEVICE_REMOVED. Closing the handle ends every
// wait on it, including one that begins only afterwards. Device names: a path is opened as it
// is, a bare name is looked for under /dev, COMn is /dev/ttyS(n-1), and "loop://" is a built-in
// loopback device whose written bytes come back as received bytes.
//
//   CreateFileA         open a device exclusively, or INVALID_HANDLE_VALUE and GetLastError
//   SetCommMask         choose the events a wait reports; any change ends a wait in progress
//   WaitCommEvent       block until a chosen event occurs, the mask changes or the handle closes
//   SetupComm           the output queue's size (the input queue keeps its larger size)
//   PurgeComm           empty the input and/or output queue, the kernel's included
//   Set/GetCommTimeouts the timeouts; the write constant bounds how long output may wait
//   Get/SetCommState    the control block, translated to termios and read back
//   ClearCommError      queue counts (cbInQue, cbOutQue); the error word is always 0
//   ReadFile            take at most the bytes asked for, at once
//   WriteFile           queue bytes for output, waiting for room within the write time-out
//   EscapeCommFunction  raise or drop DTR and RTS
//   CloseHandle         (handles.h) release the device; ends every wait on it

#include "platform/sync/handles.h"

#include <cstdint>
#include <string>

// The control block. The flag word at offset 8 has this bit layout: fBinary 0, fParity 1,
// fOutxCtsFlow 2, fOutxDsrFlow 3, fDtrControl 4-5, fDsrSensitivity 6, fTXContinueOnXoff 7,
// fOutX 8, fInX 9, fErrorChar 10, fNull 11, fRtsControl 12-13, fAbortOnError 14.
struct DCB {
    DWORD DCBlength;
    DWORD BaudRate;
    DWORD fBinary : 1;
    DWORD fParity : 1;
    DWORD fOutxCtsFlow : 1;
    DWORD fOutxDsrFlow : 1;
    DWORD fDtrControl : 2;
    DWORD fDsrSensitivity : 1;
    DWORD fTXContinueOnXoff : 1;
    DWORD fOutX : 1;
    DWORD fInX : 1;
    DWORD fErrorChar : 1;
    DWORD fNull : 1;
    DWORD fRtsControl : 2;
    DWORD fAbortOnError : 1;
    DWORD fDummy2 : 17;
    WORD wReserved;
    WORD XonLim;
    WORD XoffLim;
    BYTE ByteSize;
    BYTE Parity;
    BYTE StopBits;
    char XonChar;
    char XoffChar;
    char ErrorChar;
    char EofChar;
    char EvtChar;
    WORD wReserved1;
};
static_assert(sizeof(DCB) == 28, "the control block is 28 bytes");

// The flag word as one 32-bit value, for code that works on it with masks and shifts.
DWORD GetDcbFlags(const DCB& dcb);
void SetDcbFlags(DCB& dcb, DWORD flags);

struct COMSTAT {
    DWORD fFlags; // hold and EOF bits; always 0 here
    DWORD cbInQue;
    DWORD cbOutQue;
};

struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout;
    DWORD ReadTotalTimeoutMultiplier;
    DWORD ReadTotalTimeoutConstant;
    DWORD WriteTotalTimeoutMultiplier;
    DWORD WriteTotalTimeoutConstant;
};

// Reads and writes complete at once here; the record's event is set on completion.
struct OVERLAPPED {
    std::uintptr_t Internal;
    std::uintptr_t InternalHigh;
    DWORD Offset;
    DWORD OffsetHigh;
    HANDLE hEvent;
};

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD FILE_SHARE_READ = 0x00000001;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
inline constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000;

inline constexpr DWORD EV_RXCHAR = 0x0001;
inline constexpr DWORD EV_TXEMPTY = 0x0004;

inline constexpr DWORD PURGE_TXABORT = 0x0001;
inline constexpr DWORD PURGE_RXABORT = 0x0002;
inline constexpr DWORD PURGE_TXCLEAR = 0x0004;
inline constexpr DWORD PURGE_RXCLEAR = 0x0008;

inline constexpr DWORD SETRTS = 3;
inline constexpr DWORD CLRRTS = 4;
inline constexpr DWORD SETDTR = 5;
inline constexpr DWORD CLRDTR = 6;

inline constexpr BYTE NOPARITY = 0;
inline constexpr BYTE ODDPARITY = 1;
inline constexpr BYTE EVENPARITY = 2;
inline constexpr BYTE MARKPARITY = 3;
inline constexpr BYTE SPACEPARITY = 4;
inline constexpr BYTE ONESTOPBIT = 0;
inline constexpr BYTE ONE5STOPBITS = 1;
inline constexpr BYTE TWOSTOPBITS = 2;

inline constexpr DWORD DTR_CONTROL_DISABLE = 0;
inline constexpr DWORD DTR_CONTROL_ENABLE = 1;
inline constexpr DWORD DTR_CONTROL_HANDSHAKE = 2;
inline constexpr DWORD RTS_CONTROL_DISABLE = 0;
inline constexpr DWORD RTS_CONTROL_ENABLE = 1;
inline constexpr DWORD RTS_CONTROL_HANDSHAKE = 2;
inline constexpr DWORD RTS_CONTROL_TOGGLE = 3;

HANDLE CreateFileA(const char* fileName, DWORD desiredAccess, DWORD shareMode, void* security,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL SetCommMask(HANDLE comm, DWORD eventMask);
BOOL WaitCommEvent(HANDLE comm, DWORD* eventMask, OVERLAPPED* overlapped);
BOOL SetupComm(HANDLE comm, DWORD inQueue, DWORD outQueue);
BOOL PurgeComm(HANDLE comm, DWORD flags);
BOOL SetCommTimeouts(HANDLE comm, const COMMTIMEOUTS* timeouts);
BOOL GetCommTimeouts(HANDLE comm, COMMTIMEOUTS* timeouts);
BOOL GetCommState(HANDLE comm, DCB* dcb);
BOOL SetCommState(HANDLE comm, const DCB* dcb);
BOOL ClearCommError(HANDLE comm, DWORD* errors, COMSTAT* stat);
BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read, OVERLAPPED* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written,
               OVERLAPPED* overlapped);
BOOL EscapeCommFunction(HANDLE comm, DWORD function);

// SetCommState's refusal when the driver took the settings but put another speed on the line
// than the one asked (its old speed, or 9600, where it cannot make the one asked): an
// application-defined code (bit 29). LastAppliedRate() says which speed that was.
inline constexpr DWORD ERROR_RATE_NOT_APPLIED = 0x20000001;

namespace platform {
// The speed the driver put on the line when the calling thread's last SetCommState failed with
// ERROR_RATE_NOT_APPLIED; 0 otherwise.
DWORD LastAppliedRate();

// One clear sentence for an error code of this layer, for messages shown to a person. A code
// without a sentence of its own gives the system's words for systemError (LastSystemError()).
// Our own sentences are English source texts, marked for translation and rendered in the user's
// language where they are shown; the system's words are in the language the user's locale asks
// for messages (LC_MESSAGES, LANGUAGE), as every other program on the desktop gives them, and
// always in UTF-8.
std::string CommErrorText(DWORD error, int systemError = 0);
// strerror's words for an errno, as CommErrorText gives them (UTF-8, the user's language).
std::string SystemErrorText(int systemError);

// For tests, which must see what the program asks of the device: each call above reports itself
// here before it runs, with its arguments, on the thread that made it; GetCommState reports once
// more after it filled the block, which the observer may change (to play a driver that reports
// other flag bits); SetCommState reports "SetCommState applied" with the block as the driver
// holds it once set, whose speed the observer may change (to play a driver that puts another
// speed on the line); a device reports "CloseHandle" when its handle closes. The program sets no
// observer.
struct CommCall {
    const char* name;
    HANDLE handle = nullptr;
    DWORD value = 0;  // mask, function, purge flags, in-queue size, byte count
    DWORD value2 = 0; // out-queue size
    const COMMTIMEOUTS* timeouts = nullptr;
    DCB* dcb = nullptr;
};
using CommCallObserver = void (*)(CommCall& call);
void SetCommCallObserver(CommCallObserver observer);
void ObserveCommCall(CommCall call);
} // namespace platform
