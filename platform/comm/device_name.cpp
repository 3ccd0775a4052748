#include "platform/comm/device_name.h"

#include <cctype>

namespace platform {

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(prefix[i]))
            return false;
    }
    return true;
}

// "COM7" gives 7; anything else gives 0.
unsigned long ComPortNumber(const std::string& name) {
    // At most twelve characters leaves at most nine digits, so the number stays below one billion
    // and fits an unsigned long. A leading zero, as in "COM07", gives 0.
    if (name.size() < 4 || name.size() > 12 || !StartsWithNoCase(name, "com") || name[3] == '0')
        return 0;
    unsigned long number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return 0;
        number = number * 10 + static_cast<unsigned long>(name[i] - '0');
    }
    return number;
}

} // namespace

std::optional<DevicePath> ResolveDeviceName(const std::string& typed) {
    std::string name = typed;
    if (name == "loop://")
        return DevicePath{true, {}};
    if (name.rfind("\\\\.\\", 0) == 0)
        name.erase(0, 4);
    if (name.empty())
        return std::nullopt;
    if (unsigned long number = ComPortNumber(name); number != 0)
        return DevicePath{false, "/dev/ttyS" + std::to_string(number - 1)};
    if (name[0] == '/' || name[0] == '.')
        return DevicePath{false, name};
    return DevicePath{false, "/dev/" + name};
}

} // namespace platform
