// Capture to file: Capture > Start asks for a file and holds it open until Capture > Stop; the
// receive handler writes each chunk as it is shown.
#include "terminal/SorvaneView.h"

#include "platform/language/language.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/file_dialog.h"

using platform::language::Tr;

void CSorvaneView::OnCaptureStart() {
    if (m_bCapture)
        return;
    platform::ui::FileDialogRequest request;
    request.save = true;
    request.title = Tr(QT_TRANSLATE_NOOP("Sorvane", "Save As"));
    request.defaultExtension = QStringLiteral("txt");
    request.initialName = QStringLiteral("capture");
    request.filters = {Tr(QT_TRANSLATE_NOOP("Sorvane", "txt FILE (*.txt)")),
                       Tr(QT_TRANSLATE_NOOP("Sorvane", "ALL FILE (*.*)"))};
    request.overwritePrompt = true;
    const std::optional<QString> path = platform::ui::RunFileDialog(this, request);
    if (!path) {
        m_strCapturePath.clear();
        m_bCapture = 0;
        return;
    }
    // A file that cannot be created leaves capture off, with the reason shown.
    CFileException error;
    if (!m_fileCapture.Open(path->toLocal8Bit(), CFile::modeCreate | CFile::modeWrite, &error)) {
        m_strCapturePath.clear();
        m_bCapture = 0;
        MessageBox(error.GetErrorMessage(), MB_ICONSTOP | MB_OK);
        return;
    }
    m_strCapturePath = path->toLocal8Bit();
    m_bCapture = 1;
}

void CSorvaneView::OnCaptureStop() {
    if (!m_bCapture)
        return;
    m_strCapturePath.clear();
    m_fileCapture.Close();
    m_bCapture = 0;
}

void CSorvaneView::OnUpdateCaptureStart(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bCapture ? 1 : 0);
}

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
    const CString text = error.GetErrorMessage();
    OnCaptureStop();
    MessageBox(text, MB_ICONSTOP | MB_OK);
}
