#!/usr/bin/env bash
# kelvo render: a PNG of the requested size, usage errors, failures that leave
# an existing picture alone.
source "$(dirname "$0")/cli_test_setup.sh"

# Width and height from the PNG header (big-endian at bytes 16 and 20).
png_size() {
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "${w}x${h}"
}
is_png() { [ "$(od -An -c -N4 "$1" | tr -d ' ')" = '211PNG' ]; }

expect_png() {  # expected-size file args...
  local size=$1 out=$2; shift 2
  if ! "$kelvo" render "$@" -o "$out" 2> "$tmp/err"; then
    echo "render $* failed: $(cat "$tmp/err")"; fail=1; return
  fi
  if ! is_png "$out" || [ "$(png_size "$out")" != "$size" ]; then
    echo "render $*: not a $size PNG ($(png_size "$out"))"; fail=1
  fi
  [ -s "$tmp/err" ] && { echo "render $*: wrote to standard error: $(cat "$tmp/err")"; fail=1; }
}

expect_png 1116x739 "$tmp/default.png" "$src/examples/frame3d.s2k"
expect_png 300x200 "$tmp/small.png" "$src/examples/frame3d.s2k" --size 300x200 --view xz
expect_png 640x480 "$tmp/yz.png" "$src/examples/frame3d.s2k" --size 640x480 --view yz \
  --set ShowNodeLabel=1 --set ShowLoadCase=1 --set ShowLoadType=1 --set SelectedFrame=3

# A session without a runtime folder (over ssh, in a container): Qt has
# nothing to warn about, and the folder made for the run is gone after it.
mkdir "$tmp/tmpdir"
env -u XDG_RUNTIME_DIR TMPDIR="$tmp/tmpdir" "$kelvo" render "$src/examples/frame3d.s2k" \
  -o "$tmp/quiet.png" 2> "$tmp/err"
status=$?
if [ $status -ne 0 ] || [ -s "$tmp/err" ] || [ -n "$(ls -A "$tmp/tmpdir")" ]; then
  echo "without XDG_RUNTIME_DIR: status $status, stderr: $(cat "$tmp/err"), left: $(ls -A "$tmp/tmpdir")"
  fail=1
fi
rmdir "$tmp/tmpdir"

expect_usage() {  # message-fragment args...
  local fragment=$1; shift
  "$kelvo" render "$@" > "$tmp/out" 2> "$tmp/err"
  local status=$?
  if [ $status -ne 2 ] || ! grep -qF -- "$fragment" "$tmp/err" || ! grep -q '^usage: kelvo render' "$tmp/err"; then
    echo "render $*: status $status, stderr: $(cat "$tmp/err")"; fail=1
  fi
}
m="$src/examples/frame3d.s2k"
expect_usage "kelvo: no output file" "$m"
expect_usage "kelvo: no model file" -o "$tmp/x.png"
expect_usage "kelvo: --view takes xy, xz or yz, not 'top'" "$m" -o "$tmp/x.png" --view top
expect_usage "kelvo: --size takes WIDTHxHEIGHT in pixels, not '800'" "$m" -o "$tmp/x.png" --size 800
expect_usage "kelvo: --size: each side must be 1 to 16384 pixels, not '0x10'" "$m" -o "$tmp/x.png" --size 0x10
expect_usage "kelvo: unknown option '--zoom'" "$m" -o "$tmp/x.png" --zoom
expect_usage "kelvo: ViewScale=0 is out of range (greater than 0)" "$m" -o "$tmp/x.png" --set ViewScale=0
expect_usage "kelvo: -o needs a value" "$m" -o
[ -e "$tmp/x.png" ] && { echo "a usage error wrote a picture"; fail=1; }

# A value the model does not have: status 1, the setting and its range named.
expect_error() {  # message args...
  local message=$1; shift
  "$kelvo" render "$@" > "$tmp/out" 2> "$tmp/err"
  local status=$?
  if [ $status -ne 1 ] || [ "$(cat "$tmp/err")" != "$message" ]; then
    echo "render $*: status $status, stderr: $(cat "$tmp/err")"; fail=1
  fi
}
expect_error "kelvo: ShowLoadCase=9 is out of range (0 .. 2, the model's load cases)" \
  "$m" -o "$tmp/x.png" --set ShowLoadCase=9
expect_error "kelvo: SelectedFrame=66 is out of range (0 .. 65, the model's frames)" \
  "$m" -o "$tmp/x.png" --set SelectedFrame=66
[ -e "$tmp/x.png" ] && { echo "a failed check wrote a picture"; fail=1; }
# The script's settings are not the picture's business.
expect_png 200x100 "$tmp/odd.png" "$m" --size 200x100 --set AnalysisType=2 --set DcNode=9999

# A model that does not import, or a folder that does not exist: status 1,
# and the picture already there stays as it was.
echo old > "$tmp/keep.png"
sed '12s/X=[0-9]*/X=abc/' "$m" > "$tmp/broken.s2k"
"$kelvo" render "$tmp/broken.s2k" -o "$tmp/keep.png" 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || ! grep -qF "kelvo: $tmp/broken.s2k:12: 'abc' is not a valid floating point value" "$tmp/err" \
   || [ "$(cat "$tmp/keep.png")" != old ]; then
  echo "broken model: status $status, stderr: $(cat "$tmp/err")"; fail=1
fi
"$kelvo" render "$m" -o "$tmp/no/such/dir/x.png" 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || ! grep -q '^kelvo: ' "$tmp/err"; then
  echo "missing folder: status $status, stderr: $(cat "$tmp/err")"; fail=1
fi
ls "$tmp" | grep -v -e '\.png$' -e '^err$' -e '^out$' -e '^broken.s2k$' && { echo "temporary files left behind"; fail=1; }
exit $fail
