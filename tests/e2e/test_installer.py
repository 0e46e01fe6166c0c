"""orvanel-setup.exe in a Wine prefix of its own, installed and removed silently as an
administrator who deploys software would, or with its window, driven with the keyboard
and read from its controls. Every test starts from a machine on which nothing is
installed, and reads the installer's whole exit code: Wine hands Linux only its low
byte, so the command runs under cmd, which prints it."""

import hashlib
import re
from pathlib import Path

import pytest

from installer_machine import (DESKTOP_KEY, INSTALL_FOLDER, RECORD_KEY, RESTART_NEEDED, SESSION_MANAGER, STOPPED,
                               UNINSTALL_KEY, set_writable)
from saver import SETTINGS_KEY, wait_until, x_search, xdo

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


SETUP = "Orvanel Screen Saver Setup"
UNINSTALL = "Orvanel Screen Saver Uninstall"
# The rename of the staged orvanel.scr over the one in use, as `wine reg query` shows it.
STAGED_RENAME = r"\??\C:\windows\system32\orvanel.scr.new\0!\??\C:\windows\system32\orvanel.scr"


def pending_renames(machine) -> str:
    return machine.query(SESSION_MANAGER, "PendingFileRenameOperations")


def x_windows(caption: str) -> set[str]:
    """The X windows that show a window of this caption."""
    return set(x_search("--onlyvisible", "--name", caption))


def x_window(caption: str) -> str:
    """The one X window that shows a window of this caption."""
    [window] = x_windows(caption)
    return window


def press(window: str, key: str) -> None:
    xdo("windowfocus", "--sync", window)
    xdo("key", key)


def wait_for_control(machine, caption: str, text: str):
    """The control with this text in a window of this caption, once it is there."""
    def shown():
        return next((control for control in machine.controls(caption) if control.text == text), None)
    return wait_until(shown, 120, f"no {text!r} in a window called {caption!r}")


@pytest.fixture
def machine(installer_prefix):
    installer_prefix.clean()
    yield installer_prefix
    installer_prefix.end_programs()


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
    assert STAGED_RENAME in pending_renames(machine)
    if then == "restart":
        machine.restart()
    else:
        machine.end_programs()
        assert machine.install() == 0
        # Else the rename still waiting would put the file it staged over this one.
        assert not machine.staged_scr.exists()
        machine.restart()
    assert machine.scr.read_bytes() == new
    assert not machine.staged_scr.exists()


def test_after_an_update_that_needs_a_restart_enter_on_the_last_page_restarts_nothing(machine):
    assert machine.install() == 0
    machine.hold(machine.scr, "shown")
    run = machine.start_install()

    wait_for_control(machine, SETUP, "&Install")
    press(x_window(SETUP), "Return")

    later = wait_for_control(machine, SETUP, "I want to restart later")
    now = wait_for_control(machine, SETUP, "Restart now")
    assert later.checked and later.focused
    assert not now.checked
    press(x_window(SETUP), "Return")

    assert machine.exit_code_of(run) == RESTART_NEEDED
    # A restart would have carried out the rename and cleared the list.
    assert STAGED_RENAME in pending_renames(machine)


def plant_pending_renames(machine, data: str) -> None:
    """The session manager's list of renames for the next start, as a .reg file gives it
    (in UTF-16, else reg reads the list's bytes as ANSI text)."""
    machine.drive_c("pending.reg").write_text("\r\n".join([
        "Windows Registry Editor Version 5.00", "", "[HKEY_LOCAL_MACHINE" + SESSION_MANAGER[4:] + "]",
        '"PendingFileRenameOperations"=' + data, ""]), encoding="utf-16")
    machine.wine("reg", "import", r"C:\pending.reg")


def multi_sz(*names: str) -> str:
    encoded = "".join(name + "\0" for name in names).encode("utf-16-le") + b"\0\0"
    return "hex(7):" + ",".join(f"{byte:02x}" for byte in encoded)


# Other programs' renames and deletions (an empty second name) before the installer's,
# and a list that is not a list, which Wine refuses to add to. Windows also refuses an
# account that may not change the list, which Wine, without access rights, cannot show.
@pytest.mark.parametrize("planted, rename_held", [
    (multi_sz(r"\??\C:\windows\temp\a.tmp", "", r"\??\C:\b.new", r"!\??\C:\b.dll"), True),
    ('"not a list"', False)], ids=["among others", "refused"])
