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
    // As at the start: no resource root, no search paths, no writable folder.
    void reset() { *this = FileUtils(); }

    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The folder of the language's own files inside each search path and the root ("en" for
    // "resources-hd/en/"); empty (the default) for none.
    void setLanguageFolder(const std::string& folder);
    const std::string& getLanguageFolder() const { return languageFolder_; }

    // An absolute name is returned as it is. A relative one is looked up in each search path
    // under the resource root (an absolute search path stands on its own), then in the root
    // itself, each time in its language folder first; when no file exists the first candidate
    // outside the language folders is returned, so callers still get a name to report.
    std::string fullPathForFilename(const std::string& name) const;

    // The folder the stores save into. Ends in a separator; empty until a folder is given, and
    // while it is the stores keep everything in memory and write nothing.
    const std::string& getWritablePath() const { return writablePath_; }
    bool hasWritablePath() const { return !writablePath_.empty(); }
    // An empty name is refused with a warning (it would have meant the working folder): the
    // folder given before, if any, stays.
    void setWritablePath(const std::string& folder);

    bool isFileExist(const std::string& path) const;
    // The whole file; false (and `out` empty) when it cannot be read or holds more than
    // `maxBytes`.
    bool getFileData(const std::string& path, std::vector<uint8_t>& out,
                     size_t maxBytes = SIZE_MAX) const;
    // The same as text.
    bool getFileText(const std::string& path, std::string& out, size_t maxBytes = SIZE_MAX) const;

  private:
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string languageFolder_;
    std::string writablePath_;
};

}  // namespace engine
