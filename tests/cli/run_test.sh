#!/usr/bin/env bash
# kelvo run with stand-in solvers: the script lands in its folder, the solver
# runs there, and the verdict and exit status follow what it wrote.
source "$(dirname "$0")/cli_test_setup.sh"

cp "$src/examples/frame3d.s2k" "$tmp/"

# A solver that prints like OpenSees: the banner on standard error, the
# script's puts on standard output, and a recorder file; then it exits 0.
fake() {  # fake NAME STDERR-TEXT
  printf '%s\n' "$2" > "$tmp/$1.stderr"
  cat > "$tmp/$1" <<SCRIPT
#!/bin/sh
echo "  (Copyright and Disclaimer @ http://example.org/copyright.html)" >&2
echo "analysis"
printf '0.1 0 0 0\n' > node0.out
cat "$tmp/$1.stderr" >&2
exit 0
SCRIPT
  chmod +x "$tmp/$1"
}
fake clean ""
fake warns "WARNING: analysis .. StaticAnalysis already exists"
fake error "$(printf 'invalid command name "foo"\n    while executing\n"foo 1 2"\n    (file "m.tcl" line 2)')"
fake diverges "WARNING: CTestEnergyIncr::test() - failed to converge"

check() {  # check SOLVER STATUS STREAM TEXT: TEXT on STREAM (out or err); standard
  # output holds no verdict but "Finished.", while the solver's own output
  # passes through on the stream it came on.
  "$kelvo" run "$tmp/frame3d.s2k" --solver "$1" > "$tmp/out" 2> "$tmp/err"
  local status=$? ok=1
  [ $status -eq "$2" ] || ok=0
  grep -q -F "$4" "$tmp/$3" || ok=0
  if [ "$2" -ne 0 ] && grep -q -E '^(Finished|Stopped on an error|Could not start the solver)' "$tmp/out"; then
    ok=0
  fi
  if [ $ok -eq 0 ]; then
    echo "run with $1: status $status (expected $2, '$4' on std$3), output:"
    echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"; fail=1
  fi
}
check "$tmp/clean" 0 out "Finished."
check "$tmp/clean" 0 out "analysis"
check "$tmp/warns" 1 err "Finished with solver warnings:"
check "$tmp/warns" 1 out "analysis"
check "$tmp/warns" 1 err "WARNING: analysis .. StaticAnalysis already exists"
check "$tmp/error" 1 err "Stopped on an error:"
check "$tmp/error" 1 err '"foo 1 2"'
check "$tmp/diverges" 1 err "failed to converge"
check "$tmp/missing" 1 err "Could not start the solver:"

# The default folder is beside the model; the recorder file lands beside the script.
[ -f "$tmp/frame3d-run/frame3d.tcl" ] && [ -f "$tmp/frame3d-run/node0.out" ] ||
  { echo "no script or recorder file in frame3d-run: $(ls "$tmp/frame3d-run")"; fail=1; }
# -d puts both elsewhere.
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/elsewhere" --solver "$tmp/clean" > /dev/null 2>&1
[ -f "$tmp/elsewhere/frame3d.tcl" ] && [ -f "$tmp/elsewhere/node0.out" ] ||
  { echo "-d: $(ls "$tmp/elsewhere")"; fail=1; }

# A time history reads GMX.txt beside the script: copied from beside the
# model, or refused before the solver starts.
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/gm" --solver "$tmp/clean" --set AnalysisType=5 > /dev/null 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || ! grep -q "the script reads GMX.txt" "$tmp/err"; then
  echo "no GMX.txt: status $status, $(cat "$tmp/err")"; fail=1
fi
echo "0.0" > "$tmp/GMX.txt"
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/gm" --solver "$tmp/clean" --set AnalysisType=5 > /dev/null 2>&1 ||
  { echo "GMX.txt beside the model was not used"; fail=1; }
[ -f "$tmp/gm/GMX.txt" ] || { echo "GMX.txt not copied"; fail=1; }

"$kelvo" run "$tmp/frame3d.s2k" --bogus > /dev/null 2>&1
[ $? -eq 2 ] || { echo "an unknown option is not a usage error"; fail=1; }
exit $fail
