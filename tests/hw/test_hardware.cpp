// The view and the serial layer on a real serial driver, where speed, size, parity, stop bits and
// the modem lines are real. Opt-in, as it needs a port:
//   SORVANE_TEST_DEVICE    the port (/dev/ttyUSB0, /dev/ttyS1, a /dev/serial/by-id name)
//   SORVANE_TEST_FAR_END   "echo" when whatever is at the far end sends back what it receives (a
//                          loopback plug: TX wired to RX); the tests that move bytes need it
//   SORVANE_TEST_UNPLUG    a folder where a request file asks for the device to be unplugged and
//                          plugged back; the emulated PC's host answers it (tests/hw/rig)
//   SORVANE_TEST_STORM     rounds of the unplug storm at each moment (needs the two above)
//   SORVANE_TEST_SOAK      seconds of the soak: sending and receiving at once, capture on
// Without them each test skips and says what it needs. Another program's settings are played
// by opening the port directly before each open: never open it a second time while the view
// has it, as every open raises DTR and RTS again.
#include "ViewFixture.h"

#include "platform/ui/widgets.h"
#include "res/resource.h"
#include "res/strings.h"
#include "terminal/SorvaneView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <asm/termbits.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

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

// The form's line settings but the rate, chosen as a user picks them.
void ChooseLine(CSorvaneView& view, const Form& form) {
    SelectValue(view.m_cbDataBits, form.dataBits);
    SelectValue(view.m_cbParity, form.parity);
    SelectValue(view.m_cbStopBits, form.stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT);
    SetCheck(view, IDC_CHECK_RTS, form.rts);
    SetCheck(view, IDC_CHECK_DTR, form.dtr);
}

// The form's line settings chosen as a user picks them.
void ChooseForm(CSorvaneView& view, const Form& form) {
    SelectValue(view.m_cbBaudrate, form.baud);
    ChooseLine(view, form);
}

// The rate typed into the Baudrate field over whatever it showed, key by key as a user types.
void TypeRate(CSorvaneView& view, int baud) {
    auto* combo = view.findChild<platform::ui::ComboBoxControl*>(
        QStringLiteral("control%1").arg(IDC_COMBO_BAUDRATE));
    QVERIFY(combo);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::number(baud));
}

// What another program opening the port finds on it.
std::optional<termios2> SettingsAnotherProgramFinds(const QByteArray& device) {
    const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const std::optional<termios2> found = LineSettings(fd);
    if (fd >= 0)
        ::close(fd);
    return found;
}

