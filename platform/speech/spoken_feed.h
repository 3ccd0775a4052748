#pragma once
// Text that keeps arriving, read aloud by the screen reader at a pace a listener can follow.
//
// Principles of operation: what arrives is gathered and announced (see Announce) as one
// utterance once its line ends, or once it has rested a moment without one. While the screen
// reader is still saying the last utterance (its length tells how long that takes), newer text
// waits and then goes out as one, so nothing is said twice and nothing cuts what is being said.
// Of text that waited longer than a listener could follow, only the last lines are read, after
// saying that more came: a flood costs a few seconds of speech, never minutes of it. Nothing is
// gathered while no assistive technology listens.
//
// A screen reader may read text inserted into the focused field itself after some keys, and
// which keys depends on the screen reader and its release (see ScreenReader). While the speaker
// has the focus and its last key is one of those of the screen reader that listens, the feed
// stays quiet, so a line is never read twice.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace platform::speech {

class SpokenFeed : public QObject {
public:
    using Say = std::function<void(const QString&)>;
    // Announces through `speaker`'s window, or hands each utterance to `say` (which always
    // listens); `speaker` is the field the text arrives in. `moreArrived` introduces the tail of
    // text that waited too long ("%1" takes the tail).
    SpokenFeed(QWidget* speaker, QString moreArrived, Say say = {});

    void Append(const QString& text);
    // Drops what waits to be said.
    void Clear();

    // The longest utterance, in characters, and how long saying one character is taken to last.
    static constexpr int kMaxSpoken = 200;
    static constexpr int kMsPerCharacter = 60;
    // How long a line without an end waits for more.
    static constexpr int kRestMs = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Speak();

    QWidget* m_speaker;
    QString m_moreArrived;
    Say m_say;
    QString m_pending;
    bool m_skipped = false; // text was dropped from the head of m_pending
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_quietAt = 0;              // when the last utterance is taken to end, on m_clock
    bool m_readByScreenReader = false; // the screen reader reads insertions after the last key
};

} // namespace platform::speech
