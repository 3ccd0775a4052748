#pragma once
// Where a device name typed by the user leads: a path, a name under /dev, COMn, or loopback.

#include <optional>
#include <string>

namespace platform {

struct DevicePath {
    bool loopback = false;
    std::string path; // empty for the loopback device
};

// Nothing for an empty name.
std::optional<DevicePath> ResolveDeviceName(const std::string& name);

} // namespace platform
