#pragma once
// Accessibility switched on as an assistive client on the desktop switches it on: Qt then builds
// the interfaces and hands its events on (to an update handler, where one is installed). The
// offscreen platform has no bridge to do it, so the test does, through Qt's platform layer.

#include <QAccessible>
#include <QGuiApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class AccessibilityActive {
public:
    AccessibilityActive() : m_was(QAccessible::isActive()) { Set(true); }
    ~AccessibilityActive() { Set(m_was); }
    AccessibilityActive(const AccessibilityActive&) = delete;
    AccessibilityActive& operator=(const AccessibilityActive&) = delete;

    // Whether the platform can be told at all.
    static bool Possible() { return Platform() != nullptr; }

private:
    static QPlatformAccessibility* Platform() {
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    static void Set(bool active) {
        if (QPlatformAccessibility* platform = Platform())
            platform->setActive(active);
    }

    bool m_was;
};
