"""The hack on a private Xvfb display, seen from outside: windows the tests make,
screenshots of them, and the hack started and ended as xscreensaver would."""

import os
import pathlib
import signal
import subprocess
import time

from PIL import Image
from Xlib import X, display as xdisplay

SOURCE = pathlib.Path(os.environ.get("ORVANEL_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[3]))
HACK = os.environ.get("ORVANEL_HACK", str(SOURCE / "build" / "native" / "app" / "orvanel"))
FLEET = SOURCE / "fleet"


def wait_until(condition, seconds, what, every=0.1):
    """Polls `condition` until it gives something true, which it returns."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {seconds} s")
        time.sleep(every)


class Xvfb:
    """A private X server for one test module."""

    def __init__(self, size="800x600"):
        read, write = os.pipe()
        # -noreset: a connection made while Xvfb starts afresh after its last client
        # left would fail (see scripts/wine-env.sh).
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        self.display = xdisplay.Display(self.name)

    def close(self):
        self.display.close()
        self.process.terminate()
        self.process.wait(10)

    def make_window(self, width, height):
        screen = self.display.screen()
        window = screen.root.create_window(0, 0, width, height, 0, screen.root_depth,
                                           background_pixel=screen.black_pixel)
        window.map()
        self.display.sync()
        return window

    def picture(self, drawable, width=None, height=None):
        geometry = drawable.get_geometry()
        width, height = width or geometry.width, height or geometry.height
        raw = drawable.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (width, height), raw.data, "raw", "BGRX")


def start_hack(server, *arguments, environment=None):
    env = {**os.environ, "DISPLAY": server.name}
    env.pop("XSCREENSAVER_WINDOW", None)  # as if started from a terminal, not by xscreensaver
    env.update(environment or {})
    return subprocess.Popen([HACK, *arguments], env=env, stderr=subprocess.PIPE, text=True)


def stop_hack(hack):
    """SIGTERM, as xscreensaver ends a hack; the exit status and what it said."""
    hack.send_signal(signal.SIGTERM)
    status = hack.wait(20)
    return status, hack.stderr.read()


def lit_fraction(picture):
    """The share of pixels that are not black."""
    histogram = picture.convert("L").histogram()
    return 1 - histogram[0] / sum(histogram)


def changed_share(before, after):
    """Of the pixels lit in either picture, the share that differ: near 1 when the whole
    backdrop scrolls, far below it while ships move over a still backdrop."""
    lit = changed = 0
    for a, b in zip(before.getdata(), after.getdata()):
        if a != (0, 0, 0) or b != (0, 0, 0):
            lit += 1
            changed += a != b
    return changed / lit if lit else 0.0


def has_run_of(picture, colour, length):
    """Whether some row holds `length` pixels of exactly `colour` side by side."""
    width, height = picture.size
    pixels = picture.load()
    for y in range(height):
        run = 0
        for x in range(width):
            run = run + 1 if pixels[x, y] == colour else 0
            if run >= length:
                return True
    return False
