#!/usr/bin/env bash
# kelvo info: the counts of the example, and a broken copy reported with its line.
source "$(dirname "$0")/cli_test_setup.sh"

expected=$'Node 37\nFrame 65\nShell 0\nSolid 0\nMat 2\nFsec 6\nWsec 0'
actual=$("$kelvo" info "$src/examples/frame3d.s2k")
if [ $? -ne 0 ] || [ "$actual" != "$expected" ]; then
  echo "info on frame3d.s2k printed:"; echo "$actual"; fail=1
fi

# --loads: each case's total force along X, Y, Z. The rafter's 10 N/mm of
# gravity along its 6000.04 mm; the columns' loads along X and Y.
expected=$'Load GRAVITY 0 0 -60000.412031918575'
actual=$("$kelvo" info "$src/tests/validation/models/rafter.s2k" --loads)
if [ $? -ne 0 ] || [ "$actual" != "$expected" ]; then
  echo "info --loads on rafter.s2k printed:"; echo "$actual"; fail=1
fi
expected=$'Load WINDX 15000 0 0\nLoad WINDY 0 15000 0'
actual=$("$kelvo" info --loads "$src/tests/validation/models/column_global_x.s2k")
if [ $? -ne 0 ] || [ "$actual" != "$expected" ]; then
  echo "info --loads on column_global_x.s2k printed:"; echo "$actual"; fail=1
fi

# Line 12 of the example is joint 6; break its X coordinate.
sed '12s/X=[0-9]*/X=abc/' "$src/examples/frame3d.s2k" > "$tmp/broken.s2k"
"$kelvo" info "$tmp/broken.s2k" > "$tmp/out" 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || [ "$(cat "$tmp/err")" != "kelvo: $tmp/broken.s2k:12: 'abc' is not a valid floating point value" ] || [ -s "$tmp/out" ]; then
  echo "broken copy: status $status, stderr: $(cat "$tmp/err")"; fail=1
fi

"$kelvo" info > /dev/null 2>&1
if [ $? -ne 2 ]; then echo "info without a file should be a usage error"; fail=1; fi

"$kelvo" info "$tmp/missing.s2k" 2> "$tmp/err"
if [ $? -ne 1 ] || ! grep -q '^kelvo: Cannot open file' "$tmp/err"; then
  echo "missing file: $(cat "$tmp/err")"; fail=1
fi
exit $fail
