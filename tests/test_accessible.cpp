// What a screen reader is told about form 101, read in process through Qt's accessibility
// interfaces (the same ones the AT-SPI bridge reads): names, roles, tied labels, names that follow
// captions, the received-data box's changes as inserts and deletes, and the pace at which what
// arrives is spoken; the habits of each screen reader that may listen, and how the program fits
// them (told which one listens instead of asking the desktop); and keys typed ahead of a Tab.
#include "AccessibilityActive.h"
#include "ViewFixture.h"

#include "platform/speech/announce.h"
#include "platform/speech/screen_reader.h"
#include "platform/speech/spoken_feed.h"
#include "platform/ui/widgets.h"
#include "res/strings.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtGlobal>
#include <QtTest>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace {

QAccessibleInterface* Accessible(CSorvaneView& view, int id) {
    return QAccessible::queryAccessibleInterface(view.GetDlgItem(id));
}

QString NameOf(CSorvaneView& view, int id) {
    return Accessible(view, id)->text(QAccessible::Name);
}

// The text of every label tied to a control.
QStringList LabelsOf(QAccessibleInterface* control) {
    QStringList labels;
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// A change of the received-data box's document, as Qt reports it to the accessibility bridge:
// an insert when nothing was removed, a delete when nothing was added, else an update.
struct TextChange {
    int position;
    int removed;
    QString added;
    bool operator==(const TextChange&) const = default;
};

using platform::speech::ScreenReader;
using platform::speech::ScreenReaderFacts;

using platform::speech::RegistryListener;

// The events clients register with the accessibility registry, as Orca's releases do.
const QStringList kReaderEvents = {"focus:",
                                   "object:state-changed:focused",
                                   "object:text-caret-moved",
                                   "object:text-changed:delete",
                                   "object:text-changed:insert",
                                   "window:activate"};
const QStringList kAnnouncementEvents = {"object:announcement"};
// A magnifier follows the focus and the caret.
const QStringList kMagnifierEvents = {"focus:", "object:state-changed:focused",
                                      "object:text-caret-moved"};

// What listens on the desktop, by the names the tables use.
ScreenReaderFacts Listener(const QString& who) {
    ScreenReaderFacts facts;
    facts.active = who != "nothing";
    const auto listens = [&facts](const QStringList& events, int orcaRelease) {
        facts.listeners.push_back(RegistryListener{events, orcaRelease});
    };
    if (who == "Orca 43") {
        listens(kReaderEvents, 43); // started by hand or not: the setting plays no part
    } else if (who == "Orca 46") {
        listens(kReaderEvents + kAnnouncementEvents, 46);
    } else if (who == "Orca 48") {
        listens(kReaderEvents + kAnnouncementEvents, 48);
    } else if (who == "Orca 48 out of sight") {
        // As from a sandbox, or started under a launcher: its process is not seen to be Orca.
        listens(kReaderEvents + kAnnouncementEvents, 0);
    } else if (who == "Orca of an unknown release that hears announcements") {
        listens(kReaderEvents + kAnnouncementEvents, ScreenReaderFacts::kUnknownRelease);
    } else if (who == "another screen reader") {
        listens(kReaderEvents, 0);
    } else if (who == "an assistive client that is no screen reader") {
        listens(kMagnifierEvents, 0);
    } else if (who == "a client that hears announcements alone") {
        listens(kAnnouncementEvents, 0);
    } else {
        Q_ASSERT(who == "nothing");
    }
    return facts;
}

// `who` listens, as far as the program can tell: it asks the facts of the tests instead of the
// desktop's (Qt's offscreen platform has no accessibility bridge to ask). As it was once this ends.
class Listening {
public:
    explicit Listening(const QString& who) { ScreenReader::Assume(Listener(who)); }
    ~Listening() { ScreenReader::Unassume(); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

// The notification a window carries for assistive technology, as its name; empty without one.
QString NotificationIn(QWidget* window) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
        if (node && node->role() == QAccessible::Notification)
            return node->text(QAccessible::Name);
    }
    return {};
}

// What the program sends to the accessibility bridge while it lives: announcements and
// notifications shown, each with its text (Qt hands events on only while accessibility is
// active).
class SentEvents {
public:
    SentEvents() : m_previous(QAccessible::installUpdateHandler(&Record)) { s_current = this; }
    ~SentEvents() {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    SentEvents(const SentEvents&) = delete;
    SentEvents& operator=(const SentEvents&) = delete;

    QStringList events;

private:
    static void Record(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
            const bool assertive =
                announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
            s_current->events << QString("announced %1: %2")
                                     .arg(assertive ? "assertively" : "politely",
                                          announcement->message());
            return;
        }
#endif
        if (event->type() != QAccessible::ObjectShow)
            return;
        QAccessibleInterface* shown = event->accessibleInterface();
        if (shown && shown->role() == QAccessible::Notification)
            s_current->events << "notification shown: " + shown->text(QAccessible::Name);
    }

    AccessibilityActive m_active;
    QAccessible::UpdateHandler m_previous;
    static inline SentEvents* s_current = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(QAccessible::Role)

class TestAccessible : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void everyControlHasItsOwnName();
    void namesFollowCaptions();
    void comboBoxKeepsItsValueApart();
    void receivedTextIsReportedAsItChanges_data();
    void receivedTextIsReportedAsItChanges();
    void aFieldsLineIsAllOfIt_data();
    void aFieldsLineIsAllOfIt();
    void arrivalsAreSpokenAtAPaceToFollow_data();
    void arrivalsAreSpokenAtAPaceToFollow();
    void aFloodIsCutToItsTail();
    void screenReaderHabits_data();
    void screenReaderHabits();
    void listenersDecideTheReader_data();
    void listenersDecideTheReader();
    void announcementsReachTheListener_data();
    void announcementsReachTheListener();
    void arrivalsAreNotReadTwice_data();
    void arrivalsAreNotReadTwice();
    void theBoxSelectsAnArrivalUnlessItIsReadOut_data();
    void theBoxSelectsAnArrivalUnlessItIsReadOut();
    void keysTypedAheadLandWhereTyped_data();
    void keysTypedAheadLandWhereTyped();
};

void TestAccessible::controls_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label"); // empty: no label of its own on the form
    using A = QAccessible;
    QTest::newRow("received data") << IDC_EDIT_RECEIVE << A::EditableText << "Received data"
                                   << "";
    QTest::newRow("baudrate") << IDC_COMBO_BAUDRATE << A::ComboBox << "Baudrate"
                              << "Baudrate";
    QTest::newRow("data bits") << IDC_COMBO_DATABITS << A::ComboBox << "Data Bits"
                               << "Data Bits";
    QTest::newRow("parity") << IDC_COMBO_PARITY << A::ComboBox << "Parity"
                            << "Parity";
    QTest::newRow("stop bits") << IDC_COMBO_STOPBITS << A::ComboBox << "Stop Bits"
                               << "Stop Bits";
    QTest::newRow("device") << IDC_EDIT_DEVICE << A::EditableText << "Device"
                            << "Device";
    QTest::newRow("rx format") << IDC_COMBO_RXFORMAT << A::ComboBox << "Rx Format"
                               << "Rx Format";
    QTest::newRow("repeat count") << IDC_EDIT_REPEAT << A::EditableText << "Repeat count"
                                  << "";
    QTest::newRow("interval") << IDC_EDIT_INTERVAL << A::EditableText << "Interval (ms)"
                              << "Interval";
    QTest::newRow("open") << IDC_BUTTON_OPEN << A::Button << "Open Com"
                          << "";
    QTest::newRow("rts") << IDC_CHECK_RTS << A::CheckBox << "RTS"
                         << "";
    QTest::newRow("line 1") << SendEditId(1) << A::EditableText << "Line 1 to send"
                            << "";
    QTest::newRow("line 7") << SendEditId(7) << A::EditableText << "Line 7 to send"
                            << "";
    QTest::newRow("format 4") << FormatButtonId(4) << A::Button << "Format of line 4: ASCII"
                              << "";
    QTest::newRow("send 5") << SendButtonId(5) << A::Button << "Send line 5"
                            << "";
    QTest::newRow("receive bar") << IDC_PROGRESS_RECEIVE << A::Animation << "Receive activity"
                                 << "";
    QTest::newRow("send bar") << IDC_PROGRESS_SEND << A::Animation << "Send progress"
                              << "";
    QTest::newRow("counter") << IDC_STATIC_COUNT << A::StaticText << "Sent 0 times"
                             << "";
}

