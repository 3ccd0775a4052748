// Events, the lock and workers: the semantics the terminal's workers rely on.
#include "platform/sync/sync.h"

#include <QtTest>

#include <atomic>
#include <chrono>

// Each private slot is a QtTest case checking one behaviour of the platform sync layer.
class TestSync : public QObject {
    Q_OBJECT
private slots:
    void autoResetEventWakesExactlyOneWaiter();
    void manualResetEventStaysSet();
    void waitTimesOut();
    void closingAnEventFailsItsWaiters();
    void callsOnAClosedHandleFail();
    void criticalSectionIsReentrantAndExcludes();
    void workerRunsWhenStartReturns();
};

namespace {
// Shared by the test body and both waiter threads; woken is atomic because two threads may
// increment it at once.
struct WaitCounter {
    HANDLE event;
    std::atomic<int> woken{0};
};
// Waits at most 2000 ms so a missed wakeup ends the thread instead of hanging Join, and counts
// only a successful wait.
unsigned WaitOnce(void* param) {
    auto* counter = static_cast<WaitCounter*>(param);
    if (WaitForSingleObject(counter->event, 2000) == WAIT_OBJECT_0)
        ++counter->woken;
    return 0;
}
} // namespace

void TestSync::autoResetEventWakesExactlyOneWaiter() {
    WaitCounter counter{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    auto first = AfxBeginThread(WaitOnce, &counter);
    auto second = AfxBeginThread(WaitOnce, &counter);
    QVERIFY(SetEvent(counter.event));
    // QTRY_COMPARE polls until one waiter wakes; the 100 ms pause then gives a wrongly woken
    // second waiter time to show up.
    QTRY_COMPARE(counter.woken.load(), 1);
    QTest::qWait(100);
    QCOMPARE(counter.woken.load(), 1); // the set was consumed by one waiter
    // An auto-reset event is cleared by the wake it delivered, so a zero-timeout poll must time
    // out.
    QCOMPARE(WaitForSingleObject(counter.event, 0), WAIT_TIMEOUT);
    // Releases the second waiter so both Joins return and the count reaches 2.
    SetEvent(counter.event);
    first->Join();
    second->Join();
    QCOMPARE(counter.woken.load(), 2);
    QVERIFY(CloseHandle(counter.event));
}

void TestSync::manualResetEventStaysSet() {
    HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    QCOMPARE(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    // An INFINITE wait returns at once here only because a manual-reset event stays signalled
    // after the previous wait.
    QCOMPARE(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    QVERIFY(ResetEvent(event));
    QCOMPARE(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

void TestSync::waitTimesOut() {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(WaitForSingleObject(event, 50), WAIT_TIMEOUT);
    // The bound is 45 rather than 50 to allow for timer granularity.
    QVERIFY(timer.elapsed() >= 45);
    CloseHandle(event);
}

void TestSync::closingAnEventFailsItsWaiters() {
    WaitCounter counter{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<DWORD> result{0};
    struct Args {
        HANDLE event;
        std::atomic<DWORD>* result;
    } args{counter.event, &result};
    auto worker = AfxBeginThread(
        [](void* p) -> unsigned {
            auto* a = static_cast<Args*>(p);
            a->result->store(WaitForSingleObject(a->event, INFINITE));
            return 0;
        },
        &args);
    // Gives the worker time to block in its INFINITE wait before the handle is closed, so the
    // close must end a wait already in progress.
    QTest::qWait(50);
    CloseHandle(counter.event);
    worker->Join();
    QCOMPARE(result.load(), WAIT_FAILED);
}

void TestSync::callsOnAClosedHandleFail() {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    // Taken after the event is created, so the close must lower the count by exactly one.
    const std::size_t open = platform::OpenHandleCount();
    QVERIFY(CloseHandle(event));
    QCOMPARE(platform::OpenHandleCount(), open - 1);
    QVERIFY(!SetEvent(event));
    QCOMPARE(GetLastError(), ERROR_INVALID_HANDLE);
    QVERIFY(!CloseHandle(event));
    HANDLE next = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    QVERIFY(next != event); // handles are never reused
    CloseHandle(next);
}

void TestSync::criticalSectionIsReentrantAndExcludes() {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EnterCriticalSection(&section); // the owner may enter again
    std::atomic<bool> entered{false};
    std::thread other([&] {
        EnterCriticalSection(&section);
        entered = true;
        LeaveCriticalSection(&section);
    });
    QTest::qWait(50);
    QVERIFY(!entered);
    LeaveCriticalSection(&section);
    // One Leave still leaves the owner holding one recursion level, so the other thread must stay
    // blocked.
    QTest::qWait(20);
    QVERIFY(!entered);
    LeaveCriticalSection(&section);
    other.join();
    QVERIFY(entered);
    DeleteCriticalSection(&section);
    // A late caller (a handler after the destroy handler) still finds a lock to take.
    EnterCriticalSection(&section);
    LeaveCriticalSection(&section);
}

void TestSync::workerRunsWhenStartReturns() {
    std::atomic<bool> ran{false};
    auto worker = AfxBeginThread(
        [](void* p) -> unsigned {
            static_cast<std::atomic<bool>*>(p)->store(true);
            return 0;
        },
        &ran);
    // Join is called straight after the start, so the flag shows whether the body ran before Join
    // returned.
    worker->Join();
    QVERIFY(ran);
}

QTEST_GUILESS_MAIN(TestSync)
#include "test_sync.moc"
