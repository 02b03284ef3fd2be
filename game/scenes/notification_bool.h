#pragma once

#include "engine/base/ref.h"
#include "engine/data/bool.h"

// The value of a notification's boolean object; anything else, null included, reads as false.
inline bool notificationBool(engine::Ref* object) {
    const auto* value = dynamic_cast<const engine::Bool*>(object);
    return value && value->getValue();
}
