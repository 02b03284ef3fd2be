#pragma once

#include <string>
#include <vector>

// One rectangle of a sheet, in points of the sheet (origin top left).
struct ArtRect {
    std::string file;
    float x = 0, y = 0, width = 0, height = 0;
    std::string label;
    // 0 to 1: how opaque the stand-in is (light overlays and beams let what is behind show).
    float opacity = 1;
    int line = 0;
};

// The rectangles of one image file, in manifest order.
struct ArtSheet {
    std::string file;
    std::vector<ArtRect> rects;
    // The smallest size in points that holds every rectangle.
    float widthPoints() const;
    float heightPoints() const;
};

// Reads the tab-separated manifest: file, x, y, width, height, label and an optional opacity in
// percent; '#' starts a comment line,
// blank lines are skipped, a label may be in double quotes. False with `error` ("art.tsv:12:
// ...") on the first bad line.
bool readArtManifest(const std::string& path, std::vector<ArtSheet>& sheets, std::string& error);
