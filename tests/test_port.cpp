// Opening and closing the port from the form's selections, on a pty.
#include "MessageBoxRecorder.h"
#include "PtyPair.h"
#include "ViewFixture.h"

#include "platform/ui/widgets.h"

#include "platform/comm/termios_map.h"
#include "terminal/SorvaneView.h"

#include <QDir>
#include <QLineEdit>
#include <QtTest>

#include <mutex>
#include <optional>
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

// What the view asks of the layer, call by call, as the layer sees it.
struct Observed {
    QByteArray name;
    DWORD value;
    DWORD value2;
};
std::mutex g_observedLock;
QList<Observed> g_observed;
std::optional<DWORD> g_reportedFlags; // flag bits the "driver" reports in GetCommState
std::optional<DWORD> g_appliedRate;   // the speed the "driver" puts on the line instead
COMMTIMEOUTS g_timeouts{};
DWORD g_stateFlags = 0; // the flag word SetCommState was given

void Observe(platform::CommCall& call) {
    std::lock_guard guard(g_observedLock);
    const QByteArray name(call.name);
    if (name == "GetCommState" && g_reportedFlags)
        SetDcbFlags(*call.dcb, *g_reportedFlags);
    if (name == "SetCommState applied" && g_appliedRate)
        call.dcb->BaudRate = *g_appliedRate;
    if (name == "SetCommState")
        g_stateFlags = GetDcbFlags(*call.dcb);
    if (name == "SetCommTimeouts")
        g_timeouts = *call.timeouts;
    g_observed.append({name, call.value, call.value2});
}

// Watches the layer for the life of the object.
struct LayerWatch {
    explicit LayerWatch(std::optional<DWORD> reportedFlags = std::nullopt,
                        std::optional<DWORD> appliedRate = std::nullopt) {
        g_observed.clear();
        g_reportedFlags = reportedFlags;
        g_appliedRate = appliedRate;
        platform::SetCommCallObserver(Observe);
    }
    ~LayerWatch() {
        platform::SetCommCallObserver(nullptr);
        g_appliedRate.reset();
    }
    QStringList Calls() {
        std::lock_guard guard(g_observedLock);
        QStringList calls;
        for (const Observed& call : g_observed)
            calls << QString("%1(%2)").arg(QString(call.name)).arg(call.value, 0, 16);
        return calls;
    }
    void Clear() {
        std::lock_guard guard(g_observedLock);
        g_observed.clear();
    }
};

int OpenDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// `text` typed over whatever a line box's field holds, as a user types it.
void TypeInto(CSorvaneView& view, int id, const QString& text) {
    auto* combo = view.findChild<platform::ui::ComboBoxControl*>(QString("control%1").arg(id));
    QVERIFY(combo);
    combo->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(combo->lineEdit(), text);
}

} // namespace

