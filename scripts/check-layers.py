#!/usr/bin/env python3
"""Checks that the code's layers point one way and that portable code stays portable.

    scripts/check-layers.py [repository]            check; exit 1 and list each fault
    scripts/check-layers.py --diagram [repository]  print the diagram of the layers

Faults it finds:
- a file outside every win32/ folder that includes a Windows header, or a header
  from a win32/ folder (tests, tools, benchmarks and fuzzers included); the same for
  x11/ folders and the headers of X11, and for linux/ folders and the headers of the
  Linux services' libraries (which the X11 side, a Linux program, may use too);
- a portable file (outside every win32/ and x11/ folder) that names a Windows constant
  or handle type (WM_PAINT, SND_ASYNC, HWND...), in code or in a comment: portable code
  asks for what it means, and each platform's side translates;
- a file of a layer that includes a header of a higher layer, or of another folder
  of its own layer;
- a file of a layer that includes a header from outside the layers (tests/, tools/,
  bench/, fuzz/, resources/);
- production code (a layer's file outside every headless/ folder) that includes a
  test stand-in (a header from a headless/ folder);
- a library of a layer (orvanel_library in a folder's CMakeLists.txt) that links a
  library of a higher layer or of another folder of its own layer, or, outside a
  headless/ folder, a library of the stand-ins;
- docs/architecture.md without the diagram that --diagram prints.

Includes are read from every #include line, whatever preprocessor condition it sits
in: a Windows header behind #ifdef _WIN32 is still a Windows header in portable code.
"""

import pathlib
import re
import sys

# Bottom first. Each layer may use the layers below it; folders side by side in one
# layer may not use each other. A folder's win32/ subfolder belongs to the folder.
LAYERS = [
    ("base", ["base"], "errors, geometry, the FileSystem and Registry interfaces,\n"
                       "the atomic file write, the digit reader"),
    ("bitmaps", ["bitmaps"], "Bitmap, BmpOps, drawing, the BMP codec, the pixel\n"
                             "layouts of the X server's images"),
    ("ships, settings", ["ships", "settings"], "ship files, their INI engine; the settings table, RegUnit"),
    ("platform", ["platform"], "the host interfaces (FormHost, Timer, TextRenderer,\n"
                               "ResourceLoader, RandomSource, SoundPlayer,\n"
                               "DesktopCapture), the random generator, wave files"),
    ("hosts", ["platform/headless", "platform/win32", "platform/x11", "platform/linux"],
     "the headless stand-ins; the Win32 host; the X11 host;\n"
     "the Linux services (FreeType text, ALSA sound, files)"),
    ("dialog kit", ["dialogkit"], "the dialogs' layout tables; win32/: the dialog window\n"
                                  "built from them, the common dialogs, picture lists and\n"
                                  "picture buttons"),
    ("forms", ["scene", "preview", "config"], "the forms' portable rules; win32/: their windows"),
    ("app", ["app"], "the start mode; win32/: WinMain and orvanel.scr;\n"
                     "x11/: the xscreensaver hack orvanel"),
]
# Tools and tests stand outside the layers: they may use any of them, and no layer may
# use them.
OUTSIDE = ["resources", "tests", "tools", "bench", "fuzz"]

WINDOWS_HEADERS = {
    "windows.h", "windef.h", "winbase.h", "winnt.h", "winuser.h", "wingdi.h", "winreg.h",
    "winerror.h", "winnls.h", "mmsystem.h", "commctrl.h", "commdlg.h", "shellapi.h",
    "shlobj.h", "shlwapi.h", "shobjidl.h", "objbase.h", "ole2.h", "oleauto.h", "uxtheme.h",
    "dwmapi.h", "tchar.h", "htmlhelp.h", "richedit.h", "winsock2.h", "ws2tcpip.h",
    "imm.h", "dbghelp.h", "psapi.h", "tlhelp32.h", "versionhelpers.h",
}
# The libraries of the Linux services, by the first part of their include path.
LINUX_HEADERS = ("alsa/", "ft2build.h", "freetype/", "fontconfig/")
# A folder of each name holds its platform's side of the folder it sits in; nothing
# outside such a folder includes its platform's headers, or a header from it, except
# the sides named last, which stand on it.
SIDES = {
    "win32": ("a win32/ folder", "a Windows", lambda name: name.lower() in WINDOWS_HEADERS, ()),
    "x11": ("an x11/ folder", "an X11", lambda name: name.startswith("X11/"), ()),
    "linux": ("a linux/ folder", "a Linux", lambda name: name.startswith(LINUX_HEADERS), ("x11",)),
}
# The families of Windows constants and the handle types that the Win32 side works
# with and portable code has no use for: messages, PlaySoundA's flags, virtual keys,
# window styles and positions, message boxes, system metrics, show commands. Names
# that also belong to file formats the core reads (BI_RGB in a BMP, REG_DWORD in the
# registry the settings live in) are not Windows vocabulary and are left out.
WINDOWS_CONSTANT = re.compile(
    r"\b(?:(?:WM|SND|VK|WS|WS_EX|MB|SWP|SW|GWL|GWLP|SM|CW)_[A-Z0-9_]+"
    r"|HWND|HDC|HINSTANCE|HMODULE|HBITMAP|WPARAM|LPARAM|LRESULT)\b")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
LIBRARY = re.compile(r"orvanel_library\(\s*(\w+)(.*?)\)", re.DOTALL)
DIAGRAM_WIDTH = 78


def layer_rank():
    """Folder -> rank of its layer (0 at the bottom), for every folder of a layer."""
    return {folder: rank for rank, (_, folders, _) in enumerate(LAYERS) for folder in folders}


def module_of(relative, ranks):
    """The layer folder that a repository-relative path lies in, or None."""
    parts = relative.parts
    for length in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:length])
        if folder in ranks:
            return folder
    return None


