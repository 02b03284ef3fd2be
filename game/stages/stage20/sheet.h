#pragma once

namespace stage20 {

// The object sheet every sprite of the beam duel is cut from.
inline constexpr const char* kSheet = "lv20_obj.png";

}  // namespace stage20
