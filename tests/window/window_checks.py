#!/usr/bin/env python3
"""What a player meets in the desktop window, checked under a private Xvfb display.

usage: window_checks.py MILKATOS CHECK"""

import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse

from window_session import (SCREEN, START_SECONDS, WAIT_SECONDS, WINDOW, Display, Failure, Game,
                            near, parse_ppm, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "ミルカトス物語"
ENGLISH_TITLE = "Milkatos Story"

GAUGE_RING = (255, 214, 0)
GAUGE_DOT = (255, 64, 64)
FINGER_RING = (0, 230, 255)
# At the window's 640x960 the marks are drawn at twice their size in points.
GAUGE_CENTRE = (16 + 44, 8 + 44)
GAUGE_BOX = (GAUGE_CENTRE[0] - 46, GAUGE_CENTRE[1] - 46, GAUGE_CENTRE[0] + 46,
             GAUGE_CENTRE[1] + 46)
MUTED_BOX = (420, 8, 636, 60)
NOTE_BOX = (40, 780, 600, 900)


# The marks' black backdrop, even over the lightest wall.
def dark(p):
    return max(p) < 90


def around(x, y, r):
    return (x - r, y - r, x + r + 1, y + r + 1)


def title_and_icon(program):
    with Display() as d:
        game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")])
        try:
            name = d.run(["xdotool", "getwindowname", game.window]).strip()
            if name != TITLE:
                raise Failure(f"the window is called {name!r}, not {TITLE!r}")
            icon = d.run(["xprop", "-id", game.window, "_NET_WM_ICON"])
            if "Icon (64 x 64)" not in icon:
                raise Failure(f"the window has no 64x64 icon: {icon[:200]}")
            game.quit()
        finally:
            game.kill()
        # An English system names the window in English, and --lang overrides the system.
        for args, env, title in ((["--lang", "en"], {}, ENGLISH_TITLE),
                                 ([], {"LC_ALL": "en_US.UTF-8"}, ENGLISH_TITLE),
                                 (["--lang", "ja"], {"LC_ALL": "en_US.UTF-8"}, TITLE)):
            game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")] + args,
                        env=env)
            try:
                name = d.run(["xdotool", "getwindowname", game.window]).strip()
                if name != title:
                    raise Failure(f"with {args} {env} the window is called {name!r}, not {title!r}")
                game.quit()
            finally:
                game.kill()


def tilt_gauge(program):
    with Display() as d:
        game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")])
        try:
            ring = near(GAUGE_RING)
            before = game.picture().count(GAUGE_BOX, ring)
            if before > 20:
                raise Failure(f"the gauge's colour is there before any tilt ({before} pixels)")
            game.xdotool("keydown", "Right")
            # The dot leans right of the centre while the right arrow is held.
            right_half = (GAUGE_CENTRE[0] + 6, GAUGE_BOX[1], GAUGE_BOX[2], GAUGE_BOX[3])
            left_half = (GAUGE_BOX[0], GAUGE_BOX[1], GAUGE_CENTRE[0] - 6, GAUGE_BOX[3])
            game.wait_picture(
                "the gauge with its dot leaning right",
                lambda p: p.count(GAUGE_BOX, ring) > 150 and
                p.count(right_half, near(GAUGE_DOT)) > 40 and
                p.count(left_half, near(GAUGE_DOT)) == 0)
            game.keep_picture("tilt_gauge.png")
            game.xdotool("keyup", "Right")
            game.wait_picture("the gauge gone once the device lies flat again",
                              lambda p: p.count(GAUGE_BOX, ring) < 20)
            game.xdotool("key", "u")
            top_half = (GAUGE_BOX[0], GAUGE_BOX[1], GAUGE_BOX[2], GAUGE_CENTRE[1] - 6)
            game.wait_picture("the gauge's dot at the top when upside down",
                              lambda p: p.count(top_half, near(GAUGE_DOT)) > 20)
            game.quit()
        finally:
            game.kill()


