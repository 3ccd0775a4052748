#pragma once
// The screen reader that reads the program, and those of its habits the program has to fit: what
// it reads out of its own accord (the program must not say that again) and what it cannot hear
// (the program must say that another way).
//
// Principles of operation: the habits belong to the screen reader that listens, not to the Qt the
// program was built with (Debian 12 pairs Qt 6.4 with Orca 43, Ubuntu 24.04 Qt 6.4 with Orca 46,
// Debian 13 Qt 6.8 with Orca 48; a newer Qt can meet an older Orca). So they are decided at run
// time from what is there, read over D-Bus: whether the desktop's screen reader is on (the
// accessibility bus's ScreenReaderEnabled); which clients listen on the accessibility registry,
// and for which events (a reader that registered no announcement listener has no handler for
// one); and, for a listener that is Orca, its release, read from the files its process runs. The
// facts are read when first asked while assistive technology is active, and again after the
// registry's listeners or the setting change. Everything the program does differently for a
// screen reader asks here. User interface thread only.
//
// What each Orca release does, as far as the program is concerned:
// - Orca 43 (to 44): no handler for the announcement event; reads text inserted into the focused
//   field itself after Tab or Return (it takes it for a completion), and in a field Tab just
//   reached; says nothing of a selection the program makes.
// - Orca 45 to 47: handles announcements; reads insertions as Orca 43 does.
// - Orca 48 and later: handles announcements; reads insertions itself after Up, Down, Page Up,
//   Page Down or a Ctrl chord, not after Tab; reads a selection made anew at each arrival (and
//   an insertion that is selected), so a line would be said two or three times.
// A screen reader other than Orca, or an Orca whose release cannot be read, is taken for the
// newest of these that fits what it listens for.

#include <Qt>

class QKeyEvent;
class QString;

namespace platform::speech {

// What is known of the desktop's assistive technology.
struct ScreenReaderFacts {
    bool active = false;    // assistive technology listens at all (a client of the bus)
    bool settingOn = false; // the desktop's screen reader setting
    // The release (its major number) of the Orca that listens on the registry; 0: no Orca
    // listens; kUnknownRelease: one does, of a release that could not be read.
    int orcaRelease = 0;
    // The screen reader (the Orca found, else any client) listens for announcements.
    bool hearsAnnouncements = false;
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
    // It speaks Qt's announcement event (where Qt has one); otherwise a notification it does
    // speak carries what is announced.
    bool HearsAnnouncements() const { return m_hearsAnnouncements; }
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
    bool m_hearsAnnouncements = false;
    bool m_readsAfterTab = false;      // and after Return
    bool m_readsAfterLineKeys = false; // Up, Down, Page Up, Page Down, Ctrl chords
    bool m_readsSelection = false;
};

} // namespace platform::speech
