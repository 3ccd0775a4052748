#include "app/SorvaneDoc.h"

#include "res/resource.h"
#include "res/strings.h"

#include <QFileInfo>

bool CSorvaneDoc::OnNewDocument() {
    // The second part of string 128 names a new document.
    m_strTitle = QString::fromLatin1(LoadResString(IDR_MAINFRAME).split('\n').value(1));
    m_strPathName.clear();
    return true;
}

void CSorvaneDoc::SetPathName(const QString& path) {
    m_strPathName = path;
    m_strTitle = QFileInfo(path).fileName();
}
