#include "platform/ui/widgets.h"

#include "platform/language/language.h"
#include "platform/speech/screen_reader.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::ui {

namespace {
// The controls waiting for the next frame (user interface thread only), and whether the frame
// is due already.
std::vector<FramePainted*> g_waiting;
bool g_frameDue = false;

void PaintFrame() {
    g_frameDue = false;
    const std::vector<FramePainted*> due = std::exchange(g_waiting, {});
    for (FramePainted* control : due)
        control->Flush();
}
} // namespace

// UTF-8 for the screen: a character whose bytes are all here shows as itself, and every byte
// that is not part of one shows as one replacement character, so no byte goes unseen.
QString DecodeForDisplay(const CString& bytes) {
    QString text;
    text.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            text += QChar(lead);
            ++i;
            continue;
        }
        // Length and the range of the second byte, which rule out overlong forms, surrogates
        // and code points beyond U+10FFFF.
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool whole = length > 0 && i + length <= size && data[i + 1] >= low && data[i + 1] <= high;
        for (int k = 2; whole && k < length; ++k)
            whole = data[i + k] >= 0x80 && data[i + k] <= 0xBF;
        if (!whole) {
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        char32_t point = lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (data[i + k] & 0x3F);
        // Appended as UTF-16 units: a one-character conversion would take U+FEFF for a byte
        // order mark and drop it.
        if (QChar::requiresSurrogates(point)) {
            text += QChar(QChar::highSurrogate(point));
            text += QChar(QChar::lowSurrogate(point));
        } else {
            text += QChar(char16_t(point));
        }
        i += length;
    }
    return text;
}

FramePainted::~FramePainted() {
    std::erase(g_waiting, this);
}

void FramePainted::RequestFrame() {
    if (std::find(g_waiting.begin(), g_waiting.end(), this) == g_waiting.end())
        g_waiting.push_back(this);
    if (!g_frameDue) {
        g_frameDue = true;
        QTimer::singleShot(kFrameMs, Qt::PreciseTimer, qApp, &PaintFrame);
    }
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true); // Tab leaves the box, as in a dialog
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineEdit::OnWidgetEdited);
}

const CString& MultiLineEdit::Text() const {
    return m_text;
}

void MultiLineEdit::SetText(const CString& text) {
    // Emptied, the box drops all it held: what comes next is then added, and told as such.
    if (text.isEmpty()) {
        SetTextEdited(text, Text().size(), 0);
        return;
    }
    m_editKnown = false;
    m_text = text;
    m_selStart = m_selEnd = -1;
    ScheduleFlush();
    emit TextChanged();
}

void MultiLineEdit::SetTextEdited(const CString& text, qsizetype dropped, qsizetype added) {
    const CString& before = Text();
    if (dropped > before.size()) { // the trim took the head of the addition too
        added -= dropped - before.size();
        dropped = before.size();
    }
    const qsizetype kept = before.size() - dropped;
    const bool holds = dropped >= 0 && added >= 0 && text.size() == kept + added &&
                       std::equal(text.begin(), text.begin() + kept, before.begin() + dropped);
    if (holds && m_editKnown) {
        // Added to the edit not yet shown: a drop beyond what is left of m_shown takes the
        // head of what was appended since.
        const qsizetype shownKept = m_shown.size() - m_editDropped;
        if (dropped <= shownKept) {
            m_editDropped += dropped;
        } else {
            m_editAdded -= dropped - shownKept;
            m_editDropped = m_shown.size();
        }
        m_editAdded += added;
    } else if (!holds) {
        m_editKnown = false;
    }
    m_text = text;
    m_selStart = m_selEnd = -1;
    ScheduleFlush();
    emit TextChanged();
}

void MultiLineEdit::SetSelection(int start, int end) {
    m_selStart = start;
    m_selEnd = end;
    ScheduleFlush();
}

void MultiLineEdit::ScrollCaret() {
    m_scrollCaret = true;
    ScheduleFlush();
}

void MultiLineEdit::ScheduleFlush() {
    m_dirty = true;
    RequestFrame();
}

void MultiLineEdit::Flush() {
    if (!m_dirty)
        return;
    m_dirty = false;
    m_flushing = true;
    if (!m_shownValid || m_shown != m_text)
        ShowText();
    ShowSelection();
    if (m_scrollCaret && hasFocus() && ReviewedByScreenReader()) {
        m_scrollCaret = false;
        verticalScrollBar()->setValue(verticalScrollBar()->maximum()); // the end, caret left
    }
    if (m_scrollCaret) {
        m_scrollCaret = false;
        ensureCursorVisible();
    }
    m_flushing = false;
}