def finger_circles(program):
    with Display() as d:
        game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")])
        try:
            cyan = near(FINGER_RING)
            held = (440, 560)
            if game.picture().count(around(*held, 32), cyan) > 20:
                raise Failure("the finger colour is there before any finger")
            game.move(*held)
            game.xdotool("keydown", "shift", "click", "1")
            game.wait_picture("a circle where the Shift finger stays",
                              lambda p: p.count(around(*held, 32), cyan) > 120)
            game.keep_picture("shift_finger.png")
            game.xdotool("keyup", "shift")
            game.wait_picture("the circle gone with Shift",
                              lambda p: p.count(around(*held, 32), cyan) < 20)
            # Ctrl and a drag: the second finger is mirrored about where the drag began.
            start, end = (320, 520), (380, 560)
            mirrored = (2 * start[0] - end[0], 2 * start[1] - end[1])
            game.move(*start)
            game.xdotool("keydown", "ctrl", "mousedown", "1")
            game.move(*end)
            game.wait_picture("circles on both fingers of the Ctrl pinch",
                              lambda p: p.count(around(*mirrored, 32), cyan) > 120 and
                              p.count(around(*end, 32), cyan) > 120)
            game.keep_picture("ctrl_pinch.png")
            game.xdotool("mouseup", "1", "keyup", "ctrl")
            game.wait_picture("the pinch's circles gone",
                              lambda p: p.count(around(*mirrored, 32), cyan) < 20)
            game.quit()
        finally:
            game.kill()


def paused_cover(program):
    with Display() as d:
        game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")])
        try:
            whole = (0, 0, WINDOW[0], WINDOW[1])
            lit = game.picture().mean_brightness(whole)
            words = (160, 420, 480, 540)
            white = near((255, 255, 255), 30)
            game.unfocus()
            game.wait_picture("the dimmed paused cover",
                              lambda p: p.mean_brightness(whole) < 0.6 * lit and
                              p.count(words, white) > 150)
            game.keep_picture("paused.png")
            game.focus()
            game.wait_picture("the cover gone with the focus back",
                              lambda p: p.mean_brightness(whole) > 0.85 * lit)
            game.quit()
        finally:
            game.kill()


