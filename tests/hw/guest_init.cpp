// The emulated PC's first and only process (built static by tests/hw/rig). It loads the
// modules the initramfs carries, mounts the host's root read-only over 9p with the rig's folder
// writable at its own path, runs the rig's guest script there and powers off.
//   /rig.conf (in the initramfs), one "key path" a line, a path whole to the end of its line:
//     rig <the rig's folder on the host>
//     keep <a host folder the guest's own mounts on /tmp, /run or /dev/shm must not hide>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void Say(const std::string& text) {
    const std::string line = "guest-init: " + text + "\n";
    [[maybe_unused]] ssize_t ignored = ::write(2, line.data(), line.size());
}

bool Mount(const char* source, const std::string& target, const char* type, unsigned long flags,
           const char* options = nullptr) {
    ::mkdir(target.c_str(), 0755);
    if (::mount(source, target.c_str(), type, flags, options) == 0)
        return true;
    Say("mount " + target + ": " + std::strerror(errno));
    return false;
}

// mkdir -p, for a kept folder inside one of the guest's own tmpfs mounts.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0755);
    ::mkdir(path.c_str(), 0755);
}

// Loads /modules/<name>.ko for each line of /modules/order, in that order.
bool LoadModules() {
    FILE* order = std::fopen("/modules/order", "r");
    if (!order)
        return false;
    char name[256];
    bool all = true;
    while (std::fscanf(order, "%255s", name) == 1) {
        const std::string path = std::string("/modules/") + name + ".ko";
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::syscall(SYS_finit_module, fd, "", 0) != 0) {
            Say("module " + std::string(name) + ": " + std::strerror(errno));
            all = false;
        }
        if (fd >= 0)
            ::close(fd);
    }
    std::fclose(order);
    return all;
}

[[noreturn]] void PowerOff() {
    ::sync();
    ::reboot(RB_POWER_OFF);
    for (;;)
        ::pause();
}

} // namespace

int main() {
    Mount("devtmpfs", "/dev", "devtmpfs", 0);
    // Errors from here on go to the console: the kernel's, on the first serial port.
    const int console = ::open("/dev/console", O_RDWR);
    if (console >= 0) {
        ::dup2(console, 1);
        ::dup2(console, 2);
    }
    Mount("proc", "/proc", "proc", 0);
    Mount("sysfs", "/sys", "sysfs", 0);
    std::string rig;
    std::vector<std::string> kept;
    std::ifstream config("/rig.conf");
    for (std::string line; std::getline(config, line);) {
        if (line.rfind("rig ", 0) == 0)
            rig = line.substr(4);
        else if (line.rfind("keep ", 0) == 0)
            kept.push_back(line.substr(5));
    }
    if (rig.empty() || !LoadModules()) {
        Say("no rig folder in /rig.conf, or a module failed");
        PowerOff();
    }
    // The host's tree as it is at /hostfs; the guest's root at /host is a view of it with the
    // guest's own mounts on top, and the kept folders put back through them from /hostfs.
    const std::string host = "/hostfs";
    const std::string root = "/host";
    const char* ninep = "trans=virtio,version=9p2000.L,msize=524288,cache=loose";
    bool mounted =
        Mount("root", host, "9p", MS_RDONLY, ninep) &&
        Mount(host.c_str(), root, nullptr, MS_BIND) && Mount("proc", root + "/proc", "proc", 0) &&
        Mount("sysfs", root + "/sys", "sysfs", 0) &&
        Mount("devtmpfs", root + "/dev", "devtmpfs", 0) &&
        Mount("devpts", root + "/dev/pts", "devpts", 0, "ptmxmode=0666") &&
        Mount("tmpfs", root + "/dev/shm", "tmpfs", 0) &&
        Mount("tmpfs", root + "/tmp", "tmpfs", 0) && Mount("tmpfs", root + "/run", "tmpfs", 0);
    for (const std::string& folder : kept) {
        if (!mounted)
            break;
        MakeFolders(root + folder); // exists already unless a tmpfs above covers it
        mounted = Mount((host + folder).c_str(), root + folder, nullptr, MS_BIND);
    }
    if (mounted) {
        MakeFolders(root + rig);
        mounted = Mount("rig", root + rig, "9p", 0, "trans=virtio,version=9p2000.L,msize=524288");
    }
    if (!mounted)
        PowerOff();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chroot(root.c_str()) != 0 || ::chdir("/") != 0)
            _exit(127);
        const std::string script = rig + "/guest.sh";
        const std::string rigVariable = "SORVANE_RIG=" + rig;
        const char* env[] = {"PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin", "HOME=/tmp",
                             "LANG=C.UTF-8", rigVariable.c_str(), nullptr};
        ::execle("/bin/sh", "sh", script.c_str(), static_cast<char*>(nullptr), env);
        _exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Say("guest script ended with " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128));
    PowerOff();
}
