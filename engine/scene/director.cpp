#include "engine/scene/director.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <typeinfo>

#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/platform/view.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace engine {
namespace {
Director* g_director = nullptr;

std::string className(const Node* node) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
    // The demangler allocates with malloc; passing null to free is fine.
    std::free(demangled);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

// The fade in progress. Once it starts, the outgoing scene is off the stack, so this is the
// reference by which the director keeps it alive.
struct Director::FadeState {
    RefPtr<Scene> outgoing;
    RefPtr<Scene> incoming;
    int frames = 0;
    int total = 30;
    Color3B color;
};

Director::Director() {
    scheduler_.setActionManager(&actionManager_);
}

Director& Director::shared() {
    // Never destroyed: nodes that outlive main still unschedule through it. Made once even when
    // the first calls come from two threads (a host may hand input over from another thread).
    static Director* const director = g_director = new Director();
    return *director;
}

bool Director::exists() {
    return g_director != nullptr;
}

void Director::reset() {
    // The outgoing scene of a fade is not on the stack, so the loop below would miss it.
    if (transition_) finishTransition();
    next_ = nullptr;
    while (!stack_.empty()) {
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        // A scene covered by a push had its exit calls then and needs only cleanup.
        if (top->isRunning()) {
            top->onExitTransitionDidStart();
            top->onExit();
        }
        top->cleanup();
    }
    input_.clear();
    actionManager_.removeAllActions();
    scheduler_.unscheduleEverything();
    touchDispatcher_.cancelAllTouches(getWinSize().height);
    touchDispatcher_.removeAllDelegates();
    touchDispatcher_.setDispatchEvents(true);
    keypadDispatcher_.removeAllDelegates();
    accelerometer_.reset();
    AutoreleasePool::shared().drain();
    frame_ = 0;
    Clock::setFrame(0);
    animating_ = true;
    queue_.clear();
}

Size Director::getWinSize() const {
    if (view_) {
        Size s = view_->getDesignResolutionSize();
        if (s.width > 0 && s.height > 0) return s;
    }
    return {320, 480};
}

void Director::setContentScaleFactor(float scale) {
    contentScale_ = scale;
    TextureCache::shared().setContentScale(scale);
}

Point Director::convertToGL(const Point& uiPoint) const {
    // Flips y about the height: at 480, y 100 becomes 380. convertToUI is the same flip, so each
    // undoes the other.
    return {uiPoint.x, getWinSize().height - uiPoint.y};
}
Point Director::convertToUI(const Point& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

// --- Scenes -------------------------------------------------------------------------------

void Director::logScene(Scene* scene) const {
    if (EventLog::isOn()) EventLog::write("scene " + className(scene));
}

void Director::runWithScene(Scene* scene) {
    assert(scene && stack_.empty() && "runWithScene: only for the first scene");
    if (!scene || !stack_.empty()) return;
    // On the stack before onEnter, so getRunningScene already returns it there.
    stack_.push_back(scene);
    logScene(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

bool Director::isAlreadyShown(Scene* scene) const {
    Scene* shown = scene;
    if (auto* fade = dynamic_cast<TransitionFade*>(scene)) shown = fade->getIncoming();
    if (shown != getRunningScene()) return false;
    logWarning("Director: the scene asked for is already the running one; the request is ignored");
    return true;
}

void Director::pushScene(Scene* scene) {
    assert(scene && "pushScene: the scene is null");
    if (!scene || isAlreadyShown(scene)) return;
    // There is one slot: a later push or replace in the same frame takes the place of this one.
    next_ = scene;
    nextIsPush_ = true;
}

void Director::replaceScene(Scene* scene) {
    assert(scene && "replaceScene: the scene is null");
    if (!scene || isAlreadyShown(scene)) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    next_ = scene;
    nextIsPush_ = false;
}

void Director::popScene() {
    if (transition_) finishTransition();
    // The last scene is not popped, so the stack does not run empty here.
    if (stack_.size() < 2) return;
    RefPtr<Scene> top = stack_.back();
    stack_.pop_back();
    if (top->isRunning()) {
        top->onExitTransitionDidStart();
        top->onExit();
    }
    top->cleanup();
    Scene* below = stack_.back();
    logScene(below);
    below->onEnter();
    below->onEnterTransitionDidFinish();
}

Scene* Director::getRunningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::applySceneChange() {
    if (!next_) {
        if (transition_) advanceTransition();
        return;
    }
    RefPtr<Scene> next = next_;
    // Cleared before any scene callback, so a request made from one is kept for the next frame.
    next_ = nullptr;
    if (transition_) finishTransition();
    if (auto* fade = dynamic_cast<TransitionFade*>(next.get())) {
        if (nextIsPush_) {
            // A push shows no fade: the end of a fade cleans up the outgoing scene, which a push
            // must keep for popScene.
            switchWithoutTransition(fade->getIncoming(), true);
        } else {
            startTransition(fade);
        }
    } else {
        switchWithoutTransition(next, nextIsPush_);
    }
}

void Director::switchWithoutTransition(Scene* incoming, bool keepOutgoing) {
    RefPtr<Scene> keepIn = incoming;
    RefPtr<Scene> outgoing = stack_.empty() ? nullptr : stack_.back();
    if (outgoing) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        if (!keepOutgoing) {
            outgoing->cleanup();
            stack_.pop_back();
        }
    }
    stack_.push_back(incoming);
    logScene(incoming);
    incoming->onEnter();
    hearThisFramesReading(incoming);
    incoming->onEnterTransitionDidFinish();
}

// The frame's reading went out in step 1, before the scene was there. A scene that fades in
// hears the readings of its fade; one that enters at once, as the launch's first screen does,
// hears this frame's now, so that both see the same readings from the frame before they start.
void Director::hearThisFramesReading(Node* node) {
    if (!accelerometer_.hasReading()) return;
    if (auto* delegate = dynamic_cast<AccelerometerDelegate*>(node);
        delegate && accelerometer_.hasDelegate(delegate)) {
        Acceleration sample = accelerometer_.reading();
        sample.timestamp = Clock::gameTime();
        delegate->didAccelerate(sample);
    }
    const std::vector<Node*> children = node->getChildren();
    for (Node* child : children) hearThisFramesReading(child);
}

void Director::startTransition(TransitionFade* fade) {
    transition_ = std::make_unique<FadeState>();
    transition_->incoming = fade->getIncoming();
    transition_->outgoing = stack_.back();
    transition_->total = fade->getTotalFrames();
    transition_->color = fade->getFadeColor();
    stack_.back() = transition_->incoming;

    touchDispatcher_.setDispatchEvents(false);
    transition_->outgoing->onExitTransitionDidStart();
    logScene(transition_->incoming);
    transition_->incoming->onEnter();
}

void Director::advanceTransition() {
    if (++transition_->frames >= transition_->total) finishTransition();
}

void Director::finishTransition() {
    // Moved out first: a popScene called from the callbacks then sees no fade and does not finish
    // it twice.
    std::unique_ptr<FadeState> fade = std::move(transition_);
    fade->outgoing->onExit();
    touchDispatcher_.setDispatchEvents(true);
    fade->incoming->onEnterTransitionDidFinish();
    fade->outgoing->cleanup();
}

// --- Input --------------------------------------------------------------------------------

void Director::queueTouch(TouchDispatcher::Phase phase, int id, Point pixel) {
    input_.pushTouch(phase, id, pixel);
}

void Director::queueBackKey() {
    input_.pushBackKey();
}

void Director::setAccelerometerReading(double x, double y, double z) {
    input_.setReading(x, y, z);
}

void Director::dispatchInput() {
    input_.take(inputBatch_);
    if (const auto& r = inputBatch_.reading) accelerometer_.setReading(r->x, r->y, r->z);
    const float designHeight = getWinSize().height;
    for (const HostInputQueue::Event& e : inputBatch_.events) {
        if (e.back) {
            keypadDispatcher_.dispatchBackClicked();
            continue;
        }
        const Point viewPoint = view_ ? view_->pixelToDesignView(e.pixel) : e.pixel;
        touchDispatcher_.handleTouch(e.phase, e.id, viewPoint, designHeight);
    }
    accelerometer_.deliver(Clock::gameTime());
}

// --- Frames -------------------------------------------------------------------------------

void Director::stepFrame(float dt) {
    // Set before input, so handlers and timers read this frame's time.
    Clock::setFrame(frame_);
    dispatchInput();
    scheduler_.update(dt);
    applySceneChange();
    if (drawing_ && renderer_) drawCurrentFrame();
    AutoreleasePool::shared().drain();
    ++frame_;
}

void Director::buildRenderQueue() {
    queue_.clear();
    queue_.setCullRect({PointZero, getWinSize()});
    Scene* shown = getRunningScene();
    // With a total of 30, frames 0 to 14 show the outgoing scene and 15 on the incoming one.
    if (transition_ && transition_->frames < transition_->total / 2) shown = transition_->outgoing;
    if (shown) shown->visit(queue_, AffineTransform::identity(), 255);
    if (transition_) {
        const int half = transition_->total / 2;
        const int f = transition_->frames;
        // The colour covers fully at the switch: with a total of 30, alpha is 0 at frame 0, 238 at
        // 14, 255 at 15 and 17 at 29. An odd total gives the second half the extra frame. With a
        // total of 1, half is 0 and the first branch, which would divide by it, is not taken.
        const int alpha = f < half ? 255 * f / half
                                   : 255 * (transition_->total - f) / (transition_->total - half);
        const Size win = getWinSize();
        const Color3B c = transition_->color;
        queue_.addColorRect({0, 0, win.width, win.height},
                            {c.r, c.g, c.b, static_cast<uint8_t>(alpha)});
    }
}

void Director::drawCurrentFrame() {
    buildRenderQueue();
    // Checked after building, so getRenderQueue has the picture even without a renderer.
    if (!renderer_) return;
    const Size frame = view_ ? view_->getFrameSize() : getWinSize();
    const Rect viewPort = view_ ? view_->getViewPortRect() : Rect{0, 0, frame.width, frame.height};
    renderer_->drawFrame(queue_, getWinSize(), viewPort, frame);
}

}  // namespace engine
