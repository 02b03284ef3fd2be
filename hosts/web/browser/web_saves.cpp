#include "hosts/web/browser/web_saves.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "engine/data/file_system.h"

namespace web {
namespace {

// clang-format off
EM_JS(void, milkatos_flush_saves, (), {
    if (Module.flushSaves) Module.flushSaves();
});
// clang-format on

bool g_written = false;

class SaveFolderFileSystem : public engine::FileSystem {
  public:
    int rename(const std::string& from, const std::string& to) override {
        const int done = engine::FileSystem::rename(from, to);
        if (done == 0) g_written = true;
        return done;
    }
    // The browser's file system has no hard links; one thread writes, so a check then a rename
    // is as exclusive here.
    int renameWithoutReplacing(const std::string& from, const std::string& to) override {
        struct stat existing;
        if (::stat(to.c_str(), &existing) == 0) {
            errno = EEXIST;
            return -1;
        }
        return rename(from, to);
    }
};

}  // namespace

void watchSaves() {
    static SaveFolderFileSystem system;
    engine::FileSystem::use(&system);
}

void flushSavesIfWritten() {
    if (!g_written) return;
    g_written = false;
    milkatos_flush_saves();
}

}  // namespace web
