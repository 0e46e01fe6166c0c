"""orvanel-setup.exe in a Wine prefix of its own, installed and removed silently as an
administrator who deploys software would. Every test starts from a machine on which
nothing is installed, and reads the installer's whole exit code: Wine hands Linux only
its low byte, so the command runs under cmd, which prints it."""

import hashlib
import os
import re
import shutil
import subprocess
from pathlib import Path

import pytest

from saver import SETTINGS_KEY, wait_until

REPO = Path(__file__).resolve().parents[2]
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel Screen Saver"
RECORD_KEY = r"HKLM\Software\Kestwick\Orvanel Screen Saver\Installed Fleet"
SESSION_MANAGER = r"HKLM\System\CurrentControlSet\Control\Session Manager"
INSTALL_FOLDER = r"C:\Program Files\Orvanel Screen Saver"
STOPPED = 2
RESTART_NEEDED = 3010  # ERROR_SUCCESS_REBOOT_REQUIRED

# Everything an install may leave in the registry, removed before each test.
CLEAN_REGISTRY = "\r\n".join([
    "Windows Registry Editor Version 5.00", "",
    "[-HKEY_LOCAL_MACHINE" + UNINSTALL_KEY[4:] + "]",
    r"[-HKEY_LOCAL_MACHINE\Software\Kestwick]",
    r"[-HKEY_CURRENT_USER\Software\Kestwick]",
    "[HKEY_LOCAL_MACHINE" + SESSION_MANAGER[4:] + "]",
    '"PendingFileRenameOperations"=-', ""])


def sample_fleet() -> dict[str, bytes]:
    """The sample fleet as cmake/sample_fleet.cmake lists it, by path under the fleet
    folder ("Ships/Corsair.shp"): what the installer ships, and nothing else in fleet/."""
    listing = (REPO / "cmake" / "sample_fleet.cmake").read_text()

    def names(variable):
        return re.search(rf"set\({variable} ([^)]*)\)", listing).group(1).split()
    files = [f"Ships/{ship}.{kind}" for ship in names("ORVANEL_FLEET_SHIPS") for kind in ("shp", "bmp")]
    files += [f"Planets/{planet}.bmp" for planet in names("ORVANEL_FLEET_PLANETS")]
    return {name: (REPO / "fleet" / name).read_bytes() for name in files}


def set_writable(folder: Path, writable: bool) -> None:
    """Wine ignores permission bits for root, as the kernel does: as root the folder is
    made immutable instead."""
    if os.geteuid() == 0:
        subprocess.run(["chattr", "-i" if writable else "+i", str(folder)], check=True)
    else:
        folder.chmod(0o755 if writable else 0o555)


