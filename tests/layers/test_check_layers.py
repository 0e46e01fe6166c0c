"""The layering check finds each kind of fault in a small planted tree, and passes a
tree whose arrows all point down."""

import importlib.util
import pathlib

import pytest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"
spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

# A tree whose every arrow points down.
SOUND = {
    "base/errors.h": "#include <stdexcept>\n",
    "base/win32/replace_file.cpp": '#include "base/errors.h"\n#include <windows.h>\n',
    "bitmaps/bitmap.h": '#include "base/errors.h"\n',
    "bitmaps/CMakeLists.txt": "orvanel_library(orvanel_bitmaps SOURCES bitmap.cpp DEPS orvanel_base)\n",
    "base/CMakeLists.txt": "orvanel_library(orvanel_base\n  SOURCES errors.cpp)\n",
    "ships/ship_file.cpp": '#include "ships/ship_file.h"\n#include "bitmaps/bitmap.h"\n',
    "ships/ship_file.h": "#pragma once\n",
    "platform/win32/files.cpp": '#include "platform/win32/files.h"\n#include <Windows.h>\n',
    "platform/win32/files.h": "#pragma once\n",
    "scene/win32/window.cpp": '#include "platform/win32/files.h"\n',
    "tests/ships/test_ship_file.cpp": '#include "ships/ship_file.h"\n#include "scene/x.h"\n',
    "tests/ships/win32/test_profile.cpp": "#include <windows.h>\n",
    "tests/support/pictures.h": "#pragma once\n",
    "platform/headless/host.h": "#pragma once\n",
    "platform/win32/sound.cpp": "#include <windows.h>\n// SND_ASYNC unless it waits\nHWND owner; UINT m = WM_PAINT;\n",
    "platform/x11/host.h": "#include <X11/Xlib.h>\n",
    # ALSA and the X protocol have names of their own that look like Windows ones.
    "platform/x11/atoms.cpp": "// the WM_DELETE_WINDOW atom\n",
    "platform/linux/sound.h": "#include <alsa/asoundlib.h>\nint format = SND_PCM_FORMAT_U8;\n",
    # The X11 side is a Linux program: it may stand on the Linux services.
    "app/x11/hack.cpp": '#include "platform/x11/host.h"\n#include "platform/linux/sound.h"\n#include <ft2build.h>\n',
    # Names of file formats and our own names that merely look alike.
    "bitmaps/bmp_codec.cpp": "int compression = 0;  // BI_RGB\nconst char* kHWNDLike = \"SWAP_ROWS\";\n",
    "base/registry.h": "// REG_SZ or REG_DWORD; WMA_FILE, SMOOTH_EDGE, MBOX_WIDTH\n",
    "platform/x11/CMakeLists.txt": "orvanel_library(orvanel_x11_host SOURCES host.cpp DEPS X11::X11)\n",
    "platform/headless/CMakeLists.txt": "orvanel_library(orvanel_headless SOURCES host.cpp)\n",
    "scene/headless/battle.h": '#include "platform/headless/host.h"\n',
    "scene/headless/CMakeLists.txt": "orvanel_library(orvanel_battle SOURCES b.cpp DEPS orvanel_headless)\n",
    "tools/render.cpp": '#include "scene/headless/battle.h"\n#include "tests/support/pictures.h"\n',
}

