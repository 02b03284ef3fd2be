#!/usr/bin/env python3
"""Writes tests/scenarios/road/the_whole_game_played_through.play.

The whole game is forty stage pieces played twice (the first clears, then the time attack), so
the script is assembled here from one piece per stage instead of being kept by hand. Each piece
is the input of that stage's own clearing scenario (tests/scenarios/stageNN_*.play): read from
the scenario's file where the road plays it as it stands, written out here where the road needs
it otherwise (the item slots those scenarios took from --items moved to where the road's items
really are, rhythms that the host's fade or the road's seed shift). The generated script is
committed next to its scenarios, and a test runs --check, so a clearing scenario changed without
the road fails it; run this again after changing a piece or one of those scenarios:

    python3 tools/whole_game_road/whole_game_road.py           (--check: only compare)
    python3 tools/whole_game_road/whole_game_road.py --margins LOG

Timing: every piece starts one frame before its stage reaches state 1, exactly as a scenario
started with --stage N does, so the stages whose rhythm counts (the reels of 10, the pulse of 20)
see the very frames their own scenarios give them; what the host's fade changes (the crane of 27)
is said at the piece. Each piece's wait after its input was measured on the
road: the result dialog takes taps 1.65 s after the clear, and the close button is tapped about
2.2 s after it. When a stage changes how long its clear takes, run the road (headless, with
the scenario's flags, its log into LOG), read every clear's margin with --margins, and set the
piece's wait again. Stage 40's
finger is recorded by record_stage40_finger.cpp into stage40_finger.txt.
"""

import os
import sys

# The item bar's slots, left to right. On the road the items sit in the order they were won:
# item 1 (stage 4) in slot 0, item 2 (stage 12) in slot 1, item 3 (stage 14) in slot 2; item 0
# found in a stage goes into the first free slot, slot 3. The time attack starts with an empty
# bar and wins them again in the same order, so its slots are the same.
SLOT = {0: "36 36", 1: "98 36", 2: "160 36", 3: "222 36", 4: "284 36"}

# Frames from the down of the tap on a result dialog's close button to the first frame of the
# next stage: the dialog closes, the host fades through white into a new stage host.
CLOSE_TO_NEXT_STAGE = 39

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
with open(os.path.join(HERE, "stage40_finger.txt"), encoding="utf-8") as finger:
    STAGE40_FINGER = finger.read()

STAGE15_LIFT = "\n".join(f"move 0 292 {110 + 7 * k}\nframes 1" for k in range(1, 31))


def scenario(name):
    """The input of the clearing scenario tests/scenarios/NAME: its command lines with their
    comments, without the header's directives and the waits it ends on (the road's own wait
    follows every piece)."""
    with open(os.path.join(SCENARIOS, name), encoding="utf-8") as play:
        lines = [line.rstrip() for line in play
                 if line.strip() and not line.lstrip().startswith("#")]
    while lines and lines[-1].split()[0] == "wait":
        lines.pop()
    return "\n".join(lines) + "\n"


