"""The desktop window under a private Xvfb display, driven with xdotool and looked at with
ImageMagick's import. Every wait is for a condition, bounded; nothing sleeps a fixed time and
hopes."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN = (1024, 1100)
WINDOW = (640, 960)
# Sanitizer start-up and the first frames are slow; the bounds are generous and only reached on
# a failure.
START_SECONDS = 90
WAIT_SECONDS = 30

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


class Failure(Exception):
    pass


def need(program):
    path = shutil.which(program)
    if not path:
        raise Failure(f"{program} is missing: ./scripts/install-deps installs it")
    return path


def wait_for(what, test, seconds=WAIT_SECONDS, every=0.1):
    """Calls test() until it returns something true, for at most `seconds`; returns that."""
    deadline = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(every)


class Picture:
    """An RGB capture of the window, origin at its top left."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def count(self, box, match):
        x0, y0, x1, y1 = box
        n = 0
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                if match(self.pixel(x, y)):
                    n += 1
        return n

    def crop(self, box):
        """The bytes of the pixels inside `box`, row by row."""
        x0, y0, x1, y1 = box
        return b"".join(self.data[3 * (y * self.width + x0):3 * (y * self.width + x1)]
                        for y in range(max(0, y0), min(self.height, y1)))

    def mean_brightness(self, box):
        x0, y0, x1, y1 = box
        total, n = 0, 0
        for y in range(y0, y1, 4):
            for x in range(x0, x1, 4):
                total += sum(self.pixel(x, y))
                n += 1
        return total / (3 * max(1, n))


def near(colour, tolerance=40):
    def match(p):
        return all(abs(a - b) <= tolerance for a, b in zip(p, colour))
    return match


def parse_ppm(data):
    # "P6\n<w> <h>\n<max>\n" then the bytes; comments are not written by import.
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not fields:
        raise Failure("import did not write a PPM picture")
    w, h, top = (int(v) for v in fields.groups())
    if top != 255:
        raise Failure(f"expected an 8-bit picture, got a maximum of {top}")
    body = data[fields.end():]
    return Picture(w, h, body[: 3 * w * h])


class Display:
    def __init__(self, window_manager=False):
        need("Xvfb")
        need("xdotool")
        need("import")
        self.dir = tempfile.mkdtemp(prefix="milkatos-window-")
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.monotonic() + START_SECONDS
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise Failure("Xvfb did not start")
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("Xvfb stopped before it gave its display")
            number += chunk
        os.close(read)
        self.env = dict(os.environ)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self.env.pop("XAUTHORITY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["SDL_AUDIODRIVER"] = "dummy"
        self.env["HOME"] = os.path.join(self.dir, "home")
        self.env.pop("XDG_PICTURES_DIR", None)
        os.makedirs(self.env["HOME"])
        self.manager = None
        if window_manager:
            need("openbox")
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for("the window manager",
                     lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
                         ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False))

    def run(self, argv, check=True, binary=False):
        done = subprocess.run(argv, env=self.env, capture_output=True, timeout=WAIT_SECONDS)
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout if binary else done.stdout.decode(errors="replace")

    def xdotool(self, *args):
        return self.run(["xdotool", *[str(a) for a in args]])

    def root(self):
        found = re.search(r"Window id: (0x[0-9a-f]+)", self.run(["xwininfo", "-root"]))
        return found.group(1)

    def close(self):
        for p in (self.manager, self.server):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=WAIT_SECONDS)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Game:
    """One run of the program in the display; `ready` is an event-log line to wait for."""

    def __init__(self, display, program, args, ready="stage 1 state 0 1", env=None, cwd=None):
        self.display = display
        self.log_path = os.path.join(display.dir, f"events-{time.monotonic_ns()}.log")
        environment = dict(display.env)
        environment.update(env or {})
        self.stderr_path = self.log_path + ".stderr"
        self.stderr = open(self.stderr_path, "w")
        # The renderer the check runs on, unless the check chooses one itself.
        renderer = os.environ.get("MILKATOS_WINDOW_RENDERER")
        if renderer and "--renderer" not in args:
            args = ["--renderer", renderer, *args]
        self.process = subprocess.Popen(
            [program, "--event-log", self.log_path, *args], env=environment, cwd=cwd,
            stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.window = wait_for("the game's window", self.find_window, START_SECONDS)
        asked = args[args.index("--renderer") + 1] if "--renderer" in args else "auto"
        if asked == "gl" and "drawing in software" in self.errors():
            raise Failure(f"the window fell back to software:\n{self.errors()}")
        if ready:
            self.wait_log(ready, START_SECONDS)
        self.focus()

    def find_window(self):
        if self.process.poll() is not None:
            raise Failure(f"the game stopped at start:\n{self.errors()}")
        # This run's own window: an earlier run's may still be on the display while it closes.
        found = self.display.run(["xdotool", "search", "--onlyvisible", "--pid",
                                  str(self.process.pid), "--classname", "milkatos"],
                                 check=False).split()
        return found[-1] if found else None

    def errors(self):
        self.stderr.flush()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def wait_log(self, text, seconds=WAIT_SECONDS):
        wait_for(f"'{text}' in the event log", lambda: text in self.log(), seconds)

    def focus(self):
        # The window found at start may have been replaced since (a busy machine shows the first
        # one late); look it up again once before giving up.
        try:
            self.display.xdotool("windowfocus", "--sync", self.window)
        except Failure:
            self.window = wait_for("the game's window", self.find_window, START_SECONDS)
            self.display.xdotool("windowfocus", "--sync", self.window)

    def unfocus(self):
        self.display.xdotool("windowfocus", "--sync", self.display.root())

    def xdotool(self, *args):
        return self.display.xdotool(*args)

    def point(self, x, y):
        """A design point (320x480, y up) as a pixel of the 640x960 window."""
        return round(2 * x), round(WINDOW[1] - 2 * y)

    def move(self, x, y):
        self.xdotool("mousemove", "--window", self.window, x, y)

    def click(self, x, y):
        self.move(x, y)
        self.xdotool("click", "1")

    def picture(self):
        data = self.display.run(["import", "-window", self.window, "-depth", "8", "ppm:-"],
                                binary=True)
        return parse_ppm(data)

    def keep_picture(self, name):
        """A PNG of the window beside the test's output, for a person to look at."""
        folder = os.environ.get("MILKATOS_WINDOW_PICTURES")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.display.run(["import", "-window", self.window, os.path.join(folder, name)])

    def wait_picture(self, what, test, seconds=WAIT_SECONDS):
        return wait_for(what, lambda: (lambda p: p if test(p) else None)(self.picture()),
                        seconds, every=0.05)

    def geometry(self):
        out = self.xdotool("getwindowgeometry", self.window)
        found = re.search(r"Geometry: (\d+)x(\d+)", out)
        return int(found.group(1)), int(found.group(2))

    def quit(self):
        """Closes the game as a window manager's close does (SDL turns SIGTERM into a quit)."""
        self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(timeout=START_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the game did not stop when asked")
        errors = self.errors()
        self.stderr.close()
        if any(mark in errors for mark in SANITIZER_MARKS):
            raise Failure(f"sanitizer report:\n{errors}")
        if status != 0:
            raise Failure(f"the game stopped with status {status}:\n{errors}")
        return errors

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if not self.stderr.closed:
            self.stderr.close()
