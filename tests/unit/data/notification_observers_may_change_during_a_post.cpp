/*
 * Checks who hears a notification, in what order, and what happens when the list of observers
 * changes while a post is running. Each Listener appends its name to one shared list, and may then
 * run a hook that adds, removes or destroys observers in the middle of the post. The tests compare
 * that list with the expected order. The fixture empties it before each test and afterwards
 * requires that the centre has no observers left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/bool.h"
#include "engine/data/notification_center.h"
#include "support/engine_fixture.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

// Shared by all listeners, so that one sequence shows the order of calls across them.
std::vector<std::string> heard;

// An observer as a node is one: it leaves the centre when it is destroyed.
class Listener : public Ref {
  public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    ~Listener() override { NotificationCenter::shared().removeAllObservers(this); }

    // A null object means no filter: the observer hears each post of that name.
    void listen(const std::string& notification, Ref* object = nullptr) {
        NotificationCenter::shared().addObserver(this, callfuncO_selector(Listener::onNotice),
                                                 notification, object);
    }
    void onNotice(Ref* object) {
        std::string line = name_;
        // The cast gives null for a null object as well as for another kind, and then the name is
        // logged without a sign. A listener "a" logs "a+" for true, "a-" for false and "a" for no
        // object.
        if (auto* flag = dynamic_cast<engine::Bool*>(object)) line += flag->getValue() ? "+" : "-";
        heard.push_back(line);
        // Runs after the line is logged, so a hook that removes its own listener still leaves a
        // trace of this call.
        if (then) then();
    }
    std::function<void()> then;

  private:
    std::string name_;
};

class Notifications : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
    }
    void TearDown() override {
        // The listeners are locals of the test body and are destroyed before this runs, so a count
        // above zero means that a registration outlived its observer.
        EXPECT_EQ(center.observerCount(), 0u);
        EngineTest::TearDown();
    }
    NotificationCenter& center = NotificationCenter::shared();
};

TEST_F(Notifications, PostsReachObserversOfThatNameInRegistrationOrder) {
    Listener a("a"), b("b"), c("c");
    b.listen("event_inventory_update");
    a.listen("event_inventory_update");
    c.listen("other");
    // A repeat of an existing registration, which adds nothing: "a" is heard once below, and its
    // removal counts 1.
    a.listen("event_inventory_update");
    center.postNotification("event_inventory_update");
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(center.hasObserver(&c, "other"));
    EXPECT_EQ(center.removeAllObservers(&a), 1);
    EXPECT_EQ(center.removeAllObservers(&a), 0);
}

TEST_F(Notifications, BoolObjectsArriveWithTheirValue) {
    Listener a("a");
    a.listen("my_newscenter_event_newappicon");
    center.postNotification("my_newscenter_event_newappicon", engine::Bool::create(true));
    center.postNotification("my_newscenter_event_newappicon", engine::Bool::create(false));
    EXPECT_EQ(heard, (std::vector<std::string>{"a+", "a-"}));
}

TEST_F(Notifications, AnObjectFilterPassesThatObjectAndNullPostsOnly) {
    Listener filtered("filtered"), open("open");
    engine::Bool* mine = engine::Bool::create(true);
    engine::Bool* other = engine::Bool::create(false);
    filtered.listen("n", mine);
    open.listen("n");
    // The first post reaches both, the second has another object and reaches only "open", and the
    // third has none and reaches both again. That makes 2 + 1 + 2 = 5 lines.
    center.postNotification("n", mine);
    center.postNotification("n", other);
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"filtered+", "open+", "open-", "filtered", "open"}));
}

TEST_F(Notifications, ObserversAddedDuringAPostHearOnlyTheNextOne) {
    Listener first("first"), late("late");
    // The hook runs on both posts, so the second one registers "late" again while it is already
    // listed. It is still heard once.
    first.then = [&] { late.listen("n"); };
    first.listen("n");
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(Notifications, ObserversRemovedDuringAPostAreSkipped) {
    Listener first("first"), second("second"), third("third");
    // The hook removes one observer that is still waiting its turn and the one being called.
    // Neither may make the post lose its place, so "third" is still reached.
    first.then = [&] {
        center.removeObserver(&second, "n");
        center.removeAllObservers(&first);
    };
    for (Listener* l : {&first, &second, &third}) l->listen("n");
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    center.removeAllObservers(&third);
}

TEST_F(Notifications, AnObserverDestroyedDuringAPostIsNeverCalled) {
    Listener first("first");
    auto* doomed = new Listener("doomed");
    first.then = [&] {
        // Drops the only reference, so the destructor runs here and takes the listener out of the
        // centre while the post is still under way. Calling it afterwards would touch freed
        // memory.
        doomed->release();
        doomed = nullptr;
    };
    first.listen("n");
    doomed->listen("n");
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(Notifications, RemovingAllObserversSilencesEveryName) {
    Listener a("a");
    a.listen("x");
    a.listen("y");
    // The result counts registrations, not observers: one listener under two names gives 2.
    EXPECT_EQ(center.removeAllObservers(&a), 2);
    center.postNotification("x");
    center.postNotification("y");
    EXPECT_TRUE(heard.empty());
}

}  // namespace
