// The whole program: main window, menu, accelerators, status bar, about box, document commands,
// command line, capture to file, and a user's session from start to exit and back.
#include "FileDialogAnswers.h"
#include "MessageBoxRecorder.h"
#include "PtyPair.h"
#include "SkipOrFail.h"
#include "TempConfigHome.h"

#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/SorvaneApp.h"
#include "app/SorvaneDoc.h"
#include "platform/ui/port_completion.h"
#include "platform/ui/profile.h"
#include "res/resource.h"
#include "terminal/SorvaneView.h"

#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct RunningApp {
    MessageBoxRecorder boxes;
    FileDialogAnswers dialogs;
    CSorvaneApp app;

    explicit RunningApp(const CommandLineInfo& commandLine = {}) {
        started = app.InitInstance(commandLine);
    }
    ~RunningApp() {
        if (started && Frame()->isVisible())
            Frame()->close();
    }
    CMainFrame* Frame() { return app.MainFrame(); }
    CSorvaneView* View() { return app.View(); }
    bool Checked(UINT id) {
        Frame()->UpdateCommandUI();
        return Frame()->CommandAction(id)->isChecked();
    }
    bool started = false;
};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Feeds bytes through the pty and waits until the view has shown them.
bool Receive(RunningApp& running, PtyPair& pty, const QByteArray& bytes) {
    const qsizetype before = running.View()->m_editReceive.GetWindowText().size();
    if (!pty.Write(bytes))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (running.View()->m_editReceive.GetWindowText().size() >= before + bytes.size())
            return true;
    }
    return false;
}

QString Binary() {
    return QStringLiteral(SORVANE_BINARY);
}

QString SceneBinary() {
    return QStringLiteral(SORVANE_SCENE_BINARY);
}

// The next line the program prints, or an empty one after `timeoutMs`.
QByteArray NextLine(QProcess& program, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!program.canReadLine() && timer.elapsed() < timeoutMs)
        program.waitForReadyRead(50);
    return program.readLine().trimmed();
}

QProcessEnvironment ProgramEnvironment(const TempConfigHome& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", home.Path());
    // The words these tests read are the English ones, whatever language runs the tests.
    environment.insert("LANGUAGE", "en");
    return environment;
}

using Variables = QMap<QString, QString>;

// The program's environment for one language: `values` over the language variables.
QProcessEnvironment LanguageEnvironment(const QMap<QString, QString>& values) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        environment.insert(it.key(), it.value());
    return environment;
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<TempConfigHome>(); }
    void cleanup() { m_home.reset(); }

    void mainWindow();
    void menuInOrder();
    void statusBarPrompts();
    void acceleratorsReachTheirCommands();
    void aboutBox();
    void commandLineParsing_data();
    void commandLineParsing();
    void commandLineOfTheBinary();
    void helpInTheUsersLanguage_data();
    void helpInTheUsersLanguage();
    void binaryStartsAndEndsCleanly();
    void signalEndsTheProgramWhateverIsOpen_data();
    void signalEndsTheProgramWhateverIsOpen();
    void menusOpenWhileTheClipboardOwnerHangs();
    void unregisterRemovesTheSettings();
    void deviceCompletion_data();
    void deviceCompletion();

    void newOpenSave();
    void openMissingFileOnTheCommandLine();
    void missingAbsolutePathFailsTheBinary();

    void captureToAFile();
    void captureStartWhileOnAndStopWhileOff();
    void captureReplacesAnExistingFileOrCancels();
    void captureFileThatCannotBeCreated();
    void captureWriteThatFails();
    void namedPipeIsRefused_data();
    void namedPipeIsRefused();

    void editCommands();
    void endToEnd();

private:
    std::unique_ptr<TempConfigHome> m_home;
};

void TestShell::mainWindow() {
    RunningApp running;
    QVERIFY(running.started);
    CMainFrame* frame = running.Frame();
    QCOMPARE(frame->windowTitle(), QString("Sorvane - Test Program for Serial Port"));
    QCOMPARE(frame->size(), QSize(680, 660));
    QCOMPARE(frame->minimumSize(), frame->maximumSize());
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(frame->centralWidget(), running.View());
    QVERIFY(!frame->statusBar()->isSizeGripEnabled());
}

