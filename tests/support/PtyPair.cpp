/*
 * Opens a pseudo-terminal pair, makes the slave's line raw and the master non-blocking, then moves
 * bytes through the master. Write loops until every byte went out, and Read loops until enough
 * bytes arrive or the line stays quiet. Closing resets each descriptor to -1.
 */
#include "PtyPair.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() {
    char name[256] = {};
    // On failure both descriptors are -1, so IsOpen is false and the destructor closes nothing.
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // The master is raw too, so bytes pass unchanged in both directions.
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slaveName = name;
}

PtyPair::~PtyPair() {
    CloseMaster();
    CloseSlave();
}

bool PtyPair::Write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(m_master, bytes.constData() + done, bytes.size() - done);
        if (put > 0) {
            done += put;
        } else if (put < 0 && errno == EAGAIN) {
            pollfd fd{m_master, POLLOUT, 0};
            // Waits up to 5 s for room. A timeout or poll error returns false, though earlier
            // bytes may already have gone.
            if (::poll(&fd, 1, 5000) <= 0)
                return false;
        } else if (!(put < 0 && errno == EINTR)) {
            return false;
        }
    }
    return true;
}

QByteArray PtyPair::Read(int count, int timeoutMs) {
    QByteArray got;
    char buffer[65536];
    while (got.size() < count) {
        pollfd fd{m_master, POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) <= 0)
            break;
        ssize_t n =
            ::read(m_master, buffer, std::min<qsizetype>(sizeof buffer, count - got.size()));
        if (n <= 0)
            break;
        got.append(buffer, n);
    }
    return got;
}

QByteArray PtyPair::ReadAvailable(int timeoutMs) {
    // A count this large makes the quiet timeout or a failed read the only way out.
    return Read(1 << 30, timeoutMs);
}

void PtyPair::CloseMaster() {
    if (m_master >= 0)
        ::close(m_master);
    // Reset so a later call or the destructor does not close the descriptor twice.
    m_master = -1;
}

void PtyPair::CloseSlave() {
    if (m_slave >= 0)
        ::close(m_slave);
    m_slave = -1;
}
