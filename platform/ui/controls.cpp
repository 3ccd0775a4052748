#include "platform/ui/controls.h"

#include "platform/ui/widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace platform::ui {

CString GetControlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const MultiLineEdit*>(control))
        return edit->Text();
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text().toUtf8();
    if (auto* button = dynamic_cast<const PushButtonControl*>(control))
        return button->Text().toUtf8();
    if (auto* label = dynamic_cast<const LabelControl*>(control))
        return label->Text().toUtf8();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText().toUtf8();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toUtf8();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text().toUtf8();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title().toUtf8();
    return {};
}

void SetControlText(QWidget* control, const CString& text) {
    const QString shown = QString::fromUtf8(text);
    if (auto* edit = qobject_cast<MultiLineEdit*>(control))
        edit->SetText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(shown);
    else if (auto* button = dynamic_cast<PushButtonControl*>(control))
        button->SetText(shown);
    else if (auto* label = dynamic_cast<LabelControl*>(control))
        label->SetText(shown);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(shown);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(shown);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(shown);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(shown);
}

void SetControlCaption(QWidget* control, platform::language::Marked caption) {
    const QString source = QString::fromUtf8(caption.source);
    if (auto* button = dynamic_cast<PushButtonControl*>(control))
        button->SetCaption(source);
    else if (auto* label = dynamic_cast<LabelControl*>(control))
        label->SetCaption(source);
    else
        SetControlText(control, ShownText(source).toUtf8());
}

} // namespace platform::ui

using platform::ui::ComboBoxControl;
using platform::ui::LabelControl;
using platform::ui::MultiLineEdit;
using platform::ui::PushButtonControl;

void CWnd::SetWindowText(const CString& text) {
    platform::ui::SetControlText(m_hWnd, text);
}
CString CWnd::GetWindowText() const {
    return platform::ui::GetControlText(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    const BOOL wasDisabled = m_hWnd->isEnabled() ? FALSE : TRUE;
    m_hWnd->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_hWnd->isEnabled() ? TRUE : FALSE;
}
void CWnd::SetFocus() {
    m_hWnd->setFocus(Qt::OtherFocusReason);
}

void CEdit::SetSel(int start, int end) {
    if (auto* edit = qobject_cast<MultiLineEdit*>(m_hWnd))
        edit->SetSelection(start, end);
    else if (auto* line = qobject_cast<QLineEdit*>(m_hWnd))
        line->setSelection(start, (end < 0 ? int(line->text().size()) : end) - start);
}

void CEdit::ScrollCaret() {
    if (auto* edit = qobject_cast<MultiLineEdit*>(m_hWnd))
        edit->ScrollCaret();
}

void CEdit::SetWindowTextEdited(const CString& text, int dropped, int added) {
    if (auto* box = qobject_cast<platform::ui::MultiLineEdit*>(m_hWnd))
        box->SetTextEdited(text, dropped, added);
    else
        SetWindowText(text);
}

int CEdit::GetWindowTextLength() const {
    return int(GetWindowText().size());
}

int CButton::GetCheck() const {
    auto* box = qobject_cast<QCheckBox*>(m_hWnd);
    if (!box)
        return 0;
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CButton::SetCheck(int state) {
    if (auto* box = qobject_cast<QCheckBox*>(m_hWnd))
        box->setCheckState(state == 1   ? Qt::Checked
                           : state == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
}

ComboBoxControl* CComboBox::Combo() const {
    return qobject_cast<ComboBoxControl*>(m_hWnd);
}
int CComboBox::InsertString(int index, const CString& text) {
    return Combo()->InsertString(index, text);
}
int CComboBox::InsertString(int index, platform::language::Marked choice) {
    return Combo()->InsertString(index, choice.source, true);
}
int CComboBox::SetItemData(int index, std::intptr_t value) {
    return Combo()->SetItemData(index, value);
}
std::intptr_t CComboBox::GetItemData(int index) const {
    return Combo()->GetItemData(index);
}
int CComboBox::GetCurSel() const {
    return Combo()->GetCurSel();
}
int CComboBox::SetCurSel(int index) {
    return Combo()->SetCurSel(index);
}
int CComboBox::GetCount() const {
    return Combo()->GetCount();
}
void CComboBox::SetTypedTextApplies(bool applies) {
    Combo()->SetTypedTextApplies(applies);
}

void CProgressCtrl::SetRange(short lower, short upper) {
    Bar()->SetLimits(lower, upper);
}

int CProgressCtrl::GetPos() const {
    return Bar()->Position();
}

int CProgressCtrl::SetPos(int position) {
    const int previous = Bar()->Position();
    Bar()->SetPosition(position);
    return previous;
}

platform::ui::ProgressControl* CProgressCtrl::Bar() const {
    return static_cast<platform::ui::ProgressControl*>(m_hWnd);
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (auto* edit = qobject_cast<MultiLineEdit*>(m_hWnd))
        edit->GetSelection(start, end);
    else if (auto* line = qobject_cast<QLineEdit*>(m_hWnd)) {
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        end = start + int(line->selectedText().size());
    }
}
