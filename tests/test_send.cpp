// The send path: hex parsing, frame preparation, and runs of the send worker read back at the
// other end of a pty.
#include "ViewFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Frame copies m_nSendLength bytes of m_SendBuffer while holding m_csSend, so the buffer and its
// length are read as one consistent pair against any other holder of that section.
QByteArray Frame(CSorvaneView& view) {
    EnterCriticalSection(&view.m_csSend);
    QByteArray frame(reinterpret_cast<const char*>(view.m_SendBuffer), view.m_nSendLength);
    LeaveCriticalSection(&view.m_csSend);
    return frame;
}

// SetLine fills a send line's edit box and sets its format button to 1 for hex or 0 for text, the
// same values PrepareSend takes as its second argument.
void SetLine(CSorvaneView& view, int line, const QByteArray& text, bool hex = false) {
    view.SetDlgItemText(SendEditId(line), text);
    view.SetFormat(FormatButtonId(line), hex ? 1 : 0);
}

// SetRun types the repeat count and interval as text, the way a user would, so the tests can pass
// zero, negative and very large values through the view's own parsing.
void SetRun(CSorvaneView& view, const QByteArray& repeat, const QByteArray& interval) {
    view.SetDlgItemText(IDC_EDIT_REPEAT, repeat);
    view.SetDlgItemText(IDC_EDIT_INTERVAL, interval);
}

// Caption reads a send button's caption; the tests compare it with "Send" and "Stop" to tell an
// idle line from a running one.
QByteArray Caption(CSorvaneView& view, int line) {
    return view.GetDlgItemText(SendButtonId(line));
}

// OutputWaiting returns cbOutQue from ClearCommError, the bytes the port still holds for output; a
// value above zero means writes are stuck behind a peer that reads nothing. The error flags are
// read and discarded.
DWORD OutputWaiting(CSorvaneView& view) {
    COMSTAT stat{};
    DWORD errors = 0;
    ClearCommError(view.m_hComm, &errors, &stat);
    return stat.cbOutQue;
}

// How many bytes the kernel holds on a pty's way to a peer that reads nothing.
int PtyKernelBuffer() {
    // A throwaway pty pair, so filling its kernel buffer leaves the fixture's pty untouched.
    PtyPair scratch;
    ::fcntl(scratch.SlaveFd(), F_SETFL, ::fcntl(scratch.SlaveFd(), F_GETFL) | O_NONBLOCK);
    const QByteArray block(512, 'k');
    int held = 0;
    // Non-blocking writes of 512-byte blocks continue until write returns 0 or -1, which it does
    // once the buffer is full; the sum is the kernel's capacity, which outputAfterStopIsBounded
    // uses as part of its bound.
    for (ssize_t put; (put = ::write(scratch.SlaveFd(), block.constData(), 512)) > 0;)
        held += int(put);
    return held;
}

// Counts the paint events a widget gets while it lives.
class PaintCounter : public QObject {
public:
    // The counter writes through a reference, so the int must outlive it; destroying the counter
    // also removes it as the widget's event filter.
    PaintCounter(QWidget* widget, int& paints) : m_paints(paints) {
        widget->installEventFilter(this);
    }
    // Returning false lets every event, paints included, go on to the widget: the filter only
    // counts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    int& m_paints;
};

