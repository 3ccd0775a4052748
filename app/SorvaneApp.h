#pragma once
// The application: start-up, the document commands, the recent-file list and the about box.

#include "app/CommandLine.h"
#include "platform/ui/types.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CMainFrame;
class CSorvaneDoc;
class CSorvaneView;

class CSorvaneApp : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecentFiles = 4;

    CSorvaneApp();
    ~CSorvaneApp() override;

    // Start-up; false when the program should end (with ExitCode()).
    bool InitInstance(const CommandLineInfo& commandLine);
    int ExitCode() const { return m_exitCode; }

    // The store's location and the standard settings: recent files and preview pages.
    void InitProfileStore();

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    CSorvaneDoc* Document() const { return m_pDocument.get(); }
    CSorvaneView* View() const;
    const QStringList& RecentFiles() const { return m_recentFiles; }
    const CString& AppName() const { return m_pszAppName; }

    // The application's message map.
    bool OnCmdMsg(UINT id);
    bool HasHandler(UINT id) const;
    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    bool OpenDocumentFile(const QString& path);

    // The frame closed: the recent-file list is written back.
    void OnFrameClosed();

private:
    void CreateFrameAndView();
    void AddToRecentFileList(const QString& path);
    void UpdateTitle();

    CString m_pszAppName;
    std::unique_ptr<CSorvaneDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    QStringList m_recentFiles;
    int m_nPreviewPages = 0;
    int m_exitCode = 0;
};
