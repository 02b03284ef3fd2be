#pragma once

#include <string>

namespace desktop {

// The writable folder of a run: the one asked for (created when missing and kept), or a fresh
// temporary one that is removed with this object, or by SIGINT, SIGTERM or SIGHUP before they end
// the program (one temporary folder per program). Held for the object's life with an exclusive
// lock (flock on the folder itself), so that no second copy of the game saves into it meanwhile:
// two copies on one folder would each write the stores over the other's.
class SaveFolder {
  public:
    SaveFolder() = default;
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // `asked` empty: a new folder under $TMPDIR (or /tmp). False with `error` set when the folder
    // cannot be made, a file cannot be written into it, or another program holds its lock (then
    // heldElsewhere() is true).
    bool open(const std::string& asked, std::string& error);
    // open() failed because another copy of the game holds the folder.
    bool heldElsewhere() const { return heldElsewhere_; }
    // The user's own data folder, for play in a window: $XDG_DATA_HOME/milkatos, else
    // ~/.local/share/milkatos.
    static std::string userDataFolder();
    // Ends in a separator.
    const std::string& path() const { return path_; }

  private:
    bool lock(std::string& error);

    std::string path_;
    bool temporary_ = false;
    bool heldElsewhere_ = false;
    int lockFd_ = -1;
};

}  // namespace desktop
