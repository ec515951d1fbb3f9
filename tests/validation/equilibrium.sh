#!/usr/bin/env bash
# Equilibrium of every example under every static procedure: at the last
# step the reactions of all supports, direction by direction, balance the
# loads applied (each load case's totals from `kelvo info --loads`, times the
# load factor the solver reached). The dynamic procedures are left out: their
# reactions balance the loads together with inertia and damping forces,
# which are not recorded.
# Usage: equilibrium.sh KELVO OPENSEES SOURCE_DIR
set -u
kelvo=$1
opensees=$2
source_dir=$3
if [ ! -x "$opensees" ]; then
  echo "SKIPPED: no OpenSees interpreter at '$opensees'"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

# The reactions in direction D (1..3) at the last step, summed over the
# joints and directions that the script fixes.
sum_reactions() {  # DIR D JOINTS
  local scripts=("$1"/*.tcl) reacts=("$1"/react*.out)
  [ -s "${reacts[0]}" ] || { echo "no reactions recorded"; return; }
  awk -v d="$2" -v joints="$3" -f "$source_dir/tests/validation/sum_reactions.awk" "${scripts[0]}" "${reacts[@]}"
}

# check NAME DIR JOINTS "FX FY FZ" KELVO-ARGS...: the sums against minus the
# applied totals; `kelvo report` of the run (with the run's arguments) must
# print the same sums and applied load in its reactions table.
check() {
  local name=$1 dir=$2 joints=$3 applied=$4 d r a worst=ok line="" report
  shift 4
  report=$("$kelvo" report "$model" --results "$dir" --csv "$@" 2> /dev/null |
           awk -F, '/^# Reactions at step/ { t = 1; next } t && ($1 == "sum" || $1 == "applied") { printf "%s %s %s ", $2, $3, $4 }')
  for d in 1 2 3; do
    r=$(sum_reactions "$dir" $d "$joints")
    # The report's sum and applied load in this direction.
    awk -v r="$r" -v d=$d -v report="$report" -v applied="$applied" 'BEGIN {
          n = split(report, v, " "); split(applied, w, " ")
          if (n != 6) exit 1
          s = v[d]; p = v[3 + d]; big = 0
          for (i = 1; i <= 3; i++) { x = w[i] < 0 ? -w[i] : w[i]; if (x > big) big = x }
          e1 = s - r; e2 = p - w[d]; if (e1 < 0) e1 = -e1; if (e2 < 0) e2 = -e2
          exit !(e1 <= 1e-5 * big + 1e-9 && e2 <= 1e-5 * big + 1e-9) }' ||
      { worst=bad; line+="  (kelvo report: sums and applied '$report')"; }
    a=$(echo "$applied" | awk -v d=$d '{ print $d }')
    line+=$(awk -v r="$r" -v a="$a" -v d=$d 'BEGIN { printf "  %s: reactions %.6g applied %.6g", substr("XYZ", d, 1), r, a }')
    # Six significant digits a value in the files: a sum of many is as
    # close as that, relative to the largest load of the case.
    awk -v r="$r" -v a="$a" -v big="$(echo "$applied" | awk '{ m = 0; for (i = 1; i <= 3; i++) { x = $i < 0 ? -$i : $i; if (x > m) m = x } print m }')" \
      'BEGIN { d = r + a; if (d < 0) d = -d; exit !(d <= 1e-4 * big + 1e-9) }' || worst=bad
  done
  if [ $worst = ok ]; then echo "ok: $name$line"; passed=$((passed + 1))
  else echo "FAILED: $name$line"; failed=$((failed + 1)); fi
}

for model in "$source_dir"/examples/*.s2k; do
  example=$(basename "$model" .s2k)
  joints=$("$kelvo" info "$model" | awk '$1 == "Node" { print $2 }')
  "$kelvo" info "$model" --loads > "$scratch/loads.txt" || { echo "FAILED: $example: kelvo info --loads"; failed=$((failed + 1)); continue; }
  # Where the displacement-controlled procedures push: the highest joint
  # that displacement control can move (the solver cannot control a joint
  # tied to another), down under the case with the largest vertical load, or
  # else sideways under the one with the largest load that way.
  top="" dof="" push_case=""
  for d in 3 1 2; do
    push_case=$(awk -v d=$d '{ v = $(NF - 3 + d); if (v < 0) v = -v; if (v > best) { best = v; at = NR } }
                               END { print at + 0 }' "$scratch/loads.txt")
    [ "$push_case" -gt 0 ] || continue
    for j in $(awk '{ sub("\r$", "") } /^JOINT$/ { t = 1; next } t && NF == 0 { exit }
                    t { z = $4; sub("Z=", "", z); print ++n, z + 0 }' "$model" | sort -k2,2gr -k1,1n | head -n 50 | cut -d' ' -f1); do
      if "$kelvo" tcl "$model" --set AnalysisType=2 --set DcLoadCase="$push_case" --set DcNode="$j" \
          --set DcDof=$d > /dev/null 2>&1; then
        top=$j; dof=$d; break 2
      fi
    done
  done
  cases=$(wc -l < "$scratch/loads.txt")
  for c in $(seq 1 "$cases"); do
    applied=$(sed -n "${c}p" "$scratch/loads.txt" | awk '{ print $(NF - 2), $(NF - 1), $NF }')
    name=$(sed -n "${c}p" "$scratch/loads.txt" | awk '{ print $2 }')
    dir="$scratch/$example-lc$c"
    if "$kelvo" run "$model" -d "$dir" --solver "$opensees" --set AnalysisType=1 --set LcLoadCase="$c" \
        --set LcSteps=2 > "$dir.log" 2>&1; then
      check "$example, load control of $name" "$dir" "$joints" "$applied" --set AnalysisType=1 \
        --set LcLoadCase="$c" --set LcSteps=2
    else
      echo "FAILED: $example, load control of $name: the run did not finish cleanly"; tail -n 5 "$dir.log"
      failed=$((failed + 1))
    fi
  done
  # Displacement control, and gravity (the first case) then push: the push's
  # load factor is the pseudo-time, and gravity stays applied in full.
  if [ -z "$top" ]; then
    echo "FAILED: $example: no joint that displacement control can move"; failed=$((failed + 1)); continue
  fi
  gravity=$(sed -n "1p" "$scratch/loads.txt" | awk '{ print $(NF - 2), $(NF - 1), $NF }')
  applied=$(sed -n "${push_case}p" "$scratch/loads.txt" | awk '{ print $(NF - 2), $(NF - 1), $NF }')
  push="--set DcLoadCase=$push_case --set DcNode=$top --set DcDof=$dof --set DcDisp=-0.0001 --set DcSteps=3"
  for procedure in 2 3; do
    dir="$scratch/$example-p$procedure"
    # shellcheck disable=SC2086
    if "$kelvo" run "$model" -d "$dir" --solver "$opensees" --set AnalysisType=$procedure \
        --set LcLoadCase=1 --set LcSteps=2 $push > "$dir.log" 2>&1; then
      factor=$(tail -n 1 "$dir/node0.out" | awk '{ print $1 }')
      held=0; [ $procedure = 3 ] && held=1
      scaled=$(echo "$applied $gravity" | awk -v f="$factor" -v g=$held \
        '{ printf "%.17g %.17g %.17g", f * $1 + g * $4, f * $2 + g * $5, f * $3 + g * $6 }')
      # shellcheck disable=SC2086
      check "$example, procedure $procedure, load factor $factor" "$dir" "$joints" "$scaled" \
        --set AnalysisType=$procedure --set LcLoadCase=1 --set LcSteps=2 $push
    else
      echo "FAILED: $example, procedure $procedure: the run did not finish cleanly"; tail -n 5 "$dir.log"
      failed=$((failed + 1))
    fi
  done
done
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