void TestAccessible::controls() {
    QFETCH(int, id);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, label);
    StartedView fixture(false);
    QAccessibleInterface* control = Accessible(fixture.view, id);
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(LabelsOf(control), label.isEmpty() ? QStringList() : QStringList{label});
    if (!label.isEmpty()) {
        // And the label says whom it labels.
        QAccessibleInterface* tied = control->relations(QAccessible::Label).value(0).first;
        const auto labelled = tied->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled[0].first->object(), control->object());
    }
}

void TestAccessible::everyControlHasItsOwnName() {
    StartedView fixture(false);
    QHash<QString, QString> owner; // name -> the control that has it
    for (QObject* child : fixture.view.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->focusPolicy() == Qt::NoFocus)
            continue; // labels and bars are read, not worked
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(!owner.contains(name),
                 qPrintable(name + " names " + owner.value(name) + " and " + widget->objectName()));
        owner.insert(name, widget->objectName());
    }
    QCOMPARE(owner.size(), 36); // every control the keyboard reaches
}

void TestAccessible::namesFollowCaptions() {
    StartedView fixture(false);
    CSorvaneView& view = fixture.view;
    view.ToggleFormat(FormatButtonId(2));
    view.SetDlgItemText(SendButtonId(3), "Stop");
    view.SetDlgItemInt(IDC_STATIC_COUNT, 12);
    // Read back at once the captions are exact; what is read aloud follows with the screen.
    QTRY_COMPARE(NameOf(view, FormatButtonId(2)), QString("Format of line 2: HEX"));
    QTRY_COMPARE(NameOf(view, SendButtonId(3)), QString("Stop line 3"));
    QTRY_COMPARE(NameOf(view, IDC_STATIC_COUNT), QString("Sent 12 times"));
    // English has a form of its own for one: the catalogue's, as a user reads it.
    view.SetDlgItemInt(IDC_STATIC_COUNT, 1);
    QTRY_COMPARE(NameOf(view, IDC_STATIC_COUNT), QString("Sent 1 time"));
    view.SetDlgItemText(SendButtonId(3), "Send");
    QTRY_COMPARE(NameOf(view, SendButtonId(3)), QString("Send line 3"));
}

