// The settings store: the real file under a temporary XDG_CONFIG_HOME, read back after saves.
#include "StoreHome.h"
#include "ViewFixture.h"

#include "platform/ui/profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The store file as another program would read it.
QVariant Stored(const TempConfigHome& home, const QString& key) {
    QSettings file(home.SettingsFile(), QSettings::IniFormat);
    return file.value(key);
}

// Counts the times a file is replaced by a new one. QSettings writes a whole new file under a
// name of its own (the file's name, a dot and a unique suffix) and renames it over the old, so
// each replace creates one such name. (The renames themselves cannot be counted: the kernel
// folds like events that were not read yet into one.)
class FileReplaces {
public:
    explicit FileReplaces(const QString& path)
        : m_prefix(QFileInfo(path).fileName().toLocal8Bit() + '.') {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_fd, QFileInfo(path).absolutePath().toLocal8Bit().constData(),
                          IN_CREATE);
    }
    ~FileReplaces() { ::close(m_fd); }
    // Replaces since the last count.
    int Count() {
        int count = 0;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const QByteArray name = event->len > 0 ? QByteArray(event->name) : QByteArray();
                if (name.startsWith(m_prefix) && name != m_prefix + "lock")
                    ++count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    QByteArray m_prefix;
    int m_fd = -1;
};

