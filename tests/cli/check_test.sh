#!/usr/bin/env bash
# kelvo check: what it prints and its exit status; kelvo tcl and kelvo run
# refuse a model that fails it, unless given --no-check.
source "$(dirname "$0")/cli_test_setup.sh"

data="$src/tests/data/check"

expect() {  # expect STATUS EXPECTED-STDOUT ARGS...: stdout exactly, stderr empty
  local want_status=$1 want=$2
  shift 2
  "$kelvo" "$@" > "$tmp/out" 2> "$tmp/err"
  local status=$?
  if [ $status -ne "$want_status" ] || [ "$(cat "$tmp/out")" != "$want" ] || [ -s "$tmp/err" ]; then
    echo "FAILED: kelvo $*: status $status (expected $want_status)"
    echo "--- stdout"; cat "$tmp/out"; echo "--- expected"; echo "$want"
    echo "--- stderr"; cat "$tmp/err"
    fail=1
  fi
}

floating='1 joint belongs to no element and no support holds it: 3 (UX UY UZ RX RY RZ)'
expect 1 "error: $floating
the model cannot be solved (1 error, 0 warnings)" check "$data/floating_joint.s2k"
expect 0 "the model passes the check (0 errors, 0 warnings)" check "$src/examples/frame3d.s2k"
expect 0 "warning: 1 joint belongs to no element; only a support holds it: 3
warning: 1 element joins the same joints as another, which doubles its stiffness: frame 2 (as frame 1)
the model passes the check (0 errors, 2 warnings)" check "$data/warnings.s2k"
# The settings count as the script generator reads them.
expect 1 "error: DcNode=99 is out of range (0 .. 4, the model's joints)
the model cannot be solved (1 error, 0 warnings)" \
  check "$src/tests/validation/models/portal_plane.s2k" --set AnalysisType=2 --set DcNode=99
# So do the section fields: a truss has no rotational stiffness, and of a
# plane frame's rotations only RY counts.
expect 1 "error: 4 joints have a rotation no element holds: 1 (RY), 2 (RY), 3 (RY), ... and 1 more
the model cannot be solved (1 error, 0 warnings)" \
  check "$src/tests/validation/models/portal_plane.s2k" --section EBEAM.ElemType=5 \
  --section ECOL.ElemType=5

# A usage error is status 2, as for the other subcommands.
"$kelvo" check > /dev/null 2> "$tmp/err"
status=$?
if [ $status -ne 2 ] || ! grep -q '^usage: kelvo check MODEL.s2k' "$tmp/err"; then
  echo "FAILED: kelvo check without a model: status $status, $(cat "$tmp/err")"
  fail=1
fi

# kelvo tcl and kelvo run refuse the model with the check's errors, before
# a script is written or a solver started.
refusal="kelvo: the model cannot be solved:
  $floating
(kelvo check lists what it found; --no-check goes on anyway)"
fails_with "$refusal" tcl "$data/floating_joint.s2k"
fails_with "$refusal" tcl "$data/floating_joint.s2k" -o "$tmp/floating.tcl"
[ ! -e "$tmp/floating.tcl" ] || { echo "FAILED: kelvo tcl wrote a refused script"; fail=1; }
cat > "$tmp/solver" <<SCRIPT
#!/bin/sh
touch "$tmp/solver-ran"
SCRIPT
chmod +x "$tmp/solver"
fails_with "$refusal" run "$data/floating_joint.s2k" -d "$tmp/run" --solver "$tmp/solver"
[ ! -e "$tmp/solver-ran" ] && [ ! -e "$tmp/run/floating_joint.tcl" ] ||
  { echo "FAILED: kelvo run went on with a refused model"; fail=1; }

# --no-check writes and runs it all the same.
"$kelvo" tcl "$data/floating_joint.s2k" --no-check -o "$tmp/floating.tcl" 2> "$tmp/err"
status=$?
if [ $status -ne 0 ] || ! grep -q '^node 3 6000 0 0' "$tmp/floating.tcl"; then
  echo "FAILED: kelvo tcl --no-check: status $status, $(cat "$tmp/err")"
  fail=1
fi
"$kelvo" run "$data/floating_joint.s2k" --no-check -d "$tmp/run" --solver "$tmp/solver" \
  > /dev/null 2>&1
[ -e "$tmp/solver-ran" ] && [ -e "$tmp/run/floating_joint.tcl" ] ||
  { echo "FAILED: kelvo run --no-check did not run the solver"; fail=1; }
# A flag takes no value and is given once.
"$kelvo" tcl "$data/floating_joint.s2k" --no-check --no-check > /dev/null 2> "$tmp/err"
status=$?
if [ $status -ne 2 ] || ! grep -q -- '--no-check given twice' "$tmp/err"; then
  echo "FAILED: --no-check twice: status $status, $(cat "$tmp/err")"
  fail=1
fi

exit $fail
