#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/host_input_queue.h"
#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/render_queue.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Renderer;
class Node;
class Scene;
class TransitionFade;
class View;

// Owns the frame. One frame (stepFrame) is, in this order:
//   1. input queued since the last frame, in arrival order (touches and back keys), then one
//      accelerometer sample of the latest reading;
//   2. the scheduler: action manager, per-frame updates, interval timers;
//   3. a pending scene change, or the next step of a running transition;
//   4. drawing, when a renderer is attached and drawing is on;
//   5. the autorelease pool is drained.
// The game time of frame N is N / 60 s; N is 0 for the first frame.
//
// A fade of F frames (30 for 0.5 s) requested in frame R:
//   frame R     step 3: touch dispatch off; outgoing onExitTransitionDidStart; incoming onEnter
//               (both scenes now run and both hear the back key); "scene NAME" is logged;
//   frame R+F/2 step 3: the incoming scene is drawn instead of the outgoing one;
//   frame R+F   step 3: outgoing onExit; touch dispatch on; incoming onEnterTransitionDidFinish;
//               the outgoing scene is cleaned up and released.
// A replace requested while a fade runs first finishes that fade at once (as in frame R+F),
// then starts the new one from its incoming scene in the same step.
// A replace or push without a transition switches in step 3 of the request frame; the incoming
// scene gets onEnter, the frame's accelerometer reading (it missed step 1) and
// onEnterTransitionDidFinish together.
class Director {
  public:
    static Director& shared();
    static bool exists();
    // Ends every scene and clears every queue, timer and handler: a fresh director for tests
    // and for shutting down.
    void reset();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return touchDispatcher_; }
    KeypadDispatcher& getKeypadDispatcher() { return keypadDispatcher_; }
    Accelerometer& getAccelerometer() { return accelerometer_; }

    void setOpenGLView(View* view) { view_ = view; }
    View* getOpenGLView() const { return view_; }
    // The design size in points (320 × 480 when no view is set).
    Size getWinSize() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return contentScale_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setGLDefaultValues() {}
    // Design points: view space (origin top left) and GL space (origin lower left).
    Point convertToGL(const Point& uiPoint) const;
    Point convertToUI(const Point& glPoint) const;

    // --- Scenes -----------------------------------------------------------------------------
    // The first scene; it enters at once.
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    // Replaces the top of the stack; pass a TransitionFade to fade. Asking for the scene that
    // already runs (directly or as the fade's incoming scene) is ignored with a warning.
    void replaceScene(Scene* scene);
    // At once, not at the frame boundary; a running fade is finished first.
    void popScene();
    // The top of the stack (during a fade, the incoming scene).
    Scene* getRunningScene() const;
    size_t getSceneStackSize() const { return stack_.size(); }
    bool isTransitioning() const { return transition_ != nullptr; }

    // --- Input from the host ----------------------------------------------------------------
    // These three may be called from any thread; what they hand over is taken by the next
    // frame. Everything else here belongs to the thread that plays the frames.
    // `pixel` in frame pixels, origin top left.
    void queueTouch(TouchDispatcher::Phase phase, int id, Point pixel);
    void queueBackKey();
    // The reading the device reports from the next frame on.
    void setAccelerometerReading(double x, double y, double z);

    // --- Frames -----------------------------------------------------------------------------
    void stepFrame(float dt = 1.0f / 60.0f);
    uint64_t getFrameCount() const { return frame_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    void setDrawingEnabled(bool on) { drawing_ = on; }
    // Draws the current picture without advancing time.
    void drawCurrentFrame();
    // What the last drawing produced (for tests and benchmarks).
    const RenderQueue& getRenderQueue() const { return queue_; }
    // Fills the render queue with the current picture; no backend is called.
    void buildRenderQueue();

  private:
    Director();
    struct FadeState;

    void dispatchInput();
    void applySceneChange();
    void switchWithoutTransition(Scene* incoming, bool keepOutgoing);
    // Hands the frame's accelerometer reading to the delegates in `node`'s tree.
    void hearThisFramesReading(Node* node);
    void startTransition(TransitionFade* fade);
    void advanceTransition();
    void finishTransition();
    void logScene(Scene* scene) const;
    bool isAlreadyShown(Scene* scene) const;

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    Accelerometer accelerometer_;
    View* view_ = nullptr;
    float contentScale_ = 1;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> next_;
    bool nextIsPush_ = false;
    std::unique_ptr<FadeState> transition_;
    HostInputQueue input_;
    HostInputQueue::Batch inputBatch_;

    uint64_t frame_ = 0;
    Renderer* renderer_ = nullptr;
    bool drawing_ = true;
    RenderQueue queue_;
};

}  // namespace engine
