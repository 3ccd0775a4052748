#pragma once
// Member objects that address one control of a form, as the view's fields hold them. A member is
// "not attached" until the form's first data exchange binds it to its control.

#include "platform/language/language.h"
#include "platform/ui/types.h"

class QWidget;

namespace platform::ui {
class ComboBoxControl;
class MultiLineEdit;
class ProgressControl;
// Text of any control as a byte string, UTF-8 as everywhere on Linux, and its setting.
CString GetControlText(const QWidget* control);
void SetControlText(QWidget* control, const CString& text); // data, shown as it is
void SetControlCaption(QWidget* control, platform::language::Marked caption); // translated
} // namespace platform::ui

class CWnd {
public:
    virtual ~CWnd() = default;
    QWidget* GetSafeHwnd() const { return m_hWnd; }
    bool IsAttached() const { return m_hWnd != nullptr; }
    void Attach(QWidget* control) { m_hWnd = control; }

    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetFocus();

protected:
    QWidget* m_hWnd = nullptr;
};

class CEdit : public CWnd {
public:
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const; // EM_GETSEL
    void ScrollCaret();                      // EM_SCROLLCARET
    int GetWindowTextLength() const;
    // Sets `text`, told as the text before less its first `dropped` bytes, with `added` bytes
    // appended: a multi-line box then reports exactly that change to a screen reader.
    void SetWindowTextEdited(const CString& text, int dropped, int added);
};

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int state);
};

class CComboBox : public CWnd {
public:
    int InsertString(int index, const CString& text);               // data, as it is
    int InsertString(int index, platform::language::Marked choice); // translated
    int SetItemData(int index, std::intptr_t value);
    std::intptr_t GetItemData(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetCount() const;
    // Text typed into the field that names no item is kept and leaves no selection, instead of
    // giving way to the selection when the field is left: the owner reads it as the value.
    void SetTypedTextApplies(bool applies);

private:
    platform::ui::ComboBoxControl* Combo() const;
};

class CProgressCtrl : public CWnd {
public:
    void SetRange(short lower, short upper);
    int GetPos() const;
    int SetPos(int position); // returns the previous position

private:
    platform::ui::ProgressControl* Bar() const;
};
