"""Starting and driving the real orvanel.scr under Wine, as a user would: switches on
the command line, the mouse and keyboard through xdotool, the settings through
`wine reg`. Every wait polls for the awaited condition, with a generous time limit."""

import contextlib
import os
import signal
import subprocess
import tempfile
import time

from PIL import Image, ImageChops

from screen import lit_area, screenshot

POLL = 0.2  # seconds between two looks at the screen or the processes

SETTINGS_KEY = r"HKCU\Software\Kestwick\Orvanel Screen Saver"

def wine_errors() -> dict:
    """The environment as it is now (a test may give Wine another display and prefix),
    with Wine's own error messages and nothing else: a start that fails inside Wine says why."""
    return dict(os.environ, WINEDEBUG="-all,err+all")


def wine(*args: str) -> subprocess.CompletedProcess:
    """`wine` with `args`, its output and Wine's errors captured."""
    return subprocess.run(["wine", *args], capture_output=True, env=wine_errors(), stdin=subprocess.DEVNULL)


def outcome(done: subprocess.CompletedProcess) -> str:
    return f"status {done.returncode}, {done.stdout!r} {done.stderr!r}"


def wine_path(path: str) -> str:
    return subprocess.run(["winepath", "-w", path], check=True, capture_output=True, text=True).stdout.strip()


def reg(*args: str) -> None:
    """`wine reg` with `args`; a refusal fails the test with what reg and Wine said."""
    done = wine("reg", *args)
    assert done.returncode == 0, f"wine reg {' '.join(args)}: {outcome(done)}"


def clear_settings() -> None:
    done = wine("reg", "delete", SETTINGS_KEY, "/f")
    # reg ends with status 1 for a key that is not there, and says so.
    assert done.returncode == 0 or b"Unable to find" in done.stdout, f"wine reg delete: {outcome(done)}"


def write_settings(keys: dict[str, dict[str, str | int]]) -> None:
    """The settings key made afresh with these subkeys ("" for the key itself) and their
    values (an int is a REG_DWORD), in one start of Wine's reg: each start costs a Wine
    process, and a fleet's settings are many values."""
    def data(value):
        if isinstance(value, int):
            return f"dword:{value:08x}"
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'
    root = "HKEY_CURRENT_USER" + SETTINGS_KEY[len("HKCU"):]
    lines = ["Windows Registry Editor Version 5.00", "", f"[-{root}]", ""]
    for subkey, values in keys.items():
        lines.append(f"[{root}\\{subkey}]" if subkey else f"[{root}]")
        lines += [f'"{name}"={data(value)}' for name, value in values.items()]
        lines.append("")
    with tempfile.NamedTemporaryFile("w", suffix=".reg", newline="\r\n", delete=False) as file:
        file.write("\n".join(lines) + "\n")
    try:
        reg("import", "Z:" + file.name.replace("/", "\\"))
    finally:
        os.unlink(file.name)


def set_value(name: str, value: str, kind: str = "REG_SZ", key: str = SETTINGS_KEY) -> None:
    reg("add", key, "/v", name, "/t", kind, "/d", value, "/f")


def create_key(key: str) -> None:
    reg("add", key, "/f")


def x_search(*criteria: str) -> list[str]:
    """The X windows that `xdotool search` finds with these criteria. A window that goes
    while xdotool walks the window tree ends the search with an X error and nothing
    found, which says nothing about the windows looked for: such a search is made again."""
    while True:
        done = subprocess.run(["xdotool", "search", *criteria], capture_output=True, text=True)
        if "X Error" not in done.stderr:
            return done.stdout.split()


def xdo(*args: str) -> None:
    subprocess.run(["xdotool", *args], check=True)


def mouse_to(x: int, y: int) -> None:
    xdo("mousemove", str(x), str(y))


def wait_until(condition, timeout: float, failure):
    """The first true result of `condition`, polled until `timeout` seconds have passed.
    `failure` is the message, or a function that says it when the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(failure() if callable(failure) else failure)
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


@contextlib.contextmanager
def known_desktop(folder):
    """A known picture in a window over the whole screen, the desktop that Wine captures,
    for as long as the block runs; yields the screen that shows it."""
    width, height = screenshot().size
    picture = os.path.join(folder, "desktop.png")
    subprocess.run(["convert", "-size", f"{width}x{height}", "gradient:#2060c0-#c06020", picture], check=True)
    viewer = subprocess.Popen(["display", "-geometry", "+0+0", "-borderwidth", "0", "-immutable", picture])
    expected = Image.open(picture).convert("RGB")

    def shown():
        # The viewer rounds some colours by one step.
        shot = screenshot()
        return max(high for _, high in ImageChops.difference(expected, shot).getextrema()) <= 1 and shot
    try:
        yield wait_until(shown, 30, "the known picture is not on the screen")
    finally:
        viewer.kill()
        viewer.wait()


def wait_until_unchanged(look, same, still_for: float, timeout: float, failure: str):
    """What `look` returns once `same` has found it unchanged for `still_for` seconds."""
    since = {"seen": None, "time": 0.0}

    def still():
        seen, now = look(), time.monotonic()
        if since["seen"] is None or not same(since["seen"], seen):
            since.update(seen=seen, time=now)
        return now - since["time"] >= still_for and seen
    return wait_until(still, timeout, failure)


class Saver:
    """One orvanel.scr process."""

    def __init__(self, scr: str, *args: str):
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(["wine", scr, *args], stdout=subprocess.DEVNULL, stderr=self.errors,
                                        env=wine_errors())

    def __str__(self) -> str:
        """How the process stands, with Wine's errors so far: for the messages of failed tests."""
        self.errors.seek(0)
        return f"orvanel.scr {self.process.args[2:]}: status {self.process.poll()}, {self.errors.read()!r}"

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
            assert self.running(), f"the scene ended before it showed anything: {self}"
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
        return wait_until_unchanged(lambda: self.wait_for_text()[1], lambda a, b: a == b, still_for, timeout,
                                    "the text did not stop moving")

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
