// The serial layer on a real tty: a pseudo-terminal pair plays the device.
#include "PtyPair.h"

#include "platform/comm/comm.h"
#include "platform/comm/device_name.h"
#include "platform/comm/termios_map.h"
#include "platform/sync/sync.h"

#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The block the terminal builds with its default selections.
DCB DefaultBlock() {
    // Zero-initialising first leaves every field not set below at zero, so all flow control is off
    // (the DTR and RTS fields stay disabled) and each test only has to change the fields it is
    // about.
    DCB dcb{};
    dcb.DCBlength = sizeof(DCB);
    dcb.BaudRate = 9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = 1;
    dcb.fParity = 1;
    return dcb;
}

HANDLE Open(const QByteArray& name) {
    return CreateFileA(name.constData(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
}

// Reads through the layer until `count` bytes came or nothing arrived for a while.
QByteArray ReadAll(HANDLE comm, int count) {
    // The result may be shorter than count: the loop also stops once 3000 ms pass with no byte
    // queued, and a caller compares the result to learn whether everything came.
    QByteArray got;
    QElapsedTimer quiet;
    quiet.start();
    while (got.size() < count && quiet.elapsed() < 3000) {
        COMSTAT stat{};
        DWORD errors = 0;
        // Errors are ignored here; only the input queue size is used, and it decides both whether
        // to sleep and how much to ask for.
        ClearCommError(comm, &errors, &stat);
        if (stat.cbInQue == 0) {
            QThread::msleep(1);
            continue;
        }
        char buffer[512];
        DWORD read = 0;
        // Asks for no more than is queued and no more than the buffer holds. For example, 600
        // queued bytes come back as a read of 512 followed by a read of 88.
        ReadFile(comm, buffer, std::min<DWORD>(stat.cbInQue, 512), &read, nullptr);
        got.append(buffer, read);
        // The silence timer restarts only after data arrives, so a slow but steady stream never
        // hits the 3000 ms limit.
        quiet.restart();
    }
    return got;
}

// WaitCommEvent on a thread of its own, keeping what it returned.
struct BackgroundWait {
    // -1 means the wait has not returned yet. Tests poll this value and must join the thread
    // before the object is destroyed, because destroying a joinable std::thread terminates the
    // program.
    std::atomic<int> result{-1};
    std::atomic<DWORD> error{0};
    // Starts with bits set that no test expects, so a test that finds 0 knows the wait really
    // wrote the mask.
    DWORD mask = 0xFF;
    std::thread thread;
    explicit BackgroundWait(HANDLE comm)
        : thread([this, comm] {
              result = WaitCommEvent(comm, &mask, nullptr);
              // Read on the waiting thread straight after the call returns, so the value belongs
              // to the wait and not to whatever the test thread did in the meantime.
              error = GetLastError();
          }) {}
};

// The numbers of this process's descriptors open on `path`.
QSet<QString> DescriptorsOf(const QByteArray& path) {
    // Compares each /proc/self/fd link target with the path. This is Linux-specific, and only
    // descriptors whose target string matches `path` exactly are counted.
    QSet<QString> found;
    const QDir fds("/proc/self/fd");
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
        if (QFile::symLinkTarget(fds.filePath(fd)) == QString::fromLocal8Bit(path))
            found.insert(fd);
    return found;
}

int OpenDescriptorCount() {
    // A raw count of this process's open descriptors. Taking it before and after a failing open
    // shows whether that failure left a descriptor behind.
    return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

} // namespace

// QtTest runs each private slot as one test. A slot named X_data fills the table whose rows X then
// fetches with QFETCH.
class TestComm : public QObject {
    Q_OBJECT
private slots:
    void flagWordLayout();
    void blockToTermios_data();
    void blockToTermios();
    void refusedBlocks_data();
    void refusedBlocks();
    void deviceNames_data();
    void deviceNames();

    void ptyKeepsEverySpeed_data();
    void ptyKeepsEverySpeed();
    void ptyKeepsStopBitsAndRawMode();
    void ptyOpensWithAnyLineSetting();
    void refusedBlockLeavesPreviousSetting();

    void allByteValuesBothWays();
    void partialReadIsReportedAgainAtOnce();
    void writeWaitsForRoomInTheOutputQueue();
    void writeGivesUpAfterTheWriteTimeout();
    void waitingWriteEndsOnPurgeOrClose_data();
    void waitingWriteEndsOnPurgeOrClose();
    void txEmptyAfterAWrite();
    void purgeEmptiesTheQueues();

    void waitEndedByMaskChangeFromAnotherThread();
    void waitEndedByClose();
    void vanishedDeviceFailsAtOnce();
    void lostDeviceDeliversWhatItReceivedFirst();

    void missingDevice();
    void secondOpenFails();
    void notATty();
    void closedHandleNeverReachesAReusedDescriptor();
    void loopbackRoundTrip();
};

void TestComm::flagWordLayout() {
    DCB dcb{};
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    // fRtsControl occupies bits 12–13 of the flag word, so RTS_CONTROL_ENABLE (1) appears as
    // 0x1000.
    QCOMPARE(GetDcbFlags(dcb), DWORD{0x1000});
    dcb = DCB{};
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    // fDtrControl occupies bits 4–5, so DTR_CONTROL_ENABLE (1) appears as 0x0010.
    QCOMPARE(GetDcbFlags(dcb), DWORD{0x0010});
    dcb = DCB{};
    // 0xCCC3 has bits 0, 1, 6, 7, 10, 11, 14 and 15 set. The checks below expect the two-bit
    // control fields and the flow bits to come out zero, and only the seven single-bit flags named
    // to come out set.
    SetDcbFlags(dcb, 0xFFFFFFFF & 0xCCC3);
    QCOMPARE(dcb.fBinary + dcb.fParity, 2u);
    QCOMPARE(dcb.fOutxCtsFlow + dcb.fOutxDsrFlow + dcb.fDtrControl + dcb.fOutX + dcb.fInX +
                 dcb.fRtsControl,
             0u);
    QCOMPARE(dcb.fDsrSensitivity + dcb.fTXContinueOnXoff + dcb.fErrorChar + dcb.fNull +
                 dcb.fAbortOnError,
             5u);
}

void TestComm::blockToTermios_data() {
    QTest::addColumn<quint32>("baud");
    QTest::addColumn<int>("byteSize");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<quint32>("cflagSet");   // bits that must be set
    QTest::addColumn<quint32>("cflagClear"); // bits that must be clear
    QTest::addColumn<quint32>("iflagSet");

    const quint32 noFlow = 0x0003; // fBinary, fParity
    // In each row, flags is the raw flag word, and 0x0003 stands for the two bits named in noFlow.
    // cflagClear lists bits that the starting image below has set and that the conversion must
    // clear.
    QTest::newRow("defaults") << 9600u << 8 << 0 << 0 << noFlow << quint32(CS8 | CREAD | CLOCAL)
                              << quint32(PARENB | CSTOPB | CRTSCTS) << 0u;
    QTest::newRow("RTS and DTR enabled")
        << 9600u << 8 << 0 << 0 << (noFlow | 0x1010) << quint32(CS8) << quint32(CRTSCTS) << 0u;
    QTest::newRow("7 data bits") << 9600u << 7 << 0 << 0 << noFlow << quint32(CS7) << 0u << 0u;
    // Parity codes 0 to 4 are none, odd, even, mark and space. Mark and space use CMSPAR, and
    // PARODD picks mark over space.
    QTest::newRow("odd") << 9600u << 8 << 1 << 0 << noFlow << quint32(PARENB | PARODD)
                         << quint32(CMSPAR) << 0u;
    QTest::newRow("even") << 9600u << 8 << 2 << 0 << noFlow << quint32(PARENB)
                          << quint32(PARODD | CMSPAR) << 0u;
    QTest::newRow("mark") << 9600u << 8 << 3 << 0 << noFlow << quint32(PARENB | PARODD | CMSPAR)
                          << 0u << 0u;
    QTest::newRow("space") << 9600u << 8 << 4 << 0 << noFlow << quint32(PARENB | CMSPAR)
                           << quint32(PARODD) << 0u;
    QTest::newRow("two stop bits") << 9600u << 8 << 0 << 2 << noFlow << quint32(CSTOPB) << 0u << 0u;
    // 0x0004 is fOutxCtsFlow and 0x2000 is fRtsControl set to handshake. Either one alone is
    // expected to switch on CRTSCTS.
    QTest::newRow("CTS flow") << 9600u << 8 << 0 << 0 << (noFlow | 0x0004) << quint32(CRTSCTS) << 0u
                              << 0u;
    QTest::newRow("RTS handshake")
        << 9600u << 8 << 0 << 0 << (noFlow | 0x2000) << quint32(CRTSCTS) << 0u << 0u;
    // 0x0300 sets fOutX and fInX, which map to IXON and IXOFF. It is the only row where iflagSet
    // is not zero.
    QTest::newRow("XON/XOFF both ways") << 9600u << 8 << 0 << 0 << (noFlow | 0x0300) << 0u
                                        << quint32(CRTSCTS) << quint32(IXON | IXOFF);
    for (quint32 baud : {2400u, 4800u, 9600u, 14400u, 19200u, 38400u, 57600u, 115200u})
        QTest::addRow("%u baud", baud) << baud << 8 << 0 << 0 << noFlow << quint32(CS8) << 0u << 0u;
}

void TestComm::blockToTermios() {
    QFETCH(quint32, baud);
    QFETCH(int, byteSize);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(quint32, flags);
    QFETCH(quint32, cflagSet);
    QFETCH(quint32, cflagClear);
    QFETCH(quint32, iflagSet);

    DCB dcb = DefaultBlock();
    dcb.BaudRate = baud;
    dcb.ByteSize = static_cast<BYTE>(byteSize);
    dcb.Parity = static_cast<BYTE>(parity);
    dcb.StopBits = static_cast<BYTE>(stopBits);
    SetDcbFlags(dcb, flags);

    // Start from a cooked line, as a fresh tty is, with every flow control switched on.
    platform::TermiosImage image;
    image.iflag = ICRNL | IXON | IXOFF | INPCK | ISTRIP;
    image.oflag = OPOST | ONLCR;
    image.lflag = ICANON | ECHO | ISIG | IEXTEN;
    image.cflag = CS7 | PARENB | CSTOPB | CRTSCTS | HUPCL;
    // A true return means the block was accepted. The checks after it look only at the image,
    // which the call edits in place.
    QVERIFY(platform::DcbToTermios(dcb, image));

    QCOMPARE(image.ospeed, baud);
    QCOMPARE(image.ispeed, baud);
    QCOMPARE(image.cflag & cflagSet, cflagSet);
    QCOMPARE(image.cflag & cflagClear, 0u);
    // The rows use only byte sizes 7 and 8, so anything other than 7 must yield CS8. This also
    // proves the starting CS7 was replaced.
    QCOMPARE(image.cflag & CSIZE, quint32(byteSize == 7 ? CS7 : CS8));
    QCOMPARE(image.iflag & (IXON | IXOFF), iflagSet);
    // Raw mode: no translation, no echo, no signals, no line editing, parity not stripped.
    QCOMPARE(image.iflag & quint32(ICRNL | INPCK | ISTRIP), 0u);
    QCOMPARE(image.oflag & quint32(OPOST), 0u);
    QCOMPARE(image.lflag & quint32(ICANON | ECHO | ISIG | IEXTEN), 0u);
    QVERIFY(image.cflag & HUPCL); // untouched bits are kept
}

void TestComm::refusedBlocks_data() {
    QTest::addColumn<quint32>("baud");
    QTest::addColumn<int>("byteSize");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    // What a combo box without a selection puts in the block, and other impossible values.
    QTest::newRow("baud 0xFFFFFFFF") << 0xFFFFFFFFu << 8 << 0 << 0;
    QTest::newRow("baud 0") << 0u << 8 << 0 << 0;
    QTest::newRow("byte size 0xFF") << 9600u << 0xFF << 0 << 0;
    QTest::newRow("byte size 4") << 9600u << 4 << 0 << 0;
    QTest::newRow("byte size 9") << 9600u << 9 << 0 << 0;
    QTest::newRow("parity 0xFF") << 9600u << 8 << 0xFF << 0;
    QTest::newRow("parity 5") << 9600u << 8 << 5 << 0;
    QTest::newRow("stop bits 0xFF") << 9600u << 8 << 0 << 0xFF;
    // A StopBits value of 1 means one and a half stop bits. No row expects it to be mapped, so it
    // is refused like an invalid value.
    QTest::newRow("1.5 stop bits") << 9600u << 8 << 0 << 1;
}

void TestComm::refusedBlocks() {
    QFETCH(quint32, baud);
    QFETCH(int, byteSize);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    DCB dcb = DefaultBlock();
    dcb.BaudRate = baud;
    dcb.ByteSize = static_cast<BYTE>(byteSize);
    dcb.Parity = static_cast<BYTE>(parity);
    dcb.StopBits = static_cast<BYTE>(stopBits);
    platform::TermiosImage image;
    // CS7 acts as a marker: if it is still there after the refusal, the conversion wrote nothing.
    image.cflag = CS7;
    QVERIFY(!platform::DcbToTermios(dcb, image));
    QCOMPARE(image.cflag, quint32(CS7)); // untouched

    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    QVERIFY(comm != INVALID_HANDLE_VALUE);
    // The same block must also be refused by the layer on a real tty, with the parameter error
    // rather than a device error.
    QVERIFY(!SetCommState(comm, &dcb));
    QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
    CloseHandle(comm);
}

void TestComm::deviceNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("loopback");
    QTest::addColumn<QString>("path");
    QTest::newRow("COM1") << "COM1" << false << "/dev/ttyS0";
    QTest::newRow("com12") << "com12" << false << "/dev/ttyS11";
    QTest::newRow("\\\\.\\COM3") << "\\\\.\\COM3" << false << "/dev/ttyS2";
    QTest::newRow("bare name") << "ttyUSB0" << false << "/dev/ttyUSB0";
    // A name counts as COMn only for n of 1 and up. COM0 and COMX are treated like any other bare
    // name and get "/dev/" put in front.
    QTest::newRow("COM0 is a bare name") << "COM0" << false << "/dev/COM0";
    QTest::newRow("COMX is a bare name") << "COMX" << false << "/dev/COMX";
    QTest::newRow("path") << "/dev/pts/3" << false << "/dev/pts/3";
    QTest::newRow("loopback") << "loop://" << true << "";
}

void TestComm::deviceNames() {
    QFETCH(QString, typed);
    QFETCH(bool, loopback);
    QFETCH(QString, path);
    auto where = platform::ResolveDeviceName(typed.toStdString());
    if (!where)
        QFAIL("the name was refused");
    QCOMPARE(where->loopback, loopback);
    QCOMPARE(QString::fromStdString(where->path), path);
    // An empty name must be refused. This is checked again on every row, whatever the row itself
    // resolved.
    QVERIFY(!platform::ResolveDeviceName(""));
}

void TestComm::ptyKeepsEverySpeed_data() {
    QTest::addColumn<quint32>("baud");
    for (quint32 baud : {2400u, 4800u, 9600u, 14400u, 19200u, 38400u, 57600u, 115200u})
        QTest::addRow("%u", baud) << baud;
}

void TestComm::ptyKeepsEverySpeed() {
    QFETCH(quint32, baud);
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    QVERIFY(comm != INVALID_HANDLE_VALUE);
    DCB dcb = DefaultBlock();
    dcb.BaudRate = baud;
    QVERIFY(SetCommState(comm, &dcb));
    platform::TermiosImage held;
    // Reads the speed straight from the slave descriptor, so the test sees what the kernel holds
    // and not only what the layer remembers.
    QVERIFY(platform::ReadTermios(pty.SlaveFd(), held));
    QCOMPARE(held.ospeed, baud);
    DCB back{};
    // A fresh block filled by the layer must report the same speed, checking the way back from
    // termios as well.
    QVERIFY(GetCommState(comm, &back));
    QCOMPARE(back.BaudRate, baud);
    CloseHandle(comm);
}

void TestComm::ptyKeepsStopBitsAndRawMode() {
    PtyPair pty;
    // Leave the line cooked, so raw mode is the layer's doing.
    termios cooked{};
    tcgetattr(pty.SlaveFd(), &cooked);
    cooked.c_lflag |= ICANON | ECHO;
    cooked.c_oflag |= OPOST;
    tcsetattr(pty.SlaveFd(), TCSANOW, &cooked);

    HANDLE comm = Open(pty.SlaveName());
    DCB dcb = DefaultBlock();
    dcb.StopBits = TWOSTOPBITS;
    QVERIFY(SetCommState(comm, &dcb));
    termios held{};
    QCOMPARE(tcgetattr(pty.SlaveFd(), &held), 0);
    QVERIFY(held.c_cflag & CSTOPB);
    // Every flag checked here was switched on, or is on by default, before the open. Seeing all of
    // them off shows that SetCommState put the line in raw mode.
    QCOMPARE(held.c_lflag & (ICANON | ECHO | ISIG), 0u);
    QCOMPARE(held.c_oflag & OPOST, 0u);
    QCOMPARE(held.c_iflag & (ICRNL | IXON), 0u);
    CloseHandle(comm);
    // Closing restores the line as it was found.
    QCOMPARE(tcgetattr(pty.SlaveFd(), &held), 0);
    // Only ICANON is checked after the close, as the sign that the cooked setting from before the
    // open came back.
    QVERIFY(held.c_lflag & ICANON);
}

void TestComm::ptyOpensWithAnyLineSetting() {
    // A pty may keep 8 bits and no parity whatever is asked; that is not a failure.
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    DCB dcb = DefaultBlock();
    dcb.ByteSize = 7;
    dcb.Parity = EVENPARITY;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    QVERIFY(SetCommState(comm, &dcb));
    QVERIFY(EscapeCommFunction(comm, CLRDTR)); // no modem lines on a pty: nothing to do
    CloseHandle(comm);
}

void TestComm::refusedBlockLeavesPreviousSetting() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    DCB dcb = DefaultBlock();
    dcb.BaudRate = 57600;
    QVERIFY(SetCommState(comm, &dcb));
    dcb.BaudRate = 0xFFFFFFFF;
    // Refused because of the baud rate alone. The kernel must still hold the 57600 set one step
    // earlier.
    QVERIFY(!SetCommState(comm, &dcb));
    platform::TermiosImage held;
    QVERIFY(platform::ReadTermios(pty.SlaveFd(), held));
    QCOMPARE(held.ospeed, 57600u);
    CloseHandle(comm);
}

