// The terminal view under load, driven from a pty peer, shown in a window:
//
//   bench_view [megabytes] [paced-seconds] [flood|plain|paced|idle|send]
//
// Run it on a real X server (QT_QPA_PLATFORM=xcb) as well as offscreen: painting and round trips
// to the display server cost nothing offscreen. bench/run.sh does both and sets
// SORVANE_BENCH_XSERVER_PID, so each figure also gives the X server's CPU over its span.
// Each figure is one line, "name<TAB>value".
//
// flood   the payload (numbered 64-byte ASCII lines) as fast as the view takes it, in ASCII and
//         in hex mode, capture on: MB/s, CPU seconds (program, X server), peak and steady RSS,
//         loss (the capture file against the payload, byte for byte), and during the ASCII
//         flood the latency of a key press posted to a focused send line every 20 ms
// plain   the same payload through a plain read() loop of 512 bytes on a pty
// paced   the line rates of 115200 and 3,000,000 baud (11,520 and 300,000 bytes/s), capture on:
//         CPU % of one core and CPU s per MB (program and X server), the capture against the
//         payload
// idle    an open quiet port: CPU % of one core, program and X server
// send    10,000 writes of a 64-byte frame with interval 0 (writes/s, all bytes at the peer),
//         and 200 writes with interval 10 ms (mean and worst period at the peer)
#include "PtyPair.h"

#include "res/resource.h"
#include "terminal/SorvaneView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// CPU seconds the X server has used, when bench/run.sh started one for us; else 0.
double XServerCpu() {
    static const QByteArray pid = qgetenv("SORVANE_BENCH_XSERVER_PID");
    if (pid.isEmpty())
        return 0;
    std::ifstream stat("/proc/" + pid.toStdString() + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i)
        if (i == 14 || i == 15) // utime, stime
            ticks += std::stod(field);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

void Report(const char* name, const QByteArray& value) {
    std::printf("%s\t%s\n", name, value.constData());
    std::fflush(stdout);
}

long RssKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The payload, made block by block so that neither the feeder nor the check holds all of it:
// numbered 64-byte lines, "0000000042 CDEF...\n".
class Payload {
public:
    explicit Payload(qint64 bytes) : m_bytes(bytes) {}
    qint64 Size() const { return m_bytes; }
    // Bytes [offset, offset + length) of the payload.
    QByteArray Block(qint64 offset, qint64 length) const {
        length = std::min(length, m_bytes - offset);
        QByteArray out;
        out.reserve(length + 64);
        qint64 line = offset / 64;
        const qint64 skip = offset % 64;
        while (out.size() < skip + length) {
            QByteArray text = QByteArray::number(line++).rightJustified(10, '0') + ' ';
            while (text.size() < 63)
                text += char('A' + text.size() % 26);
            out += text + '\n';
        }
        return out.mid(skip, length);
    }

private:
    qint64 m_bytes;
};

QByteArray HexOf(const QByteArray& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out(bytes.size() * 3, ' ');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[3 * i] = digits[uchar(bytes[i]) >> 4];
        out[3 * i + 1] = digits[uchar(bytes[i]) & 15];
    }
    return out;
}

qint64 FileSize(const QString& path) {
    struct stat info{};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? qint64(info.st_size) : 0;
}

// Runs the event loop until `done` or `seconds` pass.
// (A 50 ms check timer: the event loop sleeps in between, as the program's own does.)
template <class Done> bool RunUntil(Done done, double seconds) {
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer check;
    bool finished = done();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        finished = done();
        if (finished || double(timer.elapsed()) > seconds * 1000)
            loop.quit();
    });
    check.start(50);
    if (!finished)
        loop.exec();
    return finished;
}

// The view in a window of its own, as the program shows it, with the port open.
struct Rig {
    PtyPair pty;
    CSorvaneView view;
    // `baud`: the rate chosen in the Baudrate box (its item, else typed); 0 keeps 9600.
    explicit Rig(int baud = 0) {
        view.OnInitialUpdate();
        if (baud != 0) {
            view.m_cbBaudrate.SetCurSel(-1);
            view.ShowStoredRate(baud);
        }
        view.SetDlgItemText(IDC_EDIT_DEVICE, pty.SlaveName());
        view.OnOpenCom();
        view.show();
        RunUntil([this] { return view.isVisible() && view.windowHandle()->isExposed(); }, 5);
        view.GetDlgItem(IDC_EDIT_SEND1)->setFocus();
    }
    ~Rig() { view.DestroyWindow(); }
};

