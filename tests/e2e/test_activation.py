"""The scene ends when another program's window comes to the front."""

import subprocess

import pytest


@pytest.fixture
def other_program():
    """Starts another Windows program with a window of its own; it is ended after the test."""
    started = []

    def _start(name):
        started.append((name, subprocess.Popen(["wine", name], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL)))

    yield _start
    for name, process in started:
        subprocess.run(["wine", "taskkill", "/f", "/im", name + ".exe"], capture_output=True)
        process.wait(timeout=30)


def test_another_programs_window_in_front_ends_the_scene(start, no_settings, other_program):
    saver = start("/S")
    # Showing its text, the scene has come to the front itself and runs on.
    saver.wait_for_text()
    other_program("notepad")
    assert saver.ended_within(30), "the scene ran on behind another program's window"
    assert saver.process.returncode == 0
