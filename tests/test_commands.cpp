// The view's start-up, shutdown and buttons as a user drives them, on a pty.
#include "LocaleForTest.h"
#include "SkipOrFail.h"
#include "StoreHome.h"
#include "ViewFixture.h"

#include "platform/comm/comm.h"

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

const int kPortSettingIds[] = {IDC_COMBO_BAUDRATE, IDC_COMBO_DATABITS, IDC_COMBO_STOPBITS,
                               IDC_COMBO_PARITY,   IDC_EDIT_DEVICE,    IDC_CHECK_RTS,
                               IDC_CHECK_DTR,      IDC_BUTTON_OPEN};

bool PortControlsShowOpen(CSorvaneView& view, bool open) {
    for (int id : kPortSettingIds)
        if (view.GetDlgItem(id)->isEnabled() == open)
            return false;
    return view.GetDlgItem(IDC_BUTTON_CLOSE)->isEnabled() == open;
}

// Runs `wait` on a thread of its own: true when it returned within `timeoutMs`. A wait that
// never returns is left behind (the test has failed by then).
template <class Wait> bool ReturnsWithin(int timeoutMs, Wait wait) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread waiter([done, wait] {
        wait();
        *done = true;
    });
    for (int waited = 0; waited < timeoutMs && !*done; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!*done) {
        waiter.detach();
        return false;
    }
    waiter.join();
    return true;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { m_store = std::make_unique<StoreHome>(); }
    void cleanup() { m_store.reset(); }

    void openAndClose();
    void failedOpenChangesNothing();
    void failedOpenSaysWhy_data();
    void failedOpenSaysWhy();
    void systemWordsFollowTheLanguage_data();
    void systemWordsFollowTheLanguage();
    void closeComWhileALineRuns();
    void sendWithInvalidInterval();
    void clearEmptiesTheBox();
    void shutdownDuringAFlood();
    void shutdownDuringALongPause();
    void waitsEnteredAfterShutdownBeganEndAtOnce();
    void everyByteBeforeAHangUpIsShownAndCaptured();
    void deviceVanishesWhileOpen();
    void secondStartUp();

private:
    std::unique_ptr<StoreHome> m_store;
};

void TestCommands::openAndClose() {
    StartedView fixture(false);
    QVERIFY(PortControlsShowOpen(fixture.view, false));
    QVERIFY(fixture.Open());
    QVERIFY(PortControlsShowOpen(fixture.view, true));
    QVERIFY(fixture.view.GetDlgItem(IDC_COMBO_RXFORMAT)->isEnabled());
    QVERIFY(fixture.view.GetDlgItem(IDC_BUTTON_SEND1)->isEnabled());
    fixture.view.OnCloseCom();
    QCOMPARE(fixture.view.m_hComm.load(), nullptr);
    QVERIFY(PortControlsShowOpen(fixture.view, false));
    QCOMPARE(fixture.boxes.Count(), 0);
}

void TestCommands::failedOpenSaysWhy_data() {
    QTest::addColumn<QByteArray>("device"); // empty: the pty, held by another program
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("missing") << QByteArray("/dev/nothing-here")
                             << QByteArray("The device does not exist.");
    QTest::newRow("in use") << QByteArray()
                            << QByteArray("The device is in use by another program.");
    QTest::newRow("not a tty") << QByteArray("/dev/null")
                               << QByteArray("The device is not a serial port.");
    // No sentence of our own for EISDIR: the system's words, not a generic one (in the
    // language of the locale the tests run under; systemWordsFollowTheLanguage covers that).
    QTest::newRow("a folder") << QDir::tempPath().toUtf8()
                              << QByteArray(platform::SystemErrorText(EISDIR).c_str()) + ".";
}

void TestCommands::failedOpenSaysWhy() {
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, reason);
    StartedView fixture(false);
    HANDLE other = INVALID_HANDLE_VALUE; // another program holding the device
    if (device.isEmpty())
        other = CreateFileA(fixture.pty.SlaveName().constData(), GENERIC_READ | GENERIC_WRITE, 0,
                            nullptr, OPEN_EXISTING, 0, nullptr);
    fixture.view.SetDlgItemText(IDC_EDIT_DEVICE,
                                device.isEmpty() ? fixture.pty.SlaveName() : device);
    fixture.view.OnOpenCom();
    QCOMPARE(fixture.view.m_hComm.load(), nullptr);
    QCOMPARE(fixture.boxes.LastText(), "Can not Open Com Port!\n" + reason);
    if (other != INVALID_HANDLE_VALUE)
        CloseHandle(other);
}