void TestAccessible::comboBoxKeepsItsValueApart() {
    StartedView fixture(false);
    CSorvaneView& view = fixture.view;
    view.m_cbParity.SetCurSel(2);
    QAccessibleInterface* parity = Accessible(view, IDC_COMBO_PARITY);
    QCOMPARE(parity->text(QAccessible::Name), QString("Parity"));
    QCOMPARE(parity->text(QAccessible::Value), QString("Even"));
    QVERIFY(parity->state().expandable);
    QVERIFY(parity->state().collapsed);
    // Its list is there to read, its field is named like the box.
    QCOMPARE(parity->child(0)->role(), QAccessible::List);
    QCOMPARE(parity->child(0)->childCount(), 3);
    QAccessibleInterface* field = parity->child(1);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QString("Parity"));
    QCOMPARE(parity->indexOfChild(field), 1);
    QVERIFY(parity->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    // A rate typed into the Baudrate field is what applies, and so the box's value.
    auto* rate = qobject_cast<QComboBox*>(view.GetDlgItem(IDC_COMBO_BAUDRATE))->lineEdit();
    rate->selectAll();
    QTest::keyClicks(rate, "250000");
    QCOMPARE(Accessible(view, IDC_COMBO_BAUDRATE)->text(QAccessible::Value), QString("250000"));
    QCOMPARE(Accessible(view, IDC_COMBO_BAUDRATE)->child(1)->text(QAccessible::Value),
             QString("250000"));
}

