"""Which command lines start a scene, and the single running scene."""

import time

import pytest

from screen import lit_area, screenshot


@pytest.mark.parametrize("args", [(), ("-s",), ("s",), ("S",), ("/x",)], ids=repr)
def test_a_command_line_without_a_mode_ends_at_once_showing_nothing(start, no_settings, args):
    saver = start(*args)
    assert saver.ended_within(15)
    assert saver.process.returncode == 0
    assert lit_area(screenshot()) is None


@pytest.mark.parametrize("switch", ["/S", "/s", "/saver"])
def test_the_scene_switches_start_the_scene(start, no_settings, switch):
    saver = start(switch)
    saver.wait_for_text()
    assert saver.running()


def test_a_second_scene_ends_at_once_and_the_first_runs_on(start, no_settings):
    first = start("/S")
    _, place = first.wait_for_text()
    second = start("/S")
    assert second.ended_within(15)
    assert second.process.returncode == 0
    assert first.running()
    assert first.wait_for_move(place) is not None, "the first scene stopped moving its text"


def test_of_two_scenes_started_together_exactly_one_runs(start, no_settings):
    scenes = [start("/S"), start("/S")]
    deadline = time.monotonic() + 20
    while all(scene.running() for scene in scenes) and time.monotonic() < deadline:
        time.sleep(0.1)
    running = [scene for scene in scenes if scene.running()]
    assert len(running) == 1, f"{len(running)} scenes run"
    assert all(scene.process.returncode == 0 for scene in scenes if scene not in running)
    running[0].wait_for_text()