void TestShell::menuInOrder() {
    RunningApp running;
    QStringList seen;
    for (QAction* popup : running.Frame()->menuBar()->actions()) {
        seen << popup->text();
        for (QAction* item : popup->menu()->actions())
            // As the menu draws it: the name, then the item's key after a tab.
            seen << (item->isSeparator()
                         ? QString("-")
                         : item->text() +
                               (item->shortcut().isEmpty() ? QString()
                                                           : "\t" + item->shortcut().toString()) +
                               "=" + item->data().toString());
    }
    const QStringList expected{"&File",
                               "-",
                               "E&xit=57665",
                               "&Edit",
                               "&Undo\tCtrl+Z=57643",
                               "-",
                               "Cu&t\tCtrl+X=57635",
                               "&Copy\tCtrl+C=57634",
                               "&Paste\tCtrl+V=57637",
                               "&View",
                               "&Status Bar=59393",
                               "&Capture",
                               "&Start=32771",
                               "S&top=32772",
                               "&Help",
                               "&About Sorvane...=57664"};
    QCOMPARE(seen, expected);
    // Updates: every item that has a handler is enabled, the Edit items need an edit box to
    // act on; only Status Bar shows a check mark.
    running.Frame()->UpdateCommandUI();
    for (UINT id :
         {ID_APP_EXIT, ID_VIEW_STATUS_BAR, ID_CAPTURE_START, ID_CAPTURE_STOP, ID_APP_ABOUT})
        QVERIFY2(running.Frame()->CommandAction(id)->isEnabled(), qPrintable(QString::number(id)));
    for (UINT id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        QVERIFY(!running.Frame()->CommandAction(id)->isEnabled());
    QVERIFY(!running.Frame()->CommandAction(ID_APP_EXIT)->isCheckable());
    // Status Bar checked; Capture Stop enabled and never checked; Start unchecked.
    QVERIFY(running.Checked(ID_VIEW_STATUS_BAR));
    QVERIFY(!running.Checked(ID_CAPTURE_START));
    QVERIFY(running.Frame()->CommandAction(ID_CAPTURE_STOP)->isEnabled());
    running.Frame()->OnCommand(ID_VIEW_STATUS_BAR);
    QVERIFY(!running.Frame()->statusBar()->isVisibleTo(running.Frame()));
    QVERIFY(!running.Checked(ID_VIEW_STATUS_BAR));
}

void TestShell::statusBarPrompts() {
    RunningApp running;
    QStatusBar* bar = running.Frame()->statusBar();
    QCOMPARE(bar->currentMessage(), QString("Ready"));
    // A highlighted item shows its prompt, the part of its string before "\n".
    QAction* about = running.Frame()->CommandAction(ID_APP_ABOUT);
    QCOMPARE(about->statusTip(),
             QString("Display program information, version number and copyright"));
    about->showStatusText(running.Frame());
    QCOMPARE(bar->currentMessage(), about->statusTip());
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(running.Frame(), &leave);
    QCOMPARE(bar->currentMessage(), QString("Ready"));
    // The lock-key panes stay blank where the display does not tell them.
    for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        QCOMPARE(bar->findChild<QLabel*>(QString("indicator%1").arg(id))->text(), QString());
}

void TestShell::acceleratorsReachTheirCommands() {
    RunningApp running;
    running.Frame()->show();
    QVERIFY(QTest::qWaitForWindowActive(running.Frame()));
    // Ctrl+N runs the view's start-up again: an unsaved edit goes back to the stored line.
    running.View()->SetDlgItemText(IDC_EDIT_SEND4, "unsaved");
    running.View()->GetDlgItem(IDC_BUTTON_CLEAR)->setFocus();
    QTest::keyClick(running.Frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(running.View()->GetDlgItemText(IDC_EDIT_SEND4), QByteArray());
    // Ctrl+O asks for a file; cancelled here.
    running.dialogs.Cancel();
    QTest::keyClick(running.Frame(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(running.dialogs.Requests().size(), 1);
    QCOMPARE(running.dialogs.Requests().last().title, QString("Open"));
    QCOMPARE(running.dialogs.Requests().last().filters, QStringList("All Files (*.*)"));
    QVERIFY(running.dialogs.Requests().last().mustExist);
    // F6, Shift+F6, Enter and Esc do nothing: the focus stays, and the focused button is not
    // pressed (Clear keeps the text, Open Com opens nothing, Send sends nothing).
    CSorvaneView* view = running.View();
    PtyPair pty;
    view->SetDlgItemText(IDC_EDIT_DEVICE, pty.SlaveName());
    view->SetDlgItemText(IDC_EDIT_SEND1, "must not go");
    view->m_editReceive.SetWindowText("kept");
    auto pressNothingKeys = [&](int focusedId) {
        QWidget* focused = view->GetDlgItem(focusedId);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(running.Frame(), Qt::Key_F6);
        QTest::keyClick(running.Frame(), Qt::Key_F6, Qt::ShiftModifier);
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClick(focused, Qt::Key_Enter);
        QTest::keyClick(focused, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), focused);
    };
    pressNothingKeys(IDC_BUTTON_CLEAR);
    QCOMPARE(view->m_editReceive.GetWindowText(), QByteArray("kept"));
    pressNothingKeys(IDC_BUTTON_OPEN);
    QCOMPARE(view->m_hComm.load(), nullptr);
    view->OnOpenCom();
    QVERIFY(view->m_hComm.load() != nullptr);
    pressNothingKeys(IDC_BUTTON_SEND1);
    QCOMPARE(view->GetDlgItemText(IDC_BUTTON_SEND1), QByteArray("Send"));
    QCOMPARE(view->m_nActiveSend.load(), 0);
    QCOMPARE(pty.ReadAvailable(200), QByteArray());
    QVERIFY(running.Frame()->isVisible());
    QCOMPARE(running.boxes.Count(), 0);
}

void TestShell::aboutBox() {
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QString("About Sorvane"));
    QStringList texts;
    for (QLabel* label : about.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    QVERIFY(texts.contains("Sorvane Version 1.0"));
    auto* ok = about.findChild<QPushButton*>();
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!about.findChild<QLabel*>("icon")->pixmap().isNull());
}

void TestShell::commandLineParsing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing") << QStringList() << int(CommandLineInfo::FileNew) << "";
    QTest::newRow("a file") << QStringList{"notes.dat"} << int(CommandLineInfo::FileOpen)
                            << "notes.dat";
    QTest::newRow("print flag and a file")
        << QStringList{"/p", "a.dat"} << int(CommandLineInfo::FileOpen) << "a.dat";
    QTest::newRow("dde") << QStringList{"/dde"} << int(CommandLineInfo::FileNew) << "";
    QTest::newRow("automation") << QStringList{"/Automation", "-Embedding"}
                                << int(CommandLineInfo::FileNew) << "";
    QTest::newRow("not a flag word: a file")
        << QStringList{"--bogus"} << int(CommandLineInfo::FileOpen) << "--bogus";
    QTest::newRow("absolute path")
        << QStringList{"/home/me/log.dat"} << int(CommandLineInfo::FileOpen) << "/home/me/log.dat";
    QTest::newRow("absolute path after a flag")
        << QStringList{"-Embedding", "/tmp/x"} << int(CommandLineInfo::FileOpen) << "/tmp/x";
    QTest::newRow("/Version") << QStringList{"/Version"} << int(CommandLineInfo::Version) << "";
    QTest::newRow("-VERSION") << QStringList{"-VERSION"} << int(CommandLineInfo::Version) << "";
    QTest::newRow("/?") << QStringList{"/?"} << int(CommandLineInfo::Help) << "";
    QTest::newRow("-h") << QStringList{"-h"} << int(CommandLineInfo::Help) << "";
    QTest::newRow("--Unregserver")
        << QStringList{"--Unregserver"} << int(CommandLineInfo::Unregister) << "";
    QTest::newRow("/Unregister") << QStringList{"/Unregister"} << int(CommandLineInfo::Unregister)
                                 << "";
    QTest::newRow("--unregister") << QStringList{"--unregister"} << int(CommandLineInfo::Unregister)
                                  << "";
    QTest::newRow("--version") << QStringList{"x.dat", "--version"} << int(CommandLineInfo::Version)
                               << "";
    QTest::newRow("--help") << QStringList{"--help"} << int(CommandLineInfo::Help) << "";
}

void TestShell::commandLineParsing() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    const CommandLineInfo info = ParseCommandLine(arguments);
    QCOMPARE(int(info.action), action);
    QCOMPARE(info.fileName, file);
}