// AllIdle is true only when every send line's caption reads "Send" and no line is active; tests
// poll it with QTRY_VERIFY because a run's ending reaches the user interface thread some time
// after the worker finishes.
bool AllIdle(CSorvaneView& view) {
    for (int line = 1; line <= kSendLines; ++line)
        if (Caption(view, line) != "Send")
            return false;
    return view.m_nActiveSend == 0;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the test of the same
// name.
class TestSend : public QObject {
    Q_OBJECT
private slots:
    void parseHexBytes_data();
    void parseHexBytes();
    void asciiFrameWithCrLf();
    void hexLineIsRewrittenCanonically();
    void portClosed();
    void emptyLine();
    void frameBound_data();
    void frameBound();

    void runWritesTheFrameRepeatNumTimes();
    void repeatZeroOrLessWritesNothing_data();
    void repeatZeroOrLessWritesNothing();
    void stopEndsTheRun();
    void sendAnotherLineDuringARun();
    void counterAndProgress();
    void counterAndCaptionsReadBackAtOnceAndPaintOncePerFrame();
    void pressAtTheEndOfARunIsNotUndone();
    void negativeIntervalPausesZero();
    void longPauseEndsOnStop();
    void runOutlivesCloseCom();
    void switchDuringALastingDrainWritesTheNewFrameRepeatNumTimes();
    void outputAfterStopIsBounded();
    void runAfterCloseComCostsNoCpu();
    void sendWithThePortClosedReadsStopDuringTheMessage();
    void hexLineWithoutANumberRunsEmptyFrames_data();
    void hexLineWithoutANumberRunsEmptyFrames();
    void countMovesOnlyOnceTheDrainEnds();
};

// The rows trace the parser. "4142 x 43" yields only 0x42 because a number keeps its low byte and
// parsing stops at the "x". "-41" yields 0xBF, the low byte of minus 0x41. Out-of-range values
// give the bytes shown, and a trailing "0x" adds nothing.
void TestSend::parseHexBytes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0d 0a") << QByteArray("0d 0a") << QByteArray("\x0d\x0a");
    QTest::newRow("4142 x 43") << QByteArray("4142 x 43") << QByteArray("\x42");
    QTest::newRow("-1") << QByteArray("-1") << QByteArray("\xff");
    QTest::newRow("123456789") << QByteArray("123456789") << QByteArray("\xff");
    QTest::newRow("-123456789") << QByteArray("-123456789") << QByteArray("\x01");
    QTest::newRow("-41") << QByteArray("-41") << QByteArray("\xbf");
    QTest::newRow("41-1") << QByteArray("41-1") << QByteArray("\x41\xff");
    QTest::newRow("12 0x") << QByteArray("12 0x") << QByteArray("\x12");
    QTest::newRow("0x") << QByteArray("0x") << QByteArray();
    QTest::newRow("zz") << QByteArray("zz") << QByteArray();
    QTest::newRow("+41") << QByteArray("+41") << QByteArray("\x41");
    QTest::newRow("0x41 0X42") << QByteArray("0x41 0X42") << QByteArray("\x41\x42");
    QTest::newRow("blanks of every kind")
        << QByteArray(" \t41\n42\v43\f44\r45  ") << QByteArray("\x41\x42\x43\x44\x45");
    QTest::newRow("eight digits keep the last two") << QByteArray("FFFFFF7E") << QByteArray("\x7e");
    QTest::newRow("empty") << QByteArray("") << QByteArray();
}

void TestSend::parseHexBytes() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    // A NUL is appended because ParseHexBytes takes a plain char pointer and writes its bytes into
    // that same buffer; the count it returns tells how many leading bytes are the result.
    QByteArray buffer = text;
    buffer.append('\0');
    const int count = CSorvaneView::ParseHexBytes(buffer.data());
    QCOMPARE(buffer.left(count), bytes);
}

void TestSend::asciiFrameWithCrLf() {
    StartedView fixture;
    // With CR LF on, the frame gains "\r\n", but the line passed in stays exactly as typed.
    fixture.view.m_bAddCRLF = 1;
    CString line = "AT";
    QVERIFY(fixture.view.PrepareSend(line, 0));
    QCOMPARE(Frame(fixture.view), QByteArray("AT\r\n"));
    QCOMPARE(line, QByteArray("AT"));
}

void TestSend::hexLineIsRewrittenCanonically() {
    StartedView fixture;
    // In hex mode the line is rewritten as upper-case pairs, each followed by a space. Text that
    // yields no number empties the line, yet PrepareSend still succeeds with an empty frame.
    CString line = "0d 0a";
    QVERIFY(fixture.view.PrepareSend(line, 1));
    QCOMPARE(Frame(fixture.view), QByteArray("\r\n"));
    QCOMPARE(line, QByteArray("0D 0A "));
    line = "zz";
    QVERIFY(fixture.view.PrepareSend(line, 1)); // nothing parsed is still a frame: empty
    QCOMPARE(line, QByteArray());
    QCOMPARE(Frame(fixture.view), QByteArray());
}

