"""The configuration dialog, used with the keyboard like a user would: choose the sample
fleet's folder, move ships to "Ships Used", sounds off, the black backdrop, OK; the
settings are then in the registry and the scene shows what was chosen."""

import os
import subprocess
import time

from fleet import FLEET, ship_files, ships_on_black
from saver import SETTINGS_KEY, known_desktop, outcome, wait_until, wine, wine_path, x_search, xdo
from screen import screenshot

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CAPTION = "Orvanel Screen Saver Properties"
SCENE_CAPTION = "OrvanelScreenSaver"


def windows_named(name: str) -> list:
    """The X windows whose name holds `name`."""
    return x_search("--name", name)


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
    done = wine("reg", "query", key, "/v", name)
    for line in done.stdout.decode().splitlines():
        if line.strip().startswith(name):
            return line.strip()[len(name):].split(None, 1)[1].strip()
    raise AssertionError(f"{name} is not stored: {outcome(done)}")


def test_the_dialog_saves_what_the_user_chose_and_the_scene_shows_it(start, no_settings, tmp_path):
    folder = wine_path(FLEET)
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
    # The available list is sorted as the fleet's files are.
    chosen = ship_files()[:2]
    assert [query("Ship1", ships), query("Ship2", ships)] == chosen
    assert query("Sounds On") == "0x0"
    assert query("Background") == "0x2"
    assert query("Allow Same") == "0x0"

    # The scene shows what was chosen: those two ships and nothing else on a black
    # backdrop, over a desktop that the desktop backdrop would show and the star field
    # would cover.
    seen = {"last": None}

    def the_chosen_pair():
        seen["last"] = ships_on_black(screenshot())
        return seen["last"] is not None and sorted(seen["last"]) == chosen

    with known_desktop(tmp_path):
        scene = start("/S")
        wait_until(the_chosen_pair, 90, lambda: f"the scene did not show {chosen} alone on black: {seen['last']}")
    assert scene.running(), scene
