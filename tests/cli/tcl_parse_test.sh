#!/usr/bin/env bash
# The generated scripts run through a Tcl interpreter in which every OpenSees
# command is a procedure that checks its arguments and the tags they name.
# Needs tclsh (Debian package tcl).
source "$(dirname "$0")/cli_test_setup.sh"
stubs=$src/tests/data/tcl_opensees_stubs.tcl

if ! command -v tclsh > /dev/null; then
  echo "tclsh not found: install the Debian package tcl"
  exit 1
fi

run() {  # run NAME MODEL ARGS...
  local name=$1 model=$2
  shift 2
  if ! "$kelvo" tcl "$src/examples/$model" "$@" -o "$tmp/$name.tcl" 2> "$tmp/$name.err"; then
    echo "FAILED: kelvo tcl $model $*: $(cat "$tmp/$name.err")"
    fail=1
    return
  fi
  # Periods.txt of the modal procedure lands in the working folder.
  if ! (cd "$tmp" && tclsh "$stubs" "$name.tcl" > /dev/null 2> "$name.tclerr"); then
    echo "FAILED: $name.tcl ($model $*) does not run:"
    cat "$tmp/$name.tclerr"
    fail=1
  fi
}

run pushover frame3d.s2k --set AnalysisType=3 --set DcLoadCase=2 --set DcNode=32
for type in 1 4 5 6 7; do
  run type$type frame3d.s2k --set AnalysisType=$type
done
# Displacement control moves a roof joint: joint 1 is a fixed base.
run type2 frame3d.s2k --set AnalysisType=2 --set DcNode=32
run aggregator frame3d.s2k --set AnalysisType=3 --set DcLoadCase=2 --set DcNode=32 --set GenAggregator=1 \
  --set RecFrameForce=1 --set RecSecDeform=1 --set RecModalShape=1 --section DB30X60.SecType=1
run pipe_column frame3d.s2k --section TP168.ElemType=2
run hinges frame3d.s2k --section EW310.ElemType=4 --section NC50X50.ElemType=4
run wall_modal wall.s2k --set AnalysisType=4 --set GenPlateFiber=0 --set RecModalShape=1
run wall wall.s2k --set AnalysisType=5
run block block.s2k --set AnalysisType=2 --set DcNode=34 --set DcDof=3

# The interpreter does catch a script that OpenSees would reject.
grep -v ElasticIsotropic "$tmp/wall.tcl" > "$tmp/broken.tcl"
if (cd "$tmp" && tclsh "$stubs" broken.tcl > /dev/null 2>&1); then
  echo "FAILED: a plate fiber without its nD material went through"
  fail=1
fi
grep -v ElasticIsotropic "$tmp/block.tcl" > "$tmp/brick.tcl"
if (cd "$tmp" && tclsh "$stubs" brick.tcl > /dev/null 2>&1); then
  echo "FAILED: a brick without its nD material went through"
  fail=1
fi
exit $fail
