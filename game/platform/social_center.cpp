/*
 * Answers which sharing services are available and opens posts to them. Availability never goes to
 * Java: the fixed answers of GameActivity are wrapped in a boolean object and posted as
 * notifications, so a listener must be registered before asking. Posts do go to Java, to a class
 * of their own and not the one GameActivity uses.
 */
#include "game/platform/social_center.h"

#include "engine/data/bool.h"
#include "engine/data/notification_center.h"
#include "game/platform/game_activity.h"
#include "game/platform/java_bridge.h"

namespace {
constexpr const char* kSocial = "com/lumbrovak/socialcenter/SocialCenter";
constexpr const char* kPostSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

void postBool(const char* name, bool value) {
    engine::NotificationCenter::shared().postNotification(name, engine::Bool::create(value));
}

// The three services differ only in the Java method name, so they share one signature and argument
// order.
void openPost(const char* method, const char* text, const char* extra) {
    JavaBridge::callVoid(kSocial, method, kPostSignature,
                         {JavaArg::string(text), JavaArg::string(extra)});
}
}  // namespace

void SocialCenter::askTwitterAvailable() {
    postBool("my_socialcenter_event_twitter_available", GameActivity::testTwitterAvailable());
}

void SocialCenter::askFacebookAvailable() {
    // Posts false on this platform, while the other two post true.
    postBool("my_socialcenter_event_facebook_available", GameActivity::testFacebookAvailable());
}

void SocialCenter::askLINEAvailable() {
    postBool("my_socialcenter_event_line_available", GameActivity::testLINEAvailable());
}

void SocialCenter::openTwitterPost(const char* text, const char* extra) {
    openPost("openTwitterPost", text, extra);
}
void SocialCenter::openFacebookPost(const char* text, const char* extra) {
    openPost("openFacebookPost", text, extra);
}
void SocialCenter::openLINEPost(const char* text, const char* extra) {
    openPost("openLINEPost", text, extra);
}
