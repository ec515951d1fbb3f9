#!/usr/bin/env bash
# kelvo run --np through mpirun and the real OpenSeesSP: 1 and 2 processes
# give the displacements and rotations of the sequential run to the digits
# written, the periods of a modal run and a time history to round-off; the
# results of 2 processes (each line ending in a blank) load back. Skipped
# (77) without the sequential solver, OpenSeesSP or mpirun.
# usage: opensees_parallel_test.sh KELVO OPENSEES OPENSEES_SP SOURCE_DIR
set -u
kelvo=$1
opensees=$2
sp=$3
src=$4
for need in "$opensees" "$sp"; do
  [ -x "$need" ] || { echo "no $need: skipped"; exit 77; }
done
command -v mpirun > /dev/null || { echo "no mpirun: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
cp "$src/examples/frame3d.s2k" "$tmp/"

run() {  # run DIR ARGS...: kelvo run into DIR, which must finish clean
  local dir=$1
  shift
  local started=$SECONDS
  if ! timeout 600 "$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/$dir" --timeout 300 "$@" > "$tmp/$dir.out" 2>&1; then
    echo "$dir: the run did not finish clean:"; tail -20 "$tmp/$dir.out"; fail=1
  fi
  echo "$dir: $((SECONDS - started)) s"
}

# The values of a recorder file, one a line, without the blank OpenSeesSP
# leaves before each line end.
values() { tr -s ' \t' '\n\n' < "$1" | grep -v '^$'; }

same_values() {  # same_values FILE DIR-A DIR-B
  if ! cmp -s <(values "$tmp/$2/$1") <(values "$tmp/$3/$1"); then
    echo "$1 differs between $2 and $3:"
    diff <(values "$tmp/$2/$1") <(values "$tmp/$3/$1") | head -6
    fail=1
  fi
}

# Nonlinear frames, springs, a truss, a diaphragm per floor: a few load steps.
static=(--set LcSteps=4)
run seq --solver "$opensees" "${static[@]}"
run np1 --solver "$sp" --np 1 "${static[@]}"
run np2 --solver "$sp" --np 2 "${static[@]}"
grep -q "^system Mumps" "$tmp/np2/frame3d.tcl" || { echo "the np 2 script does not solve with Mumps"; fail=1; }
grep -q " $" "$tmp/np2/node0.out" || echo "note: OpenSeesSP wrote no blank before the line ends"
for f in node0.out rot0.out; do
  same_values $f seq np1
  same_values $f seq np2
done
# The files of 2 processes read back as the view reads them.
if ! "$kelvo" render "$tmp/frame3d.s2k" --results "$tmp/np2" --scale 100 -o "$tmp/np2.png" > "$tmp/render.out" 2>&1; then
  echo "the results of 2 processes do not load:"; cat "$tmp/render.out"; fail=1
fi

# The periods, each run with Arnoldi (OpenSeesSP takes no other; the
# sequential run's dense solver differs from it by 3e-7 in the first
# eigenvalue of this model).
modal=(--set AnalysisType=4 --set ModalNum=4 --set RecModalShape=1 --set EigenSolver=Arnoldi)
run mseq --solver "$opensees" "${modal[@]}"
run mnp1 --solver "$sp" --np 1 "${modal[@]}"
run mnp2 --solver "$sp" --np 2 "${modal[@]}"
for dir in mnp1 mnp2; do
  if ! awk 'NR == FNR { for (i = 1; i <= NF; i++) a[i] = $i; n = NF; next }
            { if (NF != n || n < 4) exit 1
              for (i = 1; i <= NF; i++) { d = $i - a[i]; if (d < 0) d = -d; if (d > 1e-9 * a[i]) exit 1 } }' \
       "$tmp/mseq/Periods.txt" "$tmp/$dir/Periods.txt"; then
    echo "the eigenvalues of $dir differ from the sequential run's:"
    cat "$tmp/mseq/Periods.txt" "$tmp/$dir/Periods.txt"; fail=1
  fi
done
echo "eigenvalues: $(cat "$tmp/mnp2/Periods.txt")"

# A time history: the script for OpenSeesSP sets up the transient analysis
# before the damping's eigen splits the model, unlike the sequential one.
# Its 1000 steps agree to round-off (the solvers differ: BandGeneral and
# Mumps), within 1e-9 of the file's largest value.
awk 'BEGIN { for (i = 0; i < 1100; i++) printf "%g\n", 0.5 * sin(i * 0.1) }' > "$tmp/GMX.txt"
run hseq --solver "$opensees" --set AnalysisType=5
run hnp2 --solver "$sp" --np 2 --set AnalysisType=5
for f in node0.out rot0.out; do
  if ! paste -d' ' <(values "$tmp/hseq/$f") <(values "$tmp/hnp2/$f") |
       awk '{ d = $1 - $2; if (d < 0) d = -d; if (d > m) m = d; a = $1 < 0 ? -$1 : $1; if (a > top) top = a }
            END { exit !(NR == 1000 * 112 && m <= 1e-9 * top) }'; then
    echo "$f of the time history differs between the sequential run and 2 processes"; fail=1
  fi
done
exit $fail
