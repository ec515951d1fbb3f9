#!/usr/bin/env bash
# kelvo info: the counts of the example, and a broken copy reported with its line.
source "$(dirname "$0")/cli_test_setup.sh"

expected=$'Node 37\nFrame 65\nShell 0\nSolid 0\nMat 2\nFsec 6\nWsec 0'
actual=$("$kelvo" info "$src/examples/frame3d.s2k")
if [ $? -ne 0 ] || [ "$actual" != "$expected" ]; then
  echo "info on frame3d.s2k printed:"; echo "$actual"; fail=1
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
