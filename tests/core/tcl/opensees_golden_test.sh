#!/usr/bin/env bash
# Runs the golden scripts through the real OpenSees: the whole script of each
# example, and the frame3d script with each procedure block in place of its
# own. A run fails on a non-zero exit, on any of the solver's complaints on
# standard error, or when the script stops before its end (OpenSees exits 0
# after an error). Its "puts" may land on either stream.
# Usage: opensees_golden_test.sh OPENSEES DATA_DIR
set -u
opensees=$1
data=$2

if [ ! -x "$opensees" ]; then
  echo "SKIPPED: no OpenSees interpreter at '$opensees' (set KELVO_OPENSEES to run the goldens in it)"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
marker="kelvo-test: end of script"

run() {  # run NAME: runs $scratch/NAME.tcl in a folder of its own
  local name=$1 dir
  dir=$(mktemp -d "$scratch/$name.XXXX")
  last_dir=$dir
  mv "$scratch/$name.tcl" "$dir/"
  echo "puts \"$marker\"" >> "$dir/$name.tcl"
  # Small ground motions: an acceleration (mm/s2) and a support
  # displacement (mm) of one sine wave each, 0.02 s apart.
  awk 'BEGIN { for (i = 0; i < 50; i++) printf "%.6f\n", 500 * sin(3.14159265 * i / 10) }' > "$dir/GMX.txt"
  awk 'BEGIN { for (i = 0; i < 50; i++) printf "%.6f\n", 0.05 * sin(3.14159265 * i / 25) }' > "$dir/DM1X.txt"
  local status=0
  (cd "$dir" && "$opensees" "$name.tcl" > stdout.txt 2> stderr.txt) || status=$?
  if [ $status -ne 0 ] || grep -q -E 'WARNING|while executing|analyze failed|failed to converge' "$dir/stderr.txt" ||
     ! cat "$dir/stdout.txt" "$dir/stderr.txt" | grep -q -F "$marker"; then
    echo "FAILED: $name (exit $status):"
    grep -v -E '^\s*$' "$dir/stderr.txt" | tail -n 15
    fail=1
  else
    echo "ok: $name"
  fi
}

for example in frame3d wall block prism; do
  cp "$data/tcl_$example.tcl" "$scratch/$example.tcl"
  run "$example"
done

# The prism (converted from its table-format file): 1E6 N on a section of
# 1000 x 1000 mm, 4000 mm high, E = 30000 N/mm2, so its top joints 17 .. 20
# sink by P L / (E A) = 0.1333 mm.
top=$(tail -n 1 "$last_dir/node0.out" | awk '{ s = 0; for (n = 17; n <= 20; n++) s += $(1 + 3 * n); print -s / 4 }')
if ! awk -v d="$top" 'BEGIN { e = 1e6 * 4000 / (30000 * 1e6); exit !(d > 0.99 * e && d < 1.01 * e) }'; then
  echo "FAILED: the prism's top sinks by '$top' mm, not 0.1333 mm within 1 %"
  fail=1
else
  echo "ok: the prism's top sinks by $top mm"
fi

# The frame3d golden ends with the load-control procedure.
own=$data/tcl_procedure_1_load_control.tcl
n=$(wc -l < "$own")
if ! tail -n "$n" "$data/tcl_frame3d.tcl" | cmp -s - "$own"; then
  echo "FAILED: tcl_frame3d.tcl does not end with $(basename "$own")"
  exit 1
fi
for procedure in "$data"/tcl_procedure_*.tcl; do
  name=$(basename "$procedure" .tcl)
  { head -n -"$n" "$data/tcl_frame3d.tcl"; cat "$procedure"; } > "$scratch/$name.tcl"
  run "$name"
done
exit $fail
