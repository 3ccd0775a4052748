#include "res/menu.h"

#include "res/resource.h"

#include <QtGlobal>

namespace {

constexpr MenuItem kFile[] = {{nullptr, 0}, {QT_TRANSLATE_NOOP("Sorvane", "E&xit"), ID_APP_EXIT}};
constexpr MenuItem kEdit[] = {{QT_TRANSLATE_NOOP("Sorvane", "&Undo\tCtrl+Z"), ID_EDIT_UNDO},
                              {nullptr, 0},
                              {QT_TRANSLATE_NOOP("Sorvane", "Cu&t\tCtrl+X"), ID_EDIT_CUT},
                              {QT_TRANSLATE_NOOP("Sorvane", "&Copy\tCtrl+C"), ID_EDIT_COPY},
                              {QT_TRANSLATE_NOOP("Sorvane", "&Paste\tCtrl+V"), ID_EDIT_PASTE}};
constexpr MenuItem kView[] = {{QT_TRANSLATE_NOOP("Sorvane", "&Status Bar"), ID_VIEW_STATUS_BAR}};
constexpr MenuItem kCapture[] = {{QT_TRANSLATE_NOOP("Sorvane", "&Start"), ID_CAPTURE_START},
                                 {QT_TRANSLATE_NOOP("Sorvane", "S&top"), ID_CAPTURE_STOP}};
constexpr MenuItem kHelp[] = {{QT_TRANSLATE_NOOP("Sorvane", "&About Sorvane..."), ID_APP_ABOUT}};

constexpr MenuPopup kPopups[] = {{QT_TRANSLATE_NOOP("Sorvane", "&File"), kFile},
                                 {QT_TRANSLATE_NOOP("Sorvane", "&Edit"), kEdit},
                                 {QT_TRANSLATE_NOOP("Sorvane", "&View"), kView},
                                 {QT_TRANSLATE_NOOP("Sorvane", "&Capture"), kCapture},
                                 {QT_TRANSLATE_NOOP("Sorvane", "&Help"), kHelp}};

constexpr Accelerator kKeys[] = {
    {"Ctrl+N", ID_FILE_NEW},    {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+Z", ID_EDIT_UNDO},   {"Alt+Backspace", ID_EDIT_UNDO}, {"Ctrl+X", ID_EDIT_CUT},
    {"Shift+Del", ID_EDIT_CUT}, {"Ctrl+C", ID_EDIT_COPY},        {"Ctrl+Ins", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},  {"Shift+Ins", ID_EDIT_PASTE},    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
};

} // namespace

const std::span<const MenuPopup> kMainMenu = kPopups;
const std::span<const Accelerator> kAccelerators = kKeys;

static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

QIcon LoadResIcon(int id) {
    static const bool loaded = (InitResources(), true);
    (void)loaded;
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1-32.xpm").arg(id), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/%1-16.xpm").arg(id), QSize(16, 16));
    return icon;
}
