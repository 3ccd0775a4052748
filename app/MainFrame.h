#pragma once
// The main window: a fixed 680 x 660 frame with the menu, the accelerators and the status bar,
// hosting the terminal view. Menu commands go to the view, then to the frame, then to the
// application; before a menu opens each item asks the same chain whether it is enabled and
// checked.

#include "platform/ui/types.h"

#include <QHash>
#include <QMainWindow>

class CCmdUI;
class CSorvaneApp;
class CSorvaneView;
class QLabel;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 680;
    static constexpr int kHeight = 660;

    explicit CMainFrame(CSorvaneApp* app);
    ~CMainFrame() override;

    void SetView(CSorvaneView* view);
    CSorvaneView* GetActiveView() const { return m_pView; }
    void OnUpdateFrameTitle(const QString& documentTitle);

    // A command from the menu or an accelerator, routed view -> frame -> application.
    void OnCommand(UINT id);
    // Sets enabling and check marks of every menu item, as before a menu opens.
    void UpdateCommandUI();
    QAction* CommandAction(UINT id) const { return m_actions.value(id); }
    QString IdleMessage() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    void BuildStatusBar();
    static bool HasFrameCommand(UINT id);
    bool OnFrameCommand(UINT id);
    bool OnUpdateFrameCommand(UINT id, CCmdUI* cmd);
    void UpdateCommand(UINT id);
    void RefreshLockKeys();

    CSorvaneApp* m_pApp;
    CSorvaneView* m_pView = nullptr;
    QHash<UINT, QAction*> m_actions;
    QLabel* m_indicators[3] = {};
    bool m_closed = false;
};
