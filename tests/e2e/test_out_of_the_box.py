"""A user with no settings key at all, out of the box: a lone orvanel.scr flies the sample
fleet built into it; after an install, the scene flies the installed fleet. The dialog
opens on the fleet the battle shows and says where the fleet will live: Cancel stores
nothing, and the first OK (sounds turned off) copies that fleet into the user's own
folder and stores it, and the battle then flies from the copy."""

import configparser
import io
import os
import random
import re
import shutil
import subprocess
from pathlib import Path

import pytest
from PIL import Image

from saver import SETTINGS_KEY, Saver, clear_settings, end_every_scene, mouse_to, wait_until, xdo
from screen import read_line, screenshot, similar
from test_battle import ships_moving, wait_for
from test_configuration import CAPTION, until_it_shows, wait_for_window
from test_installer import sample_fleet
from installer_machine import Machine

FLEET = Path(__file__).resolve().parents[2] / "fleet"
INSTALLED_FOLDER = "C:\\ProgramData\\Orvanel Screen Saver\\"
BUILT_IN_FOLDER = "<built-in fleet>\\"
INSTALLED_SCR = r"C:\windows\system32\orvanel.scr"
RUN = 32  # pixels of a hull row that identify a ship on the screen


def hull_run(picture: Image.Image, key) -> bytes:
    """The longest run of hull pixels (up to RUN) in the middle row, as RGB bytes."""
    y = picture.height // 2
    row = [picture.getpixel((x, y)) for x in range(picture.width)]
    best, start = (0, 0), None
    for x, pixel in enumerate(row + [key]):
        if pixel != key and start is None:
            start = x
        elif pixel == key and start is not None:
            best = max(best, (x - start, start))
            start = None
    length, first = best
    length = min(length, RUN)
    assert length >= 8, "the ship's middle row has too little hull to recognise"
    return bytes(c for pixel in row[first:first + length] for c in pixel)


def signatures(ships: Path) -> dict:
    """Each ship file's name -> its hull run, facing either way, as the scene draws it."""
    found = {}
    for shp in sorted(ships.glob("*.shp")):
        ini = configparser.ConfigParser()
        ini.read(shp)
        picture = Image.open(ships / ini["Ship"]["BMPName"]).convert("RGB")
        colour = ini["Ship"].getint("TransparentColor", fallback=None)
        key = picture.getpixel((0, 0)) if colour is None else (colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16)
        run = hull_run(picture, key)
        mirrored = b"".join(run[i:i + 3] for i in range(len(run) - 3, -1, -3))
        found[shp.name] = (run, mirrored)
    return found


def ships_shown(image: Image.Image, known: dict) -> set:
    """The ships of `known` whose hull shows on the screen."""
    data, width = image.tobytes(), image.width * 3
    shown = set()
    for name, runs in known.items():
        for run in runs:
            at = data.find(run)
            while at >= 0 and (at % 3 or at % width + len(run) > width):  # whole pixels of one row
                at = data.find(run, at + 1)
            if at >= 0:
                shown.add(name)
    return shown


def wait_for_battle_of(known: dict) -> set:
    """Waits until ships of `known` show and move, and returns which showed."""
    seen = wait_until(lambda: ships_shown(screenshot(), known), 60, "no ship of the fleet showed")
    wait_for(ships_moving, 30, "the ships moving")
    return seen


@pytest.fixture
def no_key_at_all():
    clear_settings()
    mouse_to(400, 300)
    yield
    clear_settings()


def test_a_lone_orvanel_scr_with_no_settings_flies_the_built_in_fleet(scr, no_key_at_all, tmp_path):
    installed = subprocess.run(["winepath", "-u", INSTALLED_FOLDER], capture_output=True, text=True).stdout.strip()
    assert installed and not Path(installed).exists(), "this test's Wine prefix has an installed fleet"
    lone = tmp_path / "orvanel.scr"
    shutil.copy(scr, lone)
    saver = Saver(str(lone), "/S")
    try:
        wait_for_battle_of(signatures(FLEET / "Ships"))
        assert saver.running()
    finally:
        saver.kill()
        end_every_scene()


@pytest.fixture(scope="module")
def installed(installer_prefix):
    """The installer's Wine prefix with the saver and its fleet installed silently."""
    installer_prefix.clean()
    assert installer_prefix.install() == 0
    yield installer_prefix
    installer_prefix.clean()


