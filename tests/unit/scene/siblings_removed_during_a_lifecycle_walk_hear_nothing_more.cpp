#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {
// A layer that takes touches and the back key, logs every lifecycle callback, and in the one
// named `removeOn` takes `victim` out of the tree before going on.
struct Probe : Layer {
    Log* log = nullptr;
    std::string name;
    std::string removeOn;
    Node* victim = nullptr;

    using Layer::init;
    bool init(Log* l, std::string n) {
        if (!Layer::init()) return false;
        log = l;
        name = std::move(n);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    ~Probe() override { write("deleted"); }
    void onEnter() override {
        heard("enter");
        Layer::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        heard("entered");
        Layer::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        heard("exitStarted");
        Layer::onExitTransitionDidStart();
    }
    void onExit() override {
        heard("exit");
        Layer::onExit();
    }
    void cleanup() override {
        heard("cleanup");
        Layer::cleanup();
    }
    void onTouchesBegan(const TouchSet&) override { write("touch"); }
    void keyBackClicked() override { write("back"); }

    void heard(const std::string& what) {
        write(what);
        if (what == removeOn && victim) std::exchange(victim, nullptr)->removeFromParent();
    }
    void write(const std::string& what) { log->push_back(name + "." + what); }
};

class LifecycleWalks : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = create<Scene>();
        Director::shared().runWithScene(scene);
    }
    // What `name` heard, in order.
    Log heardBy(const std::string& name) const {
        Log out;
        for (const std::string& line : log) {
            if (line.rfind(name + ".", 0) == 0) out.push_back(line.substr(name.size() + 1));
        }
        return out;
    }
    Scene* scene = nullptr;
    Log log;
};
}  // namespace

// A parent holds `first` and `second`; in one of the lifecycle callbacks `first` removes
// `second`, which nothing else holds. From its cleanup on, `second` hears no more callbacks, is
// freed, and never takes a touch or the back key again.
TEST_F(LifecycleWalks, ASiblingRemovedByAnEarlierOneIsLeftOutOfTheRestOfTheWalk) {
    struct Case {
        const char* callback;
        bool parentEntersFirst;
        std::function<void(Node* parent)> walk;
    };
    const Case cases[] = {
        {"enter", false, [this](Node* p) { scene->addChild(p); }},
        {"entered", false, [this](Node* p) { scene->addChild(p); }},
        {"exitStarted", true, [](Node* p) { p->removeFromParent(); }},
        {"exit", true, [](Node* p) { p->removeFromParent(); }},
        {"cleanup", true, [](Node* p) { p->removeFromParent(); }},
        {"exit", true, [](Node* p) { p->removeAllChildren(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback);
        log.clear();
        RefPtr<Node> parent = create<Node>();
        auto* first = create<Probe>(&log, "first");
        auto* second = create<Probe>(&log, "second");
        parent->addChild(first);
        parent->addChild(second);
        if (c.parentEntersFirst) scene->addChild(parent);
        frames(1);  // only the tree holds the two now
        first->removeOn = c.callback;
        first->victim = second;
        c.walk(parent);
        frames(1);

        const Log heard = heardBy("second");
        const auto cleanedUp = std::find(heard.begin(), heard.end(), "cleanup");
        ASSERT_NE(cleanedUp, heard.end());
        EXPECT_EQ(Log(cleanedUp, heard.end()), (Log{"cleanup", "deleted"}));
        EXPECT_LE(std::count(heard.begin(), heard.end(), "enter"), 1);
        EXPECT_LE(std::count(heard.begin(), heard.end(), "exit"), 1);

        log.clear();
        tap(160, 240);
        Director::shared().getKeypadDispatcher().dispatchBackClicked();
        EXPECT_TRUE(heardBy("second").empty());
        parent->removeFromParent();
    }
}

// Removed before its own turn to enter, a layer that an outside owner keeps alive stays out:
// not running, and registered with no dispatcher.
TEST_F(LifecycleWalks, ALayerRemovedBeforeItsTurnToEnterStaysUnregistered) {
    RefPtr<Node> parent = create<Node>();
    auto* first = create<Probe>(&log, "first");
    RefPtr<Probe> second = create<Probe>(&log, "second");
    parent->addChild(first);
    parent->addChild(second);
    first->removeOn = "enter";
    first->victim = second;
    scene->addChild(parent);

    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(second->isRunning());
    EXPECT_FALSE(Director::shared().getTouchDispatcher().hasStandardDelegate(second));
    EXPECT_FALSE(Director::shared().getKeypadDispatcher().hasDelegate(second));
    EXPECT_TRUE(first->isRunning());
}
