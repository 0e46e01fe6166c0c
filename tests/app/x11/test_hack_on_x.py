"""The hack on a real X server (Xvfb), each test on a server of its own with a black
screen: in a window someone else made, as xscreensaver and its settings give it one,
it draws the battle, follows the window's size and ends cleanly on SIGTERM or when the
window is destroyed; with -root it draws on the root window, in the right colours at
every depth it can show, and says so at one it cannot."""

import signal
import subprocess
import time
import xml.etree.ElementTree as ElementTree

import pytest
from Xlib import X, XK
from Xlib.ext import xtest

from hack_display import (FLEET, LATE_TICKS_HOST, SOURCE, Xvfb, changed_share, has_run_of, lit_fraction,
                          lit_picture, most_common_colour, start_hack, stop_hack, wait_until)

# Kestrel's phaser is pure red; Wasp has no shield, so the first beam ends the battle
# and the backdrop change follows within seconds.
SHORT_BATTLE = ["-fleet", str(FLEET), "-ships", "Kestrel,Wasp"]
RED = (255, 0, 0)


@pytest.fixture()
def server():
    xvfb = Xvfb()
    yield xvfb
    xvfb.close()


def wait_for_backdrop_change(server, window):
    """A backdrop change moves everything lit (the ships alone move far less of it);
    then the next pair enters over a still backdrop again."""
    before = server.picture(window)
    wait_until(lambda: changed_share(before, server.picture(window)) > 0.9, 60, "the backdrop changes")

    def share_of_change():  # across several ticks: a scroll moves on each
        earlier = server.picture(window)
        time.sleep(0.2)
        return changed_share(earlier, server.picture(window))
    wait_until(lambda: share_of_change() < 0.5, 30, "the backdrop change completes", every=0.05)


def test_in_a_given_window_the_battle_plays_its_beam_and_its_backdrop_change(server):
    window = server.make_window(480, 300)
    hack = start_hack(server, "-window-id", str(window.id), *SHORT_BATTLE)
    try:
        first = lit_picture(server, window)
        wait_until(lambda: server.picture(window) != first, 30, "the ships move")
        wait_until(lambda: has_run_of(server.picture(window), RED, 12), 60, "Kestrel's red beam appears")
        wait_for_backdrop_change(server, window)
    finally:
        status, errors = stop_hack(hack)
    assert status == 0, errors
    assert errors == ""
    # SIGTERM ends the hack, not the window it was given.
    assert window.get_geometry().width == 480


def test_as_xscreensavers_settings_preview_it(server):
    # Their command line is the one of the hack's settings file, with the preview's
    # window added, which they also name in XSCREENSAVER_WINDOW.
    command = ElementTree.parse(SOURCE / "app" / "x11" / "orvanel.xml").getroot().find("command").get("arg")
    window = server.make_window(320, 240)
    preview = f"0x{window.id:X}"
    hack = start_hack(server, *command.split(), "--window-id", preview, environment={"XSCREENSAVER_WINDOW": preview})
    try:
        first = lit_picture(server, window)
        wait_until(lambda: server.picture(window) != first, 30, "the ships move in the preview")
        # The window, not the root window that --root names.
        assert lit_fraction(server.picture(server.display.screen().root).crop((320, 0, 800, 600))) == 0
    finally:
        status, errors = stop_hack(hack)
    assert (status, errors) == (0, "")


def test_it_follows_the_window_when_it_grows(server):
    window = server.make_window(320, 200)
    hack = start_hack(server, "-window-id", hex(window.id), *SHORT_BATTLE)
    try:
        lit_picture(server, window)
        window.configure(width=640, height=400)
        server.display.sync()
        # Stars in the part that was not there before: the battle started anew at 640x400.
        wait_until(lambda: lit_fraction(server.picture(window).crop((330, 210, 640, 400))) > 0.005, 30,
                   "the grown part is drawn")
    finally:
        status, errors = stop_hack(hack)
    assert status == 0, errors


# xscreensaver may destroy its window just before or after it sends SIGTERM, or not
# send it at all. Where the two meet matters to a few milliseconds: each order is tried
# a few times (the hack used to report the window's end in about one try in six).
@pytest.mark.parametrize("ending,tries", [(["destroy", "SIGTERM"], 8), (["SIGTERM", "destroy"], 8), (["destroy"], 1)],
                         ids=["destroyed, then SIGTERM", "SIGTERM, then destroyed", "destroyed alone"])
