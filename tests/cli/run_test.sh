#!/usr/bin/env bash
# kelvo run with stand-in solvers: the script lands in its folder, the solver
# runs there, and the verdict and exit status follow what it wrote.
source "$(dirname "$0")/cli_test_setup.sh"

cp "$src/examples/frame3d.s2k" "$tmp/"

# Writes each recorder file the script ($1) declares, a line of four values
# for each step of its "analyze" commands, as the solver would.
cat > "$tmp/record.sh" <<'SCRIPT'
steps=$(awk '$1 == "analyze" { n += $2 } END { print n + 0 }' "$1")
for f in $(awk '$1 == "recorder" { for (i = 1; i < NF; i++) if ($i == "-file") print $(i + 1) }' "$1"); do
  awk -v n="$steps" 'BEGIN { for (i = 1; i <= n; i++) print i / n, 0, 0, 0 }' > "$f"
done
SCRIPT

# A solver that prints like OpenSees: the banner on standard error, the
# script's puts on standard output, and the recorder files; then it exits 0.
fake() {  # fake NAME STDERR-TEXT [AFTER]: AFTER runs once the files are written
  printf '%s\n' "$2" > "$tmp/$1.stderr"
  cat > "$tmp/$1" <<SCRIPT
#!/bin/sh
echo "  (Copyright and Disclaimer @ http://example.org/copyright.html)" >&2
echo "analysis"
sh "$tmp/record.sh" "\$1"
${3:-}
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

# A run whose files fall short of what the script declares is no finish,
# whatever the solver said: frame3d records 100 load steps into node0.out,
# rot0.out and react0.out.
fake torn "" 'head -c -3 node0.out > cut && mv cut node0.out'
fake short "" 'head -n 1 rot0.out > cut && mv cut rot0.out'
fake lost "" 'rm react0.out'
fake ragged "" 'sed -i "7s/ 0\$//" node0.out'
check "$tmp/torn" 1 err "node0.out ends in a cut line"
check "$tmp/torn" 1 err "Results incomplete:"
check "$tmp/short" 1 err "rot0.out has 1 step of 100"
check "$tmp/lost" 1 err "react0.out is missing"
check "$tmp/ragged" 1 err "node0.out line 7 holds 3 values, line 1 4"
# A file of an earlier run cannot stand in for one this run fails to write:
# the solver finds none of them.
fake sees_old "" '' && sed -i '3i [ -e node0.out ] && echo "WARNING: node0.out of an earlier run" >&2' "$tmp/sees_old"
check "$tmp/clean" 0 out "Finished."
check "$tmp/sees_old" 0 out "Finished."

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

# The run uses exactly the GMX.txt beside the model, copied anew each time:
# an edit there is seen, and a copy cut short (a full disk) fails the run.
stand_in() {  # stand_in NAME BODY: a solver running BODY in the run folder,
  # then writing the script's recorder files
  printf '#!/bin/sh\n%s\nsh "%s/record.sh" "$1"\n' "$2" "$tmp" > "$tmp/$1"
  chmod +x "$tmp/$1"
}
stand_in copies 'cp GMX.txt seen-GMX.txt'
echo "1.0" > "$tmp/GMX.txt"
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/gm" --solver "$tmp/copies" --set AnalysisType=5 > /dev/null 2>&1
[ "$(cat "$tmp/gm/seen-GMX.txt")" = "1.0" ] || { echo "edited GMX.txt not used: $(cat "$tmp/gm/seen-GMX.txt")"; fail=1; }
mkdir "$tmp/own" && cp "$src/examples/frame3d.s2k" "$tmp/own/" && echo "2.0" > "$tmp/own-GMX.txt"
mkdir "$tmp/own/run" && mv "$tmp/own-GMX.txt" "$tmp/own/run/GMX.txt"
"$kelvo" run "$tmp/own/frame3d.s2k" -d "$tmp/own/run" --solver "$tmp/copies" --set AnalysisType=5 > /dev/null 2>&1
[ "$(cat "$tmp/own/run/seen-GMX.txt")" = "2.0" ] || { echo "the run folder's own GMX.txt not used"; fail=1; }
rm -f "$tmp/gm/GMX.txt" "$tmp/gm/seen-GMX.txt" && ln -s /dev/full "$tmp/gm/GMX.txt"
"$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/gm" --solver "$tmp/copies" --set AnalysisType=5 > /dev/null 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || ! grep -q "No space left on device" "$tmp/err" || [ -e "$tmp/gm/seen-GMX.txt" ]; then
  echo "a copy to a full disk: status $status, $(cat "$tmp/err")"; fail=1
fi

# Stand-in solvers that hang or misread their arguments: each run must end
# on its own (the outer timeout only stops a hung test) with the verdict.
stand_in reads 'cat > stdin.txt; echo "read $(wc -c < stdin.txt) bytes"'
stand_in sleeps 'echo $$ > solver.pid; exec sleep 60'
stand_in slow 'sleep 2; echo done'
stand_in args 'echo "argument $1"; [ -f "$1" ] || echo "WARNING: no such script $1"'
stand_in noisy 'i=0; while [ $i -lt 20000 ]; do echo "solver line $i" >&2; i=$((i+1)); done; echo "WARNING: said on standard output"'
cp "$src/examples/frame3d.s2k" "$tmp/-m.s2k"
# name | solver | model | extra args | status | stream | text
while IFS='|' read -r name solver model extra want stream text; do
  # shellcheck disable=SC2086
  (cd "$tmp" && timeout 20 "$kelvo" run "./$model" -d "$tmp/hang" --solver "$tmp/$solver" $extra) > "$tmp/out" 2> "$tmp/err"
  status=$?
  if [ $status -ne "$want" ] || ! grep -q -F -- "$text" "$tmp/$stream"; then
    echo "$name: status $status (expected $want, '$text' on std$stream)"
    echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"; fail=1
  fi
done <<'CASES'
standard input is empty|reads|frame3d.s2k||0|out|read 0 bytes
a model named like an option|args|-m.s2k||0|out|argument ./-m.tcl
time limit on the command line|sleeps|frame3d.s2k|--timeout 1|1|err|the run was stopped after 1 s
time limit from the settings|sleeps|frame3d.s2k|--set RunTimeout=1|1|err|the run was stopped after 1 s
the command line wins|slow|frame3d.s2k|--set RunTimeout=1 --timeout 0|0|out|Finished.
a warning on standard output|noisy|frame3d.s2k||1|err|WARNING: said on standard output
CASES
"$kelvo" run "$tmp/frame3d.s2k" --timeout soon --solver "$tmp/clean" > /dev/null 2> "$tmp/err"
[ $? -eq 2 ] && grep -q "whole seconds" "$tmp/err" || { echo "--timeout soon: $(cat "$tmp/err")"; fail=1; }

# A relative solver path is relative to where kelvo was started.
(cd "$tmp" && "$kelvo" run frame3d.s2k -d "$tmp/rel" --solver ./clean) > "$tmp/out" 2>&1 ||
  { echo "relative solver path: $(cat "$tmp/out")"; fail=1; }

# The script never takes the place of the model or its settings file.
cp "$src/examples/frame3d.s2k" "$tmp/keep.s2k" && printf "kelvo-settings 1\n# kept\n" > "$tmp/keep.kelvo"
before=$(cat "$tmp/keep.s2k" "$tmp/keep.kelvo" | md5sum)
for target in keep.s2k keep.kelvo; do
  mkdir -p "$tmp/link-$target" && ln -sf "$tmp/$target" "$tmp/link-$target/keep.tcl"
  "$kelvo" run "$tmp/keep.s2k" -d "$tmp/link-$target" --solver "$tmp/clean" > /dev/null 2> "$tmp/err"
  [ $? -eq 1 ] && grep -q "Cannot write file" "$tmp/err" || { echo "script over $target: $(cat "$tmp/err")"; fail=1; }
done
"$kelvo" tcl "$tmp/keep.s2k" -o "$tmp/keep.kelvo" > /dev/null 2> "$tmp/err"
[ $? -eq 1 ] || { echo "kelvo tcl -o MODEL.kelvo was not refused"; fail=1; }
[ "$(cat "$tmp/keep.s2k" "$tmp/keep.kelvo" | md5sum)" = "$before" ] || { echo "the model or its settings were written over"; fail=1; }

# Stopping kelvo stops the solver it started.
for sig in TERM INT HUP; do
  rm -f "$tmp/sig/solver.pid"
  "$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/sig" --solver "$tmp/sleeps" > /dev/null 2> "$tmp/err" &
  kelvo_pid=$!
  for _ in $(seq 300); do [ -s "$tmp/sig/solver.pid" ] && break; sleep 0.1; done
  kill -$sig $kelvo_pid
  wait $kelvo_pid
  status=$?
  solver_pid=$(cat "$tmp/sig/solver.pid" 2>/dev/null)
  sleep 0.2
  if [ -z "$solver_pid" ] || kill -0 "$solver_pid" 2>/dev/null || [ $status -eq 0 ] ||
     ! grep -q "stopped by signal SIG$sig" "$tmp/err"; then
    echo "SIG$sig: status $status, solver ${solver_pid:-never started} $(kill -0 "$solver_pid" 2>/dev/null && echo still running), $(cat "$tmp/err")"
    [ -n "$solver_pid" ] && kill "$solver_pid" 2>/dev/null
    fail=1
  fi
done

"$kelvo" run "$tmp/frame3d.s2k" --bogus > /dev/null 2>&1
[ $? -eq 2 ] || { echo "an unknown option is not a usage error"; fail=1; }
exit $fail
