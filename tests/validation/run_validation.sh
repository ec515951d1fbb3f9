#!/usr/bin/env bash
# Closed-form checks through Kelvo and the real solver. Each case names a
# model, the settings it runs with, one value to read from what the solver
# recorded, and the closed form that value must match. Every case prints its
# computed value, the closed form and their ratio; one outside its tolerance
# fails the run. Runs with the same model and settings share one solver run.
#
# Usage: run_validation.sh KELVO OPENSEES SOURCE_DIR [CASE_FILE...]
#   (default: every SOURCE_DIR/tests/validation/cases/*.cases)
#
# A case is one line, its fields separated by " | ":
#   name | model (from SOURCE_DIR) | kelvo arguments | quantity | closed form | tolerance %
# The quantity is read at the last recorded step:
#   disp J D      joint J, translation D (1..3)           node{b}.out
#   rot J D       joint J, rotation D (4..6)              rot{b}.out
#   react J D     reaction of joint J in D (1..6)         react{b}.out
#   sumreact D    sum of the reactions in D of the joints the script fixes
#   period N      period of mode N, 2 pi / sqrt(eigenvalue)  Periods.txt
#   time          the last pseudo-time: the load factor of a static step
#   force E C     column C of frame E's localForce values  ele{f}.out
#                 (12 values a frame: every frame of the model a beam-column)
#   diagram E C X component C (P V2 V3 T M2 M3) of frame E's force diagram at
#                 X (0..1 of its length from I), from `kelvo forces`
#   pushover W    the base shear of `kelvo pushover`: W = yield, the yield point
#                 of the equal-energy bilinear curve; W = yielddisp, its
#                 displacement; W = last, the last step's
#   drift S D     storey S's drift ratio along D (1 X, 2 Y) from `kelvo report`
#   massratio N D the share of the mass along D (1..3) that mode N moves,
#                 from `kelvo report` (a fraction)
# The closed form is an awk expression: the formula with the model's numbers.
set -u
kelvo=$1
opensees=$2
source_dir=$3
shift 3

if [ ! -x "$opensees" ]; then
  echo "SKIPPED: no OpenSees interpreter at '$opensees' (set KELVO_OPENSEES to run the validation)"
  exit 77