void TestCommands::failedOpenChangesNothing() {
    StartedView fixture(false);
    fixture.view.SetDlgItemText(IDC_EDIT_DEVICE, "/dev/sorvane-missing");
    fixture.view.OnOpenCom();
    QCOMPARE(fixture.boxes.LastText().split('\n').first(), QByteArray("Can not Open Com Port!"));
    QCOMPARE(fixture.boxes.Boxes().last().type, MB_OK);
    QVERIFY(PortControlsShowOpen(fixture.view, false));
    // A later change of a setting is saved.
    QTest::keyClick(fixture.view.GetDlgItem(IDC_EDIT_DEVICE), Qt::Key_Backspace);
    QSettings file(m_store->home.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value("ComPort/Device").toString(), QString("/dev/sorvane-missin"));
}

void TestCommands::systemWordsFollowTheLanguage_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("path"); // under a temporary folder
    QTest::addColumn<QByteArray>("english");
    // Our own sentence stays as it is; the system's words are the user's language, in UTF-8
    // whatever the locale's character set (ISO-8859-9 is Turkish's own). Turkish also has case
    // rules unlike any other language's ("i" and "I" are not a pair).
    QTest::newRow("C") << QByteArray("C.UTF-8") << QByteArray("folder")
                       << QByteArray("Is a directory");
    QTest::newRow("de folder") << QByteArray("de_DE.UTF-8") << QByteArray("folder")
                               << QByteArray("Is a directory");
    QTest::newRow("de missing") << QByteArray("de_DE.UTF-8") << QByteArray("missing")
                                << QByteArray();
    QTest::newRow("tr loop") << QByteArray("tr_TR.UTF-8") << QByteArray("loop")
                             << QByteArray("Too many levels of symbolic links");
    QTest::newRow("tr latin-5 loop") << QByteArray("tr_TR.ISO-8859-9") << QByteArray("loop")
                                     << QByteArray("Too many levels of symbolic links");
}

// What the box says when an open fails, under the user's locale. The expected words come from
// the C library's own catalogue, read here for the UTF-8 form of the same language.
void TestCommands::systemWordsFollowTheLanguage() {
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, english);
    LocaleForTest language(locale);
    if (!language.active)
        SkipOrFail("locale " + locale +
                   " is not available (locales and libc-l10n, or the "
                   "build's tests/locales)");

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY(QFile::link(dir.filePath("loop"), dir.filePath("loop")));
    const QByteArray device = QFile::encodeName(dir.filePath(QString::fromLatin1(path)));
    QByteArray reason = "The device does not exist.";
    if (!english.isEmpty()) {
        reason = language.Translated(english) + ".";
        if (!locale.startsWith("C."))
            QVERIFY2(reason != english + ".", "no translation of the C library's words: libc-l10n");
    }
    StartedView fixture(false);
    fixture.view.SetDlgItemText(IDC_EDIT_DEVICE, device);
    fixture.view.OnOpenCom();
    QCOMPARE(fixture.view.m_hComm.load(), nullptr);
    QCOMPARE(fixture.boxes.LastText(), "Can not Open Com Port!\n" + reason);
}

void TestCommands::closeComWhileALineRuns() {
    StartedView fixture;
    fixture.view.SetDlgItemText(IDC_EDIT_SEND3, "r");
    fixture.view.SetDlgItemText(IDC_EDIT_REPEAT, "5");
    fixture.view.SetDlgItemText(IDC_EDIT_INTERVAL, "30");
    fixture.view.OnSend3();
    QCOMPARE(fixture.PeerRead(1), QByteArray("r"));
    fixture.view.OnCloseCom();
    QCOMPARE(fixture.view.m_hComm.load(), nullptr);
    QCOMPARE(fixture.view.GetDlgItemText(IDC_BUTTON_SEND3), QByteArray("Stop"));
    // On a closed port each of the 4 passes left waits out its drain (about 1 s) and its pause:
    // about 4.1 s in all, so the deadline leaves room for a slow or busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.view.GetDlgItemText(IDC_BUTTON_SEND3), QByteArray("Send"),
                              15000);
    QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray("5"));
}