// Posts a key press to a focused send line every 20 ms and keeps how long each took to reach
// the line's own event handling: the delay a user's key meets while the view is busy.
class InputLatency : public QObject {
public:
    explicit InputLatency(QWidget* target) : m_target(target) {
        target->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_posted.push_back(Clock::now());
            QCoreApplication::postEvent(
                m_target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
        });
        m_timer.start(20);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && m_delays.size() < m_posted.size())
            m_delays.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - m_posted[m_delays.size()])
                    .count());
        return false;
    }
    QByteArray Summary() {
        m_timer.stop();
        if (m_delays.empty())
            return "no key events";
        std::vector<double> sorted = m_delays;
        std::sort(sorted.begin(), sorted.end());
        const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        return QByteArray::number(qulonglong(sorted.size())) + " key presses: median " +
               QByteArray::number(sorted[sorted.size() / 2], 'f', 2) + " ms, 99 % within " +
               QByteArray::number(p99, 'f', 2) + " ms, worst " +
               QByteArray::number(sorted.back(), 'f', 2) + " ms";
    }

private:
    QWidget* m_target;
    QTimer m_timer;
    std::vector<Clock::time_point> m_posted;
    std::vector<double> m_delays;
};

void Flood(const Payload& payload, bool hex, const QString& capturePath) {
    Rig rig;
    rig.view.m_cbRxFormat.SetCurSel(hex ? 1 : 0);
    rig.view.m_fileCapture.Open(capturePath.toLocal8Bit(), CFile::modeCreate | CFile::modeWrite);
    rig.view.m_strCapturePath = capturePath.toLocal8Bit();
    rig.view.m_bCapture = 1;
    const qint64 expected = hex ? payload.Size() * 3 : payload.Size();

    std::atomic<double> feederCpu{0};
    std::unique_ptr<InputLatency> latency;
    if (!hex)
        latency = std::make_unique<InputLatency>(rig.view.GetDlgItem(IDC_EDIT_SEND1));
    const double cpuBefore = ProcessCpu();
    const double xBefore = XServerCpu();
    const auto start = Clock::now();
    std::thread feeder([&] {
        for (qint64 at = 0; at < payload.Size(); at += 65536)
            rig.pty.Write(payload.Block(at, 65536));
        feederCpu = ThreadCpu();
    });
    long rssMin = 1L << 40, rssMax = 0;
    QElapsedTimer sample;
    sample.start();
    const bool complete = RunUntil(
        [&] {
            if (sample.elapsed() > 200) { // steady state: after the first samples
                const long rss = RssKb();
                rssMin = std::min(rssMin, rss);
                rssMax = std::max(rssMax, rss);
                sample.restart();
            }
            return FileSize(capturePath) >= expected;
        },
        300);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double xCpu = XServerCpu() - xBefore;
    feeder.join();
    const double cpu = ProcessCpu() - cpuBefore - feederCpu;
    rig.view.OnCaptureStop();
    const QByteArray keys = latency ? latency->Summary() : QByteArray();

    const long peak = PeakRssKb();
    // The capture file against the payload, block by block.
    QFile file(capturePath);
    file.open(QIODevice::ReadOnly);
    qint64 same = 0;
    bool identical = file.size() == expected;
    for (qint64 at = 0; identical && at < payload.Size(); at += 65536) {
        QByteArray want = payload.Block(at, 65536);
        if (hex)
            want = HexOf(want);
        const QByteArray got = file.read(want.size());
        identical = got == want;
        if (identical)
            same += got.size();
    }
    const double mb = double(payload.Size()) / 1e6;
    const QByteArray name = hex ? "flood hex" : "flood ascii";
    Report(name + " MB/s",
           QByteArray::number(mb / seconds, 'f', 1) + (complete ? "" : " (INCOMPLETE)"));
    Report(name + " CPU s, program + X server", QByteArray::number(cpu + xCpu, 'f', 3) + " (" +
                                                    QByteArray::number(cpu, 'f', 3) + " + " +
                                                    QByteArray::number(xCpu, 'f', 3) + ")");
    Report(name + " capture",
           (identical ? QByteArray("identical, 0 lost") : QByteArray("DIFFERS")) + " (" +
               QByteArray::number(same) + " of " + QByteArray::number(expected) + " bytes)");
    Report(name + " RSS MB, peak / over the flood",
           QByteArray::number(double(peak) / 1024, 'f', 1) + " / " +
               QByteArray::number(double(rssMin) / 1024, 'f', 1) + ".." +
               QByteArray::number(double(rssMax) / 1024, 'f', 1));
    if (!keys.isEmpty())
        Report("input latency during the flood", keys);
}

