#pragma once
// Text that keeps arriving, read aloud by the screen reader at a pace a listener can follow.
//
// Principles of operation: what arrives is gathered and announced (see Announce) as one
// utterance once its line ends, or once it has rested a moment without one. While the screen
// reader is still saying the last utterance (its length tells how long that takes), newer text
// waits and then goes out as one, so nothing is said twice and nothing cuts what is being said.
// Of text that waited longer than a listener could follow, only the last lines are read, after
// how much was left out: a flood costs a few seconds of speech, never minutes of it. Nothing is
// gathered while no assistive technology listens.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace platform::ui {

class SpokenFeed : public QObject {
public:
    // Announces through `speaker`'s window.
    explicit SpokenFeed(QWidget* speaker);

    void Append(const QString& text);
    // Drops what waits to be said.
    void Clear();

    // The longest utterance, in characters, and how long saying one character is taken to last.
    static constexpr int kMaxSpoken = 200;
    static constexpr int kMsPerCharacter = 60;
    // How long a line without an end waits for more.
    static constexpr int kRestMs = 300;

private:
    void Speak();

    QWidget* m_speaker;
    QString m_pending;
    qint64 m_leftOut = 0; // characters dropped from the head of m_pending
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_quietAt = 0; // when the last utterance is taken to end, on m_clock
};

} // namespace platform::ui
