// Data exchange with form 101, and the format buttons whose captions record each line's format
// (their handlers too).
#include "terminal/SorvaneView.h"

#include "res/resource.h"

namespace {
constexpr const char* kAscii = QT_TRANSLATE_NOOP("Sorvane", "ASCII");
constexpr const char* kHex = QT_TRANSLATE_NOOP("Sorvane", "HEX");
constexpr int kCaptionChars = 15; // at most this much of a caption is read
} // namespace

void CSorvaneView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_SEND, m_progSend);
    DDX_Control(pDX, IDC_PROGRESS_RECEIVE, m_progReceive);
    DDX_Control(pDX, IDC_COMBO_RXFORMAT, m_cbRxFormat);
    DDX_Control(pDX, IDC_COMBO_BAUDRATE, m_cbBaudrate);
    DDX_Control(pDX, IDC_COMBO_DATABITS, m_cbDataBits);
    DDX_Control(pDX, IDC_COMBO_STOPBITS, m_cbStopBits);
    DDX_Control(pDX, IDC_COMBO_PARITY, m_cbParity);
    DDX_Control(pDX, IDC_EDIT_RECEIVE, m_editReceive);
    DDX_Check(pDX, IDC_CHECK_RTS, m_bRTS);
    DDX_Check(pDX, IDC_CHECK_DTR, m_bDTR);
    DDX_Check(pDX, IDC_CHECK_CRLF, m_bAddCRLF);
    DDX_Text(pDX, IDC_EDIT_DEVICE, m_strDevice);
    DDX_Text(pDX, IDC_EDIT_SEND1, m_strSendData1);
    DDX_Text(pDX, IDC_EDIT_SEND2, m_strSendData2);
    DDX_Text(pDX, IDC_EDIT_SEND3, m_strSendData3);
    DDX_Text(pDX, IDC_EDIT_SEND4, m_strSendData4);
    DDX_Text(pDX, IDC_EDIT_SEND5, m_strSendData5);
    DDX_Text(pDX, IDC_EDIT_SEND6, m_strSendData6);
    DDX_Text(pDX, IDC_EDIT_SEND7, m_strSendData7);
    DDX_Text(pDX, IDC_EDIT_INTERVAL, m_nInterval);
    DDX_Text(pDX, IDC_EDIT_REPEAT, m_nRepeatNum);
}

int CSorvaneView::IsHexFormat(int buttonId) {
    return GetDlgItemText(buttonId).left(kCaptionChars) == kAscii ? 0 : 1;
}

void CSorvaneView::SetFormat(int buttonId, int hex) {
    SetDlgItemText(buttonId, platform::language::Marked{hex ? kHex : kAscii});
}

void CSorvaneView::ToggleFormat(int buttonId) {
    SetFormat(buttonId, !IsHexFormat(buttonId));
}

CString& CSorvaneView::SendDataOf(int line) {
    CString* lines[kSendLines] = {&m_strSendData1, &m_strSendData2, &m_strSendData3,
                                  &m_strSendData4, &m_strSendData5, &m_strSendData6,
                                  &m_strSendData7};
    return *lines[line - 1];
}

void CSorvaneView::OnFormat(int line) {
    ToggleFormat(FormatButtonId(line));
}
void CSorvaneView::OnFormat1() {
    OnFormat(1);
}
void CSorvaneView::OnFormat2() {
    OnFormat(2);
}
void CSorvaneView::OnFormat3() {
    OnFormat(3);
}
void CSorvaneView::OnFormat4() {
    OnFormat(4);
}
void CSorvaneView::OnFormat5() {
    OnFormat(5);
}
void CSorvaneView::OnFormat6() {
    OnFormat(6);
}
void CSorvaneView::OnFormat7() {
    OnFormat(7);
}
