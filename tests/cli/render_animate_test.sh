#!/usr/bin/env bash
# kelvo render --animate: one frame per recorded step (or per K-th step),
# a mode's swing, as a GIF, an MP4 or numbered pictures.
source "$(dirname "$0")/cli_test_setup.sh"

model=$src/tests/data/results/building.s2k
res=$src/tests/data/results
steps=$(wc -l < "$res/building-static/node0.out")

frames() {  # the number of frames ffprobe decodes in a video file
  ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
    -of csv=p=0 "$1"
}

small=(--size 320x240 --view xz --scale 100000)
for ext in gif mp4; do
  if ! "$kelvo" render "$model" --results "$res/building-static" --animate "${small[@]}" \
       -o "$tmp/run.$ext" 2> "$tmp/err"; then
    echo "animate .$ext failed: $(cat "$tmp/err")"; fail=1
  elif [ "$(frames "$tmp/run.$ext")" != "$steps" ]; then
    echo "run.$ext holds $(frames "$tmp/run.$ext") frames, not $steps"; fail=1
  fi
done

# A folder gets frame0001.png ...; each step looks different.
"$kelvo" render "$model" --results "$res/building-static" --animate "${small[@]}" \
  -o "$tmp/dir/" 2> "$tmp/err" || { echo "animate dir/: $(cat "$tmp/err")"; fail=1; }
[ "$(ls "$tmp/dir" | wc -l)" = "$steps" ] || { echo "dir/ holds: $(ls "$tmp/dir")"; fail=1; }
cmp -s "$tmp/dir/frame0001.png" "$tmp/dir/frame0002.png" && { echo "steps 1 and 2 alike"; fail=1; }

# --every 2 of three steps: steps 1 and 3 (the last always comes).
"$kelvo" render "$model" --results "$res/building-static" --animate --every 2 "${small[@]}" \
  -o "$tmp/num%03d.png" 2> "$tmp/err" || { echo "animate num: $(cat "$tmp/err")"; fail=1; }
for f in num001.png num002.png; do [ -s "$tmp/$f" ] || { echo "no $f"; fail=1; }; done
[ -e "$tmp/num003.png" ] && { echo "--every 2 wrote a third frame"; fail=1; }

# A mode swings through one sine cycle: at rest first, bent a quarter on.
"$kelvo" render "$model" --results "$res/building-modal" --mode 1 --animate --size 320x240 \
  --scale 5000 -o "$tmp/mode/" 2> "$tmp/err" || { echo "animate mode: $(cat "$tmp/err")"; fail=1; }
[ "$(ls "$tmp/mode" | wc -l)" = 24 ] || { echo "mode frames: $(ls "$tmp/mode" | wc -l)"; fail=1; }
cmp -s "$tmp/mode/frame0001.png" "$tmp/mode/frame0007.png" && { echo "mode frames 1 and 7 alike"; fail=1; }

# Without ffmpeg a video is refused plainly and nothing is left behind.
PATH=/nonexistent "$kelvo" render "$model" --results "$res/building-static" --animate \
  "${small[@]}" -o "$tmp/none.gif" 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || ! grep -q "ffmpeg was not found" "$tmp/err" || [ -e "$tmp/none.gif" ]; then
  echo "without ffmpeg: status $status, $(cat "$tmp/err")"; fail=1
fi

usage() {  # usage MESSAGE args...
  local message=$1; shift
  "$kelvo" render "$model" "$@" 2> "$tmp/err"
  local got=$?
  if [ $got -ne 2 ] || ! grep -q -F -- "$message" "$tmp/err"; then
    echo "render $*: status $got, $(cat "$tmp/err")"; fail=1
  fi
}
usage "--animate needs --results DIR" --animate -o "$tmp/a.gif"
usage "--step picks one" --results "$res/building-static" --animate --step 2 -o "$tmp/a.gif"
usage "--animate writes OUT.gif" --results "$res/building-static" --animate -o "$tmp/a.txt"
usage "need --animate" --results "$res/building-static" --every 2 -o "$tmp/a.png"
usage "--every takes a whole number" --results "$res/building-static" --animate --every 0 -o "$tmp/a.gif"
exit $fail
