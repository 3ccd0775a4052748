// Serial layer throughput and idle cost, measured through a real pty.
//
//   bench_comm [megabytes] [idle-seconds]
//
// 1. Pushes the payload through a pty into the terminal's own reading loop
//    (WaitCommEvent / ClearCommError / ReadFile of at most 512 bytes), then through a plain
//    read() loop of 512 bytes on a fresh pty, and prints both rates and their ratio.
// 2. Opens a quiet port, lets one thread wait on it, and prints the process's CPU time.
#include "PtyPair.h"

#include "platform/comm/comm.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::thread Feed(PtyPair& pty, std::size_t total) {
    return std::thread([&pty, total] {
        QByteArray block(64 * 1024, 0);
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 7);
        std::size_t sent = 0;
        while (sent < total) {
            QByteArray part =
                block.left(qsizetype(std::min<std::size_t>(block.size(), total - sent)));
            if (!pty.Write(part))
                return;
            sent += std::size_t(part.size());
        }
    });
}

double LayerRate(std::size_t total) {
    PtyPair pty;
    HANDLE comm = CreateFileA(pty.SlaveName().constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    SetCommMask(comm, EV_RXCHAR | EV_TXEMPTY);
    auto start = Clock::now();
    std::thread feeder = Feed(pty, total);
    std::size_t got = 0;
    char buffer[513];
    while (got < total) {
        DWORD mask = 0;
        if (!WaitCommEvent(comm, &mask, nullptr))
            break;
        if (!(mask & EV_RXCHAR))
            continue;
        COMSTAT stat{};
        DWORD errors = 0;
        ClearCommError(comm, &errors, &stat);
        DWORD n = std::min<DWORD>(stat.cbInQue, 512), read = 0;
        ReadFile(comm, buffer, n, &read, nullptr);
        got += read;
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    feeder.join();
    CloseHandle(comm);
    return double(got) / seconds / 1e6;
}

double PlainRate(std::size_t total) {
    PtyPair pty;
    int fd = ::open(pty.SlaveName().constData(), O_RDWR | O_NOCTTY);
    auto start = Clock::now();
    std::thread feeder = Feed(pty, total);
    std::size_t got = 0;
    char buffer[512];
    while (got < total) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    feeder.join();
    ::close(fd);
    return double(got) / seconds / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    std::size_t total = megabytes * 1000 * 1000;

    double layer = LayerRate(total);
    double plain = PlainRate(total);
    std::printf("receive %zu MB: layer loop %.1f MB/s, plain read() %.1f MB/s, ratio %.2f\n",
                megabytes, layer, plain, layer / plain);

    PtyPair pty;
    HANDLE comm = CreateFileA(pty.SlaveName().constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    SetCommMask(comm, EV_RXCHAR | EV_TXEMPTY);
    std::thread waiter([comm] {
        DWORD mask = 0;
        WaitCommEvent(comm, &mask, nullptr);
    });
    double cpuBefore = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    double cpu = CpuSeconds() - cpuBefore;
    SetCommMask(comm, 0);
    waiter.join();
    CloseHandle(comm);
    std::printf("idle %d s on an open quiet port: %.4f CPU s, %.3f %% of a core\n", idleSeconds,
                cpu, 100.0 * cpu / idleSeconds);
    return 0;
}
