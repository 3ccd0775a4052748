#pragma once
// A terminal view as the program has it after start-up, worked through its own handlers as a user
// works it: a device typed into the Device box and Open Com pressed, Capture > Start with its Save
// As dialog answered. A pty plays the device unless the test opens another (a real port). Every
// message box is answered and recorded. Nothing is stored unless the test sets a profile location.

#include "EnglishCatalogue.h"
#include "FileDialogAnswers.h"
#include "MessageBoxRecorder.h"
#include "PtyPair.h"

#include "res/resource.h"
#include "terminal/SorvaneView.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <ctime>
#include <thread>

// CPU time the whole process has used so far, every thread included.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct StartedView {
    PtyPair pty;
    MessageBoxRecorder boxes;
    FileDialogAnswers dialogs;
    CSorvaneView view;

    explicit StartedView(bool openPort = true) {
        view.OnInitialUpdate();
        if (openPort)
            Open();
    }
    ~StartedView() { view.DestroyWindow(); }

    bool Open() { return Open(pty.SlaveName()); }
    // `device` typed into the Device box, then Open Com; true when the port is open.
    bool Open(const QByteArray& device) {
        view.SetDlgItemText(IDC_EDIT_DEVICE, device);
        view.OnOpenCom();
        return view.m_hComm.load() != nullptr;
    }

    // Capture > Start, its Save As dialog answered with `path`; true when capture is on.
    bool StartCapture(const QString& path) {
        dialogs.Answer(path);
        view.OnCaptureStart();
        return view.m_bCapture != 0;
    }

    // Reads what the peer receives, keeping the event loop running so the workers' calls to
    // this thread go through; stops at `count` bytes or after `quietMs` with nothing new.
    QByteArray PeerRead(int count, int quietMs = 2000) {
        QByteArray got;
        QElapsedTimer quiet;
        quiet.start();
        while (got.size() < count && quiet.elapsed() < quietMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QByteArray part = pty.Read(int(count - got.size()), 5);
            if (!part.isEmpty()) {
                got += part;
                quiet.restart();
            }
        }
        return got;
    }

    // Queues `bytes` at the port and handles them in one OnReceiveData, as the watcher's message
    // would (the event loop does not run meanwhile, so the watcher's own message finds nothing).
    bool ReceiveOnce(const QByteArray& bytes) {
        if (!pty.Write(bytes))
            return false;
        for (int waited = 0; waited < 5000; ++waited) {
            COMSTAT stat{};
            DWORD errors = 0;
            ClearCommError(view.m_hComm, &errors, &stat);
            if (stat.cbInQue >= DWORD(bytes.size())) {
                view.OnReceiveData(0, 0);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    CString ReceiveBox() const {
        return const_cast<CSorvaneView&>(view).m_editReceive.GetWindowText();
    }

    // Waits, without running the event loop, until `count` worker calls wait for this thread.
    bool WaitForPendingCalls(int count, int timeoutMs = 5000) {
        for (int waited = 0; waited < timeoutMs; ++waited) {
            if (view.UiThread().PendingCount() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};