# stage number -> (the piece, seconds to wait after it before the close button is tapped,
#                  the state the stage clears from)
PIECES = {
    1: (scenario("stage01_the_switch_drops_the_hero_into_the_pit.play"), 3.4, 1),
    2: (scenario("stage02_three_seconds_of_tilt_roll_the_ball_onto_the_hero.play"), 2.4, 1),
    3: (scenario("stage03_thirty_two_quick_taps_bring_the_hero_down.play"), 3.2, 1),
    4: (scenario("stage04_a_pots_twinkle_traded_at_the_exchange_sets_the_hero_on_fire.play"), 3.8, 1),
    5: (scenario("stage05_one_step_of_2_3_g_drops_the_rock_on_the_hero.play"), 4.5, 1),
    6: (scenario("stage06_the_key_pressed_from_the_start_opens_the_trap_door.play"), 3.5, 1),
    7: (scenario("stage07_the_bolt_slid_left_frees_the_lever_and_the_weight_flattens_the_hero.play"), 3.5, 1),
    # The hero walks at a random speed: the switch is pressed whenever the press is back at rest,
    # six times, and a few presses catch him whatever his speed (with the road's seed the first
    # in the first clear, the third in the time attack). The presses after the catch land on the
    # success letters or the result dialog, which take them and do nothing; the dialog of a catch
    # at the sixth press is open by the time the close button is tapped.
    8: ("""\
frames 2
repeat 6
  tap 48 112   # the switch
  wait 1.6     # a whole cycle: wind-up, stroke, rest and rise
end
""", 2.3, 1),
    # The reels' start delays are drawn by chance; the rhythm finds the three 7s whatever they
    # are, and taps every 13 frames catch a miss (taps after the clear go to the dialog).
    10: ("""\
frames 95
tap 160 300    # the left reel
frames 36
tap 160 300    # the middle reel
frames 46
tap 160 300    # the right reel
""", 5.6, 1),
    9: (scenario("stage09_three_fingers_on_the_three_buttons_drop_the_hero.play"), 3.7, 3),
    11: (scenario("stage11_the_five_blocks_packed_into_the_tray_set_fire_to_the_hero.play"), 3.8, 1),
    12: (f"""\
frames 2
tap 16 208     # the twinkle: item 2 into slot 1
tap {SLOT[1]}      # slot 1
tap 268 300    # the rope
""", 3.2, 1),
    13: (scenario("stage13_a_closing_pinch_shrinks_the_giant_into_the_hole.play"), 2.4, 1),
    14: (f"""\
wait 0.5
repeat 10
  tap 60 352   # the crack
end
wait 1.2       # the twinkle has shone for more than a second
tap 60 353     # the twinkle: item 3 into slot 2
tap {SLOT[2]}     # slot 2
repeat 15
  tap 160 170  # the floor, under the hero's feet
end
""", 3.4, 3),
    15: (f"""\
wait 0.5
down 0 292 110 # on the pot, lifted high
frames 1
{STAGE15_LIFT}
frames 10      # held up there
move 0 292 280 # and slammed down
frames 1
move 0 292 240
frames 1
move 0 292 200
frames 1
move 0 292 160
frames 1
move 0 292 120
frames 1
move 0 292 80
frames 1
up 0 292 80
frames 1
wait 0.5
tap 292 104    # the twinkle: item 0 into slot 3, after items 1, 2 and 3
tap {SLOT[3]}     # slot 3
tap 160 116    # the box
""", 5.0, 2),
    # Throws alternately up to the right and down to the left, each once the knife rests again;
    # nothing in the stage is left to chance, and the fifth throw brings the thirtieth hit.
    16: ("""\
wait 1
repeat 2
  drag 64 100 200 160 0.15
  wait 12
  drag 280 380 120 300 0.15
  wait 12
end
drag 64 100 200 160 0.15
""", 2.5, 2),
    17: (scenario("stage17_nine_strikes_with_items_1_2_3_in_their_order_fell_the_hero.play"), 3.4, 1),
    18: (scenario("stage18_four_strokes_push_the_rock_off_the_pit_and_the_monsters_beat_the_hero.play"), 12.1, 1),
    19: (scenario("stage19_open_the_window_go_down_to_the_third_command_and_confirm.play"), 3.3, 1),
    20: (scenario("stage20_a_fast_level_swipe_at_the_top_of_the_pulse_clears.play"), 9.3, 4),
    21: (scenario("stage21_five_fingers_one_after_another_open_the_trapdoor.play"), 4.0, 3),
    22: (f"""\
wait 1
tap {SLOT[2]}     # item 3, won in stage 14
repeat 4
  tap 60 232   # the object: three cracks and the burst
end
""", 5.2, 2),
    23: (scenario("stage23_the_dials_turned_to_2_5_6_call_the_lightning.play"), 5.8, 3),
    24: (scenario("stage24_sweeping_the_heroes_across_the_hole_drops_all_ten.play"), 0.5, 2),
    25: (scenario("stage25_the_switches_set_to_0_4_3_open_the_trapdoor.play"), 3.6, 3),
    26: (scenario("stage26_three_buttons_held_for_6_5_seconds_drop_the_weight.play"), 3.7, 3),
    # The crane's way and the grip are drawn by chance; a tap every 36 frames of sweeping
    # catches the hero over himself and drops him over the pit whatever they are. The crane
    # sweeps from the moment the stage is built, so through the host's 30-frame fade as well:
    # the first tap comes 30 frames sooner than in a scenario started in the stage, where
    # building and play begin together. Taps after the clear go to the dialog.
    27: ("""\
frames 29
tap 300 240
repeat 5
  frames 199
  tap 300 240
end
""", 3.6, 3),
    28: (scenario("stage28_held_high_for_two_seconds_the_press_lures_and_crushes_the_hunter.play"), 3.6, 2),
    29: (scenario("stage29_spreading_two_fingers_opens_the_pit_under_the_hero.play"), 2.5, 2),
    30: ("""\
wait 0.5
accel 0 1 0    # upside down
wait 4
accel 0 0 -1
""", 3.0, 1),
    31: (scenario("stage31_the_secret_code_of_swipes_drops_the_rock.play"), 4.6, 2),
    32: (scenario("stage32_one_finger_holds_the_box_up_while_another_presses_the_button.play"), 4.6, 3),
    33: (f"""\
wait 1
tap {SLOT[1]}      # the sword, item 2, won in stage 12
tap 156 190    # the barrel
""", 3.7, 3),
    34: (scenario("stage34_a_press_of_three_frames_drops_the_maiden.play"), 3.9, 3),
    35: (scenario("stage35_parked_on_the_switch_the_rock_drops_the_boulder.play"), 6.0, 2),
    36: (scenario("stage36_top_right_left_bottom_strikes_all_four.play"), 5.2, 3),
    37: (f"""\
wait 0.5
accel 0 1 0    # upside down: the twinkle falls out
wait 3
tap 84 288     # the twinkle: item 0 into slot 3
accel 0 0 -1
wait 0.5
tap {SLOT[3]}     # slot 3
tap 160 360    # the button
""", 3.6, 3),
    38: (scenario("stage38_two_five_eight_three_opens_the_trapdoor.play"), 3.9, 3),
    39: (scenario("stage39_the_item_command_and_the_fifth_slot_call_down_the_bolts.play"), 5.2, 4),
    # The bar has to follow the balls for a minute: the finger is the one a player who watches
    # them moves, recorded frame by frame by record_stage40_finger.cpp (see stage40_finger.txt).
    # The ball play leaves nothing to chance, so the same finger clears the stage every time.
    40: (STAGE40_FINGER, 2.3, 3),
}