namespace {

// The text as the box lays it out: a CR LF pair and a lone CR each end a line, as they do when
// the text is set whole, so that every character of the string is one position of the document.
QString DisplayText(const CString& bytes) {
    QString text = DecodeForDisplay(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// How many characters `a` and `b` have in common at their starts, or at their ends.
qsizetype CommonHead(QStringView a, QStringView b) {
    const qsizetype most = std::min(a.size(), b.size());
    return std::mismatch(a.begin(), a.begin() + most, b.begin()).first - a.begin();
}
qsizetype CommonTail(QStringView a, QStringView b) {
    const qsizetype most = std::min(a.size(), b.size());
    return std::mismatch(a.rbegin(), a.rbegin() + most, b.rbegin()).first - a.rbegin();
}

} // namespace

void MultiLineEdit::ShowText() {
    QString next = DisplayText(m_text);
    const bool edited = m_editKnown && m_shownValid &&
                        m_text.size() == m_shown.size() - m_editDropped + m_editAdded;
    if (edited) {
        ShowEdit(std::move(next));
    } else {
        setPlainText(next);
        m_shownDisplay = std::move(next);
    }
    m_shown = m_text;
    m_shownValid = true;
    m_editKnown = true; // later edits are told against what shows now
    m_editDropped = m_editAdded = 0;
    if (!edited && !m_shownDisplay.isEmpty())
        emit TextAppended(m_shownDisplay); // set whole: all of it is new
}

// Received text loses its head and gains a tail: made as those edits of the document, a screen
// reader is told of the new text alone instead of the whole box again, and the layout of the
// lines that stay is kept. Bytes and characters do not always match at the two seams: a drop may
// split a character or a CR LF pair, and an addition may complete one. So the kept bytes are
// laid out on their own and lined up with the old text at its end and with the new at its
// start, where they are anchored; only the few characters at a seam that differ are redone.
void MultiLineEdit::ShowEdit(QString next) {
    const QString kept = DisplayText(m_text.left(m_text.size() - m_editAdded));
    const qsizetype keptInShown = CommonTail(m_shownDisplay, kept);
    const qsizetype keptInNext = CommonHead(kept, next);
    QTextDocument* text = document();
    text->setUndoRedoEnabled(false); // as setPlainText leaves it: nothing to undo
    QTextCursor cursor(text);
    if (const qsizetype dropped = m_shownDisplay.size() - keptInShown; dropped > 0) {
        cursor.setPosition(int(dropped), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (const qsizetype redone = kept.size() - keptInShown; redone > 0) {
        cursor.setPosition(0);
        cursor.insertText(kept.left(redone));
    }
    if (keptInNext < kept.size()) {
        cursor.setPosition(int(keptInNext));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    const QString appended = next.mid(keptInNext);
    if (!appended.isEmpty()) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(appended);
    }
    text->setUndoRedoEnabled(true);
    m_shownDisplay = std::move(next);
    if (!appended.isEmpty())
        emit TextAppended(appended);
}

void MultiLineEdit::ShowSelection() {
    if (m_selStart < 0)
        return;
    QTextCursor cursor = textCursor();
    const int length = int(document()->characterCount()) - 1;
    const int end = (m_selEnd < 0 || m_selEnd > length) ? length : m_selEnd;
    if (hasFocus() && ReviewedByScreenReader())
        return; // the caret stays where the user reads
    if (hasFocus()) {
        cursor.setPosition(std::min(m_selStart, length));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(end); // the caret where the selection ends, nothing drawn selected
    }
    const bool flushing = m_flushing;
    m_flushing = true;
    setTextCursor(cursor);
    m_flushing = flushing;
}

bool MultiLineEdit::ReviewedByScreenReader() {
    // One that reads a selection made anew at each arrival (Orca 48) would say a line two or three
    // times; Orca 43 says nothing of it, and "blank" for a caret left to move with the insertion.
    // Any other assistive client (or none) leaves the selection to the user's eyes.
    return platform::speech::ScreenReader::Current().ReadsSelectionAtEachChange();
}

void MultiLineEdit::GetSelection(int& start, int& end) const {
    const int length = int(Text().size());
    start = m_selStart < 0 ? 0 : std::min(m_selStart, length);
    end = m_selStart < 0 ? 0 : (m_selEnd < 0 || m_selEnd > length) ? length : m_selEnd;
}

bool MultiLineEdit::event(QEvent* event) {
    // What the user does to the text lands in the text as it is: what arrived and waits for the
    // next frame is shown first (as the edit it is, so only it is read out), as a box that
    // showed every arrival at once would have it under the user's keys.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        Flush();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

void MultiLineEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (!m_dirty)
        ShowSelection();
}

void MultiLineEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A menu taking the keyboard for a moment (Edit > Copy) leaves the selection in view.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (!m_dirty) {
        // Where the user left the caret or the selection: kept, and shown again with the focus.
        const QTextCursor cursor = textCursor();
        m_selStart = cursor.selectionStart();
        m_selEnd = cursor.selectionEnd();
        ShowSelection();
    }
}

ProgressControl::ProgressControl(QWidget* parent) : QProgressBar(parent) {}

void ProgressControl::SetPosition(int position) {
    m_position = std::clamp(position, minimum(), maximum());
    RequestFrame();
}

void ProgressControl::SetLimits(int lower, int upper) {
    setRange(lower, upper);
    m_position = std::clamp(m_position, minimum(), maximum());
    Flush();
}

void ProgressControl::Flush() {
    if (value() != m_position)
        setValue(m_position);
}

void MultiLineEdit::OnWidgetEdited() {
    if (m_flushing)
        return;
    if (m_dirty && (!m_shownValid || m_shown != m_text)) {
        // Changed by no key of the user's over text not shown yet: what arrived is shown whole
        // at the next frame.
        m_shownValid = false;
    } else {
        // The user typed into the box: its text is what it shows now, and the next arrival is
        // told as an edit of that, so only what arrives is read out.
        m_shownDisplay = toPlainText();
        m_text = m_shown = m_shownDisplay.toUtf8();
        m_shownValid = m_editKnown = true;
        m_editDropped = m_editAdded = 0;
    }
    emit TextChanged();
}

ComboBoxControl::ComboBoxControl(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_curSel = index;
        ShowSelection(); // the item's own spelling, and the list's current item
        emit SelChange();
    });
    // The field never shows one setting while another applies: text that names an item (in any
    // case) selects it, as picking it would; other text changes nothing, and once the field is
    // left it shows the selection again.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        const int index = findText(text, Qt::MatchFixedString);
        if (index < 0 && m_typedTextApplies) {
            // The text itself applies now: no item does.
            const bool wasSelected = m_curSel != CB_ERR;
            m_curSel = CB_ERR;
            if (wasSelected)
                emit SelChange();
            else
                emit EditChange();
            return;
        }
        if (index < 0 || index == m_curSel)
            return;
        m_curSel = index;
        ShowSelection(); // the item's own spelling, and the list's current item
        emit SelChange();
    });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { ShowSelection(); });
}

