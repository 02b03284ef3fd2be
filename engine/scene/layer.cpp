/*
 * Connects a node to the touch, keypad and accelerometer dispatchers for as long as it runs, and
 * adds a variant that fills its box with a colour. The setters record what is wanted in flags; a
 * running layer passes the change on at once, while for any other the flags wait until onEnter
 * reads them. onExit reads the same flags to undo the registrations.
 */
#include "engine/scene/layer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/director.h"

namespace engine {

bool Layer::init() {
    // The position then means the lower-left corner, while the centre anchor still serves as the
    // pivot for scale and rotation.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& d = Director::shared().getTouchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce) {
        d.addStandardDelegate(this, touchPriority_);
    } else {
        d.addTargetedDelegate(this, touchPriority_, true);
    }
}

// Both delegate roles are removed whatever touchMode_ says: setTouchMode has already stored the
// new mode when it calls this, and an override of registerWithTouchDispatcher may have picked
// either role.
void Layer::unregisterTouch() {
    TouchDispatcher& d = Director::shared().getTouchDispatcher();
    d.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    d.removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    if (touchEnabled_ && isRunning()) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    // The dispatcher receives the priority only at registration, so a running layer has to leave
    // and register again for a new one to count.
    if (touchEnabled_ && isRunning()) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    KeypadDispatcher& k = Director::shared().getKeypadDispatcher();
    if (enabled) {
        k.addDelegate(this);
    } else {
        k.removeDelegate(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelerometerEnabled_ == enabled) return;
    accelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    Accelerometer& a = Director::shared().getAccelerometer();
    if (enabled) {
        a.addDelegate(this);
    } else {
        a.removeDelegate(this);
    }
}

// The layer registers before Node::onEnter reaches the children, so its own handlers go in ahead
// of theirs.
void Layer::onEnter() {
    Director& director = Director::shared();
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) director.getKeypadDispatcher().addDelegate(this);
    if (accelerometerEnabled_) director.getAccelerometer().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    Director& director = Director::shared();
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) director.getKeypadDispatcher().removeDelegate(this);
    if (accelerometerEnabled_) director.getAccelerometer().removeDelegate(this);
    Node::onExit();
}

bool LayerColor::init() {
    return init(Color4B{0, 0, 0, 0});
}

bool LayerColor::init(const Color4B& color) {
    const Size win = Director::shared().getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    // This must come first, because it sets the content size to the window's, which the requested
    // width and height then replace.
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
                      uint8_t displayedOpacity) {
    // This tests the displayed opacity, so an opaque layer under a cascading parent that has faded
    // to 0 adds no quad either.
    if (displayedOpacity == 0) return;
    const Size s = getContentSize();
    Quad quad;
    quad.rect = {0, 0, s.width, s.height};
    // The alpha already includes any cascading parent: opacity 200 under a displayed 51 gives 200
    // × 51 / 255 = 40.
    quad.color = {getColor().r, getColor().g, getColor().b, displayedOpacity};
    quad.transform = nodeToWorld;
    queue.addQuad(quad);
}

}  // namespace engine
