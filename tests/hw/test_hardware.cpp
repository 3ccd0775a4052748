// The view and the serial layer on a real serial driver, where speed, size, parity, stop bits and
// the modem lines are real. Opt-in, as it needs a port:
//   SORVANE_TEST_DEVICE    the port (/dev/ttyUSB0, /dev/ttyS1, a /dev/serial/by-id name)
//   SORVANE_TEST_FAR_END   "echo" when whatever is at the far end sends back what it receives (a
//                          loopback plug: TX wired to RX); the tests that move bytes need it
//   SORVANE_TEST_UNPLUG    a folder where a request file asks for the device to be unplugged and
//                          plugged back; the emulated PC's host answers it (tests/hw/rig)
// Without them each test skips and says what it needs. Another program's settings are played
// by opening the port directly before each open: never open it a second time while the view
// has it, as every open raises DTR and RTS again.
#include "ViewFixture.h"

#include "res/resource.h"
#include "res/strings.h"
#include "terminal/SorvaneView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>

namespace {

QByteArray Env(const char* name) {
    return qgetenv(name);
}

// The descriptor the layer holds for `device` in this process, or -1.
int LayerDescriptor(const QByteArray& device) {
    char target[PATH_MAX];
    if (!::realpath(device.constData(), target))
        return -1;
    const QDir fds("/proc/self/fd");
    for (const QString& fd :
         fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        char link[PATH_MAX];
        const ssize_t length =
            ::readlink(fds.filePath(fd).toLocal8Bit().constData(), link, sizeof link - 1);
        if (length > 0 && QByteArray(link, length) == target)
            return fd.toInt();
    }
    return -1;
}

std::optional<termios2> LineSettings(int fd) {
    termios2 tio{};
    if (fd < 0 || ::ioctl(fd, TCGETS2, &tio) != 0)
        return std::nullopt;
    return tio;
}

// What another program leaves on a port: every setting unlike the form's, flow control on both
// sides, and input and output processing that would change the bytes.
bool LeaveForeignSettings(const QByteArray& device) {
    const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    termios2 tio{};
    bool done = ::ioctl(fd, TCGETS2, &tio) == 0;
    tio.c_cflag &= ~tcflag_t(CBAUD | CSIZE | PARODD);
    tio.c_cflag |= B1200 | CS6 | PARENB | CMSPAR | CSTOPB | CRTSCTS | CREAD; // space parity
    tio.c_ispeed = tio.c_ospeed = 1200;
    tio.c_iflag |= IXON | IXOFF | IXANY | ICRNL | INLCR | ISTRIP | INPCK | PARMRK;
    tio.c_oflag |= OPOST | ONLCR | OCRNL;
    tio.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    done = done && ::ioctl(fd, TCSETS2, &tio) == 0;
    ::close(fd);
    return done;
}

struct Form {
    int baud;
    int dataBits;
    int parity; // NOPARITY, ODDPARITY, EVENPARITY
    int stopBits;
    bool rts;
    bool dtr;
};

// Selects the item that stands for `value`, as a click on it would.
void SelectValue(CComboBox& box, std::intptr_t value) {
    for (int i = 0; i < box.GetCount(); ++i)
        if (box.GetItemData(i) == value) {
            box.SetCurSel(i);
            return;
        }
    QFAIL(qPrintable(QString("no item for %1").arg(value)));
}

void SetCheck(CSorvaneView& view, int id, bool on) {
    static_cast<QAbstractButton*>(view.GetDlgItem(id))->setChecked(on);
}

// The form's line settings chosen as a user picks them.
void ChooseForm(CSorvaneView& view, const Form& form) {
    SelectValue(view.m_cbBaudrate, form.baud);
    SelectValue(view.m_cbDataBits, form.dataBits);
    SelectValue(view.m_cbParity, form.parity);
    SelectValue(view.m_cbStopBits, form.stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT);
    SetCheck(view, IDC_CHECK_RTS, form.rts);
    SetCheck(view, IDC_CHECK_DTR, form.dtr);
}

// The view on the real port: the form chosen, the device typed in, Open Com.
bool OpenWith(StartedView& hw, const QByteArray& device, const Form& form) {
    ChooseForm(hw.view, form);
    return hw.Open(device);
}

// Line 1 as ASCII text, sent `count` times with CR LF, one after another.
void Send(CSorvaneView& view, const QByteArray& text, int count = 1) {
    view.SetDlgItemText(IDC_EDIT_SEND1, text);
    view.SetDlgItemText(IDC_EDIT_REPEAT, QByteArray::number(count));
    view.SetDlgItemText(IDC_EDIT_INTERVAL, "0");
    SetCheck(view, IDC_CHECK_CRLF, true);
    view.OnSend1();
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestHardware : public QObject {
    Q_OBJECT

    QByteArray m_device;
    bool m_echo = false;
    QString m_unplugFolder;

    void RequireEcho() {
        if (!m_echo)
            QSKIP("needs a far end that echoes: SORVANE_TEST_FAR_END=echo (a loopback plug)");
    }

    // Asks the rig's host to unplug ("unplug") or plug back ("plug") the adapter; the host
    // removes the file once it is done.
    bool AskHost(const QByteArray& what) {
        const QString request = QDir(m_unplugFolder).filePath("request");
        QFile file(request + ".new");
        if (!file.open(QIODevice::WriteOnly) || file.write(what) != what.size())
            return false;
        file.close();
        if (!QFile::rename(request + ".new", request))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (QFile::exists(request) && waited.elapsed() < 30000)
            QTest::qWait(50);
        return !QFile::exists(request);
    }

    void UnplugWhile(bool sending);

private slots:
    void initTestCase();
    void formSettingsReachTheLine_data();
    void formSettingsReachTheLine();
    void everyByteValueBothWays();
    void unplugWhileReceiving();
    void unplugWhileSending();
    void heldByAnotherProgram();
};

void TestHardware::initTestCase() {
    m_device = Env("SORVANE_TEST_DEVICE");
    if (m_device.isEmpty())
        QSKIP("needs a real serial port: SORVANE_TEST_DEVICE=/dev/ttyUSB0 "
              "(README: Testing on real ports)");
    if (!QFile::exists(QString::fromLocal8Bit(m_device)))
        QFAIL("SORVANE_TEST_DEVICE names no device: " + m_device);
    m_echo = Env("SORVANE_TEST_FAR_END") == "echo";
    m_unplugFolder = QString::fromLocal8Bit(Env("SORVANE_TEST_UNPLUG"));
}

// The rows are the view's own choice lists, every combination of them; the rig reads them back
// with -datatags and expects each marker exactly once. The four RTS/DTR states go in turn, so
// each meets every other setting.
void TestHardware::formSettingsReachTheLine_data() {
    QTest::addColumn<Form>("form");
    StartedView hw(false);
    const auto values = [](const CComboBox& box) {
        QList<int> list;
        for (int i = 0; i < box.GetCount(); ++i)
            list.append(int(box.GetItemData(i)));
        return list;
    };
    const char letters[] = {'N', 'O', 'E'}; // NOPARITY, ODDPARITY, EVENPARITY
    int row = 0;
    for (int baud : values(hw.view.m_cbBaudrate))
        for (int dataBits : values(hw.view.m_cbDataBits))
            for (int stopBits : values(hw.view.m_cbStopBits))
                for (int parity : values(hw.view.m_cbParity)) {
                    if (parity < 0 || parity > EVENPARITY)
                        QFAIL("a parity the marker has no letter for");
                    const Form form{baud,           dataBits,
                                    parity,         stopBits == TWOSTOPBITS ? 2 : 1,
                                    (row & 1) != 0, (row & 2) != 0};
                    ++row;
                    QTest::addRow("%d %d%c%d rts=%d dtr=%d", baud, dataBits, letters[parity],
                                  form.stopBits, int(form.rts), int(form.dtr))
                        << form;
                }
}

// Each open follows another program's settings, and must leave none of them on the line: what
// the driver holds is what the form asked, DTR and RTS included. With an echoing far end a marker
// line naming the settings goes out and comes back; the rig's host finds it in the UART's
// register writes and checks the registers held at that moment, then that Close Com dropped DTR.
void TestHardware::formSettingsReachTheLine() {
    QFETCH(Form, form);
    QVERIFY(LeaveForeignSettings(m_device));
    StartedView hw(false);
    QVERIFY2(OpenWith(hw, m_device, form), hw.boxes.LastText().constData());
    // The marker goes first, so the host judges the registers even where a check below fails.
    if (m_echo) {
        const QByteArray marker = QByteArray("CASE ") + QTest::currentDataTag();
        Send(hw.view, marker);
        QTRY_VERIFY_WITH_TIMEOUT(hw.ReceiveBox().contains(marker + "\r\n"), 10000);
    }

    const std::optional<termios2> held = LineSettings(LayerDescriptor(m_device));
    if (!held)
        QFAIL("the layer holds no descriptor for the device, or TCGETS2 failed");
    const tcflag_t cflag = held->c_cflag;
    QCOMPARE(int(held->c_ospeed), form.baud);
    QCOMPARE(int(held->c_ispeed), form.baud);
    QCOMPARE(cflag & CSIZE, form.dataBits == 7 ? tcflag_t(CS7) : tcflag_t(CS8));
    QCOMPARE(bool(cflag & PARENB), form.parity != NOPARITY);
    if (form.parity != NOPARITY)
        QCOMPARE(bool(cflag & PARODD), form.parity == ODDPARITY);
    QCOMPARE(cflag & CMSPAR, tcflag_t(0));
    QCOMPARE(bool(cflag & CSTOPB), form.stopBits == 2);
    QCOMPARE(cflag & CRTSCTS, tcflag_t(0));
    QCOMPARE(held->c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | ISTRIP | INPCK | PARMRK),
             tcflag_t(0));
    QCOMPARE(held->c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(held->c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
    int lines = 0;
    QVERIFY(::ioctl(LayerDescriptor(m_device), TIOCMGET, &lines) == 0);
    QCOMPARE(bool(lines & TIOCM_RTS), form.rts);
    QCOMPARE(bool(lines & TIOCM_DTR), form.dtr);

    hw.view.OnCloseCom();
    QCOMPARE(hw.view.m_hComm.load(), nullptr);
    QCOMPARE(hw.boxes.Count(), 0);
}

// All 256 byte values out through a send line and back through the echo, at the speed a bench
// uses most: the box (in hex) and the capture file hold each of them once, in order.
void TestHardware::everyByteValueBothWays() {
    RequireEcho();
    QVERIFY(LeaveForeignSettings(m_device));
    StartedView hw(false);
    QVERIFY(OpenWith(hw, m_device, {115200, 8, NOPARITY, 1, true, true}));
    QTemporaryDir dir;
    const QString capture = dir.filePath("capture.txt");
    QVERIFY(hw.StartCapture(capture));
    hw.view.m_cbRxFormat.SetCurSel(1); // HEX

    // "00 01 ... FF " is both the line to send and what the box shows of it coming back.
    QByteArray expected;
    for (int value = 0; value < 256; ++value)
        expected += QByteArray::number(value, 16).rightJustified(2, '0').toUpper() + " ";
    hw.view.SetDlgItemText(IDC_EDIT_SEND1, expected.trimmed());
    hw.view.OnFormat1(); // HEX
    const int runs = 20;
    hw.view.SetDlgItemText(IDC_EDIT_REPEAT, QByteArray::number(runs));
    hw.view.SetDlgItemText(IDC_EDIT_INTERVAL, "0");
    SetCheck(hw.view, IDC_CHECK_CRLF, false);
    hw.view.OnSend1();
    const QByteArray all = expected.repeated(runs);
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(capture).size(), qint64(all.size()), 30000);
    hw.view.OnCaptureStop();
    QFile file(capture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), all);
    const QByteArray box = hw.ReceiveBox(); // the capture's tail, or all of it
    QVERIFY2(box.size() >= 3 * 256 && all.endsWith(box), box.right(100).constData());
    hw.view.OnCloseCom();
    QCOMPARE(hw.boxes.Count(), 0);
}

void TestHardware::unplugWhileReceiving() {
    UnplugWhile(false);
}

void TestHardware::unplugWhileSending() {
    UnplugWhile(true);
}

// The adapter pulled out while bytes arrive (the far end floods numbered lines once it reads
// "FLOOD"), or while a send run is writing: one "Com Port Disconnected!", the port closed, the
// capture a gapless run of what came, no CPU used afterwards; plugged back in, Open Com works.
void TestHardware::UnplugWhile(bool sending) {
    if (m_unplugFolder.isEmpty())
        QSKIP("needs a host that can unplug the adapter: SORVANE_TEST_UNPLUG (tests/hw/rig)");
    RequireEcho();
    StartedView hw(false);
    QVERIFY(OpenWith(hw, m_device, {115200, 8, NOPARITY, 1, true, true}));
    QTemporaryDir dir;
    const QString capture = dir.filePath("capture.txt");
    QVERIFY(hw.StartCapture(capture));
    hw.view.m_cbRxFormat.SetCurSel(0);

    const QByteArray line = SORVANE_FLOOD_LINE; // the far end's own, so a gap shows either way
    if (sending)
        Send(hw.view, line, 1000000);
    else
        Send(hw.view, "FLOOD");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(capture).size() > 20000, 30000);
    QVERIFY(AskHost("unplug"));
    QTRY_COMPARE_WITH_TIMEOUT(hw.boxes.Count(), 1, 10000);
    QCOMPARE(hw.boxes.LastText(), QByteArray(kMsgDisconnected));
    QCOMPARE(hw.view.m_hComm.load(), nullptr);

