/*
 * Checks the order in which a back key press reaches its responders, and that they can come and go
 * without upsetting it. The first half runs a real scene: a queued key reaches the host layer,
 * which passes it to its dispatcher, and the dispatcher asks the attached responders, newest
 * first, until one consumes it. The second half drives a bare dispatcher with plain responders to
 * pin down its list. Both halves write what was called into one shared record, which has to be
 * cleared before a test reads it.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/framework/game_proc.h"
#include "game/ui/local_key_dispatcher.h"
#include "game/ui/modal_layer.h"
#include "support/engine_fixture.h"

using engine::create;

namespace {
// Names in the order the responders were asked. It outlives each test, so one that compares it
// starts by clearing it.
std::vector<std::string> g_heard;

// Notes its name, then runs the optional hook, so a test can change the dispatcher's list in the
// middle of a press.
struct Responder : LocalKeyResponder {
    explicit Responder(std::string n, bool consumes = true)
        : name(std::move(n)), consumes(consumes) {}
    bool onBackKeyClicked() override {
        g_heard.push_back(name);
        if (onKey) onKey();
        return consumes;
    }
    std::string name;
    bool consumes;
    std::function<void()> onKey;
};

// A screen as the stage host builds it: it attaches itself once its entry has finished.
struct HostLayer : GameProc, LocalKeyResponder {
    bool init() override {
        if (!GameProc::init()) return false;
        // Has to come before the attach further down: a responder without a dispatcher attaches
        // nowhere.
        setLocalKeyDispatcher(getLocalKeyDispatcher());
        setKeypadEnabled(true);
        return true;
    }
    void onEnterTransitionDidFinish() override {
        GameProc::onEnterTransitionDidFinish();
        attachToLocalKeyDispatcher();
    }
    void onExitTransitionDidStart() override {
        // Leaves the list as soon as the exit begins, so a press during the transition no longer
        // reaches this screen.
        detachToLocalKeyDispatcher();
        GameProc::onExitTransitionDidStart();
    }
    // The layer only hands the key on here. Its own onBackKeyClicked runs later, as one responder
    // among others, and not at all if a newer one consumes the press.
    void keyBackClicked() override { getLocalKeyDispatcher()->dispatchBackKeyClicked(); }
    bool onBackKeyClicked() override {
        g_heard.push_back("host");
        return true;
    }
};

// A dialog as the framed dialogs do it: attached while it is in the scene.
struct Dialog : ModalLayer, LocalKeyResponder {
    using ModalLayer::init;
    bool init(LocalKeyDispatcher* dispatcher, bool consumes) {
        if (!ModalLayer::init()) return false;
        setLocalKeyDispatcher(dispatcher);
        consumes_ = consumes;
        return true;
    }
    void onEnter() override {
        // Entering comes after the host has attached in these tests, which puts the dialog ahead
        // of it in the list.
        ModalLayer::onEnter();
        attachToLocalKeyDispatcher();
    }
    void onExit() override {
        detachToLocalKeyDispatcher();
        ModalLayer::onExit();
    }
    bool onBackKeyClicked() override {
        g_heard.push_back("dialog");
        return consumes_;
    }
    bool consumes_ = true;
};
}  // namespace

// Puts a host layer in a running scene, so that keys take the whole way from the director to the
// responders.
class BackKeyRouting : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_heard.clear();
        scene = create<engine::Scene>();
        host = create<HostLayer>();
        scene->addChild(host);
        engine::Director::shared().runWithScene(scene);
    }
    void back() {
        // The press is only queued here; the frame that follows delivers it.
        engine::Director::shared().queueBackKey();
        frames(1);
    }
    engine::Scene* scene = nullptr;
    HostLayer* host = nullptr;
};

TEST_F(BackKeyRouting, WithNoDialogTheScreenGetsTheKey) {
    back();
    EXPECT_EQ(g_heard, std::vector<std::string>{"host"});
}

TEST_F(BackKeyRouting, AnOpenDialogHearsTheKeyBeforeTheScreen) {
    scene->addChild(create<Dialog>(host->getLocalKeyDispatcher(), true));
    back();
    EXPECT_EQ(g_heard, std::vector<std::string>{"dialog"});
}

TEST_F(BackKeyRouting, ADialogThatDeclinesPassesTheKeyToTheScreen) {
    scene->addChild(create<Dialog>(host->getLocalKeyDispatcher(), false));
    back();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"dialog", "host"}));
}

TEST_F(BackKeyRouting, AfterTheDialogClosesTheScreenGetsTheKeyAgain) {
    // The reference keeps the dialog alive once closing has taken it out of the scene, so its
    // parent can still be read after the tap.
    engine::RefPtr<Dialog> dialog = create<Dialog>(host->getLocalKeyDispatcher(), true);
    // With no time to ignore touches, a tap just one frame after opening can already close it.
    dialog->setIgnoreLeaveTime(0);
    scene->addChild(dialog);
    frames(1);
    tap(160, 240);
    EXPECT_EQ(dialog->getParent(), nullptr);
    back();
    EXPECT_EQ(g_heard, std::vector<std::string>{"host"});
}

TEST(LocalKeyDispatcherList, AttachPutsTheNewestFirst) {
    LocalKeyDispatcher dispatcher;
    Responder a("a"), b("b");
    dispatcher.attach(&a);
    dispatcher.attach(&b);
    EXPECT_EQ(dispatcher.getResponders(), (std::vector<LocalKeyResponder*>{&b, &a}));
    // Attaching again moves a responder to the front and does not list it twice: {b, a} becomes
    // {a, b}.
    dispatcher.attach(&a);
    EXPECT_EQ(dispatcher.getResponders(), (std::vector<LocalKeyResponder*>{&a, &b}));
}

TEST(LocalKeyDispatcherList, DetachRemovesTheResponderGivenEvenWhenANewerOneIsAttached) {
    LocalKeyDispatcher dispatcher;
    Responder host("host"), older("older"), newer("newer");
    for (Responder* r : {&host, &older, &newer}) {
        r->setLocalKeyDispatcher(&dispatcher);
        r->attachToLocalKeyDispatcher();
    }
    // The list is newer, older, host at this point, so this takes one out of the middle. Simply
    // dropping the front entry would remove the wrong one.
    older.detachToLocalKeyDispatcher();
    EXPECT_EQ(dispatcher.getResponders(), (std::vector<LocalKeyResponder*>{&newer, &host}));
    EXPECT_FALSE(older.isAttachedToLocalKeyDispatcher());
    EXPECT_TRUE(newer.isAttachedToLocalKeyDispatcher());
}

TEST(LocalKeyDispatcherList, DetachingAResponderThatIsNotAttachedChangesNothing) {
    LocalKeyDispatcher dispatcher;
    Responder a("a"), stranger("stranger");
    dispatcher.detach(&a);
    EXPECT_TRUE(dispatcher.getResponders().empty());
    dispatcher.attach(&a);
    dispatcher.detach(&stranger);
    dispatcher.detach(nullptr);
    EXPECT_EQ(dispatcher.getResponders(), std::vector<LocalKeyResponder*>{&a});
}

TEST(LocalKeyDispatcherList, TheKeyStopsAtTheFirstResponderThatConsumesIt) {
    struct Case {
        bool newestConsumes, middleConsumes;
        std::vector<std::string> heard;
        bool consumed;
    };
    // The oldest declines in every case. In the second row the middle one consumes, so the oldest
    // is never asked; in the third nobody does, and the dispatcher reports false.
    const Case cases[] = {
        {true, true, {"newest"}, true},
        {false, true, {"newest", "middle"}, true},
        {false, false, {"newest", "middle", "oldest"}, false},
    };
    for (const Case& c : cases) {
        g_heard.clear();
        LocalKeyDispatcher dispatcher;
        Responder oldest("oldest", false), middle("middle", c.middleConsumes),
            newest("newest", c.newestConsumes);
        dispatcher.attach(&oldest);
        dispatcher.attach(&middle);
        dispatcher.attach(&newest);
        EXPECT_EQ(dispatcher.dispatchBackKeyClicked(), c.consumed);
        EXPECT_EQ(g_heard, c.heard);
    }
}

TEST(LocalKeyDispatcherList, ResponderChangesDuringAPressApplyToTheRestOfIt) {
    g_heard.clear();
    LocalKeyDispatcher dispatcher;
    Responder oldest("oldest", false), middle("middle", false), newest("newest", false),
        late("late", false);
    for (Responder* r : {&oldest, &middle, &newest}) dispatcher.attach(r);
    // Runs while the press is being handed out. The middle one is detached before its turn and is
    // skipped, the oldest is still asked, and the late one, now in front, has to wait for the next
    // press.
    newest.onKey = [&] {
        dispatcher.detach(&newest);
        dispatcher.detach(&middle);
        dispatcher.attach(&late);
    };
    dispatcher.dispatchBackKeyClicked();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"newest", "oldest"}));
    g_heard.clear();
    dispatcher.dispatchBackKeyClicked();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"late", "oldest"}));
}

TEST(LocalKeyDispatcherList, ResponderAndDispatcherMayEndInEitherOrder) {
    LocalKeyDispatcher dispatcher;
    {
        // Ends while still attached; its destruction must take it off the list, or the dispatcher
        // would keep a dangling pointer.
        Responder gone("gone");
        gone.setLocalKeyDispatcher(&dispatcher);
        gone.attachToLocalKeyDispatcher();
    }
    EXPECT_TRUE(dispatcher.getResponders().empty());

    Responder survivor("survivor");
    {
        LocalKeyDispatcher shortLived;
        survivor.setLocalKeyDispatcher(&shortLived);
        survivor.attachToLocalKeyDispatcher();
    }
    // The dispatcher ended first and must have released its responder. The detach below then has
    // to do nothing, since the dispatcher is gone.
    EXPECT_FALSE(survivor.isAttachedToLocalKeyDispatcher());
    survivor.detachToLocalKeyDispatcher();
}

TEST(LocalKeyDispatcherList, AResponderWithoutADispatcherAttachesNowhere) {
    Responder lonely("lonely");
    lonely.attachToLocalKeyDispatcher();
    lonely.detachToLocalKeyDispatcher();
    EXPECT_FALSE(lonely.isAttachedToLocalKeyDispatcher());
}
