"""The battle as a user sees it: the real orvanel.scr /S with the sample fleet, watched
through screenshots. Every wait polls the screen with a generous timeout."""

import os
import time

import pytest
from PIL import Image, ImageChops

from fleet import FLEET, phaser_colours, ships_on_black
from saver import clear_settings, known_desktop, mouse_to, wait_until, wait_until_unchanged, wine_path, \
    write_settings, xdo
from screen import changed_box, screenshot

BATTLE_TIMEOUT = 300  # seconds: a long battle of shield hits takes about a minute at 20 ticks a second
# The longest a running battle holds its picture still is the pause between two attacks,
# one second; a picture that stays the same longer than this is a paused scene.
PAUSED = 3.0


def fleet_settings(background: int) -> None:
    """Points the saver at the sample fleet, every ship and planet listed."""
    keys = {"": {"Ship Dir": wine_path(os.path.abspath(FLEET)), "Background": background}}
    for subkey, prefix, folder, ext in (("Ship Files", "Ship", "Ships", ".shp"), ("Planets", "Planet", "Planets", ".bmp")):
        names = sorted(n for n in os.listdir(os.path.join(FLEET, folder)) if n.lower().endswith(ext))
        keys[subkey] = {f"{prefix}{i}": name for i, name in enumerate(names, 1)}
    write_settings(keys)


def lit_rows(image: Image.Image, reference: Image.Image):
    """How many rows, from the first to the last, hold a pixel that differs from `reference`."""
    box = changed_box(image, reference)
    return 0 if box is None else box[3] - box[1]


def wait_for(condition, timeout, what):
    """Polls screenshots until condition(previous, current) holds; returns the current one."""
    deadline = time.monotonic() + timeout
    previous = screenshot()
    while time.monotonic() < deadline:
        current = screenshot()
        if condition(previous, current):
            return current
        previous = current
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def ships_moving(previous, current) -> bool:
    """Something changed on the screen, but not all of it: a ship, not a scrolling backdrop.
    The ships fly at any height, the shorter centred on the taller, so what they change
    lies in a band of rows well under half the screen; and a ship has many colours, where
    the text of unusable settings has one."""
    box = changed_box(previous, current)
    return (box is not None and box[2] - box[0] < current.width * 0.6 and box[3] - box[1] < current.height * 0.5
            and len(current.crop(box).getcolors(maxcolors=1 << 16)) > 8)


@pytest.fixture
def battle(start):
    mouse_to(400, 300)
    launched = []

    def _battle(background: int):
        fleet_settings(background)
        saver = start("/S")
        launched.append(saver)
        return saver

    yield _battle
    clear_settings()


def test_ships_fight_and_after_the_backdrop_change_the_next_pair_enters(battle):
    saver = battle(0)
    first = wait_for(ships_moving, 60, "ships entering")
    colours = phaser_colours()

    def beam(previous, current):
        new = ImageChops.difference(previous, current).convert("L").point(lambda v: 255 if v else 0)
        hits = sum(1 for p, changed in zip(current.getdata(), new.getdata()) if changed and p in colours)
        return hits >= 60  # a beam is a line hundreds of pixels long
    wait_for(beam, BATTLE_TIMEOUT, "a beam in one of the fleet's phaser colours")

    def scrolling(previous, current):
        box = changed_box(previous, current)
        return box is not None and box[2] - box[0] > current.width * 0.9 and box[3] - box[1] > current.height * 0.9
    wait_for(scrolling, BATTLE_TIMEOUT, "the backdrop change")

    after = wait_for(ships_moving, 60, "the next pair entering over the new backdrop")
    assert lit_rows(first, after) > after.height * 0.5, "the backdrop did not change"
    assert saver.running()


def test_a_key_freezes_the_picture_and_the_next_key_resumes_it(battle):
    saver = battle(2)
    wait_for(ships_moving, 60, "ships entering")
    xdo("key", "a")
    frozen = wait_until_unchanged(screenshot, lambda a, b: changed_box(a, b) is None, PAUSED, 30,
                                  "the picture did not stop")
    xdo("key", "b")
    wait_for(lambda _, current: changed_box(frozen, current) is not None, 20, "the scene to go on")
    assert saver.running()


def test_the_black_backdrop_is_black_around_the_ships(battle):
    battle(2)
    wait_until(lambda: ships_on_black(screenshot()), 60, "no screen showed the fleet's ships alone on black")


@pytest.fixture
def desktop_picture(tmp_path):
    with known_desktop(tmp_path) as picture:
        yield picture


def test_the_desktop_backdrop_shows_the_desktop_under_the_ships(battle, desktop_picture):
    battle(1)
    shown = wait_for(ships_moving, 60, "ships entering")
    assert 0 < lit_rows(shown, desktop_picture) < shown.height * 0.5, "the desktop does not show behind the battle"
