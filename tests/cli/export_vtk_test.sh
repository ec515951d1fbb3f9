#!/usr/bin/env bash
# kelvo export-vtk read back by VTK's own reader: the counts, the
# collection's times and a few values against the recorder files they came
# from. Skipped (77) only when the Python VTK module is missing.
source "$(dirname "$0")/cli_test_setup.sh"
python=/usr/bin/python3
if ! "$python" -c 'import vtk' 2> /dev/null; then
  echo "SKIPPED: no VTK module for $python"
  exit 77
fi
model=$src/tests/data/results/building.s2k
res=$src/tests/data/results/building-reactions

# The same checks of the ASCII and the base64 binary form.
for form in ascii binary; do
flag=(); [ $form = binary ] && flag=(--binary)
mkdir -p "$tmp/$form"
"$kelvo" export-vtk "$model" --results "$res" -o "$tmp/$form/b.pvd" "${flag[@]}" > "$tmp/out" 2> "$tmp/err" || {
  echo "export-vtk $form failed: $(cat "$tmp/err")"; exit 1; }
grep -q '^Steps 3$' "$tmp/out" || { echo "export-vtk said: $(cat "$tmp/out")"; fail=1; }
grep -q "format=\"$form\"" "$tmp/$form/b_003.vtu" || { echo "FAILED: no $form arrays"; fail=1; }

