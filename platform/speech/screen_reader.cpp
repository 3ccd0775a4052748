#include "platform/speech/screen_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace platform::speech {

namespace {

Q_LOGGING_CATEGORY(lcScreenReader, "sorvane.speech", QtWarningMsg)

// The first release of each habit (see the header).
constexpr int kFirstReadingLineKeys = 48;

// When a question to the bus or the registry is given up (it is never waited for): a registry
// that answers late keeps the last facts, and the next change asks again.
constexpr int kReplyMs = 5000;

// Whether an event as a listener registered it ("object:text-changed:insert", or in the
// registry's older spelling "Object:TextChanged:Insert:") covers `wanted`: it names the event
// itself or a whole category above it ("object:", "object:text-changed").
bool Covers(const QString& registered, QLatin1String wanted) {
    const auto parts = [](QString event) {
        event = event.toLower().remove(QLatin1Char('-'));
        return event.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    };
    const QStringList have = parts(registered);
    const QStringList want = parts(QString(wanted));
    return have.size() <= want.size() && want.mid(0, have.size()) == have;
}

bool Registered(const RegistryListener& listener, QLatin1String wanted) {
    return std::any_of(listener.events.begin(), listener.events.end(),
                       [wanted](const QString& event) { return Covers(event, wanted); });
}

bool ListensForAnnouncements(const RegistryListener& listener) {
    return Registered(listener, QLatin1String("object:announcement"));
}

// What a screen reader needs to read a field: what is inserted, where the caret goes, and which
// control has the focus. A magnifier follows the focus and the caret, not the text.
bool ReadsText(const RegistryListener& listener) {
    return Registered(listener, QLatin1String("object:text-changed:insert")) &&
           Registered(listener, QLatin1String("object:text-caret-moved")) &&
           (Registered(listener, QLatin1String("object:state-changed:focused")) ||
            Registered(listener, QLatin1String("focus:")));
}

} // namespace

