#!/usr/bin/env bash
# kelvo section: the derived properties of one frame section, its picture,
# --section on top of the model's settings file, and the errors.
source "$(dirname "$0")/cli_test_setup.sh"
cp "$src/examples/frame3d.s2k" "$tmp/house.s2k"
model=$tmp/house.s2k

check() {  # check NAME CONDITION-STATUS
  if [ "$2" -ne 0 ]; then echo "FAILED: $1"; fail=1; fi
}

"$kelvo" section "$model" NC50X50 -o "$tmp/nc.png" > "$tmp/out" 2> "$tmp/err"
check "exit status 0: $(cat "$tmp/err")" $?
expected='Area 250000
I22 5208333333.33333
I33 5208333333.33333
J 8786063434.69711
As2 208333.333333333
As3 208333.333333333
G 10416.6666666667
Fibers 45
ElemType Nonlinear BeamColumn'
check "properties: $(cat "$tmp/out")" "$([ "$(cat "$tmp/out")" = "$expected" ] && echo 0 || echo 1)"
check "a 200 x 200 PNG" "$(file "$tmp/nc.png" | grep -q 'PNG image data, 200 x 200' && echo 0 || echo 1)"

# --section changes what is shown; the settings file beside the model too,
# with --section applied on top of it.
"$kelvo" section "$model" NC50X50 --section NC50X50.SecType=1 | grep -qx 'Fibers 35'
check "--section SecType=1 gives 35 fibers" $?
printf 'kelvo-settings 1\n[section NC50X50]\nDivideFX = 2\nElemType = 1\n' > "$tmp/house.kelvo"
"$kelvo" section "$model" NC50X50 > "$tmp/out"
check "the settings file is read: $(tail -2 "$tmp/out" | tr '\n' ' ')" \
  "$(grep -qx 'Fibers 30' "$tmp/out" && grep -qx 'ElemType Elastic BeamColumn' "$tmp/out" && echo 0 || echo 1)"
"$kelvo" section "$model" NC50X50 --section NC50X50.DivideFX=3 | grep -qx 'Fibers 35'
check "--section over the settings file" $?

# A bad settings file is an error naming its file and line.
printf 'kelvo-settings 1\n[section NC50X50]\nDivideFX = none\n' > "$tmp/house.kelvo"
"$kelvo" section "$model" NC50X50 > "$tmp/out" 2> "$tmp/err"
status=$?
check "bad settings file exits 1 (got $status): $(cat "$tmp/err")" \
  "$([ $status -eq 1 ] && [ "$(cat "$tmp/err")" = "kelvo: $tmp/house.kelvo:3: DivideFX: 'none' is not a valid integer value" ] && echo 0 || echo 1)"
check "nothing printed" "$([ -s "$tmp/out" ] && echo 1 || echo 0)"
rm "$tmp/house.kelvo"

usage_case() {  # usage_case EXPECTED-TEXT ARGS...
  local want=$1
  shift
  "$kelvo" section "$@" > "$tmp/stdout" 2> "$tmp/err"
  local status=$?
  if [ $status -ne 2 ] || ! grep -qF -- "$want" "$tmp/err" || [ -s "$tmp/stdout" ]; then
    echo "FAILED: usage 'section $*': status $status, stderr: $(cat "$tmp/err")"
    fail=1
  fi
}
usage_case "no model file"
usage_case "no section name" "$model"
usage_case "no frame section named 'NOPE'; sections are: NC50X50, DB30X60" "$model" NOPE
usage_case "too many arguments at 'x'" "$model" RS1 x
usage_case "unknown option '--set'" "$model" RS1 --set LcSteps=3
usage_case "NC50X50.DivideFX: 0 is outside 1 .. 100" "$model" NC50X50 --section NC50X50.DivideFX=0
exit $fail
