/*
 * Checks two ways of answering a question. SocialCenter replies by posting a notification that
 * carries a Bool, before the asking call returns; NewsCenter replies through a return value and
 * holds a single delegate pointer. Listener asks the next social question from inside the handler
 * of the previous one, so a single call sets off all three.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/data/bool.h"
#include "engine/data/notification_center.h"
#include "game/platform/news_center.h"
#include "game/platform/social_center.h"
#include "support/engine_fixture.h"

namespace {

struct Listener : engine::Ref {
    std::map<std::string, bool> heard;
    void twitter(engine::Ref* o) {
        heard["twitter"] = static_cast<engine::Bool*>(o)->getValue();
        // Posts another notification while this one is still being delivered, so the notification
        // center has to cope with nested posts.
        SocialCenter::askFacebookAvailable();
    }
    void facebook(engine::Ref* o) {
        heard["facebook"] = static_cast<engine::Bool*>(o)->getValue();
        SocialCenter::askLINEAvailable();
    }
    void line(engine::Ref* o) { heard["line"] = static_cast<engine::Bool*>(o)->getValue(); }
};

struct Delegate : NewsCenterDelegate {
    bool newsCenterAllowOpenDialog() override { return true; }
};

class Centres : public milkatos::test::EngineTest {};

TEST_F(Centres, ChainedAvailabilityAsksOfferTwitterAndLineButNotFacebook) {
    Listener listener;
    auto& center = engine::NotificationCenter::shared();
    center.addObserver(&listener, callfuncO_selector(Listener::twitter),
                       "my_socialcenter_event_twitter_available", nullptr);
    center.addObserver(&listener, callfuncO_selector(Listener::facebook),
                       "my_socialcenter_event_facebook_available", nullptr);
    center.addObserver(&listener, callfuncO_selector(Listener::line),
                       "my_socialcenter_event_line_available", nullptr);
    SocialCenter::askTwitterAvailable();
    // The listener lives on the stack and must be unregistered before it goes out of scope.
    center.removeAllObservers(&listener);
    // Comparing the whole map also catches an answer that never came, since its key would be
    // absent.
    EXPECT_EQ(listener.heard, (std::map<std::string, bool>{
                                  {"facebook", false}, {"line", true}, {"twitter", true}}));
}

TEST_F(Centres, UnsetDelegateOnlyClearsItsOwnRegistration) {
    Delegate current, other;
    NewsCenter::setDelegate(&current);
    // Another object's unset must leave the current delegate in place, so one that goes away late
    // cannot drop its successor.
    NewsCenter::unsetDelegate(&other);
    EXPECT_EQ(NewsCenter::getDelegate(), &current);
    NewsCenter::unsetDelegate(&current);
    EXPECT_EQ(NewsCenter::getDelegate(), nullptr);
}

TEST_F(Centres, AlertQuestionWithoutAJavaPartAnswersNo) {
    captureEvents();
    EXPECT_FALSE(NewsCenter::askNewAppAlert());
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("java com/lumbrovak/newscenter/NewsCenter.askNewAppAlert"),
              std::string::npos);
}

}  // namespace
