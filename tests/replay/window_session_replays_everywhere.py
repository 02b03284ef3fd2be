#!/usr/bin/env python3
"""A session played in the desktop window and recorded there (--record) replays on every other
runner to the window's own event log, byte for byte: the bug report of one machine is worth as
much on another.

usage: window_session_replays_everywhere.py WINDOW_PROGRAM RUNNER...

WINDOW_PROGRAM is the desktop program with its window; each RUNNER is a command (shell words)
that runs a headless program, such as the arm64 build's under qemu. The session is stage 16's
knife thrown by mouse drags, so that the physics world's arithmetic is in the log, with a tilt
and a shake between the throws, and the back key at the end. Exits 77 (a skip for ctest) when
WINDOW_PROGRAM has not been built.
"""
import os
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
from window_session import Display, Failure, Game, wait_for  # noqa: E402

THROWS = 12
# Design points: from the knife's corner up to the right, and back down from the far one.
STROKES = [((64, 100), (200, 160)), ((280, 380), (120, 300))]
STEPS = 4


def read_file(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def drag(game, start, end):
    """A quick left-button stroke: pressed, moved in STEPS steps, let go."""
    x0, y0 = game.point(*start)
    x1, y1 = game.point(*end)
    game.move(x0, y0)
    moves = []
    for i in range(1, STEPS + 1):
        moves += ["mousemove", "--window", game.window, x0 + (x1 - x0) * i // STEPS,
                  y0 + (y1 - y0) * i // STEPS, "sleep", "0.02"]
    game.xdotool("mousedown", "1", *moves, "mouseup", "1")


def record(program, folder):
    """Plays the session in the window; returns the recording and the window's event log."""
    recording = os.path.join(folder, "session.play")
    with Display() as d:
        game = Game(d, program, ["--stage", "16", "--seed", "7", "--save-dir",
                                 os.path.join(d.dir, "save"), "--record", recording],
                    ready="stage 16 state 0 1")
        try:
            for throw in range(THROWS):
                start, end = STROKES[throw % 2]
                hits = game.log().count("sound se_attack")
                drag(game, start, end)
                # A stroke is read only while the knife rests: the next one waits for this
                # one's hit (a stroke that misses is still part of the session).
                try:
                    wait_for("the knife's hit", lambda: game.log().count("sound se_attack") > hits)
                except Failure:
                    pass
                if throw == 2:
                    game.xdotool("keydown", "Left")
                    wait_for("the tilt in the recording", lambda: "accel -" in read_file(recording))
                    game.xdotool("keyup", "Left", "key", "s")
            game.xdotool("key", "Escape")
            wait_for("the back key recorded", lambda: "\nback\n" in read_file(recording))
            game.quit()
        finally:
            game.kill()
        return recording, game.log()


def flags_of(recording):
    for line in read_file(recording).splitlines():
        if line.startswith("# flags:"):
            return shlex.split(line[len("# flags:"):])
    raise Failure("the recording does not name its launch flags")


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    program, runners = argv[1], argv[2:]
    if not os.path.exists(program):
        print(f"SKIPPED: no window program at {program} (build it first)")
        return 77
    failures = []
    with tempfile.TemporaryDirectory(prefix="milkatos-replay-") as folder:
        try:
            recording, played = record(program, folder)
        except Failure as failure:
            print(f"FAIL recording the session: {failure}")
            return 1
        if "sound se_attack" not in played:
            failures.append("no throw of the session hit the hero: the strokes threw no knife")
        for runner in runners:
            saves = tempfile.mkdtemp(dir=folder)
            command = shlex.split(runner) + ["--headless", "--script", recording,
                                             "--save-dir", saves] + flags_of(recording)
            done = subprocess.run(command, capture_output=True, timeout=1200)
            replayed = done.stdout.decode(errors="replace")
            if done.returncode != 0 or replayed != played:
                kept = tempfile.mkdtemp(prefix="milkatos-replay-kept-")
                for name, text in (("session.play", read_file(recording)),
                                   ("window.log", played), ("replayed.log", replayed)):
                    with open(os.path.join(kept, name), "w", encoding="utf-8") as f:
                        f.write(text)
                failures.append(f"{runner}: exit {done.returncode}, the replay's event log "
                                f"{'matches' if replayed == played else 'differs'} (kept in {kept})\n"
                                + done.stderr.decode(errors="replace")[-2000:])
    for failure in failures:
        print("FAIL", failure)
    if not failures:
        print(f"the window's session ({len(played.splitlines())} events) replays to its event "
              f"log on {len(runners)} runner(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