void TestAccessible::receivedTextIsReportedAsItChanges_data() {
    using Changes = std::vector<TextChange>;
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QString>("typed");   // typed by the user at the end of the box, then
    QTest::addColumn<bool>("clearFirst"); // Clear Box pressed before the bytes arrive
    QTest::addColumn<int>("format");      // Rx Format: 0 ASCII, 1 HEX
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("typedWaiting"); // typed after they arrived, before their frame
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QStringList>("appended");          // what the spoken feed is handed
    const QString separator(QChar::ParagraphSeparator); // a line break in the document
    QTest::newRow("a line after a line")
        << QByteArray("first line\r\n") << "" << false << 0 << QByteArray("second line\r\n")
        << QString() << Changes{{11, 0, "second line" + separator}} << QStringList{"second line\n"};
    QTest::newRow("the head trimmed, more than was added")
        << QByteArray(990, 'x') << "" << false << 0 << QByteArray(20, 'y') << QString()
        << Changes{{0, 50, ""}, {940, 0, QString(20, 'y')}} << QStringList{QString(20, 'y')};
    QTest::newRow("most of it trimmed")
        << QByteArray(990, 'x') << "" << false << 0 << QByteArray(512, 'y') << QString()
        << Changes{{0, 502, ""}, {488, 0, QString(512, 'y')}} << QStringList{QString(512, 'y')};
    // A full box of the same line, and the same line again: the 50 bytes trimmed end inside a
    // CR LF pair, and lining the texts up by their content would find the new line already there.
    QTest::newRow("a repeated line in a full box")
        << QByteArray("OK\r\n").repeated(250) << "" << false << 0 << QByteArray("OK\r\n")
        << QString() << Changes{{0, 38, ""}, {712, 0, "OK" + separator}} << QStringList{"OK\n"};
    // 512 bytes in hex are 1536 characters: the trim takes all that was held and the head of
    // what arrived.
    QTest::newRow("a trim beyond what was held")
        << QByteArray(900, 'x') << "" << false << 1 << QByteArray(512, 'A') << QString()
        << Changes{{0, 900, ""}, {0, 0, " " + QString("41 ").repeated(333)}}
        << QStringList{" " + QString("41 ").repeated(333)};
    QTest::newRow("Clear Box, then a line")
        << QByteArray("first line\r\n") << "" << true << 0 << QByteArray("second\r\n") << QString()
        << Changes{{0, 11, ""}, {0, 0, "second" + separator}} << QStringList{"second\n"};
    // What the user typed stays in the box and is not read out again with the next line.
    QTest::newRow("typed into the box, then a line")
        << QByteArray("first line\r\n") << "ab" << false << 0 << QByteArray("second line\r\n")
        << QString() << Changes{{13, 0, "second line" + separator}} << QStringList{"second line\n"};
    // Keys that reach the box while a line waits for the next frame (every 33 ms in a stream)
    // land after it, as in a box that showed it at once; only the line is read out.
    QTest::newRow("typed while a line waits for its frame")
        << QByteArray("first line\r\n") << "" << false << 0 << QByteArray("second line\r\n")
        << QString("ab") << Changes{{11, 0, "second line" + separator}, {23, 0, "a"}, {24, 0, "b"}}
        << QStringList{"second line\n"};
}

void TestAccessible::receivedTextIsReportedAsItChanges() {
    QFETCH(QByteArray, held);
    QFETCH(QString, typed);
    QFETCH(bool, clearFirst);
    QFETCH(int, format);
    QFETCH(QByteArray, received);
    QFETCH(QString, typedWaiting);
    QFETCH(std::vector<TextChange>, changes);
    QFETCH(QStringList, appended);
    StartedView fixture;
    CSorvaneView& view = fixture.view;
    view.m_cbRxFormat.SetCurSel(format);
    auto* box = qobject_cast<platform::ui::MultiLineEdit*>(view.m_editReceive.GetSafeHwnd());
    view.m_editReceive.SetWindowText(held);
    box->Flush();
    if (!typed.isEmpty()) {
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, typed);
        QCOMPARE(box->toPlainText(), QString::fromLatin1(held).replace("\r\n", "\n") + typed);
    }
    QSignalSpy told(box, &platform::ui::MultiLineEdit::TextAppended);
    if (clearFirst)
        view.OnClear();
    std::vector<TextChange> seen;
    QTextDocument* document = box->document();
    const auto connection = connect(
        document, &QTextDocument::contentsChange, this, [&](int position, int removed, int added) {
            QTextCursor cursor(document);
            cursor.setPosition(position);
            cursor.setPosition(position + added, QTextCursor::KeepAnchor);
            seen.push_back({position, removed, cursor.selectedText()});
        });
    QVERIFY(fixture.ReceiveOnce(received));
    QTest::keyClicks(box, typedWaiting);
    box->Flush();
    disconnect(connection);
    QCOMPARE(seen, changes);
    QStringList toldTexts;
    for (const QList<QVariant>& signal : told)
        toldTexts << signal.at(0).toString();
    QCOMPARE(toldTexts, appended);
    // The box ends up showing what setting its whole text would show, and reads so.
    QPlainTextEdit whole;
    whole.setPlainText(platform::ui::DecodeForDisplay(fixture.ReceiveBox()));
    QCOMPARE(box->toPlainText(), whole.toPlainText());
    QAccessibleTextInterface* text = Accessible(view, IDC_EDIT_RECEIVE)->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), whole.toPlainText());
}

void TestAccessible::aFieldsLineIsAllOfIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("caret at the end, as Tab leaves it") << "/dev/ttyUSB0" << 12;
    QTest::newRow("one character") << "1" << 1;
    QTest::newRow("caret inside") << "ping" << 2;
    QTest::newRow("empty") << "" << 0;
}