void TestSend::portClosed() {
    // StartedView(false) leaves the port closed. PrepareSend then fails after exactly one OK box
    // with the program's caption, and the send request event stays unsignaled: a zero-timeout wait
    // on it times out.
    StartedView fixture(false);
    CString line = "AT";
    QVERIFY(!fixture.view.PrepareSend(line, 0));
    QCOMPARE(fixture.boxes.Count(), 1);
    QCOMPARE(fixture.boxes.LastText(), QByteArray("Please Open COM Port"));
    QCOMPARE(fixture.boxes.Boxes().last().caption, QByteArray("Sorvane"));
    QCOMPARE(fixture.boxes.Boxes().last().type, MB_OK);
    QCOMPARE(WaitForSingleObject(fixture.view.m_hSendRequestEvent, 0), WAIT_TIMEOUT);
}

void TestSend::emptyLine() {
    StartedView fixture;
    CString line;
    // An empty line fails without showing any message box, and pressing Send on it leaves the
    // caption and the active line unchanged.
    QVERIFY(!fixture.view.PrepareSend(line, 0));
    QCOMPARE(fixture.boxes.Count(), 0);
    fixture.view.OnSend4();
    QCOMPARE(Caption(fixture.view, 4), QByteArray("Send"));
    QCOMPARE(fixture.view.m_nActiveSend.load(), 0);
}

void TestSend::frameBound_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("sent");
    // The limit covers the CR LF too: 4094 + 2 = 4096 is sent, 4095 + 2 = 4097 is refused, and
    // 4096 hex bytes + 2 = 4098 is refused as well.
    QTest::newRow("4094 characters + CR/LF") << 4094 << false << true;
    QTest::newRow("4095 characters + CR/LF") << 4095 << false << false;
    QTest::newRow("4096 hex bytes + CR/LF") << 4096 << true << false;
}

void TestSend::frameBound() {
    QFETCH(int, length);
    QFETCH(bool, hex);
    QFETCH(bool, sent);
    StartedView fixture;
    // Each "41 " parses to one 'A', so the hex row's frame holds length bytes before the CR LF.
    QByteArray text = hex ? QByteArray("41 ").repeated(length) : QByteArray(length, 'a');
    SetLine(fixture.view, 1, text, hex);
    SetRun(fixture.view, "1", "0");
    // The check box is set through its widget rather than through m_bAddCRLF, so the CR LF choice
    // comes from the control, as the user would set it.
    static_cast<QAbstractButton*>(fixture.view.GetDlgItem(IDC_CHECK_CRLF))->setChecked(true);
    fixture.view.OnSend1();
    const QByteArray expected = (hex ? QByteArray(length, 'A') : text) + "\r\n";
    if (sent) {
        QCOMPARE(fixture.PeerRead(int(expected.size())), expected);
        QCOMPARE(fixture.boxes.Count(), 0);
        return;
    }
    QCOMPARE(fixture.boxes.LastText(), QByteArray("Send data is too long (at most 4096 bytes)."));
    QCOMPARE(Caption(fixture.view, 1), QByteArray("Send"));
    QCOMPARE(fixture.view.m_nActiveSend.load(), 0);
    // A refused frame leaves nothing running and writes nothing: a read with a short wait finds no
    // bytes.
    QCOMPARE(fixture.PeerRead(1 << 20, 200), QByteArray());
}

void TestSend::runWritesTheFrameRepeatNumTimes() {
    StartedView fixture;
    SetLine(fixture.view, 3, "ping");
    SetRun(fixture.view, "5", "0");
    fixture.view.OnSend3();
    // The caption turns to Stop inside OnSend3 itself, before the worker has written anything.
    QCOMPARE(Caption(fixture.view, 3), QByteArray("Stop"));
    QCOMPARE(fixture.PeerRead(20), QByteArray("ping").repeated(5));
    QTRY_VERIFY(AllIdle(fixture.view));
    // The counter shows the passes done: five here.
    QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray("5"));
    QCOMPARE(fixture.PeerRead(1 << 20, 100), QByteArray());
}