void WriteStoreFile(const TempConfigHome& home, const QByteArray& content) {
    QDir().mkpath(QFileInfo(home.SettingsFile()).absolutePath());
    QFile file(home.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init() { m_store = std::make_unique<StoreHome>(); }
    void cleanup() { m_store.reset(); }

    void profileCalls();
    void firstRun();
    void typingADeviceSavesEachChange();
    void eachPortSettingChangeSavesTheFormOnce_data();
    void eachPortSettingChangeSavesTheFormOnce();
    void textIsUtf8_data();
    void textIsUtf8();
    void hexLineComesBack();
    void indexOutsideAListSavesAsMinusOne();
    void storedRates_data();
    void storedRates();
    void aTypedRateIsKept();
    void unreadableStores_data();
    void unreadableStores();
    void storeThatCannotBeWritten();

private:
    std::unique_ptr<StoreHome> m_store;
};

void TestSettings::profileCalls() {
    QVERIFY(WriteProfileInt("Etc", "CR/LF", 1));
    QCOMPARE(GetProfileInt("Etc", "CR/LF", 0), 1);
    // Text comes back byte for byte: every ASCII character, and UTF-8 of two, three and four
    // bytes.
    QByteArray text;
    for (int i = 1; i < 128; ++i)
        text.append(char(i));
    text += "\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e"; // e acute, euro, G clef
    QVERIFY(WriteProfileString("Data", "SendData1", text));
    QCOMPARE(GetProfileString("Data", "SendData1"), text);
    // A line an older version stored from Latin-1 bytes reads back as the same characters.
    QSettings(m_store->home.SettingsFile(), QSettings::IniFormat)
        .setValue("Data/SendData2", QString::fromLatin1("caf\xe9 \xb0"
                                                        "C"));
    QCOMPARE(GetProfileString("Data", "SendData2"), QByteArray("caf\xc3\xa9 \xc2\xb0"
                                                               "C"));
    // Bytes that are not UTF-8 are kept, each as one character.
    QVERIFY(WriteProfileString("Data", "SendData3", QByteArray("\xff\xfe")));
    QCOMPARE(GetProfileString("Data", "SendData3"), QByteArray("\xc3\xbf\xc3\xbe"));
    QCOMPARE(GetProfileInt("Etc", "Missing", 42), 42);
    QCOMPARE(GetProfileString("Etc", "Missing", "dflt"), QByteArray("dflt"));
    QVERIFY(QFile::exists(m_store->home.SettingsFile()));
}

void TestSettings::firstRun() {
    QVERIFY(!QFile::exists(m_store->home.SettingsFile()));
    {
        StartedView fixture(false);
        CSorvaneView& view = fixture.view;
        QCOMPARE(view.m_cbBaudrate.GetWindowText(), QByteArray("9600"));
        QCOMPARE(view.m_cbDataBits.GetWindowText(), QByteArray("8"));
        QCOMPARE(view.m_cbStopBits.GetWindowText(), QByteArray("1"));
        QCOMPARE(view.m_cbParity.GetWindowText(), QByteArray("None"));
        QCOMPARE(view.m_cbRxFormat.GetCurSel(), 0);
        QCOMPARE(view.GetDlgItemText(IDC_EDIT_DEVICE), QByteArray("COM1"));
        QCOMPARE(view.GetDlgItemText(IDC_EDIT_REPEAT), QByteArray("1"));
        QCOMPARE(view.GetDlgItemText(IDC_EDIT_INTERVAL), QByteArray("0"));
        for (int id : {IDC_CHECK_RTS, IDC_CHECK_DTR, IDC_CHECK_CRLF})
            QVERIFY(!static_cast<QCheckBox*>(view.GetDlgItem(id))->isChecked());
        for (int line = 1; line <= kSendLines; ++line) {
            QCOMPARE(view.GetDlgItemText(SendEditId(line)), QByteArray());
            QCOMPARE(view.GetDlgItemText(FormatButtonId(line)), QByteArray("ASCII"));
        }
        QCOMPARE(static_cast<QProgressBar*>(view.GetDlgItem(IDC_PROGRESS_SEND))->value(), 0);
        QCOMPARE(static_cast<QProgressBar*>(view.GetDlgItem(IDC_PROGRESS_RECEIVE))->value(), 0);
        QVERIFY(!view.GetDlgItem(IDC_BUTTON_CLOSE)->isEnabled());
        QVERIFY(view.GetDlgItem(IDC_BUTTON_OPEN)->isEnabled());
    } // the run ends: the destroy handling saves
    QSettings file(m_store->home.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(file.childGroups(), QStringList({"ComPort", "Data", "Etc", "Format"}));
    QCOMPARE(file.value("ComPort/Device").toString(), QString("COM1"));
    QCOMPARE(file.value("ComPort/Baudrate").toInt(), 2);
    QCOMPARE(file.value("Etc/RepeatNum").toInt(), 1);
}

void TestSettings::typingADeviceSavesEachChange() {
    StartedView fixture(false);
    auto* device = static_cast<QLineEdit*>(fixture.view.GetDlgItem(IDC_EDIT_DEVICE));
    device->clear();
    QCOMPARE(Stored(m_store->home, "ComPort/Device").toString(), QString());
    // Each save writes the file once: one new file put in place of the old one.
    FileReplaces replaced(m_store->home.SettingsFile());
    fixture.view.OnSettingChanged();
    QCOMPARE(replaced.Count(), 1);
    QStringList seen;
    QList<int> replaces;
    for (char key : QByteArray("COM7")) {
        QTest::keyClick(device, key);
        seen << Stored(m_store->home, "ComPort/Device").toString();
        replaces << replaced.Count();
    }
    QCOMPARE(seen, QStringList({"C", "CO", "COM", "COM7"}));
    QCOMPARE(replaces, QList<int>({1, 1, 1, 1}));
}

void TestSettings::eachPortSettingChangeSavesTheFormOnce_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("RTS") << int(IDC_CHECK_RTS);
    QTest::newRow("DTR") << int(IDC_CHECK_DTR);
    QTest::newRow("baud rate") << int(IDC_COMBO_BAUDRATE);
    QTest::newRow("data bits") << int(IDC_COMBO_DATABITS);
    QTest::newRow("stop bits") << int(IDC_COMBO_STOPBITS);
    QTest::newRow("parity") << int(IDC_COMBO_PARITY);
}

void TestSettings::eachPortSettingChangeSavesTheFormOnce() {
    QFETCH(int, control);
    StartedView fixture(false);
    fixture.view.show();
    // A line typed but not yet stored, and a refused interval: a save of the whole form reads
    // the line, and each save meets the refused number with its prompt exactly once.
    fixture.view.SetDlgItemText(IDC_EDIT_SEND5, "typed, not saved");
    fixture.view.SetDlgItemText(IDC_EDIT_INTERVAL, "abc");
    QCOMPARE(Stored(m_store->home, "Data/SendData5").toString(), QString());
    QWidget* widget = fixture.view.GetDlgItem(control);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        widget->setFocus();
        // Another item, as a user picks it with the arrow keys.
        const bool last = combo->currentIndex() + 1 == combo->count();
        QTest::keyClick(widget, last ? Qt::Key_Up : Qt::Key_Down);
    } else {
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    QCOMPARE(fixture.boxes.Count(), 1);
    QCOMPARE(fixture.boxes.LastText(), QByteArray("Please enter an integer."));
    QCOMPARE(Stored(m_store->home, "Data/SendData5").toString(), QString("typed, not saved"));
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        const char* entry = control == IDC_CHECK_RTS ? "ComPort/RTS" : "ComPort/DTR";
        QCOMPARE(box->isChecked(), true);
        QCOMPARE(Stored(m_store->home, entry).toInt(), 1);
    } else {
        auto* combo = qobject_cast<QComboBox*>(widget);
        const QMap<int, const char*> entries = {{IDC_COMBO_BAUDRATE, "ComPort/Baudrate"},
                                                {IDC_COMBO_DATABITS, "ComPort/DataBits"},
                                                {IDC_COMBO_STOPBITS, "ComPort/StopBits"},
                                                {IDC_COMBO_PARITY, "ComPort/Parity"}};
        QCOMPARE(Stored(m_store->home, entries[control]).toInt(), combo->currentIndex());
    }
}

