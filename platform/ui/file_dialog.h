#pragma once
// The file dialog: the other narrow seam between the program and a person. Tests install a
// handler that answers with a path (or cancels); the program shows a real dialog.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace platform::ui {

struct FileDialogRequest {
    bool save = false; // Save As, else Open
    QString title;
    QString defaultExtension; // added to a name typed without one
    QString initialName;
    QStringList filters;          // "txt FILE (*.txt)", ...
    bool overwritePrompt = false; // Save As asks before replacing a file
    bool mustExist = false;       // Open accepts existing files only
};

using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest&)>;

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// The chosen full path, or nothing when cancelled.
std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request);

} // namespace platform::ui
