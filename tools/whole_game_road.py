#!/usr/bin/env python3
"""Writes tests/scenarios/road/the_whole_game_played_through.play.

The whole game is forty stage pieces played twice (the first clears, then the time attack), so
the script is assembled here from one piece per stage instead of being kept by hand. Each piece
is the input of that stage's own clearing scenario (tests/scenarios/stageNN_*.play), with the
item slots those scenarios took from --items moved to where the road's items really are. The
generated script is committed next to its scenarios; run this again after changing a piece:

    python3 tools/whole_game_road.py

Timing: every piece starts one frame before its stage reaches state 1, exactly as a scenario
started with --stage N does, so the stages whose rhythm counts (the reels of 10, the crane of 27,
the pulse of 20) see the very frames their own scenarios give them. A piece ends once its result
dialog is open; the road then closes the dialog and waits for the next stage.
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

STAGE15_LIFT = "\n".join(f"move 0 292 {110 + 7 * k}\nframes 1" for k in range(1, 31))

# stage number -> (the piece, seconds to wait after it before the close button is tapped,
#                  the state the stage clears from)
PIECES = {
    1: ("""\
wait 1
tap 48 112     # the switch
""", 3.4, 1),
    2: ("""\
wait 0.5
accel -0.7071 -0.7071 0    # tilted down and to the left: the iron ball rolls in
wait 4
accel 0 0 -1
""", 2.4, 1),
    3: ("""\
wait 0.5
repeat 32
  tap 160 220  # the hero, thirty-two quick blows
end
""", 3.2, 1),
    4: (f"""\
frames 2
tap 36 112     # the lower-left pot
wait 0.1
tap 28 112     # its twinkle: item 0 into slot 0
tap {SLOT[0]}      # slot 0
tap 280 268    # the exchange object: item 1 in place of item 0
tap {SLOT[0]}      # slot 0 again
tap 160 220    # the hero
""", 3.8, 1),
    5: ("""\
frames 2
wait 1
accel 2.3 0 -1 # one jolt to the right drops the rock
frames 1
accel 0 0 -1
""", 4.5, 1),
    6: ("""\
frames 2
tap 64 112     # left
tap 256 112    # right
tap 64 112     # left
tap 160 112    # middle
tap 64 112     # left
tap 160 112    # middle
tap 256 112    # right
tap 64 112     # left: the trap door opens
""", 3.5, 1),
    7: ("""\
frames 2
drag 72 120 30 120 0.5   # the bolt, all the way to the left
tap 76 108               # the lever
""", 3.5, 1),
    # The hero walks at a random speed: the switch is pressed whenever the press is back at rest.
    # With the road's seed the first press catches him, both times; the two presses after it
    # land on the success letters, which take them and do nothing.
    8: ("""\
frames 2
repeat 3
  tap 48 112   # the switch
  wait 1.6     # a whole cycle: wind-up, stroke, rest and rise
end
""", 0.5, 1),
    # The reels' start delays are drawn by chance; the rhythm finds the three 7s whatever they
    # are, and taps every 13 frames catch a miss (taps after the clear go to the dialog).
    10: ("""\
frames 95
tap 160 300    # the left reel
frames 36
tap 160 300    # the middle reel
frames 46
tap 160 300    # the right reel
""", 5.3, 1),
    9: ("""\
frames 2
down 1 72 120  # the left button, held
frames 10
down 2 248 120 # the right button, held
frames 10
down 0 160 120 # the middle one
frames 10
up 0 160 120
up 1 72 120
up 2 248 120
""", 3.7, 3),
    11: ("""\
frames 2
drag 248 144 144 96 0.5   # purple
drag 200 120 156 100 0.5  # yellow
drag 64 120 172 104 0.5   # green
drag 224 176 156 88 0.5   # red
drag 88 176 176 88 0.5    # blue: the hero burns
""", 3.8, 1),
    12: (f"""\
frames 2
tap 16 208     # the twinkle: item 2 into slot 1
tap {SLOT[1]}      # slot 1
tap 268 300    # the rope
""", 3.2, 1),
    13: ("""\
frames 2
pinch 160 300 280 40 2    # a closing pinch shrinks the giant into the hole
""", 2.4, 1),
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
    17: (f"""\
wait 0.5
tap {SLOT[0]}      # item 1
tap 160 208    # the hero
tap {SLOT[1]}      # item 2
tap 160 208
tap {SLOT[2]}     # item 3
tap 160 208
tap {SLOT[1]}      # item 2
tap 160 208
tap {SLOT[2]}     # item 3
tap 160 208
tap {SLOT[0]}      # item 1
tap 160 208
tap {SLOT[1]}      # item 2
tap 160 208
tap {SLOT[0]}      # item 1
tap 160 208
tap {SLOT[2]}     # item 3
tap 160 208
""", 3.4, 1),
    18: ("""\
frames 2
drag 300 132 0 132 0.5    # four strokes push the rock off the pit
drag 290 132 0 132 0.5
drag 270 132 0 132 0.5
drag 255 132 0 132 0.5
""", 11.1, 1),
    19: ("""\
wait 0.5
tap 120 112    # open the command window
tap 256 104    # down
tap 256 104    # down: the third command
tap 48 112     # confirm
""", 3.3, 1),
    20: ("""\
wait 1
down 0 0 224   # the left edge, on the track
frames 4       # the ball grows towards the top of its pulse
move 0 0 224
frames 1
move 0 0 224
frames 1
""" + "\n".join(f"move 0 {26 * k} 224\nframes 1" for k in range(1, 13)) + """
up 0 312 224
frames 1
""", 9.3, 4),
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
"""


def piece(number):
    text, tail, _ = PIECES[number]
    return f"# stage {number}\n{text}wait {tail}\n"


def close_and_next():
    return f"tap 272 360    # the result dialog's close button\nframes {CLOSE_TO_NEXT_STAGE - 2}\n"


def script():
    out = []
    out.append(TITLE_TO_STAGE_1)
    out.append("wait 2\n")
    for number in sorted(PIECES):
        out.append(piece(number))
        out.append(close_and_next())
    return "".join(out)


def header():
    lines = [
        "# Generated by tools/whole_game_road.py from one piece per stage: edit the pieces there.",
        "# The whole game as a person plays it, from a fresh save folder: the title and its update",
        "# dialog, the stage select, the how-to-play screen before the first stage, and every stage",
        "# cleared by play in order, each first clear running on to the next stage. The items are",
        "# won and carried for real: item 1 from stage 4, item 2 from stage 12, item 3 from stage 14,",
        "# all three used in stage 17. So far the road runs through stage 20 and into stage 21.",
        "# flags: --seed 19 --max-seconds 195",
        "# twice: identical",
        "# expect: scene TitleScene",
        "# expect: scene StageSelectScene",
        "# expect: scene RuleScene",
    ]
    for number in sorted(PIECES):
        _, _, from_state = PIECES[number]
        lines.append(f"# expect: stage {number} state 0 1")
        lines.append(f"# expect: stage {number} state {from_state} 101")
        lines.append(f"# expect: save BoardStageProgress {number}")
    lines += [
        "# saved: inventory.xml <string>1</string>",
        "# saved: inventory.xml <string>2</string>",
        "# saved: inventory.xml <string>3</string>",
        "# unsaved: inventory.xml <string>0</string>",
    ]
    return "\n".join(lines) + "\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "tests", "scenarios", "road", "the_whole_game_played_through.play")
    text = header() + script()
    if len(sys.argv) > 1 and sys.argv[1] == "--print":
        sys.stdout.write(text)
        return
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
