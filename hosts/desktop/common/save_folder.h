#pragma once

#include <string>

namespace desktop {

// The writable folder of a run: the one asked for (created when missing and kept), or a fresh
// temporary one that is removed with this object.
class SaveFolder {
  public:
    SaveFolder() = default;
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // `asked` empty: a new folder under $TMPDIR (or /tmp). False with `error` set when the folder
    // cannot be made or a file cannot be written into it.
    bool open(const std::string& asked, std::string& error);
    // The user's own data folder, for play in a window: $XDG_DATA_HOME/milkatos, else
    // ~/.local/share/milkatos.
    static std::string userDataFolder();
    // Ends in a separator.
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool temporary_ = false;
};

}  // namespace desktop
