/*
 * Checks what touches and the back key do while a TransitionFade is running. Both scenes hold an
 * InputLayer that logs what it hears with the frame number, so the log shows which scene heard
 * what and when. Input queued between two frames is handled in the next frame, before the fade
 * advances, and the exact frame counts in these tests rest on that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;
using Log = std::vector<std::string>;

namespace {
struct InputLayer : Layer {
    Log* log = nullptr;
    std::string name;
    using Layer::init;
    bool init(Log* l, std::string n) {
        if (!Layer::init()) return false;
        log = l;
        name = std::move(n);
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    // Returning true claims the touch, which is what entitles this layer to the moved, ended or
    // cancelled calls that follow.
    bool onTouchBegan(Touch* t) override { return write("began", t), true; }
    void onTouchMoved(Touch* t) override { write("moved", t); }
    void onTouchEnded(Touch* t) override { write("ended", t); }
    void onTouchCancelled(Touch* t) override { write("cancelled", t); }
    void keyBackClicked() override {
        log->push_back(std::to_string(Director::shared().getFrameCount()) + " " + name + ".back");
    }
    // An entry reads like "31 in.began:2": the frame, the layer, the call and the finger's id.
    void write(const char* what, Touch* t) {
        log->push_back(std::to_string(Director::shared().getFrameCount()) + " " + name + "." +
                       what + ":" + std::to_string(t->getID()));
    }
};

class InputDuringFade : public milkatos::test::EngineTest {
  protected:
    Scene* scene(const std::string& name) {
        Scene* s = create<Scene>();
        s->addChild(create<InputLayer>(&log, name));
        return s;
    }
    // Starts a fade in frame 0: it finishes in frame 30.
    void startFade() {
        // The frame counter is still 0 here, so the single frame below is frame 0 and the fade's
        // 30 frames end in frame 30.
        Director::shared().runWithScene(scene("out"));
        Director::shared().replaceScene(TransitionFade::create(0.5f, scene("in"), {255, 255, 255}));
        frames(1);
    }
    Log log;
};
}  // namespace

TEST_F(InputDuringFade, TouchesAreDroppedUntilTheFadeEndsAndHeardFromTheNextFrame) {
    startFade();
    touch(Phase::Began, 0, 10, 10);
    touch(Phase::Ended, 0, 10, 10);
    frames(29);  // up to frame 29
    // This finger is handled in frame 30 itself, ahead of the fade's end, and so it is still
    // dropped.
    touch(Phase::Began, 1, 10, 10);
    touch(Phase::Ended, 1, 10, 10);
    frames(1);  // frame 30: input comes before the fade ends
    EXPECT_TRUE(log.empty());
    touch(Phase::Began, 2, 10, 10);
    frames(1);
    EXPECT_EQ(log, (Log{"31 in.began:2"}));
}

TEST_F(InputDuringFade, AFingerThatWentDownDuringTheFadeIsNeverHeard) {
    startFade();
    touch(Phase::Began, 0, 10, 10);
    // These are frames 1 to 40, so the fade is long over when the finger moves. Its Began was
    // dropped and no layer ever claimed it, which leaves its later events without a receiver. The
    // new finger in the same frame is heard as usual.
    frames(40);
    touch(Phase::Moved, 0, 20, 20);
    touch(Phase::Ended, 0, 20, 20);
    touch(Phase::Began, 1, 20, 20);
    frames(1);
    EXPECT_EQ(log, (Log{"41 in.began:1"}));
}

TEST_F(InputDuringFade, TheBackKeyReachesBothScenesWhileTheFadeRuns) {
    startFade();
    Director::shared().queueBackKey();
    frames(29);
    Director::shared().queueBackKey();
    frames(1);
    Director::shared().queueBackKey();
    frames(1);
    // Keys are not held back by the fade. The outgoing layer still hears the one in frame 30,
    // because input comes before the scene's exit, and only the incoming layer hears the one in
    // frame 31.
    EXPECT_EQ(log, (Log{"1 out.back", "1 in.back", "30 out.back", "30 in.back", "31 in.back"}));
}

TEST_F(InputDuringFade, AFingerHeldIntoTheFadeIsCancelledWhenItLiftsDuringIt) {
    Director::shared().runWithScene(scene("out"));
    touch(Phase::Began, 0, 10, 10);
    frames(1);
    Director::shared().replaceScene(TransitionFade::create(0.5f, scene("in"), {255, 255, 255}));
    frames(1);
    // The fade began in frame 1 and this move falls in frame 2, where it is dropped. The lift in
    // frame 3 does reach the layer that claimed the finger, but as a cancel, so the layer can let
    // go without acting on it.
    touch(Phase::Moved, 0, 30, 30);
    frames(1);
    touch(Phase::Ended, 0, 30, 30);
    frames(1);
    EXPECT_EQ(log, (Log{"0 out.began:0", "3 out.cancelled:0"}));
}