void TestCommands::sendWithInvalidInterval() {
    StartedView fixture;
    fixture.view.SetDlgItemText(IDC_EDIT_SEND1, "i");
    fixture.view.SetDlgItemText(IDC_EDIT_REPEAT, "2");
    fixture.view.SetDlgItemText(IDC_EDIT_INTERVAL, "0");
    fixture.view.UpdateData(TRUE); // the previous values: 2 writes, no pause
    fixture.view.SetDlgItemText(IDC_EDIT_REPEAT, "7");
    fixture.view.SetDlgItemText(IDC_EDIT_INTERVAL, "abc");
    fixture.view.OnSend1();
    QCOMPARE(fixture.boxes.LastText(), QByteArray("Please enter an integer."));
    QCOMPARE(fixture.PeerRead(2), QByteArray("ii"));
    QTRY_COMPARE(fixture.view.GetDlgItemText(IDC_BUTTON_SEND1), QByteArray("Send"));
    QCOMPARE(fixture.PeerRead(1, 200), QByteArray()); // 2 writes, not 7
    QCOMPARE(fixture.view.GetDlgItemText(IDC_EDIT_INTERVAL), QByteArray("0"));
}

void TestCommands::clearEmptiesTheBox() {
    StartedView fixture;
    QVERIFY(fixture.pty.Write("data"));
    QTRY_COMPARE(fixture.ReceiveBox(), QByteArray("data"));
    QTest::mouseClick(fixture.view.GetDlgItem(IDC_BUTTON_CLEAR), Qt::LeftButton);
    QCOMPARE(fixture.ReceiveBox(), QByteArray());
}

