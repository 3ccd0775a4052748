#include "platform/lockkeys/lock_keys.h"

#include "platform/lockkeys/lock_keys_display.h"

#include <QGuiApplication>

namespace platform::lockkeys {

namespace {
enum class DisplaySystem { Other, X11, Wayland };

DisplaySystem Current() {
    if (!qGuiApp)
        return DisplaySystem::Other;
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("xcb"))
        return DisplaySystem::X11;
    // "wayland", and "wayland-egl" or "wayland-brcm" where a user names one.
    if (name.startsWith(QLatin1String("wayland")))
        return DisplaySystem::Wayland;
    return DisplaySystem::Other;
}
} // namespace

LockKeyState ReadLockKeys() {
    switch (Current()) {
    case DisplaySystem::X11:
        return x11::ReadLockKeys();
    case DisplaySystem::Wayland:
        return wayland::ReadLockKeys();
    case DisplaySystem::Other:
        break;
    }
    return {};
}

void WatchLockKeys(std::function<void()> changed) {
    if (Current() == DisplaySystem::Wayland)
        wayland::WatchLockKeys(std::move(changed));
}

} // namespace platform::lockkeys
