"""Starting and driving the real orvanel.scr under Wine, as a user would: switches on
the command line, the mouse and keyboard through xdotool, the settings through
`wine reg`. Every wait polls for the awaited condition, with a generous time limit."""

import os
import signal
import subprocess
import time

from screen import lit_area, screenshot

POLL = 0.2  # seconds between two looks at the screen or the processes

SETTINGS_KEY = r"HKCU\Software\Kestwick\Orvanel Screen Saver"


def wine_path(path: str) -> str:
    return subprocess.run(["winepath", "-w", path], check=True, capture_output=True, text=True).stdout.strip()


def reg(*args: str) -> None:
    """`wine reg` with `args`. Once in a few hundred starts under a loaded CTest run, the
    Wine launcher has ended with status 1 and said nothing, the value unwritten: such a
    start is tried again; a refusal that repeats fails the test with what reg said."""
    for _ in range(3):
        done = subprocess.run(["wine", "reg", *args], capture_output=True)
        if done.returncode == 0:
            return
        time.sleep(0.5)
    raise AssertionError(f"wine reg {' '.join(args)}: status {done.returncode}, {done.stdout!r} {done.stderr!r}")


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


def wait_until(condition, timeout: float, failure: str):
    """The first true result of `condition`, polled until `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(failure)
        time.sleep(POLL)


def scene_processes() -> list:
    """Ids of the orvanel.scr processes that run in this test run's Wine prefix."""
    prefix = b"WINEPREFIX=" + os.environ["WINEPREFIX"].encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                args = f.read().split(b"\0")
            with open(f"/proc/{pid}/environ", "rb") as f:
                environment = f.read().split(b"\0")
        except OSError:  # ended meanwhile
            continue
        # The program itself, or the wine launcher (a shell script) about to become it;
        # not this test run, whose own command line names the program too.
        program = any(arg.endswith(b"orvanel.scr") for arg in args[:3])
        if program and prefix in environment and int(pid) != os.getpid():
            found.append(int(pid))
    return found


def end_every_scene() -> None:
    """Ends what is left of the processes the tests started, and waits until they are gone,
    so that the next test finds the single-instance mutex free."""
    for pid in scene_processes():
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    wait_until(lambda: not scene_processes(), 15, "orvanel.scr processes outlived the test")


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

    def wait_for_text(self, timeout: float = 20):
        """The first screenshot that shows something lit, and where."""
        def shown():
            assert self.running(), "the scene ended before it showed anything"
            image = screenshot()
            blob = lit_area(image)
            return blob is not None and (image, blob)
        return wait_until(shown, timeout, "no text appeared on the screen")

    def wait_for_move(self, old, timeout: float = 6):
        """The next place of the text once it has moved from `old`, or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            image = screenshot()
            blob = lit_area(image)
            if blob is not None and blob != old:
                return image, blob
            time.sleep(POLL)
        return None

    def wait_until_still(self, still_for: float = 3.0, timeout: float = 15):
        """The place of the text once it has stayed there for `still_for` seconds. The
        text moves every 2 seconds while the scene runs, so a longer stay is a pause."""
        since = {"blob": None, "time": 0.0}

        def still():
            _, blob = self.wait_for_text()
            now = time.monotonic()
            if blob != since["blob"]:
                since.update(blob=blob, time=now)
            return now - since["time"] >= still_for and blob
        return wait_until(still, timeout, "the text did not stop moving")

    def took_input(self) -> bool:
        """Whether the scene still runs once its message loop has taken every input sent
        so far: the loop reads the pending input before each tick, and the text has moved
        on two ticks after a screenshot taken now."""
        _, place = self.wait_for_text()
        for _ in range(2):
            moved = self.wait_for_move(place)
            if moved is None:
                return False
            _, place = moved
        return self.running()
