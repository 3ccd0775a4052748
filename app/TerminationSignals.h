#pragma once
// How the program ends on a signal. SIGTERM (a desktop session ending, `kill`), SIGINT (Ctrl+C
// in the terminal that started it) and SIGHUP (that terminal closed) end it as Exit does: the
// settings are saved, the port is closed and the line restored, and the exit code is 0. SIGPIPE
// is ignored, so a write to a closed pipe fails instead of killing the program.
//
// The signal handler only writes a byte to a pipe; the user interface thread reads it in its
// event loop, whatever loop that is (a modal box's, a file dialog's, a menu's). It then answers
// every box from then on at once, since nobody may be there to answer, and leaves every event
// loop (QCoreApplication::exit), so each box returns and each function waiting on one finishes.
// main() closes the window only after its event loop has returned: at the outermost level, where
// no worker's call to the user interface thread is running and the workers can be joined.

class QObject;

// From the start of main(): a signal that comes early waits in the pipe.
void CatchTerminationSignals();
// Once the application object exists: a signal ends the event loops from now on.
void QuitOnTerminationSignals(QObject* context);
// A signal came (before the event loop ran, too).
bool TerminationRequested();