void TestSend::repeatZeroOrLessWritesNothing_data() {
    QTest::addColumn<QByteArray>("repeat");
    QTest::newRow("0") << QByteArray("0");
    QTest::newRow("-3") << QByteArray("-3");
}

// A repeat count of zero or less still ends the run properly, with every line idle and nothing
// written.
void TestSend::repeatZeroOrLessWritesNothing() {
    QFETCH(QByteArray, repeat);
    StartedView fixture;
    SetLine(fixture.view, 1, "x");
    SetRun(fixture.view, repeat, "0");
    fixture.view.OnSend1();
    QTRY_VERIFY(AllIdle(fixture.view));
    QCOMPARE(fixture.PeerRead(1 << 20, 100), QByteArray());
}

void TestSend::stopEndsTheRun() {
    StartedView fixture;
    SetLine(fixture.view, 2, "s");
    // 100000 passes every 5 ms keep the run going far longer than the test, so only Stop can end
    // it.
    SetRun(fixture.view, "100000", "5");
    fixture.view.OnSend2();
    QCOMPARE(fixture.PeerRead(3), QByteArray("sss"));
    // A second press on the running line acts as Stop: its caption returns to Send at once, while
    // the worker ends on its own, which AllIdle waits for.
    fixture.view.OnSend2(); // Stop
    QCOMPARE(Caption(fixture.view, 2), QByteArray("Send"));
    QTRY_VERIFY(AllIdle(fixture.view));
    // The first read drains frames already in flight at the stop; the second must then find
    // nothing new.
    fixture.PeerRead(1 << 20, 50);
    QCOMPARE(fixture.PeerRead(1 << 20, 100), QByteArray()); // nothing after the stop
    QVERIFY(fixture.view.m_nSendCount < 100000);
}

void TestSend::sendAnotherLineDuringARun() {
    StartedView fixture;
    SetLine(fixture.view, 5, "5");
    SetLine(fixture.view, 2, "2");
    SetRun(fixture.view, "100000", "5");
    fixture.view.OnSend5();
    QCOMPARE(fixture.PeerRead(2), QByteArray("55"));
    fixture.view.OnSend2();
    QCOMPARE(Caption(fixture.view, 5), QByteArray("Send"));
    QCOMPARE(Caption(fixture.view, 2), QByteArray("Stop"));
    QCOMPARE(fixture.view.m_nActiveSend.load(), 2);
    QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray("0"));
    // The writes go on with line 2's frame.
    QByteArray later = fixture.PeerRead(40);
    QVERIFY(later.endsWith("2222222222"));
    fixture.view.OnSend2();
    QTRY_VERIFY(AllIdle(fixture.view));
}

void TestSend::counterAndProgress() {
    StartedView fixture;
    // Progress wraps at 100, as on the receive side: 98 plus 5 bytes gives (98 + 5) % 100 = 3.
    fixture.view.m_progSend.SetPos(98);
    SetLine(fixture.view, 1, "12345");
    SetRun(fixture.view, "1", "0");
    fixture.view.OnSend1();
    QTRY_VERIFY(AllIdle(fixture.view));
    QCOMPARE(fixture.view.m_progSend.GetPos(), 3);
    QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray("1"));
}

