#include "platform/ui/data_exchange.h"

#include "platform/language/language.h"
#include "platform/ui/form_view.h"

#include <QCheckBox>
#include <QLineEdit>

#include <climits>

namespace {

// Framework string 61712, in the user's language.
constexpr const char* kIntegerPrompt = QT_TRANSLATE_NOOP("Sorvane", "Please enter an integer.");

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QWidget* Control(CDataExchange* pDX, int id) {
    return pDX->m_pDlgWnd->GetDlgItem(id);
}

// The prompt, then the focus into the refused control with its whole text selected.
[[noreturn]] void RefuseInteger(CDataExchange* pDX, int id) {
    pDX->m_pDlgWnd->MessageBox(platform::language::Tr(kIntegerPrompt).toUtf8(),
                               MB_ICONEXCLAMATION | MB_OK);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(pDX, id))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    pDX->Fail();
}

} // namespace

void CDataExchange::Fail() {
    throw DataExchangeFailed{};
}

namespace platform::ui {

bool ParseIntegerText(const CString& whole, int& value) {
    const CString text = whole.left(31);
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const qsizetype first = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const qsizetype digitsStart = i;
    long long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = std::min<long long>(magnitude * 10 + (text[i] - '0'), 1LL << 40);
        ++i;
    }
    if (i == digitsStart)
        return false;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i != text.size())
        return false;
    long long signedValue = negative ? -magnitude : magnitude;
    // Zero counts only when written with a leading digit 0 ("-0" and "+0" are refused).
    if (signedValue == 0 && text[first] != '0')
        return false;
    value = static_cast<int>(std::clamp<long long>(signedValue, INT_MIN, INT_MAX));
    return true;
}

} // namespace platform::ui

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.IsAttached())
        control.Attach(Control(pDX, id));
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* box = qobject_cast<QCheckBox*>(Control(pDX, id));
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = box->checkState() == Qt::Checked            ? 1
                : box->checkState() == Qt::PartiallyChecked ? 2
                                                            : 0;
    } else {
        if (value < 0 || value > 2)
            value = 0;
        box->setCheckState(value == 1   ? Qt::Checked
                           : value == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
    }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    QWidget* control = Control(pDX, id);
    if (pDX->m_bSaveAndValidate) {
        value = platform::ui::GetControlText(control);
    } else if (platform::ui::GetControlText(control) != value) {
        platform::ui::SetControlText(control, value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    QWidget* control = Control(pDX, id);
    if (pDX->m_bSaveAndValidate) {
        int parsed = 0;
        if (!platform::ui::ParseIntegerText(platform::ui::GetControlText(control), parsed))
            RefuseInteger(pDX, id);
        value = parsed;
    } else {
        const CString text = CString::number(value);
        if (platform::ui::GetControlText(control) != text)
            platform::ui::SetControlText(control, text);
    }
}

void DDX_Text(CDataExchange* pDX, int id, std::atomic<int>& value) {
    int plain = value.load();
    DDX_Text(pDX, id, plain);
    value.store(plain);
}
