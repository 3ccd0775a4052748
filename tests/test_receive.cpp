// The receive path on a pty: rendering, trimming, progress and capture of each handling, and
// the watcher that hands arrivals to the user interface thread.
#include "ViewFixture.h"

#include "platform/ui/widgets.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Hex(const QByteArray& bytes) {
    QByteArray out;
    for (char c : bytes)
        out += QByteArray::number(uchar(c), 16).toUpper().rightJustified(2, '0') + ' ';
    return out;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestReceive : public QObject {
    Q_OBJECT
private slots:
    void rendering_data();
    void rendering();
    void everyByteValueInHex();
    void trimKeepsTheBoxNearItsLimit_data();
    void trimKeepsTheBoxNearItsLimit();
    void zeroBytesInAscii();
    void captureHoldsWhatTheBoxGained();
    void receiveProgressWraps();
    void paintsWaitForTheFrameButValuesAreExact();
    void selectionShowsOnlyWithTheFocus();
    void asciiShowsUtf8();
    void handlingAfterCloseChangesNothing();
    void watcherShowsEverythingQueued();
    void formatChangeTakesEffectAtTheNextChunk();
};

void TestReceive::rendering_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("ascii text") << 0 << QByteArray("Hello") << QByteArray("Hello");
    QTest::newRow("ascii control and high bytes untouched")
        << 0 << QByteArray("A\r\nB\x01\xff", 6) << QByteArray("A\r\nB\x01\xff", 6);
    QTest::newRow("hex") << 1 << QByteArray("\x0d\xff", 2) << QByteArray("0D FF ");
    QTest::newRow("hex zero byte") << 1 << QByteArray("\x00\x41", 2) << QByteArray("00 41 ");
}

void TestReceive::rendering() {
    QFETCH(int, format);
    QFETCH(QByteArray, chunk);
    QFETCH(QByteArray, shown);
    StartedView fixture;
    fixture.view.m_cbRxFormat.SetCurSel(format);
    fixture.view.m_editReceive.SetWindowText("before:");
    QVERIFY(fixture.ReceiveOnce(chunk));
    QCOMPARE(fixture.ReceiveBox(), "before:" + shown);
}

void TestReceive::everyByteValueInHex() {
    StartedView fixture;
    fixture.view.m_cbRxFormat.SetCurSel(1);
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // Two handlings of 128 bytes: 768 characters, below the trim limit.
    QVERIFY(fixture.ReceiveOnce(all.left(128)));
    QVERIFY(fixture.ReceiveOnce(all.mid(128)));
    QCOMPARE(fixture.ReceiveBox(), Hex(all));
}

void TestReceive::trimKeepsTheBoxNearItsLimit_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("kept");
    QTest::newRow("990 + 20 drops 50") << 990 << 20 << 960;
    QTest::newRow("990 + 512 keeps 1000") << 990 << 512 << 1000;
    QTest::newRow("1000 + 1 drops 50") << 1000 << 1 << 951;
    QTest::newRow("500 + 500 is not trimmed") << 500 << 500 << 1000;
}

void TestReceive::trimKeepsTheBoxNearItsLimit() {
    QFETCH(int, held);
    QFETCH(int, received);
    QFETCH(int, kept);
    StartedView fixture;
    fixture.view.m_cbRxFormat.SetCurSel(0);
    fixture.view.m_editReceive.SetWindowText(QByteArray(held, 'x'));
    QVERIFY(fixture.ReceiveOnce(QByteArray(received, 'y')));
    const QByteArray whole = QByteArray(held, 'x') + QByteArray(received, 'y');
    QCOMPARE(fixture.ReceiveBox(), whole.right(kept));
}

void TestReceive::zeroBytesInAscii() {
    QTemporaryDir dir;
    StartedView fixture;
    fixture.view.m_cbRxFormat.SetCurSel(0);
    QVERIFY(fixture.StartCapture(dir.filePath("capture.txt")));
    QVERIFY(fixture.ReceiveOnce(QByteArray("AB\0CD", 5)));
    QCOMPARE(fixture.ReceiveBox(), QByteArray("ABCD"));
    QCOMPARE(FileBytes(dir.filePath("capture.txt")), QByteArray("AB\0CD", 5));
}