class TestPort : public QObject {
    Q_OBJECT
private slots:
    void defaultSelections();
    void rtsAndDtrTicked();
    void everyBaudItem_data();
    void everyBaudItem();
    void typedLineText_data();
    void typedLineText();
    void rateTheDriverSetInstead_data();
    void rateTheDriverSetInstead();
    void failedOpenLeavesNothing_data();
    void failedOpenLeavesNothing();
    void closeAfterTheDeviceVanished();
    void openAsksTheLayerForQueuesTimeoutsAndMask();
    void flagBitsTheDriverReportsSurvive_data();
    void flagBitsTheDriverReportsSurvive();
    void closeInOrder();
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
    const quint32 bauds[] = {2400,   4800,   9600,   14400,   19200,   38400,   57600,   115200,
                             230400, 460800, 921600, 1000000, 1500000, 2000000, 3000000, 4000000};
    for (int i = 0; i < int(std::size(bauds)); ++i)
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

void TestPort::typedLineText_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("rate");      // the speed the port opens at; 0: refused
    QTest::addColumn<QByteArray>("reason"); // the refusal's second line
    const QByteArray notARate = " is not a baud rate: type a whole number from 1 to 2147483647.";
    const int baud = IDC_COMBO_BAUDRATE;
    QTest::newRow("a rate in no list") << baud << "250000" << 250000u << QByteArray();
    QTest::newRow("MIDI") << baud << "31250" << 31250u << QByteArray();
    QTest::newRow("a boot ROM's") << baud << "74880" << 74880u << QByteArray();
    QTest::newRow("blanks around it") << baud << " 250000 " << 250000u << QByteArray();
    QTest::newRow("leading zero") << baud << "0921600" << 921600u << QByteArray();
    QTest::newRow("an item typed") << baud << "1500000" << 1500000u << QByteArray();
    QTest::newRow("letters") << baud << "fast" << 0u << "\"" + QByteArray("fast") + "\"" + notARate;
    QTest::newRow("zero") << baud << "0" << 0u << "\"" + QByteArray("0") + "\"" + notARate;
    QTest::newRow("minus") << baud << "-9600" << 0u << "\"" + QByteArray("-9600") + "\"" + notARate;
    QTest::newRow("plus") << baud << "+9600" << 0u << "\"" + QByteArray("+9600") + "\"" + notARate;
    QTest::newRow("beyond 31 bits")
        << baud << "2147483648" << 0u << "\"" + QByteArray("2147483648") + "\"" + notARate;
    QTest::newRow("beyond 64 bits") << baud << "99999999999999999999" << 0u
                                    << "\"" + QByteArray("99999999999999999999") + "\"" + notARate;
    QTest::newRow("a fraction") << baud << "12.5" << 0u
                                << "\"" + QByteArray("12.5") + "\"" + notARate;
    QTest::newRow("a space inside")
        << baud << "250 000" << 0u << "\"" + QByteArray("250 000") + "\"" + notARate;
    QTest::newRow("nothing") << baud << "" << 0u << "\"" + QByteArray("") + "\"" + notARate;
    QTest::newRow("data bits 7") << int(IDC_COMBO_DATABITS) << "7" << 9600u << QByteArray();
    QTest::newRow("data bits 9") << int(IDC_COMBO_DATABITS) << "9" << 0u
                                 << "\"" + QByteArray("9") +
                                        "\" is not a number of data bits: choose 7 or 8.";
    QTest::newRow("stop bits 1.5")
        << int(IDC_COMBO_STOPBITS) << "1.5" << 0u
        << "\"" + QByteArray("1.5") + "\" is not a number of stop bits: choose 1 or 2.";
    QTest::newRow("stop bits x") << int(IDC_COMBO_STOPBITS) << "x" << 0u
                                 << "\"" + QByteArray("x") +
                                        "\" is not a number of stop bits: choose 1 or 2.";
    QTest::newRow("parity in lower case")
        << int(IDC_COMBO_PARITY) << "odd" << 9600u << QByteArray();
    QTest::newRow("mark parity") << int(IDC_COMBO_PARITY) << "Mark" << 0u
                                 << "\"" + QByteArray("Mark") +
                                        "\" is not a parity: choose one from the Parity list.";
}

// What a line box shows is what the port gets: a whole number typed into the Baudrate field is
// the rate; any text that names none of a box's items is refused by name, and nothing opens.
void TestPort::typedLineText() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(quint32, rate);
    QFETCH(QByteArray, reason);
    StartedView fixture(false);
    TypeInto(fixture.view, id, typed);
    const int descriptors = OpenDescriptors();
    const bool opened = fixture.Open();
    if (rate == 0) {
        QVERIFY(!opened);
        QCOMPARE(fixture.boxes.Count(), 1);
        QCOMPARE(fixture.boxes.LastText(), "Can not Open Com Port!\n" + reason);
        QCOMPARE(OpenDescriptors(), descriptors);
        QCOMPARE(fixture.view.GetDlgItemText(id), typed.toUtf8()); // shown as typed, still
        return;
    }
    QVERIFY2(opened, fixture.boxes.LastText().constData());
    platform::TermiosImage held;
    QVERIFY(platform::ReadTermios(fixture.pty.SlaveFd(), held));
    QCOMPARE(held.ospeed, rate);
    fixture.view.OnCloseCom();
}

void TestPort::rateTheDriverSetInstead_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("applied"); // what the driver reports having set
    QTest::addColumn<bool>("opens");
    // A 16550 whose clock tops out at 115200 keeps the line's rate, or 9600, and says nothing.
    QTest::newRow("a UART's fallback") << "230400" << 9600u << false;
    QTest::newRow("its old rate kept") << "1500000" << 115200u << false;
    // Drivers that report what their divisor makes are a little off, within what a line frames.
    QTest::newRow("a divisor's rounding") << "921600" << 923077u << true;
    QTest::newRow("2 % slow") << "250000" << 245000u << true;
    QTest::newRow("2 % fast") << "250000" << 255000u << true;
    QTest::newRow("beyond 2 % slow") << "250000" << 244999u << false;
    QTest::newRow("beyond 2 % fast") << "250000" << 255001u << false;
}