@pytest.fixture
def no_key(installed):
    """The installed prefix without any settings key (an elevated installer writes none
    for the user)."""
    installed.wine("reg", "delete", SETTINGS_KEY, "/f", check=False)
    assert not installed.key_exists(SETTINGS_KEY)
    mouse_to(400, 300)
    yield installed
    installed.wine("taskkill", "/f", "/im", "orvanel.scr", check=False)
    installed.wine("reg", "delete", SETTINGS_KEY, "/f", check=False)


def start_installed(prefix: Machine, switch: str) -> subprocess.Popen:
    return subprocess.Popen(["wine", INSTALLED_SCR, switch], env=prefix.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def own_ship(ships: Path) -> None:
    """A ship of the test's own making, whose hull no built-in ship has: seeded colours
    on a black key."""
    rng = random.Random(17)
    picture = Image.new("RGB", (160, 60))
    for x in range(8, 152):
        for y in range(16, 44):
            picture.putpixel((x, y), (rng.randrange(40, 256), rng.randrange(40, 256), rng.randrange(40, 256)))
    picture.save(ships / "Mine.bmp")
    (ships / "Mine.shp").write_text("[Ship]\r\nBMPName=Mine.bmp\r\nFacesRight=1\r\nHitAtX=80\r\nHitAtY=30\r\n"
                                    "ShieldHits=1\r\nTransparent=1\r\nTransparentColor=0\r\n")


def test_after_an_install_the_scene_flies_the_installed_fleet(no_key, tmp_path):
    ships = no_key.fleet_folder / "Ships"
    aside = tmp_path / "aside"
    aside.mkdir()
    # The installed fleet made unlike the built-in one: only a ship of our own is left.
    for shp in ships.glob("*.shp"):
        shutil.move(shp, aside / shp.name)
    own_ship(ships)
    saver = start_installed(no_key, "/S")
    try:
        assert wait_for_battle_of(signatures(ships)) == {"Mine.shp"}
        assert saver.poll() is None
    finally:
        saver.kill()
        (ships / "Mine.shp").unlink()
        (ships / "Mine.bmp").unlink()
        for shp in aside.iterdir():
            shutil.move(shp, ships / shp.name)


CLIENT = (502, 343)  # the dialog's client area at 96 DPI


def client_origin(window: str) -> tuple:
    """Where the dialog's client area lies in its X window: at its corner where a window
    manager draws the frame (a prefix that leaves windows managed), else inside the frame
    that Wine draws itself, an equal border on three sides below the caption."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                              text=True).stdout
    size = dict(line.split("=", 1) for line in geometry.split())
    border = (int(size["WIDTH"]) - CLIENT[0]) // 2
    return border, int(size["HEIGHT"]) - CLIENT[1] - border


def dialog_line(window: str, box: tuple) -> str:
    """One line of the dialog's text, read by OCR from `box` (left, top, right, bottom in
    the client area at 96 DPI): black on a light ground, scaled up."""
    shot = subprocess.run(["import", "-window", window, "png:-"], capture_output=True)
    if shot.returncode != 0:
        return ""  # not mapped yet: the caller looks again
    x, y = client_origin(window)
    return read_line(Image.open(io.BytesIO(shot.stdout)).convert("L").crop(
        (box[0] + x, box[1] + y, box[2] + x, box[3] + y)))


FOLDER_BOX = (122, 10, 455, 30)  # inside the "QELTA Folder" box, 120, 8, 337 x 24
FLEET_LINE = (14, 323, 494, 339)  # the line under the bottom rows


def query(env: dict, key: str) -> dict:
    """The values of a registry key: name -> data, as `wine reg query` prints them."""
    out = subprocess.run(["wine", "reg", "query", key], env=env, capture_output=True,
                         stdin=subprocess.DEVNULL).stdout.decode("utf-8", "replace")
    values = {}
    for line in out.splitlines():
        found = re.match(r"\s*(.+?)\s+REG_[A-Z_]+\s+(.*)$", line)
        if found:
            values[found.group(1)] = found.group(2).strip()
    return values


def own_folder(env: dict) -> tuple:
    """The user's own fleet folder in a Wine prefix: as Windows names it (in the user's
    application data), and where it lies on this disk."""
    data = subprocess.run(["wine", "cmd", "/c", "echo", "%APPDATA%"], env=env, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL).stdout.strip()
    assert data.startswith("C:\\"), data
    windows = data + "\\Orvanel Screen Saver\\"
    disk = subprocess.run(["winepath", "-u", windows], env=env, capture_output=True, text=True).stdout.strip()
    return windows, Path(disk)


def fleet_files(folder: Path) -> dict:
    """Every file of a fleet's Ships and Planets, by its path under the fleet
    ("Ships/Corsair.shp")."""
    return {p.relative_to(folder).as_posix(): p.read_bytes()
            for sub in ("Ships", "Planets") for p in (folder / sub).glob("*") if p.is_file()}


def press(window: str, button: tuple) -> None:
    """A click on a button of the dialog, given by its middle in the client area at 96 DPI."""
    x, y = client_origin(window)
    xdo("mousemove", "--window", window, str(button[0] + x), str(button[1] + y), "click", "1")


OK_BUTTON, CANCEL_BUTTON, SOUND_BUTTON = (54, 276), (139, 276), (461, 159)


def open_dialog(start, shown: str, env: dict):
    """The dialog started with `start`, once it shows the fleet folder `shown` and says
    that OK copies the fleet into the user's own folder."""
    dialog = start()
    window = wait_for_window(CAPTION)
    own, _ = own_folder(env)
    line = "OK copies this fleet to " + own[:-1]
    wait_until(lambda: similar(dialog_line(window, FOLDER_BOX), shown) > 0.8, 20,
               lambda: f"the folder box does not show {shown}: {dialog_line(window, FOLDER_BOX)!r}")
    wait_until(lambda: similar(dialog_line(window, FLEET_LINE), line) > 0.8, 20,
               lambda: f"the dialog does not say {line!r}: {dialog_line(window, FLEET_LINE)!r}")
    return dialog, window