// Here the test drives the setters directly rather than a run, so it can set values hundreds of
// times between two frames.
void TestSend::counterAndCaptionsReadBackAtOnceAndPaintOncePerFrame() {
    StartedView fixture;
    fixture.view.show();
    QTest::qWait(50);
    auto* label = qobject_cast<QLabel*>(fixture.view.GetDlgItem(IDC_STATIC_COUNT));
    auto* button = qobject_cast<QAbstractButton*>(fixture.view.GetDlgItem(SendButtonId(3)));
    int paints = 0;
    PaintCounter counter(label, paints);
    // As a run's writes set them, many times between two frames.
    for (int count = 1; count <= 500; ++count) {
        // Each value reads back at once, even though the screen only catches up at the next frame.
        fixture.view.SetDlgItemInt(IDC_STATIC_COUNT, count);
        QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray::number(count));
        fixture.view.SetDlgItemText(SendButtonId(3), count % 2 ? "Stop" : "Send");
        QCOMPARE(Caption(fixture.view, 3), QByteArray(count % 2 ? "Stop" : "Send"));
    }
    // Before the event loop runs, the label still shows its old text.
    QCOMPARE(label->text(), QString("0")); // nothing shown yet
    QTRY_COMPARE(label->text(), QString("500"));
    QCOMPARE(button->text(), QString("Send"));
    QTest::qWait(50);
    // Five hundred changes between two frames cost at most two paints, because the changes are
    // merged into the next frame.
    QVERIFY2(paints <= 2, QByteArray::number(paints) + " paints for one frame's changes");
}

void TestSend::pressAtTheEndOfARunIsNotUndone() {
    StartedView fixture;
    SetLine(fixture.view, 1, "A");
    SetLine(fixture.view, 2, "B");
    SetRun(fixture.view, "1", "0");
    fixture.view.OnSend1();
    // The worker wrote line 1 and waits to show its progress; let that through only.
    QVERIFY(fixture.WaitForPendingCalls(1));
    fixture.view.UiThread().RunPending(1);
    // Now it has left its loop and waits to end the run. Press Send on line 2 right here.
    QVERIFY(fixture.WaitForPendingCalls(1));
    fixture.view.OnSend2();
    fixture.view.UiThread().RunPending(1); // the ending of line 1's run
    QCOMPARE(fixture.view.m_nActiveSend.load(), 2);
    QCOMPARE(Caption(fixture.view, 2), QByteArray("Stop"));
    // Line 2's run happens as pressed.
    QCOMPARE(fixture.PeerRead(2), QByteArray("AB"));
    QTRY_VERIFY(AllIdle(fixture.view));
}

void TestSend::negativeIntervalPausesZero() {
    StartedView fixture;
    SetLine(fixture.view, 1, "n");
    // A negative interval means no pause: all 50 frames arrive within 3 seconds.
    SetRun(fixture.view, "50", "-1000");
    fixture.view.OnSend1();
    QCOMPARE(fixture.PeerRead(50, 3000), QByteArray(50, 'n'));
    QTRY_VERIFY(AllIdle(fixture.view));
}

void TestSend::longPauseEndsOnStop() {
    StartedView fixture;
    SetLine(fixture.view, 1, "p");
    // An interval of 2147483647 ms would be a practically endless pause; Stop must wake the worker
    // from it, within 2 seconds.
    SetRun(fixture.view, "3", "2147483647");
    fixture.view.OnSend1();
    QCOMPARE(fixture.PeerRead(1), QByteArray("p"));
    QTest::qWait(50);       // the worker is in its pause
    fixture.view.OnSend1(); // Stop
    QTRY_VERIFY_WITH_TIMEOUT(AllIdle(fixture.view), 2000);
    // A new run starts at once, not after the old pause.
    SetRun(fixture.view, "2", "0");
    fixture.view.OnSend1();
    QCOMPARE(fixture.PeerRead(2, 2000), QByteArray("pp"));
}

void TestSend::runOutlivesCloseCom() {
    StartedView fixture;
    SetLine(fixture.view, 3, "c");
    SetRun(fixture.view, "4", "20");
    fixture.view.OnSend3();
    QCOMPARE(fixture.PeerRead(1), QByteArray("c"));
    // Closing the port does not stop the run: its caption stays Stop and the counter still reaches
    // 4, so passes on a closed port count too.
    fixture.view.OnCloseCom();
    QCOMPARE(Caption(fixture.view, 3), QByteArray("Stop")); // the run goes on counting
    QTRY_VERIFY(AllIdle(fixture.view));
    QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray("4"));
}

