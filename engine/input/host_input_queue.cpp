/*
 * Collects input from several threads under one mutex into a pending batch, which the frame takes
 * whole by swapping it with its own.
 */
#include "engine/input/host_input_queue.h"

namespace engine {

void HostInputQueue::pushTouch(TouchDispatcher::Phase phase, int id, Point pixel) {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.events.push_back({false, phase, id, pixel});
}

void HostInputQueue::pushBackKey() {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.events.push_back({true, TouchDispatcher::Phase::Began, 0, {}});
}

void HostInputQueue::setReading(double x, double y, double z) {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.reading = Reading{x, y, z};
}

void HostInputQueue::take(Batch& batch) {
    // Emptied before locking, so the lock covers just the swap; pending_ then continues with these
    // cleared lists.
    batch.events.clear();
    batch.reading.reset();
    const std::lock_guard<std::mutex> lock(mutex_);
    std::swap(batch, pending_);
}

void HostInputQueue::clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.events.clear();
    pending_.reading.reset();
}

}  // namespace engine