def user_default(save):
    try:
        with open(os.path.join(save, "UserDefault.xml"), encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        return None
    found = re.search(r"<key>DesktopSoundMuted</key>\s*<(true|false)\s*/>", text)
    return found.group(1) if found else None


def mute_persists(program):
    with Display() as d:
        save = os.path.join(d.dir, "save")
        game = Game(d, program, ["--stage", "1", "--save-dir", save])
        try:
            if game.picture().count(MUTED_BOX, dark) > 50:
                raise Failure("the muted mark is there before M")
            game.xdotool("key", "m")
            wait_for("the muted setting in the user defaults", lambda: user_default(save) == "true")
            game.wait_picture("the muted mark", lambda p: p.count(MUTED_BOX, dark) > 300)
            game.quit()
        finally:
            game.kill()
        game = Game(d, program, ["--stage", "1", "--save-dir", save])
        try:
            game.wait_picture("the muted mark after a restart",
                              lambda p: p.count(MUTED_BOX, dark) > 300)
            game.keep_picture("muted.png")
            game.xdotool("key", "m")
            wait_for("sound on in the user defaults", lambda: user_default(save) == "false")
            game.wait_picture("the muted mark gone", lambda p: p.count(MUTED_BOX, dark) < 50)
            game.quit()
        finally:
            game.kill()


def saved_text(save, name):
    try:
        with open(os.path.join(save, name), encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def closing_at_the_result_keeps_the_clear(program):
    """The window closed while a first clear's letters show: the clear is stored as it goes."""
    with Display() as d:
        save = os.path.join(d.dir, "save")
        game = Game(d, program, ["--stage", "1", "--save-dir", save])
        try:
            game.click(*game.point(48, 112))
            game.wait_log("stage 1 state 1 101")
            game.quit()
        finally:
            game.kill()
        if "stage 1 state 101 104" in game.log():
            raise Failure("the result dialog closed before the window did; nothing was tested")
        if "<BoardStageProgress>1</BoardStageProgress>" not in saved_text(save, "savedata.xml"):
            raise Failure("the clear was lost when the window closed at its result")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def screenshot_folder(program):
    with Display() as d:
        work = os.path.join(d.dir, "work")
        os.makedirs(work)
        cases = [
            ({"XDG_PICTURES_DIR": os.path.join(d.dir, "pictures")},
             os.path.join(d.dir, "pictures", "milkatos")),
            ({}, os.path.join(d.env["HOME"], "Pictures", "milkatos")),
        ]
        for env, folder in cases:
            game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")],
                        env=env, cwd=work)
            try:
                game.xdotool("key", "F12")
                shot = os.path.join(folder, "milkatos-screenshot-001.png")
                wait_for(f"the screenshot in {folder}", lambda: os.path.exists(shot))
                wait_for("the screenshot written whole",
                         lambda: "screenshot saved to " + shot in game.errors())
                if png_size(shot) != WINDOW:
                    raise Failure(f"the screenshot is {png_size(shot)}, not the window's size")
                game.wait_picture("a note in the window naming the screenshot",
                                  lambda p: p.count(NOTE_BOX, dark) > 4000)
                game.keep_picture("screenshot_note.png")
                game.quit()
            finally:
                game.kill()
            if os.listdir(work):
                raise Failure(f"the current folder got {os.listdir(work)}")


def fullscreen(program):
    with Display(window_manager=True) as d:
        game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")])
        try:
            wait_for("the window at its own size", lambda: game.geometry() == WINDOW)
            game.xdotool("key", "F11")
            wait_for("the window filling the screen", lambda: game.geometry() == SCREEN)
            game.keep_picture("fullscreen.png")
            game.xdotool("key", "F11")
            wait_for("the window back at its size", lambda: game.geometry() == WINDOW)
            game.focus()
            game.xdotool("key", "alt+Return")
            wait_for("Alt+Enter filling the screen", lambda: game.geometry() == SCREEN)
            game.quit()
        finally:
            game.kill()


def phone_services(program):
    with Display() as d:
        opened = os.path.join(d.dir, "opened")
        env = {"PATH": HERE + os.pathsep + d.env.get("PATH", ""),
               "MILKATOS_TEST_OPENED": opened}
        game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save")],
                    env=env)
        try:
            if game.picture().count(NOTE_BOX, dark) > 2000:
                raise Failure("the note's backdrop is there before any note")
            game.click(*game.point(296, 408))  # the stage's wall of other games
            game.wait_picture("a note that the other apps are on the phone",
                              lambda p: p.count(NOTE_BOX, dark) > 4000)
            game.keep_picture("more_apps_note.png")
            game.click(*game.point(256, 408))  # the share button
            # The dialog grows in; its Twitter button takes the tap once it is there.
            def shared():
                if not os.path.exists(opened):
                    game.click(*game.point(60, 348))
                    return None
                return open(opened, "rb").read()
            data = wait_for("the share page handed to xdg-open", shared, every=0.5)
            arguments = data.split(b"\0")[:-1]
            if len(arguments) != 1:
                raise Failure(f"xdg-open got {len(arguments)} arguments: {arguments}")
            address = arguments[0].decode()
            prefix = "https://twitter.com/intent/tweet?text="
            if not address.startswith(prefix):
                raise Failure(f"xdg-open got {address}")
            text = urllib.parse.unquote(address[len(prefix):])
            for part in ("【ミルカトス物語】", "普通の勇者が倒せないよ〜", "#ミルカトス"):
                if part not in text:
                    raise Failure(f"the shared text {text!r} lacks {part!r}")
            game.quit()
        finally:
            game.kill()


