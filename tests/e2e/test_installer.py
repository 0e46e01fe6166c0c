"""orvanel-setup.exe in a Wine prefix of its own, installed and removed silently as an
administrator who deploys software would. Every test starts from a machine on which
nothing is installed, and reads the installer's whole exit code: Wine hands Linux only
its low byte, so the command runs under cmd, which prints it."""

import hashlib
import re
from pathlib import Path

import pytest

from installer_machine import (INSTALL_FOLDER, RECORD_KEY, RESTART_NEEDED, SESSION_MANAGER, STOPPED,
                               UNINSTALL_KEY, set_writable)
from saver import SETTINGS_KEY

REPO = Path(__file__).resolve().parents[2]


def sample_fleet() -> dict[str, bytes]:
    """The sample fleet as cmake/sample_fleet.cmake lists it, by path under the fleet
    folder ("Ships/Corsair.shp"): what the installer ships, and nothing else in fleet/."""
    listing = (REPO / "cmake" / "sample_fleet.cmake").read_text()

    def names(variable):
        return re.search(rf"set\({variable} ([^)]*)\)", listing).group(1).split()
    files = [f"Ships/{ship}.{kind}" for ship in names("ORVANEL_FLEET_SHIPS") for kind in ("shp", "bmp")]
    files += [f"Planets/{planet}.bmp" for planet in names("ORVANEL_FLEET_PLANETS")]
    return {name: (REPO / "fleet" / name).read_bytes() for name in files}


@pytest.fixture
def machine(installer_prefix):
    installer_prefix.clean()
    yield installer_prefix
    installer_prefix.end_savers()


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
