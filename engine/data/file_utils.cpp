/*
 * Turns names into paths and reads whole files, using folders kept in one shared object.
 * fullPathForFilename checks the disk anew at each call, so a changed setting or a new file shows
 * in the next lookup. The reading methods take a path as given and do not search, so a relative
 * resource name has to be resolved first.
 */
#include "engine/data/file_utils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/log.h"

namespace engine {
namespace {
std::string withSeparator(std::string folder) {
    // An empty folder must not become "/", which would turn a relative name into an absolute one.
    if (folder.empty()) return "./";
    if (folder.back() != '/') folder += '/';
    return folder;
}
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setResourceRoot(const std::string& folder) {
    // An empty root stays empty, so it adds nothing in front of a search path.
    resourceRoot_ = folder.empty() ? std::string() : withSeparator(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
}

void FileUtils::setWritablePath(const std::string& folder) {
    if (folder.empty()) {
        if (writablePath_.empty()) {
            logWarning("no save folder was given; nothing is saved until one is");
        } else {
            logWarning("no save folder was given; the saves stay in %s", writablePath_.c_str());
        }
        return;
    }
    writablePath_ = withSeparator(folder);
}

void FileUtils::setLanguageFolder(const std::string& folder) {
    languageFolder_ = folder;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') return name;
    std::vector<std::string> folders;
    for (const std::string& p : searchPaths_) {
        const std::string& root = !p.empty() && p.front() == '/' ? std::string() : resourceRoot_;
        // With the root "/g/", the path "sd" gives "/g/sd/", while "/x" gives "/x/".
        folders.push_back(root + withSeparator(p));
    }
    // Added last, so it is tried last; it also means the list is never empty and front() below is
    // valid.
    folders.push_back(resourceRoot_);
    for (const std::string& folder : folders) {
        if (!languageFolder_.empty()) {
            const std::string own = folder + withSeparator(languageFolder_) + name;
            if (isFileExist(own)) return own;
        }
        if (isFileExist(folder + name)) return folder + name;
    }
    return folders.front() + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    struct stat st;
    // stat follows links, so a link to a regular file counts, while a folder does not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::getFileData(const std::string& path, std::vector<uint8_t>& out,
                            size_t maxBytes) const {
    out.clear();
    if (!isFileExist(path)) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[16384];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        // Compares with the room left instead of adding sizes, which could overflow. With a limit
        // of 20000 and 16384 bytes held, 3616 are left, so a block of 4000 fails.
        ok = n <= maxBytes - std::min(maxBytes, out.size());
        if (ok) out.insert(out.end(), buffer, buffer + n);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    ok = ok && !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool FileUtils::getFileText(const std::string& path, std::string& out, size_t maxBytes) const {
    std::vector<uint8_t> data;
    if (!getFileData(path, data, maxBytes)) {
        out.clear();
        return false;
    }
    out.assign(data.begin(), data.end());
    return true;
}

}  // namespace engine
