#include "platform/ui/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform::ui {

namespace {
FileDialogHandler& Handler() {
    static FileDialogHandler handler;
    return handler;
}
} // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request) {
    std::optional<QString> chosen;
    if (Handler()) {
        chosen = Handler()(request);
    } else {
        QFileDialog dialog(owner, request.title);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setNameFilters(request.filters);
        dialog.setDefaultSuffix(request.defaultExtension);
        if (!request.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.initialName.isEmpty())
            dialog.selectFile(request.initialName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    QFileInfo info(*chosen);
    // A name typed without an extension gets the default one; an existing file is taken as named.
    if (!request.defaultExtension.isEmpty() && info.suffix().isEmpty() && !info.exists())
        *chosen += '.' + request.defaultExtension;
    return QFileInfo(*chosen).absoluteFilePath();
}

} // namespace platform::ui