void TestCommands::shutdownDuringAFlood() {
    auto fixture = std::make_unique<StartedView>();
    std::atomic<bool> flooding{true};
    // About 1 MB/s into the port until the view is gone; once nobody reads, the line fills and
    // what does not fit is dropped, so the feeder never waits on it.
    std::thread feeder([&] {
        const QByteArray block(1024, 'f');
        while (flooding) {
            [[maybe_unused]] ssize_t put =
                ::write(fixture->pty.MasterFd(), block.constData(), std::size_t(block.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    QTRY_VERIFY(fixture->ReceiveBox().size() >= 1000);
    fixture->view.DestroyWindow(); // returns: both workers ended, port closed
    QCOMPARE(fixture->view.m_hComm.load(), nullptr);
    flooding = false;
    feeder.join();
    fixture.reset();
}

void TestCommands::shutdownDuringALongPause() {
    StartedView fixture;
    fixture.view.SetDlgItemText(IDC_EDIT_SEND1, "w");
    fixture.view.SetDlgItemText(IDC_EDIT_REPEAT, "3");
    fixture.view.SetDlgItemText(IDC_EDIT_INTERVAL, "10000");
    fixture.view.OnSend1();
    QCOMPARE(fixture.PeerRead(1), QByteArray("w"));
    QTest::qWait(50); // in the 10 s pause
    QElapsedTimer timer;
    timer.start();
    fixture.view.DestroyWindow();
    QVERIFY2(timer.elapsed() < 5000, "shutdown waited for the pause");
}

void TestCommands::waitsEnteredAfterShutdownBeganEndAtOnce() {
    // A worker tests the shutdown flag and then waits. One that tested just before shutdown
    // began reaches its wait only afterwards: each wait it can be on its way to must still end.
    // This thread plays that worker, entering each of them once the first step of shutdown ran.
    StartedView fixture;
    const HANDLE comm = fixture.view.m_hComm;
    const HANDLE waits[] = {fixture.view.m_hReceiveWakeEvent, fixture.view.m_hSendWakeEvent,
                            fixture.view.m_hSendRequestEvent};
    fixture.view.EndWorkerWaits();
    QVERIFY2(ReturnsWithin(2000,
                           [comm] {
                               DWORD events = 0;
                               WaitCommEvent(comm, &events, nullptr);
                           }),
             "the watcher's wait for received bytes outlived shutdown");
    for (HANDLE event : waits)
        QVERIFY2(ReturnsWithin(2000, [event] { WaitForSingleObject(event, INFINITE); }),
                 "a wake-up event's wait outlived shutdown");
    CSorvaneView* view = &fixture.view;
    QVERIFY2(ReturnsWithin(2000, [view] { view->UiThread().Invoke([] {}); }),
             "a call to the user interface thread outlived shutdown");
    fixture.view.JoinWorkers();
}

void TestCommands::everyByteBeforeAHangUpIsShownAndCaptured() {
    QTemporaryDir dir;
    const QString path = dir.filePath("last-words.txt");
    StartedView fixture;
    QVERIFY(fixture.StartCapture(path));
    QByteArray payload;
    for (int line = 0; payload.size() < 256 * 1024; ++line)
        payload += QByteArray::number(line).rightJustified(62, '0') + "\r\n";
    payload.truncate(256 * 1024);
    // The device says its last words and hangs up while the view is busy: the bytes wait in
    // the port, unhandled, when the line goes. (The kernel throws away what it still holds for
    // the port at a hang-up, so the hang-up comes once the port has taken everything; the
    // event loop does not run meanwhile, so the view has handled none of it.)
    QVERIFY(fixture.pty.Write(payload));
    for (int waited = 0; waited < 5000; ++waited) {
        COMSTAT stat{};
        DWORD errors = 0;
        ClearCommError(fixture.view.m_hComm, &errors, &stat);
        if (stat.cbInQue == DWORD(payload.size()))
            break;
        QThread::msleep(1);
    }
    fixture.pty.CloseMaster();
    fixture.pty.CloseSlave();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.boxes.Count(), 1, 20000);
    QCOMPARE(fixture.boxes.LastText(), QByteArray("Com Port Disconnected!"));
    QCOMPARE(fixture.view.m_hComm.load(), nullptr);
    const QByteArray shown = fixture.ReceiveBox();
    fixture.view.OnCaptureStop();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray captured = file.readAll();
    QCOMPARE(captured.size(), payload.size());
    QVERIFY(captured == payload);
    QVERIFY(!shown.isEmpty());
    QVERIFY(payload.endsWith(shown)); // the box ends with the very last bytes
}

void TestCommands::deviceVanishesWhileOpen() {
    StartedView fixture;
    fixture.pty.CloseMaster();
    fixture.pty.CloseSlave();
    QTRY_COMPARE(fixture.view.m_hComm.load(), nullptr);
    QVERIFY(PortControlsShowOpen(fixture.view, false));
    QCOMPARE(fixture.boxes.Count(), 1);
    QCOMPARE(fixture.boxes.LastText(), QByteArray("Com Port Disconnected!"));
    // No busy loop afterwards.
    const double before = ProcessCpuSeconds();
    QTest::qWait(1000);
    QVERIFY(ProcessCpuSeconds() - before < 0.2);
    QCOMPARE(fixture.boxes.Count(), 1);
}

void TestCommands::secondStartUp() {
    StartedView fixture;
    const HANDLE request = fixture.view.m_hSendRequestEvent;
    const std::size_t handles = platform::OpenHandleCount();
    fixture.view.SetDlgItemText(IDC_EDIT_SEND2, "kept");
    fixture.view.SaveSettings();
    fixture.view.SetDlgItemText(IDC_EDIT_SEND2, "changed");
    fixture.view.OnInitialUpdate();
    QCOMPARE(fixture.view.m_cbBaudrate.GetCount(), 16); // filled once, not twice
    QCOMPARE(fixture.view.m_cbRxFormat.GetCount(), 2);
    QCOMPARE(fixture.view.m_hSendRequestEvent, request);
    QCOMPARE(platform::OpenHandleCount(), handles);
    QCOMPARE(fixture.view.GetDlgItemText(IDC_EDIT_SEND2), QByteArray("kept"));
    QVERIFY(PortControlsShowOpen(fixture.view, true));
    // The workers still serve the port.
    fixture.view.SetDlgItemText(IDC_EDIT_SEND1, "z");
    fixture.view.OnSend1();
    QCOMPARE(fixture.PeerRead(1), QByteArray("z"));
}

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
