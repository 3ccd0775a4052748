// What the program learns of the screen reader over D-Bus, from a registry of the test's own: a
// private bus daemon, and a stand-in owning the accessibility bus's and the registry's names in
// a thread of its own. What a listener registered decides (the desktop's setting and the
// listener's process name play no part), the facts follow registration changes, and a bus or a
// registry that never answers leaves the window working: painting, taking keys, showing what
// arrives.
#include "AccessibilityActive.h"
#include "SkipOrFail.h"
#include "ViewFixture.h"

#include "platform/speech/screen_reader.h"
#include "platform/ui/widgets.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QInputDevice>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

struct RegisteredEvent {
    QString listener;
    QString event;
};

QDBusArgument& operator<<(QDBusArgument& out, const RegisteredEvent& e) {
    out.beginStructure();
    out << e.listener << e.event;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RegisteredEvent& e) {
    in.beginStructure();
    in >> e.listener >> e.event;
    in.endStructure();
    return in;
}

} // namespace

Q_DECLARE_METATYPE(RegisteredEvent)

namespace {

// The folder of the private bus; its address is set before anything may use the session bus.
QTemporaryDir& BusFolder() {
    static QTemporaryDir folder;
    return folder;
}

QString BusAddress() {
    return "unix:path=" + BusFolder().filePath("bus");
}

// The accessibility bus's launcher and the registry, both on the private bus (which is the
// accessibility bus as well): answers as told, or holds every question of a kind unanswered.
class FakeRegistry : public QDBusVirtualObject {
public:
    explicit FakeRegistry(QDBusConnection bus) : m_bus(std::move(bus)) {}

    void SetEvents(const QStringList& events) {
        const QMutexLocker lock(&m_mutex);
        m_events = events;
    }
    void Hang(const QString& member) {
        const QMutexLocker lock(&m_mutex);
        m_hung = member;
    }
    int Asked(const QString& member) {
        const QMutexLocker lock(&m_mutex);
        return m_asked.value(member);
    }

    // A listener registered an event: told as the registry tells it, and as the launcher tells a
    // change of the desktop's setting. From the stand-in's own thread.
    void TellChange() {
        QMetaObject::invokeMethod(this, [this] { SendChange(); });
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QStringList events;
        {
            const QMutexLocker lock(&m_mutex);
            ++m_asked[message.member()];
            if (message.member() == m_hung)
                return true; // held, never answered
            events = m_events;
        }
        if (message.member() == "GetAddress") {
            connection.send(message.createReply(BusAddress()));
        } else if (message.member() == "GetRegisteredEvents") {
            QList<RegisteredEvent> list;
            for (const QString& event : events)
                list.push_back({m_bus.baseService(), event});
            connection.send(message.createReply(QVariant::fromValue(list)));
        } else if (message.member() == "Get") {
            // The desktop's screen-reader setting: off.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(false))));
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "not here"));
        }
        return true;
    }

private:
    void SendChange() {
        QDBusMessage registered = QDBusMessage::createSignal(
            "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "EventListenerRegistered");
        registered << m_bus.baseService() << QString("object:announcement") << QStringList();
        m_bus.send(registered);
        QDBusMessage setting = QDBusMessage::createSignal(
            "/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged");
        setting << QString("org.a11y.Status") << QVariantMap{{"ScreenReaderEnabled", false}}
                << QStringList();
        m_bus.send(setting);
    }

    QDBusConnection m_bus;
    QMutex m_mutex;
    QStringList m_events;
    QString m_hung;
    QHash<QString, int> m_asked;
};

// Every line the program logs of the screen reader it found.
QStringList& Found() {
    static QStringList found;
    return found;
}

QtMessageHandler g_previousHandler = nullptr;

void Log(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("screen reader:"))
        Found() << message;
    g_previousHandler(type, context, message);
}

const QStringList kReaderEvents = {"focus:", "object:state-changed:focused",
                                   "object:text-caret-moved", "object:text-changed:insert"};

} // namespace

class TestSpeechBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theWindowWorksWhileNoAnswerComes_data();
    void theWindowWorksWhileNoAnswerComes();
    void whatListenersRegisteredDecides_data();
    void whatListenersRegisteredDecides();

private:
    QProcess m_daemon;
    QThread m_thread; // where the stand-in answers
    std::optional<QDBusConnection> m_bus;
    FakeRegistry* m_registry = nullptr;
    std::optional<AccessibilityActive> m_active;
};

void TestSpeechBus::initTestCase() {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty())
        SkipOrFail("dbus-daemon is not installed (package dbus)");
    QVERIFY(AccessibilityActive::Possible());
    // Its own configuration: nothing is started on demand, the desktop's services stay out.
    const QString config = BusFolder().filePath("bus.conf");
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>" +
               BusAddress().toUtf8() +
               "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n");
    file.close();
    m_daemon.start(daemon, {"--config-file=" + config, "--nofork", "--print-address=1"});
    QVERIFY(m_daemon.waitForStarted());
    QVERIFY(m_daemon.waitForReadyRead(10000)); // it prints its address once it listens
    m_bus = QDBusConnection::connectToBus(BusAddress(), "fake-registry");
    QVERIFY(m_bus->isConnected());
    qDBusRegisterMetaType<RegisteredEvent>();
    qDBusRegisterMetaType<QList<RegisteredEvent>>();
    m_registry = new FakeRegistry(*m_bus);
    m_registry->moveToThread(&m_thread);
    m_thread.start();
    QVERIFY(m_bus->registerVirtualObject("/org/a11y/bus", m_registry));
    QVERIFY(m_bus->registerVirtualObject("/org/a11y/atspi/registry", m_registry));
    QVERIFY(m_bus->registerService("org.a11y.Bus"));
    QVERIFY(m_bus->registerService("org.a11y.atspi.Registry"));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QLoggingCategory::setFilterRules("sorvane.speech.info=true");
    g_previousHandler = qInstallMessageHandler(&Log);
    m_active.emplace(); // an assistive client switched accessibility on
}

