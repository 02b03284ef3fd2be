#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {

// What the host hands over for the next frame: touches and back keys in arrival order, and the
// device's latest accelerometer reading. Any thread may hand input over (a phone's Java part may
// call from its UI thread as well as from its GL thread); the frame takes it all at once on its
// own thread. Each call holds the lock only to copy one event in or to swap the lists.
class HostInputQueue {
  public:
    struct Event {
        bool back;
        TouchDispatcher::Phase phase;
        int id;
        Point pixel;
    };
    struct Reading {
        double x, y, z;
    };
    // What arrived since the last take.
    struct Batch {
        std::vector<Event> events;
        std::optional<Reading> reading;
    };

    // `pixel` in frame pixels, origin top left.
    void pushTouch(TouchDispatcher::Phase phase, int id, Point pixel);
    void pushBackKey();
    // Replaces a reading that no frame has taken yet.
    void setReading(double x, double y, double z);
    // Moves everything queued into `batch` (its lists' storage is kept for the next take) and
    // leaves the queue empty.
    void take(Batch& batch);
    void clear();

  private:
    std::mutex mutex_;
    Batch pending_;
};

}  // namespace engine
