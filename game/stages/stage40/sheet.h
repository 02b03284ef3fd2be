#pragma once

namespace stage40 {

// The last stage's objects all come from this sheet.
inline constexpr const char* kSheet = "lv40_obj.png";

}  // namespace stage40
