#!/usr/bin/env bash
# Models the import refuses name the file (as given) and the line; models
# whose joints are not listed in order import by their labels.
source "$(dirname "$0")/cli_test_setup.sh"
data=$src/tests/data
frame=$src/examples/frame3d.s2k

# Run from the fixtures' folder, so that the path as given is a bare name.
cd "$data" || exit 1

# Two of three frames name a section that FRAME SECTION lacks.
fails_with "kelvo: s2k_unknown_section.s2k:20: frame section 'C30X30' is not in FRAME SECTION" \
  tcl s2k_unknown_section.s2k
fails_with "kelvo: ./s2k_unknown_section.s2k:20: frame section 'C30X30' is not in FRAME SECTION" \
  info ./s2k_unknown_section.s2k

# Joints listed 2 before 1: every member, support and load lands on its joint.
"$kelvo" tcl s2k_labels.s2k 2> "$tmp/err" | tr -d '\r' > "$tmp/labels.tcl"
if [ "${PIPESTATUS[0]}" -ne 0 ] || [ -s "$tmp/err" ]; then
  echo "FAILED: tcl s2k_labels.s2k: $(cat "$tmp/err")"; fail=1
fi
for want in "node 2 0 0 0" "fix 2 1 1 1 1 1 1;" "fix 4 1 1 1 1 1 1;" \
  "load 3 1000 0 0 0 0 0" \
  "eleLoad -ele 3 -type -beamUniform 0 -10 0"; do
  grep -qxF -- "$want" "$tmp/labels.tcl" || { echo "FAILED: labels script lacks '$want'"; fail=1; }
done
elements=$(grep '^element ' "$tmp/labels.tcl" | cut -d' ' -f3-5)
if [ "$elements" != $'1 4 3\n2 2 1\n3 1 3' ]; then
  echo "FAILED: labels script elements (tag i j): $elements"; fail=1
fi

# Files that hold no model.
fails_with "kelvo: s2k_crcrlf.s2k has no JOINT rows: is it a .s2k text file?" \
  info s2k_crcrlf.s2k
: > "$tmp/empty.s2k"
fails_with "kelvo: $tmp/empty.s2k has no JOINT rows: is it a .s2k text file?" \
  tcl "$tmp/empty.s2k"
printf '\177ELF\0\2\1\0JOINT\0\377' > "$tmp/binary.s2k"
fails_with "kelvo: $tmp/binary.s2k has no JOINT rows: is it a .s2k text file?" \
  info "$tmp/binary.s2k"
fails_with "kelvo: Cannot read file \"$tmp\". Is a directory" render "$tmp" -o "$tmp/out.png"
[ -e "$tmp/out.png" ] && { echo "FAILED: a picture of a directory"; fail=1; }

# A byte-order mark before the JOINT keyword on the first line.
[ "$("$kelvo" info s2k_bom.s2k | head -1)" = "Node 2" ] || { echo "FAILED: byte-order mark"; fail=1; }

# A second RESTRAINT table would drop every support of the first.
{ cat "$frame"; printf 'RESTRAINT\r\n  ADD=1  DOF=U1\r\n\r\n'; } > "$tmp/twice.s2k"
fails_with "kelvo: $tmp/twice.s2k:259: a second RESTRAINT table; the first starts at line 45" \
  tcl "$tmp/twice.s2k"

# Lines 58 to 66 are the joints of constraint 1.
sed '58,66d' "$frame" > "$tmp/bare.s2k"
fails_with "kelvo: $tmp/bare.s2k:57: constraint 1 has no joints (no ADD rows)" info "$tmp/bare.s2k"

# Overflows name their line, or their section.
sed '12s/X=[0-9]*/X=1e308/' "$frame" > "$tmp/far.s2k"
fails_with "kelvo: $tmp/far.s2k:12: coordinate '1e308' is too large" tcl "$tmp/far.s2k"
sed 's/NAME=EB30X50  MAT=CONC  SH=R  T=500,300/NAME=EB30X50  MAT=CONC  SH=R  T=1e200,1e200/' \
  "$frame" > "$tmp/huge.s2k"
fails_with "kelvo: section EB30X50: its properties overflow" tcl "$tmp/huge.s2k"

# A table-format model opens in every command; what it does not carry goes
# to standard error, one line a table, and a bad row names the table.
table=$src/tests/validation/models/table_cantilever.s2k
"$kelvo" info "$table" > "$tmp/out" 2> "$tmp/err" || { echo "FAILED: info on a table model"; fail=1; }
[ "$(head -2 "$tmp/out" | tr '\n' ' ')" = "Node 3 Frame 2 " ] || { echo "FAILED: table counts: $(cat "$tmp/out")"; fail=1; }
grep -qxF 'kelvo: warning: not carried: "FRAME LOADS - TEMPERATURE" (1 row)' "$tmp/err" ||
  { echo "FAILED: table report: $(cat "$tmp/err")"; fail=1; }
"$kelvo" tcl "$table" 2> /dev/null | tr -d '\r' | grep -qxF 'load 3 0 0 -10 0 0 0' ||
  { echo "FAILED: the table model's tip load"; fail=1; }
sed 's/JointJ=3/JointJ=7/' "$table" > "$tmp/bad_table.s2k"
fails_with "kelvo: $tmp/bad_table.s2k:26: \"CONNECTIVITY - FRAME\": joint '7' is not in JOINT COORDINATES" \
  tcl "$tmp/bad_table.s2k"

exit $fail