void TestComm::allByteValuesBothWays() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    DCB dcb = DefaultBlock();
    QVERIFY(SetCommState(comm, &dcb));
    SetCommMask(comm, EV_RXCHAR | EV_TXEMPTY);
    QByteArray all;
    // All 256 byte values, control bytes included. The default block has no XON/XOFF, and raw mode
    // has no CR or NL translation, so every byte has to pass unchanged.
    for (int i = 0; i < 256; ++i)
        all.append(char(i));

    DWORD written = 0;
    QVERIFY(WriteFile(comm, all.constData(), DWORD(all.size()), &written, nullptr));
    QCOMPARE(written, DWORD(all.size()));
    QCOMPARE(pty.Read(all.size()), all);

    QVERIFY(pty.Write(all + all));
    // 512 bytes toward the layer, twice the size of the 256 sent the other way.
    QCOMPARE(ReadAll(comm, 512), all + all); // the master stays open until all is read
    CloseHandle(comm);
}

void TestComm::partialReadIsReportedAgainAtOnce() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    SetCommMask(comm, EV_RXCHAR);
    QByteArray payload(600, 'x');
    QVERIFY(pty.Write(payload));
    COMSTAT stat{};
    // QTRY_COMPARE polls until all 600 bytes are queued. Waiting for this first means the event
    // below cannot fire on only part of the payload.
    QTRY_COMPARE((ClearCommError(comm, nullptr, &stat), stat.cbInQue), DWORD(600));
    DWORD mask = 0;
    QVERIFY(WaitCommEvent(comm, &mask, nullptr));
    QCOMPARE(mask, EV_RXCHAR);
    char buffer[512];
    DWORD read = 0;
    QVERIFY(ReadFile(comm, buffer, 512, &read, nullptr));
    QCOMPARE(read, DWORD(512));
    // Nothing more arrives, yet the rest is reported at once.
    mask = 0;
    // No new byte has arrived, yet 88 bytes (600 − 512) are still queued, so EV_RXCHAR must be
    // reported again right away instead of waiting for more input.
    QVERIFY(WaitCommEvent(comm, &mask, nullptr));
    QCOMPARE(mask, EV_RXCHAR);
    ClearCommError(comm, nullptr, &stat);
    QCOMPARE(stat.cbInQue, DWORD(88));
    CloseHandle(comm);
}

