#!/usr/bin/env bash
# A run folder: locked while a run uses it, and results drawn from it only
# when its record says the run finished on this very model.
source "$(dirname "$0")/cli_test_setup.sh"

cp "$src/examples/frame3d.s2k" "$tmp/"
# Stand-in solvers: one that writes what the script's recorders declare (a
# line a step), one that stops on an error, one that waits to be killed.
cat > "$tmp/clean" <<'SCRIPT'
#!/bin/sh
steps=$(awk '$1 == "analyze" { n += $2 } END { print n + 0 }' "$1")
awk '{ sub("\r$", "") } $1 == "recorder" && $2 == "Node" {
       for (i = 1; i < NF; i++) {
         if ($i == "-file") f = $(i + 1)
         if ($i == "-nodeRange") n = $(i + 2) - $(i + 1) + 1
         if ($i == "-dof") for (d = 0; $(i + 1 + d) ~ /^[0-9]$/; d++);
       }
       print f, n * d
     }' "$1" | while read -r f values; do
  awk -v n="$steps" -v v="$values" 'BEGIN { for (i = 1; i <= n; i++) { printf "%g", i / n; for (j = 0; j < v; j++) printf " 0"; print "" } }' > "$f"
done
SCRIPT
printf '#!/bin/sh\nprintf "invalid command name \\"foo\\"\\n    while executing\\n\\"foo\\"\\n" >&2\n' > "$tmp/error"
printf '#!/bin/sh\necho $$ > solver.pid\nexec sleep 60\n' > "$tmp/sleeps"
chmod +x "$tmp/clean" "$tmp/error" "$tmp/sleeps"

render() {  # render DIR: draws the last step of DIR's results
  "$kelvo" render "$tmp/frame3d.s2k" --results "$1" -o "$tmp/shape.png" > /dev/null 2> "$tmp/err"
}
expect_render() {  # expect_render DIR STATUS TEXT
  rm -f "$tmp/shape.png"
  render "$1"
  local status=$?
  if [ $status -ne "$2" ] || { [ -n "$3" ] && ! grep -q -F -- "$3" "$tmp/err"; } ||
     { [ -z "$3" ] && [ -s "$tmp/err" ]; } ||
     { [ "$2" -ne 0 ] && [ -e "$tmp/shape.png" ]; }; then
    echo "render $1: status $status (expected $2, '$3'), $(cat "$tmp/err")"; fail=1
  fi
}

# A clean run records itself; its results are drawn without a word.
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/ok" --solver "$tmp/clean" > /dev/null 2> "$tmp/err" ||
  { echo "clean run: $(cat "$tmp/err")"; fail=1; }
for line in "model = $tmp/frame3d.s2k" "model-size = $(wc -c < "$tmp/frame3d.s2k")" \
            "solver = $tmp/clean" "verdict = finished"; do
  grep -q -F -x -- "$line" "$tmp/ok/kelvo-run.txt" || { echo "no '$line' in $(cat "$tmp/ok/kelvo-run.txt")"; fail=1; }
done
expect_render "$tmp/ok" 0 ""

# A failed run's results are refused.
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/failed" --solver "$tmp/error" > /dev/null 2>&1
grep -q "verdict = stopped-on-error" "$tmp/failed/kelvo-run.txt" || { echo "failed run: $(cat "$tmp/failed/kelvo-run.txt")"; fail=1; }
cp "$tmp"/ok/*.out "$tmp/failed/"
expect_render "$tmp/failed" 1 "did not finish (stopped-on-error"

# Results of another model are refused; without a record, drawn with a warning.
cp -r "$tmp/ok" "$tmp/changed"
echo >> "$tmp/frame3d.s2k"
expect_render "$tmp/changed" 1 "were made from another model"
rm "$tmp/changed/kelvo-run.txt"
expect_render "$tmp/changed" 0 "kelvo: warning: $tmp/changed has no run record (kelvo-run.txt): its results cannot be matched to the model"
cp "$src/examples/frame3d.s2k" "$tmp/"

# Two runs into one folder: the second is refused at once, naming the first.
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/busy" --solver "$tmp/sleeps" > /dev/null 2>&1 &
first=$!
for _ in $(seq 300); do [ -s "$tmp/busy/solver.pid" ] && break; sleep 0.1; done
start=$(date +%s.%N)
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/busy" --solver "$tmp/clean" > "$tmp/out" 2> "$tmp/err"
status=$?
took=$(echo "$(date +%s.%N) - $start" | bc)
if [ $status -ne 1 ] || ! grep -q -E "^kelvo: $tmp/busy is in use by another run \(pid $first\) since [0-9]{2}:[0-9]{2}$" "$tmp/err" ||
   [ "$(echo "$took < 5" | bc)" -ne 1 ]; then
  echo "second run: status $status after $took s, $(cat "$tmp/err")"; fail=1
fi
# Nor may its results be drawn while the run goes on.
expect_render "$tmp/busy" 1 "is still going (pid $first since"
# A run killed outright leaves no lock, and its record no finish.
{ kill -KILL $first; wait $first; } 2>/dev/null
kill "$(cat "$tmp/busy/solver.pid")" 2>/dev/null
expect_render "$tmp/busy" 1 "ended without a verdict"
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/busy" --solver "$tmp/clean" > /dev/null 2> "$tmp/err" ||
  { echo "a run after a killed one: $(cat "$tmp/err")"; fail=1; }
expect_render "$tmp/busy" 0 ""

# A run stopped by a signal, or whose solver cannot start, records so.
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/stopped" --solver "$tmp/sleeps" > /dev/null 2>&1 &
first=$!
for _ in $(seq 300); do [ -s "$tmp/stopped/solver.pid" ] && break; sleep 0.1; done
kill -TERM $first
wait $first
grep -q -x "verdict = interrupted" "$tmp/stopped/kelvo-run.txt" ||
  { echo "SIGTERM: $(cat "$tmp/stopped/kelvo-run.txt")"; fail=1; }
expect_render "$tmp/stopped" 1 "did not finish (interrupted: kelvo was stopped by signal SIGTERM"
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/ok" --solver "$tmp/no-such-solver" > /dev/null 2>&1
grep -q -x "verdict = could-not-start" "$tmp/ok/kelvo-run.txt" ||
  { echo "no solver: $(cat "$tmp/ok/kelvo-run.txt")"; fail=1; }
expect_render "$tmp/ok" 1 "did not finish (could-not-start: $tmp/no-such-solver"
exit $fail
