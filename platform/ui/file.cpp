#include "platform/ui/file.h"

#include "platform/language/language.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CFileException::Cause CauseOf(int err) {
    switch (err) {
    case ENOENT:
        return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
        return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
        return CFileException::accessDenied;
    case ENOSPC:
    case EDQUOT:
        return CFileException::diskFull;
    default:
        return CFileException::genericException;
    }
}

} // namespace

CString CFileException::GetErrorMessage() const {
    const char* form =
        QT_TRANSLATE_NOOP("Sorvane", "An unexpected error occurred while accessing %1.");
    switch (m_cause) {
    case fileNotFound:
        form = QT_TRANSLATE_NOOP("Sorvane", "%1 was not found.");
        break;
    case badPath:
        form = QT_TRANSLATE_NOOP("Sorvane", "%1 contains an invalid path.");
        break;
    case accessDenied:
        form = QT_TRANSLATE_NOOP("Sorvane", "Access to %1 was denied.");
        break;
    case diskFull:
        form = QT_TRANSLATE_NOOP("Sorvane", "Disk full while accessing %1.");
        break;
    case notAFile:
        form = QT_TRANSLATE_NOOP("Sorvane", "%1 is not a file: choose a regular file.");
        break;
    default:
        break;
    }
    // In the user's language; the name as it is, whatever it holds ("%1" included).
    const QString text = platform::language::Tr(form);
    const qsizetype at = text.indexOf(QLatin1String("%1"));
    if (at < 0)
        return text.toUtf8();
    // The name keeps its own direction in a sentence of the other: the marks that isolate it,
    // if any, around its bytes as they are.
    const QString name = QString::fromLocal8Bit(m_strFileName);
    const QString isolated = platform::language::Isolated(name);
    const qsizetype marks = isolated == name ? 0 : 1;
    return text.left(at).toUtf8() + isolated.left(marks).toUtf8() + m_strFileName +
           isolated.right(marks).toUtf8() + text.mid(at + 2).toUtf8();
}

CFile::~CFile() {
    Close();
}

bool CFile::Open(const CString& fileName, UINT openFlags, CFileException* error) {
    Close();
    auto fail = [&](CFileException::Cause cause, int err) {
        if (error)
            *error = CFileException(cause, err, fileName);
        return false;
    };
    // Only a regular file, or a character device such as /dev/null or /dev/full: opening a
    // named pipe, a socket or a directory would block or make no sense. The open itself never
    // waits (a pipe with no reader, a device that is not ready), and a device stays so.
    struct stat info{};
    const bool exists = ::stat(fileName.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode) && !S_ISCHR(info.st_mode))
        return fail(CFileException::notAFile, 0);
    int flags = O_CLOEXEC | O_NONBLOCK | ((openFlags & modeWrite) ? O_WRONLY : O_RDONLY);
    if (openFlags & modeCreate)
        flags |= O_CREAT | O_TRUNC;
    m_fd = ::open(fileName.constData(), flags, 0666);
    if (m_fd < 0)
        return fail(errno == ENXIO ? CFileException::notAFile : CauseOf(errno), errno);
    if (::fstat(m_fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode))) {
        Close(); // replaced by something else since the look
        return fail(CFileException::notAFile, 0);
    }
    if (S_ISREG(info.st_mode))
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_path = fileName;
    return true;
}

void CFile::Write(const void* data, UINT count) {
    const char* bytes = static_cast<const char*>(data);
    while (count > 0) {
        if (m_fd < 0)
            throw CFileException(CFileException::genericException, EBADF, m_path);
        ssize_t put = ::write(m_fd, bytes, count);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            int err = put < 0 ? errno : ENOSPC;
            throw CFileException(CauseOf(err), err, m_path);
        }
        bytes += put;
        count -= UINT(put);
    }
}

void CFile::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