    // Nothing spins once the device is gone, not even a send run, which goes on counting on a
    // closed port (as after Close Com) until Stop.
    const double cpuBefore = ProcessCpuSeconds();
    QTest::qWait(2000);
    const double cpuUsed = ProcessCpuSeconds() - cpuBefore;
    QVERIFY2(cpuUsed < 0.2, QByteArray::number(cpuUsed).constData());
    if (sending) {
        QCOMPARE(hw.view.m_nActiveSend.load(), 1);
        hw.view.OnSend1(); // Stop
        QTRY_COMPARE(hw.view.m_nActiveSend.load(), 0);
    }
    QCOMPARE(hw.view.GetDlgItemText(IDC_BUTTON_SEND1), QByteArray("Send"));

    // What was captured is whole: the far end's lines (or the echo of ours) one after another,
    // only the last one cut where the device went.
    hw.view.OnCaptureStop();
    QFile file(capture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray captured = file.readAll();
    QList<QByteArray> lines = captured.split('\n');
    lines.removeLast(); // cut, or empty after the last LF
    QVERIFY(lines.size() > 100);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray expected =
            sending ? line + "\r"
                    : QByteArray::number(i).rightJustified(8, '0') + " " + line + "\r";
        if (lines[i] != expected)
            QFAIL(QByteArray("line " + QByteArray::number(i) + " is \"" + lines[i] + "\"")
                      .constData());
    }
    const QByteArray box = hw.ReceiveBox();
    QVERIFY2(box.size() >= 200 && captured.endsWith(box.right(200)), box.right(100).constData());

