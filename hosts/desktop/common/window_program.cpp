/*
 * Replaces the running process with the window program that lies beside its own executable, so
 * both must be in one folder.
 */
#include "hosts/desktop/common/window_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace desktop {
namespace {
constexpr const char* kWindowProgram = "milkatos-window";

// The folder of the running program, with its separator; empty when the system cannot say.
std::string ownFolder() {
    char path[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string self(path, static_cast<size_t>(length));
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? std::string() : self.substr(0, slash + 1);
}
}  // namespace

int startWindowProgram(char** argv) {
    const std::string folder = ownFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "milkatos: cannot find %s (the folder of this program is unknown)\n",
                     kWindowProgram);
        return 1;
    }
    std::string program = folder + kWindowProgram;
    // `program` owns these characters and has to stay alive until execv has read them.
    argv[0] = program.data();
    execv(program.c_str(), argv);
    // Reached only when execv fails, as a successful call does not return; errno holds the reason.
    std::fprintf(
        stderr, "milkatos: cannot start the window, %s: %s (milkatos --headless needs no window)\n",
        program.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace desktop