TITLE_TO_STAGE_1 = """\
wait 4.5
tap 160 400    # closes the update dialog of this first launch, 3 s after it opened
wait 1
tap 88 156     # play
wait 2
tap 48 328     # stage 1, the only open one
wait 2
tap 160 240    # the how-to-play screen, shown before the first stage, leads on to it
wait 2
"""

# After stage 20 the player puts the game down in stage 21 and comes back through the title:
# with 20 stages cleared the stage select opens on its second page, where stage 21 is the only
# open stage.
BREAK_AT_21 = """\
# a break in stage 21
wait 2
back           # the back key during play leaves for the title
wait 2
tap 88 156     # play: the stage select opens on its second page
wait 2
tap 48 328     # stage 21, the first button of the second page
wait 1
"""

# The first clear of stage 40 opens the ending; its closing window leads to the title, and the
# stage select, all forty stages cleared, offers the time attack.
ENDING_TO_TIME_ATTACK = """\
# the ending
wait 2.5       # the two lines have faded in
tap 160 240    # the closing window
wait 3.5       # it takes no tap for its first 3 s
tap 160 240    # closes it: back to the title
wait 2
tap 88 156     # play
wait 2
tap 160 28     # the time attack, under the second page
wait 1
"""

# After stage 40 of the run its result dialog gives way to the clear-time dialog; closing that
# returns to the stage select, which now shows the best time.
CLEAR_TIME_TO_SELECT = """\
# the clear time
wait 1.5       # the clear-time dialog opens
tap 160 240    # closes it
wait 2         # the stage select, with the best time
"""


def piece(number):
    text, tail, _ = PIECES[number]
    return f"# stage {number}\n{text}wait {tail}\n"


def close_and_next():
    return f"tap 272 360    # the result dialog's close button\nframes {CLOSE_TO_NEXT_STAGE - 2}\n"


def close():
    return "tap 272 360    # the result dialog's close button\n"


def script():
    out = [TITLE_TO_STAGE_1]
    for number in range(1, 41):
        out.append(piece(number))
        if number == 20:
            out.append(close() + BREAK_AT_21)
        elif number == 40:
            out.append(close() + ENDING_TO_TIME_ATTACK)
        else:
            out.append(close_and_next())
    out.append("# the time attack\n")
    for number in range(1, 41):
        out.append(piece(number))
        out.append(close_and_next() if number < 40 else close() + CLEAR_TIME_TO_SELECT)
    return "".join(out)


