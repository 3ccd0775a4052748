#include "platform/speech/spoken_feed.h"

#include "platform/speech/announce.h"
#include "platform/speech/screen_reader.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace platform::speech {

SpokenFeed::SpokenFeed(QWidget* speaker, QString moreArrived, Say say)
    : QObject(speaker), m_speaker(speaker), m_moreArrived(std::move(moreArrived)),
      m_say(std::move(say)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SpokenFeed::Speak);
    m_clock.start();
    speaker->installEventFilter(this);
}

bool SpokenFeed::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        m_readByScreenReader = ScreenReader::Current().ReadsInsertionAfterTabbingIn() &&
                               (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        break;
    }
    case QEvent::FocusOut:
        m_readByScreenReader = false;
        break;
    case QEvent::KeyPress:
        m_readByScreenReader =
            ScreenReader::Current().ReadsInsertionAfter(*static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

void SpokenFeed::Append(const QString& text) {
    if (text.isEmpty() || (!m_say && !ScreenReader::Current().Listens()))
        return;
    if (m_readByScreenReader && m_speaker->hasFocus()) {
        Clear(); // what waited would be read after what Orca reads now
        return;
    }
    m_pending += text;
    // Only the tail is ever read: a flood keeps no more than that.
    if (const qsizetype excess = m_pending.size() - 2 * kMaxSpoken; excess > 0) {
        m_pending.remove(0, excess);
        m_skipped = true;
    }
    const bool lineEnded = text.contains(QLatin1Char('\n'));
    const qint64 untilQuiet = std::max<qint64>(0, m_quietAt - m_clock.elapsed());
    const int due = int(std::max<qint64>(untilQuiet, lineEnded ? 0 : kRestMs));
    // A running timer is never pushed back: text that keeps coming is still read.
    if (!m_timer.isActive() || (lineEnded && due < m_timer.remainingTime()))
        m_timer.start(due);
}

void SpokenFeed::Clear() {
    m_timer.stop();
    m_pending.clear();
    m_skipped = false;
}

void SpokenFeed::Speak() {
    const qint64 now = m_clock.elapsed();
    if (now < m_quietAt) {
        m_timer.start(int(m_quietAt - now));
        return;
    }
    QString text = m_pending.trimmed();
    bool skipped = m_skipped;
    m_pending.clear();
    m_skipped = false;
    if (text.isEmpty())
        return;
    if (text.size() > kMaxSpoken) {
        // The last lines that fit, from the start of a line where there is one.
        qsizetype start = text.size() - kMaxSpoken;
        const qsizetype lineStart = text.indexOf(QLatin1Char('\n'), start);
        if (lineStart >= 0 && lineStart + 1 < text.size())
            start = lineStart + 1;
        skipped = true;
        text.remove(0, start);
    }
    // No count: the box itself drops what it cannot hold before any of it is shown.
    if (skipped)
        text = m_moreArrived.arg(text);
    if (m_say)
        m_say(text);
    else
        Announce(m_speaker, text, Urgency::Polite); // never over the echo of what the user types
    m_quietAt = now + qint64(text.size()) * kMsPerCharacter;
}

} // namespace platform::speech
