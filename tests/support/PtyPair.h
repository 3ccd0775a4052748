#pragma once
// A pseudo-terminal pair playing the device at the other end of the line. The layer opens the
// slave by its name; the test talks through the master. The fixture's own slave descriptor,
// opened before the layer's, lets a test read back what the layer set on the line.

#include <QByteArray>
#include <QString>

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool IsOpen() const { return m_master >= 0; }
    QByteArray SlaveName() const { return m_slaveName; }
    int MasterFd() const { return m_master; }
    int SlaveFd() const { return m_slave; }

    // Writes everything (waiting while the line is full); false on error.
    bool Write(const QByteArray& bytes);
    // Reads until `count` bytes came or `timeoutMs` passed with nothing new.
    QByteArray Read(int count, int timeoutMs = 2000);
    // Whatever arrives within `timeoutMs`.
    QByteArray ReadAvailable(int timeoutMs = 50);
    // Hangs up: the slave side then sees the device vanish.
    void CloseMaster();
    void CloseSlave();

private:
    int m_master = -1;
    int m_slave = -1;
    QByteArray m_slaveName;
};
