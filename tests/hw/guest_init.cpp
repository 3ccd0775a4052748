// The emulated PC's first and only process (built static by tests/hw/rig.py). It loads the
// modules the initramfs carries, mounts the host's root read-only over 9p with the rig's folder
// writable at its own path, runs the rig's guest script there and powers off.
//   kernel command line:  rig=<the rig's folder on the host>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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
    const char* rig = std::getenv("rig");
    if (!rig || !LoadModules()) {
        Say("no rig folder on the command line, or a module failed");
        PowerOff();
    }
    const std::string root = "/host";
    const char* ninep = "trans=virtio,version=9p2000.L,msize=524288,cache=loose";
    if (!Mount("root", root, "9p", MS_RDONLY, ninep) ||
        !Mount("rig", root + rig, "9p", 0, "trans=virtio,version=9p2000.L,msize=524288") ||
        !Mount("proc", root + "/proc", "proc", 0) || !Mount("sysfs", root + "/sys", "sysfs", 0) ||
        !Mount("devtmpfs", root + "/dev", "devtmpfs", 0) ||
        !Mount("devpts", root + "/dev/pts", "devpts", 0, "ptmxmode=0666") ||
        !Mount("tmpfs", root + "/dev/shm", "tmpfs", 0) ||
        !Mount("tmpfs", root + "/tmp", "tmpfs", 0) || !Mount("tmpfs", root + "/run", "tmpfs", 0)) {
        PowerOff();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chroot(root.c_str()) != 0 || ::chdir("/") != 0)
            _exit(127);
        const std::string script = std::string(rig) + "/guest.sh";
        const std::string rigVariable = std::string("SORVANE_RIG=") + rig;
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