FAULTS = [
    ("scene/main_form.cpp", "#ifdef _WIN32\n#include <windows.h>\n#endif\n", "a Windows header"),
    ("tests/ships/test_more.cpp", "#include <mmsystem.h>\n", "a Windows header"),
    ("scene/main_form.cpp", '#include "platform/win32/files.h"\n', "a Windows-side header"),
    ("scene/main_form.cpp", "#include <X11/Xlib.h>\n", "an X11 header, outside an x11/ folder"),
    ("platform/win32/files.cpp", "#include <alsa/asoundlib.h>\n", "a Linux header, outside a linux/ folder"),
    ("platform/win32/files.cpp", "#include <X11/Xlib.h>\n", "an X11 header"),
    ("platform/linux/text.cpp", "#include <X11/Xlib.h>\n", "an X11 header, outside an x11/ folder"),
    ("scene/sounds.cpp", '#include "platform/linux/sound.h"\n', "a Linux-side header, outside a linux/ folder"),
    ("platform/linux/CMakeLists.txt", "orvanel_library(orvanel_linux_services SOURCES a.cpp DEPS orvanel_x11_host)\n",
     "orvanel_linux_services (platform/linux/) links orvanel_x11_host (platform/x11/)"),
    ("platform/x11/host.cpp", "#include <windows.h>\n", "a Windows header"),
    ("tests/scene/test_host.cpp", '#include "platform/x11/host.h"\n', "an X11-side header"),
    ("scene/win32/window.cpp", '#include "platform/x11/host.h"\n', "an X11-side header"),
    ("scene/sounds.cpp", "constexpr unsigned kAsync = SND_ASYNC;\n", "names SND_ASYNC, a Windows constant"),
    ("platform/input_event.h", "// a WM_KEYDOWN pauses\n", "names WM_KEYDOWN"),
    ("tests/scene/test_window.cpp", "void* window = nullptr;  // the HWND\n", "names HWND"),
    ("app/start_mode.cpp", "int style = WS_EX_TOPMOST;\n", "names WS_EX_TOPMOST"),
    ("config/props_model.cpp", "if (key == VK_F1) help();\n", "names VK_F1"),
    ("bitmaps/drawing.cpp", '#include "ships/ship_file.h"\n', "bitmaps/ may not use ships/ (a higher layer)"),
    ("base/geometry.h", '  #  include "bitmaps/bitmap.h"\n', "base/ may not use bitmaps/"),
    ("settings/reg_unit.cpp", '#include "ships/ship_file.h"\n', "settings/ may not use ships/ (its own layer)"),
    ("platform/form_host.h", '#include "platform/headless/host.h"\n', "platform/ may not use platform/headless/"),
    ("tools/soak.cpp", "#include <windows.h>\n", "a Windows header"),
    ("scene/main_form.cpp", '#include "platform/headless/host.h"\n', "a test stand-in, in production code"),
    ("config/win32/form.cpp", '#include "tests/support/pictures.h"\n', "config/ may not use tests/"),
    ("scene/CMakeLists.txt", "orvanel_library(orvanel_scene SOURCES a.cpp DEPS orvanel_headless)\n",
     "orvanel_scene (scene/) links orvanel_headless, a test stand-in"),
    ("base/CMakeLists.txt", "orvanel_library(orvanel_base SOURCES a.cpp DEPS orvanel_bitmaps)\n",
     "orvanel_base (base/) links orvanel_bitmaps (bitmaps/)"),
]


def plant(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    (root / "docs").mkdir(exist_ok=True)
    (root / "docs" / "architecture.md").write_text("# Layers\n\n" + check_layers.diagram())


def faults(root):
    return check_layers.code_faults(root.resolve())


def test_a_tree_whose_arrows_point_down_passes(tmp_path):
    plant(tmp_path, SOUND)
    assert faults(tmp_path) == []
    assert check_layers.main([str(tmp_path)]) == 0


@pytest.mark.parametrize("name,text,fault", FAULTS)
def test_each_kind_of_fault_is_named(tmp_path, name, text, fault):
    plant(tmp_path, {**SOUND, name: text})
    found = faults(tmp_path)
    assert len(found) == 1 and fault in found[0] and found[0].startswith(name), found


def test_a_diagram_that_differs_from_the_table_fails(tmp_path, capsys):
    plant(tmp_path, SOUND)
    (tmp_path / "docs" / "architecture.md").write_text(check_layers.diagram().replace("bitmaps/", "pictures/"))
    assert check_layers.main([str(tmp_path)]) == 1
    assert "the diagram of the layers differs" in capsys.readouterr().out