void TestComm::writeWaitsForRoomInTheOutputQueue() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    // Sets an output queue of 4096 bytes. The checks below hold the layer to that limit while a
    // write is blocked.
    QVERIFY(SetupComm(comm, 4096, 4096));
    // Far more than the pty and the queue hold: the write can finish only as the peer reads.
    QByteArray payload(512 * 1024, 0);
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char('a' + i % 26);
    std::atomic<int> result{-1};
    DWORD written = 0;
    std::thread writer([&] {
        result = WriteFile(comm, payload.constData(), DWORD(payload.size()), &written, nullptr);
    });
    QTest::qWait(200);
    // Still -1 after 200 ms means WriteFile is blocked rather than having buffered the whole 512
    // KiB.
    QCOMPARE(result.load(), -1); // waiting for room
    COMSTAT stat{};
    QVERIFY(ClearCommError(comm, nullptr, &stat));
    QVERIFY(stat.cbOutQue > 0);
    QVERIFY2(stat.cbOutQue <= 4096, "output piled up past the queue's size");
    // This read is what lets the blocked writer finish. The join has to come after it, or both
    // threads wait on each other.
    QCOMPARE(pty.Read(payload.size()), payload); // in order, none lost or doubled
    writer.join();
    QCOMPARE(result.load(), TRUE);
    QCOMPARE(written, DWORD(payload.size()));
    // The queue may drain a little after WriteFile returns, so the test polls until it reaches
    // zero.
    QTRY_COMPARE((ClearCommError(comm, nullptr, &stat), stat.cbOutQue), DWORD(0));
    CloseHandle(comm);
}

