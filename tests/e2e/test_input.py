"""How the running scene answers the mouse and the keyboard."""

import time

import pytest

from saver import xdo
from screen import pointer_visible


def assert_closes(saver):
    assert saver.ended_within(10), "the scene did not close"
    assert saver.process.returncode == 0


@pytest.mark.parametrize("axis", ["x", "y"])
def test_five_pixels_of_movement_keep_the_scene_and_six_close_it(start, no_settings, axis):
    saver = start("/S")
    saver.wait_for_text()
    step = (lambda d: (d, 0)) if axis == "x" else (lambda d: (0, d))
    for d in (3, 2):  # 5 in all, in two moves: measured from the start, not the last move
        xdo("mousemove_relative", "--", *map(str, step(d)))
        time.sleep(0.3)
    xdo("mousemove_relative", "--", *map(str, step(-10)))  # back past the start: 5 the other way
    time.sleep(1.0)
    assert saver.running(), "a move of 5 pixels closed the scene"
    xdo("mousemove_relative", "--", *map(str, step(-1)))
    assert_closes(saver)


def test_a_key_pauses_the_scene_and_the_next_resumes_it(start, no_settings):
    saver = start("/S")
    _, blob = saver.wait_for_text()
    xdo("key", "a")
    time.sleep(0.5)
    _, paused_at = saver.wait_for_text()
    assert saver.wait_for_move(paused_at, timeout=5) is None, "the text moved while paused"
    xdo("key", "b")
    assert saver.wait_for_move(paused_at, timeout=6) is not None, "the text did not move again"
    assert saver.running()


@pytest.mark.parametrize("action", [("click", "1"), ("click", "3"), ("click", "2"), ("key", "alt"),
                                    ("key", "F10"), ("key", "alt+x")], ids=" ".join)
def test_clicks_and_system_keys_close_the_scene(start, no_settings, action):
    saver = start("/S")
    saver.wait_for_text()
    xdo(*action)
    assert_closes(saver)


def test_the_pointer_is_hidden_while_the_scene_runs_and_visible_after(start, no_settings):
    assert pointer_visible()
    saver = start("/S")
    saver.wait_for_text()
    assert not pointer_visible()
    xdo("click", "1")
    assert_closes(saver)
    time.sleep(0.5)
    assert pointer_visible()
