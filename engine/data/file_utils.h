#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Where files are: the resource root (the folder that holds "resources-sd" and "resources-hd"),
// the search paths below it, and the writable folder for saves.
class FileUtils {
  public:
    static FileUtils& shared();

    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // An absolute name is returned as it is. A relative one is looked up in each search path
    // under the resource root (an absolute search path stands on its own), then in the root
    // itself; when no file exists the first candidate
    // is returned, so callers still get a name to report.
    std::string fullPathForFilename(const std::string& name) const;

    // Always ends in a separator.
    const std::string& getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& folder);

    bool isFileExist(const std::string& path) const;
    // The whole file; false (and `out` empty) when it cannot be read.
    bool getFileData(const std::string& path, std::vector<uint8_t>& out) const;
    // The same as text.
    bool getFileText(const std::string& path, std::string& out) const;

  private:
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_ = "./";
};

}  // namespace engine