void TestComm::writeGivesUpAfterTheWriteTimeout() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    // In field order, these are read interval, read multiplier, read constant, write multiplier
    // and write constant. Only the 300 ms write constant matters here.
    COMMTIMEOUTS timeouts{0xFFFFFFFF, 0, 0, 0, 300};
    QVERIFY(SetCommTimeouts(comm, &timeouts));
    const QByteArray payload(256 * 1024, 'w'); // nobody reads
    DWORD written = 0;
    QVERIFY(!WriteFile(comm, payload.constData(), DWORD(payload.size()), &written, nullptr));
    QCOMPARE(GetLastError(), ERROR_TIMEOUT);
    // The call fails, yet it still reports the part that was handed over, which is more than
    // nothing and less than everything.
    QVERIFY(written > 0); // what the kernel and the queue took
    QVERIFY(written < DWORD(payload.size()));
    // Nothing beyond what was handed over reaches the peer later.
    QVERIFY(pty.Read(payload.size(), 500).size() <= qsizetype(written));
    CloseHandle(comm);
}

void TestComm::waitingWriteEndsOnPurgeOrClose_data() {
    QTest::addColumn<bool>("close");
    QTest::addColumn<DWORD>("error");
    // Each way of cutting short a blocked write has its own error: a purge aborts the write, while
    // a close makes the handle invalid under it.
    QTest::newRow("purge") << false << ERROR_OPERATION_ABORTED;
    QTest::newRow("close") << true << ERROR_INVALID_HANDLE;
}

