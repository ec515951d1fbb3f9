#!/usr/bin/env bash
# Opens every table-format model in a folder (by default the real files in
# ../shared/real-models/tables beside the source tree), compares the counts
# kelvo reads with the rows of the file's tables, and runs each model's first
# static case through the solver. Prints one Markdown row a file:
#   file | joints frames areas solids (kelvo / file) | not carried (warnings) | run
# usage: bench/real_table_models.sh KELVO OPENSEES [FOLDER]
set -u
kelvo=$1
solver=$2
src=$(cd "$(dirname "$0")/.." && pwd)
folder=${3:-$src/../shared/real-models/tables}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Rows of one table: the lines after its header up to the blank line, a row
# continued with " _" counted once.
rows() {
  tr -d '\r' < "$1" | awk -v name="TABLE:  \"$2\"" '
    $0 == name { on = 1; next }
    on && ($0 ~ /^TABLE:/ || $0 ~ /^[ \t]*$/ || $0 == "END TABLE DATA") { exit }
    on { if (!cont) n++; cont = ($0 ~ / _[ \t]*$/) }
    END { print n + 0 }'
}

echo "| file | joints | frames | areas | solids | report lines (warnings) | first static case |"
echo "|---|---|---|---|---|---|---|"
opened=0 matched=0 clean=0 total=0
for file in "$folder"/*.s2k; do
  total=$((total + 1))
  name=$(basename "$file")
  if ! "$kelvo" info "$file" > "$tmp/info" 2> "$tmp/err"; then
    echo "| $name | - | - | - | - | does not open: $(tail -1 "$tmp/err" | sed 's/|/\\|/g') | - |"
    continue
  fi
  opened=$((opened + 1))
  count() { awk -v k="$1" '$1 == k { print $2 }' "$tmp/info"; }
  j=$(count Node) f=$(count Frame) a=$(count Shell) s=$(count Solid)
  fj=$(rows "$file" "JOINT COORDINATES") ff=$(rows "$file" "CONNECTIVITY - FRAME")
  fa=$(rows "$file" "CONNECTIVITY - AREA") fs=$(rows "$file" "CONNECTIVITY - SOLID")
  cell() { [ "$1" = "$2" ] && echo "$1" || echo "**$1 / $2**"; }
  [ "$j/$f/$a/$s" = "$fj/$ff/$fa/$fs" ] && matched=$((matched + 1))
  lines=$(grep -c '^kelvo: ' "$tmp/err")
  warnings=$(grep -c '^kelvo: warning: ' "$tmp/err")
  run=skipped
  if [ -x "$solver" ]; then
    if "$kelvo" run "$file" -d "$tmp/run" --solver "$solver" --timeout 300 > "$tmp/run.out" 2> "$tmp/run.err"; then
      if grep -q WARNING "$tmp/run.err" "$tmp/run.out"; then run="finished with a WARNING"
      else run=clean; clean=$((clean + 1)); fi
    else
      # The model check's first error, or else the last line that is not
      # the import report.
      why=$(grep -m1 -A1 '^kelvo: the model cannot be solved:' "$tmp/run.err" | tail -1 | sed 's/^ *//')
      [ -n "$why" ] || why=$(grep -v '^kelvo: \(warning: \)\?not carried\|^kelvo: load case' "$tmp/run.err" | tail -1)
      run="fails: $(echo "$why" | cut -c1-140 | sed 's/|/\\|/g')"
    fi
    rm -rf "$tmp/run"
  fi
  echo "| $name | $(cell "$j" "$fj") | $(cell "$f" "$ff") | $(cell "$a" "$fa") | $(cell "$s" "$fs") | $lines ($warnings) | $run |"
done
echo
echo "$opened of $total open; counts match in $matched; $clean run clean."
