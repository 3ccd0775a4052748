#include "platform/lockkeys/lock_keys_display.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt 6.4 hands out its Wayland connection only through the platform's native interface, whose
// class is in Qt's private headers (qt6-base-private-dev). We call one long-stable virtual of it,
// once, at start-up; Qt 6.5 and later have a public way and need none of this.
#include <qpa/qplatformnativeinterface.h>
#endif

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// A Wayland compositor tells a client its keyboard's locked modifiers only while one of the
// client's surfaces has the keyboard (wl_keyboard.modifiers, after every enter and on every
// change), and it tells every wl_keyboard the client holds on that seat. So we hold our own
// wl_keyboard on Qt's own connection: it is focused exactly when Qt's is. Its proxies live on
// the connection's default queue, which Qt dispatches on the GUI thread as events arrive, so our
// listeners run there without any polling of our own.
//
// The modifiers arrive as masks over the keymap the compositor sent; xkbcommon interprets them
// against that keymap. The panes follow the keymap's own "Caps Lock", "Num Lock" and "Scroll
// Lock" indicators, which say which modifier each key locks, so no bit number is assumed. A
// keymap without an indicator falls back to the modifier xkbcommon names for it ("Lock" for Caps
// Lock, "Mod2" for Num Lock). Scroll Lock locks no modifier in the usual keymaps (its indicator
// names a modifier no key sets), so its pane stays blank there: we show what the compositor
// reports and nothing more.
//
// While another client has the keyboard the compositor tells us nothing; the panes keep what
// they last showed and are right again as soon as the window gets the keyboard back.

namespace platform::lockkeys::wayland {

namespace {

struct XkbContextFree {
    void operator()(xkb_context* p) const { xkb_context_unref(p); }
};
struct XkbKeymapFree {
    void operator()(xkb_keymap* p) const { xkb_keymap_unref(p); }
};
struct XkbStateFree {
    void operator()(xkb_state* p) const { xkb_state_unref(p); }
};

wl_display* QtDisplay() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(
                        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
                  : nullptr;
#endif
}

// One seat's keyboard as the compositor reports it to this client. A child of the application,
// so it goes before Qt closes the connection its proxies belong to.
class SeatKeyboard final : public QObject {
public:
    explicit SeatKeyboard(wl_display* display) : QObject(qGuiApp), m_display(display) {
        m_registry = wl_display_get_registry(display);
        wl_registry_add_listener(m_registry, &kRegistryListener, this);
        // Qt dispatches the globals with its next events; the panes are blank until then.
        wl_display_flush(display);
    }

    ~SeatKeyboard() override {
        ReleaseKeyboard();
        if (m_seat)
            wl_seat_destroy(m_seat);
        wl_registry_destroy(m_registry);
        wl_display_flush(m_display);
    }

    SeatKeyboard(const SeatKeyboard&) = delete;
    SeatKeyboard& operator=(const SeatKeyboard&) = delete;

    LockKeyState State() const { return m_state; }

    void Watch(std::function<void()> changed) { m_watchers.push_back(std::move(changed)); }

private:
    // wl_seat version 5 has everything used here (release since 3); newer ones add nothing we
    // need, and binding at most what we know keeps the listener tables complete.
    static constexpr uint32_t kSeatVersion = 5;

    void OnGlobal(uint32_t name, const char* interface, uint32_t version) {
        // The first seat, as Qt's own input device is.
        if (m_seat || std::strcmp(interface, wl_seat_interface.name) != 0)
            return;
        m_seatName = name;
        m_seat = static_cast<wl_seat*>(wl_registry_bind(m_registry, name, &wl_seat_interface,
                                                        std::min(version, kSeatVersion)));
        wl_seat_add_listener(m_seat, &kSeatListener, this);
    }

    void OnGlobalRemoved(uint32_t name) {
        if (!m_seat || name != m_seatName)
            return;
        ReleaseKeyboard();
        wl_seat_destroy(m_seat);
        m_seat = nullptr;
        Publish(LockKeyState{});
    }

    void OnCapabilities(uint32_t capabilities) {
        const bool hasKeyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
        if (hasKeyboard && !m_keyboard) {
            m_keyboard = wl_seat_get_keyboard(m_seat);
            wl_keyboard_add_listener(m_keyboard, &kKeyboardListener, this);
        } else if (!hasKeyboard && m_keyboard) {
            ReleaseKeyboard();
            Publish(LockKeyState{});
        }
    }

