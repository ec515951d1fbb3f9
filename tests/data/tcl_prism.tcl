wipe
puts "System"
model basic -ndm 3 -ndf 3
puts "restraint"
node 1 0.000E+000 0.000E+000 0.000E+000
node 2 1.000E+003 0.000E+000 0.000E+000
node 3 0.000E+000 1.000E+003 0.000E+000
node 4 1.000E+003 1.000E+003 0.000E+000
node 5 0.000E+000 0.000E+000 1.000E+003
node 6 1.000E+003 0.000E+000 1.000E+003
node 7 0.000E+000 1.000E+003 1.000E+003
node 8 1.000E+003 1.000E+003 1.000E+003
node 9 0.000E+000 0.000E+000 2.000E+003
node 10 1.000E+003 0.000E+000 2.000E+003
node 11 0.000E+000 1.000E+003 2.000E+003
node 12 1.000E+003 1.000E+003 2.000E+003
node 13 0.000E+000 0.000E+000 3.000E+003
node 14 1.000E+003 0.000E+000 3.000E+003
node 15 0.000E+000 1.000E+003 3.000E+003
node 16 1.000E+003 1.000E+003 3.000E+003
node 17 0.000E+000 0.000E+000 4.000E+003
node 18 1.000E+003 0.000E+000 4.000E+003
node 19 0.000E+000 1.000E+003 4.000E+003
node 20 1.000E+003 1.000E+003 4.000E+003
puts "rigidDiaphragm"
puts "mass"
puts "node"
fix 1 1 1 1;
fix 2 0 1 1;
fix 3 0 0 1;
fix 4 0 0 1;
puts "Equal DOF"
puts "material"
uniaxialMaterial Elastic 1 3.000E+004

puts "transformation"
puts "element"
puts "shell element"
puts "SOLID element"
nDMaterial ElasticIsotropic 1 3.000E+004 2.000E-001
element stdBrick 1 1 2 4 3 5 6 8 7 1
element stdBrick 2 5 6 8 7 9 10 12 11 1
element stdBrick 3 9 10 12 11 13 14 16 15 1
element stdBrick 4 13 14 16 15 17 18 20 19 1
puts "recorder"
recorder Node -file node0.out -time -nodeRange 1 20 -dof 1 2 3 disp
puts "loading"
## Load Case = AXIAL_LOAD
pattern Plain 1 Linear {
load 17 0.000E+000 0.000E+000 -2.500E+005
load 18 0.000E+000 0.000E+000 -2.500E+005
load 19 0.000E+000 0.000E+000 -2.500E+005
load 20 0.000E+000 0.000E+000 -2.500E+005
}
puts "analysis"
constraints Transformation
numberer Plain
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Newton
integrator LoadControl 1.000E-002
analysis Static
analyze 100
