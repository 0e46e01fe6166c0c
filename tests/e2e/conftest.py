"""End-to-end tests of the real orvanel.scr under Wine on an X display (Xvfb in the
test run). The test script provides DISPLAY and WINEPREFIX."""

import os
import sys
import time

import pytest

sys.path.insert(0, os.path.dirname(__file__))

from saver import Saver, clear_settings, mouse_to  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--scr", required=True, help="path of the orvanel.scr to test")
    parser.addoption("--setup", required=True, help="path of the orvanel-setup.exe to test")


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
    time.sleep(0.3)


@pytest.fixture
def no_settings():
    clear_settings()
    mouse_to(400, 300)
    yield
    clear_settings()
