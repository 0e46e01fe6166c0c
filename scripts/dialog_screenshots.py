#!/usr/bin/env python3
"""Takes the README's screenshots of the configuration dialogs, as a user would see them:
starts orvanel.scr /C under Wine (the prefix and the display come from the caller, at the
DPI the caller gave the prefix), with a copy of the sample fleet as C:\\Orvanel, and
drives it with the keyboard and the mouse. Nothing is saved: every dialog is cancelled.

    dialog_screenshots.py SCR FLEET OUTPUT_FOLDER SCALE

SCALE is 100 or 150; the pictures are the whole windows, named config-ships-96.png,
config-planets-96.png, ship-editor.png and position-picker.png at 100%, and with -150
in place of -96 (or added) at 150%."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from saver import SETTINGS_KEY, clear_settings, create_key, set_value, xdo  # noqa: E402
from test_configuration import CAPTION, wait_for_window  # noqa: E402
from test_ship_editor import geometry, settled, wait_until_gone  # noqa: E402

USED_SHIPS = ["Corsair.shp", "Kestrel.shp", "Nebula.shp"]  # Nebula's file is missing: a red cross
USED_PLANETS = ["Boreas.bmp", "Jovara.bmp"]


def scaled(pixels: int, dpi: int) -> int:
    """A length at 96 DPI at `dpi`, rounded as the dialogs round it."""
    return (pixels * dpi + 48) // 96


def shoot(window: str, path: str) -> None:
    subprocess.run(["import", "-window", settled(window), "-strip", path], check=True)


def focus(window: str) -> str:
    # No window manager runs on the display: the window gets the keyboard from us.
    subprocess.run(["xdotool", "windowfocus", window], capture_output=True)
    return settled(window)


def keys(window: str, *names: str) -> None:
    for name in names:
        xdo("key", name)
        settled(window)


def type_text(window: str, text: str) -> None:
    xdo("type", "--delay", "20", text)
    settled(window)


def main(scr: str, fleet: str, output: str, scale: int) -> None:
    dpi = 96 * scale // 100
    suffix = "" if scale == 100 else f"-{scale}"
    drive_c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    shutil.rmtree(os.path.join(drive_c, "Orvanel"), ignore_errors=True)
    shutil.copytree(fleet, os.path.join(drive_c, "Orvanel"))
    clear_settings()
    set_value("Ship Dir", "C:\\Orvanel\\")
    # The size a new user's first OK stores, so the pictures show what most users see.
    set_value("Size", "1", "REG_DWORD")
    for subkey, prefix, names in (("Ship Files", "Ship", USED_SHIPS), ("Planets", "Planet", USED_PLANETS)):
        create_key(f"{SETTINGS_KEY}\\{subkey}")
        for n, name in enumerate(names, 1):
            set_value(f"{prefix}{n}", name, key=f"{SETTINGS_KEY}\\{subkey}")

    dialog = subprocess.Popen(["wine", scr, "/C"])
    try:
        props = focus(wait_for_window(CAPTION))
        shoot(props, os.path.join(output, f"config-ships-{96 if scale == 100 else scale}.png"))
        # The page tabs have the focus two Tabs after the folder box; the arrows turn pages.
        keys(props, "Tab", "Tab", "Right")
        shoot(props, os.path.join(output, f"config-planets-{96 if scale == 100 else scale}.png"))
        # Back to the Ships page, on to Create: Ships Used, Add, Remove, Edit, Create.
        keys(props, "Left", *["Tab"] * 5, "space")

        editor = focus(wait_for_window("Edit Ship File"))
        type_text(editor, "Kestrel.bmp")
        keys(editor, "Tab", "Tab")  # the add-picture button, the hit point's X
        type_text(editor, "75")
        keys(editor, "Tab")
        type_text(editor, "23")
        # The pick button, the facing, the shield, the transparent box, its colour and its
        # pick button, which opens the picker in colour mode.
        keys(editor, *["Tab"] * 6, "space")
        picker = focus(wait_for_window("Select a position"))
        # The pointer on the cockpit: the picture in its margin and frame, in a window
        # whose frame the system draws around the client area.
        left, top, width, height = geometry(picker)
        client_width = scaled(150, dpi) + 2 * scaled(42, dpi)
        client_height = scaled(46, dpi) + 2 * scaled(42, dpi) + scaled(24, dpi)
        border = (width - client_width) // 2
        caption = height - client_height - border
        xdo("mousemove", str(left + border + scaled(42 + 110, dpi)), str(top + caption + scaled(42 + 19, dpi)))
        shoot(picker, os.path.join(output, f"position-picker{suffix}.png"))
        xdo("key", "Escape")
        wait_until_gone("Select a position")

        editor = focus(editor)
        # The phaser box, its origin, its pick button and its width.
        keys(editor, "Tab", "space", "Tab")
        type_text(editor, "147")
        keys(editor, "Tab")
        type_text(editor, "23")
        keys(editor, "Tab", "Tab")
        type_text(editor, "2")
        keys(editor, "Tab")  # the focus off the width, onto the colour's button
        shoot(editor, os.path.join(output, f"ship-editor{suffix}.png"))
        xdo("key", "Escape")
        wait_until_gone("Edit Ship File")
        focus(props)
        xdo("key", "Escape")
        dialog.wait(30)
    finally:
        if dialog.poll() is None:
            dialog.kill()
        clear_settings()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]))
