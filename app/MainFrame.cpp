#include "app/MainFrame.h"

#include "platform/language/language.h"

#include "app/SorvaneApp.h"
#include "platform/lockkeys/lock_keys.h"
#include "platform/ui/cmd_ui.h"
#include "res/menu.h"
#include "res/resource.h"
#include "res/strings.h"
#include "terminal/SorvaneView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>

namespace {

// The status-bar prompt of a command: its string up to "\n".
QString Prompt(UINT id) {
    return ShownResString(int(id)).split(u'\n').value(0);
}

// The one-line edit that has the focus: an edit box, or the editable field of a combo box.
QLineEdit* FocusedLineEdit() {
    QWidget* focused = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(focused);
}
QPlainTextEdit* FocusedTextEdit() {
    return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
}

// Runs an edit command on the edit box that has the focus, if any.
template <class Command> void OnFocusedEdit(Command command) {
    if (QLineEdit* line = FocusedLineEdit())
        command(line);
    else if (QPlainTextEdit* text = FocusedTextEdit())
        command(text);
}

} // namespace

CMainFrame::CMainFrame(CSorvaneApp* app) : m_pApp(app) {
    // Caption, system menu and minimise; no sizing border, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setWindowIcon(LoadResIcon(IDR_MAINFRAME));
    BuildMenu();
    BuildAccelerators();
    BuildStatusBar();
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
}

void CMainFrame::SetView(CSorvaneView* view) {
    m_pView = view;
    setCentralWidget(view);
}

void CMainFrame::OnUpdateFrameTitle(const QString& documentTitle) {
    const QString windowTitle = ShownResString(IDR_MAINFRAME).split(u'\n').value(0);
    setWindowTitle(documentTitle + " - " + windowTitle);
}

void CMainFrame::BuildMenu() {
    for (const MenuPopup& popup : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(platform::language::Tr(popup.text));
        for (const MenuItem& item : popup.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            // "Undo\tCtrl+Z": the menu draws the key beside the name either way, but a screen
            // reader reads the text whole, so the key goes in as the item's shortcut. The
            // accelerator table handles the key; the item's own shortcut only acts while its
            // menu has the keyboard, so the two never compete for it.
            // The name in the user's language, the key as the table has it.
            const QList<QByteArray> parts = QByteArray(item.text).split('\t');
            QAction* action =
                menu->addAction(platform::language::Tr(item.text).section(u'\t', 0, 0));
            if (parts.size() > 1) {
                action->setShortcut(QKeySequence(QString::fromLatin1(parts.value(1))));
                action->setShortcutContext(Qt::WidgetShortcut);
            }
            const UINT id = UINT(item.id);
            action->setData(id);
            action->setStatusTip(Prompt(id));
            connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
            m_actions.insert(id, action);
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    }
}

void CMainFrame::BuildAccelerators() {
    // An edit box with the focus keeps its own editing keys: Qt offers them to the focused
    // widget first, and these fire only when it does not take them.
    for (const Accelerator& accelerator : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(accelerator.keys)), this);
        const UINT id = UINT(accelerator.id);
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            UpdateCommand(id);
            QAction* action = m_actions.value(id);
            if (!action || action->isEnabled())
                OnCommand(id);
        });
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar%1").arg(AFX_IDW_STATUS_BAR));
    bar->setSizeGripEnabled(false);
    const int ids[3] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 3; ++i) {
        m_indicators[i] = new QLabel(bar);
        m_indicators[i]->setObjectName(QStringLiteral("indicator%1").arg(ids[i]));
        m_indicators[i]->setMinimumWidth(40);
        m_indicators[i]->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(m_indicators[i]);
    }
    // The message pane reads "Ready" whenever no prompt is shown.
    connect(bar, &QStatusBar::messageChanged, this, [this, bar](const QString& message) {
        if (message.isEmpty())
            bar->showMessage(IdleMessage());
    });
    bar->showMessage(IdleMessage());
    RefreshLockKeys();
    // Under Wayland the compositor tells the lock keys as they change, key press or not.
    platform::lockkeys::WatchLockKeys([frame = QPointer<CMainFrame>(this)] {
        if (frame)
            frame->RefreshLockKeys();
    });
}

QString CMainFrame::IdleMessage() const {
    return ShownResString(AFX_IDS_IDLEMESSAGE);
}

