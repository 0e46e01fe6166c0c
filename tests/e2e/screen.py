"""What a user sees on the X display that Wine draws on: screenshots, the text the
scene shows (found by its colour, read by OCR), and whether the pointer is visible."""

import ctypes
import ctypes.util
import difflib
import io
import subprocess
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageOps

# The four colours the error text may take, as RGB.
TEXT_COLOURS = {(255, 0, 0): "red", (255, 255, 0): "yellow", (0, 255, 0): "lime", (0, 255, 255): "aqua"}


class _XImage(ctypes.Structure):
    """The head of Xlib's XImage, up to the fields read here."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def _xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(_XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    return x11


_X11 = _xlib()
_ALL_PLANES = (1 << 64) - 1
_Z_PIXMAP = 2


def screenshot() -> Image.Image:
    """The whole screen as the X server holds it (what `import -window root` gives, in a
    fraction of its time, so that polling loops look often)."""
    display = _X11.XOpenDisplay(None)
    assert display, "no X display"
    try:
        screen = _X11.XDefaultScreen(display)
        width, height = _X11.XDisplayWidth(display, screen), _X11.XDisplayHeight(display, screen)
        image = _X11.XGetImage(display, _X11.XDefaultRootWindow(display), 0, 0, width, height,
                               _ALL_PLANES, _Z_PIXMAP)
        assert image, "XGetImage failed"
        try:
            c = image.contents
            assert c.bits_per_pixel == 32 and c.byte_order == 0, "expected a 24-bit little-endian screen"
            data = ctypes.string_at(c.data, c.bytes_per_line * c.height)
            return Image.frombytes("RGB", (c.width, c.height), data, "raw", "BGRX", c.bytes_per_line, 1)
        finally:
            _X11.XDestroyImage(image)
    finally:
        _X11.XCloseDisplay(display)


@dataclass(frozen=True)
class Blob:
    """The bounding box of everything that is not black, and its colours."""
    left: int
    top: int
    right: int  # exclusive
    bottom: int  # exclusive
    colours: frozenset

    @property
    def place(self):
        return (self.left, self.top)


def lit_area(image: Image.Image):
    """The non-black part of the screen, or None when the screen is black."""
    box = image.point(lambda v: 255 if v else 0).convert("L").point(lambda v: 255 if v else 0).getbbox()
    if box is None:
        return None
    crop = image.crop(box)
    colours = frozenset(c for _, c in crop.getcolors(maxcolors=1 << 16) if c != (0, 0, 0))
    return Blob(*box, colours)


def changed_box(a: Image.Image, b: Image.Image):
    """The bounding box of the pixels that differ, however little, or None."""
    return ImageChops.difference(a, b).point(lambda v: 255 if v else 0).convert("L").getbbox()


def read_text(image: Image.Image, blob: Blob) -> str:
    """OCR of the lit area, as black text on white."""
    margin = 6
    crop = image.crop((blob.left - margin, blob.top - margin, blob.right + margin, blob.bottom + margin))
    return read_line(crop.convert("L").point(lambda v: 0 if v else 255))


def read_line(grey: Image.Image) -> str:
    """OCR of one line of dark text on a light ground, scaled up so that a 13-pixel font reads."""
    big = grey.resize((grey.width * 4, grey.height * 4), Image.NEAREST)
    big = ImageOps.expand(big, border=20, fill=255)
    buf = io.BytesIO()
    big.save(buf, format="PNG")
    out = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "7"], input=buf.getvalue(),
                         capture_output=True, check=True).stdout.decode("utf-8", "replace")
    return " ".join(out.split())


def similar(a: str, b: str) -> float:
    return difflib.SequenceMatcher(None, a.lower(), b.lower()).ratio()


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def pointer_visible() -> bool:
    """True when the X server's current cursor has at least one opaque pixel."""
    x11 = _X11
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    assert display, "no X display"
    try:
        image = xfixes.XFixesGetCursorImage(display)
        assert image, "XFixes gave no cursor image"
        try:
            c = image.contents
            return any(c.pixels[i] >> 24 for i in range(c.width * c.height))
        finally:
            x11.XFree(image)
    finally:
        x11.XCloseDisplay(display)