def header():
    lines = [
        "# Generated by tools/whole_game_road/whole_game_road.py from one piece per stage: edit the",
        "# pieces there.",
        "# The whole game as a person plays it, from a fresh save folder: the title and its update",
        "# dialog, the stage select, the how-to-play screen before the first stage, and every stage",
        "# cleared by play in order, each first clear running on to the next stage. The items are",
        "# won and carried for real: item 1 from stage 4, item 2 from stage 12, item 3 from stage 14,",
        "# all three used in stage 17, item 3 again in stage 22 and item 2 in stage 33. After stage 20",
        "# the player leaves stage 21 for the title and comes back: the stage select opens on its",
        "# second page. The first clear of stage 40 opens the ending; then a time attack through all",
        "# forty stages, played the same way, ends in the clear-time dialog, whose total becomes the",
        "# best time, reported to its leaderboard, and the stage select that shows it. Nothing is",
        "# solved: stage 40's bar follows the balls with a finger recorded from a player who watches",
        "# them (tools/whole_game_road/stage40_finger.txt), as the ball play leaves nothing to chance.",
        "# flags: --seed 19 --max-seconds 1060",
        "# screenshot: 320x480 not-blank",
        "# twice: identical",
        "# expect: scene TitleScene",
        "# expect: scene StageSelectScene",
        "# expect: scene RuleScene",
    ]
    for number in range(1, 41):
        _, _, from_state = PIECES[number]
        lines.append(f"# expect: stage {number} state 0 1")
        if number == 21:
            lines += ["# expect: scene TitleScene", "# expect: scene StageSelectScene",
                      "# expect: stage 21 state 0 1"]
        lines.append(f"# expect: stage {number} state {from_state} 101")
        lines.append(f"# expect: save BoardStageProgress {number}")
    lines += [
        "# expect: save ending40 true",
        "# expect: scene EndingScene",
        "# expect: scene TitleScene",
        "# expect: scene StageSelectScene",
    ]
    for number in range(1, 41):
        _, _, from_state = PIECES[number]
        lines.append(f"# expect: stage {number} state 0 1")
        lines.append(f"# expect: stage {number} state {from_state} 101")
    lines += [
        "# expect: stage 40 state 101 103",
        "# expect: java com/lumbrovak/gameactivity/GameActivity.reportScore BoardTimeAttack000 *",
        "# expect: save BoardTimeAttack000 *",
        "# expect: stage 40 state 103 104",
        "# expect: scene StageSelectScene",
        "# reject: stage 40 state 1 2",
        "# saved: savedata.xml <BoardStageProgress>40</BoardStageProgress>",
        "# saved: savedata.xml <ending40>true</ending40>",
        "# saved: savedata.xml <BoardTimeAttack000>",
        "# saved: inventory.xml <string>1</string>",
        "# saved: inventory.xml <string>2</string>",
        "# saved: inventory.xml <string>3</string>",
        "# unsaved: inventory.xml <string>0</string>",
    ]
    return "\n".join(lines) + "\n"


def margins(log_path):
    """Prints, for every clear in a run's event log, the seconds from the clear to the close tap
    of its result dialog (the 101 -> 104 change comes 0.1 s after the tap); below 1.65 the tap
    came before the dialog took taps."""
    cleared = None
    with open(log_path, encoding="utf-8") as log:
        for line in log:
            words = line.split()
            if len(words) == 6 and words[1] == "stage" and words[3] == "state":
                if words[5] == "101":
                    cleared = (words[2], float(words[0]))
                elif words[4] == "101" and cleared:
                    print(f"stage {cleared[0]}: {float(words[0]) - 0.1 - cleared[1]:.2f} s")
                    cleared = None


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--margins":
        margins(sys.argv[2])
        return
    target = os.path.join(SCENARIOS, "road", "the_whole_game_played_through.play")
    text = header() + script()
    if len(sys.argv) > 1 and sys.argv[1] == "--print":
        sys.stdout.write(text)
        return
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        with open(target, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit(f"{target} is not what the pieces make: run {sys.argv[0]} again")
        return
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