void CMainFrame::RefreshLockKeys() {
    const platform::lockkeys::LockKeyState keys = platform::lockkeys::ReadLockKeys();
    const bool on[3] = {keys.caps, keys.num, keys.scroll};
    const int ids[3] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 3; ++i)
        m_indicators[i]->setText(keys.known && on[i] ? ShownResString(ids[i]) : QString());
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The lock keys change with key presses, and while another window has the keyboard.
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
        if (watched == this || event->type() == QEvent::KeyRelease)
            RefreshLockKeys();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::OnCommand(UINT id) {
    if (m_pView && m_pView->OnCmdMsg(id))
        return;
    if (OnFrameCommand(id))
        return;
    m_pApp->OnCmdMsg(id);
}

void CMainFrame::UpdateCommandUI() {
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        UpdateCommand(it.key());
}

void CMainFrame::UpdateCommand(UINT id) {
    QAction* action = m_actions.value(id);
    if (!action)
        return;
    CCmdUI cmd(id);
    bool handled = (m_pView && m_pView->OnUpdateCmdMsg(id, &cmd)) || OnUpdateFrameCommand(id, &cmd);
    if (!handled) {
        // A command nobody handles is greyed.
        cmd.Enable(m_pApp->HasHandler(id) || HasFrameCommand(id) ||
                   (m_pView && m_pView->HasCommand(id)));
    }
    action->setEnabled(cmd.m_bEnabled);
    // A check mark shows only while an update handler sets it.
    action->setCheckable(cmd.m_nCheck == 1);
    action->setChecked(cmd.m_nCheck == 1);
}

bool CMainFrame::HasFrameCommand(UINT id) {
    switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_VIEW_STATUS_BAR:
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
    case ID_APP_EXIT:
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnFrameCommand(UINT id) {
    if (!HasFrameCommand(id))
        return false;
    switch (id) {
    case ID_EDIT_UNDO:
        OnFocusedEdit([](auto* edit) { edit->undo(); });
        return true;
    case ID_EDIT_CUT:
        OnFocusedEdit([](auto* edit) { edit->cut(); });
        return true;
    case ID_EDIT_COPY:
        OnFocusedEdit([](auto* edit) { edit->copy(); });
        return true;
    case ID_EDIT_PASTE:
        OnFocusedEdit([](auto* edit) { edit->paste(); });
        return true;
    case ID_VIEW_STATUS_BAR:
        statusBar()->setVisible(!statusBar()->isVisible());
        return true;
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
        return true; // no split window: nothing to switch to
    case ID_APP_EXIT:
        close();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnUpdateFrameCommand(UINT id, CCmdUI* cmd) {
    QLineEdit* line = FocusedLineEdit();
    QPlainTextEdit* text = FocusedTextEdit();
    switch (id) {
    case ID_EDIT_UNDO:
        cmd->Enable((line && line->isUndoAvailable()) ||
                    (text && text->document()->isUndoAvailable()));
        return true;
    case ID_EDIT_CUT:
        cmd->Enable((line && line->hasSelectedText() && !line->isReadOnly()) ||
                    (text && text->textCursor().hasSelection() && !text->isReadOnly()));
        return true;
    case ID_EDIT_COPY:
        cmd->Enable((line && line->hasSelectedText()) ||
                    (text && text->textCursor().hasSelection()));
        return true;
    case ID_EDIT_PASTE:
        // Enabled without asking the clipboard: on X11 that is a round trip to whichever
        // program owns it, and one that never answers would freeze every menu. A paste of
        // nothing does nothing.
        cmd->Enable((line && !line->isReadOnly()) || (text && !text->isReadOnly()));
        return true;
    case ID_VIEW_STATUS_BAR:
        cmd->SetCheck(statusBar()->isVisible() ? 1 : 0);
        return true;
    default:
        return false;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!m_closed && m_pView && m_pView->UiThread().IsRunning()) {
        // Asked to close from inside a worker's call (a box it raised is open): the view's
        // shutdown would wait for that worker, which waits for the call below us. Leave every
        // event loop instead; main() closes the window once they have all returned.
        event->ignore();
        QCoreApplication::exit(0);
        return;
    }
    if (!m_closed) {
        m_closed = true;
        hide(); // the window disappears first; a prompt of the final save may follow
        if (m_pView)
            m_pView->DestroyWindow();
        m_pApp->OnFrameClosed();
    }
    event->accept();
}