def side_of(relative):
    """The platform folder (win32, x11, linux) that a repository-relative path lies in, or None."""
    return next((part for part in relative.parts[:-1] if part in SIDES), None)


def may_use(user, side):
    """Whether a file of platform folder `user` (or None) may include `side`'s headers."""
    return user == side or user in SIDES[side][3]


def is_stand_in(relative):
    """Whether a path lies in a headless/ folder: the stand-ins for tests and tools."""
    return "headless" in relative.parts[:-1]


def resolve(repo, including, name):
    """The repository-relative path of a quoted include, or None for outside headers."""
    for base in (repo, including.parent):
        candidate = (base / name).resolve()
        if candidate.is_file() and repo in candidate.parents:
            return candidate.relative_to(repo)
    return None


def source_files(repo):
    for top in [folder for _, folders, _ in LAYERS for folder in folders] + OUTSIDE:
        if "/" in top:
            continue  # walked with its parent folder
        for path in sorted((repo / top).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def include_faults(repo, ranks):
    faults = []
    for path in source_files(repo):
        relative = path.relative_to(repo)
        module = module_of(relative, ranks)
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            kind, name = match.groups()
            line = text.count("\n", 0, match.start()) + 1
            where = f"{relative}:{line}: includes {kind}{name}{'>' if kind == '<' else kind}"
            if kind == "<":
                for side, (folder, platform, belongs, _) in SIDES.items():
                    if not may_use(side_of(relative), side) and belongs(name):
                        faults.append(f"{where}, {platform} header, outside {folder}")
                continue
            target = resolve(repo, path, name)
            if target is None:
                continue
            side = side_of(target)
            if side is not None and not may_use(side_of(relative), side):
                folder, platform, _, _ = SIDES[side]
                faults.append(f"{where}, {platform}-side header, outside {folder}")
            if module is not None and target.parts[0] in OUTSIDE:
                faults.append(f"{where}: {module}/ may not use {target.parts[0]}/ (outside the layers)")
                continue
            target_module = module_of(target, ranks)
            if module is None or target_module is None:
                continue
            if target_module != module and ranks[target_module] >= ranks[module]:
                faults.append(f"{where}: {module}/ may not use {target_module}/ "
                              f"({'its own layer' if ranks[target_module] == ranks[module] else 'a higher layer'})")
            elif is_stand_in(target) and not is_stand_in(relative):
                faults.append(f"{where}, a test stand-in, in production code")
    return faults


def vocabulary_faults(repo):
    faults = []
    for path in source_files(repo):
        relative = path.relative_to(repo)
        if side_of(relative) is not None:
            continue  # a platform's side speaks its platform: ALSA's SND_PCM_*, X's WM_DELETE_WINDOW
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in WINDOWS_CONSTANT.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            faults.append(f"{relative}:{line}: names {match.group()}, a Windows constant, in portable code")
    return faults


def library_faults(repo, ranks):
    owner = {}
    stand_ins = set()
    links = []
    tops = [folder for folder in ranks if "/" not in folder]
    for lists in sorted(path for top in tops for path in (repo / top).rglob("CMakeLists.txt")):
        relative = lists.relative_to(repo)
        module = module_of(relative, ranks)
        for match in LIBRARY.finditer(lists.read_text(encoding="utf-8")):
            name, arguments = match.groups()
            owner[name] = module
            if is_stand_in(relative):
                stand_ins.add(name)
            deps = arguments.split("DEPS", 1)[1].split() if "DEPS" in arguments else []
            links.append((relative, name, module, deps))
    faults = []
    for where, name, module, deps in links:
        for dep in deps:
            if dep in owner and owner[dep] != module and ranks[owner[dep]] >= ranks[module]:
                faults.append(f"{where}: {name} ({module}/) links {dep} ({owner[dep]}/)")
            elif dep in stand_ins and name not in stand_ins:
                faults.append(f"{where}: {name} ({module}/) links {dep}, a test stand-in, in production code")
    return faults


def code_faults(repo):
    """Every include, library link and Windows name of the sources that breaks the layering."""
    ranks = layer_rank()
    return include_faults(repo, ranks) + vocabulary_faults(repo) + library_faults(repo, ranks)


def diagram():
    lines = []
    rule = "+" + "-" * (DIAGRAM_WIDTH - 2) + "+"
    for name, folders, about in reversed(LAYERS):
        lines.append(rule)
        heads = [""]
        for folder in folders:
            joined = (heads[-1] + "  " if heads[-1] else "") + folder + "/"
            if heads[-1] and 19 + len(joined) > DIAGRAM_WIDTH - 2:
                heads.append(folder + "/")
            else:
                heads[-1] = joined
        for index, head in enumerate(heads):
            line = f"| {name if index == 0 else '':<17}{head}"
            lines.append(f"{line:<{DIAGRAM_WIDTH - 1}}|")
        for text in about.split("\n"):
            lines.append(f"{'| ' + ' ' * 17 + text:<{DIAGRAM_WIDTH - 1}}|")
    lines.append(rule)
    return "\n".join(lines) + "\n"


def main(arguments):
    show = "--diagram" in arguments
    rest = [a for a in arguments if a != "--diagram"]
    repo = pathlib.Path(rest[0] if rest else pathlib.Path(__file__).parent.parent).resolve()
    if show:
        sys.stdout.write(diagram())
        return 0
    faults = code_faults(repo)
    if diagram() not in (repo / "docs" / "architecture.md").read_text(encoding="utf-8"):
        faults.append("docs/architecture.md: the diagram of the layers differs from "
                      "scripts/check-layers.py --diagram")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s)")
        return 1
    print("layers: every include and every library link points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