def recorded_session(program):
    """A session played with the mouse and the keys replays headless to the same event log."""
    with Display() as d:
        recording = os.path.join(d.dir, "session.play")
        game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save"),
                                 "--record", recording])
        try:
            # A finger held with Shift, a tilt, a shake, a pinch on the wheel.
            game.move(400, 300)
            game.xdotool("keydown", "shift", "click", "1", "keyup", "shift")
            game.xdotool("keydown", "Left")
            wait_for("the tilt in the recording", lambda: "accel -" in read(recording))
            game.xdotool("keyup", "Left", "key", "s")
            game.move(320, 400)
            game.xdotool("click", "4", "click", "4", "click", "5")
            wait_for("the wheel's pinch lifted", lambda: "up 1" in read(recording).split(
                "# S: shake")[-1])
            # Away and back: the game pauses, saves and goes on.
            game.unfocus()
            wait_for("the focus loss recorded", lambda: "unfocus" in read(recording))
            game.focus()
            wait_for("the focus recorded", lambda: "\nfocus\n" in read(recording))
            # The switch drops the hero; the result dialog's close follows the back key.
            game.click(*game.point(48, 112))
            game.wait_log("stage 1 state 1 101")
            game.wait_log("showResultIconAd true")  # the result dialog is up
            game.xdotool("key", "Escape")
            wait_for("the back key recorded", lambda: "\nback\n" in read(recording))
            game.quit()
        finally:
            game.kill()
        played = game.log()
        script = read(recording)
        if not re.search(r"\d\.\d{3} end \d+\n$", played):
            raise Failure(f"the window's event log does not end with its end line:\n{played}")
        if not script.rstrip().endswith("quit"):
            raise Failure("the recording does not end with 'quit'")
        flags = re.search(r"^# flags: (.*)$", script, re.M)
        if not flags or flags.group(1) != "--stage 1":
            raise Failure("the recording does not name its launch flags")
        pinch = re.findall(r"^down ([01]) ", script, re.M)
        if pinch.count("0") < 1 or pinch.count("1") < 2:
            raise Failure("the wheel's two fingers are not in the recording")
        replay = subprocess.run([program, "--headless", "--script", recording, "--stage", "1"],
                                capture_output=True, timeout=600)
        if replay.returncode != 0:
            raise Failure(f"the replay failed: {replay.stderr.decode(errors='replace')}")
        replayed = replay.stdout.decode()
        if replayed != played:
            keep = tempfile.mkdtemp(prefix="milkatos-replay-")
            for name, text in (("played.log", played), ("replayed.log", replayed),
                               ("session.play", script)):
                with open(os.path.join(keep, name), "w", encoding="utf-8") as f:
                    f.write(text)
            raise Failure(f"the replay's event log differs from the window's; both in {keep}")
        for needed in ("stage 1 state 1 101", "showResultIconAd true", "\n0.000 scene GameScene"):
            if needed not in played:
                raise Failure(f"the session's log lacks {needed!r}")


def last_reading(recording):
    """The last accelerometer reading a recording gave the game, (x, y, z) in g."""
    readings = re.findall(r"^accel (\S+) (\S+) (\S+)$", read(recording), re.M)
    return tuple(float(v) for v in readings[-1]) if readings else (0.0, 0.0, -1.0)


def replays_the_same(program, recording, played, flags):
    """The recording played headless gives the window's event log, byte for byte."""
    replay = subprocess.run([program, "--headless", "--script", recording, *flags],
                            capture_output=True, timeout=600)
    if replay.returncode != 0:
        raise Failure(f"the replay failed: {replay.stderr.decode(errors='replace')}")
    if replay.stdout.decode() != played:
        keep = tempfile.mkdtemp(prefix="milkatos-replay-")
        for name, text in (("played.log", played), ("replayed.log", replay.stdout.decode()),
                           ("session.play", read(recording))):
            with open(os.path.join(keep, name), "w", encoding="utf-8") as f:
                f.write(text)
        raise Failure(f"the replay's event log differs from the window's; both in {keep}")


