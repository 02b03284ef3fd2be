/*
 * Wraps operating system services as static calls into Java, with signatures that must match the
 * Java methods. Review requests do some work here first: they check flags in the user defaults,
 * and one variant keeps a stored count that delays the dialog. The LINE check calls the registered
 * delegate instead of Java.
 */
#include "game/platform/game_activity.h"

#include <climits>

#include "engine/data/user_default.h"
#include "game/platform/java_bridge.h"

namespace {
constexpr const char* kAnalytics = "com/lumbrovak/gameactivity/GameAnalitics";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";

// Either flag ends review requests for good. A flag that was never stored reads as false, so a new
// player can be asked.
bool reviewAnswered() {
    engine::UserDefault& defaults = engine::UserDefault::shared();
    return defaults.getBoolForKey("RequestReview.ignore", false) ||
           defaults.getBoolForKey("RequestReview.wrote", false);
}
}  // namespace

GameActivityDelegate* GameActivity::_delegate = nullptr;

void GameActivity::openHouseAppList() {
    JavaBridge::callVoid(kClassName, "openHouseAppList", "()V");
}

void GameActivity::openURL(const char* url) {
    JavaBridge::callVoid(kClassName, "openURL", kOneString, {JavaArg::string(url)});
}

void GameActivity::openTwitterPost(const char* text, const char* extra) {
    JavaBridge::callVoid(kClassName, "openTwitterPost", kTwoStrings,
                         {JavaArg::string(text), JavaArg::string(extra)});
}

void GameActivity::openLINEPost(const char* text, const char* extra) {
    JavaBridge::callVoid(kClassName, "openLINEPost", kTwoStrings,
                         {JavaArg::string(text), JavaArg::string(extra)});
}

void GameActivity::openFacebookPost(const char* text, const char* extra) {
    JavaBridge::callVoid(kClassName, "openFacebookPost", kTwoStrings,
                         {JavaArg::string(text), JavaArg::string(extra)});
}

// Calls stopped by the first check are not counted. With a threshold of 3 and nothing stored, two
// calls store 1 and 2 and return; the third stores 3 and opens the dialog, as does every later
// enabled call until a flag is set.
void GameActivity::requestReview(int threshold, bool enabled, const char* title, const char*) {
    if (!enabled || reviewAnswered()) return;
    engine::UserDefault& defaults = engine::UserDefault::shared();
    // A stored count at the top of int (edited, or carried from an old device) stays there.
    const int stored = defaults.getIntegerForKey("RequestReview.clearCount", 0);
    // Adding 1 to INT_MAX would be signed overflow, which is undefined; the kept value still meets
    // any threshold.
    const int count = stored == INT_MAX ? stored : stored + 1;
    defaults.setIntegerForKey("RequestReview.clearCount", count);
    if (count < threshold) return;
    JavaBridge::callVoid(kClassName, "openReviewDialog", kOneString, {JavaArg::string(title)});
}

void GameActivity::requestReviewWithEvent(const char* title, const char*, const char* event) {
    // No count or threshold applies here: the dialog is requested on every call until a flag is
    // set.
    if (reviewAnswered()) return;
    JavaBridge::callVoid(kClassName, "openReviewDialogWithCallback", kTwoStrings,
                         {JavaArg::string(title), JavaArg::string(event)});
}

void GameActivity::checkLINEAvailableChange() {
    // The delegate is not owned, so it must be unregistered before it is destroyed; with none set,
    // nothing is reported.
    if (_delegate) _delegate->gameActivityLINEAvailableChanged(testLINEAvailable());
}

bool NetworkReachability::checkReachabilityAndAlert() {
    // Also false when the Java method cannot be found, so a host without the Java part counts as
    // offline.
    return JavaBridge::callBoolean(GameActivity::kClassName, "checkReachabilityAndAlert", "()Z");
}

void ProgressHUD::show() {
    JavaBridge::callVoid(GameActivity::kClassName, "showProgressDialog", "()V");
}
void ProgressHUD::hide() {
    JavaBridge::callVoid(GameActivity::kClassName, "hideProgressDialog", "()V");
}

void Toast::makeText(const char* text) {
    JavaBridge::callVoid(GameActivity::kClassName, "toastMakeText", kOneString,
                         {JavaArg::string(text)});
}

void GameAnalitics::logEvent(const char* name) {
    JavaBridge::callVoid(kAnalytics, "logEvent", kOneString, {JavaArg::string(name)});
}