class Machine:
    """A Wine prefix made fresh for this module, with a persistent server, and the
    orvanel.scr processes a test started in it."""

    def __init__(self, path: Path, setup_exe: str):
        self.path = path
        self.env = dict(os.environ, WINEPREFIX=str(path), WINEDEBUG="-all")
        self.savers = []
        self.remove()
        path.mkdir(parents=True)
        self.run("wineboot", "-i")
        self.run("wineserver", "-w")
        # A persistent server, and Wine's services, outlive the command that starts them
        # and keep its output: started with none, so that reading a later program's
        # output ends with that program.
        for command in (["wineserver", "-p"], ["wine", "cmd", "/c", "exit"]):
            subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True, timeout=300)
        shutil.copy(setup_exe, self.drive_c("orvanel-setup.exe"))
        self.scr = self.drive_c("windows", "system32", "orvanel.scr")
        self.staged_scr = self.drive_c("windows", "system32", "orvanel.scr.new")
        self.uninstaller = self.drive_c("Program Files", "Orvanel Screen Saver", "Uninstall.exe")
        self.fleet_folder = self.drive_c("ProgramData", "Orvanel Screen Saver")
        self.locked = self.drive_c("locked")

    def run(self, *args: str, check: bool = True) -> subprocess.CompletedProcess:
        return subprocess.run(args, env=self.env, capture_output=True, timeout=300, check=check)

    def wine(self, *args: str, check: bool = True) -> subprocess.CompletedProcess:
        return self.run("wine", *args, check=check)

    def drive_c(self, *parts: str) -> Path:
        return self.path.joinpath("drive_c", *parts)

    def exit_code(self, *command: str) -> int:
        done = self.wine("cmd", "/v:on", "/c", " ".join(command) + " & echo exit=!errorlevel!", check=False)
        return int(re.findall(rb"exit=(-?\d+)", done.stdout)[-1])

    def install(self, *switches: str) -> int:
        return self.exit_code(r"C:\orvanel-setup.exe", "/S", *switches)

    def uninstall(self, *switches: str) -> int:
        """NSIS's way to wait for an uninstall and learn its exit code: a copy of the
        uninstaller run from elsewhere, told the install folder with _?=."""
        shutil.copy(self.uninstaller, self.drive_c("uninstall.exe"))
        return self.exit_code(r"C:\uninstall.exe", "/S", *switches, "_?=" + INSTALL_FOLDER)

    def key_exists(self, key: str) -> bool:
        return self.wine("reg", "query", key, check=False).returncode == 0

    def query(self, key: str, value: str) -> str:
        return self.wine("reg", "query", key, "/v", value).stdout.decode()

    def export(self, key: str) -> bytes:
        self.wine("reg", "export", key, r"C:\exported.reg", "/y")
        return self.drive_c("exported.reg").read_bytes()

    def fleet(self) -> dict[str, bytes]:
        """Every file in the installed fleet folder, by path under it."""
        return {p.relative_to(self.fleet_folder).as_posix(): p.read_bytes()
                for p in self.fleet_folder.rglob("*") if p.is_file()}

    def start_saver(self, *switches: str) -> None:
        """Starts the installed orvanel.scr, and returns once Wine has mapped its file
        (from then on Windows and Wine refuse to replace or delete it)."""
        saver = subprocess.Popen(["wine", r"C:\windows\system32\orvanel.scr", *switches], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.savers.append(saver)

        def mapped():
            assert saver.poll() is None, "orvanel.scr ended at once"
            return "orvanel.scr" in Path(f"/proc/{saver.pid}/maps").read_text()
        wait_until(mapped, 30, "timed out waiting for orvanel.scr to start")

    def end_savers(self) -> None:
        for saver in self.savers:
            saver.kill()
            saver.wait()
        self.savers.clear()

    def restart(self) -> None:
        """What a Windows restart does to the files: every program ends, and the renames
        scheduled for the next start happen."""
        self.end_savers()
        self.run("wineboot", "-r")

    def clean(self) -> None:
        """Back to a machine on which nothing is installed."""
        self.end_savers()
        if self.locked.exists():
            set_writable(self.locked, True)
            shutil.rmtree(self.locked)
        for file in (self.scr, self.staged_scr):
            file.unlink(missing_ok=True)
        for folder in (self.uninstaller.parent, self.fleet_folder):
            shutil.rmtree(folder, ignore_errors=True)
        self.drive_c("clean.reg").write_text(CLEAN_REGISTRY)
        self.wine("reg", "import", r"C:\clean.reg")

    def remove(self) -> None:
        self.run("wineserver", "-k", check=False)
        if self.path.exists():
            if self.drive_c("locked").exists():
                set_writable(self.drive_c("locked"), True)
            shutil.rmtree(self.path)


@pytest.fixture(scope="module")
def prefix(setup_exe):
    # Beside the test run's own prefix, in the build folder: chattr needs a file system
    # that keeps the immutable flag (ext4 does; tmpfs may not).
    made = Machine(Path(os.environ["WINEPREFIX"]).parent / "installer-prefix", setup_exe)
    yield made
    made.end_savers()
    made.remove()


@pytest.fixture
def machine(prefix):
    prefix.clean()
    yield prefix
    prefix.end_savers()


@pytest.mark.parametrize("settings", [False, True], ids=["without settings", "with settings"])
def test_a_silent_install_puts_saver_fleet_and_entry_in_place_and_no_settings(machine, scr, settings):
    if settings:
        machine.wine("reg", "add", SETTINGS_KEY, "/v", "Background", "/t", "REG_DWORD", "/d", "2", "/f")
        before = machine.export(SETTINGS_KEY)

    assert machine.install() == 0

    assert machine.scr.read_bytes() == Path(scr).read_bytes()
    assert machine.fleet() == sample_fleet()
    assert machine.uninstaller.is_file()
    assert INSTALL_FOLDER in machine.query(UNINSTALL_KEY, "InstallLocation")
    # It runs elevated, so HKCU is the administrator's: a user without settings gets the
    # installed fleet from orvanel.scr itself.
    if settings:
        assert machine.export(SETTINGS_KEY) == before
    else:
        assert not machine.key_exists(SETTINGS_KEY)


def test_an_update_replaces_the_fleet_files_as_installed_and_keeps_the_changed_ones(machine):
    assert machine.install() == 0
    ships = machine.fleet_folder / "Ships"
    edited = (ships / "Corsair.shp").read_bytes() + b"; edited in the ship file editor\r\n"
    (ships / "Corsair.shp").write_bytes(edited)
    # As an earlier version placed it: its record holds its hash.
    earlier = b"[Ship]\r\nBMPName=Drifter.bmp\r\n"
    (ships / "Drifter.shp").write_bytes(earlier)
    machine.wine("reg", "add", RECORD_KEY, "/v", r"Ships\Drifter.shp", "/d", hashlib.sha256(earlier).hexdigest(), "/f")
    (machine.fleet_folder / "Planets" / "Ashfall.bmp").unlink()
    (ships / "Mine.shp").write_bytes(b"[Ship]\r\nBMPName=Mine.bmp\r\n")

    assert machine.install() == 0

    assert machine.fleet() == sample_fleet() | {"Ships/Corsair.shp": edited,
                                                "Ships/Mine.shp": b"[Ship]\r\nBMPName=Mine.bmp\r\n"}


@pytest.mark.parametrize("switches, settings_kept", [((), True), (("/REMOVESETTINGS",), False)],
                         ids=["keeping settings", "removing settings"])
def test_an_uninstall_removes_what_it_installed_and_keeps_changed_and_added_files(machine, switches, settings_kept):
    assert machine.install() == 0
    ships = machine.fleet_folder / "Ships"
    edited = (ships / "Corsair.shp").read_bytes() + b"; edited in the ship file editor\r\n"
    (ships / "Corsair.shp").write_bytes(edited)
    (ships / "Mine.shp").write_bytes(b"[Ship]\r\nBMPName=Mine.bmp\r\n")
    machine.wine("reg", "add", SETTINGS_KEY, "/v", "Ship Dir", "/d", r"C:\ProgramData\Orvanel Screen Saver", "/f")

    assert machine.uninstall(*switches) == 0

    assert machine.fleet() == {"Ships/Corsair.shp": edited, "Ships/Mine.shp": b"[Ship]\r\nBMPName=Mine.bmp\r\n"}
    assert not machine.scr.exists()
    assert not machine.uninstaller.parent.exists()
    for key in (UNINSTALL_KEY, RECORD_KEY):
        assert not machine.key_exists(key), key
    assert machine.key_exists(SETTINGS_KEY) == settings_kept


@pytest.mark.parametrize("then", ["restart", "install again once it has ended"])
def test_an_update_while_the_saver_runs_replaces_it_at_the_next_start(machine, scr, then):
    new = Path(scr).read_bytes()
    assert machine.install() == 0
    older = new + b"an older build"
    machine.scr.write_bytes(older)
    machine.start_saver("/C")

    assert machine.install() == RESTART_NEEDED

    assert machine.scr.read_bytes() == older
    assert machine.staged_scr.read_bytes() == new
    pending = machine.query(SESSION_MANAGER, "PendingFileRenameOperations")
    assert r"\??\C:\windows\system32\orvanel.scr.new\0!\??\C:\windows\system32\orvanel.scr" in pending
    if then == "restart":
        machine.restart()
    else:
        machine.end_savers()
        assert machine.install() == 0
        # Else the rename still waiting would put the file it staged over this one.
        assert not machine.staged_scr.exists()
        machine.restart()
    assert machine.scr.read_bytes() == new
    assert not machine.staged_scr.exists()


def test_an_uninstall_while_the_saver_runs_stops_with_everything_in_place(machine):
    assert machine.install() == 0
    machine.start_saver("/C")

    assert machine.uninstall() == STOPPED

    assert machine.scr.is_file()
    assert machine.uninstaller.is_file()
    assert machine.key_exists(UNINSTALL_KEY)
    assert machine.fleet() == sample_fleet()

    machine.end_savers()
    assert machine.uninstall() == 0
    assert not machine.scr.exists()
    assert not machine.key_exists(UNINSTALL_KEY)


@pytest.mark.parametrize("folder", [r"C:\locked", r"C:\locked\Orvanel"], ids=["the folder", "a folder inside"])
def test_an_install_into_a_folder_it_cannot_write_stops_and_registers_nothing(machine, folder):
    machine.locked.mkdir()
    set_writable(machine.locked, False)

    assert machine.install("/D=" + folder) == STOPPED

    assert not machine.key_exists(UNINSTALL_KEY)
    assert not machine.scr.exists()
    assert not machine.fleet_folder.exists()
