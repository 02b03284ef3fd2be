#pragma once

inline constexpr int kHeroNameCount = 40;

inline constexpr const char* kHeroNames[kHeroNameCount] = {
    "普通の勇者",       "ビギナー勇者",   "力持ちの勇者",       "初級魔法使い", "鋼の勇者",
    "ネコ（勇者）",     "おてんば姫",     "ヒゲの勇者",         "大剣の勇者",   "賢者",
    "インテリ魔法使い", "魔界の裏切り者", "巨大な勇者",         "銀狼の勇者",   "老子",
    "忍の勇者",         "大地の勇者",     "赤髪の勇者",         "無敵の勇者",   "伝説の勇者",
    "女戦士",           "冒険者",         "ブリキの勇者",       "小さな勇者",   "RPGの主人公",
    "チョンマゲ勇者",   "天界の使い",     "トレジャーハンター", "昔話の勇者",   "仙人",
    "原始の勇者",       "黒髪の勇者",     "タルの中の勇者",     "巫女",         "古代兵器",
    "四人の勇者",       "近未来の勇者",   "時の番人",           "三人の勇者",   "神を超えし者",
};

// The hero of stage index 0 to 39, as shown on the name plate and in the result and tweet texts;
// "" for any other index.
inline const char* get_hero_name(int stageIndex) {
    if (stageIndex < 0 || stageIndex >= kHeroNameCount) return "";
    return kHeroNames[stageIndex];
}