void TestAccessible::aFieldsLineIsAllOfIt() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    StartedView fixture(false);
    auto* field = qobject_cast<QLineEdit*>(fixture.view.GetDlgItem(IDC_EDIT_DEVICE));
    field->setText(text);
    field->setCursorPosition(caret);
    QAccessibleTextInterface* read = Accessible(fixture.view, IDC_EDIT_DEVICE)->textInterface();
    QVERIFY(read);
    // From any offset: Orca reads a field's line from its last character.
    for (int offset = 0; offset <= int(text.size()); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(read->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
        // and it is one run of attributes, whose ends are where a screen reader splits it
        start = end = -1;
        read->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
    }
    QCOMPARE(Accessible(fixture.view, IDC_EDIT_DEVICE)->text(QAccessible::Value), text);
}

void TestAccessible::arrivalsAreSpokenAtAPaceToFollow_data() {
    QTest::addColumn<QStringList>("pieces"); // "<said>": wait for the next utterance
    QTest::addColumn<QStringList>("utterances");
    QTest::newRow("a line, once") << QStringList{"hello world\n"} << QStringList{"hello world"};
    QTest::newRow("a line in pieces")
        << QStringList{"hel", "lo wor", "ld\r\n"} << QStringList{"hello world"};
    QTest::newRow("a prompt without a line end, once it rests")
        << QStringList{"login: "} << QStringList{"login:"};
    QTest::newRow("lines that come while one is said wait, and go as one")
        << QStringList{"first line\n", "<said>", "second\n", "third\n"}
        << QStringList{"first line", "second\nthird"};
    QTest::newRow("text that keeps coming without a line end is still said")
        << QStringList{"41 ", "42 ", "43 ", "<said>", "44 "} << QStringList{"41 42 43", "44"};
}

void TestAccessible::arrivalsAreSpokenAtAPaceToFollow() {
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, utterances);
    QWidget speaker;
    QStringList said;
    platform::speech::SpokenFeed feed(&speaker, QString::fromLatin1(kSpokenMoreArrived),
                                      [&said](const QString& text) { said << text; });
    qsizetype waited = 0;
    for (const QString& piece : pieces) {
        if (piece == "<said>") {
            ++waited;
            QTRY_VERIFY(said.size() >= waited);
            continue;
        }
        feed.Append(piece);
        QTest::qWait(50); // a serial line's pace between pieces
    }
    QTRY_COMPARE_WITH_TIMEOUT(said.size(), utterances.size(), 5000);
    QTest::qWait(1500); // and nothing said twice after
    QCOMPARE(said, utterances);
}

