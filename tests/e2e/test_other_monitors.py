"""The scene on a desktop of two monitors side by side. Xvfb cannot place its screens
side by side, and with RANDR on Wine sees one monitor; so Xephyr runs inside a private
Xvfb with two Xinerama heads and no RANDR: 1280x720 at 0,0 (the primary) and 800x600 at
1280,0, which Wine lists as two monitors. Wine reads the monitors when its server starts,
so this display gets a prefix and a server of its own for the module's tests."""

import os
import signal
import subprocess
from pathlib import Path

import pytest

from saver import end_every_scene, mouse_to, set_value, wait_until, wait_until_unchanged, xdo
from screen import changed_box, screenshot
from test_battle import PAUSED, fleet_settings, ships_moving

MAIN = (0, 0, 1280, 720)
OTHER = (1280, 0, 2080, 600)
OTHER_MONITORS = "Other Monitors"


def start_x_server(args: list, env: dict):
    """Starts an X server that chooses its own display number; the process and ":N"."""
    read, write = os.pipe()
    server = subprocess.Popen([*args, "-displayfd", str(write), "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    assert number.isdigit(), f"{args[0]} gave no display"
    return server, ":" + number


def prepare_prefix(prefix: Path) -> None:
    """A prefix made once and kept, marked ready only once complete; a server kept alive."""
    ready = prefix / ".orvanel-prefix-ready"
    if not ready.exists():
        subprocess.run(["wineserver", "-k"], check=False)
        subprocess.run(["rm", "-rf", str(prefix)], check=True)
        prefix.mkdir(parents=True)
        subprocess.run(["wineboot", "-i"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], check=True)
        ready.touch()
    subprocess.run(["wineserver", "-p"], check=True)
    # No window manager on this display: Wine need not wait for one (as scripts/wine-env.sh).
    subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


@pytest.fixture(scope="module")
def two_monitors():
    saved = {name: os.environ.get(name) for name in ("DISPLAY", "WINEPREFIX")}
    outer, outer_display = start_x_server(["Xvfb", "-screen", "0", "2200x800x24"], os.environ)
    inner, inner_display = start_x_server(
        ["Xephyr", "+xinerama", "-extension", "RANDR", "-screen", "1280x720+0+0", "-screen", "800x600+1280+0"],
        dict(os.environ, DISPLAY=outer_display))
    os.environ["DISPLAY"] = inner_display
    os.environ["WINEPREFIX"] = str(Path(saved["WINEPREFIX"]).parent / "monitors-prefix")
    try:
        prepare_prefix(Path(os.environ["WINEPREFIX"]))
        yield
    finally:
        end_every_scene()
        subprocess.run(["wineserver", "-k"], check=False)
        for server in (inner, outer):
            server.send_signal(signal.SIGTERM)
            server.wait()
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value


@pytest.fixture
def scene_on_two_monitors(two_monitors, start):
    def _start(other_monitors: int):
        fleet_settings(2)  # black around the ships: whatever is lit is the battle
        set_value(OTHER_MONITORS, str(other_monitors), "REG_DWORD")
        mouse_to(640, 360)
        return start("/S")
    return _start


def moving_on(area):
    """ships_moving, on the part of the screen that one monitor shows."""
    return lambda previous, current: ships_moving(previous.crop(area), current.crop(area))


def watch(conditions: dict, timeout: float, saver):
    """Polls screenshots until every condition(previous, current) has held once."""
    seen = set()
    previous = screenshot()

    def all_seen():
        nonlocal previous
        assert saver.running(), f"the scene ended: {saver}"
        current = screenshot()
        seen.update(name for name, holds in conditions.items() if holds(previous, current))
        previous = current
        return seen == set(conditions)
    wait_until(all_seen, timeout, lambda: f"never seen: {set(conditions) - seen}")


def test_each_monitor_shows_a_battle_and_input_pauses_and_ends_them_all(scene_on_two_monitors):
    saver = scene_on_two_monitors(1)
    watch({"ships on the main monitor": moving_on(MAIN), "ships on the other monitor": moving_on(OTHER)}, 90, saver)

    xdo("key", "a")
    frozen = wait_until_unchanged(screenshot, lambda a, b: changed_box(a, b) is None, PAUSED, 30,
                                  "the monitors did not stop together")
    xdo("key", "b")
    watch({"the main monitor going on": lambda _, current: changed_box(frozen.crop(MAIN), current.crop(MAIN)),
           "the other going on": lambda _, current: changed_box(frozen.crop(OTHER), current.crop(OTHER))}, 30, saver)

    # The pointer moved over the other monitor ends both scenes and the program.
    mouse_to(1700, 300)
    assert saver.ended_within(15), f"the scene did not end: {saver}"


def test_with_black_the_other_monitor_stays_black_while_the_main_one_fights(scene_on_two_monitors):
    saver = scene_on_two_monitors(0)

    def black_beside_ships(previous, current):
        assert current.crop(OTHER).getbbox() is None, "the other monitor is not black"
        return ships_moving(previous.crop(MAIN), current.crop(MAIN))
    watch({"ships on the main monitor beside a black one": black_beside_ships}, 90, saver)
    for _ in range(10):
        assert screenshot().crop(OTHER).getbbox() is None, "the other monitor is not black"
