wipe
puts "System"
model basic -ndm 3 -ndf 3
puts "restraint"
node 1 0 0 0
node 2 1000 0 0
node 3 0 1000 0
node 4 1000 1000 0
node 5 0 0 1000
node 6 1000 0 1000
node 7 0 1000 1000
node 8 1000 1000 1000
node 9 0 0 2000
node 10 1000 0 2000
node 11 0 1000 2000
node 12 1000 1000 2000
node 13 0 0 3000
node 14 1000 0 3000
node 15 0 1000 3000
node 16 1000 1000 3000
node 17 0 0 4000
node 18 1000 0 4000
node 19 0 1000 4000
node 20 1000 1000 4000
puts "rigidDiaphragm"
puts "mass"
puts "node"
fix 1 1 1 1;
fix 2 0 1 1;
fix 3 0 0 1;
fix 4 0 0 1;
puts "Equal DOF"
puts "material"
uniaxialMaterial Elastic 1 30000

puts "transformation"
puts "element"
puts "shell element"
puts "SOLID element"
nDMaterial ElasticIsotropic 1 30000 0.2
element stdBrick 1 1 2 4 3 5 6 8 7 1
element stdBrick 2 5 6 8 7 9 10 12 11 1
element stdBrick 3 9 10 12 11 13 14 16 15 1
element stdBrick 4 13 14 16 15 17 18 20 19 1
puts "recorder"
recorder Node -file node0.out -time -nodeRange 1 20 -dof 1 2 3 disp
recorder Node -file react0.out -time -nodeRange 1 20 -dof 1 2 3 reaction
puts "loading"
## Load Case = AXIAL_LOAD
pattern Plain 1 Linear {
load 17 0 0 -250000
load 18 0 0 -250000
load 19 0 0 -250000
load 20 0 0 -250000
}
puts "analysis"
# solver commands, auto: 20 joints, every element elastic
constraints Transformation
numberer RCM
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Linear -factorOnce
integrator LoadControl 0.01
analysis Static
analyze 100
