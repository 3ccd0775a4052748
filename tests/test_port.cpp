// Opening and closing the port from the form's selections, on a pty.
#include "MessageBoxRecorder.h"
#include "PtyPair.h"

#include "platform/comm/termios_map.h"
#include "terminal/SorvaneView.h"

#include <QDir>
#include <QtTest>

#include <termios.h>

namespace {

// A view with its lists filled and the default selections, not started (no workers).
struct PortView {
    CSorvaneView view;
    PortView() {
        view.CFormView::OnInitialUpdate();
        view.FillChoiceLists();
        view.m_cbBaudrate.SetCurSel(2);
        view.m_cbDataBits.SetCurSel(1);
        view.m_cbStopBits.SetCurSel(0);
        view.m_cbParity.SetCurSel(0);
        view.CreateSyncObjects();
    }
    ~PortView() {
        if (view.m_hComm.load())
            view.CloseComPort();
        view.ReleaseSyncObjects();
    }
};

int OpenDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

} // namespace

class TestPort : public QObject {
    Q_OBJECT
private slots:
    void defaultSelections();
    void rtsAndDtrTicked();
    void everyBaudItem_data();
    void everyBaudItem();
    void failedOpenLeavesNothing_data();
    void failedOpenLeavesNothing();
    void closeAfterTheDeviceVanished();
};

void TestPort::defaultSelections() {
    PtyPair pty;
    PortView port;
    port.view.m_strDevice = pty.SlaveName();
    QVERIFY(port.view.OpenComPort());
    HANDLE comm = port.view.m_hComm;
    QVERIFY(comm != nullptr);
    DCB dcb{};
    QVERIFY(GetCommState(comm, &dcb));
    QCOMPARE(dcb.BaudRate, DWORD(9600));
    QCOMPARE(dcb.ByteSize, BYTE(8));
    QCOMPARE(dcb.Parity, NOPARITY);
    QCOMPARE(dcb.StopBits, ONESTOPBIT);
    QCOMPARE(dcb.fParity, 1u);
    QCOMPARE(dcb.fBinary, 1u);
    QCOMPARE(dcb.fRtsControl, RTS_CONTROL_DISABLE);
    QCOMPARE(dcb.fDtrControl, DTR_CONTROL_DISABLE);
    QCOMPARE(dcb.fOutxCtsFlow + dcb.fOutxDsrFlow + dcb.fOutX + dcb.fInX, 0u);
    QCOMPARE(dcb.XonLim, WORD(100));
    // What the line holds, read through the fixture's own descriptor.
    termios held{};
    QCOMPARE(tcgetattr(pty.SlaveFd(), &held), 0);
    QCOMPARE(cfgetospeed(&held), speed_t(B9600));
    QCOMPARE(held.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
    QCOMPARE(held.c_iflag & (IXON | IXOFF), tcflag_t(0));
    QCOMPARE(held.c_lflag & ICANON, tcflag_t(0));

    QVERIFY(port.view.CloseComPort());
    QCOMPARE(port.view.m_hComm.load(), nullptr);
    QCOMPARE(port.view.m_osRead.hEvent, nullptr);
}

void TestPort::rtsAndDtrTicked() {
    PtyPair pty;
    PortView port;
    port.view.m_strDevice = pty.SlaveName();
    port.view.m_bRTS = 1;
    port.view.m_bDTR = 1;
    QVERIFY(port.view.OpenComPort());
    DCB dcb{};
    QVERIFY(GetCommState(port.view.m_hComm, &dcb));
    QCOMPARE(dcb.fRtsControl, RTS_CONTROL_ENABLE);
    QCOMPARE(dcb.fDtrControl, DTR_CONTROL_ENABLE);
    QCOMPARE(GetDcbFlags(dcb) & 0x3033, DWORD(0x1013));
}

void TestPort::everyBaudItem_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("baud");
    const quint32 bauds[] = {2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};
    for (int i = 0; i < 8; ++i)
        QTest::addRow("%u", bauds[i]) << i << bauds[i];
}

void TestPort::everyBaudItem() {
    QFETCH(int, index);
    QFETCH(quint32, baud);
    PtyPair pty;
    PortView port;
    port.view.m_strDevice = pty.SlaveName();
    port.view.m_cbBaudrate.SetCurSel(index);
    QVERIFY(port.view.OpenComPort());
    platform::TermiosImage held;
    QVERIFY(platform::ReadTermios(pty.SlaveFd(), held));
    QCOMPARE(held.ospeed, baud);
}

void TestPort::failedOpenLeavesNothing_data() {
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<int>("unselectedBox"); // 0: none; 1001..1004: that box has no selection
    QTest::newRow("missing device") << QByteArray("/dev/sorvane-missing") << 0;
    QTest::newRow("bare name not under /dev") << QByteArray("sorvane-missing") << 0;
    QTest::newRow("not a tty") << QByteArray("/dev/null") << 0;
    QTest::newRow("open elsewhere") << QByteArray("pty-twice") << 0;
    QTest::newRow("no baud rate") << QByteArray("pty") << 1001;
    QTest::newRow("no data bits") << QByteArray("pty") << 1002;
    QTest::newRow("no parity") << QByteArray("pty") << 1003;
    QTest::newRow("no stop bits") << QByteArray("pty") << 1004;
}

void TestPort::failedOpenLeavesNothing() {
    QFETCH(QByteArray, device);
    QFETCH(int, unselectedBox);
    PtyPair pty;
    PortView port;
    HANDLE other = nullptr;
    if (device == "pty-twice") {
        other = CreateFileA(pty.SlaveName().constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
        QVERIFY(other != INVALID_HANDLE_VALUE);
    }
    port.view.m_strDevice = device.startsWith("pty") ? pty.SlaveName() : device;
    if (unselectedBox) {
        CComboBox* boxes[] = {&port.view.m_cbBaudrate, &port.view.m_cbDataBits,
                              &port.view.m_cbParity, &port.view.m_cbStopBits};
        boxes[unselectedBox - 1001]->SetCurSel(-1);
    }
    const int descriptors = OpenDescriptors();
    const std::size_t handles = platform::OpenHandleCount();
    QVERIFY(!port.view.OpenComPort());
    QCOMPARE(port.view.m_hComm.load(), nullptr);
    QCOMPARE(port.view.m_osRead.hEvent, nullptr);
    QCOMPARE(port.view.m_osWrite.hEvent, nullptr);
    QCOMPARE(platform::OpenHandleCount(), handles);
    QCOMPARE(OpenDescriptors(), descriptors);
    if (other)
        CloseHandle(other);
}

void TestPort::closeAfterTheDeviceVanished() {
    auto pty = std::make_unique<PtyPair>();
    PortView port;
    port.view.m_strDevice = pty->SlaveName();
    QVERIFY(port.view.OpenComPort());
    pty.reset(); // the other end goes away
    const std::size_t handles = platform::OpenHandleCount();
    QVERIFY(port.view.CloseComPort());
    QCOMPARE(port.view.m_hComm.load(), nullptr);
    QCOMPARE(platform::OpenHandleCount(), handles - 3); // device and both overlapped events
}

QTEST_MAIN(TestPort)
#include "test_port.moc"