    QVERIFY(AskHost("plug"));
    // Under its old name only if nothing holds the old device any more: ours must be gone.
    if (!QTest::qWaitFor([&] { return QFile::exists(QString::fromLocal8Bit(m_device)); }, 10000))
        QFAIL(("plugged back, " + m_device + " is not there; /dev has " +
               QDir("/dev").entryList({"ttyUSB*", "ttyACM*"}, QDir::System).join(' ').toUtf8())
                  .constData());
    QVERIFY(OpenWith(hw, m_device, {115200, 8, NOPARITY, 1, true, true}));
    hw.view.m_cbRxFormat.SetCurSel(0);
    hw.view.OnClear();
    Send(hw.view, "back again");
    QTRY_VERIFY_WITH_TIMEOUT(hw.ReceiveBox().contains("back again\r\n"), 10000);
    hw.view.OnCloseCom();
    QCOMPARE(hw.boxes.Count(), 1);
}

// Another program holds the port, as a modem manager probing a board just plugged in does: Open
// Com says why and leaves nothing open, and works once the other program lets go. The holder
// takes what such programs and other terminals take: TIOCEXCL, which root (the rig's guest)
// passes, and the advisory lock, which nobody passes.
void TestHardware::heldByAnotherProgram() {
    struct Holder {
        int fd;
        ~Holder() { Release(); }
        void Release() {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    } holder{::open(m_device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    QVERIFY(holder.fd >= 0);
    QCOMPARE(::ioctl(holder.fd, TIOCEXCL), 0);
    QCOMPARE(::flock(holder.fd, LOCK_EX | LOCK_NB), 0);
    StartedView hw(false);
    const Form form{115200, 8, NOPARITY, 1, true, true};
    QVERIFY(!OpenWith(hw, m_device, form));
    QCOMPARE(hw.boxes.LastText(), QByteArray(kMsgCannotOpen) + "\n" +
                                      platform::CommErrorText(ERROR_SHARING_VIOLATION).c_str());
    holder.Release();
    QVERIFY2(OpenWith(hw, m_device, form), hw.boxes.LastText().constData());
    hw.view.OnCloseCom();
    QCOMPARE(hw.boxes.Count(), 1);
}

QTEST_MAIN(TestHardware)
#include "test_hardware.moc"
