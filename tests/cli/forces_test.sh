#!/usr/bin/env bash
# kelvo forces and kelvo render --forces on the element forces that the real
# solver recorded for frame3d (steps 1 and 2 of its dead load).
source "$(dirname "$0")/cli_test_setup.sh"

model=$src/examples/frame3d.s2k
res=$src/tests/data/results

# The truss (frame 64) carries its axial force alone: P at mid-length is the
# force at I on it, turned round (column 758 of ele0.out, step 2).
expected=$(awk 'NR == 2 { print -$758 }' "$res/frame3d-forces/ele0.out")
got=$("$kelvo" forces "$model" --results "$res/frame3d-forces" --frame 64 --component p --at 0.5 2> "$tmp/err")
if ! awk -v a="$got" -v b="$expected" 'BEGIN { exit !(a == b) }'; then
  echo "FAILED: truss P at mid-length: got '$got', expected $expected ($(cat "$tmp/err"))"; fail=1
fi

# Every recorded frame (all but the spring) and every component, at the
# last step, after two heading lines.
"$kelvo" forces "$model" --results "$res/frame3d-forces" > "$tmp/all" 2> "$tmp/err" || fail=1
if [ "$(head -n 1 "$tmp/all")" != "# step 2 time 0.02" ] || [ "$(wc -l < "$tmp/all")" -ne $((2 + 64 * 6)) ] ||
   grep -q '^65 ' "$tmp/all"; then
  echo "FAILED: kelvo forces of every frame:"; head -n 4 "$tmp/all"; cat "$tmp/err"; fail=1
fi
# A frame's values at its ends are those of its diagram at 0 and 1.
read -r _ _ at_i at_j _ _ < <(grep '^34 M3 ' "$tmp/all")
for end in "0 $at_i" "1 $at_j"; do
  set -- $end
  value=$("$kelvo" forces "$model" --results "$res/frame3d-forces" --frame 34 --component M3 --at "$1")
  if [ "$value" != "$2" ]; then echo "FAILED: frame 34 M3 at $1: $value, listed $2"; fail=1; fi
done

# expect STATUS MESSAGE args...: the status, the message on standard error
# (the fixtures have no run record, so a warning comes first), nothing printed.
expect() {
  local status=$1 message=$2; shift 2
  "$kelvo" "$@" > "$tmp/out" 2> "$tmp/err"
  local got=$?
  if [ $got -ne "$status" ] || ! grep -q -x -F -- "$message" "$tmp/err" || [ -s "$tmp/out" ]; then
    echo "FAILED: kelvo $*: status $got, $(cat "$tmp/err")"; fail=1
  fi
}
expect 1 "kelvo: frame 65 recorded no element forces (a spring or a corotational truss)" \
  forces "$model" --results "$res/frame3d-forces" --frame 65
expect 1 "kelvo: ele0.out is not in the run's folder: record the element forces (RecFrameForce, \"Element Force of All Frames\") and run again" \
  forces "$model" --results "$res/frame3d-static"

usage() {  # usage MESSAGE args...
  local message=$1; shift
  "$kelvo" "$@" > /dev/null 2> "$tmp/err"
  local got=$?
  if [ $got -ne 2 ] || ! grep -q -F -- "$message" "$tmp/err"; then
    echo "FAILED: kelvo $*: status $got, $(cat "$tmp/err")"; fail=1
  fi
}
usage "no results folder" forces "$model"
usage "--component takes P, V2, V3, T, M2 or M3, not 'M4'" forces "$model" --results "$res/frame3d-forces" --component M4
usage "--at needs --frame and --component" forces "$model" --results "$res/frame3d-forces" --at 0.5
usage "--at takes a fraction of the length from 0 to 1" forces "$model" --results "$res/frame3d-forces" --frame 1 --component P --at 2
usage "--forces takes P, V2, V3, T, M2 or M3" render "$model" -o "$tmp/x.png" --results "$res/frame3d-forces" --forces Q
usage "--force-scale needs --forces" render "$model" -o "$tmp/x.png" --results "$res/frame3d-forces" --force-scale 2
usage "--force-scale takes a number greater than 0" render "$model" -o "$tmp/x.png" --results "$res/frame3d-forces" --forces M3 --force-scale 0

# The picture: the diagram changes it, and so does its scale.
"$kelvo" render "$model" -o "$tmp/plain.png" --results "$res/frame3d-forces" 2> /dev/null || fail=1
"$kelvo" render "$model" -o "$tmp/m3.png" --results "$res/frame3d-forces" --forces M3 --scale 0 2> /dev/null || fail=1
"$kelvo" render "$model" -o "$tmp/m3x2.png" --results "$res/frame3d-forces" --forces M3 --scale 0 --force-scale 2 \
  2> /dev/null || fail=1
if [ ! -s "$tmp/m3.png" ] || cmp -s "$tmp/plain.png" "$tmp/m3.png" || cmp -s "$tmp/m3.png" "$tmp/m3x2.png"; then
  echo "FAILED: render --forces drew no diagram, or the same at twice the scale"; fail=1
fi
exit $fail