def test_a_window_destroyed_under_it_ends_it_quietly(server, ending, tries):
    for _ in range(tries):
        window = server.make_window(320, 200)
        hack = start_hack(server, "-window-id", str(window.id), *SHORT_BATTLE)
        try:
            lit_picture(server, window)
            for step in ending:
                if step == "destroy":
                    window.destroy()
                    server.display.flush()
                else:
                    hack.send_signal(signal.SIGTERM)
            status = hack.wait(20)
        finally:
            hack.kill()
        assert (status, hack.stderr.read()) == (0, "")


def test_sigterm_ends_it_at_once_when_every_tick_runs_late(server):
    window = server.make_window(64, 64)
    # The leak check of a sanitized build would add its own time to the end.
    host = subprocess.Popen([LATE_TICKS_HOST, str(window.id)], env={"DISPLAY": server.name,
                                                                     "ASAN_OPTIONS": "detect_leaks=0"},
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        assert host.stdout.readline() == "ticking\n"
        sent = time.monotonic()
        host.send_signal(signal.SIGTERM)
        status = host.wait(10)
        ended_after = time.monotonic() - sent
    finally:
        host.kill()
    assert (status, host.stderr.read()) == (0, "")
    assert ended_after < 0.2


def own_window(server):
    """The window the hack made for itself, once it is mapped."""
    def mapped():
        for child in server.display.screen().root.query_tree().children:
            if child.get_wm_name() == "Orvanel" and child.get_attributes().map_state == X.IsViewable:
                return child
        return None
    return wait_until(mapped, 30, "the hack maps its window")


def still_for(server, window, view, seconds):
    """What `view` of the window shows when it stays the same for `seconds` (a battle
    that runs changes at least once in 20 of its 50 ms ticks), else None."""
    first = view(server.picture(window))
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        time.sleep(0.2)
        if view(server.picture(window)) != first:
            return None
    return first


def expose(server, window):
    """Covers the window and uncovers it: it must paint itself again, all of it."""
    geometry = window.get_geometry()
    cover = server.make_window(geometry.width, geometry.height)
    cover.destroy()
    server.display.sync()


def test_the_frame_rate_leaves_no_copies_behind_when_the_backdrop_scrolls():
    # Only a change that scrolls up or right carries the text into the window; each
    # change picks its direction at random, so the check holds after three of them.
    server = Xvfb(size="480x320")
    hack = start_hack(server, "-fps", *SHORT_BATTLE)
    try:
        window = own_window(server)
        width, height = window.get_geometry().width, window.get_geometry().height
        text_place = (0, height - 24, 80, height)  # "NN fps" at the bottom left corner

        def outside_the_text(picture):
            picture = picture.copy()
            picture.paste((0, 0, 0), text_place)
            return picture
        space = server.display.keysym_to_keycode(XK.XK_space)
        # Keys pause the battle only once it runs.
        first = lit_picture(server, window)
        wait_until(lambda: server.picture(window) != first, 30, "the ships move")
        for _ in range(3):
            wait_for_backdrop_change(server, window)
            # Any key pauses the battle (and resumes it): the window is still, and a
            # repaint from the picture changes nothing but the text.
            for kind in (X.KeyPress, X.KeyRelease):
                xtest.fake_input(server.display, kind, space)
            server.display.sync()
            still = wait_until(lambda: still_for(server, window, outside_the_text, 1.5), 10, "the battle pauses")
            expose(server, window)
            wait_until(lambda: outside_the_text(server.picture(window)) == still, 10,
                       "the window shows what it showed before, painted afresh")
            for kind in (X.KeyPress, X.KeyRelease):
                xtest.fake_input(server.display, kind, space)
            server.display.sync()
    finally:
        status, errors = stop_hack(hack)
        server.close()
    assert (status, errors) == (0, "")
    assert (width, height) == (360, 240)


# Without -fleet: the installed fleet, or the one built into the hack.
def test_on_the_root_window_with_the_fleet_out_of_the_box(server):
    root = server.display.screen().root
    hack = start_hack(server, "-root", "-ships", "Kestrel,Wasp")
    try:
        first = lit_picture(server, root)
        # Stars all over, not a corner.
        for box in ((0, 0, 400, 300), (400, 0, 800, 300), (0, 300, 400, 600), (400, 300, 800, 600)):
            assert lit_fraction(first.crop(box)) > 0.002, box
        wait_until(lambda: server.picture(root) != first, 30, "the ships move on it")
    finally:
        status, errors = stop_hack(hack)
    assert status == 0, errors


# Colours that each depth holds exactly, painted on the desktop before the hack takes
# it for its backdrop. Beams add their colour: the desktop stays black around them.
DESKTOP = [((0, 0, 60, 60), (0x80, 0x40, 0x20)), ((740, 0, 800, 60), (0x20, 0xC0, 0x60)),
           ((0, 540, 60, 600), (0x00, 0x00, 0xFF)), ((740, 540, 800, 600), (0xF8, 0xFC, 0xF8))]


@pytest.mark.parametrize("depth", [16, 24, 30])
def test_at_each_depth_the_battle_shows_in_its_colours(depth):
    server = Xvfb(depth=depth)
    try:
        root = server.display.screen().root
        for box, colour in DESKTOP:
            server.fill(root, (box[0], box[1], box[2] - box[0], box[3] - box[1]), colour)
        painted = [most_common_colour(server.picture(root).crop(box)) for box, _ in DESKTOP]
        if depth != 16:
            assert painted == [colour for _, colour in DESKTOP]
        hack = start_hack(server, "-root", "-backdrop", "desktop", *SHORT_BATTLE)
        try:
            lit_picture(server, root)
            # A ship may pass over a corner for a while.
            wait_until(lambda: [most_common_colour(server.picture(root).crop(box)) for box, _ in DESKTOP] == painted,
                       30, "the desktop's colours show again")
            wait_until(lambda: has_run_of(server.picture(root), RED, 12), 60, "Kestrel's red beam appears")
        finally:
            status, errors = stop_hack(hack)
        assert (status, errors) == (0, "")
    finally:
        server.close()


@pytest.mark.parametrize("arguments", [["-root"], []], ids=["root window", "own window"])
def test_a_display_of_colour_maps_gets_one_message_and_status_1(arguments):
    server = Xvfb(depth=8)  # PseudoColor
    try:
        hack = start_hack(server, *arguments)
        assert hack.wait(20) == 1
        errors = hack.stderr.read()
    finally:
        server.close()
    assert errors == "orvanel: cannot draw on a PseudoColor visual of depth 8: the hack draws on TrueColor visuals only\n"


@pytest.mark.parametrize("arguments,message", [
    (["-backdrop", "stars"], "-backdrop is space, desktop or black"),
    (["-window-id", "0x7fffff0"], "there is no window 0x7fffff0"),
    (["-fleet", "/nonexistent"], "the fleet folder /nonexistent does not exist"),
])
def test_what_it_cannot_do_it_says_and_exits_with_1(server, arguments, message):
    hack = start_hack(server, *arguments)
    assert hack.wait(20) == 1
    assert message in hack.stderr.read()


def wake_ups(pid):
    """How often the hack's loop has gone to sleep in the kernel so far."""
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("voluntary_ctxt_switches"))


