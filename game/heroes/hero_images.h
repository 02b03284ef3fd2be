/*
 * Gives, for a stage index, the sheet's file name and the hero's rectangle within it. Both lookups
 * take the same index, but only heroImageRect checks it, so it has to succeed before files is
 * indexed, as HeroSprite does.
 */
#pragma once

#include "engine/base/geometry.h"
#include "game/heroes/hero_names.h"

// The object sheet of each stage index; index 21 has a second sheet.
inline constexpr const char* files[kHeroNameCount] = {
    "lv01_obj.png", "lv02_obj.png", "lv03_obj.png", "lv04_obj.png",  "lv05_obj.png", "lv06_obj.png",
    "lv07_obj.png", "lv08_obj.png", "lv09_obj.png", "lv10_obj.png",  "lv11_obj.png", "lv12_obj.png",
    "lv13_obj.png", "lv14_obj.png", "lv15_obj.png", "lv16_obj.png",  "lv17_obj.png", "lv18_obj.png",
    "lv19_obj.png", "lv20_obj.png", "lv21_obj.png", "lv22_obj1.png", "lv23_obj.png", "lv24_obj.png",
    "lv25_obj.png", "lv26_obj.png", "lv27_obj.png", "lv28_obj.png",  "lv29_obj.png", "lv30_obj.png",
    "lv31_obj.png", "lv32_obj.png", "lv33_obj.png", "lv34_obj.png",  "lv35_obj.png", "lv36_obj.png",
    "lv37_obj.png", "lv38_obj.png", "lv39_obj.png", "lv40_obj.png",
};

// The standing hero's rectangle in the stage's sheet; false for an index outside 0 to 39.
inline bool heroImageRect(int stageIndex, engine::Rect& rect) {
    switch (stageIndex) {
        case 8:
        case 11:
        case 19:
        case 24:
            rect = {0, 0, 64, 64};
            return true;
        case 12:
            // The giant at full size; HeroSprite replaces this with its own 56 x 64 cut.
            rect = {0, 0, 200, 208};
            return true;
        case 23:
            rect = {0, 0, 32, 32};
            return true;
        case 36:
            rect = {0, 0, 56, 72};
            return true;
        case 38:
            // This hero starts 72 down the sheet rather than at its top.
            rect = {0, 72, 56, 64};
            return true;
        default:
            break;
    }
    // The range test can wait until here because every case above lies within 0 to 39. On false,
    // rect keeps the caller's value.
    if (stageIndex < 0 || stageIndex >= kHeroNameCount) return false;
    rect = {0, 0, 56, 64};
    return true;
}