void TestComm::waitingWriteEndsOnPurgeOrClose() {
    QFETCH(bool, close);
    QFETCH(DWORD, error);
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    const QByteArray payload(256 * 1024, 'p'); // no write time-out, nobody reads
    std::atomic<int> result{-1};
    std::atomic<DWORD> failure{0};
    std::thread writer([&] {
        DWORD written = 0;
        result = WriteFile(comm, payload.constData(), DWORD(payload.size()), &written, nullptr);
        failure = GetLastError();
    });
    QTest::qWait(100);
    // Checks that the writer is really blocked before it is interrupted. Otherwise the test would
    // not be testing an interruption at all.
    QCOMPARE(result.load(), -1);
    if (close)
        QVERIFY(CloseHandle(comm));
    else
        QVERIFY(PurgeComm(comm, PURGE_TXABORT | PURGE_TXCLEAR));
    writer.join();
    QCOMPARE(result.load(), FALSE);
    QCOMPARE(failure.load(), error);
    // In the close row the handle is already gone, so it is closed only after a purge.
    if (!close)
        CloseHandle(comm);
}

void TestComm::txEmptyAfterAWrite() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    SetCommMask(comm, EV_RXCHAR | EV_TXEMPTY);
    DWORD written = 0;
    QVERIFY(WriteFile(comm, "hello", 5, &written, nullptr));
    DWORD mask = 0;
    QVERIFY(WaitCommEvent(comm, &mask, nullptr));
    // Nothing was received, so only EV_TXEMPTY may be reported, even though EV_RXCHAR is in the
    // mask too.
    QCOMPARE(mask, EV_TXEMPTY);
    QCOMPARE(pty.Read(5), QByteArray("hello"));
    CloseHandle(comm);
}

