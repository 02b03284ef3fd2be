/*
 * Defines each sound effect as a pointer to its file path and keeps two parallel tables, one of
 * the pointers and one of the constants' names as text. soundConstantName() finds a pointer's
 * index in the first table and reads the name at that index in the second. A new effect therefore
 * needs its constant, its extern declaration, a raised kSoundCount and an entry at the same
 * position in both tables.
 */
#include "game/util/sound_names.h"

// These const pointers are visible to other files because the included header declares them
// extern; a constant without that declaration would stay local to this file.
const char* const se_ufo_updown = "sound/se_ufo_updown.wav";
const char* const se_ufo_move = "sound/se_ufo_move.wav";
const char* const se_ufo_catch = "sound/se_ufo_catch.wav";
const char* const se_thunder = "sound/se_thunder.wav";
const char* const se_slot_set = "sound/se_slot_set.wav";
const char* const se_slot_roll = "sound/se_slot_roll.wav";
const char* const se_slot_good = "sound/se_slot_good.wav";
const char* const se_slot_bad = "sound/se_slot_bad.wav";
const char* const se_rock = "sound/se_rock.wav";
const char* const se_puzzle_set = "sound/se_puzzle_set.wav";
const char* const se_pot = "sound/se_pot.wav";
const char* const se_pit = "sound/se_pit.wav";
const char* const se_pinch = "sound/se_pinch.wav";
const char* const se_needle = "sound/se_needle.wav";
const char* const se_move = "sound/se_move.wav";
const char* const se_metalhit = "sound/se_metalhit.wav";
const char* const se_ironball = "sound/se_ironball.wav";
const char* const se_hit_hero = "sound/se_hit_hero.wav";
const char* const se_hit_bar = "sound/se_hit_bar.wav";
const char* const se_hero_down = "sound/se_hero_down.wav";
const char* const se_get_item = "sound/se_get_item.wav";
const char* const se_gass = "sound/se_gass.wav";
const char* const se_fire = "sound/se_fire.wav";
const char* const se_fall = "sound/se_fall.wav";
const char* const se_explosion = "sound/se_explosion.wav";
const char* const se_countup = "sound/se_countup.wav";
const char* const se_clear = "sound/se_clear.wav";
const char* const se_button = "sound/se_button.wav";
const char* const se_button_ng = "sound/se_button_ng.wav";
const char* const se_break = "sound/se_break.wav";
const char* const se_bound = "sound/se_bound.wav";
const char* const se_beam_soul = "sound/se_beam_soul.wav";
const char* const se_beam_shoot = "sound/se_beam_shoot.wav";
const char* const se_beam_power = "sound/se_beam_power.wav";
const char* const se_beam_boss = "sound/se_beam_boss.wav";
const char* const se_attack = "sound/se_attack.wav";
const char* const se_result = "sound/se_result.wav";
const char* const se_ok = "sound/se_ok.wav";

// Too many entries for kSoundCount fail to compile, but too few compile and leave null pointers at
// the end.
const char* const kAllSoundNames[kSoundCount] = {
    se_ufo_updown, se_ufo_move,  se_ufo_catch,  se_thunder,    se_slot_set,  se_slot_roll,
    se_slot_good,  se_slot_bad,  se_rock,       se_puzzle_set, se_pot,       se_pit,
    se_pinch,      se_needle,    se_move,       se_metalhit,   se_ironball,  se_hit_hero,
    se_hit_bar,    se_hero_down, se_get_item,   se_gass,       se_fire,      se_fall,
    se_explosion,  se_countup,   se_clear,      se_button,     se_button_ng, se_break,
    se_bound,      se_beam_soul, se_beam_shoot, se_beam_power, se_beam_boss, se_attack,
    se_result,     se_ok,
};

namespace {
// Same order as kAllSoundNames: se_thunder is at index 3 in both. An entry out of place would give
// a wrong name without any error.
const char* const kConstantNames[kSoundCount] = {
    "se_ufo_updown", "se_ufo_move",  "se_ufo_catch",  "se_thunder",    "se_slot_set",
    "se_slot_roll",  "se_slot_good", "se_slot_bad",   "se_rock",       "se_puzzle_set",
    "se_pot",        "se_pit",       "se_pinch",      "se_needle",     "se_move",
    "se_metalhit",   "se_ironball",  "se_hit_hero",   "se_hit_bar",    "se_hero_down",
    "se_get_item",   "se_gass",      "se_fire",       "se_fall",       "se_explosion",
    "se_countup",    "se_clear",     "se_button",     "se_button_ng",  "se_break",
    "se_bound",      "se_beam_soul", "se_beam_shoot", "se_beam_power", "se_beam_boss",
    "se_attack",     "se_result",    "se_ok",
};
}  // namespace

const char* soundConstantName(const char* sound) {
    for (int i = 0; i < kSoundCount; ++i) {
        // Compares addresses, so equal path text at another address finds nothing; se_ok, the last
        // entry, takes all 38 comparisons.
        if (kAllSoundNames[i] == sound) return kConstantNames[i];
    }
    return nullptr;
}