void TestShell::commandLineOfTheBinary() {
    QProcess version;
    version.setProcessEnvironment(LanguageEnvironment({{"LANGUAGE", "en"}}));
    version.start(Binary(), {"--version"});
    QVERIFY(version.waitForFinished(10000));
    QCOMPARE(version.exitCode(), 0);
    QCOMPARE(version.readAllStandardOutput(), QByteArray("Sorvane 1.0.0.1\n"));
    QProcess help;
    help.setProcessEnvironment(LanguageEnvironment({{"LANGUAGE", "en"}}));
    help.start(Binary(), {"--help"});
    QVERIFY(help.waitForFinished(10000));
    QCOMPARE(help.exitCode(), 0);
    const QByteArray text = help.readAllStandardOutput();
    QVERIFY(text.contains("Usage: sorvane"));
    QVERIFY(text.contains("--unregister"));
}

void TestShell::binaryStartsAndEndsCleanly() {
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(*m_home));
    program.start(Binary(), {"/dde", "-Embedding"});
    QVERIFY(program.waitForStarted(10000));
    QVERIFY(!program.waitForFinished(1500)); // running, the ignored flags ignored
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Its shutdown saved the form.
    QSettings file(m_home->SettingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value("ComPort/Device").toString(), QString("COM1"));
}