void TestSend::switchDuringALastingDrainWritesTheNewFrameRepeatNumTimes() {
    StartedView fixture;
    // With no reader, 1000-byte frames soon fill the kernel buffer, and output then queues in the
    // port.
    SetLine(fixture.view, 1, QByteArray(1000, 'k'));
    SetLine(fixture.view, 2, "JJJJJJJJJJ");
    SetRun(fixture.view, "100000", "0");
    fixture.view.OnSend1();
    // The peer reads nothing: once the kernel is full, output waits in the port, and the pass
    // under way is in its write or its drain, and stays there.
    QTRY_VERIFY_WITH_TIMEOUT(OutputWaiting(fixture.view) > 0, 10000);
    SetRun(fixture.view, "12", "0");
    fixture.view.OnSend2();
    const QByteArray got = fixture.PeerRead(1 << 24, 2000);
    QTRY_VERIFY(AllIdle(fixture.view));
    QCOMPARE(got.count('J'), 12 * 10);
    QVERIFY(got.endsWith(QByteArray(120, 'J'))); // after every byte of line 1
    QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray("12"));
}

void TestSend::outputAfterStopIsBounded() {
    StartedView fixture;
    // A 4000-byte frame sits close to the 4096-byte limit and is the largest share one pass adds
    // to the bound.
    QByteArray line(4000, 0);
    for (int i = 0; i < line.size(); ++i)
        line[i] = char('a' + i % 26);
    SetLine(fixture.view, 1, line);
    SetRun(fixture.view, "2147483647", "0");
    fixture.view.OnSend1();
    // A slow peer: about 1 kB/s for 20 s.
    for (int second = 0; second < 20; ++second) {
        // The peer reads at most 1000 bytes with a short wait, once every second.
        fixture.pty.Read(1000, 5);
        QTest::qWait(1000);
    }
    fixture.view.OnSend1(); // Stop
    const QByteArray after = fixture.PeerRead(1 << 24, 2000);
    QTRY_VERIFY(AllIdle(fixture.view));
    // The bound adds the measured kernel buffer, 4096 bytes of port queue and one frame; anything
    // past that would mean passes kept going after Stop.
    const qsizetype bound = PtyKernelBuffer() + 4096 + line.size();
    QVERIFY2(after.size() <= bound, QByteArray::number(after.size()) +
                                        " bytes went out after Stop, "
                                        "more than the kernel, the queue and one frame hold (" +
                                        QByteArray::number(bound) + ")");
}

void TestSend::runAfterCloseComCostsNoCpu() {
    StartedView fixture;
    SetLine(fixture.view, 1, "z");
    SetRun(fixture.view, "2147483647", "0");
    fixture.view.OnSend1();
    QCOMPARE(fixture.PeerRead(1), QByteArray("z"));
    fixture.view.OnCloseCom(); // the run goes on, counting, on a closed port
    QTest::qWait(100);
    // A real event loop, as the program runs (QTest::qWait naps between its rounds, which
    // would hide a worker that keeps this thread busy).
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    // ProcessCpuSeconds measures the whole process over the 2-second loop; used * 50 turns those
    // seconds into a percentage of one core (used / 2 * 100), and the limit of 0.2 s is 10 %.
    const double before = ProcessCpuSeconds();
    loop.exec();
    const double used = ProcessCpuSeconds() - before;
    // A spinning run costs most of a core; a sanitizer's own background thread a few percent.
    QVERIFY2(used < 0.2, QByteArray::number(used * 50, 'f', 1) + " % of a core");
    // The run kept counting passes on the closed port while using almost no CPU.
    QVERIFY(fixture.view.m_nSendCount > 0);
    QCOMPARE(Caption(fixture.view, 1), QByteArray("Stop"));
    fixture.view.OnSend1(); // Stop still ends it
    QTRY_VERIFY(AllIdle(fixture.view));
}

