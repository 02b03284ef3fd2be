/*
 * Splits a log line at spaces and compares words by position; the first, third and fifth may be
 * anything.
 */
#include "hosts/desktop/headless/clear_watch.h"

#include <vector>

namespace desktop {

bool isStageClearLine(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    // A seventh word already rules the line out, so splitting stops there.
    while (start < line.size() && words.size() < 7) {
        const size_t space = line.find(' ', start);
        const size_t stop = space == line.npos ? line.size() : space;
        if (stop > start) words.push_back(line.substr(start, stop - start));
        start = stop + 1;
    }
    return words.size() == 6 && words[1] == "stage" && words[3] == "state" && words[5] == "101";
}

}  // namespace desktop
