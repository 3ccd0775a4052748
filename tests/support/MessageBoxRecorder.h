/*
 * Swaps its recorder in as the message box handler for the object's life and puts the previous one
 * back on destruction, so recorders nested in scopes unwind in reverse order.
 */
#pragma once
// Answers every message box with OK and keeps what it showed.

#include "platform/ui/message_box.h"

#include <QList>

class MessageBoxRecorder {
public:
    MessageBoxRecorder() {
        // The handler captures this, so boxes are recorded into this object until the destructor
        // restores the saved handler.
        m_previous = platform::ui::SetMessageBoxHandler(
            [this](const platform::ui::MessageBoxRequest& request) {
                m_boxes.append(request);
                return IDOK;
            });
    }
    ~MessageBoxRecorder() { platform::ui::SetMessageBoxHandler(std::move(m_previous)); }

    const QList<platform::ui::MessageBoxRequest>& Boxes() const { return m_boxes; }
    int Count() const { return int(m_boxes.size()); }
    // Empty when no box was shown yet.
    QByteArray LastText() const { return m_boxes.isEmpty() ? QByteArray() : m_boxes.last().text; }
    void Clear() { m_boxes.clear(); }

private:
    QList<platform::ui::MessageBoxRequest> m_boxes;
    platform::ui::MessageBoxHandler m_previous;
};
