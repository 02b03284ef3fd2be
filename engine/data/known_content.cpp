/*
 * Remembers a text together with a stamp of each file, and later compares fresh stamps with those
 * instead of reading the files again. The queries build on each other: unchanged() compares paths
 * and stamps, holds() adds the text, and vouchesFor() adds the age of the last change. Until
 * remember() is called, and after forget(), they answer false.
 */
#include "engine/data/known_content.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>

namespace engine {
namespace {

int64_t nanoseconds(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

KnownContent::Stamp KnownContent::stampOf(const std::string& path) {
    struct stat info;
    // A missing file gets a stamp too, so one that was absent then and is absent now counts as
    // unchanged.
    if (::stat(path.c_str(), &info) != 0) return {};
    return {true,
            static_cast<uint64_t>(info.st_dev),
            static_cast<uint64_t>(info.st_ino),
            static_cast<int64_t>(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

void KnownContent::remember(std::string text, std::vector<std::string> paths) {
    // Read before the stamps are taken, so a change in between makes the age below smaller, or
    // negative, and the answer a cautious false.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    rememberedAt_ = nanoseconds(now);
    text_ = std::move(text);
    paths_ = std::move(paths);
    stamps_.clear();
    for (const std::string& path : paths_) stamps_.push_back(stampOf(path));
    known_ = true;
}

void KnownContent::forget() {
    known_ = false;
    text_.clear();
    paths_.clear();
    stamps_.clear();
}

bool KnownContent::holds(std::string_view text, const std::vector<std::string>& paths) const {
    return text == text_ && unchanged(paths);
}

bool KnownContent::unchanged(const std::vector<std::string>& paths) const {
    // The order of the paths matters as well, since each stamp belongs to the path at the same
    // position.
    if (!known_ || paths != paths_) return false;
    for (size_t i = 0; i < paths_.size(); ++i) {
        if (!(stampOf(paths_[i]) == stamps_[i])) return false;
    }
    return true;
}

bool KnownContent::vouchesFor(std::string_view text, const std::vector<std::string>& paths) const {
    if (!holds(text, paths)) return false;
    for (const Stamp& stamp : stamps_) {
        const int64_t lastChange = std::max(stamp.modified, stamp.changed);
        // Remembered at 250 ms after a change at 200 ms, the age is 50 ms, under the 100 ms limit,
        // so the answer is false.
        if (stamp.exists && rememberedAt_ - lastChange < kCoarseTickNanoseconds) return false;
    }
    return true;
}

}  // namespace engine
