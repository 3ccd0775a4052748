#pragma once
// The document: it holds nothing but its title and path.

#include <QString>

class CSorvaneDoc {
public:
    // New: the document name as title, no path.
    bool OnNewDocument();
    void SetPathName(const QString& path); // the title becomes the file's name

    const QString& GetTitle() const { return m_strTitle; }
    const QString& GetPathName() const { return m_strPathName; }

private:
    QString m_strTitle;
    QString m_strPathName;
};
