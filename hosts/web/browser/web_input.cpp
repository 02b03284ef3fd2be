/*
 * Turns browser touch, mouse, Escape and device-motion events into calls on the shared director.
 * Touch and mouse callbacks go through one Fingers object, which maps the browser's identifiers to
 * slots 0 to 9 and scales positions before queueing them. The constructor ties that object to its
 * own identifier array and registers the callbacks. cancelAll works on the same array, so a finger
 * it drops is unknown to later callbacks.
 */
#include "hosts/web/browser/web_input.h"

#include <emscripten/html5.h>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

namespace web {
namespace {

using Phase = engine::TouchDispatcher::Phase;
constexpr double kStandardGravity = 9.80665;
// Both markers share the array with the browser's touch identifiers, so neither may equal a real
// one.
constexpr long kNoFinger = -1;
constexpr long kMouse = -2;

// Canvas pixels for a position in the canvas's CSS pixels.
engine::Point canvasPixel(const char* canvas, double cssX, double cssY) {
    double cssWidth = 0, cssHeight = 0;
    int width = 0, height = 0;
    emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(canvas, &width, &height);
    // A canvas 640 pixels wide shown at 320 CSS pixels gives 2, so x 100 becomes 200. A zero CSS
    // size falls back to 1 to avoid dividing by zero.
    const double sx = cssWidth > 0 ? width / cssWidth : 1;
    const double sy = cssHeight > 0 ? height / cssHeight : 1;
    return {static_cast<float>(cssX * sx), static_cast<float>(cssY * sy)};
}

struct Fingers {
    const char* canvas;
    std::array<long, WebInput::kFingers>* identifiers;

    int slotOf(long identifier) const {
        for (int i = 0; i < WebInput::kFingers; ++i) {
            if ((*identifiers)[i] == identifier) return i;
        }
        return -1;
    }
    int freeSlot() const { return slotOf(kNoFinger); }

    void send(Phase phase, long identifier, double x, double y) {
        int slot = slotOf(identifier);
        if (phase == Phase::Began) {
            // A repeated start keeps the slot already held, so one finger never takes two.
            if (slot >= 0) return;
            slot = freeSlot();
            if (slot < 0) return;  // more fingers than the game takes
            (*identifiers)[slot] = identifier;
        }
        // Drops moves and releases of a finger that found no free slot or was already cancelled.
        if (slot < 0) return;
        engine::Director::shared().queueTouch(phase, slot, canvasPixel(canvas, x, y));
        // Freed only after queueing, which still needs the slot. If identifiers 7 and 9 hold slots
        // 0 and 1 and 7 lifts, the next new finger gets slot 0.
        if (phase == Phase::Ended || phase == Phase::Cancelled) (*identifiers)[slot] = kNoFinger;
    }
};

Fingers g_fingers;

Phase phaseOf(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            return Phase::Began;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            return Phase::Moved;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            return Phase::Ended;
        default:
            return Phase::Cancelled;
    }
}

EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* event, void*) {
    const Phase phase = phaseOf(eventType);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // The event also lists fingers that stayed still; sending those would end them when
        // another finger lifts.
        if (!t.isChanged) continue;
        g_fingers.send(phase, t.identifier, t.targetX, t.targetY);
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* event, void*) {
    // Holding a slot is the only record of a pressed button, so hovering sends nothing and neither
    // does a release after cancelAll.
    const bool down = g_fingers.slotOf(kMouse) >= 0;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
        g_fingers.send(Phase::Began, kMouse, event->targetX, event->targetY);
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE && down) {
        g_fingers.send(Phase::Moved, kMouse, event->targetX, event->targetY);
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP && down && event->button == 0) {
        g_fingers.send(Phase::Ended, kMouse, event->targetX, event->targetY);
    }
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void*) {
    // Holding Escape down counts as one press, and other keys are left to the browser.
    if (std::string(event->key) != "Escape" || event->repeat) return EM_FALSE;
    engine::Director::shared().queueBackKey();
    return EM_TRUE;
}

EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* event, void*) {
    if (!(event->supportedFields &
          EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY))
        return EM_FALSE;
    engine::Director::shared().setAccelerometerReading(
        -event->accelerationIncludingGravityX / kStandardGravity,
        -event->accelerationIncludingGravityY / kStandardGravity,
        -event->accelerationIncludingGravityZ / kStandardGravity);
    return EM_FALSE;
}

}  // namespace

WebInput::WebInput(const std::string& canvas) : canvas_(canvas) {
    // The header's initializer leaves zeros, which would read as ten fingers with identifier 0 and
    // leave no slot free.
    identifiers_.fill(kNoFinger);
    // The callbacks are registered without user data and find this object's state only through
    // g_fingers.
    g_fingers = {canvas_.c_str(), &identifiers_};
    const char* target = canvas_.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(target, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(target, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(target, nullptr, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback(target, nullptr, EM_FALSE, onMouse);
    // Moves and the release count outside the canvas too, so a drag off its edge still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
    emscripten_set_devicemotion_callback(nullptr, EM_FALSE, onMotion);
}

// A finger still on the screen stays ignored afterwards until it goes down again.
void WebInput::cancelAll() {
    for (int slot = 0; slot < kFingers; ++slot) {
        if (identifiers_[slot] == kNoFinger) continue;
        engine::Director::shared().queueTouch(Phase::Cancelled, slot, {0, 0});
        identifiers_[slot] = kNoFinger;
    }
}

}  // namespace web
