#pragma once
// Qt widgets with the behaviour the form's controls need.

#include "platform/ui/types.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace platform::ui {

// One frame of the screen: a control whose value changes is brought up to date at most this
// often, however many changes come in between (a flood changes them thousands of times a second).
// 30 frames a second: plenty for text a person reads, and on a slow line, where arrivals come
// further apart than a frame, every paint saved halves the cost of showing them.
inline constexpr int kFrameMs = 33;

// A control whose display follows its value at the next frame. One clock serves every such
// control, so a frame costs one wake-up of the user interface thread however many changed.
class FramePainted {
public:
    virtual void Flush() = 0; // brings the display up to date now (tests and screenshots too)

protected:
    FramePainted() = default;
    ~FramePainted();
    void RequestFrame(); // Flush() runs once at the next frame
};

// UTF-8 bytes as text to show: every byte that is not part of a whole character shows as one
// replacement character.
QString DecodeForDisplay(const CString& bytes);

// Multi-line edit box. Its text is held as a byte string and changes at once; the widget is
// brought up to date at most once per frame, as a paint waits for the next paint message. So a
// stream of small changes costs a copy of the bytes each, not a re-layout each.
class MultiLineEdit : public QPlainTextEdit, public FramePainted {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent);

    const CString& Text() const;
    void SetText(const CString& text);
    // Sets `text`, which is the text before less its first `dropped` bytes, with `added` bytes
    // appended (a drop beyond the old text takes the head of what was added). Told so, the box
    // reports exactly that change, whatever the text repeats; a claim that does not hold makes
    // it a whole new text.
    void SetTextEdited(const CString& text, qsizetype dropped, qsizetype added);
    // Selects [start, end) of the text; end -1 means to the end. Shown at the next frame, and
    // only while the box has the keyboard focus: without it the caret sits at the end of the
    // selection and nothing is drawn selected, as an edit control hides its selection. While a
    // screen reader that would read it out at each arrival listens and the box has the focus,
    // neither is shown: the caret stays where the user reads, and ScrollCaret brings the end
    // into view without it.
    void SetSelection(int start, int end);
    // The selection, [start, end), as last set or as the user left it.
    void GetSelection(int& start, int& end) const;
    void ScrollCaret();
    void Flush() override;

signals:
    void TextChanged(); // EN_CHANGE
    // Text the box shows newly at its end, as laid out, once it reaches the screen: what was
    // appended since it last showed (see SetTextEdited), or the whole text when it was set whole.
    void TextAppended(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ScheduleFlush();
    void OnWidgetEdited();
    void ShowText();
    void ShowEdit(QString next);
    void ShowSelection();
    static bool ReviewedByScreenReader();

    CString m_text;
    CString m_shown;        // what the widget shows, while m_shownValid
    QString m_shownDisplay; // the same as laid out in the widget
    bool m_shownValid = false;
    // While m_editKnown, m_text is m_shown less its first m_editDropped bytes, with m_editAdded
    // bytes appended.
    bool m_editKnown = false;
    qsizetype m_editDropped = 0;
    qsizetype m_editAdded = 0;
    bool m_flushing = false;
    bool m_dirty = false;
    int m_selStart = -1;
    int m_selEnd = -1;
    bool m_scrollCaret = false;
};

// Progress bar whose position changes at once and is painted at the next frame. Qt paints a
// progress bar at once whenever its value changes visibly, a round trip to the display server
// each time; the position read back is always the one last set.
class ProgressControl : public QProgressBar, public FramePainted {
    Q_OBJECT
public:
    explicit ProgressControl(QWidget* parent);
    int Position() const { return m_position; }
    void SetPosition(int position); // within the range
    void SetLimits(int lower, int upper);
    void Flush() override;

private:
    int m_position = 0;
};

// A marked text of the program's (an English source) as the user reads it, in the installed
// language. Data never comes here (platform/language/language.h, Marked).
QString ShownText(const QString& text);

// The name a screen reader reads for a control, in the installed language: the English pattern
// with "%1" taken by the caption as shown, "%2" by the send line's number (when not 0), and "%n"
// by the caption's count with the language's plural form.
QString AccessibleNameFor(const QString& pattern, const QString& caption, int line = 0);

// A push button or a label whose text changes at once and is shown at the next frame. The text
// read back is always the one last set, as set: the program compares and stores captions
// ("ASCII", "HEX") in English, and the user reads them in the installed language; data (a count)
// is shown as it is. An accessible name that follows the caption is renewed with it, when the
// caption reaches the screen.
template <class Widget> class FrameText : public Widget, public FramePainted {
public:
    // `words`: `text` is a marked text of the program's, else data.
    FrameText(const QString& text, bool words, QWidget* parent)
        : Widget(words ? ShownText(text) : text, parent), m_text(text), m_shownText(text),
          m_words(words), m_shownWords(words) {}
    QString Text() const { return m_text; }
    // A marked text: shown translated.
    void SetCaption(const QString& source) { Set(source, true); }
    // Data: shown as it is.
    void SetText(const QString& text) { Set(text, false); }
    void Flush() override {
        if (!m_pending)
            return;
        m_pending = false;
        if (m_shownText == m_text && m_shownWords == m_words)
            return;
        m_shownText = m_text;
        m_shownWords = m_words;
        const QString shown = m_words ? ShownText(m_text) : m_text;
        Widget::setText(shown);
        if (!m_namePattern.isEmpty())
            Widget::setAccessibleName(AccessibleNameFor(m_namePattern, shown, m_line));
    }
    // `pattern` is English, as AccessibleNameFor takes it.
    void SetAccessibleNamePattern(const QString& pattern, int line = 0) {
        m_namePattern = pattern;
        m_line = line;
        Widget::setAccessibleName(AccessibleNameFor(m_namePattern, Widget::text(), m_line));
    }

private:
    void Set(const QString& text, bool words) {
        m_text = text;
        m_words = words;
        m_pending = true;
        RequestFrame();
    }

    QString m_text;
    QString m_shownText; // the source of what the widget shows
    bool m_words;
    bool m_shownWords;
    QString m_namePattern;
    int m_line = 0;
    bool m_pending = false;
};
using PushButtonControl = FrameText<QPushButton>;
using LabelControl = FrameText<QLabel>;

// Drop-down combo box with an editable field. It keeps the list position of each inserted item,
// an integer item value per item, and its own current selection: -1 (CB_ERR) when nothing is
// selected. Typing an item's text selects that item. Typing anything else selects nothing new,
// and the field shows the selection again once it is left; or, where the typed text applies
// (SetTypedTextApplies: a line setting, whose field may name a value no item has), leaves no
// selection and keeps the text as typed, so what the field shows is what the owner reads.
class ComboBoxControl : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxControl(QWidget* parent);

    // -1 appends; returns the index. `words`: a marked text of the program's, shown translated;
    // else data, shown as it is.
    int InsertString(int index, const CString& text, bool words = false);
    int SetItemData(int index, std::intptr_t value);
    std::intptr_t GetItemData(int index) const;
    int GetCurSel() const { return m_curSel; }
    int SetCurSel(int index); // out of range: no selection, returns CB_ERR
    int GetCount() const { return count(); }
    void SetTypedTextApplies(bool applies) { m_typedTextApplies = applies; }

signals:
    void SelChange();  // CBN_SELCHANGE
    void EditChange(); // CBN_EDITCHANGE: typed text that names no item, where such text applies

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowSelection();

    int m_curSel = CB_ERR;
    bool m_typedTextApplies = false;
};

} // namespace platform::ui
