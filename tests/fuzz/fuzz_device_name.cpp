// Fuzzes the resolution of a typed device name, which opens nothing.
// Holds: only an empty name gives nothing; "loop://" and only it is the loopback device; COMn
// is /dev/ttyS(n-1); a path is kept as typed; any other name lies directly under /dev.
#include "platform/comm/device_name.h"

#include <cstdlib>
#include <string>

namespace {

bool IsComName(const std::string& name) {
    if (name.size() < 4 || name.size() > 12 || name[3] == '0')
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if ((name[i] | 0x20) != "com"[i])
            return false;
    return name.find_first_not_of("0123456789", 3) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const auto resolved = platform::ResolveDeviceName(typed);

    std::string name = typed;
    if (name.rfind("\\\\.\\", 0) == 0 && typed != "loop://")
        name.erase(0, 4);
    if (!resolved) {
        if (!name.empty())
            std::abort();
        return 0;
    }
    if (resolved->loopback != (typed == "loop://"))
        std::abort();
    if (resolved->loopback)
        return resolved->path.empty() ? 0 : (std::abort(), 0);
    if (name.empty() || resolved->path.empty())
        std::abort();
    if (IsComName(name)) {
        const std::string expected = "/dev/ttyS" + std::to_string(std::stoul(name.substr(3)) - 1);
        if (resolved->path != expected)
            std::abort();
    } else if (name[0] == '/' || name[0] == '.') {
        if (resolved->path != name)
            std::abort();
    } else if (resolved->path != "/dev/" + name) {
        std::abort();
    }
    return 0;
}
