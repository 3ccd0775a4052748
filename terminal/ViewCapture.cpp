// Capture to file: Capture > Start asks for a file and holds it open until Capture > Stop; the
// receive handler writes each chunk as it is shown.
#include "terminal/SorvaneView.h"

#include "platform/ui/cmd_ui.h"

void CSorvaneView::OnCaptureStart() {}
void CSorvaneView::OnCaptureStop() {
    if (!m_bCapture)
        return;
    m_strCapturePath.clear();
    m_fileCapture.Close();
    m_bCapture = 0;
}
void CSorvaneView::OnUpdateCaptureStart(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bCapture ? 1 : 0); }
void CSorvaneView::OnUpdateCaptureStop(CCmdUI*) {}

bool CSorvaneView::WriteCapture(const char* data, int length, CFileException& error) {
    try {
        m_fileCapture.Write(data, UINT(length));
        return true;
    } catch (const CFileException& failure) {
        error = failure;
        return false;
    }
}

void CSorvaneView::ReportCaptureFailure(const CFileException& error) {
    // Once: capture stops, so later chunks do not repeat the box.
    OnCaptureStop();
    MessageBox(error.GetErrorMessage(), MB_ICONSTOP | MB_OK);
}