void TestSettings::textIsUtf8_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QString("AT+GMR");
    QTest::newRow("two and three bytes")
        << QString::fromUtf8("\xc3\xa9\xe2\x82\xac");                     // e acute, euro
    QTest::newRow("four bytes") << QString::fromUtf8("\xf0\x9d\x84\x9e"); // G clef
}

void TestSettings::textIsUtf8() {
    QFETCH(QString, text);
    QTemporaryDir dir;
    {
        StartedView fixture(false);
        // The Device box: the name given to open() is the UTF-8 of what was typed.
        const QString link = dir.filePath("port-" + text);
        QVERIFY(QFile::link(QString::fromLocal8Bit(fixture.pty.SlaveName()), link));
        qobject_cast<QLineEdit*>(fixture.view.GetDlgItem(IDC_EDIT_DEVICE))->setText(link);
        fixture.view.OnOpenCom();
        QVERIFY(fixture.view.m_hComm.load() != nullptr);
        // A send line in ASCII format goes out as the UTF-8 bytes of what was typed.
        qobject_cast<QLineEdit*>(fixture.view.GetDlgItem(IDC_EDIT_SEND4))->setText(text);
        fixture.view.OnSend4();
        QCOMPARE(fixture.PeerRead(int(text.toUtf8().size())), text.toUtf8());
        fixture.view.OnCloseCom();
        fixture.view.OnSettingChanged();
    }
    // And the stored line reads back as typed.
    StartedView again(false);
    QCOMPARE(qobject_cast<QLineEdit*>(again.view.GetDlgItem(IDC_EDIT_SEND4))->text(), text);
}

void TestSettings::hexLineComesBack() {
    {
        StartedView fixture(false);
        fixture.view.SetDlgItemText(IDC_EDIT_SEND3, "0d 0a");
        fixture.view.OnFormat3();
        fixture.view.OnSettingChanged();
        QCOMPARE(Stored(m_store->home, "Format/SendData3").toInt(), 1);
        QCOMPARE(Stored(m_store->home, "Format/SendData2").toInt(), 0);
        QCOMPARE(Stored(m_store->home, "Data/SendData3").toString(), QString("0d 0a"));
    }
    StartedView again(false);
    QCOMPARE(again.view.GetDlgItemText(IDC_BUTTON_FORMAT3), QByteArray("HEX"));
    QCOMPARE(again.view.GetDlgItemText(IDC_EDIT_SEND3), QByteArray("0d 0a"));
}

void TestSettings::indexOutsideAListSavesAsMinusOne() {
    WriteProfileInt("ComPort", "Parity", 9);
    StartedView fixture(false);
    QCOMPARE(fixture.view.m_cbParity.GetCurSel(), CB_ERR);
    QCOMPARE(fixture.view.m_cbParity.GetWindowText(), QByteArray());
    fixture.view.OnSettingChanged();
    QCOMPARE(Stored(m_store->home, "ComPort/Parity").toInt(), -1);
}

void TestSettings::storedRates_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<quint32>("rate"); // what Open Com uses; CB_ERR: refused
    const quint32 none = quint32(CB_ERR);
    // Files of the earlier version: the index alone.
    QTest::newRow("an old index") << QByteArray("[ComPort]\nBaudrate=7\n") << 7
                                  << QByteArray("115200") << 115200u;
    QTest::newRow("an old file without a selection")
        << QByteArray("[ComPort]\nBaudrate=-1\n") << -1 << QByteArray() << none;
    QTest::newRow("an old index beyond the old list")
        << QByteArray("[ComPort]\nBaudrate=12\n") << 12 << QByteArray("1500000") << 1500000u;
    QTest::newRow("an index beyond the list")
        << QByteArray("[ComPort]\nBaudrate=99\n") << -1 << QByteArray() << none;
    // Files of this version: a typed rate is no selection with the rate beside it.
    QTest::newRow("a typed rate") << QByteArray("[ComPort]\nBaudrate=-1\nBaudrateValue=250000\n")
                                  << -1 << QByteArray("250000") << 250000u;
    QTest::newRow("both: the index holds")
        << QByteArray("[ComPort]\nBaudrate=3\nBaudrateValue=250000\n") << 3 << QByteArray("14400")
        << 14400u;
    QTest::newRow("a typed rate the list has")
        << QByteArray("[ComPort]\nBaudrate=-1\nBaudrateValue=921600\n") << 10
        << QByteArray("921600") << 921600u;
    QTest::newRow("a damaged rate")
        << QByteArray("[ComPort]\nBaudrate=-1\nBaudrateValue=fast\n") << -1 << QByteArray() << none;
    QTest::newRow("a negative rate")
        << QByteArray("[ComPort]\nBaudrate=-1\nBaudrateValue=-5\n") << -1 << QByteArray() << none;
}

