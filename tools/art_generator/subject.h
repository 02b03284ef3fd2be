#pragma once

// What a drawing is given: one rectangle of a sheet, drawn into 0..w × 0..h points.
#include <string>

namespace art {

struct Subject {
    const std::string& sheet;  // the sheet's file name ("lv08_obj.png")
    const std::string& label;  // as the manifest writes it
    const std::string& words;  // the label in lower case, as the drawings match it
    double w, h;
};

}  // namespace art
