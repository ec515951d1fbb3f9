#!/usr/bin/env bash
# kelvo render --results: the deformed shape, a mode shape and the section
# dots from real solver files; a load that fails leaves no picture.
source "$(dirname "$0")/cli_test_setup.sh"

model=$src/tests/data/results/building.s2k
res=$src/tests/data/results

"$kelvo" render "$model" -o "$tmp/plain.png" || fail=1
for args in "--results $res/building-static --step 2 --scale 100000 --view xz" \
            "--results $res/building-static --scale 1 --dots kz" \
            "--results $res/building-modal --mode 2 --scale 5000" \
            "--results $res/building-reactions --scale 100000"; do
  # shellcheck disable=SC2086
  if ! "$kelvo" render "$model" $args -o "$tmp/shape.png" 2> "$tmp/err"; then
    echo "render $args failed: $(cat "$tmp/err")"; fail=1
  elif cmp -s "$tmp/plain.png" "$tmp/shape.png"; then
    echo "render $args drew the undeformed model"; fail=1
  fi
done

expect() {  # expect STATUS MESSAGE args...
  local status=$1 message=$2; shift 2
  rm -f "$tmp/bad.png"
  "$kelvo" render "$model" -o "$tmp/bad.png" "$@" 2> "$tmp/err"
  local got=$?
  if [ $got -ne "$status" ] || ! grep -q -F -- "$message" "$tmp/err" || [ -e "$tmp/bad.png" ]; then
    echo "render $*: status $got (expected $status), $(cat "$tmp/err")"; fail=1
  fi
}
expect 1 "node0.out holds 3 steps; step 12 was asked" --results "$res/building-static" --step 12
expect 1 "Cannot open file" --results "$res/building-modal" --mode 3
# A run's reaction file that does not fit the model is refused like the others.
mkdir -p "$tmp/short"
cp "$res"/building-reactions/*.out "$tmp/short/"
{ head -n 2 "$res/building-reactions/react0.out"
  tail -n 1 "$res/building-reactions/react0.out" | cut -d ' ' -f 1-100; } > "$tmp/short/react0.out"
expect 1 "react0.out line 3 holds 99 values after the time; the model asks for 600" --results "$tmp/short"
expect 2 "need --results DIR" --step 2
expect 2 "not both" --results "$res/building-static" --step 1 --mode 1
expect 2 "--dots takes axial, kz or ky" --results "$res/building-static" --dots twist
expect 2 "--step takes a whole number" --results "$res/building-static" --step 0
exit $fail
