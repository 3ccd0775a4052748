#include "res/menu.h"

#include "res/resource.h"

namespace {

constexpr MenuItem kFile[] = {{nullptr, 0}, {"E&xit", ID_APP_EXIT}};
constexpr MenuItem kEdit[] = {{"&Undo\tCtrl+Z", ID_EDIT_UNDO},
                              {nullptr, 0},
                              {"Cu&t\tCtrl+X", ID_EDIT_CUT},
                              {"&Copy\tCtrl+C", ID_EDIT_COPY},
                              {"&Paste\tCtrl+V", ID_EDIT_PASTE}};
constexpr MenuItem kView[] = {{"&Status Bar", ID_VIEW_STATUS_BAR}};
constexpr MenuItem kCapture[] = {{"&Start", ID_CAPTURE_START}, {"S&top", ID_CAPTURE_STOP}};
constexpr MenuItem kHelp[] = {{"&About Sorvane...", ID_APP_ABOUT}};

constexpr MenuPopup kPopups[] = {
    {"&File", kFile}, {"&Edit", kEdit}, {"&View", kView}, {"&Capture", kCapture}, {"&Help", kHelp}};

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
