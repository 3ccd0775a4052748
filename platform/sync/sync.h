#pragma once
// Events, the lock, sleeping and worker threads.
//
// Principles of operation: an event is a flag with waiters, built on a mutex and a condition
// variable; an auto-reset event lets exactly one waiter through per SetEvent and clears itself,
// a manual-reset event stays set until ResetEvent. Waits block; nothing here polls. Closing an
// event's handle fails every wait on it at once. The critical section is a recursive mutex:
// its owner may enter it again. A worker thread is a std::thread that
// runs when AfxBeginThread returns and is joined by its owner before the state it uses goes away.
//
//   CreateEventA         new unnamed event (manual or auto reset, initially set or not)
//   SetEvent/ResetEvent  set or clear it
//   WaitForSingleObject  wait for an event, INFINITE or a time-out in ms
//   *CriticalSection     initialise, enter, leave, delete the lock
//   Sleep                pause the calling thread
//   AfxBeginThread       start a worker thread running proc(param)

#include "platform/sync/handles.h"

#include <memory>
#include <mutex>
#include <thread>

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

HANDLE CreateEventA(void* attributes, BOOL manualReset, BOOL initialState, const char* name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
DWORD WaitForSingleObject(HANDLE event, DWORD milliseconds);

// The lock lives as long as the section itself, so entering it is safe from any state: before
// it is initialised, or after it was deleted while a worker still held it.
struct CRITICAL_SECTION {
    std::recursive_mutex mutex;
};

void InitializeCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);

void Sleep(DWORD milliseconds);

using AFX_THREADPROC = unsigned (*)(void* param);

// A running worker. Destroying it joins the thread, so its owner decides when it has ended.
class CWinThread {
public:
    explicit CWinThread(std::thread thread) : m_thread(std::move(thread)) {}
    ~CWinThread() { Join(); }
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    void Join() {
        if (m_thread.joinable())
            m_thread.join();
    }
    std::thread::id Id() const { return m_thread.get_id(); }

private:
    std::thread m_thread;
};

std::unique_ptr<CWinThread> AfxBeginThread(AFX_THREADPROC proc, void* param);