# What the files hold at step 3: joint 101's displacement (node1.out, its
# first joint) and the sum of the supports' reactions along X (react0.out,
# 6 values a joint for joints 1-100; the supports are those the RESTRAINT
# table adds).
disp101=$(tail -n 1 "$res/node1.out" | awk '{ print $2, $3, $4 }')
supports=$(awk '/^RESTRAINT/ { t = 1; next } t && NF == 0 { exit } t { sub("ADD=", "", $1); print $1 }' "$model")
sumx=$(tail -n 1 "$res/react0.out" | awk -v list="$supports" '
  { n = split(list, j, "\n"); s = 0; for (i = 1; i <= n; i++) s += $(2 + 6 * (j[i] - 1)); printf "%.10g", s }')

"$python" - "$tmp/$form/b.pvd" "$disp101" "$sumx" <<'PY' || fail=1
import sys, os
import xml.etree.ElementTree as ET
import vtk
pvd, disp101, sumx = sys.argv[1], [float(v) for v in sys.argv[2].split()], float(sys.argv[3])
bad = []
sets = ET.parse(pvd).getroot().find("Collection").findall("DataSet")
times = [float(d.get("timestep")) for d in sets]
if times != [0.1, 0.2, 0.3]:
    bad.append("times %s" % times)
reader = vtk.vtkXMLUnstructuredGridReader()
reader.SetFileName(os.path.join(os.path.dirname(pvd), sets[-1].get("file")))
reader.Update()
grid = reader.GetOutput()
if (grid.GetNumberOfPoints(), grid.GetNumberOfCells()) != (180, 384):
    bad.append("points, cells %d %d" % (grid.GetNumberOfPoints(), grid.GetNumberOfCells()))
# Joint 37 stands 3000 above joint 1 (the first floor).
p1, p37 = grid.GetPoint(0), grid.GetPoint(36)
if abs(p37[2] - p1[2] - 3000) > 1e-9:
    bad.append("joint 37 at %s" % (p37,))
if grid.GetCellType(0) != vtk.VTK_LINE:
    bad.append("cell 0 of type %d" % grid.GetCellType(0))
pd, cd = grid.GetPointData(), grid.GetCellData()
d = pd.GetArray("Displacement").GetTuple3(100)
if any(abs(a - b) > 1e-12 * max(1, abs(b)) for a, b in zip(d, disp101)):
    bad.append("displacement of joint 101 %s, files %s" % (d, disp101))
if pd.GetArray("Rotation") is None:
    bad.append("no Rotation")
react = pd.GetArray("ReactionForce")
s = sum(react.GetTuple3(i)[0] for i in range(grid.GetNumberOfPoints()))
if abs(s - sumx) > 1e-9 * abs(sumx) or sumx == 0:
    bad.append("sum of the reactions along X %r, files %r" % (s, sumx))
numbers = cd.GetArray("ElementNumber")
if [int(numbers.GetTuple1(i)) for i in (0, 383)] != [1, 384]:
    bad.append("element numbers")
for b in bad:
    print("FAILED:", b)
sys.exit(1 if bad else 0)
PY
done

# The section deformations go into the cells when the settings record them.
"$kelvo" export-vtk "$model" --results "$src/tests/data/results/building-static" --set RecSecDeform=1 \
  -o "$tmp/s.pvd" > /dev/null 2> "$tmp/err" || { echo "export-vtk of sections failed: $(cat "$tmp/err")"; fail=1; }
"$python" - "$tmp/s_001.vtu" <<'PY' || fail=1
import sys, vtk
r = vtk.vtkXMLUnstructuredGridReader()
r.SetFileName(sys.argv[1])
r.Update()
a = r.GetOutput().GetCellData().GetArray("SectionDeformationI")
if a is None or a.GetNumberOfComponents() != 3 or not any(a.GetTuple3(i)[1] != 0 for i in range(a.GetNumberOfTuples())):
    print("FAILED: no curvatures in SectionDeformationI")
    sys.exit(1)
PY
# The element forces that the run recorded (frame3d, two steps of its dead
# load): ForceI / ForceJ of each frame, P V2 V3 T M2 M3 as kelvo forces
# gives them at I and J; zero for the spring (frame 65), which records only
# its moments. The output's folder is made.
"$kelvo" forces "$src/examples/frame3d.s2k" --results "$src/tests/data/results/frame3d-forces" \
  --frame 34 > "$tmp/forces34" 2> /dev/null || { echo "FAILED: kelvo forces"; fail=1; }
"$kelvo" export-vtk "$src/examples/frame3d.s2k" --results "$src/tests/data/results/frame3d-forces" \
  -o "$tmp/new/deeper/f.pvd" --binary > "$tmp/out" 2> "$tmp/err" || { echo "export-vtk of forces failed: $(cat "$tmp/err")"; fail=1; }
grep -q '^Cells 65$' "$tmp/out" || { echo "FAILED: export-vtk of forces said: $(cat "$tmp/out")"; fail=1; }
"$python" - "$tmp/new/deeper/f_002.vtu" "$tmp/forces34" <<'PY' || fail=1
import sys, vtk
r = vtk.vtkXMLUnstructuredGridReader()
r.SetFileName(sys.argv[1])
r.Update()
g = r.GetOutput()
cd = g.GetCellData()
bad = []
if g.GetNumberOfCells() != 65:
    bad.append("%d cells" % g.GetNumberOfCells())
listed = {}
for line in open(sys.argv[2]):
    w = line.split()
    if w and w[0] == "34":
        listed[w[1]] = (float(w[2]), float(w[3]))
names = ["P", "V2", "V3", "T", "M2", "M3"]
for end, name in ((0, "ForceI"), (1, "ForceJ")):
    a = cd.GetArray(name)
    if a is None or a.GetNumberOfComponents() != 6:
        bad.append("no six-component %s" % name)
        continue
    if [a.GetComponentName(c) for c in range(6)] != names:
        bad.append("%s components %s" % (name, [a.GetComponentName(c) for c in range(6)]))
    # Frame 34 is cell 33; kelvo forces prints 6 significant digits.
    for c, n in enumerate(names):
        got, want = a.GetComponent(33, c), listed[n][end]
        if abs(got - want) > 1e-5 * max(abs(want), 1e-9) + 1e-9:
            bad.append("frame 34 %s at %s: %r, kelvo forces %r" % (n, "IJ"[end], got, want))
    if any(a.GetComponent(64, c) != 0 for c in range(6)):
        bad.append("the spring's %s is not zero" % name)
if not any(abs(v) > 0 for v in listed.values() for v in v):
    bad.append("kelvo forces listed no value for frame 34")
for b in bad:
    print("FAILED:", b)
sys.exit(1 if bad else 0)
PY
# Without the force files, no force arrays.
grep -q 'Name="ForceI"' "$tmp/s_001.vtu" && { echo "FAILED: forces exported from a run that recorded none"; fail=1; }

# Shells and solids: the wall's frames and quadrilaterals, the block's
# hexahedra (written in binary), each of positive area or volume (its joints
# in VTK's order), from one recorded step of zeros.
for example in wall:4:16:9:ascii block:0:12:12:binary; do
  IFS=: read -r name lines others type form <<< "$example"
  flag=(); [ "$form" = binary ] && flag=(--binary)
  joints=$("$kelvo" info "$src/examples/$name.s2k" | awk '$1 == "Node" { print $2 }')
  mkdir -p "$tmp/$name-run"
  awk -v n="$joints" 'BEGIN { printf "1"; for (i = 0; i < 3 * n; i++) printf " 0"; print "" }' > "$tmp/$name-run/node0.out"
  "$kelvo" export-vtk "$src/examples/$name.s2k" --results "$tmp/$name-run" -o "$tmp/$name.pvd" "${flag[@]}" > /dev/null 2> "$tmp/err" ||
    { echo "export-vtk $name failed: $(cat "$tmp/err")"; fail=1; continue; }
  "$python" - "$tmp/${name}_001.vtu" "$lines" "$others" "$type" <<'PY' || fail=1
import sys, vtk
path, lines, others, kind = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
r = vtk.vtkXMLUnstructuredGridReader()
r.SetFileName(path)
r.Update()
g = r.GetOutput()
types = [g.GetCellType(i) for i in range(g.GetNumberOfCells())]
want = [vtk.VTK_LINE] * lines + [kind] * others
sizes = vtk.vtkCellSizeFilter()
sizes.SetInputData(g)
sizes.Update()
out = sizes.GetOutput().GetCellData()
measure = out.GetArray("Volume" if kind == vtk.VTK_HEXAHEDRON else "Area")
bad = [i for i in range(lines, len(types)) if not measure.GetTuple1(i) > 0]
if types != want or bad:
    print("FAILED: %s: cell types %s, cells of no size %s" % (path, sorted(set(types)), bad))
    sys.exit(1)
PY
done
exit $fail
