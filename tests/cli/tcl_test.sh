#!/usr/bin/env bash
# kelvo tcl: the script on standard output and in a file with CR LF line
# ends, settings and section fields, warnings, errors and usage errors.
source "$(dirname "$0")/cli_test_setup.sh"
frame=$src/examples/frame3d.s2k
data=$src/tests/data

check() {  # check NAME CONDITION-STATUS
  if [ "$2" -ne 0 ]; then echo "FAILED: $1"; fail=1; fi
}

# The settings and section fields of the reviewed frame3d script.
golden_args=(--set GenAggregator=1 --set NumIntgrPts=5 --set RecFrameForce=1 --set RecSecDeform=1
  --set RebarMatNum=2 --section DB30X60.SecType=1 --section EB30X50.GeoTransf=2
  --section NC50X50.GeoTransf=3 --section EW310.ElemType=4)

# Standard output: the reviewed script, every line ended by CR LF.
"$kelvo" tcl "$frame" "${golden_args[@]}" > "$tmp/out.tcl" 2> "$tmp/err"
check "exit status 0" $?
check "no messages: $(cat "$tmp/err")" "$([ -s "$tmp/err" ] && echo 1 || echo 0)"
lines=$(wc -l < "$tmp/out.tcl")
crlf=$(grep -c $'\r$' "$tmp/out.tcl")
check "every one of $lines lines ends with CR LF ($crlf do)" "$([ "$lines" -gt 0 ] && [ "$lines" -eq "$crlf" ] && echo 0 || echo 1)"
tr -d '\r' < "$tmp/out.tcl" | cmp -s - "$data/tcl_frame3d.tcl"
check "standard output is the reviewed script" $?

# -o writes the same bytes and nothing to standard output.
"$kelvo" tcl "$frame" "${golden_args[@]}" -o "$tmp/file.tcl" > "$tmp/stdout" 2> "$tmp/err"
check "-o exit status" $?
cmp -s "$tmp/file.tcl" "$tmp/out.tcl"
check "-o file equals standard output" $?
check "-o prints nothing" "$([ -s "$tmp/stdout" ] || [ -s "$tmp/err" ] && echo 1 || echo 0)"

# Settings and section fields, in any order around the model.
"$kelvo" tcl --section EW310.ElemType=4 --set RebarMatNum=2 --set RecSecDeform=1 \
  --set GenAggregator=1 --section NC50X50.GeoTransf=3 --set NumIntgrPts=5 "$frame" \
  --section DB30X60.SecType=1 --set RecFrameForce=1 --section EB30X50.GeoTransf=2 \
  | tr -d '\r' | cmp -s - "$data/tcl_frame3d.tcl"
check "--set and --section in another order give the same script" $?

# Fewer masses than modes: the script asks for what the model has.
"$kelvo" tcl "$frame" --set AnalysisType=4 -o "$tmp/modal.tcl" 2> "$tmp/err"
check "modal exit status" $?
expected="kelvo: warning: ModalNum is 12, but the masses of the model give only 9 modes: the script asks for 9"
check "modal warning: $(cat "$tmp/err")" "$([ "$(cat "$tmp/err")" = "$expected" ] && echo 0 || echo 1)"
check "modal script asks for 9" "$(grep -q $'^set numModes 9\r$' "$tmp/modal.tcl" && echo 0 || echo 1)"

# Gravity and push of one load case are two patterns; nothing to warn about.
# (LIVE loads along X as well, so it can push the roof along X.)
"$kelvo" tcl "$frame" --set AnalysisType=3 --set LcLoadCase=2 --set DcLoadCase=2 --set DcNode=32 \
  -o "$tmp/push.tcl" 2> "$tmp/err"
check "pushover exit status" $?
check "pushover says nothing: $(cat "$tmp/err")" "$([ -s "$tmp/err" ] && echo 1 || echo 0)"
check "pushover patterns 1 and 2" \
  "$([ "$(grep -c $'^pattern Plain [12] Linear {\r$' "$tmp/push.tcl")" = 2 ] && echo 0 || echo 1)"