void TestSpeechBus::cleanupTestCase() {
    m_active.reset();
    if (m_bus) {
        m_bus->unregisterObject("/org/a11y/bus");
        m_bus->unregisterObject("/org/a11y/atspi/registry");
    }
    m_thread.quit();
    m_thread.wait();
    delete m_registry;
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate(); // the daemon this test started
        m_daemon.waitForFinished();
    }
}

void TestSpeechBus::theWindowWorksWhileNoAnswerComes_data() {
    QTest::addColumn<QString>("hung"); // the question never answered
    // Before the program has the accessibility bus: its address never comes.
    QTest::newRow("the accessibility bus never answers") << "GetAddress";
    QTest::newRow("the registry never answers") << "GetRegisteredEvents";
}

// Rounds paced by a thread of the test's (the outside world): in each, a listener registers, a
// line arrives at the port and a key is typed into a field. Each round the window's timer must
// fire, and the round's key and line land before the next round begins.
void TestSpeechBus::theWindowWorksWhileNoAnswerComes() {
    QFETCH(QString, hung);
    m_registry->Hang(hung);
    m_registry->SetEvents(kReaderEvents);
    const int before = m_registry->Asked(hung);
    StartedView fixture;
    CSorvaneView& view = fixture.view;
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    auto* field = qobject_cast<QLineEdit*>(view.GetDlgItem(SendEditId(1)));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    auto* box = qobject_cast<platform::ui::MultiLineEdit*>(view.m_editReceive.GetSafeHwnd());
    std::atomic<int> ticks{0};
    std::atomic<int> typed{0};
    std::atomic<int> shown{0};
    QTimer frame;
    connect(&frame, &QTimer::timeout, this, [&ticks] { ++ticks; });
    frame.start(10);
    connect(field, &QLineEdit::textChanged, this,
            [&typed](const QString& text) { typed = int(text.size()); });
    connect(box, &platform::ui::MultiLineEdit::TextAppended, this,
            [&shown](const QString& text) { shown += int(text.count("line")); });
    platform::speech::ScreenReader::Current(); // the program asks, if the window did not
    QTRY_VERIFY(m_registry->Asked(hung) > before);

    QInputDevice::primaryKeyboard(); // made here, not by the first key made in another thread
    constexpr int kRounds = 20;
    std::atomic<int> ticked{0};
    std::atomic<int> keysLanded{0};
    std::atomic<int> linesShown{0};
    std::atomic<bool> done{false};
    std::thread outside([&] {
        for (int round = 0; round < kRounds; ++round) {
            const int ticksBefore = ticks;
            m_registry->TellChange();
            fixture.pty.Write("line\r\n");
            QCoreApplication::postEvent(
                field, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
            QCoreApplication::postEvent(
                field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x"));
            std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the round's pace
            ticked += ticks > ticksBefore ? 1 : 0;
            keysLanded += typed >= round + 1 ? 1 : 0;
            linesShown += shown >= round + 1 ? 1 : 0;
        }
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
    outside.join();
    qInfo("of %d rounds: the timer fired in %d, the key landed in %d, the line showed in %d",
          kRounds, ticked.load(), keysLanded.load(), linesShown.load());
    // A loaded machine may be late now and then; a window that waits for the registry is late
    // in nearly every round.
    QVERIFY(ticked >= kRounds / 2);
    QVERIFY(keysLanded >= kRounds / 2);
    QVERIFY(linesShown >= kRounds / 2);
    QTRY_COMPARE(field->text(), QString(kRounds, 'x')); // and every key landed in the end
    m_registry->Hang({});
}

void TestSpeechBus::whatListenersRegisteredDecides_data() {
    QTest::addColumn<QStringList>("events"); // what the registry's one listener registered
    QTest::addColumn<bool>("reads");
    QTest::addColumn<bool>("hearsAnnouncements");
    // The stand-in's process is no Orca and the desktop's setting is off throughout.
    QTest::newRow("a reader that hears announcements")
        << (kReaderEvents + QStringList{"object:announcement"}) << true << true;
    QTest::newRow("a reader") << kReaderEvents << true << false;
    QTest::newRow("announcements alone") << QStringList{"object:announcement"} << false << true;
    QTest::newRow("a magnifier") << QStringList{"focus:", "object:text-caret-moved"} << false
                                 << false;
    QTest::newRow("a reader again, by whole categories")
        << QStringList{"object:", "focus:"} << true << true;
}

void TestSpeechBus::whatListenersRegisteredDecides() {
    QFETCH(QStringList, events);
    QFETCH(bool, reads);
    QFETCH(bool, hearsAnnouncements);
    m_registry->SetEvents(events);
    const qsizetype found = Found().size();
    platform::speech::ScreenReader::Current(); // asks, if it never did
    m_registry->TellChange();                  // the listener registered this
    QTRY_VERIFY_WITH_TIMEOUT(Found().size() > found, 15000);
    // Answers asked before the change may come first: the last of them holds.
    QTRY_COMPARE_WITH_TIMEOUT(platform::speech::ScreenReader::Current().Reads(), reads, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(platform::speech::ScreenReader::Current().HearsAnnouncements(),
                              hearsAnnouncements, 15000);
}

int main(int argc, char** argv) {
    // Before anything may reach the session bus: the test's own.
    if (!BusFolder().isValid())
        return 1;
    qputenv("DBUS_SESSION_BUS_ADDRESS", BusAddress().toUtf8());
    QApplication app(argc, argv);
    TestSpeechBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_speech_bus.moc"
