#!/usr/bin/env bash
# Times the real solver on Kelvo's scripts of generated buildings, with the
# solver commands Kelvo chooses (auto) beside hand-picked ones, and checks
# that every variant gives the same answer to the digits the recorders write.
# usage: bench/solver_commands.sh KELVO OPENSEES MAKE_BUILDING [SIZES]
#   (KELVO_BENCH_LIMIT: seconds a variant may run, default 180)
#   SIZES: storeys:bays pairs, default "4:9 7:24" (500 and 5,000 joints);
#   add 11:49 for 30,000 joints (minutes per variant).
#   KELVO_BENCH_ONLY: an extended regular expression; only the runs whose
#   "case/commands" matches it are made (e.g. 'elastic/|modal/(auto|Arn)').
# Prints one Markdown row per run: joints, case, commands, wall and CPU
# seconds, peak MB, and the ratio of CPU seconds to the quickest variant of
# that case (CPU time, so that a busy machine changes the ratio little; run it
# under `nice -n -10` there so that the limit, which is wall time, still holds).
set -u
kelvo=$1 solver=$2 make_building=$3
sizes=${4:-"4:9 7:24"}
limit=${KELVO_BENCH_LIMIT:-180}  # seconds a variant may take
only=${KELVO_BENCH_ONLY:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Variants: a name and the --set arguments that pick its commands.
static_variants=(
  "auto|"
  "Plain+BandGeneral (the old default)|--set Numberer=Plain --set SystemSolver=BandGeneral --set Algorithm=Newton"
  "RCM+UmfPack+Newton|--set Numberer=RCM --set SystemSolver=UmfPack --set Algorithm=Newton"
  "RCM+ProfileSPD+Newton|--set Numberer=RCM --set SystemSolver=ProfileSPD --set Algorithm=Newton"
)
modal_variants=(
  "auto|"
  "dense (-fullGenLapack)|--set EigenSolver=dense"
  "Arnoldi+RCM+UmfPack|--set EigenSolver=Arnoldi --set Numberer=RCM --set SystemSolver=UmfPack"
)
# Elastic members make the model linear: the static case then factorises once.
elastic="--section NC60X60.ElemType=1 --section DB30X60.ElemType=1"

echo "| joints | case | commands | solver s | CPU s | peak MB | / quickest | answer |"
echo "|---|---|---|---|---|---|---|---|"
for size in $sizes; do
  storeys=${size%%:*} bays=${size##*:}
  model=$tmp/building-$storeys-$bays.s2k
  "$make_building" "$model" "$storeys" "$bays" "$bays" > /dev/null
  joints=$(( (storeys + 1) * (bays + 1) * (bays + 1) ))
  for case in "static fiber|--set AnalysisType=1 --set LcSteps=10 --set RecNodeRot=0 --set RecReaction=0" \
              "static elastic|--set AnalysisType=1 --set LcSteps=10 --set RecNodeRot=0 --set RecReaction=0 $elastic" \
              "modal|--set AnalysisType=4 --set ModalNum=0 --set RecNodeRot=0 --set RecReaction=0"; do
    name=${case%%|*} args=${case#*|}
    if [ "$name" = modal ]; then variants=("${modal_variants[@]}"); else variants=("${static_variants[@]}"); fi
    rows=() best=
    for variant in "${variants[@]}"; do
      vname=${variant%%|*} vargs=${variant#*|}
      if [ -n "$only" ] && ! grep -Eq -- "$only" <<< "$name/$vname"; then continue; fi
      dir=$tmp/run && rm -rf "$dir" && mkdir -p "$dir"
      # shellcheck disable=SC2086
      "$kelvo" tcl "$model" $args $vargs --no-check -o "$dir/b.tcl" 2> /dev/null ||
        "$kelvo" tcl "$model" $args $vargs -o "$dir/b.tcl" 2> "$dir/err" || {
          rows+=("| $joints | $name | $vname | - | - | - | - | kelvo: $(tail -1 "$dir/err") |"); continue; }
      ( cd "$dir" && /usr/bin/time -f "%e %M %U %S" -o time.txt timeout "$limit" "$solver" b.tcl > out.txt 2> err.txt )
      status=$?
      # time(1) puts "Command exited with non-zero status N" before the figures.
      read -r secs kb user sys < <(tail -1 "$dir/time.txt") || { secs=- kb=0 user=0 sys=0; }
      cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
      if [ "$status" = 124 ]; then
        answer="no answer within $limit s"
      elif grep -q "WARNING\|failed" "$dir/err.txt" || [ ! -s "$dir/node0.out" ] && [ ! -s "$dir/Periods.txt" ]; then
        answer="fails: $(grep -m1 "WARNING\|failed\|Command" "$dir/err.txt" | cut -c1-60)"
      elif [ "$name" = modal ]; then
        # the eigenvalues of modes 1 and the last, to 6 digits
        answer=$(awk 'NF { printf "lambda1 %.6g, lambda%d %.6g", $1, NF, $NF }' "$dir/Periods.txt")
        [ -n "$answer" ] || answer="fails: no eigenvalues"
      else
        # the largest displacement of the last step, over every node*.out
        answer=$(for f in "$dir"/node*.out; do tail -1 "$f"; done |
          awk '{ for (i = 2; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { printf "max u %.6g", m }')
      fi
      case $answer in fails* | no*) ;; *) if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN{exit !(a<b)}'; then best=$cpu; fi ;; esac
      rows+=("$joints|$name|$vname|$secs|$cpu|$((kb / 1024))|$answer")
    done
    for row in "${rows[@]}"; do
      case $row in "| "*) echo "$row"; continue ;; esac
      IFS='|' read -r j n v s c mb a <<< "$row"
      case $a in fails* | no*) ratio=- ;;
        *) ratio=$(awk -v s="$c" -v b="$best" 'BEGIN{ if (b > 0) printf "%.2f", s / b; else print "-" }') ;;
      esac
      echo "| $j | $n | $v | $s | $c | $mb | $ratio | $a |"
    done
  done
done
