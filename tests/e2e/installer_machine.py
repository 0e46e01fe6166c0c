"""A Wine prefix of its own for the installer's end-to-end tests, made once for the run:
install, uninstall and restart as an administrator who deploys software would, and back
to a machine on which nothing is installed between tests."""

import os
import re
import shutil
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

from saver import wait_until

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel Screen Saver"
RECORD_KEY = r"HKLM\Software\Kestwick\Orvanel Screen Saver\Installed Fleet"
SESSION_MANAGER = r"HKLM\System\CurrentControlSet\Control\Session Manager"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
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
    '"PendingFileRenameOperations"=-',
    "[HKEY_CURRENT_USER" + DESKTOP_KEY[4:] + "]",
    '"SCRNSAVE.EXE"=-', ""])


def set_writable(folder: Path, writable: bool) -> None:
    """Wine ignores permission bits for root, as the kernel does: as root the folder is
    made immutable instead."""
    if os.geteuid() == 0:
        subprocess.run(["chattr", "-i" if writable else "+i", str(folder)], check=True)
    else:
        folder.chmod(0o755 if writable else 0o555)


def read_all(file) -> bytes:
    file.seek(0)
    return file.read()


@dataclass(frozen=True)
class Control:
    """A control of a window, as window_controls.exe reads it."""
    window: str
    caption: str
    kind: str
    checked: bool
    focused: bool
    enabled: bool
    text: str


class Machine:
    """A Wine prefix made fresh for this module, with a persistent server, and the
    programs a test started in it (orvanel.scr, holders of files, setup with its window)."""

    def __init__(self, path: Path, setup_exe: str, helpers: list[str]):
        self.path = path
        self.env = dict(os.environ, WINEPREFIX=str(path), WINEDEBUG="-all")
        self.programs = []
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
        for program in (setup_exe, *helpers):
            shutil.copy(program, self.drive_c(Path(program).name))
        self.scr = self.drive_c("windows", "system32", "orvanel.scr")
        self.staged_scr = self.drive_c("windows", "system32", "orvanel.scr.new")
        self.uninstaller = self.drive_c("Program Files", "Orvanel Screen Saver", "Uninstall.exe")
        self.fleet_folder = self.drive_c("ProgramData", "Orvanel Screen Saver")
        self.locked = self.drive_c("locked")

    def run(self, *args: str, check: bool = True) -> subprocess.CompletedProcess:
        """Runs a program to its end. Its output goes to files, not pipes: a program of Wine's
        own that it starts (the desktop, after a restart ended it) would hold a pipe open,
        and reading the pipe to its end would wait for that program."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as errors:
            done = subprocess.run(args, env=self.env, stdin=subprocess.DEVNULL, stdout=out, stderr=errors,
                                  timeout=300)
            done.stdout, done.stderr = read_all(out), read_all(errors)
        if check:
            done.check_returncode()
        return done

    def wine(self, *args: str, check: bool = True) -> subprocess.CompletedProcess:
        return self.run("wine", *args, check=check)

    def drive_c(self, *parts: str) -> Path:
        return self.path.joinpath("drive_c", *parts)

    def windows_path(self, path: Path) -> str:
        return "C:\\" + str(path.relative_to(self.drive_c())).replace("/", "\\")

    def start(self, *command: str, output=subprocess.DEVNULL) -> subprocess.Popen:
        """A program of the prefix, ended after the test if it has not ended by then."""
        program = subprocess.Popen(["wine", *command], env=self.env, stdin=subprocess.DEVNULL, stdout=output,
                                   stderr=subprocess.DEVNULL)
        self.programs.append(program)
        return program

    def start_with_exit_code(self, *command: str) -> subprocess.Popen:
        """The command under cmd, which writes its exit code to a file (see run)."""
        output = tempfile.TemporaryFile()
        run = self.start("cmd", "/v:on", "/c", " ".join(command) + " & echo exit=!errorlevel!", output=output)
        run.output = output
        return run

    @staticmethod
    def exit_code_of(run: subprocess.Popen) -> int:
        run.wait(timeout=300)
        return int(re.findall(rb"exit=(-?\d+)", read_all(run.output))[-1])

    def exit_code(self, *command: str) -> int:
        return self.exit_code_of(self.start_with_exit_code(*command))

    def start_install(self, *switches: str) -> subprocess.Popen:
        return self.start_with_exit_code(r"C:\orvanel-setup.exe", *switches)

    def install(self, *switches: str) -> int:
        return self.exit_code_of(self.start_install("/S", *switches))

    def start_uninstall(self, *switches: str) -> subprocess.Popen:
        """NSIS's way to wait for an uninstall and learn its exit code: a copy of the
        uninstaller run from elsewhere, told the install folder with _?=."""
        shutil.copy(self.uninstaller, self.drive_c("uninstall.exe"))
        return self.start_with_exit_code(r"C:\uninstall.exe", *switches, "_?=" + INSTALL_FOLDER)

    def uninstall(self, *switches: str) -> int:
        return self.exit_code_of(self.start_uninstall("/S", *switches))

    def hold(self, path: Path, how: str) -> subprocess.Popen:
        """Keeps a file open as another program would, until the program is ended:
        "shown" (others may read it, not delete it) or "locked" (no one may open it)."""
        holder = self.start(r"C:\hold_file.exe", self.windows_path(path), how, output=subprocess.PIPE)
        assert holder.stdout.readline().strip() == b"held", f"hold_file could not open {path}"
        return holder

    def controls(self, caption: str) -> list[Control]:
        """The visible controls of the windows whose caption begins with this one."""
        out = self.wine(r"C:\window_controls.exe", caption).stdout.decode("utf-8", "replace")
        return [Control(window, title, kind, checked == "checked", focused == "focused", enabled == "enabled", text)
                for window, title, kind, checked, focused, enabled, text in
                (line.split("\t", 6) for line in out.splitlines())]

    def value_exists(self, key: str, value: str) -> bool:
        return self.wine("reg", "query", key, "/v", value, check=False).returncode == 0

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

    def start_saver(self, *switches: str) -> subprocess.Popen:
        """Starts the installed orvanel.scr, and returns once Wine has mapped its file
        (from then on Windows and Wine refuse to replace or delete it)."""
        saver = self.start(r"C:\windows\system32\orvanel.scr", *switches)

        def mapped():
            assert saver.poll() is None, "orvanel.scr ended at once"
            return "orvanel.scr" in Path(f"/proc/{saver.pid}/maps").read_text()
        wait_until(mapped, 30, "timed out waiting for orvanel.scr to start")
        return saver

    def end_programs(self) -> None:
        for program in self.programs:
            program.kill()
            program.wait()
        self.programs.clear()
        # What a test that failed left open: setup with its window runs under cmd, which
        # ends without it.
        self.wine("taskkill", "/f", "/im", "orvanel-setup.exe", "/im", "uninstall.exe", check=False)

    def restart(self) -> None:
        """What a Windows restart does to the files: every program ends, and the renames
        scheduled for the next start happen."""
        self.end_programs()
        self.run("wineboot", "-r")

    def clean(self) -> None:
        """Back to a machine on which nothing is installed."""
        self.end_programs()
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
