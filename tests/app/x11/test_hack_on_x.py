"""The hack on a real X server (Xvfb): in a window someone else made, as xscreensaver
gives it one, it draws the battle, follows the window's size and ends cleanly on
SIGTERM; with -root it draws on the root window."""

import pytest

from hack_display import (FLEET, Xvfb, changed_share, has_run_of, lit_fraction, start_hack, stop_hack,
                          wait_until)

# Kestrel's phaser is pure red; Wasp has no shield, so the first beam ends the battle
# and the backdrop change follows within seconds.
SHORT_BATTLE = ["-fleet", str(FLEET), "-ships", "Kestrel,Wasp"]
RED = (255, 0, 0)


@pytest.fixture(scope="module")
def server():
    xvfb = Xvfb()
    yield xvfb
    xvfb.close()


def test_in_a_given_window_the_battle_plays_its_beam_and_its_backdrop_change(server):
    window = server.make_window(480, 300)
    hack = start_hack(server, "-window-id", str(window.id), *SHORT_BATTLE)
    try:
        first = wait_until(lambda: (lambda p: p if lit_fraction(p) > 0.005 else None)(server.picture(window)),
                           30, "the backdrop is drawn")
        wait_until(lambda: server.picture(window) != first, 30, "the ships move")
        wait_until(lambda: has_run_of(server.picture(window), RED, 12), 60, "Kestrel's red beam appears")

        # The backdrop change scrolls everything lit; then the next pair enters over
        # a still backdrop again.
        def share_of_change():
            before = server.picture(window)
            return changed_share(before, server.picture(window)), before
        wait_until(lambda: share_of_change()[0] > 0.9, 60, "the backdrop scrolls", every=0.02)
        wait_until(lambda: share_of_change()[0] < 0.5, 30, "the backdrop change completes", every=0.05)
    finally:
        status, errors = stop_hack(hack)
    assert status == 0, errors
    assert errors == ""
    # SIGTERM ends the hack, not the window it was given.
    assert window.get_geometry().width == 480


def test_it_follows_the_window_when_it_grows(server):
    window = server.make_window(320, 200)
    hack = start_hack(server, "-window-id", hex(window.id), *SHORT_BATTLE)
    try:
        wait_until(lambda: lit_fraction(server.picture(window)) > 0.005, 30, "the backdrop is drawn")
        window.configure(width=640, height=400)
        server.display.sync()
        # Stars in the part that was not there before: the battle started anew at 640x400.
        wait_until(lambda: lit_fraction(server.picture(window).crop((330, 210, 640, 400))) > 0.005, 30,
                   "the grown part is drawn")
    finally:
        status, errors = stop_hack(hack)
    assert status == 0, errors


# Without -fleet: the installed fleet, or the one built into the hack.
def test_on_the_root_window_with_the_fleet_out_of_the_box(server):
    root = server.display.screen().root
    hack = start_hack(server, "-root", "-ships", "Kestrel,Wasp")
    try:
        first = wait_until(lambda: (lambda p: p if lit_fraction(p) > 0.005 else None)(server.picture(root)),
                           30, "the backdrop covers the root window")
        wait_until(lambda: server.picture(root) != first, 30, "the ships move on it")
    finally:
        status, errors = stop_hack(hack)
    assert status == 0, errors


@pytest.mark.parametrize("arguments,message", [
    (["-backdrop", "stars"], "-backdrop is space, desktop or black"),
    (["-window-id", "0x7fffff0"], "there is no window 0x7fffff0"),
    (["-fleet", "/nonexistent"], "the fleet folder /nonexistent does not exist"),
])
def test_what_it_cannot_do_it_says_and_exits_with_1(server, arguments, message):
    hack = start_hack(server, *arguments)
    assert hack.wait(20) == 1
    assert message in hack.stderr.read()
