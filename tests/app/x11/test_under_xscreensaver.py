"""The hack under the real xscreensaver daemon from Debian, on a private display: a
configuration that lists it, xscreensaver-command -activate shows the battle, and
-deactivate ends the hack's process."""

import os
import pathlib
import shutil
import subprocess
import tempfile

import pytest

from hack_display import FLEET, HACK, Xvfb, lit_fraction, wait_until

# xscreensaver runs no hacks as root (CI runs as root): then it runs as nobody.
AS_USER = ["runuser", "-u", "nobody", "--"] if os.geteuid() == 0 else []


@pytest.fixture()
def xscreensaver():
    if shutil.which("xscreensaver") is None:
        pytest.fail("xscreensaver is not installed (scripts/setup.sh test installs it)")
    server = Xvfb()
    home = pathlib.Path(tempfile.mkdtemp(prefix="orvanel-xss-"))
    command = f"{HACK} -root -fleet {FLEET} -ships Kestrel,Wasp"
    (home / ".xscreensaver").write_text(
        "mode:\tone\nselected:\t0\nlock:\tFalse\nfade:\tFalse\nunfade:\tFalse\nsplash:\tFalse\n"
        f"timeout:\t0:30:00\nprograms:\t{command}\t\\n\n")
    if AS_USER:
        shutil.chown(home, "nobody")
        os.chmod(home, 0o755)
    env = {**os.environ, "DISPLAY": server.name, "HOME": str(home)}
    env.pop("XSCREENSAVER_WINDOW", None)
    daemon = subprocess.Popen([*AS_USER, "env", f"HOME={home}", "xscreensaver", "-no-splash"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def command_(*arguments):
        return subprocess.run([*AS_USER, "env", f"HOME={home}", "xscreensaver-command", *arguments], env=env,
                              capture_output=True, text=True, timeout=20)
    try:
        yield server, command_
    finally:
        daemon.terminate()
        daemon.wait(20)
        server.close()
        shutil.rmtree(home, ignore_errors=True)


def hack_processes():
    found = subprocess.run(["pgrep", "-f", f"^{HACK} -root"], capture_output=True, text=True).stdout.split()
    return [int(pid) for pid in found]


def test_activate_shows_the_battle_and_deactivate_ends_the_hack(xscreensaver):
    server, command = xscreensaver
    root = server.display.screen().root
    # The daemon answers once it has started.
    wait_until(lambda: command("-activate").returncode == 0, 30, "xscreensaver takes -activate")
    pids = wait_until(hack_processes, 30, "xscreensaver starts the hack")
    first = wait_until(lambda: (lambda p: p if lit_fraction(p) > 0.005 else None)(server.picture(root)), 30,
                       "the battle's backdrop covers the screen")
    wait_until(lambda: server.picture(root) != first, 30, "the ships move")

    assert command("-deactivate").returncode == 0
    wait_until(lambda: not any(pid in hack_processes() for pid in pids), 30, "the hack's process ends")