ScreenReader::ScreenReader(const ScreenReaderFacts& facts) : m_facts(facts) {
    if (!facts.active)
        return;
    const RegistryListener* reader = nullptr; // an Orca first: its habits are known
    for (const RegistryListener& listener : facts.listeners) {
        m_hearsAnnouncements = m_hearsAnnouncements || ListensForAnnouncements(listener);
        if (ReadsText(listener) &&
            (!reader || (reader->orcaRelease == 0 && listener.orcaRelease != 0)))
            reader = &listener;
    }
    m_reads = reader != nullptr;
    m_readerHearsAnnouncements = m_reads && ListensForAnnouncements(*reader);
    m_needsNotification = !m_hearsAnnouncements || (m_reads && !m_readerHearsAnnouncements);
    if (!m_reads)
        return; // nothing reads: the program says all, and nothing it does is read out twice
    m_release = reader->orcaRelease;
    // A release that could not be read is taken for the newest that fits what it listens for.
    const int release = m_release > 0                ? m_release
                        : m_readerHearsAnnouncements ? kFirstReadingLineKeys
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
    const QString who = m_release > 0    ? QStringLiteral("Orca %1").arg(m_release)
                        : m_release != 0 ? QStringLiteral("Orca of an unknown release")
                                         : QStringLiteral("a screen reader other than Orca");
    return who + (m_readerHearsAnnouncements ? QStringLiteral(", hears announcements")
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

// Asks the accessibility registry what its listeners hear, without waiting: each answer comes to
// a slot, and the facts change once a round of questions has its answers. Rounds never overlap:
// a change told during one makes one more round after it.
class Asker : public QObject {
    Q_OBJECT
public:
    std::optional<ScreenReader> assumed;

    // The facts as last read. Until the program has the accessibility bus, which tells it of
    // changes, each use asks again (once the question out, if any, has its answer).
    const ScreenReader& Current() {
        if (!m_bus)
            Ask();
        return m_current;
    }

    void Ask() {
        if (m_asking) {
            m_again = true;
            return;
        }
        m_asking = true;
        m_again = false;
        if (m_bus) {
            AskRegistry(*m_bus);
            return;
        }
        const QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected())
            return EndRound(); // no bus: the facts stay none
        Send(session,
             QDBusMessage::createMethodCall(
                 QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                 QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
             [this](const QDBusMessage& reply) { Connect(reply); });
    }

public slots:
    void Changed() { Ask(); }

private:
    static constexpr const char* kRegistry = "org.a11y.atspi.Registry";
    static constexpr const char* kRegistryPath = "/org/a11y/atspi/registry";

    template <typename Answer>
    void Send(const QDBusConnection& bus, const QDBusMessage& call, Answer answer) {
        auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call, kReplyMs), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [pending, answer = std::move(answer)] {
                    pending->deleteLater();
                    answer(pending->reply());
                });
    }

    // The accessibility bus's address came: connected once for the program's run, and told when
    // a listener registers or drops an event. (The connection's handshake is with the bus
    // itself, as Qt's own bridge makes it; only the registry's answers are waited for here.)
    void Connect(const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return EndRound();
        QDBusConnection bus = QDBusConnection::connectToBus(
            reply.arguments()[0].toString(), QStringLiteral("sorvane-screen-reader"));
        if (!bus.isConnected())
            return EndRound();
        // From any sender: naming the registry would look its owner up, waiting for the bus.
        for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"})
            bus.connect(QString(), QLatin1String(kRegistryPath), QLatin1String(kRegistry),
                        QLatin1String(change), this, SLOT(Changed()));
        m_bus = bus;
        AskRegistry(bus);
    }

    void AskRegistry(const QDBusConnection& bus) {
        Send(bus,
             QDBusMessage::createMethodCall(QLatin1String(kRegistry), QLatin1String(kRegistryPath),
                                            QLatin1String(kRegistry),
                                            QStringLiteral("GetRegisteredEvents")),
             [this](const QDBusMessage& reply) { Registered(reply); });
    }

    // The registry's listeners and their events came; then each new listener's process.
    void Registered(const QDBusMessage& reply) {
        if (!m_bus || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return EndRound();
        const QDBusConnection bus = *m_bus;
        m_round.clear();
        const QDBusArgument list = reply.arguments()[0].value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString listener;
            QString event;
            list.beginStructure();
            list >> listener >> event;
            list.endStructure();
            m_round[listener].events << event;
        }
        list.endArray();
        m_unanswered = 0;
        for (auto listener = m_round.begin(); listener != m_round.end(); ++listener) {
            if (const auto known = m_releases.constFind(listener.key());
                known != m_releases.cend()) {
                listener->orcaRelease = *known; // a bus name is never another process's
                continue;
            }
            QDBusMessage pidOf = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"),
                QStringLiteral("GetConnectionUnixProcessID"));
            pidOf << listener.key();
            ++m_unanswered;
            Send(bus, pidOf, [this, name = listener.key()](const QDBusMessage& pid) {
                // Not seen (gone, or out of sight): taken for what its events show.
                const int release =
                    pid.type() == QDBusMessage::ReplyMessage && !pid.arguments().isEmpty()
                        ? OrcaRelease(pid.arguments()[0].toUInt())
                        : 0;
                m_releases.insert(name, release);
                if (const auto listener = m_round.find(name); listener != m_round.end())
                    listener->orcaRelease = release;
                if (--m_unanswered == 0)
                    Publish();
            });
        }
        if (m_unanswered == 0)
            Publish();
    }

    void Publish() {
        ScreenReaderFacts facts;
        facts.active = true;
        facts.listeners = m_round.values();
        m_current = ScreenReader(facts);
        qCInfo(lcScreenReader).noquote() << "screen reader:" << m_current.Describe();
        EndRound();
    }

    void EndRound() {
        m_asking = false;
        if (m_again)
            Ask();
    }

    ScreenReader m_current{ScreenReaderFacts{true, {}}}; // none known yet
    bool m_asking = false;
    bool m_again = false;
    std::optional<QDBusConnection> m_bus;
    QMap<QString, RegistryListener> m_round; // by bus name
    QHash<QString, int> m_releases;          // by bus name, once seen
    int m_unanswered = 0;
};

// Lives as long as the application, as the bus connections that call it do.
Asker& TheAsker() {
    static QPointer<Asker> asker;
    if (!asker) {
        asker = new Asker;
        asker->setParent(QCoreApplication::instance());
    }
    return *asker;
}

} // namespace

const ScreenReader& ScreenReader::Current() {
    Asker& asker = TheAsker();
    if (asker.assumed)
        return *asker.assumed;
    if (!QAccessible::isActive()) {
        static const ScreenReader none{ScreenReaderFacts{}};
        return none; // asked once something listens
    }
    return asker.Current();
}

void ScreenReader::Assume(const ScreenReaderFacts& facts) {
    TheAsker().assumed.emplace(facts);
}

void ScreenReader::Unassume() {
    TheAsker().assumed.reset();
}

} // namespace platform::speech

#include "screen_reader.moc"
