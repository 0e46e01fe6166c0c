"""The ship file editor used like a user would: from the configuration dialog, create a
new ship from a picture of the sample fleet, pick its hit point and its phaser's origin
by clicking on the picture, save it under a name; the ship file holds the clicked
points, and the new ship is the one selected in "Ships Available"."""

import os
import shutil
import subprocess
import time

from PIL import Image

from saver import SETTINGS_KEY, set_value, wait_until, wine_path, xdo
from screen import screenshot
from test_configuration import CAPTION, REPO, keys, query, wait_for_window, window_image, windows_named


def wait_until_gone(name: str, timeout: float = 30) -> None:
    wait_until(lambda: not windows_named(name), timeout, f"the window {name!r} did not close")


def settled(window: str, timeout: float = 30) -> str:
    """Waits until the window has drawn everything (two looks alike), so that the next
    key reaches the control that has the focus then."""
    deadline = time.monotonic() + timeout
    before = window_image(window)
    while True:
        time.sleep(0.3)
        now = window_image(window)
        if now == before:
            return window
        assert time.monotonic() < deadline, "the window keeps changing"
        before = now


def geometry(window: str) -> tuple:
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def find_picture(window: str, picture: Image.Image, timeout: float = 15) -> tuple:
    """The screen place of the picture's top-left pixel inside the window, once it shows."""
    x0, y0, width, height = geometry(window)
    pixels = picture.convert("RGB").load()
    w, h = picture.size
    samples = [(x, y) for x in range(0, w, max(1, w // 6)) for y in range(0, h, max(1, h // 6))]
    # Start with the pixel most unlike the top-left one, which rules out most places at once.
    samples.sort(key=lambda p: -sum(abs(a - b) for a, b in zip(pixels[p], pixels[0, 0])))
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        shot = screenshot().crop((x0, y0, x0 + width, y0 + height)).load()
        for top in range(0, height - h + 1):
            for left in range(0, width - w + 1):
                if all(shot[left + x, top + y] == pixels[x, y] for x, y in samples):
                    return x0 + left, y0 + top
        time.sleep(0.2)
    raise AssertionError("the picker does not show the picture")


def pick(editor: str, picture: Image.Image, point: tuple) -> None:
    """Clicks `point` of the picture in the picker that is opening, and gives the editor
    the keyboard again once the picker has closed."""
    picker = wait_for_window("Select a position")
    left, top = find_picture(picker, picture)
    xdo("mousemove", str(left + point[0]), str(top + point[1]))
    xdo("click", "1")
    wait_until_gone("Select a position")
    # No window manager runs on the test display: the editor gets the keyboard from us.
    subprocess.run(["xdotool", "windowfocus", editor], capture_output=True)
    settled(editor)


def test_a_new_ship_gets_the_clicked_points_and_shows_selected(start, no_settings, tmp_path):
    fleet = tmp_path / "fleet"
    shutil.copytree(os.path.join(REPO, "fleet"), fleet)
    set_value("Ship Dir", wine_path(str(fleet)) + "\\")
    picture = Image.open(fleet / "Ships" / "Kestrel.bmp")
    width, height = picture.size
    hit = (width // 2, height // 2)
    phaser = (width - 3, height // 3)

    dialog = start("/C")
    window = settled(wait_for_window(CAPTION))
    subprocess.run(["xdotool", "windowfocus", window], capture_output=True)
    # From the folder box: browse, page tabs, Ships Used, Add, Remove, Edit, Create.
    keys(window, *["Tab"] * 7)
    xdo("key", "space")

    editor = settled(wait_for_window("Edit Ship File"))
    subprocess.run(["xdotool", "windowfocus", editor], capture_output=True)
    # The picture box has the focus; then add-picture, hit X, hit Y, the hit pick button.
    xdo("type", "--delay", "20", "Kestrel.bmp")
    keys(editor, *["Tab"] * 4)
    xdo("key", "space")
    pick(editor, picture, hit)

    # On to the phaser box: facing, shield count, transparent box, its colour (whose
    # focus does not show), its pick button, the phaser box; then the phaser's X, Y and
    # pick button.
    keys(editor, *["Tab"] * 3)
    xdo("key", "Tab")
    keys(editor, *["Tab"] * 2, "space", *["Tab"] * 3)
    xdo("key", "space")
    pick(editor, picture, phaser)

    # Enter is OK; then the name.
    xdo("key", "Return")
    prompt = settled(wait_for_window("Enter name for ship file"))
    subprocess.run(["xdotool", "windowfocus", prompt], capture_output=True)
    xdo("type", "--delay", "20", "Falcon")
    xdo("key", "Return")
    wait_until_gone("Edit Ship File")

    written = (fleet / "Ships" / "Falcon.shp").read_text()
    for line in (f"HitAtX={hit[0]}", f"HitAtY={hit[1]}", "BMPName=Kestrel.bmp", f"AtX={phaser[0]}",
                 f"AtY={phaser[1]}"):
        assert line in written.splitlines(), f"{line} not in\n{written}"

    # The new ship is the selection of "Ships Available": Add moves it to "Ships Used".
    keys(window, *["shift+Tab"] * 4, "space")
    xdo("key", "Return")
    assert dialog.ended_within(30), "OK did not close the dialog"
    assert query("Ship1", SETTINGS_KEY + r"\Ship Files") == "Falcon.shp"