# What the solver would refuse is an error, and no script is written: a push
# of a fixed base joint, a spring with no released end.
refused_case() {
  expected=$1; shift
  "$kelvo" tcl "$frame" "$@" -o "$tmp/refused.tcl" > "$tmp/stdout" 2> "$tmp/err"
  status=$?
  check "$* exits 1 (got $status)" "$([ $status -eq 1 ] && echo 0 || echo 1)"
  check "$* says: $(cat "$tmp/err")" "$([ "$(cat "$tmp/err")" = "kelvo: $expected" ] && echo 0 || echo 1)"
  check "$* wrote no script" "$([ -e "$tmp/refused.tcl" ] && echo 1 || echo 0)"
}
refused_case "DcNode=1 is held in DcDof=1 by a support or a diaphragm: displacement control cannot move it" \
  --set AnalysisType=3 --set DcLoadCase=2 --set DcNode=1
# Pushing with the gravity case again, which loads nothing along X: the
# solver would stop at the first step.
refused_case "DcLoadCase=1 is the gravity case (DEAD) again, and it loads nothing along DcDof=1: the push cannot move the control joint; choose a lateral load case" \
  --set AnalysisType=3 --set DcNode=32
refused_case "the element type cannot change: frame 34 (section EB30X50): a zero-length spring needs a released end (IREL or JREL) to say which end stands on the other" \
  --section EB30X50.ElemType=7