void TestReceive::captureHoldsWhatTheBoxGained() {
    QTemporaryDir dir;
    const QString path = dir.filePath("capture.txt");
    StartedView fixture;
    QVERIFY(fixture.StartCapture(path));
    fixture.view.m_cbRxFormat.SetCurSel(1);
    QVERIFY(fixture.ReceiveOnce(QByteArray("\x01\x02\xfe", 3)));
    fixture.view.m_cbRxFormat.SetCurSel(0);
    QVERIFY(fixture.ReceiveOnce("ok\r\n"));
    QCOMPARE(FileBytes(path), QByteArray("01 02 FE ok\r\n"));
    QCOMPARE(fixture.ReceiveBox(), QByteArray("01 02 FE ok\r\n"));
}

void TestReceive::receiveProgressWraps() {
    StartedView fixture;
    fixture.view.m_progReceive.SetPos(90);
    QVERIFY(fixture.ReceiveOnce(QByteArray(15, 'z')));
    QCOMPARE(fixture.view.m_progReceive.GetPos(), 5);
}

void TestReceive::paintsWaitForTheFrameButValuesAreExact() {
    StartedView fixture;
    fixture.view.show();
    auto* bar = qobject_cast<QProgressBar*>(fixture.view.m_progReceive.GetSafeHwnd());
    auto* box = qobject_cast<QPlainTextEdit*>(fixture.view.m_editReceive.GetSafeHwnd());
    QTest::qWait(50); // nothing pending
    const int paintedBefore = bar->value();
    // Many handlings with no frame in between: each reads back the position the last one set.
    int expected = fixture.view.m_progReceive.GetPos();
    QByteArray shown;
    for (int size : {15, 512, 77, 300, 1, 99}) {
        const QByteArray chunk(size, char('a' + size % 26));
        QVERIFY(fixture.ReceiveOnce(chunk));
        expected = (expected + size) % 100;
        shown += chunk;
        QCOMPARE(fixture.view.m_progReceive.GetPos(), expected);
    }
    QCOMPARE(fixture.ReceiveBox(), shown.right(fixture.ReceiveBox().size()));
    QCOMPARE(bar->value(), paintedBefore); // not painted yet
    // One frame later the screen shows the last values.
    QTRY_COMPARE(bar->value(), expected);
    auto onScreen = [box] { return box->toPlainText().toLatin1(); };
    // A line break for each CR LF, lone CR or lone LF.
    auto asShown = [](QByteArray text) { return text.replace("\r\n", "\n").replace('\r', '\n'); };
    QTRY_COMPARE(onScreen(), asShown(fixture.ReceiveBox()));
    // Lines arriving frame after frame, the oldest trimmed away: the screen follows exactly.
    for (int line = 0; line < 60; ++line) {
        QVERIFY(fixture.ReceiveOnce("line " + QByteArray::number(line) + " of the device\r\n"));
        if (line % 7 == 0)
            QTRY_COMPARE(onScreen(), asShown(fixture.ReceiveBox()));
    }
    QTRY_COMPARE(onScreen(), asShown(fixture.ReceiveBox()));
}

void TestReceive::asciiShowsUtf8() {
    QTemporaryDir dir;
    StartedView fixture;
    fixture.view.m_cbRxFormat.SetCurSel(0);
    QVERIFY(fixture.StartCapture(dir.filePath("capture.txt")));
    auto* box = qobject_cast<QPlainTextEdit*>(fixture.view.m_editReceive.GetSafeHwnd());
    // A byte order mark (a character like any other here), a degree sign whose two bytes come
    // in two chunks, then a byte that is no UTF-8 at all.
    QVERIFY(fixture.ReceiveOnce("\xef\xbb\xbf"));
    QVERIFY(fixture.ReceiveOnce("\xc2"));
    QVERIFY(fixture.ReceiveOnce("\xb0"
                                "C "));
    QVERIFY(fixture.ReceiveOnce("\xff"));
    const QByteArray received("\xef\xbb\xbf\xc2\xb0"
                              "C \xff");
    QTRY_COMPARE(box->toPlainText(), QString(QChar(0xFEFF)) +
                                         QString::fromUtf8("\xc2\xb0"
                                                           "C ") +
                                         QChar::ReplacementCharacter);
    // The box and the capture file keep the bytes as they came; the trim counts bytes.
    QCOMPARE(fixture.ReceiveBox(), received);
    fixture.view.OnCaptureStop();
    QCOMPARE(FileBytes(dir.filePath("capture.txt")), received);
}

