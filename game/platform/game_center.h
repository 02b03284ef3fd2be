#pragma once

// The game service: leaderboards and achievements. The two leaderboard identifiers double as
// save-data keys.
class GameCenter {
  public:
    static constexpr const char* kBoardStageProgress = "BoardStageProgress";
    static constexpr const char* kBoardTimeAttack = "BoardTimeAttack000";

    // The identifier is not passed on: the Java part shows its own leaderboard screen.
    static void showLeaderboard(const char* id);
    static void reportScore(const char* id, long long value);
    static void showAchievements();
    static void reportAchievementAndroid(const char* id, int value);
    static void unlockAchievementAndroid(const char*) {}
    // Posts "my_gamecenter_player_signin".
    static void playerAuthenticated();
};
