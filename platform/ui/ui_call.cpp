#include "platform/ui/ui_call.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

namespace platform::ui {

UiCall::UiCall(QObject* parent)
    : QObject(parent), m_uiThread(std::this_thread::get_id()),
      m_eventFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    m_notifier = new QSocketNotifier(m_eventFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { RunPending(); });
}

UiCall::~UiCall() {
    Cancel();
    delete m_notifier;
    ::close(m_eventFd);
}

bool UiCall::Call(void (*fn)(void*), void* arg) {
    // Compared as plain thread ids: a worker never touches Qt's own thread bookkeeping.
    if (std::this_thread::get_id() == m_uiThread) {
        if (IsCancelled())
            return false;
        ++m_running;
        fn(arg);
        --m_running;
        return true;
    }
    Request request{fn, arg};
    std::unique_lock guard(m_lock);
    if (m_cancelled)
        return false;
    if (m_tail)
        m_tail->next = &request;
    else
        m_head = &request;
    m_tail = &request;
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t ignored = ::write(m_eventFd, &one, sizeof one);
    m_finished.wait(guard, [&] { return request.done; });
    return request.ran;
}

void UiCall::RunPending(int limit) {
    std::uint64_t count;
    [[maybe_unused]] ssize_t ignored = ::read(m_eventFd, &count, sizeof count);
    for (int ran = 0;; ++ran) {
        std::unique_lock guard(m_lock);
        Request* request = m_head;
        if (!request)
            return;
        if (ran == limit) {
            // Calls are left: let the event loop find them.
            std::uint64_t one = 1;
            [[maybe_unused]] ssize_t rearmed = ::write(m_eventFd, &one, sizeof one);
            return;
        }
        m_head = request->next;
        if (!m_head)
            m_tail = nullptr;
        guard.unlock();
        // The caller blocks until `done`, so the request outlives this call. Anything may run
        // here, a modal box with its own event loop included; later requests are taken from the
        // queue by a nested activation meanwhile.
        ++m_running;
        request->fn(request->arg);
        --m_running;
        guard.lock();
        request->ran = true;
        request->done = true;
        m_finished.notify_all();
    }
}

void UiCall::Cancel() {
    std::lock_guard guard(m_lock);
    m_cancelled = true;
    for (Request* request = m_head; request; request = request->next)
        request->done = true;
    m_head = m_tail = nullptr;
    m_finished.notify_all();
}

void UiCall::Reopen() {
    std::lock_guard guard(m_lock);
    m_cancelled = false;
}

int UiCall::PendingCount() const {
    std::lock_guard guard(m_lock);
    int count = 0;
    for (Request* request = m_head; request; request = request->next)
        ++count;
    return count;
}

bool UiCall::IsCancelled() const {
    std::lock_guard guard(m_lock);
    return m_cancelled;
}

} // namespace platform::ui
