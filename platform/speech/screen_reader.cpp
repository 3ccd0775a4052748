#include "platform/speech/screen_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace platform::speech {

namespace {

Q_LOGGING_CATEGORY(lcScreenReader, "sorvane.speech", QtWarningMsg)

// The first release of each habit (see the header).
constexpr int kFirstReadingLineKeys = 48;

// How long a reply over D-Bus is waited for: the bus and the registry answer at once, or not.
constexpr int kReplyMs = 1000;

} // namespace

ScreenReader::ScreenReader(const ScreenReaderFacts& facts) : m_facts(facts) {
    m_reads = facts.active && (facts.settingOn || facts.orcaRelease != 0);
    if (!m_reads)
        return; // nothing reads: the program says all, and nothing it does is read out twice
    m_hearsAnnouncements = facts.hearsAnnouncements;
    // A release that could not be read is taken for the newest that fits what it listens for.
    const int release = facts.orcaRelease > 0      ? facts.orcaRelease
                        : facts.hearsAnnouncements ? kFirstReadingLineKeys
                                                   : kFirstReadingLineKeys - 1;
    const bool readsLineKeys = release >= kFirstReadingLineKeys;
    m_readsAfterTab = !readsLineKeys;
    m_readsAfterLineKeys = readsLineKeys;
    m_readsSelection = readsLineKeys;
}

bool ScreenReader::ReadsInsertionAfter(int key, Qt::KeyboardModifiers modifiers) const {
    if (m_readsAfterLineKeys)
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
               key == Qt::Key_PageDown || modifiers.testFlag(Qt::ControlModifier);
    if (m_readsAfterTab)
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
               key == Qt::Key_Backtab;
    return false;
}

bool ScreenReader::ReadsInsertionAfter(const QKeyEvent& key) const {
    return ReadsInsertionAfter(key.key(), key.modifiers());
}

QString ScreenReader::Describe() const {
    if (!m_reads)
        return m_facts.active ? QStringLiteral("assistive technology, no screen reader")
                              : QStringLiteral("no assistive technology");
    QString who = m_facts.orcaRelease > 0    ? QStringLiteral("Orca %1").arg(m_facts.orcaRelease)
                  : m_facts.orcaRelease != 0 ? QStringLiteral("Orca of an unknown release")
                                             : QStringLiteral("a screen reader other than Orca");
    return who + (m_hearsAnnouncements ? QStringLiteral(", hears announcements")
                                       : QStringLiteral(", no announcement handler"));
}

namespace {

// The release of the Orca that `pid` runs, 0 when it is not Orca, kUnknownRelease when it is
// but its release could not be read. Orca is a Python program ("python3 /usr/bin/orca ...",
// or "orca ..." once it sets its title); its release is in the orca_platform.py of the install
// it runs from, beside the script's prefix.
int OrcaRelease(uint pid) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return 0;
    QString script;
    for (const QByteArray& argument : cmdline.readAll().split('\0')) {
        const QString path = QString::fromLocal8Bit(argument.split(' ').value(0));
        if (QFileInfo(path).fileName() == QLatin1String("orca")) {
            script = path;
            break;
        }
    }
    if (script.isEmpty())
        return 0;
    if (!script.contains(QLatin1Char('/')))
        script = QStringLiteral("/usr/bin/orca"); // named by its title alone
    QDir prefix = QFileInfo(script).dir();
    prefix.cdUp(); // from bin
    static const QRegularExpression versionLine(QStringLiteral("^version\\s*=\\s*[\"'](\\d+)"),
                                                QRegularExpression::MultilineOption);
    for (const char* lib : {"lib", "lib64"}) {
        const QDir libDir(prefix.filePath(QLatin1String(lib)));
        for (const QString& python : libDir.entryList({QStringLiteral("python3*")}, QDir::Dirs)) {
            for (const char* packages : {"dist-packages", "site-packages"}) {
                QFile platform(libDir.filePath(python + QLatin1Char('/') + QLatin1String(packages) +
                                               QLatin1String("/orca/orca_platform.py")));
                if (!platform.open(QIODevice::ReadOnly))
                    continue;
                const auto match = versionLine.match(QString::fromUtf8(platform.readAll()));
                if (match.hasMatch())
                    return match.captured(1).toInt();
            }
        }
    }
    return ScreenReaderFacts::kUnknownRelease;
}

// An event type as a listener registered it with the registry ("Object:Announcement:"), whole
// categories included ("Object::"), covers the announcement event.
bool CoversAnnouncements(const QString& registered) {
    QString event = registered.toLower();
    while (event.endsWith(QLatin1Char(':')))
        event.chop(1);
    return event == QLatin1String("object:announcement") || event == QLatin1String("object");
}