    void ReleaseKeyboard() {
        if (!m_keyboard)
            return;
        if (wl_keyboard_get_version(m_keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
            wl_keyboard_release(m_keyboard);
        else
            wl_keyboard_destroy(m_keyboard);
        m_keyboard = nullptr;
        m_xkbState.reset();
        m_keymap.reset();
    }

    void OnKeymap(uint32_t format, int fd, uint32_t size) {
        // The descriptor is ours to close, whatever we make of it.
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        m_xkbState.reset();
        m_keymap.reset();
        if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0)
            return;
        // Private: from version 7 of the seat the compositor may hand out a read-only share.
        void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (text == MAP_FAILED)
            return;
        if (!m_context)
            m_context.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
        if (m_context) {
            const auto* chars = static_cast<const char*>(text);
            m_keymap.reset(xkb_keymap_new_from_buffer(m_context.get(), chars, strnlen(chars, size),
                                                      XKB_KEYMAP_FORMAT_TEXT_V1,
                                                      XKB_KEYMAP_COMPILE_NO_FLAGS));
        }
        munmap(text, size);
        if (m_keymap)
            m_xkbState.reset(xkb_state_new(m_keymap.get()));
    }

    void OnModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
        if (!m_xkbState)
            return;
        xkb_state_update_mask(m_xkbState.get(), depressed, latched, locked, 0, 0, group);
        LockKeyState state;
        state.known = true;
        state.caps = Locked(XKB_LED_NAME_CAPS, XKB_MOD_NAME_CAPS);
        state.num = Locked(XKB_LED_NAME_NUM, XKB_MOD_NAME_NUM);
        state.scroll = Locked(XKB_LED_NAME_SCROLL, nullptr);
        Publish(state);
    }

    // The keymap's indicator for the key where it has one, else the locked modifier by name.
    bool Locked(const char* indicator, const char* modifier) const {
        const int lit = xkb_state_led_name_is_active(m_xkbState.get(), indicator);
        if (lit >= 0)
            return lit > 0;
        return modifier &&
               xkb_state_mod_name_is_active(m_xkbState.get(), modifier, XKB_STATE_MODS_LOCKED) > 0;
    }

    void Publish(const LockKeyState& state) {
        if (state == m_state)
            return;
        m_state = state;
        for (const auto& changed : m_watchers)
            changed();
    }

    static SeatKeyboard* Self(void* data) { return static_cast<SeatKeyboard*>(data); }

    static const wl_registry_listener kRegistryListener;
    static const wl_seat_listener kSeatListener;
    static const wl_keyboard_listener kKeyboardListener;

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    uint32_t m_seatName = 0;
    wl_keyboard* m_keyboard = nullptr;
    std::unique_ptr<xkb_context, XkbContextFree> m_context;
    std::unique_ptr<xkb_keymap, XkbKeymapFree> m_keymap;
    std::unique_ptr<xkb_state, XkbStateFree> m_xkbState;
    LockKeyState m_state;
    std::vector<std::function<void()>> m_watchers;
};

const wl_registry_listener SeatKeyboard::kRegistryListener = {
    [](void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
        Self(data)->OnGlobal(name, interface, version);
    },
    [](void* data, wl_registry*, uint32_t name) { Self(data)->OnGlobalRemoved(name); },
};
const wl_seat_listener SeatKeyboard::kSeatListener = {
    [](void* data, wl_seat*, uint32_t capabilities) { Self(data)->OnCapabilities(capabilities); },
    [](void*, wl_seat*, const char*) {},
};
const wl_keyboard_listener SeatKeyboard::kKeyboardListener = {
    [](void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
        Self(data)->OnKeymap(format, fd, size);
    },
    [](void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {},
    [](void*, wl_keyboard*, uint32_t, wl_surface*) {},
    [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    [](void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
       uint32_t group) { Self(data)->OnModifiers(depressed, latched, locked, group); },
    [](void*, wl_keyboard*, int32_t, int32_t) {},
};

// Made on first use and kept for the application's life.
SeatKeyboard* Keyboard() {
    static QPointer<SeatKeyboard> keyboard;
    static bool tried = false;
    if (!tried && qGuiApp) {
        tried = true;
        if (wl_display* display = QtDisplay())
            keyboard = new SeatKeyboard(display);
    }
    return keyboard.data();
}

} // namespace

LockKeyState ReadLockKeys() {
    SeatKeyboard* keyboard = Keyboard();
    return keyboard ? keyboard->State() : LockKeyState{};
}

void WatchLockKeys(std::function<void()> changed) {
    if (SeatKeyboard* keyboard = Keyboard())
        keyboard->Watch(std::move(changed));
}

} // namespace platform::lockkeys::wayland
