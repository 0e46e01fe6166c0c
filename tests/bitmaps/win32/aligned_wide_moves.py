"""Fails when a Windows binary holds an aligned move between a 32- or 64-byte vector
register and memory. On 64-bit Windows the stack is aligned to 16 bytes only, so such a
move of a spilled vector faults half of the time; the build must encode every one of
them as an unaligned move.

    aligned_wide_moves.py OBJDUMP FILE...
"""

import re
import subprocess
import sys

# An aligned move whose operands name a ymm or zmm register and a memory place.
ALIGNED_WIDE_MOVE = re.compile(r"\s(vmovap[sd]|vmovdqa(32|64)?)\s+(?=.*%[yz]mm)(?=.*\()")
FUNCTION = re.compile(r"^[0-9a-f]+ <(.+)>:$")


def aligned_wide_moves(objdump: str, path: str):
    listing = subprocess.run([objdump, "-d", "--no-show-raw-insn", path], check=True,
                             capture_output=True, text=True).stdout
    function = "?"
    for line in listing.splitlines():
        named = FUNCTION.match(line)
        if named:
            function = named.group(1)
        elif ALIGNED_WIDE_MOVE.search(line):
            yield f"{path}: {function}: {line.strip()}"


def main() -> int:
    objdump, *paths = sys.argv[1:]
    found = [move for path in paths for move in aligned_wide_moves(objdump, path)]
    for move in found[:20]:
        print(move)
    if found:
        print(f"{len(found)} aligned moves of 32- or 64-byte vectors")
        return 1
    print(f"no aligned moves of 32- or 64-byte vectors in {len(paths)} binaries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
