/*
 * Replaces a file by writing the new bytes beside it, syncing and closing them, then renaming the
 * result over the old file and syncing the folder. writeFileAtomically runs both halves in that
 * order; a caller may also run them itself, and then each staged name needs a commit or a discard.
 * No state is kept between calls, so leftovers are found again only by the shape of their names.
 */
#include "engine/data/atomic_file_write.h"

#include <dirent.h>

#include <memory>

#include "engine/data/file_system.h"

namespace engine {
namespace {

constexpr const char* kStagingMark = ".tmp-";
constexpr const char* kUniqueSuffix = "XXXXXX";

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "a/b" gives "a", and "/b" gives "/", because cutting at position 0 would leave an empty
    // folder name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string stagingPrefixFor(const std::string& path) {
    return path + kStagingMark;
}

std::string stageFile(const std::string& path, std::string_view bytes) {
    FileSystem& files = FileSystem::current();
    std::string staged = stagingPrefixFor(path) + kUniqueSuffix;
    // The placeholder is filled in place, so from here on `staged` holds the real name.
    const int fd = files.createUnique(staged);
    if (fd < 0) return {};
    const bool written =
        (bytes.empty() || files.write(fd, bytes.data(), bytes.size()) >= 0) && files.sync(fd) == 0;
    // Closed even after a failed write, so the descriptor does not leak; a failing close also
    // counts as a failed write.
    const bool closed = files.close(fd) == 0;
    if (!written || !closed) {
        files.remove(staged);
        return {};
    }
    return staged;
}

bool commitStagedFile(const std::string& staged, const std::string& path) {
    FileSystem& files = FileSystem::current();
    if (files.rename(staged, path) != 0) return false;
    files.syncFolder(folderOf(path));
    return true;
}

void discardStagedFile(const std::string& staged) {
    if (!staged.empty()) FileSystem::current().remove(staged);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    const std::string staged = stageFile(path, bytes);
    if (staged.empty()) return false;
    if (!commitStagedFile(staged, path)) {
        discardStagedFile(staged);
        return false;
    }
    return true;
}

std::vector<std::string> stagedFilesFor(const std::string& path) {
    std::vector<std::string> found;
    const std::string folder = folderOf(path);
    const std::string prefix = nameOf(stagingPrefixFor(path));
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return found;
    const size_t uniqueLength = std::char_traits<char>::length(kUniqueSuffix);
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        // For "a/b" the prefix is "b.tmp-", so only names of exactly 6 + 6 = 12 characters that
        // begin with it match.
        if (name.size() == prefix.size() + uniqueLength && name.rfind(prefix, 0) == 0)
            found.push_back(folder + "/" + name);
    }
    return found;
}

}  // namespace engine
