#pragma once
// The one crossing from a worker thread to the user interface thread.
//
// Only the user interface thread may touch a widget, so a worker that must (the receive
// watcher's message, the send worker's progress and captions) hands a function to this object
// and blocks until the user interface thread has run it: a synchronous message. A call costs no
// allocation: the request lives on the caller's stack, and an eventfd watched by the user
// interface thread's event loop carries the wake-up. Cancel() fails every waiting and later call
// at once, so shutdown can stop a worker that waits here without deadlock; a function that was
// not run when its call failed is never run later.
//
// Cancel() cannot end a call whose function is already running: the function may be showing a
// modal box, deep in a nested event loop, with its worker waiting for it to return. So shutdown
// never begins inside a running call. A request to end the program leaves every event loop first
// (QCoreApplication::exit), which returns each running function from its box; the program then
// closes its window from the outermost level, where no call is running, and only there are the
// workers joined. IsRunning() lets the window tell the two places apart.

#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <QObject>

class QSocketNotifier;

namespace platform::ui {

class UiCall : public QObject {
    Q_OBJECT
public:
    explicit UiCall(QObject* parent = nullptr); // on the user interface thread
    ~UiCall() override;

    // Runs fn(arg) on the user interface thread and returns when it has run: true. False when
    // cancelled. Called on the user interface thread itself, runs fn at once.
    bool Call(void (*fn)(void*), void* arg);

    template <class F> bool Invoke(F&& f) {
        return Call([](void* p) { (*static_cast<std::remove_reference_t<F>*>(p))(); }, &f);
    }

    void Cancel(); // user interface thread: end every call, now and later
    void Reopen(); // accept calls again
    bool IsCancelled() const;
    // User interface thread: a call's function is running (the caller is somewhere below on
    // this thread's stack).
    bool IsRunning() const { return m_running > 0; }

    // User interface thread: runs the calls waiting now, at most `limit` of them (the event
    // loop does this by itself).
    void RunPending(int limit = INT_MAX);
    int PendingCount() const;

private:
    struct Request {
        void (*fn)(void*);
        void* arg;
        Request* next = nullptr;
        bool done = false;
        bool ran = false;
    };

    const std::thread::id m_uiThread;
    mutable std::mutex m_lock;
    std::condition_variable m_finished;
    Request* m_head = nullptr;
    Request* m_tail = nullptr;
    bool m_cancelled = false;
    int m_running = 0; // user interface thread only
    int m_eventFd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform::ui
