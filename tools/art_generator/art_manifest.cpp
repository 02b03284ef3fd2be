/*
 * Parses a tab-separated list of rectangles into one sheet per image file. readArtManifest trims
 * and splits each line, checks its fields and appends the rectangle to the sheet of that name. The
 * first bad line ends the read; sheets filled before it stay in the caller's vector, which is
 * added to and not cleared.
 */
#include "art_manifest.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Empty fields are dropped, so several tabs in a row can line up columns. A blank label must be
// written as "" to count as a field.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) {
        field = trimmed(field);
        if (!field.empty()) out.push_back(field);
    }
    return out;
}

// The whole text must be used up: "12px" fails because parsing stops at the p.
bool number(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string unquoted(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

float ArtSheet::widthPoints() const {
    // Measured from 0, not from the leftmost rectangle: x 10 with width 20 gives 30. No rectangles
    // give 0.
    float w = 0;
    for (const ArtRect& r : rects) w = std::max(w, r.x + r.width);
    return w;
}

float ArtSheet::heightPoints() const {
    float h = 0;
    for (const ArtRect& r : rects) h = std::max(h, r.y + r.height);
    return h;
}

bool readArtManifest(const std::string& path, std::vector<ArtSheet>& sheets, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        const std::vector<std::string> f = fields(content);
        ArtRect rect;
        rect.line = lineNumber;
        const auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        if (f.size() != 6 && f.size() != 7)
            return fail(
                "expected 6 or 7 tab-separated fields: file x y width height label [opacity%]");
        rect.file = f[0];
        if (!number(f[1], rect.x) || !number(f[2], rect.y) || !number(f[3], rect.width) ||
            !number(f[4], rect.height))
            return fail("x, y, width and height must be numbers");
        if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0)
            return fail("the rectangle must lie at x, y >= 0 and have a positive size");
        rect.label = unquoted(f[5]);
        if (f.size() == 7) {
            // A bare number is wanted: 40 becomes 0.4, while 40% is refused by number().
            float percent = 0;
            if (!number(f[6], percent) || percent < 0 || percent > 100)
                return fail("the opacity must be a percentage from 0 to 100");
            rect.opacity = percent / 100;
        }
        // The lines of one file need not be adjacent; sheets keep the order in which their files
        // first appear.
        auto sheet = std::find_if(sheets.begin(), sheets.end(),
                                  [&](const ArtSheet& s) { return s.file == rect.file; });
        if (sheet == sheets.end()) {
            sheets.push_back({rect.file, {}});
            // push_back may move the elements, which makes the old iterator invalid.
            sheet = sheets.end() - 1;
        }
        sheet->rects.push_back(rect);
    }
    return true;
}
