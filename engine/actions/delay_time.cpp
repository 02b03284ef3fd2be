/*
 * Builds waiting actions; a wait is described by its duration alone, so a clone and a reverse are
 * alike.
 */
#include "engine/actions/delay_time.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return engine::create<DelayTime>(duration);
}
DelayTime* DelayTime::clone() const {
    return create(duration_);
}
DelayTime* DelayTime::reverse() const {
    return create(duration_);
}

}  // namespace engine
