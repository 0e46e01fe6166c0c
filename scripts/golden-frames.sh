#!/usr/bin/env bash
# Accepts what the scene draws now as its golden frames: rewrites
# tests/scene/golden/frames.csv from seeded battles of the sample fleet. Run it only
# when a change to the picture is intended, and commit the CSV with that change; the
# test golden_frames_tests compares both builds, Linux and Windows, against this file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh native
cmake --preset native >/dev/null
cmake --build --preset native --target orvanel_golden_frames -j2 >&2
build/native/tools/orvanel_golden_frames --out=tests/scene/golden/frames.csv
git diff --stat -- tests/scene/golden/frames.csv || true
