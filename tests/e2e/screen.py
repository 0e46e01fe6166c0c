"""What a user sees on the X display that Wine draws on: screenshots, the text the
scene shows (found by its colour, read by OCR), and whether the pointer is visible."""

import ctypes
import ctypes.util
import difflib
import io
import subprocess
from dataclasses import dataclass

from PIL import Image, ImageOps

# The four colours the error text may take, as RGB.
TEXT_COLOURS = {(255, 0, 0): "red", (255, 255, 0): "yellow", (0, 255, 0): "lime", (0, 255, 255): "aqua"}


def screenshot() -> Image.Image:
    png = subprocess.run(["import", "-window", "root", "png:-"], check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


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


def read_text(image: Image.Image, blob: Blob) -> str:
    """OCR of the lit area: black text on white, scaled up so that a 13-pixel font reads."""
    margin = 6
    crop = image.crop((blob.left - margin, blob.top - margin, blob.right + margin, blob.bottom + margin))
    grey = crop.convert("L").point(lambda v: 0 if v else 255)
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
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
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
