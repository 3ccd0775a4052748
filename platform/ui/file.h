#pragma once
// A file object with the framework's behaviour: opening reports failure through an exception
// record, writing throws one, and the object closes its file when it goes away.

#include "platform/ui/types.h"

#include <exception>

class CFileException : public std::exception {
public:
    enum Cause { none, genericException, fileNotFound, badPath, accessDenied, diskFull, notAFile };

    CFileException() = default;
    CFileException(Cause cause, int osError, CString fileName)
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}

    // The framework's text for the error, naming the file.
    CString GetErrorMessage() const;
    const char* what() const noexcept override { return "file error"; }

    Cause m_cause = none;
    int m_lOsError = 0;
    CString m_strFileName;
};

class CFile {
public:
    enum OpenFlags : UINT { modeRead = 0x0000, modeWrite = 0x0001, modeCreate = 0x1000 };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(const CString& fileName, UINT openFlags, CFileException* error = nullptr);
    void Write(const void* data, UINT count); // throws CFileException
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    const CString& GetFilePath() const { return m_path; }

private:
    int m_fd = -1;
    CString m_path;
};
