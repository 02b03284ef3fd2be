/*
 * Shifts the current point into the previous one before storing the new, so getDelta() spans one
 * update.
 */
#include "engine/input/touch.h"

namespace engine {

void Touch::setTouchInfo(int id, Point viewPoint, float designHeight) {
    id_ = id;
    designHeight_ = designHeight;
    previousPoint_ = point_;
    point_ = viewPoint;
    if (!started_) {
        started_ = true;
        startPoint_ = viewPoint;
    }
}

}  // namespace engine
