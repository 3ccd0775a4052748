#pragma once
// Qt widgets with the behaviour the form's controls need.

#include "platform/ui/types.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace platform::ui {

// Multi-line edit box. Its text is held as a byte string and changes at once; the widget is
// brought up to date at most once per frame, as a paint waits for the next paint message. So a
// stream of small changes costs a copy of the bytes each, not a re-layout each.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent);

    const CString& Text() const;
    void SetText(const CString& text);
    // Selects [start, end) of the text; end -1 means to the end. Shown at the next frame.
    void SetSelection(int start, int end);
    void ScrollCaret();
    // Brings the widget up to date now (tests and screenshots).
    void Flush();

signals:
    void TextChanged(); // EN_CHANGE

private:
    void ScheduleFlush();
    void OnWidgetEdited();

    mutable CString m_text;
    mutable bool m_widgetAhead = false; // the user typed: the widget holds the newer text
    bool m_flushing = false;
    bool m_dirty = false;
    int m_selStart = -1;
    int m_selEnd = -1;
    bool m_scrollCaret = false;
    QTimer m_frame;
};

// Drop-down combo box with an editable field. It keeps the list position of each inserted item,
// an integer item value per item, and its own current selection: -1 (CB_ERR) when nothing is
// selected, which typing into the field brings about.
class ComboBoxControl : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxControl(QWidget* parent);

    int InsertString(int index, const CString& text); // -1 appends; returns the index
    int SetItemData(int index, std::intptr_t value);
    std::intptr_t GetItemData(int index) const;
    int GetCurSel() const { return m_curSel; }
    int SetCurSel(int index); // out of range: no selection, returns CB_ERR
    int GetCount() const { return count(); }

signals:
    void SelChange(); // CBN_SELCHANGE

private:
    int m_curSel = CB_ERR;
};

} // namespace platform::ui