void TestComm::purgeEmptiesTheQueues() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    QVERIFY(pty.Write("stale bytes"));
    COMSTAT stat{};
    // 11 is the length of "stale bytes". Waiting until all of it is queued keeps it from arriving
    // after the purge.
    QTRY_COMPARE((ClearCommError(comm, nullptr, &stat), stat.cbInQue), DWORD(11));
    QVERIFY(PurgeComm(comm, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR));
    ClearCommError(comm, nullptr, &stat);
    QCOMPARE(stat.cbInQue, DWORD(0));
    QCOMPARE(stat.cbOutQue, DWORD(0));
    QVERIFY(pty.Write("fresh"));
    // Only the five bytes sent after the purge may come back, which shows none of the stale input
    // survived.
    QCOMPARE(ReadAll(comm, 5), QByteArray("fresh"));
    CloseHandle(comm);
}

void TestComm::waitEndedByMaskChangeFromAnotherThread() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    SetCommMask(comm, EV_RXCHAR);
    BackgroundWait wait(comm);
    QTest::qWait(50);
    QCOMPARE(wait.result.load(), -1);
    // Changing the mask from another thread must end the pending wait with success and an empty
    // mask. The empty mask overwrites the 0xFF that BackgroundWait starts with.
    QVERIFY(SetCommMask(comm, 0));
    wait.thread.join();
    QCOMPARE(wait.result.load(), TRUE);
    QCOMPARE(wait.mask, DWORD(0));
    CloseHandle(comm);
}

