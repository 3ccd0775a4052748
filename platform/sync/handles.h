#pragma once
// Kernel-object handles.
//
// Principles of operation: every object the terminal creates through this layer (an event, an
// open serial device) sits in one process-wide table under a handle. A handle is a token that is
// never given out twice, so a call on a handle that was closed fails cleanly with
// ERROR_INVALID_HANDLE, even if the operating system has since reused the object's descriptor
// for another file. Calls look an object up as a shared reference, so closing a handle while
// another thread is inside a call on it is safe: the object lives until that call returns.
//
//   RegisterObject   put an object in the table, get its new handle
//   LookupObject     the object behind a handle, or null (closed, never issued, wrong kind)
//   CloseHandle      take the handle out of the table and tell the object it was closed
//   GetLastError     the calling thread's last error code, set by every failing call
//   LastSystemError  the errno behind that code, where the operating system gave one (else 0),
//                    so a message can give the system's own words where the code has none

#include <cstddef>
#include <cstdint>
#include <memory>

using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using BOOL = int;
using HANDLE = void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
// A handle is an opaque token, never dereferenced.
inline const HANDLE INVALID_HANDLE_VALUE =
    reinterpret_cast<HANDLE>(~std::uintptr_t{0}); // NOLINT(performance-no-int-to-ptr)

// Error codes, with the values the calling code knows them by.
inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_GEN_FAILURE = 31;
inline constexpr DWORD ERROR_SHARING_VIOLATION = 32;
inline constexpr DWORD ERROR_NOT_SUPPORTED = 50;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INVALID_NAME = 123;
inline constexpr DWORD ERROR_OPERATION_ABORTED = 995;
inline constexpr DWORD ERROR_DEVICE_REMOVED = 1617;
inline constexpr DWORD ERROR_TIMEOUT = 1460;

DWORD GetLastError();
void SetLastError(DWORD error);

namespace platform {

// SetLastError with the errno that caused it; SetLastError alone clears the errno.
void SetLastErrorFromSystem(DWORD error, int systemError);
int LastSystemError();

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Called once when the last handle to the object is closed; wakes anyone waiting on it.
    virtual void OnClose() {}
};

HANDLE RegisterObject(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> LookupKernelObject(HANDLE handle);

template <class T> std::shared_ptr<T> LookupObject(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(LookupKernelObject(handle));
}

// Handles currently open in the process (tests use it to prove nothing is left behind).
std::size_t OpenHandleCount();

} // namespace platform

BOOL CloseHandle(HANDLE handle);
