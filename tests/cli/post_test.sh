#!/usr/bin/env bash
# kelvo report and kelvo pushover over recorder files: the tables they
# print, the curve and its yield point, and what they refuse.
source "$(dirname "$0")/cli_test_setup.sh"

building=$src/tests/data/results/building.s2k
res=$src/tests/data/results/building-reactions

# The report of the building's three steps: the reactions of its 36
# supports with their sum (the forces along X summed from the files), the
# four storeys of its diaphragms, the largest displacement.
"$kelvo" report "$building" --results "$res" --csv > "$tmp/report.csv" 2> "$tmp/err" || {
  echo "report failed: $(cat "$tmp/err")"; fail=1; }
supports=$(awk '/^RESTRAINT/ { t = 1; next } t && NF == 0 { exit } t { sub("ADD=", "", $1); print $1 }' "$building")
sumx=$(tail -n 1 "$res/react0.out" | awk -v list="$supports" '
  { n = split(list, j, "\\n"); s = 0; for (i = 1; i <= n; i++) s += $(2 + 6 * (j[i] - 1)); print s }')
awk -F, -v want="$sumx" '
  /^# Reactions at step 3 / { r = 1; next }
  r && $1 ~ /^[0-9]+$/ { joints++ }
  r && $1 == "sum" { d = $2 - want; if (d < 0) d = -d; sumok = d <= 1e-4 * (want < 0 ? -want : want) }
  /^# Storey drift ratios at step 3/ { s = 1; r = 0; next }
  s && $1 ~ /^[0-9]+$/ { storeys++ }
  /^# Largest displacement/ { m = 1; next }
  m && $1 == "X" { top = $2 }
  END { if (joints != 36 || !sumok || storeys != 4 || top == "") {
          printf "FAILED: report: %d supports, sum ok %d, %d storeys, top %s\n", joints, sumok, storeys, top; exit 1 } }' \
  "$tmp/report.csv" || fail=1
# The largest X displacement is the largest of the files' last lines.
want=$(tail -q -n 1 "$res/node0.out" "$res/node1.out" | awk '
  { for (i = 2; i <= NF; i += 3) { v = $i < 0 ? -$i : $i; if (v > m) { m = v; at = $i } } } END { print at }')
got=$(awk -F, '/^# Largest/ { m = 1; next } m && $1 == "X" { print $3; exit }' "$tmp/report.csv")
awk -v a="$got" -v b="$want" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 1e-5 * (b < 0 ? -b : b)) }' ||
  { echo "FAILED: largest X displacement $got, files $want"; fail=1; }
# A chosen step; the text form names the tables too.
"$kelvo" report "$building" --results "$res" --step 1 > "$tmp/report.txt" 2> /dev/null
grep -q "^Reactions at step 1 (time 0.1)" "$tmp/report.txt" &&
  grep -q "^Storey drift ratios at step 1" "$tmp/report.txt" || {
  echo "FAILED: report --step 1:"; head -n 20 "$tmp/report.txt"; fail=1; }

# A time history reports the drifts' envelope with the step of each
# extreme; the building's loads grow with the steps, so step 3 holds them.
# The first floor's master is joint 72 (node0.out, its X at step 3).
x72=$(tail -n 1 "$res/node0.out" | awk '{ print $(2 + 3 * 71) }')
"$kelvo" report "$building" --results "$res" --set AnalysisType=5 --csv 2> /dev/null |
  awk -F, -v x="$x72" '/^# Storey drift ratios, envelope over the steps/ { t = 1; next } /^#/ { t = 0 }
    t && $1 == "storey" { head = ($5 == "step X" && $7 == "step Y") }
    t && $1 == 1 { d = $4 - x / 3000; if (d < 0) d = -d; one = d <= 1e-5 * (x < 0 ? -x : x) / 3000 && $5 == 3 }
    END { if (!head || !one) { print "FAILED: drift envelope: headings " head ", storey 1 " one; exit 1 } }' || fail=1

