#!/usr/bin/env bash
# Inputs and outputs that are not plain files, and two runs writing one
# output at once.
source "$(dirname "$0")/cli_test_setup.sh"
frame=$src/examples/frame3d.s2k

check() {  # check NAME CONDITION-STATUS
  if [ "$2" -ne 0 ]; then echo "FAILED: $1"; fail=1; fi
}

# A model through a pipe is read to its end.
"$kelvo" info "$frame" > "$tmp/counts"
"$kelvo" info <(cat "$frame") | cmp -s - "$tmp/counts"
check "a model through a pipe gives the file's counts" $?
"$kelvo" info /dev/stdin < "$frame" | cmp -s - "$tmp/counts"
check "a model on standard input gives the file's counts" $?

# Not a model: a folder, a terabyte (sparse).
fails_with "kelvo: Cannot read file \"$tmp\". Is a directory" info "$tmp"
truncate -s 1T "$tmp/huge.s2k"
"$kelvo" info "$tmp/huge.s2k" > /dev/null 2> "$tmp/err"
status=$?
grep -qE "^kelvo: Cannot read file \"$tmp/huge.s2k\"\. It has 1099511627776 bytes, more than this machine can sensibly hold \([0-9]+ bytes\)$" "$tmp/err"
found=$?
check "a terabyte model: status $status, $(cat "$tmp/err")" "$([ $status -eq 1 ] && [ $found -eq 0 ] && echo 0 || echo 1)"

# The output is the model (by any name): refused, the model untouched.
cp "$frame" "$tmp/m.s2k"
ln "$tmp/m.s2k" "$tmp/same.s2k"
fails_with "kelvo: Cannot write file \"$tmp/same.s2k\". It is the model file \"$tmp/m.s2k\" being read" \
  tcl "$tmp/m.s2k" -o "$tmp/same.s2k"
cmp -s "$tmp/m.s2k" "$frame"
check "the model is untouched" $?
# The same for every subcommand that writes a file beside its input.
for args in "section $tmp/m.s2k NC50X50 -o $tmp/same.s2k" "convert-v14 $tmp/m.s2k -o $tmp/same.s2k"; do
  # shellcheck disable=SC2086
  fails_with "kelvo: Cannot write file \"$tmp/same.s2k\". It is the model file \"$tmp/m.s2k\" being read" $args
  cmp -s "$tmp/m.s2k" "$frame"
  check "the model is untouched by ${args%% *}" $?
done

# Outputs that are not regular files are written through.
"$kelvo" tcl "$frame" > "$tmp/expected.tcl"
"$kelvo" tcl "$frame" -o /dev/null
status=$?
check "-o /dev/null: status $status and still a device" "$([ $status -eq 0 ] && [ -c /dev/null ] && echo 0 || echo 1)"
mkfifo "$tmp/out.fifo"
cat "$tmp/out.fifo" > "$tmp/from-fifo.tcl" &
"$kelvo" tcl "$frame" -o "$tmp/out.fifo"
status=$?
wait
cmp -s "$tmp/from-fifo.tcl" "$tmp/expected.tcl"
same=$?
check "-o FIFO: status $status, the script came through" "$([ $status -eq 0 ] && [ $same -eq 0 ] && echo 0 || echo 1)"
check "-o FIFO: still a FIFO" "$([ -p "$tmp/out.fifo" ] && echo 0 || echo 1)"
echo old > "$tmp/target.tcl"
chmod 600 "$tmp/target.tcl"
ln -s target.tcl "$tmp/link.tcl"
"$kelvo" tcl "$frame" -o "$tmp/link.tcl"
check "-o symbolic link: still a link" "$([ -L "$tmp/link.tcl" ] && echo 0 || echo 1)"
cmp -s "$tmp/target.tcl" "$tmp/expected.tcl"
check "-o symbolic link: the file it names has the script" $?
check "-o symbolic link: the file keeps its mode" "$([ "$(stat -c %a "$tmp/target.tcl")" = 600 ] && echo 0 || echo 1)"

# Two runs on different large models write one output at once: each exits
# 0, and the output is one of the two whole scripts, with nothing left over.
building() {  # building FILE STOREYS BAYS: a grid of columns and beams, fixed at the base
  awk -v storeys="$2" -v bays="$3" 'BEGIN {
    n = bays + 1; printf "JOINT\n"
    for (k = 0; k <= storeys; ++k) for (j = 0; j < n; ++j) for (i = 0; i < n; ++i)
      printf "  %d  X=%d  Y=%d  Z=%d\n", 1 + i + n * (j + n * k), 6000 * i, 5000 * j, 3500 * k
    printf "\nRESTRAINT\n"
    for (j = 1; j <= n * n; ++j) printf "  ADD=%d  DOF=U1,U2,U3,R1,R2,R3\n", j
    printf "\nMATERIAL\n  NAME=CONC  IDES=C  M=2.4E-09  W=2.4E-05\n    T=0  E=25000  U=0.2  A=0.00001  FC=30\n"
    printf "\nFRAME SECTION\n  NAME=NC50X50  MAT=CONC  SH=R  T=500,500\n\nFRAME\n"
    f = 0
    for (k = 1; k <= storeys; ++k) for (j = 0; j < n; ++j) for (i = 0; i < n; ++i) {
      top = 1 + i + n * (j + n * k)
      printf "  %d  J=%d,%d  SEC=NC50X50  NSEG=2  ANG=0\n", ++f, top - n * n, top
      if (i > 0) printf "  %d  J=%d,%d  SEC=NC50X50  NSEG=2  ANG=0\n", ++f, top - 1, top
      if (j > 0) printf "  %d  J=%d,%d  SEC=NC50X50  NSEG=2  ANG=0\n", ++f, top - n, top
    }
    printf "\nLOAD\n  NAME=DEAD  SW=1\n    TYPE=FORCE\n      ADD=%d  UZ=-10000\n\n", top
  }' > "$1"
}
building "$tmp/a.s2k" 30 20
building "$tmp/b.s2k" 20 25
"$kelvo" tcl "$tmp/a.s2k" -o "$tmp/a.tcl"
"$kelvo" tcl "$tmp/b.s2k" -o "$tmp/b.tcl"
check "the two scripts differ" "$(cmp -s "$tmp/a.tcl" "$tmp/b.tcl" && echo 1 || echo 0)"
mkdir "$tmp/out"
for round in 1 2 3 4 5; do
  "$kelvo" tcl "$tmp/a.s2k" -o "$tmp/out/same.tcl" & first=$!
  "$kelvo" tcl "$tmp/b.s2k" -o "$tmp/out/same.tcl" & second=$!
  wait $first; statusA=$?
  wait $second; statusB=$?
  check "round $round: both exit 0 ($statusA, $statusB)" "$([ $statusA -eq 0 ] && [ $statusB -eq 0 ] && echo 0 || echo 1)"
  { cmp -s "$tmp/out/same.tcl" "$tmp/a.tcl" || cmp -s "$tmp/out/same.tcl" "$tmp/b.tcl"; }
  check "round $round: the output is one whole script" $?
  check "round $round: nothing left beside it: $(ls -A "$tmp/out")" "$([ "$(ls -A "$tmp/out")" = same.tcl ] && echo 0 || echo 1)"
done
exit $fail