void TestComm::waitEndedByClose() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    SetCommMask(comm, EV_RXCHAR);
    BackgroundWait wait(comm);
    QTest::qWait(50);
    // The handle is never closed again later in this test: after this call it is no longer valid.
    QVERIFY(CloseHandle(comm));
    wait.thread.join();
    QCOMPARE(wait.result.load(), FALSE);
    QCOMPARE(wait.error.load(), ERROR_INVALID_HANDLE);
}

void TestComm::vanishedDeviceFailsAtOnce() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    SetCommMask(comm, EV_RXCHAR);
    BackgroundWait wait(comm);
    QTest::qWait(50);
    pty.CloseMaster();
    // With both ends of the pty closed, the layer's descriptor sees a hang-up. That ends the
    // pending wait with ERROR_DEVICE_REMOVED.
    pty.CloseSlave();
    wait.thread.join();
    QCOMPARE(wait.result.load(), FALSE);
    QCOMPARE(wait.error.load(), ERROR_DEVICE_REMOVED);
    QElapsedTimer timer;
    timer.start();
    DWORD mask = 0;
    QVERIFY(!WaitCommEvent(comm, &mask, nullptr)); // again, at once
    QCOMPARE(GetLastError(), ERROR_DEVICE_REMOVED);
    // The layer keeps the kernel's own reason next to its code, so the hang-up's EIO can still be
    // read afterwards.
    QCOMPARE(platform::LastSystemError(), EIO); // what the kernel said of the hang-up
    COMSTAT stat{};
    QVERIFY(!ClearCommError(comm, nullptr, &stat));
    DWORD written = 0;
    QVERIFY(!WriteFile(comm, "x", 1, &written, nullptr));
    QCOMPARE(GetLastError(), ERROR_DEVICE_REMOVED);
    QCOMPARE(platform::LastSystemError(), EIO);
    // Every call after the hang-up must fail at once. Together they must take well under a second,
    // so none of them waits for a timeout.
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(CloseHandle(comm));
}

void TestComm::lostDeviceDeliversWhatItReceivedFirst() {
    PtyPair pty;
    HANDLE comm = Open(pty.SlaveName());
    SetCommMask(comm, EV_RXCHAR);
    QByteArray last(3000, 0);
    for (int i = 0; i < last.size(); ++i)
        last[i] = char(i * 7);
    QVERIFY(pty.Write(last));
    COMSTAT stat{};
    QTRY_COMPARE((ClearCommError(comm, nullptr, &stat), stat.cbInQue), DWORD(last.size()));
    pty.CloseMaster();
    pty.CloseSlave();
    // Once the layer has seen the hang-up, calls that need the line fail...
    QTRY_VERIFY(!EscapeCommFunction(comm, CLRDTR) && GetLastError() == ERROR_DEVICE_REMOVED);
    // ...but what came before it is reported and read first.
    DWORD mask = 0;
    QVERIFY(WaitCommEvent(comm, &mask, nullptr));
    QCOMPARE(mask, EV_RXCHAR);
    QVERIFY(ClearCommError(comm, nullptr, &stat));
    QCOMPARE(stat.cbInQue, DWORD(last.size()));
    QCOMPARE(ReadAll(comm, last.size()), last);
    // Once the queued bytes are gone, the removal is reported from then on.
    QVERIFY(!WaitCommEvent(comm, &mask, nullptr));
    QCOMPARE(GetLastError(), ERROR_DEVICE_REMOVED);
    QVERIFY(!ClearCommError(comm, nullptr, &stat));
    QVERIFY(CloseHandle(comm));
}

void TestComm::missingDevice() {
    const int before = OpenDescriptorCount();
    QCOMPARE(Open("/dev/sorvane-no-such-device"), INVALID_HANDLE_VALUE);
    QCOMPARE(GetLastError(), ERROR_FILE_NOT_FOUND);
    // An empty name fails as not found, and neither this failure nor the one above leaves a
    // descriptor open.
    QCOMPARE(Open(""), INVALID_HANDLE_VALUE);
    QCOMPARE(GetLastError(), ERROR_FILE_NOT_FOUND);
    QCOMPARE(OpenDescriptorCount(), before);
    // A failure without a code of its own keeps the system's reason, and its words.
    QCOMPARE(Open(QDir::tempPath().toUtf8()), INVALID_HANDLE_VALUE);
    QCOMPARE(GetLastError(), ERROR_GEN_FAILURE);
    QCOMPARE(platform::LastSystemError(), EISDIR);
    // (Their language follows the locale: test_commands shows that for the box.)
    QCOMPARE(platform::CommErrorText(GetLastError(), platform::LastSystemError()),
             platform::SystemErrorText(EISDIR) + ".");
    SetLastError(ERROR_GEN_FAILURE); // a later error without a reason does not inherit it
    // Setting an error code directly clears any system reason kept from an earlier failure.
    QCOMPARE(platform::LastSystemError(), 0);
    QCOMPARE(platform::CommErrorText(ERROR_GEN_FAILURE),
             std::string("The device reported an error."));
}