void TestSend::sendWithThePortClosedReadsStopDuringTheMessage() {
    StartedView fixture(false);
    fixture.view.show();
    SetLine(fixture.view, 4, "AT");
    QByteArray captionDuringTheMessage;
    QByteArray message;
    auto previous =
        platform::ui::SetMessageBoxHandler([&](const platform::ui::MessageBoxRequest& request) {
            message = request.text;
            captionDuringTheMessage = Caption(fixture.view, 4);
            return IDOK;
        });
    // A real mouse click, so the button's own press handling runs and not just the slot.
    QTest::mouseClick(fixture.view.GetDlgItem(SendButtonId(4)), Qt::LeftButton);
    platform::ui::SetMessageBoxHandler(std::move(previous));
    QCOMPARE(message, QByteArray("Please Open COM Port"));
    // The caption reads Stop while the message shows, and every line is idle right after the click
    // returns, so the failed send set up a run and ended it.
    QCOMPARE(captionDuringTheMessage, QByteArray("Stop"));
    QVERIFY(AllIdle(fixture.view));
}

void TestSend::hexLineWithoutANumberRunsEmptyFrames_data() {
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<QByteArray>("atThePeer");
    // "zz" parses to nothing, so each of the three passes writes an empty frame; with CR LF on,
    // each frame is just CR LF.
    QTest::newRow("zero-length writes") << false << QByteArray();
    QTest::newRow("CR/LF alone") << true << QByteArray("\r\n\r\n\r\n");
}

void TestSend::hexLineWithoutANumberRunsEmptyFrames() {
    QFETCH(bool, crlf);
    QFETCH(QByteArray, atThePeer);
    StartedView fixture;
    SetLine(fixture.view, 6, "zz", true);
    SetRun(fixture.view, "3", "0");
    qobject_cast<QAbstractButton*>(fixture.view.GetDlgItem(IDC_CHECK_CRLF))->setChecked(crlf);
    fixture.view.OnSend6();
    // Because the hex text yields no number, the edit box is emptied, yet all three passes still
    // count.
    QCOMPARE(fixture.view.GetDlgItemText(SendEditId(6)), QByteArray()); // emptied
    QTRY_VERIFY(AllIdle(fixture.view));
    QCOMPARE(fixture.view.GetDlgItemText(IDC_STATIC_COUNT), QByteArray("3"));
    QCOMPARE(fixture.PeerRead(1 << 20, 200), atThePeer);
}

void TestSend::countMovesOnlyOnceTheDrainEnds() {
    StartedView fixture;
    // The peer reads nothing and the kernel's share of the line is full, so what the port
    // writes waits in its output queue and never drains: each pass waits out its 1000 polls.
    ::fcntl(fixture.pty.SlaveFd(), F_SETFL, ::fcntl(fixture.pty.SlaveFd(), F_GETFL) | O_NONBLOCK);
    // The kernel moves bytes between its buffers in the background: fill until it takes
    // nothing more even after a moment.
    const QByteArray filler(512, 'f');
    for (int round = 0; round < 10; ++round) {
        while (::write(fixture.pty.SlaveFd(), filler.constData(), 512) > 0) {
        }
        QThread::msleep(20);
    }
    SetLine(fixture.view, 1, QByteArray(100, 'd'));
    // A run of 1000 passes of 100 bytes, each pass stalled on a port whose output never drains.
    SetRun(fixture.view, "1000", "0");
    fixture.view.OnSend1();
    QEventLoop loop;
    QTimer::singleShot(2500, &loop, &QEventLoop::quit);
    loop.exec();
    // In 2.5 s only one to three passes may count: each one counts only after its wait on the
    // queue has run out.
    const int count = fixture.view.m_nSendCount;
    QVERIFY(count >= 1); // the polls ran out: the pass counts all the same
    QVERIFY2(count <= 3, QByteArray::number(count) + " passes in 2.5 s: the count moved before "
                                                     "the queue drained or the polls ran out");
    QVERIFY(OutputWaiting(fixture.view) > 0);
    fixture.view.OnSend1(); // Stop
    // Reading the peer dry lets the worker's pending writes finish, so the stopped run can reach
    // idle.
    fixture.PeerRead(1 << 24, 500);
    QTRY_VERIFY(AllIdle(fixture.view));
}

QTEST_MAIN(TestSend)
#include "test_send.moc"
