#!/usr/bin/env bash
# kelvo run --np with a stand-in mpirun that records how it was started and
# runs the stand-in OpenSeesSP as one process: the argument list, the root
# variables, --oversubscribe, the script written for OpenSeesSP, and a hung
# run ended with everything it started.
source "$(dirname "$0")/cli_test_setup.sh"

cp "$src/examples/frame3d.s2k" "$tmp/"

# Records its arguments and the two root variables, then runs what follows
# -np N [--oversubscribe] in the run folder, as one process.
cat > "$tmp/mpirun" <<SCRIPT
#!/bin/sh
{ echo "args: \$*"; echo "root: \${OMPI_ALLOW_RUN_AS_ROOT:-unset} \${OMPI_ALLOW_RUN_AS_ROOT_CONFIRM:-unset}"; } > "$tmp/mpirun.log"
[ "\$1" = -np ] || exit 3
shift 2
[ "\$1" = --oversubscribe ] && shift
exec "\$@"
SCRIPT
chmod +x "$tmp/mpirun"

# Prints as OpenSeesSP does and writes the script's recorder files, a line
# per step with a blank before its end as OpenSeesSP writes at 2 processes;
# warns when the script is not one for it.
cat > "$tmp/sp" <<'SCRIPT'
#!/bin/sh
echo "Primary Process Running OpenSees Interpreter 0" >&2
echo "  (Copyright and Disclaimer @ http://example.org/copyright.html)" >&2
grep -q '^system Mumps' "$1" || echo "WARNING: the script is not for OpenSeesSP" >&2
steps=$(awk '$1 == "analyze" { n += $2 } END { print n + 0 }' "$1")
for f in $(awk '$1 == "recorder" { for (i = 1; i < NF; i++) if ($i == "-file") print $(i + 1) }' "$1"); do
  awk -v n="$steps" 'BEGIN { for (i = 1; i <= n; i++) print i / n, 0, 0, 0, "" }' > "$f"
done
echo "Process Terminating 0" >&2
SCRIPT
chmod +x "$tmp/sp"

if [ "$(id -u)" -eq 0 ]; then root="root: 1 1"; else root="root: unset unset"; fi
# name | extra args | status | text on stdout or stderr | the stand-in mpirun's log
while IFS='|' read -r name extra want text log; do
  rm -f "$tmp/mpirun.log"
  # shellcheck disable=SC2086
  (cd "$tmp" && timeout 60 "$kelvo" run frame3d.s2k -d "$tmp/par" --solver ./sp --mpirun ./mpirun $extra) > "$tmp/out" 2> "$tmp/err"
  status=$?
  if [ $status -ne "$want" ] || ! grep -q -F -- "$text" "$tmp/out" "$tmp/err" ||
     { [ -n "$log" ] && ! grep -q -x -F -- "$log" "$tmp/mpirun.log"; }; then
    echo "$name: status $status (expected $want, '$text'; mpirun log '$log')"
    echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"
    echo "--- mpirun.log"; cat "$tmp/mpirun.log" 2>/dev/null; fail=1
  fi
done <<CASES
one process|--np 1|0|Finished.|args: -np 1 $tmp/sp ./frame3d.tcl
more than the cores|--np 1000|0|Finished.|args: -np 1000 --oversubscribe $tmp/sp ./frame3d.tcl
root only through the environment|--np 2|0|Finished.|$root
the processes from the settings|--set Processes=2|0|-np 2 $tmp/sp|args: -np 2 $tmp/sp ./frame3d.tcl
--np wins over the setting|--set Processes=5 --np 1|0|Finished.|args: -np 1 $tmp/sp ./frame3d.tcl
no processes|--np 0|2|--np takes the processes, 1 .. 1024, not "0"|
mpirun without processes||2|--mpirun starts a run on several processes: give --np N too|
a system OpenSeesSP cannot take|--np 2 --set SystemSolver=UmfPack|1|SystemSolver=UmfPack: OpenSeesSP on several processes solves with Mumps only|
CASES
grep -q "^processes = 1$" "$tmp/par/kelvo-run.txt" || { echo "the record does not say 1 process: $(cat "$tmp/par/kelvo-run.txt")"; fail=1; }

