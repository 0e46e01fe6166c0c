"""How the running scene answers the mouse and the keyboard."""

import pytest

from saver import wait_until, xdo
from screen import pointer_visible


def assert_closes(saver):
    assert saver.ended_within(10), "the scene did not close"
    assert saver.process.returncode == 0


@pytest.mark.parametrize("axis", ["x", "y"])
def test_five_pixels_of_movement_keep_the_scene_and_six_close_it(start, no_settings, axis):
    saver = start("/S")
    saver.wait_for_text()

    def move(d):
        xdo("mousemove_relative", "--sync", "--", *map(str, (d, 0) if axis == "x" else (0, d)))

    move(3)
    move(2)  # 5 in all, in two moves
    assert saver.took_input(), "a move of 5 pixels closed the scene"
    move(-10)  # back past the start: 10 from the last place, but 5 from the start
    assert saver.took_input(), "a move of 5 pixels from the start closed the scene"
    move(-1)
    assert_closes(saver)


def test_a_key_pauses_the_scene_and_the_next_resumes_it(start, no_settings):
    saver = start("/S")
    saver.wait_for_text()
    xdo("key", "a")
    paused_at = saver.wait_until_still()
    xdo("key", "b")
    assert saver.wait_for_move(paused_at) is not None, "the text did not move again"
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
    wait_until(pointer_visible, 10, "the pointer stayed hidden after the scene closed")