# A value the model does not have is an error (status 1) that names the
# setting, its value and the range, and leaves an existing output file as it was.
cp "$tmp/file.tcl" "$tmp/keep.tcl"
"$kelvo" tcl "$frame" --set AnalysisType=2 --set DcNode=9999 -o "$tmp/keep.tcl" > "$tmp/stdout" 2> "$tmp/err"
status=$?
check "DcNode=9999 exits 1 (got $status)" "$([ $status -eq 1 ] && echo 0 || echo 1)"
check "DcNode=9999 message: $(cat "$tmp/err")" \
  "$([ "$(cat "$tmp/err")" = "kelvo: DcNode=9999 is out of range (0 .. 37, the model's joints)" ] && echo 0 || echo 1)"
cmp -s "$tmp/keep.tcl" "$tmp/file.tcl"
check "failed run left the file alone" $?
check "failed run printed no script" "$([ -s "$tmp/stdout" ] && echo 1 || echo 0)"

# An odd value that the chosen procedure does not read stops nobody.
"$kelvo" tcl "$frame" > "$tmp/plain.tcl"
"$kelvo" tcl "$frame" --set DcNode=9999 --set DcLoadCase=7 | cmp -s - "$tmp/plain.tcl"
check "unused DcNode and DcLoadCase leave the load-control script as it was" $?

# --set without a value lists every setting, --set NAME that one; status 0.
listing_case() {  # listing_case LINES ARGS...
  local want=$1
  shift
  "$kelvo" tcl "$@" > "$tmp/stdout" 2> "$tmp/err"
  local status=$?
  local lines
  lines=$(wc -l < "$tmp/stdout")
  if [ $status -ne 0 ] || [ "$lines" -ne "$want" ] || [ -s "$tmp/err" ] \
     || ! head -1 "$tmp/stdout" | grep -q '^NAME  *KIND  *DEFAULT  *RANGE  *HELP$'; then
    echo "FAILED: listing 'tcl $*': status $status, $lines lines, stderr: $(cat "$tmp/err")"
    fail=1
  fi
}
"$kelvo" tcl --set > "$tmp/all" 2> /dev/null
all=$(wc -l < "$tmp/all")
check "the listing has a line per setting ($all lines)" "$([ "$all" -gt 40 ] && echo 0 || echo 1)"
listing_case "$all" --set
listing_case "$all" "$frame" --set
listing_case "$all" "$frame" --set -o "$tmp/not-written.tcl"
listing_case 2 --set DcDof
check "no script written while listing" "$([ -e "$tmp/not-written.tcl" ] && echo 1 || echo 0)"
grep -Eq '^AnalysisType +integer +1 +1 \.\. 7 +procedure: 1 load control' "$tmp/all"
check "AnalysisType line: $(grep '^AnalysisType' "$tmp/all")" $?
grep -Eq '^DcNode +integer +0 +0 \.\. joints +control joint' "$tmp/all"
check "DcNode line: $(grep '^DcNode' "$tmp/all")" $?
grep -Eq '^GenMass +flag +1 +0 or 1 +write the joint masses$' "$tmp/all"
check "GenMass line: $(grep '^GenMass' "$tmp/all")" $?

"$kelvo" tcl "$tmp/missing.s2k" > /dev/null 2> "$tmp/err"
status=$?
check "missing model exits 1 (got $status): $(cat "$tmp/err")" \
  "$([ $status -eq 1 ] && grep -q '^kelvo: Cannot open file' "$tmp/err" && echo 0 || echo 1)"

# Usage errors exit 2 and name the fault.
usage_case() {  # usage_case EXPECTED-TEXT ARGS...
  local want=$1
  shift
  "$kelvo" tcl "$@" > "$tmp/stdout" 2> "$tmp/err"
  local status=$?
  if [ $status -ne 2 ] || ! grep -qF -- "$want" "$tmp/err" || [ -s "$tmp/stdout" ]; then
    echo "FAILED: usage 'tcl $*': status $status, stderr: $(cat "$tmp/err")"
    fail=1
  fi
}
usage_case "no model file"
usage_case "unknown option '--bogus'" "$frame" --bogus
usage_case "-o needs a value" "$frame" -o
usage_case "--set takes NAME=VALUE" "$frame" --set =3
usage_case "unknown setting 'Bogus'" --set Bogus
usage_case "AnalysisType=9 is out of range (1 .. 7)" "$frame" --set AnalysisType=9
usage_case "DcDof=17 is out of range (1 .. 6)" "$frame" --set DcDof=17
usage_case "DcSteps=-3 is out of range (1 .. 100000)" "$frame" --set DcSteps=-3
usage_case "LcSteps=100001 is out of range (1 .. 100000)" "$frame" --set LcSteps=100001
usage_case "NC50X50.DivideFX: 101 is outside 1 .. 100" "$frame" --section NC50X50.DivideFX=101
usage_case "NC50X50.BarNumNY: 101 is outside 0 .. 100" "$frame" --section NC50X50.BarNumNY=101
usage_case "NumIntgrPts=0 is out of range (2 .. 10)" "$frame" --set NumIntgrPts=0
usage_case "ModalNum=-2 is out of range (0 .. 1000)" "$frame" --set ModalNum=-2
usage_case "ShowNode=2 is out of range (0 or 1)" "$frame" --set ShowNode=2
usage_case "unknown setting 'NoSuchSetting'" "$frame" --set NoSuchSetting=1
usage_case "LcSteps: 'many' is not a valid integer value" "$frame" --set LcSteps=many
usage_case "more than one model file" "$frame" "$frame"
usage_case "NOPE" "$frame" --section NOPE.DivideFX=3
usage_case "unknown section field 'Colour'" "$frame" --section NC50X50.Colour=3
# The settings file beside the model gives what the same --set and
# --section give; --set goes on top of it.
cp "$frame" "$tmp/house.s2k"
printf '%s\n' 'kelvo-settings 1' '[settings]' 'GenAggregator = 1' 'NumIntgrPts = 5' \
  'RecFrameForce = 1' 'RecSecDeform = 1' 'RebarMatNum = 2' '[section DB30X60]' 'SecType = 1' \
  '[section EB30X50]' 'GeoTransf = 2' '[section NC50X50]' 'GeoTransf = 3' '[section EW310]' \
  'ElemType = 4' > "$tmp/house.kelvo"
"$kelvo" tcl "$tmp/house.s2k" | tr -d '\r' | cmp -s - "$data/tcl_frame3d.tcl"
check "the settings file gives the reviewed script" $?
"$kelvo" tcl "$tmp/house.s2k" --set NumIntgrPts=4 | grep -q 'nonlinearBeamColumn .* 4 '
check "--set over the settings file" $?
printf 'kelvo-settings 1\n[section NOPE]\n' > "$tmp/house.kelvo"
"$kelvo" tcl "$tmp/house.s2k" > /dev/null 2> "$tmp/err"
check "unknown section in the settings file: $(cat "$tmp/err")" \
  "$([ "$(cat "$tmp/err")" = "kelvo: $tmp/house.kelvo:2: the model has no frame section 'NOPE'" ] && echo 0 || echo 1)"
# Whatever stands under the settings file's name: a pipe nobody writes to
# and an endless device are refused at once, a link to nothing is told on
# standard error and the script still comes out.
rm -f "$tmp/house.kelvo"
mkfifo "$tmp/house.kelvo"
fails_with "kelvo: Cannot read file \"$tmp/house.kelvo\". It is not a regular file (a pipe, a device or a socket)" \
  tcl "$tmp/house.s2k"
rm -f "$tmp/house.kelvo"
ln -s /dev/zero "$tmp/house.kelvo"
fails_with "kelvo: Cannot read file \"$tmp/house.kelvo\". It is not a regular file (a pipe, a device or a socket)" \
  tcl "$tmp/house.s2k"
rm -f "$tmp/house.kelvo"
ln -s "$tmp/gone.kelvo" "$tmp/house.kelvo"
"$kelvo" tcl "$tmp/house.s2k" -o "$tmp/linked.tcl" 2> "$tmp/err"
check "a link to nothing still gives the script" $?
check "a link to nothing is told: $(cat "$tmp/err")" \
  "$([ "$(cat "$tmp/err")" = "kelvo: warning: the settings file \"$tmp/house.kelvo\" is a link to nothing; the model is read without it" ] && echo 0 || echo 1)"
