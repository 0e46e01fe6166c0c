"""The hack on a private Xvfb display, seen from outside: windows the tests make,
screenshots of them in the display's own pixel layout, and the hack started and ended
as xscreensaver would."""

import os
import pathlib
import signal
import subprocess
import time

from PIL import Image, ImageMath
from Xlib import X, display as xdisplay

SOURCE = pathlib.Path(os.environ.get("ORVANEL_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[3]))
HACK = os.environ.get("ORVANEL_HACK", str(SOURCE / "build" / "native" / "app" / "orvanel"))
LATE_TICKS_HOST = os.environ.get("ORVANEL_LATE_TICKS_HOST",
                                 str(SOURCE / "build" / "native" / "tests" / "app" / "late_ticks_host"))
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


def channel(value, mask):
    """An 8-bit colour value as a channel of `mask` holds it (the top bits, or repeated)."""
    shift = (mask & -mask).bit_length() - 1
    bits = bin(mask).count("1")
    wide = value >> (8 - bits) if bits <= 8 else (value << (bits - 8)) | (value >> (16 - bits))
    return wide << shift


class Xvfb:
    """A private X server with a black root window, of the given depth."""

    def __init__(self, size="800x600", depth=24):
        read, write = os.pipe()
        # -noreset: a connection made while Xvfb starts afresh after its last client
        # left would fail (see scripts/wine-env.sh). -br: a black root window, so that
        # what is lit on it was drawn.
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-br", "-screen", "0", f"{size}x{depth}",
             "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        self.display = xdisplay.Display(self.name)
        screen = self.display.screen()
        self.visual = next(visual for depths in screen.allowed_depths if depths.depth == screen.root_depth
                           for visual in depths.visuals if visual.visual_id == screen.root_visual)
        self.bits_per_pixel = next(format.bits_per_pixel for format in self.display.display.info.pixmap_formats
                                   if format.depth == screen.root_depth)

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

    def pixel(self, rgb):
        """The display's pixel value of an (r, g, b) colour."""
        masks = (self.visual.red_mask, self.visual.green_mask, self.visual.blue_mask)
        return sum(channel(value, mask) for value, mask in zip(rgb, masks))

    def fill(self, drawable, rect, rgb):
        gc = drawable.create_gc(foreground=self.pixel(rgb))
        drawable.fill_rectangle(gc, *rect)
        gc.free()
        self.display.sync()

    def picture(self, drawable, width=None, height=None):
        """What `drawable` shows, as 8-bit RGB: a channel of fewer bits repeated down, one
        of more bits cut to its top 8."""
        geometry = drawable.get_geometry()
        width, height = width or geometry.width, height or geometry.height
        raw = drawable.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
        masks = (self.visual.red_mask, self.visual.green_mask, self.visual.blue_mask)
        if self.bits_per_pixel == 32 and masks == (0xFF0000, 0xFF00, 0xFF):
            return Image.frombytes("RGB", (width, height), raw, "raw", "BGRX")
        stride = (width * self.bits_per_pixel + 31) // 32 * 4
        pixels = Image.frombytes("I", (width, height), raw, "raw", "I" if self.bits_per_pixel == 32 else "I;16",
                                 stride)

        def channel_of(mask):
            shift = (mask & -mask).bit_length() - 1
            bits = bin(mask).count("1")
            if bits >= 8:
                expression = f"(p >> {shift + bits - 8}) & 255"
            else:
                expression = f"((p >> {shift}) & {(1 << bits) - 1})"
                expression = f"(({expression}) << {8 - bits}) | (({expression}) >> {2 * bits - 8})"
            return ImageMath.eval(expression, p=pixels).convert("L")
        return Image.merge("RGB", [channel_of(mask) for mask in masks])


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


def lit_picture(server, drawable):
    """What `drawable` shows once something is drawn on it."""
    return wait_until(lambda: (lambda p: p if lit_fraction(p) > 0.005 else None)(server.picture(drawable)),
                      30, "the backdrop is drawn")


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


def most_common_colour(picture):
    return max(picture.getcolors(picture.width * picture.height))[1]
