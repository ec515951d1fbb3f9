#!/usr/bin/env bash
# The whole loop through the real OpenSees: every example under every
# procedure that applies goes through `kelvo run` (script, solver, verdict),
# then its result files are read back by `kelvo render --results` at the last
# step (and the first mode for the modal procedure). A solver warning or
# error, a missing or short result file, or one the reader refuses fails it.
# Usage: opensees_results_test.sh KELVO SOURCE_DIR [OPENSEES]
set -u
kelvo=$1
src=$2
opensees=${KELVO_OPENSEES:-${3:-}}
if [ -z "$opensees" ] || [ ! -x "$opensees" ]; then
  echo "SKIPPED: no OpenSees (set KELVO_OPENSEES, or put it at ../shared/opensees/OpenSees); nothing was run"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
# Small ground motions beside the models: one sine wave each, 0.02 s apart.
awk 'BEGIN { for (i = 0; i < 50; i++) printf "%.6f\n", 500 * sin(3.14159265 * i / 10) }' > "$scratch/GMX.txt"
awk 'BEGIN { for (i = 0; i < 50; i++) printf "%.6f\n", 0.05 * sin(3.14159265 * i / 25) }' > "$scratch/DM1X.txt"

check() {  # check EXAMPLE NAME RENDER-ARGS -- RUN-ARGS...
  local example=$1 name=$2 render=$3; shift 4
  local dir="$scratch/$example-$name"
  if ! "$kelvo" run "$scratch/$example.s2k" -d "$dir" --solver "$opensees" \
       --set RecNodeDisp=1 "$@" > "$dir.out" 2> "$dir.err"; then
    echo "FAILED: $example $name:"; cat "$dir.err"; grep -v -E '^\s*$' "$dir.out" | tail -n 8
    fail=1; return
  fi
  # Every example has supports; only the bricks' joints have no rotations.
  local kind
  for kind in react rot; do
    [ "$kind.$example" = rot.block ] && continue
    if [ ! -s "$dir/${kind}0.out" ]; then
      echo "FAILED: $example $name: no ${kind}0.out"; fail=1; return
    fi
  done
  # shellcheck disable=SC2086
  if ! "$kelvo" render "$scratch/$example.s2k" --results "$dir" $render -o "$dir.png" 2> "$dir.err"; then
    echo "FAILED: $example $name: the results do not read: $(cat "$dir.err")"; fail=1; return
  fi
  echo "ok: $example $name"
}

for example in frame3d wall block; do
  cp "$src/examples/$example.s2k" "$scratch/"
  dots=""
  [ "$example" = frame3d ] && dots="--dots axial"
  check $example load-control "$dots" -- --set AnalysisType=1 --set RecSecDeform=1 --set LcSteps=5
  # The block has no masses, so no modes.
  [ "$example" = block ] ||
    check $example modal "--mode 1" -- --set AnalysisType=4 --set RecModalShape=1 --set ModalNum=2
done
# The procedures that need a control joint or ground motions, on the frame.
check frame3d disp-control "--dots kz" -- --set AnalysisType=2 --set RecSecDeform=1 \
  --set DcLoadCase=2 --set DcNode=32 --set DcDisp=0.5 --set DcSteps=10
# LIVE loads the beams as well, and on top of DEAD their bars yield at about
# ten times it: the push after gravity stops at 1 mm.
check frame3d pushover "--dots ky" -- --set AnalysisType=3 --set RecSecDeform=1 --set LcSteps=5 \
  --set DcLoadCase=2 --set DcNode=32 --set DcDisp=0.1 --set DcSteps=10
for type in 5 6 7; do
  check frame3d "procedure-$type" "--dots axial" -- --set AnalysisType=$type --set RecSecDeform=1
done
# Two storeys with rigid diaphragms under the two-support motion, where a
# sparse SPD solver stopped converging at the first steps.
cp "$src/tests/data/results/two_storey.s2k" "$scratch/"
check two_storey multiple-support "" -- --set AnalysisType=7
exit $fail