void TestAccessible::aFloodIsCutToItsTail() {
    QWidget speaker;
    QStringList said;
    platform::speech::SpokenFeed feed(&speaker, QString::fromLatin1(kSpokenMoreArrived),
                                      [&said](const QString& text) { said << text; });
    QString flood;
    for (int line = 0; line < 100; ++line)
        flood += QStringLiteral("line %1\n").arg(line, 3, 10, QLatin1Char('0'));
    for (qsizetype at = 0; at < flood.size(); at += 64)
        feed.Append(flood.mid(at, 64)); // as a burst reaches the box, frame by frame
    QTRY_COMPARE(said.size(), 1);
    QTest::qWait(1500);
    QCOMPARE(said.size(), 1);
    static const QRegularExpression form(
        QStringLiteral("^More arrived than can be read\\. The last of it: (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(said[0]);
    QVERIFY2(match.hasMatch(), qPrintable(said[0]));
    const QString tail = match.captured(1);
    QVERIFY(tail.size() <= platform::speech::SpokenFeed::kMaxSpoken);
    QVERIFY2(tail.startsWith("line ") && tail.endsWith("line 099"), qPrintable(tail));
    QVERIFY(flood.trimmed().endsWith(tail)); // the flood's own last lines, whole
}

void TestAccessible::screenReaderHabits_data() {
    QTest::addColumn<QString>("who"); // what listens (see Listener)
    QTest::addColumn<bool>("reads");
    QTest::addColumn<bool>("hearsAnnouncements");
    QTest::addColumn<bool>("readsAfterTabbingIn");
    QTest::addColumn<bool>("readsAfterReturn");
    QTest::addColumn<bool>("readsAfterUp");
    QTest::addColumn<bool>("readsAfterCtrlEnd");
    QTest::addColumn<bool>("readsSelection");
    QTest::newRow("nothing") << "nothing" << false << false << false << false << false << false
                             << false;
    QTest::newRow("an assistive client that is no screen reader")
        << "an assistive client that is no screen reader" << false << false << false << false
        << false << false << false;
    QTest::newRow("Orca 43") << "Orca 43" << true << false << true << true << false << false
                             << false;
    QTest::newRow("Orca 46") << "Orca 46" << true << true << true << true << false << false
                             << false;
    QTest::newRow("Orca 48") << "Orca 48" << true << true << false << false << true << true << true;
    QTest::newRow("Orca of an unknown release that hears announcements")
        << "Orca of an unknown release that hears announcements" << true << true << false << false
        << true << true << true;
    // The desktop's setting off, its process not named Orca: what it registered shows it.
    QTest::newRow("Orca 48 out of sight")
        << "Orca 48 out of sight" << true << true << false << false << true << true << true;
    QTest::newRow("a client that hears announcements alone")
        << "a client that hears announcements alone" << false << true << false << false << false
        << false << false;
    QTest::newRow("another screen reader")
        << "another screen reader" << true << false << true << true << false << false << false;
}

void TestAccessible::screenReaderHabits() {
    QFETCH(QString, who);
    QFETCH(bool, reads);
    QFETCH(bool, hearsAnnouncements);
    QFETCH(bool, readsAfterTabbingIn);
    QFETCH(bool, readsAfterReturn);
    QFETCH(bool, readsAfterUp);
    QFETCH(bool, readsAfterCtrlEnd);
    QFETCH(bool, readsSelection);
    Listening listening(who);
    const ScreenReader& reader = ScreenReader::Current();
    QCOMPARE(reader.Reads(), reads);
    QCOMPARE(reader.HearsAnnouncements(), hearsAnnouncements);
    QCOMPARE(reader.ReadsInsertionAfterTabbingIn(), readsAfterTabbingIn);
    QCOMPARE(reader.ReadsInsertionAfter(Qt::Key_Return, Qt::NoModifier), readsAfterReturn);
    QCOMPARE(reader.ReadsInsertionAfter(Qt::Key_Up, Qt::NoModifier), readsAfterUp);
    QCOMPARE(reader.ReadsInsertionAfter(Qt::Key_End, Qt::ControlModifier), readsAfterCtrlEnd);
    QCOMPARE(reader.ReadsInsertionAfter(Qt::Key_A, Qt::NoModifier), false); // the user's echo
    QCOMPARE(reader.ReadsSelectionAtEachChange(), readsSelection);
}

void TestAccessible::listenersDecideTheReader_data() {
    // Each listener: the events it registered, after "Orca <release>" where its process is seen
    // to be Orca.
    QTest::addColumn<QStringList>("listeners");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<bool>("hearsAnnouncements");
    QTest::addColumn<bool>("notification");       // a notification carries announcements too
    QTest::addColumn<QString>("readsInsertions"); // "after Tab", "after line keys" or "never"
    const QString reader = kReaderEvents.join(' ');
    const QString hearing = reader + " object:announcement";
    QTest::newRow("no listener") << QStringList{} << false << false << true << "never";
    QTest::newRow("Orca 43's events, its process out of sight")
        << QStringList{reader} << true << false << true << "after Tab";
    QTest::newRow("Orca 48's events, its process out of sight")
        << QStringList{hearing} << true << true << false << "after line keys";
    QTest::newRow("Orca 43 seen as Orca")
        << QStringList{"Orca 43 " + reader} << true << false << true << "after Tab";
    QTest::newRow("Orca 46 seen as Orca")
        << QStringList{"Orca 46 " + hearing} << true << true << false << "after Tab";
    QTest::newRow("the registry's older spelling")
        << QStringList{"Object:TextChanged:Insert: Object:TextCaretMoved: Focus: "
                       "Object:Announcement:"}
        << true << true << false << "after line keys";
    QTest::newRow("whole categories")
        << QStringList{"object: focus:"} << true << true << false << "after line keys";
    QTest::newRow("text changes without the caret")
        << QStringList{"object:text-changed:insert focus:"} << false << false << true << "never";
    QTest::newRow("deleted text only") << QStringList{"object:text-changed:delete "
                                                      "object:text-caret-moved focus:"}
                                       << false << false << true << "never";
    QTest::newRow("a magnifier") << QStringList{kMagnifierEvents.join(' ')} << false << false
                                 << true << "never";
    QTest::newRow("announcements alone")
        << QStringList{"object:announcement"} << false << true << false << "never";
    QTest::newRow("a magnifier and a reader")
        << QStringList{kMagnifierEvents.join(' '), reader} << true << false << true << "after Tab";
    // The reader hears no announcement event: a notification carries it, the event goes too.
    QTest::newRow("a reader, and a client that hears announcements")
        << QStringList{reader, "object:announcement"} << true << true << true << "after Tab";
    // Orca's habits are known: it is the one that reads.
    QTest::newRow("a reader that hears announcements, and Orca 43")
        << QStringList{hearing, "Orca 43 " + reader} << true << true << true << "after Tab";
}

void TestAccessible::listenersDecideTheReader() {
    QFETCH(QStringList, listeners);
    QFETCH(bool, reads);
    QFETCH(bool, hearsAnnouncements);
    QFETCH(bool, notification);
    QFETCH(QString, readsInsertions);
    ScreenReaderFacts facts;
    facts.active = true;
    for (const QString& listener : listeners) {
        QStringList events = listener.split(' ', Qt::SkipEmptyParts);
        int release = 0;
        if (events.value(0) == "Orca") {
            release = events.value(1).toInt();
            events.remove(0, 2);
        }
        facts.listeners.push_back(RegistryListener{events, release});
    }
    const ScreenReader reader(facts);
    QCOMPARE(reader.Listens(), true);
    QCOMPARE(reader.Reads(), reads);
    QCOMPARE(reader.HearsAnnouncements(), hearsAnnouncements);
    QCOMPARE(reader.AnnouncementsNeedNotification(), notification);
    const QString readsAfter = reader.ReadsInsertionAfter(Qt::Key_Tab, Qt::NoModifier) ? "after Tab"
                               : reader.ReadsInsertionAfter(Qt::Key_Up, Qt::NoModifier)
                                   ? "after line keys"
                                   : "never";
    QCOMPARE(readsAfter, readsInsertions);
    QCOMPARE(reader.ReadsInsertionAfterTabbingIn(), readsInsertions == "after Tab");
    QCOMPARE(reader.ReadsSelectionAtEachChange(), readsInsertions == "after line keys");
}

void TestAccessible::announcementsReachTheListener_data() {
    QTest::addColumn<QString>("who");
    // Whether a notification carries it, built with Qt 6.4, and with Qt 6.8 (which has an
    // announcement event: without the notification, the event carries it).
    QTest::addColumn<bool>("notifiedWithQt64");
    QTest::addColumn<bool>("notifiedWithQt68");
    QTest::addColumn<bool>("announcedWithQt68"); // as Qt 6.8's announcement event
    QTest::newRow("Orca 43") << "Orca 43" << true << true << false;
    QTest::newRow("Orca 46") << "Orca 46" << true << false << true;
    QTest::newRow("Orca 48") << "Orca 48" << true << false << true;
    QTest::newRow("Orca 48 out of sight") << "Orca 48 out of sight" << true << false << true;
    QTest::newRow("another screen reader") << "another screen reader" << true << true << false;
    QTest::newRow("a client that hears announcements alone")
        << "a client that hears announcements alone" << true << false << true;
}

void TestAccessible::announcementsReachTheListener() {
    QFETCH(QString, who);
    QFETCH(bool, notifiedWithQt64);
    QFETCH(bool, notifiedWithQt68);
    QFETCH(bool, announcedWithQt68);
    Listening listening(who);
    QWidget window;
    SentEvents sent;
    platform::speech::Announce(&window, "COM1 is open.", platform::speech::Urgency::Assertive);
    const bool qt68 = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    const bool notified = qt68 ? notifiedWithQt68 : notifiedWithQt64;
    QCOMPARE(NotificationIn(&window), notified ? QString("COM1 is open.") : QString());
    // What went to the bridge: the event itself, with its text.
    QStringList expected;
    if (qt68 && announcedWithQt68)
        expected << "announced assertively: COM1 is open.";
    if (notified)
        expected << "notification shown: COM1 is open.";
    QCOMPARE(sent.events, expected);
}

void TestAccessible::arrivalsAreNotReadTwice_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("then"); // how the user came to the box: "Tab", or the key pressed
    QTest::addColumn<bool>("said");    // by the program (else the screen reader reads it itself)
    QTest::newRow("Orca 43, Tab into the box") << "Orca 43" << "Tab" << false;
    QTest::newRow("Orca 43, Return") << "Orca 43" << "Return" << false;
    QTest::newRow("Orca 43, Up") << "Orca 43" << "Up" << true;
    QTest::newRow("Orca 46, Tab into the box") << "Orca 46" << "Tab" << false;
    QTest::newRow("Orca 46, Up") << "Orca 46" << "Up" << true;
    QTest::newRow("Orca 48, Tab into the box") << "Orca 48" << "Tab" << true;
    QTest::newRow("Orca 48, Up") << "Orca 48" << "Up" << false;
    QTest::newRow("Orca 48, Ctrl+End") << "Orca 48" << "Ctrl+End" << false;
    QTest::newRow("Orca 48, a letter") << "Orca 48" << "A" << true;
    QTest::newRow("no screen reader, Tab into the box")
        << "an assistive client that is no screen reader" << "Tab" << true;
}

void TestAccessible::arrivalsAreNotReadTwice() {
    QFETCH(QString, who);
    QFETCH(QString, then);
    QFETCH(bool, said);
    Listening listening(who);
    QWidget window;
    auto* before = new QWidget(&window);
    auto* speaker = new QWidget(&window);
    for (QWidget* field : {before, speaker})
        field->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(before, speaker);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList heard;
    platform::speech::SpokenFeed feed(speaker, QString::fromLatin1(kSpokenMoreArrived),
                                      [&heard](const QString& text) { heard << text; });
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(speaker->hasFocus());
    if (then != "Tab") {
        const QKeySequence key(then);
        QTest::keyClick(speaker, key[0].key(), key[0].keyboardModifiers());
    }
    feed.Append("a line\n");
    QTest::qWait(platform::speech::SpokenFeed::kRestMs + 200); // when it would be said
    QCOMPARE(heard, said ? QStringList{"a line"} : QStringList{});
}

void TestAccessible::theBoxSelectsAnArrivalUnlessItIsReadOut_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<bool>("selected"); // all of the box, else the caret stays where it was
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("an assistive client that is no screen reader")
        << "an assistive client that is no screen reader" << true;
    QTest::newRow("Orca 43") << "Orca 43" << true;
    QTest::newRow("Orca 46") << "Orca 46" << true;
    QTest::newRow("Orca 48") << "Orca 48" << false;
}

