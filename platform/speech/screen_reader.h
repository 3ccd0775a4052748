#pragma once
// The screen reader that reads the program, and those of its habits the program has to fit: what
// it reads out of its own accord (the program must not say that again) and what it cannot hear
// (the program must say that another way).
//
// Principles of operation: the habits belong to the screen reader that listens, not to the Qt the
// program was built with (Debian 12 pairs Qt 6.4 with Orca 43, Ubuntu 24.04 Qt 6.4 with Orca 46,
// Debian 13 Qt 6.8 with Orca 48; a newer Qt can meet an older Orca). So they are decided at run
// time from what the accessibility registry says of its listeners, which every program can see,
// sandboxed or not, whatever the desktop's screen-reader setting: the events each one registered.
// One that registered for announcements hears them; one that registered inserted text, caret
// moves and focus changes is one that reads. Only what no event shows, an Orca release's own
// habits, is read from the listener's process (its name and the files it runs).
// The registry is asked without waiting: the questions go out when first needed while assistive
// technology is active, and again whenever a listener registers or drops an event; the facts
// change when the answers come, and until then the last ones (or none) hold. A registry that
// never answers leaves the program as it was, never stuck. Everything the program does
// differently for a screen reader asks here. User interface thread only.
//
// What each Orca release does, as far as the program is concerned:
// - Orca 43 (to 44): no handler for the announcement event; reads text inserted into the focused
//   field itself after Tab or Return (it takes it for a completion), and in a field Tab just
//   reached; says nothing of a selection the program makes.
// - Orca 45 to 47: handles announcements; reads insertions as Orca 43 does.
// - Orca 48 and later: handles announcements; reads insertions itself after Up, Down, Page Up,
//   Page Down or a Ctrl chord, not after Tab; reads a selection made anew at each arrival (and
//   an insertion that is selected), so a line would be said two or three times.
// A screen reader other than Orca, or an Orca whose release cannot be read (its process out of
// sight, as from a sandbox), is taken for the newest of these that fits what it listens for.

#include <QList>
#include <QStringList>
#include <Qt>

class QKeyEvent;
class QString;

namespace platform::speech {

// A client of the accessibility registry, as the registry and its process show it.
struct RegistryListener {
    // The events it registered, as the registry lists them ("object:text-changed:insert"; a
    // whole category, "object:", covers all of it).
    QStringList events;
    // The release (its major number) of the Orca its process runs; 0: it is not seen to be Orca;
    // ScreenReaderFacts::kUnknownRelease: it is Orca, of a release that could not be read.
    int orcaRelease = 0;
};

// What is known of the desktop's assistive technology.
struct ScreenReaderFacts {
    bool active = false; // assistive technology listens at all (a client of the bus)
    QList<RegistryListener> listeners;
    static constexpr int kUnknownRelease = -1;
};

class ScreenReader {
public:
    explicit ScreenReader(const ScreenReaderFacts& facts);

    // The screen reader as it is now (none while no assistive technology is active).
    static const ScreenReader& Current();
    // Has Current() answer from `facts` instead of the desktop (tests), until Unassume().
    static void Assume(const ScreenReaderFacts& facts);
    static void Unassume();

    // Assistive technology of any kind listens: the program tells it what it cannot see.
    bool Listens() const { return m_facts.active; }
    // A screen reader reads the program (not just any assistive client, such as a magnifier).
    bool Reads() const { return m_reads; }
    // A listener registered for Qt's announcement event (where Qt has one): it is sent.
    bool HearsAnnouncements() const { return m_hearsAnnouncements; }
    // A notification must carry what is announced: no listener hears the announcement event, or
    // the screen reader that reads does not.
    bool AnnouncementsNeedNotification() const { return m_needsNotification; }
    // It reads text inserted into the focused field itself after this key.
    bool ReadsInsertionAfter(int key, Qt::KeyboardModifiers modifiers) const;
    bool ReadsInsertionAfter(const QKeyEvent& key) const;
    // It reads text inserted into a field the keyboard's Tab (or Shift+Tab) just reached.
    bool ReadsInsertionAfterTabbingIn() const { return m_readsAfterTab; }
    // It reads a selection made anew in the focused field, at each change.
    bool ReadsSelectionAtEachChange() const { return m_readsSelection; }

    // For the log: what was found.
    QString Describe() const;

private:
    ScreenReaderFacts m_facts;
    bool m_reads = false;
    int m_release = 0; // of the Orca that reads, as RegistryListener::orcaRelease
    bool m_hearsAnnouncements = false;
    bool m_readerHearsAnnouncements = false;
    bool m_needsNotification = true;
    bool m_readsAfterTab = false;      // and after Return
    bool m_readsAfterLineKeys = false; // Up, Down, Page Up, Page Down, Ctrl chords
    bool m_readsSelection = false;
};

} // namespace platform::speech
