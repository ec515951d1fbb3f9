#!/bin/sh
# Takes the pictures of the user guide (docs/*.png) without a display: the
# windows of the real program drawn offscreen by guide_screenshots, which
# runs the solver for the result windows, then the pictures of the command
# line on the same runs. `make screenshots` builds what it needs and runs it.
# usage: tools/guide-screenshots.sh [BUILD_DIR [SOLVER]]
# SOLVER defaults to the build's KELVO_OPENSEES; without one it exits 77.
# GUIDE_PICTURES names another folder for the pictures than docs/. Needs
# xvfb-run and VTK's Python module (python3-vtk9) for the ParaView picture.
# Fails unless every picture that docs/guide.html shows was taken anew.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
solver=${2:-$(sed -n 's/^KELVO_OPENSEES:[A-Z]*=//p' "$build/CMakeCache.txt")}
[ -x "$solver" ] || { echo "no OpenSees at '$solver': give it as the second argument" >&2; exit 77; }
kelvo=$build/kelvo
shots=$build/tests/gui/guide_screenshots
docs=${GUIDE_PICTURES:-$root/docs}
mkdir -p "$docs"
docs=$(cd "$docs" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/start"
cp "$root"/examples/*.s2k "$root"/tests/validation/models/steel_i_pushover.s2k "$work"/
# The time history's record: one second of a sine of period 0.4 s, then
# two seconds of rest, every 0.01 s.
awk 'BEGIN { for (i = 0; i < 300; i++) printf "%.6f\n", i < 100 ? sin(6.283185307 * i * 0.01 / 0.4) : 0 }' \
    > "$work/GMX.txt"

# Settings (Recent Files) in the scratch folder, not the user's; the
# offscreen platform's notes on raise() and size hints are no news.
status=0
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config \
    "$shots" "$docs" "$work" "$solver" > "$work/shots.log" 2>&1 || status=$?
grep -v "does not support\|XDG_RUNTIME_DIR" "$work/shots.log" || true
[ "$status" = 0 ] || { echo "guide_screenshots failed ($status)" >&2; exit 1; }

for model in frame3d wall block; do
    "$kelvo" render "$root/examples/$model.s2k" -o "$docs/$model.png"
done

# The runs' settings, as kelvo needs them to read the folders.
modal="--set AnalysisType=4 --set ModalNum=3 --set RecModalShape=1 --set LcSteps=10"
shake="--set AnalysisType=5 --set ThSteps=300 --set ThDt=0.01 --set GmDt=0.01 --set GmFactor=1000
       --set Algorithm=2 --set LcSteps=10 --set ModalNum=3"

# One frame of the first mode's swing, a quarter of the cycle in (the
# seventh of 24), where it leans furthest.
# shellcheck disable=SC2086
"$kelvo" render "$work/frame3d.s2k" --results "$work/frame3d-modal" --mode 1 --animate $modal \
    --set PlanAngle=30 --set TiltAngle=-60 --size 800x560 -o "$work/swing/"
cp "$work/swing/frame0007.png" "$docs/animate-frame.png"

# The shaken frame in VTK files; step 33 (0.33 s) is its largest sway.
mkdir "$work/vtk"
# shellcheck disable=SC2086
"$kelvo" export-vtk "$work/frame3d.s2k" --results "$work/frame3d-shake" $shake \
    -o "$work/vtk/frame3d.pvd"
# The Debian python that python3-vtk9 installs into.
xvfb-run -a /usr/bin/python3 "$root/tools/vtk-picture.py" "$work/vtk/frame3d_033.vtu" 300 "$docs/export-vtk.png"

QT_QPA_PLATFORM=offscreen "$shots" --palette "$docs/frame3d.png" "$docs/wall.png" "$docs/block.png" \
    "$docs/animate-frame.png" "$docs/export-vtk.png"
sed -n 's/.*<img src="\([^"]*\)".*/\1/p' "$root/docs/guide.html" > "$work/shown"
while read -r picture; do
    if [ -z "$(find "$docs" -maxdepth 1 -name "$picture" -newer "$work/start")" ]; then
        echo "not taken: $picture" >&2
        echo "$picture" >> "$work/stale"
    fi
done < "$work/shown"
[ ! -e "$work/stale" ] || exit 1
echo "pictures: $(wc -l < "$work/shown") shown in the guide, $(($(cat "$docs"/*.png | wc -c) / 1024)) KB"
