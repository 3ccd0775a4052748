/*
 * Keeps one process-wide table that maps integer tokens, handed out as HANDLE values, to shared
 * kernel objects, and keeps a per-thread last error and errno. Registering, looking up and closing
 * each take the table's one mutex. A lookup returns a shared_ptr copy, so the object outlives its
 * entry while a caller holds it. CloseHandle removes the entry before it calls OnClose.
 */
#include "platform/sync/handles.h"

#include <mutex>
#include <unordered_map>

namespace {

// Per thread, so one thread's failure never overwrites the code another thread is about to read.
thread_local DWORD t_lastError = ERROR_SUCCESS;
thread_local int t_lastSystemError = 0;

struct HandleTable {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::shared_ptr<platform::KernelObject>> objects;
    std::uintptr_t next = 0x100; // 64 bits of tokens: never wraps, so never reused
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

DWORD GetLastError() {
    return t_lastError;
}
// Clears the errno so that LastSystemError cannot report one left over from an earlier failure.
void SetLastError(DWORD error) {
    t_lastError = error;
    t_lastSystemError = 0;
}

namespace platform {

void SetLastErrorFromSystem(DWORD error, int systemError) {
    t_lastError = error;
    t_lastSystemError = systemError;
}

int LastSystemError() {
    return t_lastSystemError;
}

HANDLE RegisterObject(std::shared_ptr<KernelObject> object) {
    HandleTable& table = Table();
    std::lock_guard guard(table.lock);
    // Tokens run 0x100, 0x104, 0x108 and on, each one new, so a closed token never finds an entry
    // again.
    std::uintptr_t token = table.next;
    table.next += 4;
    table.objects.emplace(token, std::move(object));
    // A token, never dereferenced.
    return reinterpret_cast<HANDLE>(token); // NOLINT(performance-no-int-to-ptr)
}

std::shared_ptr<KernelObject> LookupKernelObject(HANDLE handle) {
    HandleTable& table = Table();
    std::lock_guard guard(table.lock);
    auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == table.objects.end() ? nullptr : found->second;
}

std::size_t OpenHandleCount() {
    HandleTable& table = Table();
    std::lock_guard guard(table.lock);
    return table.objects.size();
}

} // namespace platform

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<platform::KernelObject> object;
    {
        HandleTable& table = Table();
        std::lock_guard guard(table.lock);
        auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found != table.objects.end()) {
            // Moved out under the lock, so a second CloseHandle on the same token finds nothing
            // and fails.
            object = std::move(found->second);
            table.objects.erase(found);
        }
    }
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->OnClose(); // outside the table lock: a device joins its I/O thread here
    return TRUE;
}
