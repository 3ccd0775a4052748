/*
 * Swaps in its own file dialog handler while the object lives and puts back the handler it
 * displaced when destroyed. Answers should therefore be queued before the code under test opens a
 * dialog.
 */
#pragma once
// Answers file dialogs from a queue (an empty answer cancels) and keeps each request.

#include "platform/ui/file_dialog.h"

#include <QList>
#include <QQueue>

class FileDialogAnswers {
public:
    FileDialogAnswers() {
        m_previous = platform::ui::SetFileDialogHandler(
            [this](const platform::ui::FileDialogRequest& request) -> std::optional<QString> {
                m_requests.append(request);
                // Running out of answers also cancels. An empty answer is taken off the queue, so
                // the next queued answer serves the next dialog.
                if (m_answers.isEmpty() || m_answers.head().isEmpty()) {
                    if (!m_answers.isEmpty())
                        m_answers.dequeue();
                    return std::nullopt;
                }
                return m_answers.dequeue();
            });
    }
    ~FileDialogAnswers() { platform::ui::SetFileDialogHandler(std::move(m_previous)); }

    void Answer(const QString& path) { m_answers.enqueue(path); }
    void Cancel() { m_answers.enqueue(QString()); }
    const QList<platform::ui::FileDialogRequest>& Requests() const { return m_requests; }

private:
    QQueue<QString> m_answers;
    QList<platform::ui::FileDialogRequest> m_requests;
    platform::ui::FileDialogHandler m_previous;
};
