"""Starting and driving the real orvanel.scr under Wine, as a user would: switches on
the command line, the mouse and keyboard through xdotool, the settings through
`wine reg`."""

import os
import subprocess
import time

from screen import lit_area, screenshot

SETTINGS_KEY = r"HKCU\Software\Kestwick\Orvanel Screen Saver"


def wine_path(path: str) -> str:
    return subprocess.run(["winepath", "-w", path], check=True, capture_output=True, text=True).stdout.strip()


def reg(*args: str) -> None:
    subprocess.run(["wine", "reg", *args], check=True, capture_output=True)


def clear_settings() -> None:
    subprocess.run(["wine", "reg", "delete", SETTINGS_KEY, "/f"], capture_output=True)


def set_value(name: str, value: str, kind: str = "REG_SZ", key: str = SETTINGS_KEY) -> None:
    reg("add", key, "/v", name, "/t", kind, "/d", value, "/f")


def create_key(key: str) -> None:
    reg("add", key, "/f")


def xdo(*args: str) -> None:
    subprocess.run(["xdotool", *args], check=True)


def mouse_to(x: int, y: int) -> None:
    xdo("mousemove", str(x), str(y))


class Saver:
    """One orvanel.scr process."""

    def __init__(self, scr: str, *args: str):
        self.process = subprocess.Popen(["wine", scr, *args], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=dict(os.environ, WINEDEBUG="-all"))

    def running(self) -> bool:
        return self.process.poll() is None

    def wait(self, timeout: float = 15) -> int:
        return self.process.wait(timeout=timeout)

    def ended_within(self, seconds: float) -> bool:
        try:
            self.process.wait(timeout=seconds)
            return True
        except subprocess.TimeoutExpired:
            return False

    def kill(self) -> None:
        if self.running():
            self.process.kill()
            self.process.wait()
        # The Windows side may live on for a moment after the wine launcher is gone.
        subprocess.run(["wine", "taskkill", "/f", "/im", "orvanel.scr"], capture_output=True)

    def wait_for_text(self, timeout: float = 20):
        """The first screenshot that shows something lit, and where."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            assert self.running(), "the scene ended before it showed anything"
            image = screenshot()
            blob = lit_area(image)
            if blob is not None:
                return image, blob
            time.sleep(0.2)
        raise AssertionError("no text appeared on the screen")

    def wait_for_move(self, old, timeout: float = 6):
        """The next place of the text once it has moved from `old`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            image = screenshot()
            blob = lit_area(image)
            if blob is not None and blob != old:
                return image, blob
            time.sleep(0.2)
        return None
