"""The battle as a user sees it: the real orvanel.scr /S with the sample fleet, watched
through screenshots. Every wait polls the screen with a generous timeout."""

import configparser
import os
import subprocess
import time

import pytest
from PIL import Image, ImageChops

from saver import SETTINGS_KEY, clear_settings, create_key, mouse_to, set_value, wine_path, xdo
from screen import screenshot

FLEET = os.path.join(os.path.dirname(__file__), "..", "..", "fleet")
BATTLE_TIMEOUT = 300  # seconds: a long battle of shield hits takes about a minute at 20 ticks a second


def fleet_settings(background: int) -> None:
    """Points the saver at the sample fleet, every ship and planet listed."""
    clear_settings()
    set_value("Ship Dir", wine_path(os.path.abspath(FLEET)))
    set_value("Background", str(background), "REG_DWORD")
    for subkey, prefix, folder, ext in (("Ship Files", "Ship", "Ships", ".shp"), ("Planets", "Planet", "Planets", ".bmp")):
        create_key(SETTINGS_KEY + "\\" + subkey)
        names = sorted(n for n in os.listdir(os.path.join(FLEET, folder)) if n.lower().endswith(ext))
        for i, name in enumerate(names, 1):
            set_value(f"{prefix}{i}", name, key=SETTINGS_KEY + "\\" + subkey)


def phaser_colours() -> set:
    """The fleet's phaser colours as RGB (ship files hold 0x00BBGGRR as decimal)."""
    colours = set()
    ships = os.path.join(FLEET, "Ships")
    for name in os.listdir(ships):
        if name.endswith(".shp"):
            ini = configparser.ConfigParser()
            ini.read(os.path.join(ships, name))
            if ini.has_option("Phaser", "Colour"):
                c = int(ini["Phaser"]["Colour"])
                colours.add((c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF))
    return colours


def changed_box(a: Image.Image, b: Image.Image):
    """The bounding box of the pixels that differ, or None."""
    return ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0).getbbox()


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
    lies in a band of rows well under half the screen."""
    box = changed_box(previous, current)
    return box is not None and box[2] - box[0] < current.width * 0.6 and box[3] - box[1] < current.height * 0.5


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
    time.sleep(0.3)  # the key reaches the scene through Wine's queue
    frozen = screenshot()
    time.sleep(1.0)  # the condition itself: a second later the picture is still the same
    assert changed_box(frozen, screenshot()) is None, "the picture moved while paused"
    xdo("key", "b")
    wait_for(lambda _, current: changed_box(frozen, current) is not None, 20, "the scene to go on")
    assert saver.running()


def test_the_black_backdrop_is_black_around_the_ships(battle):
    battle(2)
    shown = wait_for(ships_moving, 60, "ships entering")
    black = Image.new("RGB", shown.size)
    assert 0 < lit_rows(shown, black) < shown.height * 0.5, "the backdrop is not black around the ships"


@pytest.fixture
def desktop_picture(tmp_path):
    """A known picture in a window over the whole screen: the desktop that Wine captures."""
    width, height = screenshot().size
    picture = tmp_path / "desktop.png"
    subprocess.run(["convert", "-size", f"{width}x{height}", "gradient:#2060c0-#c06020", str(picture)], check=True)
    viewer = subprocess.Popen(["display", "-geometry", "+0+0", "-borderwidth", "0", "-immutable", str(picture)])
    expected = Image.open(picture).convert("RGB")
    try:
        wait_for(lambda _, current: changed_box(expected, current) is None, 30, "the known picture on the screen")
        yield expected
    finally:
        viewer.kill()
        viewer.wait()


def test_the_desktop_backdrop_shows_the_desktop_under_the_ships(battle, desktop_picture):
    battle(1)
    shown = wait_for(ships_moving, 60, "ships entering")
    assert 0 < lit_rows(shown, desktop_picture) < shown.height * 0.5, "the desktop does not show behind the battle"