void TestReceive::selectionShowsOnlyWithTheFocus() {
    StartedView fixture;
    fixture.view.show();
    fixture.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.view));
    auto* box = qobject_cast<QPlainTextEdit*>(fixture.view.m_editReceive.GetSafeHwnd());
    auto highlighted = [box] {
        const QImage image = box->viewport()->grab().toImage();
        const QRgb highlight = box->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        const QRgb inactive = box->palette().color(QPalette::Inactive, QPalette::Highlight).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
                count += pixel == (highlight & 0xFFFFFF) || pixel == (inactive & 0xFFFFFF);
            }
        return count;
    };
    QWidget* line1 = fixture.view.GetDlgItem(IDC_EDIT_SEND1);
    line1->setFocus();
    QTRY_VERIFY(line1->hasFocus());
    QVERIFY(fixture.ReceiveOnce("a line the user did not select\r\n"));
    QTest::qWait(50); // a frame
    // The handling selects all of the text, as it says...
    int start = -1, end = -1;
    fixture.view.m_editReceive.GetSel(start, end);
    QCOMPARE(start, 0);
    QCOMPARE(end, int(fixture.ReceiveBox().size()));
    // ...but nothing is drawn selected while another control has the focus.
    QCOMPARE(highlighted(), 0);
    QVERIFY(line1->hasFocus());
    // With the focus, the selection shows.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTRY_VERIFY(highlighted() > 0);
}

void TestReceive::handlingAfterCloseChangesNothing() {
    StartedView fixture;
    fixture.view.m_editReceive.SetWindowText("kept");
    fixture.view.m_progReceive.SetPos(7);
    // Bytes wait in the port when it closes; a handling that came too late must not read them.
    QVERIFY(fixture.pty.Write("late"));
    COMSTAT stat{};
    DWORD errors = 0;
    for (int waited = 0; waited < 5000 && stat.cbInQue < 4; ++waited) {
        QThread::msleep(1); // the event loop does not run: the watcher's handling waits
        ClearCommError(fixture.view.m_hComm, &errors, &stat);
    }
    QCOMPARE(stat.cbInQue, DWORD(4));
    fixture.view.OnCloseCom();
    QCOMPARE(fixture.view.OnReceiveData(0, 0), LRESULT(0));
    QCOMPARE(fixture.ReceiveBox(), QByteArray("kept"));
    QCOMPARE(fixture.view.m_progReceive.GetPos(), 7);
}

void TestReceive::watcherShowsEverythingQueued() {
    // 600 bytes at once: a 512-byte handling and, with nothing more arriving, one for the rest.
    StartedView fixture;
    fixture.view.m_cbRxFormat.SetCurSel(0);
    auto* box =
        qobject_cast<platform::ui::MultiLineEdit*>(fixture.view.m_editReceive.GetSafeHwnd());
    QList<qsizetype> afterEachHandling;
    QObject::connect(box, &platform::ui::MultiLineEdit::TextChanged, box,
                     [&] { afterEachHandling << box->Text().size(); });
    QByteArray payload;
    for (int i = 0; i < 600; ++i)
        payload.append(char('a' + i % 26));
    QVERIFY(fixture.pty.Write(payload));
    QTRY_COMPARE(fixture.ReceiveBox().size(), qsizetype(600));
    QCOMPARE(fixture.ReceiveBox(), payload);
    QCOMPARE(afterEachHandling, QList<qsizetype>({512, 600}));
}

void TestReceive::formatChangeTakesEffectAtTheNextChunk() {
    StartedView fixture;
    fixture.view.m_cbRxFormat.SetCurSel(0);
    QVERIFY(fixture.pty.Write("A"));
    QTRY_COMPARE(fixture.ReceiveBox(), QByteArray("A"));
    fixture.view.m_cbRxFormat.SetCurSel(1);
    QVERIFY(fixture.pty.Write("A"));
    QTRY_COMPARE(fixture.ReceiveBox(), QByteArray("A41 "));
}

QTEST_MAIN(TestReceive)
#include "test_receive.moc"
