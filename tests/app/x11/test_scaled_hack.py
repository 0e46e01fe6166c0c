"""The battle fitted to a large X screen: tick for tick the X host shows the battle of a
screen half the size with every pixel doubled, and the hack fits the battle to the screen
unless told -size actual."""

import os
import subprocess

import pytest
from PIL import Image, ImageChops

from hack_display import SOURCE, Xvfb, lit_fraction, start_hack, stop_hack, wait_until

CHECK = os.environ.get("ORVANEL_SCALED_CHECK", str(SOURCE / "build" / "native" / "tests" / "app" /
                                                   "orvanel_scaled_battle_check"))


def test_every_tick_shows_the_logical_battle_enlarged():
    # 2 x 2000 x 1101 and a strip of one pixel; seed 11 crosses a battle and a backdrop change.
    server = Xvfb("4001x2203")
    try:
        result = subprocess.run([CHECK, str(SOURCE), "11", "420"], env={**os.environ, "DISPLAY": server.name},
                                capture_output=True, text=True, timeout=600)
    finally:
        server.close()
    assert result.returncode == 0, result.stdout + result.stderr


def made_of_blocks(picture, k):
    """Whether every k x k block from the top-left corner is of one colour."""
    width, height = picture.size
    blocks = picture.resize((width // k, height // k), Image.NEAREST).resize((width, height), Image.NEAREST)
    return ImageChops.difference(picture, blocks).getbbox() is None


@pytest.mark.parametrize("arguments,k", [([], 2), (["-size", "fit"], 2), (["-size", "actual"], 1)])
def test_the_hack_fits_the_battle_to_a_large_screen_unless_told_otherwise(arguments, k):
    server = Xvfb("3841x2161")
    screen = server.display.screen()
    # A white root: the strip beyond the blocks is black only if the hack makes it so.
    screen.root.change_attributes(background_pixel=screen.white_pixel)
    screen.root.clear_area()
    server.display.sync()
    hack = start_hack(server, "-root", *arguments)
    try:
        # A whole 4K picture takes seconds to read back on a busy machine: a corner tells
        # first when the hack has drawn, then the whole screen is read.
        wait_until(lambda: server.picture(screen.root, 64, 64).getextrema() != ((255, 255),) * 3, 60,
                   "the hack draws on the root window")
        picture = wait_until(lambda: (lambda p: p if lit_fraction(p) < 0.5 else None)(server.picture(screen.root)),
                             60, "the star field covers the root window")
        # Single stars show every pixel as it is: a doubled battle is made of 2 x 2 blocks,
        # and the strip of one pixel beyond them stays black.
        assert made_of_blocks(picture.crop((0, 0, 3840, 2160)), 2) == (k == 2)
        if k == 2:
            assert picture.crop((3840, 0, 3841, 2161)).getbbox() is None
            assert picture.crop((0, 2160, 3841, 2161)).getbbox() is None
    finally:
        status, errors = stop_hack(hack)
        server.close()
    assert status == 0, errors