def first_ok_keeps_the_battle(start, env: dict, shown: str) -> None:
    """Sounds off and OK in a dialog opened on `shown`, which holds the sample fleet: the
    fleet is copied into the user's own folder, which is stored with the choices, and the
    scene then flies the copy (its ships made into one of the test's own)."""
    own, copy = own_folder(env)
    assert not copy.exists(), f"{copy} is there before the first OK"
    dialog, window = open_dialog(lambda: start("/C"), shown, env)
    until_it_shows(window, lambda: press(window, SOUND_BUTTON))
    press(window, OK_BUTTON)
    assert dialog.wait(timeout=30) == 0

    main = query(env, SETTINGS_KEY)
    assert main["Ship Dir"].lower() == own.lower()
    assert (main["Allow Same"], main["Sounds On"], main["Background"]) == ("0x0", "0x0", "0x0")
    fleet = sample_fleet()
    assert fleet_files(copy) == fleet
    ships = query(env, SETTINGS_KEY + r"\Ship Files")
    planets = query(env, SETTINGS_KEY + r"\Planets")
    assert sorted("Ships/" + name for name in ships.values()) == sorted(p for p in fleet if p.endswith(".shp"))
    assert sorted("Planets/" + name for name in planets.values()) == sorted(p for p in fleet if p.startswith("Planets"))

    own_ship(copy / "Ships")
    mine = (copy / "Ships" / "Mine.shp").read_text()
    for name in ships.values():
        (copy / "Ships" / name).write_text(mine)
    scene = start("/S")
    try:
        assert wait_for_battle_of({"Mine": signatures(copy / "Ships")["Mine.shp"]}) == {"Mine"}
        assert scene.poll() is None
    finally:
        scene.kill()
        scene.wait()


def test_a_lone_orvanel_scrs_first_ok_keeps_the_built_in_fleet_in_the_users_own_folder(scr, no_key_at_all, tmp_path):
    lone = tmp_path / "orvanel.scr"
    shutil.copy(scr, lone)
    _, copy = own_folder(dict(os.environ))
    started = []

    def start(switch: str) -> subprocess.Popen:
        started.append(subprocess.Popen(["wine", str(lone), switch], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL))
        return started[-1]
    try:
        first_ok_keeps_the_battle(start, dict(os.environ), BUILT_IN_FOLDER)
    finally:
        for process in started:
            process.kill()
            process.wait()
        end_every_scene()
        shutil.rmtree(copy, ignore_errors=True)


def test_after_an_install_cancel_stores_nothing_and_the_first_ok_keeps_the_installed_fleet(no_key):
    _, copy = own_folder(no_key.env)
    try:
        dialog, window = open_dialog(lambda: start_installed(no_key, "/C"), INSTALLED_FOLDER, no_key.env)
        press(window, CANCEL_BUTTON)
        assert dialog.wait(timeout=30) == 0
        assert not no_key.key_exists(SETTINGS_KEY), "Cancel stored settings"
        assert not copy.exists(), "Cancel copied the fleet"

        first_ok_keeps_the_battle(lambda switch: start_installed(no_key, switch), no_key.env, INSTALLED_FOLDER)
        assert no_key.fleet() == sample_fleet(), "the installed fleet changed"
    finally:
        shutil.rmtree(copy, ignore_errors=True)