def wake_ups_over(pid, seconds):
    before = wake_ups(pid)
    time.sleep(seconds)
    return wake_ups(pid) - before


def test_it_sleeps_while_its_window_is_unmapped_or_covered_and_goes_on_when_shown(server):
    window = server.make_window(320, 200)
    hack = start_hack(server, "-window-id", str(window.id), *SHORT_BATTLE)
    # Awake, every 50 ms tick wakes it: ten in half a second. Asleep, nothing but a
    # look at the display's power now and then.
    asleep = lambda: wake_ups_over(hack.pid, 0.5) < 4  # noqa: E731
    awake = lambda: wake_ups_over(hack.pid, 0.5) >= 8  # noqa: E731
    try:
        first = lit_picture(server, window)
        wait_until(lambda: server.picture(window) != first, 30, "the ships move")
        cover = server.make_window(400, 300)
        wait_until(asleep, 20, "covered whole, it sleeps")
        cover.destroy()
        server.display.sync()
        wait_until(awake, 20, "uncovered, it wakes")

        window.unmap()
        server.display.sync()
        wait_until(asleep, 20, "unmapped, it sleeps")
        window.map()
        server.display.sync()
        wait_until(awake, 20, "mapped, it wakes")
        shown = lit_picture(server, window)
        wait_until(lambda: server.picture(window) != shown, 30, "the ships move on")
    finally:
        status, errors = stop_hack(hack)
    assert (status, errors) == (0, "")
