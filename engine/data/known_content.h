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
    // Whether the files at `paths` hold what was remembered still, whatever that was: for a store
    // that knows its values have not changed since, and need not format them to compare.
    bool unchanged(const std::vector<std::string>& paths) const;
    // holds(), and surely so: a file's times come from a coarse clock, so an edit that kept its
    // size in the same tick as the write before it leaves the stamps as they were. Stamps taken
    // within kCoarseTick of the files' last change cannot tell, and vouch for nothing.
    bool vouchesFor(std::string_view text, const std::vector<std::string>& paths) const;
    static constexpr int64_t kCoarseTickNanoseconds = 100'000'000;

  private:
    struct Stamp {
        bool operator==(const Stamp&) const = default;
        bool exists = false;
        uint64_t device = 0, inode = 0;
        int64_t size = 0, modified = 0, changed = 0;
    };
    static Stamp stampOf(const std::string& path);

    bool known_ = false;
    int64_t rememberedAt_ = 0;  // the system clock when the stamps were taken
    std::string text_;
    std::vector<std::string> paths_;
    std::vector<Stamp> stamps_;
};

}  // namespace engine