void Plain(const Payload& payload) {
    PtyPair pty;
    int fd = ::open(pty.SlaveName().constData(), O_RDWR | O_NOCTTY);
    const auto start = Clock::now();
    std::thread feeder([&] {
        for (qint64 at = 0; at < payload.Size(); at += 65536)
            pty.Write(payload.Block(at, 65536));
    });
    qint64 got = 0;
    char buffer[512];
    while (got < payload.Size()) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        got += n;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    feeder.join();
    ::close(fd);
    Report("plain read() loop MB/s", QByteArray::number(double(got) / 1e6 / seconds, 'f', 1));
}

// Runs the event loop for `seconds` with no timer of the bench's own.
void RunFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// A line's rate: the payload at `bytesPerSecond`, in 1 ms slices as a UART delivers them, the
// port opened at `baud` (the form's item) and capture on. The CPU the program and the X server
// use over `seconds`, per megabyte too, and the capture against what was sent.
void Paced(int seconds, int baud, const QString& capturePath) {
    const double bytesPerSecond = baud / 10.0; // start, 8 data and stop bit
    Rig rig(baud);
    rig.view.m_fileCapture.Open(capturePath.toLocal8Bit(), CFile::modeCreate | CFile::modeWrite);
    rig.view.m_strCapturePath = capturePath.toLocal8Bit();
    rig.view.m_bCapture = 1;
    const Payload payload(qint64(bytesPerSecond * (seconds + 2)) + 4096);
    std::atomic<bool> running{true};
    std::atomic<double> feederCpu{0};
    std::atomic<bool> measuring{false};
    std::atomic<double> feederAtStart{0};
    std::atomic<qint64> sent{0};
    std::thread feeder([&] {
        auto next = Clock::now();
        const auto start = next;
        while (running) {
            const double due =
                std::chrono::duration<double>(Clock::now() - start).count() * bytesPerSecond;
            const qint64 now = sent;
            if (double(now) < due && now < payload.Size()) {
                const QByteArray slice = payload.Block(now, qint64(due) - now + 1);
                rig.pty.Write(slice);
                sent += slice.size();
            }
            next += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(next);
            if (measuring && feederAtStart == 0)
                feederAtStart = ThreadCpu();
        }
        feederCpu = ThreadCpu();
    });
    RunFor(1); // settle
    measuring = true;
    const double before = ProcessCpu();
    const double xBefore = XServerCpu();
    const qint64 sentBefore = sent;
    RunFor(seconds);
    const double xUsed = XServerCpu() - xBefore;
    const qint64 moved = sent - sentBefore;
    running = false;
    feeder.join();
    const double used = ProcessCpu() - before - (feederCpu - feederAtStart);
    RunUntil([&] { return FileSize(capturePath) >= sent; }, 10);
    rig.view.OnCaptureStop();
    QFile file(capturePath);
    file.open(QIODevice::ReadOnly);
    const bool identical = file.readAll() == payload.Block(0, sent);

    const QByteArray name = "paced " + QByteArray::number(baud) + " baud, capture on";
    Report(name + ", % of a core, program + X server",
           QByteArray::number(100 * (used + xUsed) / seconds, 'f', 2) + " (" +
               QByteArray::number(100 * used / seconds, 'f', 2) + " + " +
               QByteArray::number(100 * xUsed / seconds, 'f', 2) + ")");
    Report(name + ", CPU s per MB, program + X server",
           QByteArray::number((used + xUsed) / (double(moved) / 1e6), 'f', 3) + " (" +
               QByteArray::number(used / (double(moved) / 1e6), 'f', 3) + " + " +
               QByteArray::number(xUsed / (double(moved) / 1e6), 'f', 3) + ")");
    Report(name + ", capture",
           (identical ? QByteArray("identical, 0 lost") : QByteArray("DIFFERS")) + " (" +
               QByteArray::number(sent.load()) + " bytes)");
}