void TestAccessible::theBoxSelectsAnArrivalUnlessItIsReadOut() {
    QFETCH(QString, who);
    QFETCH(bool, selected);
    Listening listening(who);
    StartedView fixture;
    fixture.view.show();
    fixture.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.view));
    auto* box =
        qobject_cast<platform::ui::MultiLineEdit*>(fixture.view.m_editReceive.GetSafeHwnd());
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(fixture.ReceiveOnce("first\r\n"));
    box->Flush();
    QVERIFY(fixture.ReceiveOnce("second\r\n"));
    box->Flush();
    const QTextCursor cursor = box->textCursor();
    const int length = int(box->document()->characterCount()) - 1;
    if (selected) {
        // Ctrl+C copies all that arrived.
        QCOMPARE(cursor.selectionStart(), 0);
        QCOMPARE(cursor.selectionEnd(), length);
    } else {
        QVERIFY(!cursor.hasSelection());
    }
}

void TestAccessible::keysTypedAheadLandWhereTyped_data() {
    QTest::addColumn<QString>("keys"); // typed from the received box, faster than it handles them
    QTest::addColumn<QString>("baudrate");
    QTest::addColumn<QString>("dataBits");
    QTest::newRow("Tab 19200") << "Tab 1 9 2 0 0" << "19200" << "8";
    QTest::newRow("Tab 19200 Tab 7") << "Tab 1 9 2 0 0 Tab 7" << "19200" << "7";
    QTest::newRow("Tab Tab 7") << "Tab Tab 7" << "9600" << "7";
}

