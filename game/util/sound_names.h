#pragma once

// The sound effects, each the path of its file. Sounds are told apart by pointer, so pass these
// constants themselves, never a copy of their text.

extern const char* const se_ufo_updown;
extern const char* const se_ufo_move;
extern const char* const se_ufo_catch;
extern const char* const se_thunder;
extern const char* const se_slot_set;
extern const char* const se_slot_roll;
extern const char* const se_slot_good;
extern const char* const se_slot_bad;
extern const char* const se_rock;
extern const char* const se_puzzle_set;
extern const char* const se_pot;
extern const char* const se_pit;
extern const char* const se_pinch;
extern const char* const se_needle;
extern const char* const se_move;
extern const char* const se_metalhit;
extern const char* const se_ironball;
extern const char* const se_hit_hero;
extern const char* const se_hit_bar;
extern const char* const se_hero_down;
extern const char* const se_get_item;
extern const char* const se_gass;
extern const char* const se_fire;
extern const char* const se_fall;
extern const char* const se_explosion;
extern const char* const se_countup;
extern const char* const se_clear;
extern const char* const se_button;
extern const char* const se_button_ng;
extern const char* const se_break;
extern const char* const se_bound;
extern const char* const se_beam_soul;
extern const char* const se_beam_shoot;
extern const char* const se_beam_power;
extern const char* const se_beam_boss;
extern const char* const se_attack;
extern const char* const se_result;
extern const char* const se_ok;

inline constexpr int kSoundCount = 38;
// Every constant above, in the order of the list of effects.
extern const char* const kAllSoundNames[kSoundCount];

// The constant's own name ("se_ok" for se_ok), found by pointer; null for any other pointer.
const char* soundConstantName(const char* sound);
