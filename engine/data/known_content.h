#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a store knows its files to hold: the text it last read from them or wrote to them, and how
// the system saw the files then (device, inode, size, modification and change times). A save of
// the same text into files that nothing has written or replaced since has nothing to do; a file
// deleted or edited by anyone else is written again.
class KnownContent {
  public:
    // `text` is what the files at `paths` hold now (just read, or just written).
    void remember(std::string text, std::vector<std::string> paths);
    void forget();
    // Whether the files at `paths` hold `text` still.
    bool holds(std::string_view text, const std::vector<std::string>& paths) const;

  private:
    struct Stamp {
        bool operator==(const Stamp&) const = default;
        bool exists = false;
        uint64_t device = 0, inode = 0;
        int64_t size = 0, modified = 0, changed = 0;
    };
    static Stamp stampOf(const std::string& path);

    bool known_ = false;
    std::string text_;
    std::vector<std::string> paths_;
    std::vector<Stamp> stamps_;
};

}  // namespace engine
