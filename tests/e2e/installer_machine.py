"""A Wine prefix of its own for the installer's end-to-end tests, made once for the run:
install, uninstall and restart as an administrator who deploys software would, and back
to a machine on which nothing is installed between tests."""

import os
import re
import shutil
import subprocess
from pathlib import Path

from saver import wait_until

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