# A section name that would clear the screen is shown, not obeyed.
rm -f "$tmp/house.kelvo"
printf 'kelvo-settings 1\n[section \033[2J]\n' > "$tmp/house.kelvo"
fails_with "kelvo: $tmp/house.kelvo:2: the model has no frame section '\\x1B[2J'" tcl "$tmp/house.s2k"
# A script of several pieces (over 2 MiB: 90,000 extra joints, free, so past
# the check) goes to standard output as it is written; the bytes are those
# of the file.
awk '{print} /^  37  X=300/ {for (j = 38; j <= 90037; ++j)
  printf "  %d  X=%d  Y=%d  Z=20000\n", j, (j % 300) * 100, int(j / 300) * 100}' "$frame" > "$tmp/many.s2k"
"$kelvo" tcl "$tmp/many.s2k" --no-check > "$tmp/many_out.tcl" 2> "$tmp/err"
check "large script to standard output: status $?, $(head -c 200 "$tmp/err")" $?
"$kelvo" tcl "$tmp/many.s2k" --no-check -o "$tmp/many_file.tcl" 2> "$tmp/err"
check "large script to a file" $?
bytes=$(wc -c < "$tmp/many_out.tcl")
check "large script is over 2 MiB ($bytes bytes)" "$([ "$bytes" -gt 2097152 ] && echo 0 || echo 1)"
cmp -s "$tmp/many_out.tcl" "$tmp/many_file.tcl"
check "large script: standard output equals the file" $?
check "the last joint is there" "$(grep -c $'^node 90037 ' "$tmp/many_out.tcl" | grep -qx 1 && echo 0 || echo 1)"

# Standard output that cannot take the script is an error.
"$kelvo" tcl "$frame" > /dev/full 2> "$tmp/err"
status=$?
check "a full standard output exits 1 (got $status)" "$([ $status -eq 1 ] && echo 0 || echo 1)"
check "a full standard output says so: $(cat "$tmp/err")" \
  "$([ "$(cat "$tmp/err")" = "kelvo: Cannot write the script to standard output." ] && echo 0 || echo 1)"
exit $fail