void TestShell::signalEndsTheProgramWhateverIsOpen_data() {
    QTest::addColumn<QByteArray>("scene");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("shown");
    const QByteArray inCall = " (in a worker's call)";
    QTest::newRow("disconnect box, SIGTERM")
        << QByteArray("disconnect") << SIGTERM << "QMessageBox Com Port Disconnected!" + inCall;
    QTest::newRow("disconnect box, SIGHUP")
        << QByteArray("disconnect") << SIGHUP << "QMessageBox Com Port Disconnected!" + inCall;
    QTest::newRow("capture failure box, SIGTERM")
        << QByteArray("capture-failure") << SIGTERM
        << "QMessageBox Disk full while accessing /dev/full." + inCall;
    QTest::newRow("integer prompt, SIGTERM")
        << QByteArray("prompt") << SIGTERM << QByteArray("QMessageBox Please enter an integer.");
    QTest::newRow("about box, SIGINT") << QByteArray("about") << SIGINT << QByteArray("CAboutDlg");
    QTest::newRow("file dialog, SIGTERM")
        << QByteArray("file-dialog") << SIGTERM << QByteArray("QFileDialog");
    QTest::newRow("menu, SIGHUP") << QByteArray("menu") << SIGHUP << QByteArray("QMenu");
}

void TestShell::signalEndsTheProgramWhateverIsOpen() {
    QFETCH(QByteArray, scene);
    QFETCH(int, signal);
    QFETCH(QByteArray, shown);
    PtyPair pty;
    QProcess program;
    QProcessEnvironment environment = ProgramEnvironment(*m_home);
    environment.insert("SORVANE_SCENE", scene);
    environment.insert("SORVANE_DEVICE", pty.SlaveName());
    program.setProcessEnvironment(environment);
    program.start(SceneBinary());
    QCOMPARE(NextLine(program), QByteArray("opened"));
    if (scene == "disconnect") {
        pty.CloseMaster();
        pty.CloseSlave();
    } else if (scene == "capture-failure") {
        QVERIFY(pty.Write("OK"));
    }
    QCOMPARE(NextLine(program), "ready " + shown);

    ::kill(pid_t(program.processId()), signal);
    QVERIFY2(program.waitForFinished(5000), "still running 5 s after the signal");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The whole form was saved, and the port let go.
    QSettings file(m_home->SettingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value("Data/SendData1").toString(), QString("kept at exit"));
    if (pty.IsOpen()) {
        const int fd = ::open(pty.SlaveName().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
}

void TestShell::menusOpenWhileTheClipboardOwnerHangs() {
#ifndef SORVANE_STUCK_CLIPBOARD
    SkipOrFail("built without X11 (libx11-dev)");
#else
    // A real X server: offscreen has no clipboard owned by another program.
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        SkipOrFail("Xvfb is not installed");
    // The server picks a free display itself and names it once it listens: two runs side by
    // side (or a chroot's run, which shares the abstract sockets) never take the same one.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    const QByteArray number = NextLine(server, 10000);
    QVERIFY2(!number.isEmpty(), "Xvfb named no display");
    const QString display = ":" + QString::fromLatin1(number);
    QProcessEnvironment environment = ProgramEnvironment(*m_home);
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess owner;
    owner.setProcessEnvironment(environment);
    owner.start(QStringLiteral(SORVANE_STUCK_CLIPBOARD));
    QCOMPARE(NextLine(owner), QByteArray("owner"));

    PtyPair pty;
    environment.insert("SORVANE_SCENE", "edit-menu");
    environment.insert("SORVANE_DEVICE", pty.SlaveName());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(SceneBinary());
    QCOMPARE(NextLine(program), QByteArray("opened"));
    // Deciding whether Paste is enabled must not wait on the owner (X11 asks it, 5 s a time).
    QCOMPARE(NextLine(program, 1000), QByteArray("ready QMenu"));
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
    owner.kill();
    owner.waitForFinished(5000);
    server.terminate();
    server.waitForFinished(5000);
#endif
}

void TestShell::unregisterRemovesTheSettings() {
    {
        CSorvaneApp app;
        app.InitProfileStore();
        WriteProfileString("ComPort", "Device", "ttyUSB9");
    }
    QVERIFY(QFile::exists(m_home->SettingsFile()));
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(*m_home));
    program.start(Binary(), {"/Unregister"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFile::exists(m_home->SettingsFile()));
}

void TestShell::deviceCompletion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered"); // what each completion would put in the box
    QTest::addColumn<QString>("firstShows");  // the first line of the list, in part
    const QString byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1XYZ-if00-port0";
    QTest::newRow("a bare name") << "tty" << QStringList{"ttyS0", "ttyUSB0"} << "16550A";
    QTest::newRow("a bare name, further") << "ttyU" << QStringList{"ttyUSB0"} << "FTDI";
    QTest::newRow("a path") << "/dev/tty" << QStringList{"/dev/ttyS0", "/dev/ttyUSB0"} << "16550A";
    QTest::newRow("a path, further") << "/dev/ttyU" << QStringList{"/dev/ttyUSB0"} << "FTDI";
    QTest::newRow("the stable names") << "/dev/serial/by-id/" << QStringList{byId} << "stable name";
    QTest::newRow("a maker's name") << "FTDI" << QStringList{byId} << "stable name";
    QTest::newRow("nothing like it") << "/dev/ttyACM" << QStringList{} << "";
}

// The Device box completes what is typed as it is written: a bare name by bare names, a path by
// whole paths; the description shows beside each.
void TestShell::deviceCompletion() {
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    QFETCH(QString, firstShows);
    auto previous = platform::ui::SetPortLister([] {
        return QList<platform::ui::PortChoice>{
            {"ttyS0", "16550A", "/dev/ttyS0"},
            {"ttyUSB0", "FT232R USB UART - FTDI", "/dev/ttyUSB0"},
            {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1XYZ-if00-port0", "stable name", ""}};
    });
    RunningApp running;
    auto* device = qobject_cast<QLineEdit*>(running.View()->GetDlgItem(IDC_EDIT_DEVICE));
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(device, &focus);
    device->selectAll();
    QTest::keyClicks(device, typed);
    QCompleter* completer = device->completer();
    QStringList got;
    for (int row = 0; completer->setCurrentRow(row); ++row)
        got << completer->currentCompletion();
    QCOMPARE(got, offered);
    if (!offered.isEmpty()) {
        QAbstractItemModel* list = completer->completionModel();
        QVERIFY(list->data(list->index(0, 0)).toString().contains(firstShows));
    }
    platform::ui::SetPortLister(std::move(previous));
}

void TestShell::newOpenSave() {
    QTemporaryDir dir;
    const QString opened = dir.filePath("notes.dat");
    QFile(opened).open(QIODevice::WriteOnly);
    {
        RunningApp running;
        running.dialogs.Answer(opened);
        running.Frame()->OnCommand(ID_FILE_OPEN);
        QCOMPARE(running.Frame()->windowTitle(),
                 QString("notes.dat - Test Program for Serial Port"));

        running.Frame()->OnCommand(ID_FILE_NEW);
        QCOMPARE(running.Frame()->windowTitle(), QString("Sorvane - Test Program for Serial Port"));

        const QString saved = dir.filePath("session.sor");
        running.dialogs.Answer(saved);
        running.Frame()->OnCommand(ID_FILE_SAVE);
        const auto& request = running.dialogs.Requests().last();
        QVERIFY(request.save);
        QCOMPARE(request.initialName, QString("Sorvane"));
        QVERIFY(request.overwritePrompt);
        QVERIFY(QFile::exists(saved));
        QCOMPARE(QFileInfo(saved).size(), 0);
        QCOMPARE(running.Frame()->windowTitle(),
                 QString("session.sor - Test Program for Serial Port"));
        running.Frame()->close();
    }
    QSettings file(m_home->SettingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value("Recent File List/File1").toString(), dir.filePath("session.sor"));
    QCOMPARE(file.value("Recent File List/File2").toString(), opened);
    QVERIFY(!file.contains("Recent File List/File3"));
    QCOMPARE(file.value("Settings/PreviewPages").toInt(), 0);
}

void TestShell::helpInTheUsersLanguage_data() {
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<QByteArray>("firstLine");
    const QByteArray english = "Usage: sorvane [FILE] [--unregister] [--version] [--help]";
    QTest::newRow("German") << Variables{{"LANG", "de_DE.UTF-8"}}
                            << QByteArray(
                                   "Aufruf: sorvane [FILE] [--unregister] [--version] [--help]");
    QTest::newRow("Brazil's Portuguese")
        << Variables{{"LANG", "pt_BR.UTF-8"}}
        << QByteArray("Uso: sorvane [FILE] [--unregister] [--version] [--help]");
    QTest::newRow("LANGUAGE before LANG")
        << Variables{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "tr:de"}}
        << QByteArray("Kullanım: sorvane [FILE] [--unregister] [--version] [--help]");
    QTest::newRow("LANGUAGE under C") << Variables{{"LANG", "C"}, {"LANGUAGE", "de"}} << english;
    QTest::newRow("Taiwan's Chinese")
        << Variables{{"LANG", "zh_TW.UTF-8"}}
        << QByteArray("用法：sorvane [FILE] [--unregister] [--version] [--help]");
    QTest::newRow("Hong Kong's Chinese") << Variables{{"LANG", "zh_HK.UTF-8"}} << english;
    QTest::newRow("unknown") << Variables{{"LANG", "xx_YY.UTF-8"}} << english;
    QTest::newRow("malformed") << Variables{{"LANGUAGE", "::/../"}, {"LANG", "@"}} << english;
}

void TestShell::helpInTheUsersLanguage() {
    // The language is the user's, as the environment gives it, from the first word printed.
    QFETCH(Variables, environment);
    QFETCH(QByteArray, firstLine);
    QProcess help;
    help.setProcessEnvironment(LanguageEnvironment(environment));
    help.start(Binary(), {"--help"});
    QVERIFY(help.waitForFinished(10000));
    QCOMPARE(help.exitCode(), 0);
    QCOMPARE(help.readAllStandardOutput().split('\n').value(0), firstLine);
}

void TestShell::missingAbsolutePathFailsTheBinary() {
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(*m_home));
    program.start(Binary(), {"/nonexistent/sorvane/notes.dat"});
    // The message box waits for a person; the error is on standard error at once.
    QByteArray said;
    auto heard = [&] {
        said += program.readAllStandardError();
        return said.contains("sorvane: /nonexistent/sorvane/notes.dat was not found.");
    };
    QTRY_VERIFY_WITH_TIMEOUT(heard(), 10000);
    program.kill();
    program.waitForFinished(5000);
}

void TestShell::openMissingFileOnTheCommandLine() {
    CommandLineInfo commandLine{CommandLineInfo::FileOpen, "/nonexistent/sorvane/file.dat"};
    RunningApp running(commandLine);
    QVERIFY(!running.started);
    QCOMPARE(running.app.ExitCode(), 1);
    QCOMPARE(running.boxes.LastText(), QByteArray("/nonexistent/sorvane/file.dat was not found."));
}

void TestShell::captureToAFile() {
    QTemporaryDir dir;
    PtyPair pty;
    RunningApp running;
    CSorvaneView* view = running.View();
    view->SetDlgItemText(IDC_EDIT_DEVICE, pty.SlaveName());
    view->OnOpenCom();
    running.dialogs.Answer(dir.filePath("log"));
    running.Frame()->CommandAction(ID_CAPTURE_START)->trigger();
    const auto& request = running.dialogs.Requests().last();
    QCOMPARE(request.defaultExtension, QString("txt"));
    QCOMPARE(request.initialName, QString("capture"));
    QCOMPARE(request.filters, QStringList({"txt FILE (*.txt)", "ALL FILE (*.*)"}));
    QVERIFY(request.overwritePrompt);
    const QString path = dir.filePath("log.txt");
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QVERIFY(running.Checked(ID_CAPTURE_START));
    QVERIFY(Receive(running, pty, "OK"));
    QCOMPARE(FileBytes(path), QByteArray("OK"));
    running.Frame()->CommandAction(ID_CAPTURE_STOP)->trigger();
    QCOMPARE(view->m_bCapture, 0);
    QVERIFY(!running.Checked(ID_CAPTURE_START));
    QVERIFY(Receive(running, pty, "later"));
    QCOMPARE(FileBytes(path), QByteArray("OK"));
}

void TestShell::captureStartWhileOnAndStopWhileOff() {
    QTemporaryDir dir;
    RunningApp running;
    running.Frame()->OnCommand(ID_CAPTURE_STOP); // off: nothing happens
    QCOMPARE(running.View()->m_bCapture, 0);
    running.dialogs.Answer(dir.filePath("a.txt"));
    running.Frame()->OnCommand(ID_CAPTURE_START);
    QCOMPARE(running.dialogs.Requests().size(), 1);
    running.Frame()->OnCommand(ID_CAPTURE_START); // on: no dialog
    QCOMPARE(running.dialogs.Requests().size(), 1);
    QCOMPARE(running.View()->m_strCapturePath, dir.filePath("a.txt").toLocal8Bit());
}

void TestShell::captureReplacesAnExistingFileOrCancels() {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.txt");
    {
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write("old content");
    }
    RunningApp running;
    running.dialogs.Cancel();
    running.Frame()->OnCommand(ID_CAPTURE_START);
    QCOMPARE(running.View()->m_bCapture, 0);
    QVERIFY(running.View()->m_strCapturePath.isEmpty());
    running.dialogs.Answer(path);
    running.Frame()->OnCommand(ID_CAPTURE_START);
    QCOMPARE(running.View()->m_bCapture, 1);
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestShell::captureFileThatCannotBeCreated() {
    QTemporaryDir dir;
    RunningApp running;
    const QString path = dir.filePath("missing-folder/x.txt");
    running.dialogs.Answer(path);
    running.Frame()->OnCommand(ID_CAPTURE_START);
    QCOMPARE(running.View()->m_bCapture, 0);
    QVERIFY(running.View()->m_strCapturePath.isEmpty());
    QVERIFY(!running.Checked(ID_CAPTURE_START));
    QCOMPARE(running.boxes.LastText(), (path + " was not found.").toLocal8Bit());
    QCOMPARE(running.boxes.Boxes().last().type, MB_ICONSTOP | MB_OK);
    QCOMPARE(running.boxes.Boxes().last().caption, QByteArray("Sorvane"));
}

void TestShell::namedPipeIsRefused_data() {
    QTest::addColumn<bool>("asCapture");
    QTest::newRow("capture file") << true;
    QTest::newRow("document") << false;
}

void TestShell::namedPipeIsRefused() {
    QFETCH(bool, asCapture);
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    RunningApp running;
    running.dialogs.Answer(fifo);
    // Nobody reads or writes the pipe: an open that waited for one would never return.
    running.Frame()->OnCommand(asCapture ? ID_CAPTURE_START : ID_FILE_OPEN);
    QCOMPARE(running.boxes.LastText(),
             (fifo + " is not a file: choose a regular file.").toLocal8Bit());
    QCOMPARE(running.View()->m_bCapture, 0);
    QVERIFY(running.View()->m_strCapturePath.isEmpty());
    QVERIFY(running.app.Document()->GetPathName().isEmpty());
}

void TestShell::captureWriteThatFails() {
    PtyPair pty;
    RunningApp running;
    CSorvaneView* view = running.View();
    view->SetDlgItemText(IDC_EDIT_DEVICE, pty.SlaveName());
    view->OnOpenCom();
    running.dialogs.Answer("/dev/full");
    running.Frame()->OnCommand(ID_CAPTURE_START);
    QCOMPARE(view->m_bCapture, 1);
    QVERIFY(Receive(running, pty, "OK"));
    QCOMPARE(view->m_editReceive.GetWindowText(), QByteArray("OK")); // still shown
    QCOMPARE(running.boxes.Count(), 1);
    QCOMPARE(running.boxes.LastText(), QByteArray("Disk full while accessing /dev/full."));
    QCOMPARE(view->m_bCapture, 0);
    QVERIFY(!running.Checked(ID_CAPTURE_START));
    QVERIFY(Receive(running, pty, "more"));
    QCOMPARE(running.boxes.Count(), 1); // once
}

void TestShell::editCommands() {
    RunningApp running;
    running.Frame()->show();
    QVERIFY(QTest::qWaitForWindowActive(running.Frame()));
    auto* line = qobject_cast<QLineEdit*>(running.View()->GetDlgItem(IDC_EDIT_SEND1));
    line->setFocus();
    QTest::keyClicks(line, "hello");
    QClipboard* clipboard = QGuiApplication::clipboard();

    // By menu.
    line->selectAll();
    running.Frame()->UpdateCommandUI();
    QVERIFY(running.Frame()->CommandAction(ID_EDIT_COPY)->isEnabled());
    running.Frame()->CommandAction(ID_EDIT_COPY)->trigger();
    QCOMPARE(clipboard->text(), QString("hello"));
    running.Frame()->CommandAction(ID_EDIT_CUT)->trigger();
    QCOMPARE(line->text(), QString());
    running.Frame()->UpdateCommandUI();
    QVERIFY(!running.Frame()->CommandAction(ID_EDIT_COPY)->isEnabled()); // nothing selected
    running.Frame()->CommandAction(ID_EDIT_PASTE)->trigger();
    running.Frame()->CommandAction(ID_EDIT_PASTE)->trigger();
    QCOMPARE(line->text(), QString("hellohello"));
    running.Frame()->CommandAction(ID_EDIT_UNDO)->trigger();
    QCOMPARE(line->text(), QString("hello"));

    // By accelerator.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    clipboard->setText("41 42");
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(line->text(), QString("41 42"));
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(line->text(), QString("hello"));
    line->end(false);
    QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(line->text(), QString("hello41 42"));
    QTest::keyClick(line, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(line->text(), QString("hello"));
    line->selectAll();
    QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(line->text(), QString());
    QCOMPARE(clipboard->text(), QString("hello"));

    // The editable field of a focused combo box, by menu.
    auto* baud = qobject_cast<QComboBox*>(running.View()->GetDlgItem(IDC_COMBO_BAUDRATE));
    baud->setFocus();
    QTRY_VERIFY(baud->hasFocus());
    baud->lineEdit()->selectAll();
    running.Frame()->UpdateCommandUI();
    for (UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        QVERIFY(running.Frame()->CommandAction(id)->isEnabled());
    running.Frame()->CommandAction(ID_EDIT_COPY)->trigger();
    QCOMPARE(clipboard->text(), QString("9600"));
    running.Frame()->CommandAction(ID_EDIT_CUT)->trigger();
    QCOMPARE(baud->currentText(), QString());
    running.Frame()->CommandAction(ID_EDIT_PASTE)->trigger();
    QCOMPARE(baud->currentText(), QString("9600"));
    running.Frame()->UpdateCommandUI();
    QVERIFY(running.Frame()->CommandAction(ID_EDIT_UNDO)->isEnabled());
}

void TestShell::endToEnd() {
    QTemporaryDir dir;
    PtyPair pty;
    const QString capture = dir.filePath("session.txt");
    {
        RunningApp running;
        CMainFrame* frame = running.Frame();
        CSorvaneView* view = running.View();
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto* device = qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_EDIT_DEVICE));
        device->selectAll();
        QTest::keyClicks(device, QString::fromLatin1(pty.SlaveName()));
        QTest::mouseClick(view->GetDlgItem(IDC_BUTTON_OPEN), Qt::LeftButton);
        QVERIFY(view->m_hComm.load() != nullptr);

        running.dialogs.Answer(capture);
        frame->CommandAction(ID_CAPTURE_START)->trigger();
        QVERIFY(Receive(running, pty, "hello\r\n"));
        QCOMPARE(view->m_editReceive.GetWindowText(), QByteArray("hello\r\n"));

        auto* line2 = qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_EDIT_SEND2));
        QTest::keyClicks(line2, "41 42");
        QTest::mouseClick(view->GetDlgItem(IDC_BUTTON_FORMAT2), Qt::LeftButton);
        auto* repeat = qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_EDIT_REPEAT));
        repeat->selectAll();
        QTest::keyClicks(repeat, "3");
        QTest::mouseClick(view->GetDlgItem(IDC_BUTTON_SEND2), Qt::LeftButton);
        QCOMPARE(line2->text(), QString("41 42 "));
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        while (got.size() < 6 && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            got += pty.Read(6 - int(got.size()), 5);
        }
        QCOMPARE(got, QByteArray("ABABAB"));
        QTRY_COMPARE(view->GetDlgItemText(IDC_BUTTON_SEND2), QByteArray("Send"));

        QTest::mouseClick(view->GetDlgItem(IDC_BUTTON_CLOSE), Qt::LeftButton);
        QCOMPARE(view->m_hComm.load(), nullptr);
        frame->UpdateCommandUI(); // as when the File menu opens
        frame->CommandAction(ID_APP_EXIT)->trigger();
        QVERIFY(!frame->isVisible());
        QCOMPARE(running.boxes.Count(), 0);
    }
    QCOMPARE(FileBytes(capture), QByteArray("hello\r\n"));
    RunningApp again;
    CSorvaneView* view = again.View();
    QCOMPARE(view->GetDlgItemText(IDC_EDIT_DEVICE), pty.SlaveName());
    QCOMPARE(view->GetDlgItemText(IDC_EDIT_SEND2), QByteArray("41 42 "));
    QCOMPARE(view->GetDlgItemText(IDC_BUTTON_FORMAT2), QByteArray("HEX"));
    QCOMPARE(view->GetDlgItemText(IDC_EDIT_REPEAT), QByteArray("3"));
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