def right_drag_tilt(program):
    """Held down, the right button leans the device towards the pointer; let go, it levels."""
    with Display() as d:
        recording = os.path.join(d.dir, "session.play")
        game = Game(d, program, ["--stage", "2", "--save-dir", os.path.join(d.dir, "save"),
                                 "--record", recording], ready="stage 2 state 0 1")
        try:
            dot = near(GAUGE_DOT)
            cx, cy = GAUGE_CENTRE
            quarters = {"lower right": (cx + 6, cy + 6, GAUGE_BOX[2], GAUGE_BOX[3]),
                        "upper left": (GAUGE_BOX[0], GAUGE_BOX[1], cx - 6, cy - 6)}
            centre = (WINDOW[0] // 2, WINDOW[1] // 2)
            game.move(*centre)
            game.xdotool("mousedown", "3")
            # Half of the full lean's reach (a third of the window's height, past a dead zone of
            # 4 pixels) down and to the right, then as far up and to the left: 30 degrees.
            reach = round((WINDOW[1] / 3 + 4) / 2 / math.sqrt(2))
            for (dx, dy), side, sign in (((reach, reach), "lower right", (1, -1)),
                                         ((-reach, -reach), "upper left", (-1, 1))):
                game.move(centre[0] + dx, centre[1] + dy)
                others = [box for name, box in quarters.items() if name != side]
                game.wait_picture(f"the gauge's dot to the {side}",
                                  lambda p: p.count(quarters[side], dot) > 40 and
                                  all(p.count(box, dot) == 0 for box in others))

                def leaning():
                    x, y, z = last_reading(recording)
                    return (sign[0] * x > 0 and sign[1] * y > 0 and abs(abs(x) - abs(y)) < 1e-3
                            and abs(math.hypot(x, y) - 0.5) < 0.01)
                wait_for(f"a reading leaning 30 degrees to the {side} in the recording", leaning)
                game.keep_picture(f"right_drag_{side.replace(' ', '_')}.png")
            game.xdotool("mouseup", "3")
            game.wait_picture("the gauge gone once the button is let go",
                              lambda p: p.count(GAUGE_BOX, near(GAUGE_RING)) < 20)
            wait_for("the recording back at rest",
                     lambda: last_reading(recording) == (0.0, 0.0, -1.0))
            game.quit()
        finally:
            game.kill()
        played = game.log()
        if "# right button held" not in read(recording):
            raise Failure("the recording does not say when the right button went down")
        replays_the_same(program, recording, played, ["--stage", "2"])


def play_by_right_drag(program, stage, plan):
    """Plays `stage` in the window with `plan(game, recording)` and replays the recording."""
    with Display() as d:
        recording = os.path.join(d.dir, "session.play")
        flags = ["--stage", str(stage)]
        game = Game(d, program, [*flags, "--save-dir", os.path.join(d.dir, "save"),
                                 "--record", recording], ready=f"stage {stage} state 0 1")
        try:
            began = time.monotonic()
            plan(game, recording)
            game.wait_log(f"stage {stage} state 1 ")
            solved = re.search(rf"^(\S+) stage {stage} state 1 ", game.log(), re.M).group(1)
            print(f"stage {stage} solved {solved} s into the game, "
                  f"{time.monotonic() - began:.1f} s of the window's time")
            game.keep_picture(f"stage{stage:02}_by_right_drag.png")
            game.quit()
        finally:
            game.kill()
        replays_the_same(program, recording, game.log(), flags)


# The stages' box, where the heroes and the rock move: the screen above the item bar.
PLAY_BOX = (0, 100, WINDOW[0], 830)
STILL_CAPTURES = 3
STILL_LONGEST = 60


class RightDrag:
    """Strokes with the right button, timed as a person times them: by what the game shows and
    by the game's own frames (the recording counts them), never by the machine's speed."""

    def __init__(self, game, recording):
        self.game = game
        self.recording = recording

    HELD = "# right button held"

    def hold(self, start, end):
        """Down at `start` and over to `end` (pixels) at once; returns once the game took it."""
        presses = read(self.recording).count(self.HELD)
        self.game.move(*start)
        self.game.xdotool("mousedown", "3", "mousemove", "--window", self.game.window, *end)
        wait_for("the right button in the recording",
                 lambda: read(self.recording).count(self.HELD) > presses, every=0.005)

    def let_go(self):
        self.game.xdotool("mouseup", "3")

    def frames_held(self):
        """Frames the game has played since the button last went down, as far as recorded."""
        script = read(self.recording)
        since = script[script.rfind(self.HELD):]
        return sum(int(n) for n in re.findall(r"^frames (\d+)$", since, re.M))

    def until_still(self):
        """Waits until the box looks the same in a few captures in a row, a second of the game
        after the button went down at the earliest (before that nothing may have moved yet)."""
        wait_for("a second of the stroke", lambda: self.frames_held() >= 60, STILL_LONGEST)
        last, same = None, 0
        deadline = time.monotonic() + STILL_LONGEST
        while same < STILL_CAPTURES and time.monotonic() < deadline:
            now = self.game.picture().crop(PLAY_BOX)
            same = same + 1 if now == last else 0
            last = now
            time.sleep(0.2)

    def level(self):
        """Waits until the device lies flat again, as the recording gives its reading."""
        wait_for("the device lying flat", lambda: last_reading(self.recording) == (0, 0, -1))

    def stroke_until_still(self, start, end):
        self.hold(self.game.point(*start), self.game.point(*end))
        self.until_still()
        self.let_go()

    def nudge(self, pixels, frames):
        """A few pixels from where the button went down, let go after that many frames."""
        x, y = self.game.point(160, 240)
        self.hold((x, y), (x + pixels[0], y + pixels[1]))
        wait_for(f"{frames} frames of the nudge", lambda: self.frames_held() >= frames,
                 every=0.005)
        self.let_go()


def stage02_by_right_drag(program):
    """The ball rolls once the device leans to the lower left for three seconds."""
    def plan(game, recording):
        drag = RightDrag(game, recording)
        drag.hold(game.point(160, 240), game.point(40, 120))
        game.wait_log("sound se_ironball loop", 120)
        drag.let_go()
    play_by_right_drag(program, 2, plan)


def stage24_by_right_drag(program):
    """All the heroes into the lower-left corner, and from there a drag to the hole; again."""
    def plan(game, recording):
        drag = RightDrag(game, recording)
        for _ in range(12):
            # Each held until the heroes lie still: the last ones roll up the wall a while.
            drag.stroke_until_still((160, 240), (40, 120))
            drag.stroke_until_still((16, 16), (160, 188))
            if "stage 24 state 1 2" in game.log():
                return
    play_by_right_drag(program, 24, plan)


def stage35_by_right_drag(program):
    """The rock into the lower-left corner, then nudged gently up: it drifts onto the switch."""
    def plan(game, recording):
        drag = RightDrag(game, recording)
        for _ in range(3):
            drag.stroke_until_still((160, 240), (40, 120))
            drag.level()
            drag.nudge((3, -20), 18)  # 0.3 s of the game
            try:
                game.wait_log("stage 35 state 1 2", 90)
                return
            except Failure:
                pass
    play_by_right_drag(program, 35, plan)


def both_renderers(program):
    """The GPU's renderer and the software one show the same stage."""
    boxes = [(x, y, x + 160, y + 160) for x in range(0, 640, 160) for y in range(0, 640, 160)]
    seen = {}
    for renderer in ("gl", "software"):
        with Display() as d:
            game = Game(d, program, ["--stage", "1", "--save-dir", os.path.join(d.dir, "save"),
                                     "--renderer", renderer])
            try:
                picture = game.wait_picture(f"stage 1 drawn by the {renderer} renderer",
                                            lambda p: p.mean_brightness(boxes[5]) > 30)
                game.keep_picture(f"renderer_{renderer}.png")
                seen[renderer] = [picture.mean_brightness(b) for b in boxes]
                game.quit()
            finally:
                game.kill()
    apart = max(abs(a - b) for a, b in zip(seen["gl"], seen["software"]))
    if apart > 6:
        raise Failure(f"the renderers' pictures differ by up to {apart:.1f} in brightness: "
                      f"{seen}")


# As the GLES2 offscreen tests compare their renderer with the software one: a pixel differs
# when no pixel of the other picture within one pixel of it (its own place or one of the eight
# around it) is within CHANNEL_TOLERANCE levels in each of red, green and blue; at most
# DIFFERENT_SHARE of the frame may differ.
CHANNEL_TOLERANCE = 24
DIFFERENT_SHARE = 0.005
MAGENTA = (255, 0, 255)  # the missing-image checkerboard


def png_picture(display, path):
    return parse_ppm(display.run(["convert", path, "-depth", "8", "ppm:-"], binary=True))


def differing_pixels(a, b):
    """The pixels of a that match nothing of b near them (see CHANNEL_TOLERANCE)."""
    w, h, ad, bd = a.width, a.height, a.data, b.data
    row = 3 * w

    def apart(i, j):
        return max(abs(ad[i] - bd[j]), abs(ad[i + 1] - bd[j + 1]), abs(ad[i + 2] - bd[j + 2]))

    different = 0
    for y in range(h):
        start = y * row
        if ad[start:start + row] == bd[start:start + row]:
            continue
        for x in range(w):
            i = start + 3 * x
            if apart(i, i) <= CHANNEL_TOLERANCE:
                continue
            if not any(apart(i, 3 * (ny * w + nx)) <= CHANNEL_TOLERANCE
                       for ny in (y - 1, y, y + 1) if 0 <= ny < h
                       for nx in (x - 1, x, x + 1) if 0 <= nx < w):
                different += 1
    return different


def stages_drawn_as_headless(program, stages):
    """Each stage as the window draws it (the F12 picture, read back from the window's own
    drawing) is the picture the headless software renderer makes of the same frame, replayed
    from the window's recording up to the screenshot."""
    failures = []
    with Display() as d:
        for stage in stages:
            recording = os.path.join(d.dir, f"stage{stage}.play")
            pictures = os.path.join(d.dir, f"pictures{stage}")
            game = Game(d, program, ["--stage", str(stage), "--save-dir",
                                     os.path.join(d.dir, f"save{stage}"), "--record", recording],
                        ready="scene GameScene", env={"XDG_PICTURES_DIR": pictures})
            shot = os.path.join(pictures, "milkatos", "milkatos-screenshot-001.png")
            try:
                game.wait_picture(f"stage {stage} past its fade-in",
                                  lambda p: p.mean_brightness((0, 0, *WINDOW)) > 40,
                                  START_SECONDS)
                game.xdotool("key", "F12")
                wait_for("the screenshot saved", lambda: "screenshot saved to " + shot in
                         game.errors())
                wait_for("the screenshot in the recording",
                         lambda: "\n# F12: milkatos-screenshot-001.png\n" in read(recording))
                game.quit()
            finally:
                game.kill()
            script = read(recording)
            upto = os.path.join(d.dir, f"stage{stage}-upto-the-screenshot.play")
            with open(upto, "w", encoding="utf-8") as f:
                f.write(script[:script.index("# F12: ")])
            flags = re.search(r"^# flags: (.*)$", script, re.M).group(1).split()
            expected = os.path.join(d.dir, f"stage{stage}-headless.png")
            replay = subprocess.run([program, "--headless", "--script", upto, *flags, "--frame",
                                     f"{WINDOW[0]}x{WINDOW[1]}", "--screenshot", expected],
                                    capture_output=True, timeout=START_SECONDS)
            if replay.returncode != 0:
                raise Failure(f"stage {stage}: the replay failed: "
                              f"{replay.stderr.decode(errors='replace')}")
            drawn, wanted = png_picture(d, shot), png_picture(d, expected)
            if (drawn.width, drawn.height) != (wanted.width, wanted.height):
                raise Failure(f"stage {stage}: the window's picture is {drawn.width}x"
                              f"{drawn.height}, the headless one {wanted.width}x{wanted.height}")
            share = differing_pixels(drawn, wanted) / (drawn.width * drawn.height)
            magenta = drawn.count((0, 0, drawn.width, drawn.height), lambda p: p == MAGENTA)
            print(f"stage {stage}: {100 * share:.3f}% of the pixels differ, {magenta} magenta")
            if share > DIFFERENT_SHARE or magenta:
                failures.append(f"stage {stage}: {100 * share:.3f}% differ, {magenta} magenta")
                folder = os.environ.get("MILKATOS_WINDOW_PICTURES")
                if folder:
                    os.makedirs(folder, exist_ok=True)
                    shutil.copy(shot, os.path.join(folder, f"stage{stage}-window.png"))
                    shutil.copy(expected, os.path.join(folder, f"stage{stage}-headless.png"))
    if failures:
        raise Failure("the window's pictures differ from the headless ones: " +
                      "; ".join(failures))


def stage_group(first, last):
    def check(program):
        stages_drawn_as_headless(program, range(first, last + 1))
    check.__name__ = f"stages_{first:02d}_to_{last:02d}"
    return check


STAGE_GROUPS = [stage_group(first, first + 9) for first in (1, 11, 21, 31)]


def no_display(program):
    """Without a display the program says so and stops, instead of playing unseen."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    with tempfile.TemporaryDirectory(prefix="milkatos-no-display-") as save:
        try:
            done = subprocess.run([program, "--save-dir", save], env=env, capture_output=True,
                                  text=True, timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the program kept running without a display")
    if done.returncode != 1 or "cannot open a window" not in done.stderr:
        raise Failure(f"exit {done.returncode}, stderr {done.stderr!r}")
    if "--headless" not in done.stderr:
        raise Failure(f"the message does not point to --headless: {done.stderr!r}")


def run_outputs(program):
    """The recording, the event log and a screenshot write only what they are asked to, only once
    the run has started, and say when a write fails."""
    with Display() as d:
        kept = os.path.join(d.dir, "kept.play")
        save = os.path.join(d.dir, "save")
        no_display = {k: v for k, v in d.env.items() if k != "DISPLAY"}
        refused = [
            ("no display", ["--record", kept], no_display, 1, "cannot open a window"),
            ("an event log that cannot be made",
             ["--record", kept, "--event-log", os.path.join(d.dir, "no", "such", "log")], d.env, 2,
             "cannot write the event log"),
            ("both in one file", ["--record", kept, "--event-log", kept], d.env, 2,
             "name the same file"),
        ]
        for what, args, env, status, message in refused:
            with open(kept, "w", encoding="utf-8") as f:
                f.write("an earlier recording\n")
            done = subprocess.run([program, "--save-dir", save, "--max-seconds", "5", *args],
                                  env=env, capture_output=True, text=True, timeout=START_SECONDS)
            if done.returncode != status or message not in done.stderr:
                raise Failure(f"{what}: exit {done.returncode}, stderr {done.stderr!r}")
            if read(kept) != "an earlier recording\n":
                raise Failure(f"{what}: the earlier recording was touched")
        for flag, what in (("--record", "recording"), ("--event-log", "event log")):
            done = subprocess.run([program, "--save-dir", save, "--max-seconds", "3", flag,
                                   "/dev/full"], env=d.env, capture_output=True, text=True,
                                  timeout=START_SECONDS)
            said = done.stderr.count(f"cannot write the {what} /dev/full")
            if done.returncode == 0 or said != 1:
                raise Failure(f"{flag} /dev/full: exit {done.returncode}, said {said} times: "
                              f"{done.stderr!r}")
        # A link planted where the next screenshot would go is not written through.
        pictures = os.path.join(d.dir, "pictures")
        os.makedirs(os.path.join(pictures, "milkatos"))
        outside = os.path.join(d.dir, "outside.png")
        os.symlink(outside, os.path.join(pictures, "milkatos", "milkatos-screenshot-001.png"))
        game = Game(d, program, ["--stage", "1", "--save-dir", save],
                    env={"XDG_PICTURES_DIR": pictures})
        try:
            game.xdotool("key", "F12")
            shot = os.path.join(pictures, "milkatos", "milkatos-screenshot-002.png")
            wait_for("the screenshot beside the planted link",
                     lambda: "screenshot saved to " + shot in game.errors())
            game.quit()
        finally:
            game.kill()
        if os.path.lexists(outside):
            raise Failure("the screenshot was written through the planted link")
        if png_size(shot) != WINDOW:
            raise Failure(f"the screenshot is {png_size(shot)}, not the window's size")


def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


CHECKS = {f.__name__: f for f in (title_and_icon, tilt_gauge, finger_circles, paused_cover,
                                  mute_persists, screenshot_folder, fullscreen, phone_services,
                                  recorded_session, right_drag_tilt, stage02_by_right_drag,
                                  stage24_by_right_drag, stage35_by_right_drag, both_renderers,
                                  no_display, run_outputs, closing_at_the_result_keeps_the_clear,
                                  *STAGE_GROUPS)}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CHECKS:
        print(__doc__ + "\nchecks: " + ", ".join(CHECKS), file=sys.stderr)
        return 2
    try:
        CHECKS[sys.argv[2]](os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print(f"FAILED {sys.argv[2]}: {failure}", file=sys.stderr)
        return 1
    print(f"ok {sys.argv[2]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
