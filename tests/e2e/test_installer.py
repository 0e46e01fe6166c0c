"""orvanel-setup.exe in a Wine prefix of its own, installed and removed silently as an
administrator who deploys software would: what it puts in place, the settings it writes
only for a user who has none, and what the uninstaller keeps."""

import os
import subprocess
from pathlib import Path

import pytest

from saver import SETTINGS_KEY, wait_until
from screen import lit_area, screenshot

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel Screen Saver"
FLEET = Path(__file__).resolve().parents[2] / "fleet"


class Prefix:
    """A fresh Wine prefix with its own wineserver."""

    def __init__(self, root: Path):
        self.path = root / "prefix"
        self.env = dict(os.environ, WINEPREFIX=str(self.path), WINEDEBUG="-all")
        self.path.mkdir(parents=True)
        self.run("wineboot", "-i")
        self.run("wineserver", "-w")

    def run(self, *args: str, check: bool = True, timeout: float = 300) -> subprocess.CompletedProcess:
        return subprocess.run(args, env=self.env, capture_output=True, timeout=timeout, check=check)

    def wine(self, *args: str, check: bool = True) -> subprocess.CompletedProcess:
        return self.run("wine", *args, check=check)

    def drive_c(self, *parts: str) -> Path:
        return self.path.joinpath("drive_c", *parts)

    def key_exists(self, key: str) -> bool:
        return self.wine("reg", "query", key, check=False).returncode == 0

    def export(self, key: str) -> bytes:
        target = self.drive_c("settings.reg")
        self.wine("reg", "export", key, r"C:\settings.reg", "/y")
        return target.read_bytes()

    def close(self) -> None:
        self.run("wineserver", "-k", check=False)


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    made = Prefix(tmp_path_factory.mktemp("installer"))
    yield made
    made.close()


def fleet_names(folder: str) -> list[str]:
    return sorted(p.name for p in (FLEET / folder).iterdir())


def fleet_folder(prefix: Prefix) -> Path:
    return prefix.drive_c("ProgramData", "Orvanel Screen Saver")


def test_a_silent_install_puts_the_saver_and_fleet_in_place_and_points_the_settings_at_it(prefix, setup_exe):
    assert prefix.wine(setup_exe, "/S").returncode == 0

    assert prefix.drive_c("windows", "system32", "orvanel.scr").is_file()
    for folder in ("Ships", "Planets"):
        assert sorted(p.name for p in (fleet_folder(prefix) / folder).iterdir()) == fleet_names(folder)
    assert prefix.key_exists(UNINSTALL_KEY)

    settings = prefix.wine("reg", "query", SETTINGS_KEY, "/s").stdout.decode()
    assert r"C:\ProgramData\Orvanel Screen Saver" in settings
    for name in fleet_names("Ships"):
        if name.endswith(".shp"):
            assert name in settings
    for name in fleet_names("Planets"):
        assert name in settings


def test_the_installed_saver_starts_with_those_settings(prefix):
    saver = subprocess.Popen(["wine", r"C:\windows\system32\orvanel.scr", "/S"], env=prefix.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # The star field lights the screen in many shades; the error text of unusable
        # settings is one colour on black.
        def shows_the_scene():
            blob = lit_area(screenshot())
            return blob is not None and len(blob.colours) > 4

        wait_until(shows_the_scene, 60, "timed out waiting for the star field of a scene with usable settings")
        assert saver.poll() is None
    finally:
        saver.kill()
        prefix.wine("taskkill", "/f", "/im", "orvanel.scr", check=False)


def test_an_install_over_existing_settings_leaves_them_byte_for_byte(prefix, setup_exe):
    prefix.wine("reg", "add", SETTINGS_KEY, "/v", "Background", "/t", "REG_DWORD", "/d", "2", "/f")
    prefix.wine("reg", "delete", SETTINGS_KEY + r"\Planets", "/f")
    before = prefix.export(SETTINGS_KEY)

    assert prefix.wine(setup_exe, "/S").returncode == 0
    assert prefix.export(SETTINGS_KEY) == before


def test_a_silent_uninstall_removes_what_it_installed_and_keeps_the_users_files(prefix):
    added = fleet_folder(prefix) / "Ships" / "Mine.shp"
    added.write_text("[Ship]\r\nBMPName=Mine.bmp\r\n")
    settings = prefix.export(SETTINGS_KEY)
    uninstaller = prefix.drive_c("Program Files", "Orvanel Screen Saver", "Uninstall.exe")
    assert uninstaller.is_file()

    # The uninstaller hands over to a copy of itself and returns at once.
    assert prefix.wine(r"C:\Program Files\Orvanel Screen Saver\Uninstall.exe", "/S", "/KEEPSETTINGS").returncode == 0
    wait_until(lambda: not prefix.key_exists(UNINSTALL_KEY), 60, "timed out waiting for the uninstall entry to go")
    wait_until(lambda: not uninstaller.exists(), 60, "timed out waiting for the uninstaller to remove itself")

    assert not prefix.drive_c("windows", "system32", "orvanel.scr").exists()
    assert sorted(str(p.relative_to(fleet_folder(prefix))) for p in fleet_folder(prefix).rglob("*")) == \
        ["Ships", os.path.join("Ships", "Mine.shp")]
    assert prefix.export(SETTINGS_KEY) == settings
