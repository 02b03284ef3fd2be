#pragma once

// What sets each stage's hero apart: the colour of his body and hair and the one thing he is
// known by.
#include <cstdint>

namespace art {

enum class Trait {
    Sword,
    WoodSword,
    Muscle,
    MageHat,
    Armour,
    CatEars,
    Tiara,
    Beard,
    GreatSword,
    Sage,
    Glasses,
    Horns,
    WolfEars,
    OldMaster,
    Ninja,
    Earth,
    RedHair,
    Invincible,
    Legend,
    Warrior,
    Explorer,
    Tin,
    RpgHero,
    Topknot,
    Angel,
    Fedora,
    Headband,
    Hermit,
    Caveman,
    BlackHair,
    Barrel,
    Miko,
    Robot,
    Four,
    Future,
    TimeKeeper,
    Three,
    Crown,
};

struct Style {
    uint32_t body;
    uint32_t hair;
    Trait trait;
};

// The hero of stage `stageIndex` (0 to 39); any other index gives the first stage's.
const Style& styleOf(int stageIndex);

}  // namespace art
