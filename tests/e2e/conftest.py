"""End-to-end tests of the real orvanel.scr under Wine on an X display (Xvfb in the
test run). The test script provides DISPLAY and WINEPREFIX."""

import os
import sys
from pathlib import Path

import pytest

sys.path.insert(0, os.path.dirname(__file__))

from installer_machine import Machine  # noqa: E402
from saver import SETTINGS_KEY, Saver, clear_settings, create_key, end_every_scene, mouse_to  # noqa: E402


# Planted by scripts/wine-env.sh in a prefix it made itself, once the prefix is complete.
TEST_PREFIX_MARK = ".orvanel-prefix-ready"


def pytest_configure(config):
    """The tests delete and rewrite the screen saver's settings: they run only in a Wine
    prefix made for them, never in someone's own."""
    prefix = os.environ.get("WINEPREFIX", "")
    if not os.path.isfile(os.path.join(prefix, TEST_PREFIX_MARK)):
        raise pytest.UsageError(f"WINEPREFIX={prefix!r} is not a prefix made by scripts/wine-env.sh "
                                "(run scripts/test.sh): these tests would overwrite its settings")


def pytest_addoption(parser):
    parser.addoption("--scr", required=True, help="path of the orvanel.scr to test")
    parser.addoption("--setup", required=True, help="path of the orvanel-setup.exe to test")
    parser.addoption("--hold-file", required=True, help="path of the hold_file.exe helper")
    parser.addoption("--window-controls", required=True, help="path of the window_controls.exe helper")


@pytest.fixture(scope="session")
def scr(request):
    path = request.config.getoption("--scr")
    assert os.path.isfile(path), path
    return path


@pytest.fixture(scope="session")
def setup_exe(request):
    path = request.config.getoption("--setup")
    assert os.path.isfile(path), path
    return path


@pytest.fixture(scope="session")
def installer_prefix(request, setup_exe):
    """One Wine prefix for every test that installs, made when the first needs it.
    Beside the test run's own prefix, in the build folder: chattr needs a file system
    that keeps the immutable flag (ext4 does; tmpfs may not). Named after the run's
    prefix, since test modules run side by side, each in a prefix of its own."""
    helpers = [request.config.getoption(option) for option in ("--hold-file", "--window-controls")]
    made = Machine(Path(os.environ["WINEPREFIX"] + "-installer"), setup_exe, helpers)
    yield made
    made.end_programs()
    made.remove()


@pytest.fixture
def start(scr):
    """Starts orvanel.scr with the given switches; every process is ended after the test."""
    started = []

    def _start(*args):
        saver = Saver(scr, *args)
        started.append(saver)
        return saver

    yield _start
    for saver in started:
        saver.kill()
    end_every_scene()


@pytest.fixture
def no_settings():
    """A settings key that holds nothing: the scene says "Missing key in registry..."
    (without any key at all, it would fly the built-in fleet), the dialog shows no choice."""
    clear_settings()
    create_key(SETTINGS_KEY)
    mouse_to(400, 300)
    yield
    clear_settings()
