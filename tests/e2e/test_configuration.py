"""The configuration dialog, used with the keyboard like a user would: choose the sample
fleet's folder, move ships to "Ships Used", sounds off, the black backdrop, OK; the
settings are then in the registry and the scene runs with them."""

import os
import subprocess
import time

from saver import SETTINGS_KEY, wait_until, wine_path, xdo
from screen import TEXT_COLOURS, lit_area, screenshot

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CAPTION = "Orvanel Screen Saver Properties"
SCENE_CAPTION = "OrvanelScreenSaver"


def windows_named(name: str) -> list:
    """The X windows whose name holds `name`."""
    return subprocess.run(["xdotool", "search", "--name", name], capture_output=True, text=True).stdout.split()


def wait_for_window(name: str, timeout: float = 30) -> str:
    return wait_until(lambda: windows_named(name), timeout, f"no window called {name!r} appeared")[0]


def window_image(window: str) -> bytes:
    return subprocess.run(["import", "-window", window, "rgb:-"], capture_output=True).stdout


def until_it_shows(window: str, action, timeout: float = 5) -> None:
    """Does `action` and waits until the window shows its effect (the focus moves, a
    list fills, a button turns), so each step starts where the last one ended. Some
    steps show nothing (the focus entering an empty list): the wait then ends after
    `timeout`, and the registry tells at the end whether every step took effect."""
    before = window_image(window)
    action()
    deadline = time.monotonic() + timeout
    while window_image(window) == before and time.monotonic() < deadline:
        time.sleep(0.1)


def keys(window: str, *names: str) -> None:
    for name in names:
        until_it_shows(window, lambda: xdo("key", name))


def query(name: str, key: str = SETTINGS_KEY) -> str:
    """The data of one registry value, as `wine reg query` prints it."""
    out = subprocess.run(["wine", "reg", "query", key, "/v", name], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if line.strip().startswith(name):
            return line.strip()[len(name):].split(None, 1)[1].strip()
    raise AssertionError(f"{name} is not stored:\n{out}")


def first_ships(fleet: str, count: int) -> list:
    # The available list is sorted; the sample fleet's names differ in their first letters.
    names = sorted((n for n in os.listdir(os.path.join(fleet, "Ships")) if n.endswith(".shp")), key=str.lower)
    return names[:count]


def test_the_dialog_saves_what_the_user_chose_and_the_scene_runs_with_it(start, no_settings):
    fleet = os.path.join(REPO, "fleet")
    folder = wine_path(fleet)
    dialog = start("/C")
    window = wait_for_window(CAPTION)
    # No window manager runs on the test display: give the dialog the keyboard directly,
    # then click into the folder box (the X window is the client area; the box's middle
    # is at 288, 20). The program checks the folder box whenever it becomes active, so
    # it must be active before the typing starts; the click comes after the activation.
    subprocess.run(["xdotool", "windowfocus", window], capture_output=True)
    until_it_shows(window, lambda: xdo("mousemove", "--window", window, "288", "20", "click", "1"))

    # Leaving the folder box fills the lists.
    until_it_shows(window, lambda: xdo("type", "--delay", "20", folder))
    # Tab order: folder box, browse, page tabs, Ships Used, four buttons, Ships Available.
    # The first two ships: a battle needs two, as two ships the same stays off.
    keys(window, *["Tab"] * 8, "End", "Home", "shift+Down")
    # Back to the Add button, which moves the selected ships to "Ships Used".
    keys(window, *["shift+Tab"] * 4, "space")
    # On to the sound button (past the rest of the page, About and two ships the same).
    keys(window, *["Tab"] * 9, "space")
    # The backdrop box: its last picture is black. Enter is OK.
    keys(window, "Tab", "End")
    xdo("key", "Return")

    assert dialog.ended_within(30), "OK did not close the dialog"
    assert query("Ship Dir").lower() == (folder + "\\").lower()
    ships = SETTINGS_KEY + r"\Ship Files"
    assert [query("Ship1", ships), query("Ship2", ships)] == first_ships(fleet, 2)
    assert query("Sounds On") == "0x0"
    assert query("Background") == "0x2"
    assert query("Allow Same") == "0x0"

    # The scene reads these settings and finds nothing wrong: no error text shows.
    scene = start("/S")
    wait_for_window(SCENE_CAPTION)
    deadline = time.monotonic() + 4
    while time.monotonic() < deadline:
        blob = lit_area(screenshot())
        assert blob is None or not blob.colours <= set(TEXT_COLOURS), "the scene shows an error text"
        time.sleep(0.2)
    assert scene.running()