// The rate the driver put on the line is read back: another one fails the open with both named,
// the line as it was before, and nothing left open.
void TestPort::rateTheDriverSetInstead() {
    QFETCH(QString, typed);
    QFETCH(quint32, applied);
    QFETCH(bool, opens);
    StartedView fixture(false);
    TypeInto(fixture.view, IDC_COMBO_BAUDRATE, typed);
    platform::TermiosImage before;
    QVERIFY(platform::ReadTermios(fixture.pty.SlaveFd(), before));
    const int descriptors = OpenDescriptors();
    bool opened = false;
    {
        LayerWatch driver(std::nullopt, applied);
        opened = fixture.Open();
    }
    if (opens) {
        QVERIFY2(opened, fixture.boxes.LastText().constData());
        QCOMPARE(fixture.boxes.Count(), 0);
        DCB dcb{};
        QVERIFY(GetCommState(fixture.view.m_hComm, &dcb));
        QCOMPARE(dcb.BaudRate, DWORD(applied)); // what the line runs at
        fixture.view.OnCloseCom();
        return;
    }
    QVERIFY(!opened);
    QCOMPARE(fixture.boxes.LastText(), "Can not Open Com Port!\nThe device cannot run at " +
                                           typed.toUtf8() + " baud: its driver set " +
                                           QByteArray::number(applied) + " baud instead.");
    QCOMPARE(OpenDescriptors(), descriptors);
    platform::TermiosImage after;
    QVERIFY(platform::ReadTermios(fixture.pty.SlaveFd(), after));
    QCOMPARE(after.ospeed, before.ospeed);
    QVERIFY(fixture.view.GetDlgItem(IDC_BUTTON_OPEN)->isEnabled());
    QVERIFY(!fixture.view.GetDlgItem(IDC_BUTTON_CLOSE)->isEnabled());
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

void TestPort::openAsksTheLayerForQueuesTimeoutsAndMask() {
    PtyPair pty;
    PortView port;
    port.view.m_strDevice = pty.SlaveName();
    LayerWatch watch;
    QVERIFY(port.view.OpenComPort());
    QCOMPARE(watch.Calls(),
             QStringList({"SetCommMask(5)", "SetupComm(1000)", "PurgeComm(f)", "SetCommTimeouts(0)",
                          "GetCommState(0)", "SetCommState(0)", "SetCommState applied(0)"}));
    QCOMPARE(g_observed[1].value2, DWORD(4096)); // both queues 4096 bytes
    // The timeouts as given, and as the layer now holds them.
    COMMTIMEOUTS held{};
    QVERIFY(GetCommTimeouts(port.view.m_hComm, &held));
    for (const COMMTIMEOUTS& timeouts : {g_timeouts, held}) {
        QCOMPARE(timeouts.ReadIntervalTimeout, 0xFFFFFFFFu);
        QCOMPARE(timeouts.ReadTotalTimeoutMultiplier, 0u);
        QCOMPARE(timeouts.ReadTotalTimeoutConstant, 10000u);
        QCOMPARE(timeouts.WriteTotalTimeoutMultiplier, 0u);
        QCOMPARE(timeouts.WriteTotalTimeoutConstant, 10000u);
    }
}

void TestPort::flagBitsTheDriverReportsSurvive_data() {
    QTest::addColumn<int>("rts");
    QTest::addColumn<int>("dtr");
    QTest::addColumn<DWORD>("flags");
    // Kept: the upper 16 bits and, of the lower, mask 0xCCC3; then RTS << 12, DTR << 4, and 3.
    QTest::newRow("neither") << 0 << 0 << DWORD(0xFFFFCCC3);
    QTest::newRow("both") << 1 << 1 << DWORD(0xFFFFDCD3);
    QTest::newRow("RTS only") << 1 << 0 << DWORD(0xFFFFDCC3);
    QTest::newRow("DTR only") << 0 << 1 << DWORD(0xFFFFCCD3);
}

void TestPort::flagBitsTheDriverReportsSurvive() {
    QFETCH(int, rts);
    QFETCH(int, dtr);
    QFETCH(DWORD, flags);
    PtyPair pty;
    PortView port;
    port.view.m_strDevice = pty.SlaveName();
    port.view.m_bRTS = rts;
    port.view.m_bDTR = dtr;
    // A driver that reports every flag bit set: the open must change only the ones it owns.
    LayerWatch watch(0xFFFFFFFF);
    port.view.OpenComPort(); // whether the pty takes such a block does not matter here
    QCOMPARE(g_stateFlags, flags);
}

void TestPort::closeInOrder() {
    PtyPair pty;
    PortView port;
    port.view.m_strDevice = pty.SlaveName();
    QVERIFY(port.view.OpenComPort());
    LayerWatch watch;
    QVERIFY(port.view.CloseComPort());
    QCOMPARE(watch.Calls(), QStringList({"SetCommMask(0)", "EscapeCommFunction(6)", "PurgeComm(f)",
                                         "CloseHandle(0)"}));
}

QTEST_MAIN(TestPort)
#include "test_port.moc"
