/*
 * Passes scores and achievements to the Java activity class, and turns a sign-in reported by Java
 * into a notification, so listeners need no link to this class.
 */
#include "game/platform/game_center.h"

#include "engine/data/notification_center.h"
#include "game/platform/game_activity.h"
#include "game/platform/java_bridge.h"

void GameCenter::showLeaderboard(const char*) {
    JavaBridge::callVoid(GameActivity::kClassName, "showLeaderboard", "()V");
}

void GameCenter::reportScore(const char* id, long long value) {
    JavaBridge::callVoid(GameActivity::kClassName, "reportScore", "(Ljava/lang/String;J)V",
                         {JavaArg::string(id), JavaArg::longValue(value)});
}

void GameCenter::showAchievements() {
    JavaBridge::callVoid(GameActivity::kClassName, "showAchievements", "()V");
}

void GameCenter::reportAchievementAndroid(const char* id, int value) {
    JavaBridge::callVoid(GameActivity::kClassName, "reportAchievement", "(Ljava/lang/String;I)V",
                         {JavaArg::string(id), JavaArg::integer(value)});
}

void GameCenter::playerAuthenticated() {
    engine::NotificationCenter::shared().postNotification("my_gamecenter_player_signin");
}
