/*
 * Starts xdg-open as a child process for an address and keeps its pid in one static list until
 * reapOpeners finds it finished. Nothing here waits for a child, so without calls to reapOpeners
 * the finished ones stay behind as zombies.
 */
#include "hosts/desktop/window/desktop_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

namespace desktop {
namespace {
std::vector<pid_t>& openers() {
    static std::vector<pid_t> running;
    return running;
}
}  // namespace

void openWithDesktop(const std::string& address) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        std::fprintf(stderr, "milkatos: cannot start xdg-open to open %s: %s\n", address.c_str(),
                     std::strerror(error));
        return;
    }
    std::fprintf(stderr, "milkatos: opening %s\n", address.c_str());
    openers().push_back(pid);
}

void reapOpeners() {
    std::vector<pid_t>& running = openers();
    std::erase_if(running, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 for a child still running, which keeps its pid; ECHILD means there is no
        // such child left to wait for, so the pid goes too.
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace desktop
