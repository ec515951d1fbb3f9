#!/bin/sh
# Takes the pictures of the user guide (docs/*.png) without a display: the
# windows from the real program drawn offscreen (guide_screenshots, which
# runs the solver for the result windows), then the pictures of the command
# line on the same runs. `make screenshots` builds what it needs and runs it.
# usage: tools/guide-screenshots.sh [BUILD_DIR [SOLVER]]
# SOLVER defaults to the build's KELVO_OPENSEES.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
solver=${2:-$(sed -n 's/^KELVO_OPENSEES:[A-Z]*=//p' "$build/CMakeCache.txt")}
[ -x "$solver" ] || { echo "no OpenSees at '$solver': give it as the second argument" >&2; exit 1; }
kelvo=$build/kelvo
docs=$root/docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/examples/*.s2k "$root"/tests/validation/models/steel_i_pushover.s2k "$work"/
# The time history's record: one second of a sine of period 0.4 s, then
# two seconds of rest, every 0.01 s.
awk 'BEGIN { for (i = 0; i < 300; i++) printf "%.6f\n", i < 100 ? sin(6.283185307 * i * 0.01 / 0.4) : 0 }' \
    > "$work/GMX.txt"

# Settings (Recent Files) in the scratch folder, not the user's.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config \
    "$build/tests/gui/guide_screenshots" "$docs" "$work" "$solver"

for model in frame3d wall block; do
    "$kelvo" render "$root/examples/$model.s2k" -o "$docs/$model.png"
done

# One frame of the first mode's swing, a quarter of the cycle in (the sixth
# of 24), where it leans furthest.
"$kelvo" render "$work/frame3d.s2k" --results "$work/frame3d-modal" --mode 1 --animate \
    --set AnalysisType=4 --set ModalNum=3 --set RecModalShape=1 -o "$work/swing/"
cp "$work/swing/frame0007.png" "$docs/animate-frame.png"
ls -l "$docs"/*.png | awk '{ s += $5 } END { print "pictures:", NR, "files,", int(s / 1024), "KB" }'