// Reads the facts from the session bus and the accessibility bus, and has `watcher` told when
// they may change.
ScreenReaderFacts ReadFacts(QObject* watcher) {
    ScreenReaderFacts facts;
    facts.active = true;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return facts;
    const auto a11yBus = [](const QString& interface, const QString& method) {
        return QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                              QStringLiteral("/org/a11y/bus"), interface, method);
    };
    QDBusMessage get =
        a11yBus(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    const QDBusMessage setting = session.call(get, QDBus::Block, kReplyMs);
    if (setting.type() == QDBusMessage::ReplyMessage && !setting.arguments().isEmpty())
        facts.settingOn = setting.arguments()[0].value<QDBusVariant>().variant().toBool();
    static bool watchingSetting = false;
    if (!watchingSetting)
        watchingSetting =
            session.connect(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.freedesktop.DBus.Properties"),
                            QStringLiteral("PropertiesChanged"), watcher, SLOT(Changed()));

    const QDBusMessage address =
        session.call(a11yBus(QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, kReplyMs);
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
        return facts;
    QDBusConnection bus = QDBusConnection::connectToBus(address.arguments()[0].toString(),
                                                        QStringLiteral("sorvane-screen-reader"));
    if (!bus.isConnected())
        return facts;
    const QString registry = QStringLiteral("org.a11y.atspi.Registry");
    const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");
    static bool watchingListeners = false;
    if (!watchingListeners) {
        watchingListeners =
            bus.connect(registry, registryPath, registry, QStringLiteral("EventListenerRegistered"),
                        watcher, SLOT(Changed())) &&
            bus.connect(registry, registryPath, registry,
                        QStringLiteral("EventListenerDeregistered"), watcher, SLOT(Changed()));
    }
    const QDBusMessage events =
        bus.call(QDBusMessage::createMethodCall(registry, registryPath, registry,
                                                QStringLiteral("GetRegisteredEvents")),
                 QDBus::Block, kReplyMs);
    if (events.type() != QDBusMessage::ReplyMessage || events.arguments().isEmpty())
        return facts;
    QSet<QString> listeners;
    QSet<QString> hearing; // the listeners whose events cover announcements
    const QDBusArgument list = events.arguments()[0].value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString listener;
        QString event;
        list.beginStructure();
        list >> listener >> event;
        list.endStructure();
        listeners.insert(listener);
        if (CoversAnnouncements(event))
            hearing.insert(listener);
    }
    list.endArray();
    for (const QString& listener : listeners) {
        QDBusMessage pidOf = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        pidOf << listener;
        const QDBusMessage pid = bus.call(pidOf, QDBus::Block, kReplyMs);
        if (pid.type() != QDBusMessage::ReplyMessage || pid.arguments().isEmpty())
            continue;
        if (const int release = OrcaRelease(pid.arguments()[0].toUInt()); release != 0) {
            facts.orcaRelease = release;
            facts.hearsAnnouncements = hearing.contains(listener);
            return facts;
        }
    }
    facts.hearsAnnouncements = !hearing.isEmpty();
    return facts;
}

// Holds the facts as last read, and forgets them when the desktop says they may have changed.
class Watcher : public QObject {
    Q_OBJECT
public:
    std::optional<ScreenReader> current;
    std::optional<ScreenReaderFacts> assumed;
public slots:
    void Changed() { current.reset(); }
};

// Lives as long as the application, as the bus connections that call it do.
Watcher& TheWatcher() {
    static QPointer<Watcher> watcher;
    if (!watcher) {
        watcher = new Watcher;
        watcher->setParent(QCoreApplication::instance());
    }
    return *watcher;
}

} // namespace

const ScreenReader& ScreenReader::Current() {
    Watcher& watcher = TheWatcher();
    if (watcher.assumed) {
        if (!watcher.current)
            watcher.current.emplace(*watcher.assumed);
        return *watcher.current;
    }
    if (!QAccessible::isActive()) {
        static const ScreenReader none{ScreenReaderFacts{}};
        return none; // read again once something listens
    }
    if (!watcher.current) {
        watcher.current.emplace(ReadFacts(&watcher));
        qCInfo(lcScreenReader).noquote() << "screen reader:" << watcher.current->Describe();
    }
    return *watcher.current;
}

void ScreenReader::Assume(const ScreenReaderFacts& facts) {
    TheWatcher().assumed = facts;
    TheWatcher().current.reset();
}

void ScreenReader::Unassume() {
    TheWatcher().assumed.reset();
    TheWatcher().current.reset();
}

} // namespace platform::speech

#include "screen_reader.moc"
