#pragma once
// Data exchange between a form's controls and the fields of its view.
//
// UpdateData(TRUE) reads every control into its field, UpdateData(FALSE) writes every field to
// its control; both run the view's DoDataExchange table in its order. A control binding
// attaches a member to its control on the first exchange. Reading an integer accepts blanks, a
// decimal integer with optional sign, blanks, and nothing else; on anything else the prompt
// "Please enter an integer." is shown, the control gets the focus with its text selected, and
// the exchange stops there.

#include "platform/ui/types.h"

#include <atomic>

class CFormView;
class CWnd;

class CDataExchange {
public:
    CDataExchange(CFormView* form, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(form) {}

    // Stops the exchange (after the prompt has been shown).
    [[noreturn]] void Fail();

    const BOOL m_bSaveAndValidate;
    CFormView* const m_pDlgWnd;
};

struct DataExchangeFailed {};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, std::atomic<int>& value);

namespace platform::ui {
// The integer a text holds under the rules above, or false. At most 31 characters are read;
// a value beyond 32 bits is clamped to the 32-bit range.
bool ParseIntegerText(const CString& text, int& value);
} // namespace platform::ui