// A case's name, as its data tag and in its marker line; the rig reads it back (tests/hw/rig).
QByteArray CaseTag(const Form& form) {
    const char letters[] = {'N', 'O', 'E'}; // NOPARITY, ODDPARITY, EVENPARITY
    return QByteArray::number(form.baud) + ' ' + QByteArray::number(form.dataBits) +
           letters[form.parity] + QByteArray::number(form.stopBits) +
           " rts=" + QByteArray::number(int(form.rts)) +
           " dtr=" + QByteArray::number(int(form.dtr));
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

// What the process holds: every descriptor, every thread, the heap in use, and its resident
// memory. The heap in use (what the allocator handed out and has not had back, in every arena and
// mapping) is what a leak grows; resident memory also moves with what the allocator keeps and
// when the kernel takes pages back, so it is reported, not judged.
struct Held {
    int descriptors = 0;
    int threads = 0;
    qint64 heapBytes = 0;
    qint64 residentKiB = 0;
};

Held HeldNow() {
    Held held;
    const auto entries = [](const char* folder) {
        return int(
            QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
    };
    held.descriptors = entries("/proc/self/fd");
    held.threads = entries("/proc/self/task");
    const struct mallinfo2 heap = ::mallinfo2();
    held.heapBytes = qint64(heap.uordblks) + qint64(heap.hblkhd);
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                held.residentKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return held;
}

// The moments a board can leave the bus at, as a user meets them.
enum class Moment { Idle, DuringOpen, SendRun, FloodAscii, FloodHex, BehindTheBox, DuringClose };

// How a departure that races Open Com or Close Com ended; both endings of each race are right,
// and the storm must meet each.
constexpr char kOpenedThenLost[] = "opened, then lost";
constexpr char kRefused[] = "refused by Open Com";
constexpr char kLostBeforeClose[] = "lost before Close Com";
constexpr char kClosedFirst[] = "closed first";

QByteArrayList RaceOutcomes(Moment moment) {
    switch (moment) {
    case Moment::DuringOpen:
        return {kOpenedThenLost, kRefused};
    case Moment::DuringClose:
        return {kLostBeforeClose, kClosedFirst};
    default:
        return {};
    }
}

// The storm's heap budgets a departure, after its settling rounds. A departure gives back all its
// open took (1 MiB of input queue, a 64 KiB read buffer, the output queue): what stays is a few
// hundred bytes a round (64 to 424 measured over two storms), held to 2 KiB, nearly five times
// the most, so that a few KiB kept per open fail.
constexpr qint64 kHeapPerDepartureBytes = 2 * 1024;
// A send run's echo passes through the receive box, a few KiB a round, whose growing text buffer
// may leave somewhat more (112 and 756 measured): over five times that, which 4 KiB kept per open
// still fails.
constexpr qint64 kHeapPerEchoDepartureBytes = 4 * 1024;
// Where a flood passes through the receive box, its document lets its text buffer grow by
// doubling to some 128 KiB before it compacts it: some 10 KiB a departure over the ten judged
// rounds, 13 at worst. Twice that still fails a departure that kept its 64 KiB read buffer.
constexpr qint64 kHeapPerFloodDepartureBytes = 32 * 1024;
// The soak's: what the heap in use may grow by while bytes move through the box, whatever moved
// (its document's text buffer grows by doubling to some 128 KiB between compactions, about
// every 500 KB received), and for each MiB received (a MiB is some 14,000 frames: anything kept
// per frame, even one small allocation, grows the heap by 400 KiB a MiB at least).
constexpr qint64 kSoakHeapBytes = 256 * 1024;
constexpr qint64 kSoakHeapPerMiB = 16 * 1024;

// The far end's flood from its first line, as long as `size` at least; in hex as the box and
// the capture show it ("30 30 ..." with a space after each byte).
QByteArray FloodStream(qsizetype size, bool hex) {
    QByteArray stream;
    for (int number = 0; stream.size() < size; ++number) {
        const QByteArray line =
            QByteArray::number(number).rightJustified(8, '0') + " " + SORVANE_FLOOD_LINE + "\r\n";
        stream += hex ? line.toHex(' ').toUpper() + " " : line;
    }
    return stream;
}

} // namespace

Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(Moment)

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
    bool AskHost(const QByteArray& what) { return Ask(what) && HostDone(); }

    // The request alone, without waiting for it to be done.
    bool Ask(const QByteArray& what) {
        const QString request = RequestFile();
        QFile file(request + ".new");
        if (!file.open(QIODevice::WriteOnly) || file.write(what) != what.size())
            return false;
        file.close();
        return QFile::rename(request + ".new", request);
    }

    // Whether the host did what was asked within 30 s; the event loop runs meanwhile.
    bool HostDone() {
        QElapsedTimer waited;
        waited.start();
        while (QFile::exists(RequestFile()) && waited.elapsed() < 30000)
            QTest::qWait(20);
        return !QFile::exists(RequestFile());
    }

    QString RequestFile() const { return QDir(m_unplugFolder).filePath("request"); }

    bool DeviceBack() {
        return QTest::qWaitFor([&] { return QFile::exists(QString::fromLocal8Bit(m_device)); },
                               20000);
    }

    void Depart(StartedView& hw, Moment moment, int round, const QString& capture);
    // How the storm's departures at one moment went, where more than one way is right.
    QMap<QByteArray, int> m_outcomes;

    void UnplugWhile(bool sending);
    void SendMarker(StartedView& hw);
    void HoldsTheForm(StartedView& hw, const Form& form);

private slots:
    void initTestCase();
    void formSettingsReachTheLine_data();
    void formSettingsReachTheLine();
    void typedRateReachesTheLine_data();
    void typedRateReachesTheLine();
    void everyByteValueBothWays();
    void unplugWhileReceiving();
    void unplugWhileSending();
    void heldByAnotherProgram();
    void unplugStorm_data();
    void unplugStorm();
    void soakBothWays();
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

// The rows are the view's own choice lists, every combination of them, up to the rates every
// UART makes: a 16550's 1.8432 MHz clock divided by 16 tops out at 115200, and a rate it cannot
// make is refused (typedRateReachesTheLine shows that, and the faster rates, port by port). The
// rig reads the rows back with -datatags and expects each marker exactly once. The four RTS/DTR
// states go in turn, so each meets every other setting.
void TestHardware::formSettingsReachTheLine_data() {
    QTest::addColumn<Form>("form");
    const int everyUartMakes = 115200;
    StartedView hw(false);
    const auto values = [](const CComboBox& box) {
        QList<int> list;
        for (int i = 0; i < box.GetCount(); ++i)
            list.append(int(box.GetItemData(i)));
        return list;
    };
    int row = 0;
    for (int baud : values(hw.view.m_cbBaudrate)) {
        if (baud > everyUartMakes)
            continue;
        for (int dataBits : values(hw.view.m_cbDataBits))
            for (int stopBits : values(hw.view.m_cbStopBits))
                for (int parity : values(hw.view.m_cbParity)) {
                    if (parity < 0 || parity > EVENPARITY)
                        QFAIL("a parity the marker has no letter for");
                    const Form form{baud,           dataBits,
                                    parity,         stopBits == TWOSTOPBITS ? 2 : 1,
                                    (row & 1) != 0, (row & 2) != 0};
                    ++row;
                    QTest::newRow(CaseTag(form).constData()) << form;
                }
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
    HoldsTheForm(hw, form);
}

// Rates typed into the Baudrate field, in the list and beyond it. Each port runs its own rows
// (tests/hw/rig/ports.py names them): FTDI adapters and CDC-ACM boards make them all, a 16550
// only what its clock divides to. The tags never repeat one of formSettingsReachTheLine's, as
// the rig tells the cases apart by their marker lines.
void TestHardware::typedRateReachesTheLine_data() {
    QTest::addColumn<Form>("form");
    // 0: the driver makes the rate and the port opens. Otherwise the rate the driver puts on the
    // line instead, so Open Com must refuse, naming both.
    QTest::addColumn<quint32>("setInstead");
    const auto row = [](const Form& form, quint32 setInstead) {
        QTest::newRow(CaseTag(form).constData()) << form << setInstead;
    };
    // FTDI and CDC-ACM; the FTDI's nearest divisor of 3 MHz is 3.25, which QEMU runs at 923076.
    row({921600, 8, NOPARITY, 1, true, true}, 0);
    // FTDI: its top rate, 3 MHz undivided.
    row({3000000, 7, EVENPARITY, 2, false, true}, 0);
    // CDC-ACM: the rate goes to the board as a number, whatever it is.
    row({1500000, 8, ODDPARITY, 1, false, true}, 0);
    // FTDI and CDC-ACM: a rate in no list (DMX512's 250000 8N2).
    row({250000, 8, NOPARITY, 2, true, true}, 0);
    // The 16550: 115200 / 57600 is divisor 2, exactly.
    row({57600, 8, EVENPARITY, 1, true, true}, 0);
    // The 16550 beyond its clock: its driver keeps the rate the line had before, the 1200 another
    // program left.
    row({230400, 8, NOPARITY, 1, true, true}, 1200);
}

// A rate typed as a user types it, then Open Com: the driver holds what was typed, as the form's
// own choices; a rate it cannot make is refused with both rates named, and nothing stays open:
// no descriptor, Close Com disabled, and another program finds the line as it left it.
void TestHardware::typedRateReachesTheLine() {
    QFETCH(Form, form);
    QFETCH(quint32, setInstead);
    QVERIFY(LeaveForeignSettings(m_device));
    const std::optional<termios2> before = SettingsAnotherProgramFinds(m_device);
    if (!before)
        QFAIL("another program cannot read the line's settings before Open Com");
    const termios2 left = *before;
    StartedView hw(false);
    ChooseLine(hw.view, form);
    TypeRate(hw.view, form.baud);
    const bool opened = hw.Open(m_device);
    if (!setInstead) {
        QVERIFY2(opened, hw.boxes.LastText().constData());
        HoldsTheForm(hw, form);
        return;
    }
    if (opened) {
        SendMarker(hw); // the rig's host then sees what the line ran at
        QFAIL("Open Com opened the port at a rate its driver cannot make");
    }
    // An English sentence around a number: nothing to isolate, the bytes as they read.
    QCOMPARE(hw.boxes.Count(), 1);
    QCOMPARE(hw.boxes.LastText(), "Can not Open Com Port!\nThe device cannot run at " +
                                      QByteArray::number(quint32(form.baud)) +
                                      " baud: its driver set " + QByteArray::number(setInstead) +
                                      " baud instead.");
    QCOMPARE(hw.view.m_hComm.load(), nullptr);
    QCOMPARE(LayerDescriptor(m_device), -1);
    QVERIFY(!hw.view.GetDlgItem(IDC_BUTTON_CLOSE)->isEnabled());
    QVERIFY(hw.view.GetDlgItem(IDC_BUTTON_OPEN)->isEnabled());
    const std::optional<termios2> after = SettingsAnotherProgramFinds(m_device);
    if (!after)
        QFAIL("another program cannot read the line's settings after the refusal");
    const termios2 found = *after;
    QCOMPARE(int(found.c_ospeed), 1200);
    QCOMPARE(found.c_cflag & (CSIZE | PARENB | CMSPAR | CSTOPB | CRTSCTS),
             tcflag_t(CS6 | PARENB | CMSPAR | CSTOPB | CRTSCTS));
    QCOMPARE(found.c_cflag, left.c_cflag);
    QCOMPARE(found.c_ispeed, left.c_ispeed);
    QCOMPARE(found.c_ospeed, left.c_ospeed);
    QCOMPARE(found.c_iflag, left.c_iflag);
    QCOMPARE(found.c_oflag, left.c_oflag);
    QCOMPARE(found.c_lflag, left.c_lflag);
}

// With an echoing far end, the case's marker line out and back; the rig's host finds it on the
// line and judges what the device held at that moment.
void TestHardware::SendMarker(StartedView& hw) {
    if (!m_echo)
        return;
    const QByteArray marker = QByteArray("CASE ") + QTest::currentDataTag();
    Send(hw.view, marker);
    QTRY_VERIFY_WITH_TIMEOUT(hw.ReceiveBox().contains(marker + "\r\n"), 10000);
}

// The port open as `form` asks: its marker line, then what the driver holds, setting by
// setting, and Close Com.
void TestHardware::HoldsTheForm(StartedView& hw, const Form& form) {
    // The marker goes first, so the host judges the registers even where a check below fails.
    SendMarker(hw);
    if (QTest::currentTestFailed())
        return;
    // The modem lines are read back next, before any check that may fail: the FTDI adapter's
    // host judges the state it holds at this read.
    int lines = 0;
    const bool linesRead = ::ioctl(LayerDescriptor(m_device), TIOCMGET, &lines) == 0;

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
    QVERIFY(linesRead);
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

void TestHardware::unplugStorm_data() {
    QTest::addColumn<Moment>("moment");
    // What the heap in use may grow by a departure, once the first rounds have settled.
    QTest::addColumn<qint64>("heapPerDeparture");
    QTest::newRow("idle and open") << Moment::Idle << kHeapPerDepartureBytes;
    QTest::newRow("during Open Com") << Moment::DuringOpen << kHeapPerDepartureBytes;
    QTest::newRow("during a send run") << Moment::SendRun << kHeapPerEchoDepartureBytes;
    QTest::newRow("in a flood, ASCII, capture on")
        << Moment::FloodAscii << kHeapPerFloodDepartureBytes;
    QTest::newRow("in a flood, hex, capture on") << Moment::FloodHex << kHeapPerFloodDepartureBytes;
    QTest::newRow("back and gone again behind the box")
        << Moment::BehindTheBox << kHeapPerDepartureBytes;
    QTest::newRow("during Close Com") << Moment::DuringClose << kHeapPerDepartureBytes;
}

// A board that leaves the bus again and again, at one moment each row: after every departure
// one box (none where Close Com came first), the port closed, the capture a prefix of what the
// far end sent; after every round, descriptors and threads where the first round left them;
// once the first rounds have settled, each departure gives back the heap its open took. Where
// more than one ending is right, each must have been met. Open Com on the same name starts every
// round.
void TestHardware::unplugStorm() {
    QFETCH(Moment, moment);
    QFETCH(qint64, heapPerDeparture);
    const int rounds = Env("SORVANE_TEST_STORM").toInt();
    if (m_unplugFolder.isEmpty() || rounds <= 0)
        QSKIP("needs a host that can unplug the board and SORVANE_TEST_STORM=<rounds> "
              "(tests/hw/rig)");
    // The first rounds fill what the program keeps for good (Qt's caches, the allocator's arenas
    // for the I/O threads, what the first box of each kind takes: four rounds go each way a
    // departure can go); the heap is judged over the rest.
    const int settling = std::max(4, rounds / 3);
    if (rounds < settling + 3)
        QFAIL("the storm needs 7 rounds at least: its memory is judged after the first four, or "
              "the first third");
    RequireEcho();
    // A row that failed half-way may have left the board off the bus.
    QVERIFY(AskHost("plug"));
    StartedView hw(false);
    QTemporaryDir dir;
    m_outcomes.clear();
    Held first;
    std::vector<qint64> heap; // in use after each round
    for (int round = 0; round < rounds; ++round) {
        if (!DeviceBack())
            QFAIL(("round " + QByteArray::number(round) + ": " + m_device + " is not there")
                      .constData());
        hw.boxes.Clear();
        Depart(hw, moment, round, dir.filePath(QStringLiteral("capture-%1.txt").arg(round)));
        if (QTest::currentTestFailed())
            QFAIL(("in round " + QByteArray::number(round)).constData());
        QCOMPARE(hw.view.m_hComm.load(), nullptr);
        QVERIFY(AskHost("plug"));

        // The I/O threads end and their descriptors close before Close Com returns; give a
        // departure's last queued messages a moment to be handled, then count.
        QTest::qWait(100);
        const Held held = HeldNow();
        if (round == 0)
            first = held;
        QVERIFY2(held.descriptors == first.descriptors && held.threads == first.threads,
                 qPrintable(QStringLiteral("round %1 holds %2 descriptors and %3 threads, the "
                                           "first %4 and %5")
                                .arg(round)
                                .arg(held.descriptors)
                                .arg(held.threads)
                                .arg(first.descriptors)
                                .arg(first.threads)));
        heap.push_back(held.heapBytes);
    }
    const Held last = HeldNow();
    QByteArrayList outcomes;
    for (auto it = m_outcomes.cbegin(); it != m_outcomes.cend(); ++it)
        outcomes.append(QByteArray::number(it.value()) + " " + it.key());
    const qint64 settled = heap[size_t(settling - 1)];
    QByteArrayList steps; // each judged round's heap against the round before, in bytes
    for (size_t i = size_t(settling); i < heap.size(); ++i)
        steps.append((heap[i] >= heap[i - 1] ? "+" : "") +
                     QByteArray::number(heap[i] - heap[i - 1]));
    const qint64 perDeparture = (heap.back() - settled) / (rounds - settling);
    qInfo("%d departures%s%s; %d descriptors and %d threads after each round; heap in use %lld "
          "bytes after %d rounds, then by round %s: %lld bytes a departure; "
          "resident %lld KiB after the first round, %lld at the end",
          rounds, outcomes.isEmpty() ? "" : ": ", outcomes.join(", ").constData(),
          first.descriptors, first.threads, settled, settling, steps.join(' ').constData(),
          perDeparture, first.residentKiB, last.residentKiB);
    for (const QByteArray& outcome : RaceOutcomes(moment))
        QVERIFY2(m_outcomes.value(outcome) > 0,
                 ("the storm never met \"" + outcome + "\": " + outcomes.join(", ")).constData());
    // A departure that kept its open's queues, or only its read buffer (or, where no flood
    // passes, even a few KiB), grows the heap by more than this every round.
    QVERIFY2(perDeparture <= heapPerDeparture,
             qPrintable(QStringLiteral("the heap grew by %1 bytes a departure after settling, "
                                       "%2 at most")
                            .arg(perDeparture)
                            .arg(heapPerDeparture)));

    // Back on the bus, the same name opens and carries bytes.
    QVERIFY(DeviceBack());
    const Form form{115200, 8, NOPARITY, 1, true, true};
    QVERIFY2(OpenWith(hw, m_device, form), hw.boxes.LastText().constData());
    hw.view.m_cbRxFormat.SetCurSel(0);
    hw.view.OnClear();
    Send(hw.view, "after the storm");
    QTRY_VERIFY_WITH_TIMEOUT(hw.ReceiveBox().contains("after the storm\r\n"), 10000);
    hw.view.OnCloseCom();
}

// One departure at `moment`; the board is unplugged when it returns.
void TestHardware::Depart(StartedView& hw, Moment moment, int round, const QString& capture) {
    const Form form{115200, 8, NOPARITY, 1, true, true};
    // Where the unplug lands inside a handler varies with the round.
    const auto stagger = std::chrono::milliseconds(round * 7 % 60);
    const auto disconnected = [&] {
        return hw.boxes.Count() == 1 && hw.boxes.LastText() == kMsgDisconnected;
    };

    switch (moment) {
    case Moment::DuringOpen: {
        // Every fourth round, from the second, opens before the board is asked to go (Open Com
        // first); every fourth, from the fourth, waits until it is surely gone (the departure
        // first, which Open Com must refuse): any four rounds in a row meet both.
        // The others race.
        if (round % 4 == 1) {
            const bool opened = OpenWith(hw, m_device, form);
            QVERIFY(AskHost("unplug"));
            QTRY_COMPARE_WITH_TIMEOUT(hw.boxes.Count(), 1, 10000);
            QVERIFY2(opened && hw.boxes.LastText() == kMsgDisconnected,
                     hw.boxes.LastText().constData());
            ++m_outcomes[kOpenedThenLost];
            break;
        }
        QVERIFY(Ask("unplug"));
        if (round % 4 == 3) {
            QVERIFY(HostDone());
            QVERIFY(QTest::qWaitFor(
                [&] { return !QFile::exists(QString::fromLocal8Bit(m_device)); }, 10000));
        } else {
            std::this_thread::sleep_for(stagger);
        }
        const bool opened = OpenWith(hw, m_device, form);
        QVERIFY(HostDone());
        // Either the device went first and Open Com says so, or it went after.
        QTRY_COMPARE_WITH_TIMEOUT(hw.boxes.Count(), 1, 10000);
        const QByteArray text = hw.boxes.LastText();
        QVERIFY2(opened ? text == kMsgDisconnected : text.startsWith(kMsgCannotOpen),
                 text.constData());
        ++m_outcomes[opened ? kOpenedThenLost : kRefused];
        break;
    }
    case Moment::DuringClose: {
        QVERIFY2(OpenWith(hw, m_device, form), hw.boxes.LastText().constData());
        QTest::qWait(50);
        QVERIFY(Ask("unplug"));
        // Half the rounds press Close Com with the event loop idle meanwhile (the departure
        // waits in the queue behind the press: Close Com first), the others with it running
        // (the departure may be handled first, and then Close Com is no longer there to press);
        // every fourth round waits for the departure to be handled (the departure first).
        QWidget* const closeButton = hw.view.GetDlgItem(IDC_BUTTON_CLOSE);
        const int pause = round * 11 % 150;
        if (round % 4 == 3) {
            QVERIFY(HostDone());
            QTRY_VERIFY_WITH_TIMEOUT(!closeButton->isEnabled(), 10000);
        } else if (round % 2) {
            QTest::qWait(pause);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
        const bool pressed = closeButton->isEnabled();
        if (pressed)
            hw.view.OnCloseCom();
        QVERIFY(HostDone());
        QTest::qWait(300);
        // Close Com first: no box; the departure first: its one box.
        QVERIFY2(pressed ? hw.boxes.Count() == 0 || disconnected() : disconnected(),
                 hw.boxes.LastText().constData());
        ++m_outcomes[hw.boxes.Count() ? kLostBeforeClose : kClosedFirst];
        break;
    }
    case Moment::BehindTheBox: {
        // The port is closed before "Com Port Disconnected!" shows, so a board that comes back
        // and goes again while the box waits for OK meets no open port: nothing more may come
        // of it (one box, the port still closed after it).
        QByteArrayList shown;
        bool again = false;
        bool closedAtBox = false;
        auto previous =
            platform::ui::SetMessageBoxHandler([&](const platform::ui::MessageBoxRequest& request) {
                shown.append(request.text);
                if (shown.size() == 1) {
                    closedAtBox = hw.view.m_hComm.load() == nullptr;
                    again = AskHost("plug") && DeviceBack() && AskHost("unplug");
                    QTest::qWait(300);
                }
                return IDOK;
            });
        const bool opened = OpenWith(hw, m_device, form);
        const bool unplugged = opened && AskHost("unplug");
        const bool settled = QTest::qWaitFor([&] { return !shown.isEmpty() && again; }, 20000);
        QTest::qWait(300);
        platform::ui::SetMessageBoxHandler(std::move(previous));
        // First, as a port still open holds the old device: the board could not come back.
        QVERIFY2(closedAtBox, "the port was still open when its box showed");
        QVERIFY(opened && unplugged && settled);
        QCOMPARE(shown, QByteArrayList{kMsgDisconnected});
        break;
    }
    case Moment::Idle:
    case Moment::SendRun:
    case Moment::FloodAscii:
    case Moment::FloodHex: {
        QVERIFY2(OpenWith(hw, m_device, form), hw.boxes.LastText().constData());
        const bool flood = moment == Moment::FloodAscii || moment == Moment::FloodHex;
        const bool hex = moment == Moment::FloodHex;
        hw.view.m_cbRxFormat.SetCurSel(hex ? 1 : 0);
        if (flood) {
            QVERIFY(hw.StartCapture(capture));
            Send(hw.view, "FLOOD");
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(capture).size() > 2000 + round * 97, 30000);
        } else if (moment == Moment::SendRun) {
            Send(hw.view, SORVANE_FLOOD_LINE, 1000000);
            QTest::qWait(100 + int(stagger.count()));
        } else {
            QTest::qWait(50 + int(stagger.count()));
        }
        QVERIFY(AskHost("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(disconnected(), 10000);
        if (moment == Moment::SendRun) {
            QCOMPARE(hw.view.m_nActiveSend.load(), 1); // counts on a closed port until Stop
            hw.view.OnSend1();
            QTRY_COMPARE(hw.view.m_nActiveSend.load(), 0);
        }
        if (flood) {
            hw.view.OnCaptureStop();
            QFile file(capture);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray captured = file.readAll();
            QVERIFY(captured.size() > 2000);
            if (!FloodStream(captured.size(), hex).startsWith(captured))
                QFAIL("the capture is not what the far end sent, from its start: " +
                      captured.right(80));
        }
        break;
    }
    }
    QTest::qWait(200); // nothing more comes of it
    QVERIFY2(hw.boxes.Count() <= 1, hw.boxes.LastText().constData());
}

// Sending and receiving at once for as long as asked, through an echoing far end, capture on:
// the capture (read as it grows, so memory stays small however long the soak) is the sent
// frames, every byte in order, and as many as the send run counted; descriptors and threads are
// where they were; the heap in use does not grow with the bytes moved. The figures go to the
// report.
void TestHardware::soakBothWays() {
    const int seconds = Env("SORVANE_TEST_SOAK").toInt();
    if (seconds <= 0)
        QSKIP("needs SORVANE_TEST_SOAK=<seconds> (./sorvane.sh soak)");
    RequireEcho();
    StartedView hw(false);
    const Form form{115200, 8, NOPARITY, 1, true, true};
    QVERIFY2(OpenWith(hw, m_device, form), hw.boxes.LastText().constData());
    hw.view.m_cbRxFormat.SetCurSel(0);
    // In the working folder (the rig's run folder, on disk): an hour's capture is large.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("soak-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString capture = dir.filePath(QStringLiteral("capture.txt"));
    QVERIFY(hw.StartCapture(capture));
    QFile reader(capture);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    const Held before = HeldNow();

    const QByteArray line = SORVANE_FLOOD_LINE;
    const QByteArray frame = line + "\r\n";
    qint64 checked = 0;
    // The capture so far against the frames, from where the last look stopped.
    const auto checkCapture = [&]() -> bool {
        const QByteArray part = reader.read(1 << 20);
        for (qsizetype i = 0; i < part.size(); ++i)
            if (part[i] != frame[qsizetype((checked + i) % frame.size())])
                return false;
        checked += part.size();
        return true;
    };

    QElapsedTimer soak;
    soak.start();
    Send(hw.view, line, INT_MAX);
    // The heap in use and the bytes received so far, every look from a tenth of the way in (the
    // box full and the buffers made by then).
    struct Sample {
        qint64 received;
        qint64 heapBytes;
    };
    std::vector<Sample> samples;
    Held settled{};
    qint64 peakKiB = 0;
    bool intact = true;
    while (soak.elapsed() < qint64(seconds) * 1000 && intact) {
        QTest::qWait(200);
        intact = checkCapture();
        const Held now = HeldNow();
        peakKiB = std::max(peakKiB, now.residentKiB);
        if (soak.elapsed() >= qint64(seconds) * 100) {
            if (samples.empty())
                settled = now;
            samples.push_back({checked, now.heapBytes});
        }
        QVERIFY2(hw.boxes.Count() == 0, hw.boxes.LastText().constData());
    }
    QVERIFY2(intact, qPrintable(QStringLiteral("the capture differs from what was sent near byte "
                                               "%1")
                                    .arg(checked)));
    hw.view.OnSend1(); // Stop
    QTRY_COMPARE_WITH_TIMEOUT(hw.view.m_nActiveSend.load(), 0, 10000);
    // The frame being written at Stop still counts once written, and its echo drains: wait until
    // the capture holds as many frames as the run counted, and stays so.
    const auto sentBytes = [&] { return qint64(hw.view.m_nSendCount.load()) * frame.size(); };
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(capture).size() == sentBytes(), 30000);
    QTest::qWait(1000);
    const qint64 sent = sentBytes();
    hw.view.OnCaptureStop();
    while (!reader.atEnd() && checkCapture()) {
    }
    const double elapsed = double(soak.elapsed()) / 1000;
    const Held after = HeldNow();
    // The heap's floor (its lowest look: bytes in flight only ever add) in the first and the last
    // quarter of the looks, against the bytes received between the two.
    const auto floorOf = [&](size_t from, size_t to) {
        return *std::min_element(
            samples.begin() + qsizetype(from), samples.begin() + qsizetype(to),
            [](const Sample& a, const Sample& b) { return a.heapBytes < b.heapBytes; });
    };
    QVERIFY2(samples.size() >= 8, "the soak is too short to judge its memory: 2 s at least");
    const size_t quarter = samples.size() / 4;
    const Sample early = floorOf(0, quarter);
    const Sample late = floorOf(samples.size() - quarter, samples.size());
    const double movedMiB = double(late.received - early.received) / (1 << 20);
    const qint64 growth = late.heapBytes - early.heapBytes;
    const qint64 allowed = kSoakHeapBytes + qint64(double(kSoakHeapPerMiB) * movedMiB);
    qInfo("soak of %.0f s: %lld bytes sent, %lld received, %.0f bytes/s each way; heap in use "
          "%lld bytes early on, %lld late, %.2f MiB received between: grew %lld bytes, %lld "
          "allowed; resident %lld KiB at a tenth of the way, peak %lld, at the end %lld; %d "
          "descriptors and %d threads before, %d and %d after",
          elapsed, sent, checked, double(checked) / elapsed, early.heapBytes, late.heapBytes,
          movedMiB, growth, allowed, settled.residentKiB, peakKiB, after.residentKiB,
          before.descriptors, before.threads, after.descriptors, after.threads);
    QCOMPARE(checked, sent);
    QCOMPARE(QFileInfo(capture).size(), sent);
    QVERIFY(sent > 0);
    // Capture stopped: its descriptor is gone; the send run's worker is idle, not ended.
    QCOMPARE(after.descriptors, before.descriptors - 1);
    QCOMPARE(after.threads, before.threads);
    QVERIFY2(growth <= allowed,
             qPrintable(QStringLiteral("the heap in use grew by %1 bytes while %2 MiB came back, "
                                       "%3 allowed")
                            .arg(growth)
                            .arg(movedMiB, 0, 'f', 2)
                            .arg(allowed)));
    hw.view.OnCloseCom();
}

QTEST_MAIN(TestHardware)
#include "test_hardware.moc"