void TestComm::secondOpenFails() {
    PtyPair pty;
    HANDLE first = Open(pty.SlaveName());
    QVERIFY(first != INVALID_HANDLE_VALUE);
    QCOMPARE(Open(pty.SlaveName()), INVALID_HANDLE_VALUE);
    // The first handle holds the device exclusively, so a second open is refused for as long as
    // the first one is open.
    QCOMPARE(GetLastError(), ERROR_SHARING_VIOLATION);
    CloseHandle(first);
    HANDLE again = Open(pty.SlaveName()); // free once closed
    QVERIFY(again != INVALID_HANDLE_VALUE);
    CloseHandle(again);
}

void TestComm::notATty() {
    HANDLE comm = Open("/dev/null");
    // Opening /dev/null succeeds; only the first call that needs a terminal fails, and it reports
    // ERROR_NOT_SUPPORTED.
    QVERIFY(comm != INVALID_HANDLE_VALUE); // opens, as any file would
    DCB dcb = DefaultBlock();
    QVERIFY(!SetCommState(comm, &dcb));
    QCOMPARE(GetLastError(), ERROR_NOT_SUPPORTED);
    QVERIFY(CloseHandle(comm));
}

void TestComm::closedHandleNeverReachesAReusedDescriptor() {
    PtyPair pty;
    const QSet<QString> before = DescriptorsOf(pty.SlaveName());
    HANDLE comm = Open(pty.SlaveName());
    QSet<QString> layers = DescriptorsOf(pty.SlaveName()) - before;
    // Exactly one new descriptor on the slave means that number is the one the handle used.
    QCOMPARE(layers.size(), 1);
    const int layerFd = layers.values().first().toInt();
    QVERIFY(CloseHandle(comm));
    // Files take the freed numbers until one holds the very number the handle used.
    std::vector<int> files;
    // POSIX open returns the lowest free number, so the freed one comes back soon. The loop stops
    // when it does, and gives up after 64 files.
    while (files.size() < 64 && (files.empty() || files.back() != layerFd)) {
        files.push_back(::open(QDir::temp().filePath("sorvane-reuse").toLocal8Bit().constData(),
                               O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    }
    QCOMPARE(files.back(), layerFd);
    DWORD written = 0;
    // The handle is stale. If the layer still used the old number, the bytes would land in the
    // temp file that now holds it.
    QVERIFY(!WriteFile(comm, "oops", 4, &written, nullptr));
    QCOMPARE(GetLastError(), ERROR_INVALID_HANDLE);
    DWORD mask = 0;
    QVERIFY(!WaitCommEvent(comm, &mask, nullptr));
    QVERIFY(!CloseHandle(comm));
    struct stat info{};
    QCOMPARE(::fstat(layerFd, &info), 0);
    // Each open truncated the file, so size 0 shows that no call on the stale handle wrote through
    // the reused number.
    QCOMPARE(info.st_size, off_t(0)); // nothing reached the file behind the old number
    for (int fd : files)
        ::close(fd);
    QFile::remove(QDir::temp().filePath("sorvane-reuse"));
}

void TestComm::loopbackRoundTrip() {
    HANDLE comm = Open("loop://");
    QVERIFY(comm != INVALID_HANDLE_VALUE);
    DCB dcb{};
    // The loopback accepts GetCommState before any SetCommState, just as a real device would.
    QVERIFY(GetCommState(comm, &dcb));
    dcb = DefaultBlock();
    QVERIFY(SetCommState(comm, &dcb));
    SetCommMask(comm, EV_RXCHAR);
    DWORD written = 0;
    QVERIFY(WriteFile(comm, "ping\r\n", 6, &written, nullptr));
    DWORD mask = 0;
    QVERIFY(WaitCommEvent(comm, &mask, nullptr));
    QCOMPARE(mask, EV_RXCHAR);
    QCOMPARE(ReadAll(comm, 6), QByteArray("ping\r\n"));
    QVERIFY(CloseHandle(comm));
}

// Builds a main that runs TestComm without a GUI application. The .moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestComm)
#include "test_comm.moc"
