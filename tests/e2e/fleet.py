"""The sample fleet as the end-to-end tests know it: its ship files, its phaser colours,
and each ship's picture as the scene draws it on a black backdrop, to be recognised on a
screenshot."""

import configparser
import functools
import os

from PIL import Image, ImageChops, ImageOps

FLEET = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "fleet"))


def ship_files() -> list:
    """The fleet's ship files, in the order of the dialog's sorted lists."""
    return sorted((n for n in os.listdir(os.path.join(FLEET, "Ships")) if n.lower().endswith(".shp")), key=str.lower)


def _ship(name: str) -> configparser.ConfigParser:
    ini = configparser.ConfigParser()
    ini.read(os.path.join(FLEET, "Ships", name))
    return ini


def _rgb(colour: str) -> tuple:
    """A colour as ship files hold it (0x00BBGGRR, in decimal) as RGB."""
    c = int(colour)
    return (c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF)


def phaser_colours() -> set:
    return {_rgb(ini["Phaser"]["Colour"]) for ini in map(_ship, ship_files()) if ini.has_option("Phaser", "Colour")}


@functools.lru_cache(maxsize=None)
def drawn(name: str) -> tuple:
    """The ship's picture as the scene draws it on black, trimmed to what shows, facing
    either way: its transparent colour (the file's, or else the picture's top-left pixel)
    shows the backdrop."""
    ship = _ship(name)["Ship"]
    picture = Image.open(os.path.join(FLEET, "Ships", ship["BMPName"])).convert("RGB")
    if ship.get("Transparent", "1") != "0":
        key = _rgb(ship["TransparentColor"]) if "TransparentColor" in ship else picture.getpixel((0, 0))
        picture.putdata([(0, 0, 0) if p == key else p for p in picture.getdata()])
    picture = picture.crop(picture.getbbox())
    return picture, ImageOps.mirror(picture)


def _lit(image: Image.Image) -> Image.Image:
    return image.point(lambda v: 255 if v else 0).convert("L").point(lambda v: 255 if v else 0)


def ships_on_black(image: Image.Image):
    """The fleet's ships that the screen shows, left to right, when everything lit on it
    is one of them, drawn whole; otherwise (anything else lit, a ship cut by the edge or
    by an effect) None."""
    lit = _lit(image)
    columns, _ = lit.getprojection()
    found = []
    x = 0
    while 1 in columns[x:]:
        x = columns.index(1, x)
        for name in ship_files():
            if any(_shows_at(image, lit, x, picture) for picture in drawn(name)):
                found.append(name)
                x += drawn(name)[0].width
                break
        else:
            return None
    return found


def _shows_at(image: Image.Image, lit: Image.Image, left: int, picture: Image.Image) -> bool:
    """Whether `picture` shows with its left edge at column `left`, alone in its columns."""
    band = lit.crop((left, 0, left + picture.width, lit.height)).getbbox()
    if band is None or band[3] - band[1] != picture.height:
        return False
    place = (left, band[1], left + picture.width, band[3])
    return ImageChops.difference(image.crop(place), picture).getbbox() is None
