#!/usr/bin/env bash
# kelvo convert-v14: the version-6 text on standard output or in a file, the
# report on standard error, a bad row named by its line with nothing written.
source "$(dirname "$0")/cli_test_setup.sh"

in="$src/tests/data/v14_prism.s2k"
report=$'Kelvo import Sap2000 V14 S2k file\nNJOINT = 20\nNSOLID = 4\nNLOADCASE = 1\nFinish!!'

"$kelvo" convert-v14 "$in" > "$tmp/stdout.s2k" 2> "$tmp/err"
status=$?
if [ $status -ne 0 ] || ! cmp -s "$tmp/stdout.s2k" "$src/examples/prism.s2k" || [ "$(cat "$tmp/err")" != "$report" ]; then
  echo "convert-v14 to standard output: status $status, stderr: $(cat "$tmp/err")"; fail=1
fi

"$kelvo" convert-v14 "$in" -o "$tmp/prism.s2k" > "$tmp/out" 2> "$tmp/err"
status=$?
if [ $status -ne 0 ] || [ -s "$tmp/out" ] || ! cmp -s "$tmp/prism.s2k" "$src/examples/prism.s2k" || [ "$(cat "$tmp/err")" != "$report" ]; then
  echo "convert-v14 -o: status $status, stdout $(wc -c < "$tmp/out") bytes, stderr: $(cat "$tmp/err")"; fail=1
fi

# The converted file imports and draws.
expected=$'Node 20\nFrame 0\nShell 0\nSolid 4\nMat 1\nFsec 0\nWsec 0'
actual=$("$kelvo" info "$tmp/prism.s2k")
[ "$actual" != "$expected" ] && { echo "info on the converted prism printed:"; echo "$actual"; fail=1; }
"$kelvo" render "$tmp/prism.s2k" -o "$tmp/prism.png" --view xz 2> "$tmp/err" ||
  { echo "render of the converted prism failed: $(cat "$tmp/err")"; fail=1; }

# A corner that the joint table lacks (line 10 holds solid 4) stops the
# conversion and leaves an existing output alone.
sed '10s/Joint8=120/Joint8=999/' "$in" > "$tmp/broken.s2k"
cp "$tmp/prism.s2k" "$tmp/kept.s2k"
"$kelvo" convert-v14 "$tmp/broken.s2k" -o "$tmp/kept.s2k" > "$tmp/out" 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || [ "$(cat "$tmp/err")" != "kelvo: $tmp/broken.s2k:10: joint '999' is not in JOINT COORDINATES" ] ||
   [ -s "$tmp/out" ] || ! cmp -s "$tmp/kept.s2k" "$tmp/prism.s2k"; then
  echo "broken copy: status $status, stderr: $(cat "$tmp/err")"; fail=1
fi

"$kelvo" convert-v14 "$tmp/missing.s2k" > "$tmp/out" 2> "$tmp/err"
if [ $? -ne 1 ] || ! grep -q '^kelvo: Cannot open file' "$tmp/err"; then
  echo "missing file: $(cat "$tmp/err")"; fail=1
fi

for args in "" "$in -o" "$in --set X=1" "$in $in"; do
  # shellcheck disable=SC2086
  "$kelvo" convert-v14 $args > /dev/null 2> "$tmp/err"
  if [ $? -ne 2 ] || ! grep -q '^usage: kelvo convert-v14 IN.s2k \[-o OUT.s2k\]' "$tmp/err"; then
    echo "convert-v14 $args: not a usage error: $(cat "$tmp/err")"; fail=1
  fi
done
exit $fail
