#include "app/SorvaneApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/SorvaneDoc.h"
#include "platform/language/language.h"
#include "platform/ui/file.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/language_style.h"
#include "platform/ui/message_box.h"
#include "platform/ui/port_completion.h"
#include "platform/ui/profile.h"
#include "res/resource.h"
#include "res/strings.h"
#include "terminal/SorvaneView.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

using platform::language::Tr;

namespace {
constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
constexpr const char* kRecentSection = "Recent File List";
} // namespace

CSorvaneApp::CSorvaneApp() : m_pszAppName(LoadResString(AFX_IDS_APP_TITLE)) {}

CSorvaneApp::~CSorvaneApp() = default;

void CSorvaneApp::InitProfileStore() {
    platform::ui::SetProfileLocation(QString::fromLatin1(kRegistryKey),
                                     QString::fromLatin1(m_pszAppName));
    m_recentFiles.clear();
    for (int i = 1; i <= kRecentFiles; ++i) {
        const CString entry =
            GetProfileString(kRecentSection, ("File" + CString::number(i)).constData());
        if (!entry.isEmpty())
            m_recentFiles.append(QString::fromLocal8Bit(entry));
    }
    m_nPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

bool CSorvaneApp::InitInstance(const CommandLineInfo& commandLine) {
    InitProfileStore();
    platform::ui::UseStyleForTheLanguage();
    m_pDocument = std::make_unique<CSorvaneDoc>();
    CreateFrameAndView();
    if (commandLine.action == CommandLineInfo::FileOpen) {
        if (!OpenDocumentFile(commandLine.fileName)) {
            m_exitCode = 1;
            return false;
        }
    } else {
        OnFileNew();
    }
    m_pMainFrame->show();
    return true;
}

void CSorvaneApp::CreateFrameAndView() {
    m_pMainFrame = std::make_unique<CMainFrame>(this);
    auto* view = new CSorvaneView(m_pMainFrame.get());
    m_pMainFrame->SetView(view);
    platform::ui::AttachPortCompletion(view->GetDlgItem(IDC_EDIT_DEVICE));
}

CSorvaneView* CSorvaneApp::View() const {
    return m_pMainFrame ? m_pMainFrame->GetActiveView() : nullptr;
}

bool CSorvaneApp::HasHandler(UINT id) const {
    return id == ID_APP_ABOUT || id == ID_FILE_NEW || id == ID_FILE_OPEN || id == ID_FILE_SAVE;
}

bool CSorvaneApp::OnCmdMsg(UINT id) {
    switch (id) {
    case ID_APP_ABOUT:
        OnAppAbout();
        return true;
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_FILE_SAVE:
        OnFileSave();
        return true;
    default:
        return false;
    }
}

void CSorvaneApp::OnAppAbout() {
    CAboutDlg about(m_pMainFrame.get());
    about.exec();
}

void CSorvaneApp::OnFileNew() {
    m_pDocument->OnNewDocument();
    UpdateTitle();
    View()->OnInitialUpdate();
}

void CSorvaneApp::OnFileOpen() {
    platform::ui::FileDialogRequest request;
    request.title = Tr(QT_TRANSLATE_NOOP("Sorvane", "Open"));
    request.filters = {Tr(QT_TRANSLATE_NOOP("Sorvane", "All Files (*.*)"))};
    request.mustExist = true;
    if (const auto path = platform::ui::RunFileDialog(m_pMainFrame.get(), request))
        OpenDocumentFile(*path);
}

bool CSorvaneApp::OpenDocumentFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    if (!m_pDocument->GetPathName().isEmpty() && full == m_pDocument->GetPathName()) {
        m_pMainFrame->activateWindow(); // already open
        return true;
    }
    // Nothing is read from the file, but it must be there to be read.
    CFile file;
    CFileException error;
    if (!file.Open(full.toLocal8Bit(), CFile::modeRead, &error)) {
        const CString text = error.GetErrorMessage();
        if (!m_pMainFrame->isVisible()) // from the command line: say it where it was typed too
            std::fprintf(stderr, "sorvane: %s\n", text.constData());
        platform::ui::ShowMessageBox(m_pMainFrame.get(), text, m_pszAppName,
                                     MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    m_pDocument->SetPathName(full);
    AddToRecentFileList(full);
    UpdateTitle();
    View()->OnInitialUpdate();
    return true;
}

void CSorvaneApp::OnFileSave() {
    // The document holds nothing, so an opened file is left as it is: saving it would empty it.
    if (!m_pDocument->GetPathName().isEmpty())
        return;
    platform::ui::FileDialogRequest request;
    request.save = true;
    request.title = Tr(QT_TRANSLATE_NOOP("Sorvane", "Save As"));
    request.initialName = QString::fromLatin1(m_pDocument->GetTitle().toLatin1());
    request.overwritePrompt = true;
    const auto path = platform::ui::RunFileDialog(m_pMainFrame.get(), request);
    if (!path)
        return;
    CFile file;
    CFileException error;
    if (!file.Open(path->toLocal8Bit(), CFile::modeCreate | CFile::modeWrite, &error)) {
        platform::ui::ShowMessageBox(m_pMainFrame.get(), error.GetErrorMessage(), m_pszAppName,
                                     MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    file.Close();
    m_pDocument->SetPathName(*path);
    AddToRecentFileList(*path);
    UpdateTitle();
}

void CSorvaneApp::AddToRecentFileList(const QString& path) {
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > kRecentFiles)
        m_recentFiles.removeLast();
}

void CSorvaneApp::UpdateTitle() {
    m_pMainFrame->OnUpdateFrameTitle(m_pDocument->GetTitle());
}

void CSorvaneApp::OnFrameClosed() {
    platform::ui::ProfileBatch batch;
    DeleteProfileSection(kRecentSection);
    for (int i = 0; i < m_recentFiles.size(); ++i)
        WriteProfileString(kRecentSection, ("File" + CString::number(i + 1)).constData(),
                           m_recentFiles[i].toLocal8Bit());
    WriteProfileInt("Settings", "PreviewPages", m_nPreviewPages);
}