def test_an_update_of_the_saver_in_use_answers_3010_only_when_windows_holds_the_rename(
        machine, scr, planted, rename_held):
    assert machine.install() == 0
    older = Path(scr).read_bytes() + b"an older build"
    machine.scr.write_bytes(older)
    machine.start_saver("/C")
    plant_pending_renames(machine, planted)

    assert machine.install() == (RESTART_NEEDED if rename_held else STOPPED)

    assert machine.staged_scr.exists() == rename_held
    machine.restart()
    assert machine.scr.read_bytes() == (Path(scr).read_bytes() if rename_held else older)


@pytest.mark.parametrize("held, user_cancels", [("the saver", False), ("shown", False), ("locked", False),
                                                ("shown", True)],
                         ids=["the saver runs", "a fleet file shown", "a fleet file locked",
                              "a fleet file shown, the user cancels"])
def test_an_uninstall_that_stops_leaves_saver_and_setting_together_and_what_it_kept_recorded(
        machine, held, user_cancels):
    assert machine.install("/MAKECURRENT") == 0
    fleet_file = r"Ships\Corsair.bmp"
    if held == "the saver":
        machine.start_saver("/C")
    else:
        machine.hold(machine.fleet_folder / "Ships" / "Corsair.bmp", held)

    if user_cancels:
        run = machine.start_uninstall()
        wait_for_control(machine, UNINSTALL, "&Uninstall")
        page = x_window(UNINSTALL)
        press(page, "Return")
        retry = wait_for_control(machine, UNINSTALL, "&Retry")
        assert any(rf"{fleet_file} is in use." in control.text
                   for control in machine.controls(UNINSTALL) if control.window == retry.window)
        [box] = x_windows(UNINSTALL) - {page}
        press(box, "Escape")
        wait_for_control(machine, UNINSTALL, "Uninstallation Aborted")
        press(page, "Escape")
        assert machine.exit_code_of(run) == STOPPED
    else:
        assert machine.uninstall() == STOPPED

    # Both or neither: never a screen saver setting that names a missing file.
    program_kept = held == "the saver"
    assert machine.scr.exists() == program_kept
    assert machine.value_exists(DESKTOP_KEY, "SCRNSAVE.EXE") == program_kept
    assert machine.uninstaller.is_file()
    assert machine.key_exists(UNINSTALL_KEY)
    if program_kept:
        assert machine.fleet() == sample_fleet()
    else:
        # Left in place and still on the list, for an uninstall once it is let go.
        assert machine.fleet()["Ships/Corsair.bmp"] == sample_fleet()["Ships/Corsair.bmp"]
        assert machine.value_exists(RECORD_KEY, fleet_file)

    machine.end_programs()
    assert machine.uninstall() == 0
    assert not machine.scr.exists()
    assert not machine.value_exists(DESKTOP_KEY, "SCRNSAVE.EXE")
    assert not machine.fleet_folder.exists()
    for key in (UNINSTALL_KEY, RECORD_KEY):
        assert not machine.key_exists(key), key


def test_an_update_stops_at_a_fleet_file_it_cannot_read_and_keeps_it_and_its_record(machine):
    assert machine.install() == 0
    corsair = machine.fleet_folder / "Ships" / "Corsair.shp"
    edited = corsair.read_bytes() + b"; edited in the ship file editor\r\n"
    corsair.write_bytes(edited)
    record = machine.export(RECORD_KEY)
    machine.hold(corsair, "locked")

    assert machine.install() == STOPPED

    machine.end_programs()
    assert corsair.read_bytes() == edited
    assert machine.export(RECORD_KEY) == record


@pytest.mark.parametrize("folder", [r"C:\locked", r"C:\locked\Orvanel"], ids=["the folder", "a folder inside"])
def test_an_install_into_a_folder_it_cannot_write_stops_and_registers_nothing(machine, folder):
    machine.locked.mkdir()
    set_writable(machine.locked, False)

    assert machine.install("/D=" + folder) == STOPPED

    assert not machine.key_exists(UNINSTALL_KEY)
    assert not machine.scr.exists()
    assert not machine.fleet_folder.exists()
