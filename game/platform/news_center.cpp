/*
 * Relays news between Java and the game: requests go out through JavaBridge, and the icon state
 * comes back through the native entry points as a notification.
 */
#include "game/platform/news_center.h"

#include "engine/data/bool.h"
#include "engine/data/notification_center.h"
#include "game/platform/java_bridge.h"

namespace {
constexpr const char* kNews = "com/lumbrovak/newscenter/NewsCenter";

void postBool(const char* name, bool value) {
    engine::NotificationCenter::shared().postNotification(name, engine::Bool::create(value));
}
}  // namespace

NewsCenterDelegate* NewsCenter::_delegate = nullptr;

void NewsCenter::unsetDelegate(NewsCenterDelegate* delegate) {
    // If A was set and then replaced by B, a late unset from A leaves B in place.
    if (_delegate == delegate) _delegate = nullptr;
}

void NewsCenter::postNewsNewAppIcon(bool show) {
    postBool("my_newscenter_event_newappicon", show);
}
void NewsCenter::askNewAppIcon() {
    JavaBridge::callVoid(kNews, "askNewAppIcon", "()V");
}
void NewsCenter::markAsReadNewAppIcon() {
    JavaBridge::callVoid(kNews, "markAsReadNewAppIcon", "()V");
}
// Also false when the Java method cannot be found or throws.
bool NewsCenter::askNewAppAlert() {
    return JavaBridge::callBoolean(kNews, "askNewAppAlert", "()Z");
}