void TestSettings::storedRates() {
    QFETCH(QByteArray, content);
    QFETCH(int, selection);
    QFETCH(QByteArray, shown);
    QFETCH(quint32, rate);
    WriteStoreFile(m_store->home, content);
    StartedView fixture(false);
    QCOMPARE(fixture.view.m_cbBaudrate.GetCurSel(), selection);
    QCOMPARE(fixture.view.m_cbBaudrate.GetWindowText(), shown);
    QCOMPARE(fixture.view.ChosenBaudrate(), DWORD(rate));
    QCOMPARE(fixture.Open(), rate != quint32(CB_ERR));
}

// A rate typed into the field is stored as no selection with the rate beside it, and after a
// restart the box shows it and Open Com uses it.
void TestSettings::aTypedRateIsKept() {
    {
        StartedView fixture(false);
        auto* field =
            fixture.view.findChild<QComboBox*>(QString("control%1").arg(IDC_COMBO_BAUDRATE))
                ->lineEdit();
        field->selectAll();
        QTest::keyClicks(field, "250000");
    }
    QCOMPARE(Stored(m_store->home, "ComPort/Baudrate").toInt(), -1);
    QCOMPARE(Stored(m_store->home, "ComPort/BaudrateValue").toInt(), 250000);
    StartedView again(false);
    QCOMPARE(again.view.m_cbBaudrate.GetWindowText(), QByteArray("250000"));
    QVERIFY(again.Open());
    DCB dcb{};
    QVERIFY(GetCommState(again.view.m_hComm, &dcb));
    QCOMPARE(dcb.BaudRate, DWORD(250000));
    again.view.OnCloseCom();
}

void TestSettings::unreadableStores_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not INI") << QByteArray("this is not a settings file\n{ ] =\n");
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x13\x37[\x01=\x02\n\xfe", 10);
    QTest::newRow("letters for numbers")
        << QByteArray("[ComPort]\nBaudrate=abc\n[Etc]\nRepeatNum=abc\nInterval=1x\n");
    QTest::newRow("beyond 32 bits")
        << QByteArray("[ComPort]\nBaudrate=99999999999\n[Etc]\nRepeatNum=99999999999\n");
}

void TestSettings::unreadableStores() {
    QFETCH(QByteArray, content);
    WriteStoreFile(m_store->home, content);
    StartedView fixture(false);
    QCOMPARE(fixture.view.m_cbBaudrate.GetCurSel(), 2);
    QCOMPARE(fixture.view.m_nRepeatNum.load(), 1);
    QCOMPARE(fixture.view.m_nInterval.load(), 0);
    QCOMPARE(fixture.view.GetDlgItemText(IDC_EDIT_DEVICE), QByteArray("COM1"));
    // The program works, and the next save writes a clean file.
    QVERIFY(fixture.Open());
    fixture.view.OnCloseCom();
    fixture.view.OnSettingChanged();
    QCOMPARE(Stored(m_store->home, "ComPort/Baudrate").toInt(), 2);
    QCOMPARE(Stored(m_store->home, "Etc/RepeatNum").toInt(), 1);
    QCOMPARE(GetProfileInt("Etc", "Interval", -7), 0);
}

void TestSettings::storeThatCannotBeWritten() {
    // The store's folder is a plain file: no one, root included, can create the store there.
    const QString folder = QFileInfo(m_store->home.SettingsFile()).absolutePath();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("in the way");
    blocker.close();
    QVERIFY(!WriteProfileInt("Etc", "Interval", 5));
    StartedView fixture;
    QVERIFY(fixture.view.m_hComm.load() != nullptr); // the rest works
    fixture.view.SetDlgItemText(IDC_EDIT_SEND1, "x");
    fixture.view.OnSend1();
    QCOMPARE(fixture.PeerRead(1), QByteArray("x"));
    fixture.view.OnCloseCom();
    fixture.view.OnSettingChanged();
    QCOMPARE(QFileInfo(folder).isFile(), true);
    QCOMPARE(QDir(m_store->home.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
             1);

    if (::geteuid() == 0)
        return; // root writes a read-only file regardless
    QFile::remove(folder);
    QVERIFY(WriteProfileInt("Etc", "Interval", 5));
    QFile::setPermissions(m_store->home.SettingsFile(), QFileDevice::ReadOwner);
    const QByteArray before = [&] {
        QFile f(m_store->home.SettingsFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QVERIFY(!WriteProfileInt("Etc", "Interval", 6));
    QFile f(m_store->home.SettingsFile());
    f.open(QIODevice::ReadOnly);
    QCOMPARE(f.readAll(), before); // never half-written
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