# A run on several processes finds OpenSeesSP and mpirun on the PATH.
mkdir -p "$tmp/bin" && cp "$tmp/sp" "$tmp/bin/OpenSeesSP" && cp "$tmp/mpirun" "$tmp/bin/mpirun"
PATH="$tmp/bin:$PATH" "$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/path" --np 2 > "$tmp/out" 2> "$tmp/err" &&
  grep -q -x -F "args: -np 2 $tmp/bin/OpenSeesSP ./frame3d.tcl" "$tmp/mpirun.log" ||
  { echo "OpenSeesSP and mpirun from the PATH: $(cat "$tmp/out" "$tmp/err")"; fail=1; }
mkdir -p "$tmp/empty"
PATH="$tmp/empty" "$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/path" --np 2 --solver "$tmp/sp" > /dev/null 2> "$tmp/err"
[ $? -eq 1 ] && grep -q "no mpirun on the PATH" "$tmp/err" || { echo "no mpirun: $(cat "$tmp/err")"; fail=1; }

# Whether a process runs: a killed orphan may stay a zombie until reaped.
running() { local st; st=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1); [ -n "$st" ] && [ "$st" != Z ]; }

# A hung mpirun that ignores SIGTERM, with a process in a session of its
# own as mpirun's are: the time limit ends both.
cat > "$tmp/hung-mpirun" <<'SCRIPT'
#!/bin/sh
trap '' TERM
setsid sleep 120 &
echo $! > child.pid
echo "  (Copyright and Disclaimer @ http://example.org/copyright.html)" >&2
wait
SCRIPT
chmod +x "$tmp/hung-mpirun"
start=$(date +%s)
timeout 60 "$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/hung" --np 2 --solver "$tmp/sp" --mpirun "$tmp/hung-mpirun" --timeout 1 > "$tmp/out" 2> "$tmp/err"
status=$?
child=$(cat "$tmp/hung/child.pid" 2>/dev/null)
sleep 0.3
if [ $status -ne 1 ] || ! grep -q "the run was stopped after 1 s" "$tmp/err" || [ -z "$child" ] ||
   running "$child" || [ $(( $(date +%s) - start )) -gt 20 ]; then
  echo "hung mpirun: status $status, child ${child:-none} $(running "$child" && echo still running), $(cat "$tmp/err")"
  [ -n "$child" ] && kill -9 "$child" 2>/dev/null
  fail=1
fi

# OpenSeesSP never returns when its script stops before the first analyze:
# the error trace is the verdict, a few seconds later, not the time limit.
cat > "$tmp/stops-early" <<'SCRIPT'
#!/bin/sh
echo "  (Copyright and Disclaimer @ http://example.org/copyright.html)" >&2
printf 'invalid command name "nodee"\n    while executing\n"nodee 1 0 0 0"\n    (file "./frame3d.tcl" line 9)\n' >&2
exec sleep 120
SCRIPT
chmod +x "$tmp/stops-early"
start=$(date +%s)
timeout 60 "$kelvo" run "$tmp/frame3d.s2k" -d "$tmp/early" --np 2 --solver "$tmp/stops-early" --mpirun "$tmp/mpirun" > "$tmp/out" 2> "$tmp/err"
status=$?
if [ $status -ne 1 ] || ! grep -q "Stopped on an error:" "$tmp/err" || ! grep -q -F '"nodee 1 0 0 0"' "$tmp/err" ||
   [ $(( $(date +%s) - start )) -gt 20 ]; then
  echo "script stopped before analyze: status $status, $(( $(date +%s) - start )) s, $(cat "$tmp/err")"; fail=1
fi
exit $fail