void TestAccessible::keysTypedAheadLandWhereTyped() {
    QFETCH(QString, keys);
    QFETCH(QString, baudrate);
    QFETCH(QString, dataBits);
    Listening listening("Orca 43"); // fields take the focus only after it is reported
    StartedView fixture(false);
    CSorvaneView& view = fixture.view;
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QWidget* box = view.m_editReceive.GetSafeHwnd();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QCoreApplication::processEvents(); // its focus reported, nothing waits
    // All of them before the event loop turns once, as keys that waited for a busy program are
    // handled (QTest's own key clicks let it turn in between), each to where the focus is.
    for (const QString& key : keys.split(' ')) {
        const int code = QKeySequence(key)[0].key();
        const QString text = code == Qt::Key_Tab ? QString("\t") : key;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent typed(type, code, Qt::NoModifier, text);
            QApplication::sendEvent(QApplication::focusWidget(), &typed);
        }
    }
    auto fieldText = [&view](int id) {
        return qobject_cast<QComboBox*>(view.GetDlgItem(id))->currentText();
    };
    QTRY_COMPARE(fieldText(IDC_COMBO_BAUDRATE), baudrate);
    QTRY_COMPARE(fieldText(IDC_COMBO_DATABITS), dataBits);
    QTest::qWait(100); // and nothing later takes them elsewhere
    QCOMPARE(fieldText(IDC_COMBO_BAUDRATE), baudrate);
    QCOMPARE(fieldText(IDC_COMBO_DATABITS), dataBits);
}

QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