void Idle(int seconds) {
    Rig rig;
    RunFor(1);
    const double before = ProcessCpu();
    const double xBefore = XServerCpu();
    RunFor(seconds);
    const double used = ProcessCpu() - before;
    const double xUsed = XServerCpu() - xBefore;
    Report("idle, port open, % of a core, program + X server",
           QByteArray::number(100 * (used + xUsed) / seconds, 'f', 3) + " (" +
               QByteArray::number(100 * used / seconds, 'f', 3) + " + " +
               QByteArray::number(100 * xUsed / seconds, 'f', 3) + ")");
}

void Send(int writes, int interval) {
    Rig rig;
    const QByteArray frame = QByteArray(63, 's') + '\n';
    rig.view.SetDlgItemText(IDC_EDIT_SEND1, frame.left(63));
    rig.view.SetDlgItemText(IDC_EDIT_REPEAT, QByteArray::number(writes));
    rig.view.SetDlgItemText(IDC_EDIT_INTERVAL, QByteArray::number(interval));
    rig.view.m_bAddCRLF = 0;
    std::vector<Clock::time_point> arrivals;
    std::atomic<qint64> received{0};
    const qint64 expected = qint64(writes) * 63;
    std::thread peer([&] {
        char buffer[65536];
        while (received < expected) {
            QByteArray part = rig.pty.Read(63, 3000);
            if (part.isEmpty())
                break;
            for (qsizetype i = 0; i < part.size(); i += 63)
                arrivals.push_back(Clock::now());
            received += part.size();
        }
        (void)buffer;
    });
    const auto start = Clock::now();
    rig.view.OnSend1();
    RunUntil([&] { return rig.view.m_nActiveSend == 0; }, 600);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    peer.join();
    if (interval == 0) {
        Report("send 10,000 x 63 bytes, interval 0, writes/s",
               QByteArray::number(writes / seconds, 'f', 0) + " (peer received " +
                   QByteArray::number(received.load()) + " of " + QByteArray::number(expected) +
                   " bytes)");
        return;
    }
    double sum = 0, worst = 0;
    int gaps = 0;
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        const double gap =
            std::chrono::duration<double, std::milli>(arrivals[i] - arrivals[i - 1]).count();
        sum += gap;
        worst = std::max(worst, gap);
        ++gaps;
    }
    Report("send 200 writes, interval 10 ms, period at the peer",
           "mean " + QByteArray::number(gaps ? sum / gaps : 0.0, 'f', 2) + " ms, worst " +
               QByteArray::number(worst, 'f', 2) + " ms");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20;
    const int pacedSeconds = argc > 2 ? std::atoi(argv[2]) : 20;
    const QByteArray only = argc > 3 ? argv[3] : ""; // one figure alone, for a profiler
    auto wanted = [&](const char* name) { return only.isEmpty() || only == name; };
    QTemporaryDir dir;
    const Payload payload(qint64(megabytes) * 1000 * 1000);
    if (wanted("flood")) {
        Flood(payload, false, dir.filePath("ascii.txt"));
        Flood(payload, true, dir.filePath("hex.txt"));
    }
    if (wanted("plain"))
        Plain(payload);
    if (wanted("paced")) {
        Paced(pacedSeconds, 115200, dir.filePath("paced-115200.txt"));
        Paced(pacedSeconds, 3000000, dir.filePath("paced-3000000.txt"));
    }
    if (wanted("idle"))
        Idle(5);
    if (wanted("send")) {
        Send(10000, 0);
        Send(200, 10);
    }
    return 0;
}
