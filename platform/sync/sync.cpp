/*
 * Implements Win32-style events as kernel objects in the handle table, along with a critical
 * section over a recursive mutex, Sleep and thread start. Each event call looks its handle up as
 * an Event, so a closed handle or one of another kind fails with ERROR_INVALID_HANDLE. Each Event
 * guards its flag and its closed mark with its own mutex and wakes waiters through one condition
 * variable.
 */
#include "platform/sync/sync.h"

#include <chrono>
#include <condition_variable>
#include <latch>

namespace {

class Event final : public platform::KernelObject {
public:
    Event(bool manualReset, bool initialState) : m_manualReset(manualReset), m_set(initialState) {}

    void Set() {
        std::lock_guard guard(m_lock);
        m_set = true;
        // A manual-reset event lets every waiter through, so all of them are woken; an auto-reset
        // event lets one through, so waking one is enough.
        if (m_manualReset)
            m_changed.notify_all();
        else
            m_changed.notify_one();
    }

    void Reset() {
        std::lock_guard guard(m_lock);
        m_set = false;
    }

    DWORD Wait(DWORD milliseconds) {
        std::unique_lock guard(m_lock);
        // Closing counts as ready, so a close wakes every waiter instead of leaving it blocked.
        auto ready = [this] { return m_set || m_closed; };
        if (milliseconds == INFINITE) {
            m_changed.wait(guard, ready);
        } else if (!m_changed.wait_for(guard, std::chrono::milliseconds(milliseconds), ready)) {
            return WAIT_TIMEOUT;
        }
        if (m_closed) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        // The waiter that got through consumes an auto-reset event, so the next Wait blocks until
        // another Set.
        if (!m_manualReset)
            m_set = false;
        return WAIT_OBJECT_0;
    }

    void OnClose() override {
        std::lock_guard guard(m_lock);
        m_closed = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    const bool m_manualReset;
    bool m_set;
    bool m_closed = false;
};

} // namespace

HANDLE CreateEventA(void*, BOOL manualReset, BOOL initialState, const char*) {
    return platform::RegisterObject(std::make_shared<Event>(manualReset != 0, initialState != 0));
}

BOOL SetEvent(HANDLE event) {
    auto object = platform::LookupObject<Event>(event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    auto object = platform::LookupObject<Event>(event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->Reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE event, DWORD milliseconds) {
    auto object = platform::LookupObject<Event>(event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return object->Wait(milliseconds);
}

// Nothing to set up or tear down: the mutex is built and destroyed with the struct itself.
void InitializeCriticalSection(CRITICAL_SECTION*) {}
void EnterCriticalSection(CRITICAL_SECTION* section) {
    section->mutex.lock();
}
void LeaveCriticalSection(CRITICAL_SECTION* section) {
    section->mutex.unlock();
}
void DeleteCriticalSection(CRITICAL_SECTION*) {}

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::unique_ptr<CWinThread> AfxBeginThread(AFX_THREADPROC proc, void* param) {
    std::latch started(1);
    std::thread thread([proc, param, &started] {
        started.count_down();
        proc(param);
    });
    started.wait(); // the worker is running when the call returns
    return std::make_unique<CWinThread>(std::move(thread));
}