void ComboBoxControl::ShowSelection() {
    if (m_typedTextApplies && m_curSel < 0)
        return; // the typed text is what applies: it stays as it is
    const QString shown = m_curSel >= 0 ? itemText(m_curSel) : QString();
    if (currentIndex() != m_curSel)
        setCurrentIndex(m_curSel);
    if (currentText() != shown)
        setEditText(shown);
}

void ComboBoxControl::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    ShowSelection();
}

int ComboBoxControl::InsertString(int index, const CString& text, bool words) {
    if (index < 0 || index > count())
        index = count();
    insertItem(index, words ? platform::language::Tr(text.constData()) : QString::fromUtf8(text));
    if (m_curSel >= index)
        ++m_curSel;
    return index;
}

int ComboBoxControl::SetItemData(int index, std::intptr_t value) {
    if (index < 0 || index >= count())
        return CB_ERR;
    setItemData(index, QVariant::fromValue<qlonglong>(value));
    return 0;
}

std::intptr_t ComboBoxControl::GetItemData(int index) const {
    if (index < 0 || index >= count())
        return CB_ERR;
    return static_cast<std::intptr_t>(itemData(index).toLongLong());
}

int ComboBoxControl::SetCurSel(int index) {
    if (index < 0 || index >= count()) {
        m_curSel = CB_ERR;
        setCurrentIndex(-1);
        return CB_ERR;
    }
    m_curSel = index;
    setCurrentIndex(index);
    return index;
}

QString ShownText(const QString& text) {
    return text.isEmpty() ? text : platform::language::Tr(text.toUtf8().constData());
}

QString AccessibleNameFor(const QString& pattern, const QString& caption, int line) {
    const QByteArray source = pattern.toUtf8();
    QString name = pattern.contains(QLatin1String("%n"))
                       ? platform::language::Tr(source.constData(), caption.toInt())
                       : platform::language::Tr(source.constData());
    if (line != 0)
        name.replace(QLatin1String("%2"), platform::language::Isolated(QString::number(line)));
    return name.contains(QLatin1String("%1")) ? name.arg(platform::language::Isolated(caption))
                                              : name;
}

} // namespace platform::ui