# A push of a cantilever's tip down: elastic at 100 N/mm up to 1000 N, then
# plastic, ten steps of 2 mm under displacement control. The reaction at the
# base balances the push.
push=$tmp/push
mkdir -p "$push"
model=$src/tests/validation/models/steel_i_pushover.s2k
for i in $(seq 1 10); do
  awk -v i="$i" 'BEGIN { d = 2 * i; v = d <= 10 ? 100 * d : 1000
    printf "%d 0 0 0 0 0 %g\n", i, -d > "/dev/stdout"
    printf "%d 0 0 %g 0 0 0 0 0 0 0 0 0\n", i, v > "/dev/stderr" }' >> "$push/node0.out" 2>> "$push/react0.out"
done
args=(--set AnalysisType=2 --set DcNode=2 --set DcDof=3)
"$kelvo" pushover "$model" --results "$push" "${args[@]}" -o "$tmp/curve.csv" 2> "$tmp/err" || {
  echo "pushover failed: $(cat "$tmp/err")"; fail=1; }
if [ "$(sed -n '1p;3p;11p;$p' "$tmp/curve.csv" | tr '\n' '|')" != \
     "step,load factor,displacement Z of joint 2,base shear Z|2,2,-4,-400|10,10,-20,-1000|# yield (equal-energy bilinear),-10,-1000|" ]; then
  echo "FAILED: the pushover curve:"; cat "$tmp/curve.csv"; fail=1
fi
"$kelvo" report "$model" --results "$push" "${args[@]}" > "$tmp/push.txt" 2> /dev/null
grep -q "yield base shear *-1000$" "$tmp/push.txt" || { echo "FAILED: report of the push:"; cat "$tmp/push.txt"; fail=1; }

# A modal run: the periods from the eigenvalues, 2 pi / sqrt(lambda), and
# the mass shares of the two modes whose shapes were kept; no step tables.
"$kelvo" report "$building" --results "$src/tests/data/results/building-modal" --set AnalysisType=4 \
  --csv > "$tmp/modal.csv" 2> "$tmp/err" || { echo "FAILED: modal report: $(cat "$tmp/err")"; fail=1; }
want=$(awk '{ printf "%.5f", 2 * 3.14159265358979 / sqrt($1) }' "$src/tests/data/results/building-modal/Periods.txt")
awk -F, -v want="$want" '
  /^# Periods/ { t = 1; next } /^# Largest|^# Reactions|^# Storey/ { steps = 1 }
  t && $1 == 1 { got = sprintf("%.5f", $2); shares1 = ($4 != "") }
  t && $1 == 3 { shares3 = (NF > 3) }
  t && $1 == 6 { rows = 1 }
  /first 2 of 6 modes/ { note = 1 }
  END { if (got != want || !shares1 || shares3 || !rows || !note || steps) {
          printf "FAILED: modal report: period 1 %s (files %s), shares %d %d, rows %d, note %d, steps %d\n",
                 got, want, shares1, shares3, rows, note, steps; exit 1 } }' "$tmp/modal.csv" || fail=1

expect() {  # expect STATUS MESSAGE args...
  local status=$1 message=$2; shift 2
  "$kelvo" "$@" > "$tmp/out" 2> "$tmp/err"
  local got=$?
  if [ $got -ne "$status" ] || ! grep -q -F -- "$message" "$tmp/err"; then
    echo "FAILED: kelvo $*: status $got (expected $status), $(cat "$tmp/err")"; fail=1
  fi
}
expect 1 "needs a run under displacement control or pushover" pushover "$model" --results "$push"
expect 1 "a push along X, Y or Z (DcDof 1 to 3), not 5" pushover "$model" --results "$push" --set AnalysisType=2 --set DcDof=5
expect 1 "node0.out holds 3 steps; step 4 was asked" report "$building" --results "$res" --step 4
expect 2 "no results (--results DIR)" report "$building"
expect 2 "--step takes a whole number from 1" report "$building" --results "$res" --step 0
expect 2 "no output file (-o OUT.pvd)" export-vtk "$building" --results "$res"
expect 1 "Cannot open file" export-vtk "$building" --results "$tmp/nothing" -o "$tmp/x.pvd"
exit $fail