fi
case_files=("$@")
if [ ${#case_files[@]} -eq 0 ]; then
  case_files=("$source_dir"/tests/validation/cases/*.cases)
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0
declare -A run_of=() run_ok=()
runs=0

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; s=${s%"${s##*[![:space:]]}"}; printf '%s' "$s"; }

# run MODEL ARGS: the folder of its solver run (runs once per model and arguments)
solve() {
  local model=$1 args=$2 key dir
  key="$model|$args"
  if [ -z "${run_of[$key]:-}" ]; then
    runs=$((runs + 1))
    dir="$scratch/run$runs"
    mkdir -p "$dir"
    run_of[$key]=$dir
    # shellcheck disable=SC2086  # the arguments are words of settings
    if "$kelvo" run "$source_dir/$model" -d "$dir" --solver "$opensees" $args \
        > "$dir/kelvo.log" 2>&1; then
      run_ok[$key]=1
    else
      run_ok[$key]=0
    fi
  fi
  run_dir=${run_of[$key]}
  run_status=${run_ok[$key]}
}

last_line() { [ -s "$1" ] && tail -n 1 "$1"; }

# block_joints DIR B: how many joints the files of block B hold (100 but the last)
block_joints() {
  local joints
  joints=$(awk '$1 == "Node" { print $2 }' "$1/info.txt")
  if [ $((($2 + 1) * 100)) -le "$joints" ]; then echo 100; else echo $((joints - $2 * 100)); fi
}

# read_quantity DIR WORDS...: prints the value, or nothing when it is not there
read_quantity() {
  local dir=$1 kind=$2 a=${3:-0} b=${4:-0} c=${5:-0} i
  case $kind in
    disp) i=$(((a - 1) % 100))
          last_line "$dir/node$(((a - 1) / 100)).out" | awk -v c=$((2 + 3 * i + b - 1)) 'c <= NF { print $c }' ;;
    rot) i=$(((a - 1) % 100))
          last_line "$dir/rot$(((a - 1) / 100)).out" | awk -v c=$((2 + 3 * i + b - 4)) 'c <= NF { print $c }' ;;
    react) i=$(((a - 1) % 100))
          local f=$dir/react$(((a - 1) / 100)).out
          last_line "$f" | awk -v i=$i -v d="$b" -v n="$(block_joints "$dir" $(((a - 1) / 100)))" '
            { per = (NF - 1) / n; c = 2 + per * i + d - 1; if (d <= per && c <= NF) print $c }' ;;
    sumreact)
      local scripts=("$dir"/*.tcl) reacts=("$dir"/react*.out)
      [ -s "${reacts[0]}" ] && awk -v d="$a" -v joints="$(awk '$1 == "Node" { print $2 }' "$dir/info.txt")" \
        -f "$source_dir/tests/validation/sum_reactions.awk" "${scripts[0]}" "${reacts[@]}" ;;
    period) [ -s "$dir/Periods.txt" ] &&
          awk -v n="$a" '{ for (i = 1; i <= NF; i++) v[++k] = $i } END { if (n <= k && v[n] > 0) printf "%.17g\n", 2 * 3.14159265358979 / sqrt(v[n]) }' "$dir/Periods.txt" ;;
    time) last_line "$dir/node0.out" | awk '{ print $1 }' ;;
    force)
      local frames file first
      frames=$(awk '$1 == "Frame" { print $2 }' "$dir/info.txt")
      if [ "$a" -le $((frames / 100 * 100)) ]; then
        file=$(((a - 1) / 100 + 1)); first=$(((a - 1) / 100 * 100 + 1))
      else
        file=0; first=$((frames / 100 * 100 + 1))
      fi
      last_line "$dir/ele$file.out" | awk -v c=$((2 + 12 * (a - first) + b - 1)) 'c <= NF { print $c }' ;;
    diagram)
      # shellcheck disable=SC2086  # the arguments are words of settings
      "$kelvo" forces "$source_dir/$model" --results "$dir" $args --frame "$a" --component "$b" \
        --at "$c" 2> /dev/null ;;
    pushover)
      # shellcheck disable=SC2086  # the arguments are words of settings
      "$kelvo" pushover "$source_dir/$model" --results "$dir" $args 2> /dev/null |
        awk -F, -v w="$a" '/^# yield/ { y = $3; yd = $2; next } /^[0-9]/ { v = $4 }
          END { r = w == "yield" ? y : w == "yielddisp" ? yd : w == "last" ? v : ""; if (r != "") print r }' ;;
    drift)
      # shellcheck disable=SC2086
      "$kelvo" report "$source_dir/$model" --results "$dir" --csv $args 2> /dev/null |
        awk -F, -v s="$a" -v d="$b" '/^# Storey drift ratios/ { t = 1; next } /^#/ { t = 0 }
          t && $1 == s { print $(3 + d) }' ;;
    massratio)
      # shellcheck disable=SC2086
      "$kelvo" report "$source_dir/$model" --results "$dir" --csv $args 2> /dev/null |
        awk -F, -v n="$a" -v d="$b" '/^# Periods/ { t = 1; next } /^#/ { t = 0 }
          t && $1 == n { v = $(3 + d); sub("%", "", v); print v / 100 }' ;;
  esac
}

for file in "${case_files[@]}"; do
  [ -f "$file" ] || file="$source_dir/tests/validation/cases/$file"
  echo "== $(basename "$file")"
  while IFS= read -r line || [ -n "$line" ]; do
    case $(trim "$line") in ''|'#'*) continue ;; esac
    IFS='|' read -r name model args quantity closed tolerance <<< "$line"
    name=$(trim "$name"); model=$(trim "$model"); args=$(trim "$args")
    quantity=$(trim "$quantity"); closed=$(trim "$closed"); tolerance=$(trim "$tolerance")
    solve "$model" "$args"
    [ -f "$run_dir/info.txt" ] || "$kelvo" info "$source_dir/$model" > "$run_dir/info.txt" 2>&1
    if [ "$run_status" != 1 ]; then
      echo "FAILED: $name: the run did not finish cleanly:"
      tail -n 8 "$run_dir/kelvo.log" | sed 's/^/    /'
      failed=$((failed + 1)); continue
    fi
    # shellcheck disable=SC2086
    computed=$(read_quantity "$run_dir" $quantity)
    expected=$(awk "BEGIN { printf \"%.17g\", ($closed) }" 2>&1)
    if [ -z "$computed" ]; then
      echo "FAILED: $name: no value for '$quantity' in the solver's files"
      failed=$((failed + 1)); continue
    fi
    if awk -v c="$computed" -v e="$expected" -v t="$tolerance" 'BEGIN {
          d = c - e; if (d < 0) d = -d; m = e < 0 ? -e : e
          printf "%-64s computed %13.6g  closed form %13.6g  ratio %s\n", "", c, e, (e != 0 ? sprintf("%.4f", c / e) : "-") > "/dev/stderr"
          exit !(d <= t / 100 * m) }' 2> "$scratch/figures"; then
      printf 'ok: %s%s\n' "$name" "$(sed 's/^ *//; s/^/  /' "$scratch/figures")"
      passed=$((passed + 1))
    else
      printf 'FAILED: %s (tolerance %s %%)%s\n' "$name" "$tolerance" "$(sed 's/^ *//; s/^/  /' "$scratch/figures")"
      failed=$((failed + 1))
    fi
  done < "$file"
done

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
