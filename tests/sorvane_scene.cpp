// The program exactly as main() runs it (start-up, signal handling, shutdown), with one scene set
// up once its window shows, for tests that end it with a real signal while something is open.
// Nothing answers a box here: each is a real modal box with its own event loop.
//
//   SORVANE_SCENE   disconnect | capture-failure | about | file-dialog | prompt | menu | edit-menu
//   SORVANE_DEVICE  the port to open (a pty the test holds the other end of)
//
// Prints "opened" once the port is open (the test then hangs up or sends bytes as the scene
// needs) and "ready <what is open>" once the scene's box, dialog or menu shows.
#include "app/MainFrame.h"
#include "app/SorvaneApp.h"
#include "app/SorvaneMain.h"
#include "platform/ui/file_dialog.h"
#include "res/resource.h"
#include "terminal/SorvaneView.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const QByteArray& line) {
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Tells the test once a modal window or a menu is up, and whether a worker's call to the user
// interface thread is running beneath it.
void ReportWhenShown(CSorvaneView* view) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, view] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown)
            shown = QApplication::activePopupWidget();
        if (!shown)
            return;
        QByteArray what = shown->metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(shown))
            what += " " + box->text().toUtf8();
        if (view->UiThread().IsRunning())
            what += " (in a worker's call)";
        Say("ready " + what);
        timer->stop();
    });
    timer->start(20);
}

void SetScene(CSorvaneApp& app) {
    const QByteArray scene = qgetenv("SORVANE_SCENE");
    CMainFrame* frame = app.MainFrame();
    CSorvaneView* view = app.View();
    // Saved only by a save of the whole form, as at shutdown.
    view->SetDlgItemText(IDC_EDIT_SEND1, "kept at exit");
    view->SetDlgItemText(IDC_EDIT_DEVICE, qgetenv("SORVANE_DEVICE"));
    view->OnOpenCom();
    if (view->m_hComm.load() == nullptr) {
        Say("open failed");
        return;
    }
    ReportWhenShown(view);

    if (scene == "capture-failure") {
        // Every write to /dev/full fails: the first received chunk raises the file-error box.
        platform::ui::SetFileDialogHandler(
            [](const platform::ui::FileDialogRequest&) { return QString("/dev/full"); });
        frame->OnCommand(ID_CAPTURE_START);
        platform::ui::SetFileDialogHandler({});
    } else if (scene == "about") {
        QTimer::singleShot(0, frame, [frame] { frame->OnCommand(ID_APP_ABOUT); });
    } else if (scene == "file-dialog") {
        QTimer::singleShot(0, frame, [frame] { frame->OnCommand(ID_CAPTURE_START); });
    } else if (scene == "prompt") {
        // The data exchange stops at the bad number with its prompt; the final save meets it
        // again.
        view->SetDlgItemText(IDC_EDIT_INTERVAL, "abc");
        QTimer::singleShot(0, view, [view] { view->UpdateData(TRUE); });
    } else if (scene == "edit-menu") {
        // With the focus in a send line, as a user about to paste.
        view->GetDlgItem(IDC_EDIT_SEND2)->setFocus();
        QTimer::singleShot(0, frame, [frame] {
            QMenu* edit = frame->menuBar()->actions().value(1)->menu();
            edit->popup(frame->mapToGlobal(QPoint(40, 30)));
        });
    } else if (scene == "menu") {
        QTimer::singleShot(0, frame, [frame] {
            QMenu* file = frame->menuBar()->actions().value(0)->menu();
            file->popup(frame->mapToGlobal(QPoint(10, 30)));
        });
    }
    Say("opened");
}

} // namespace

int main(int argc, char** argv) {
    return SorvaneMain(argc, argv, SetScene);
}
