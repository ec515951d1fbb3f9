wipe
puts "System"
model basic -ndm 3 -ndf 3
puts "restraint"
node 1 0 0 0
node 2 1000 0 0
node 3 2000 0 0
node 4 3000 0 0
node 5 0 1000 0
node 6 1000 1000 0
node 7 2000 1000 0
node 8 3000 1000 0
node 9 0 2000 0
node 10 1000 2000 0
node 11 2000 2000 0
node 12 3000 2000 0
node 13 0 0 600
node 14 1000 0 600
node 15 2000 0 600
node 16 3000 0 600
node 17 0 1000 600
node 18 1000 1000 600
node 19 2000 1000 600
node 20 3000 1000 600
node 21 0 2000 600
node 22 1000 2000 600
node 23 2000 2000 600
node 24 3000 2000 600
node 25 0 0 1200
node 26 1000 0 1200
node 27 2000 0 1200
node 28 3000 0 1200
node 29 0 1000 1200
node 30 1000 1000 1200
node 31 2000 1000 1200
node 32 3000 1000 1200
node 33 0 2000 1200
node 34 1000 2000 1200
node 35 2000 2000 1200
node 36 3000 2000 1200
puts "rigidDiaphragm"
puts "mass"
puts "node"
fix 1 1 1 1;
fix 2 1 1 1;
fix 3 1 1 1;
fix 4 1 1 1;
fix 5 1 1 1;
fix 6 1 1 1;
fix 7 1 1 1;
fix 8 1 1 1;
fix 9 1 1 1;
fix 10 1 1 1;
fix 11 1 1 1;
fix 12 1 1 1;
puts "Equal DOF"
puts "material"
uniaxialMaterial Concrete02 1 -30 -0.0024 -6 -0.0036 0.1 3 1500

puts "transformation"
puts "element"
puts "shell element"
puts "SOLID element"
nDMaterial ElasticIsotropic 1 25000 0.2
element stdBrick 1 1 2 6 5 13 14 18 17 1
element stdBrick 2 2 3 7 6 14 15 19 18 1
element stdBrick 3 3 4 8 7 15 16 20 19 1
element stdBrick 4 5 6 10 9 17 18 22 21 1
element stdBrick 5 6 7 11 10 18 19 23 22 1
element stdBrick 6 7 8 12 11 19 20 24 23 1
element stdBrick 7 13 14 18 17 25 26 30 29 1
element stdBrick 8 14 15 19 18 26 27 31 30 1
element stdBrick 9 15 16 20 19 27 28 32 31 1
element stdBrick 10 17 18 22 21 29 30 34 33 1
element stdBrick 11 18 19 23 22 30 31 35 34 1
element stdBrick 12 19 20 24 23 31 32 36 35 1
puts "recorder"
recorder Node -file node0.out -time -nodeRange 1 36 -dof 1 2 3 disp
recorder Node -file react0.out -time -nodeRange 1 36 -dof 1 2 3 reaction
puts "loading"
## Load Case = DEAD
pattern Plain 1 Linear {
load 25 0 0 -50000
load 26 0 0 -50000
load 27 0 0 -50000
load 28 0 0 -50000
load 29 0 0 -50000
load 30 0 0 -50000
load 31 0 0 -50000
load 32 0 0 -50000
load 33 0 0 -50000
load 34 0 0 -50000
load 35 0 0 -50000
load 36 0 0 -50000
load 1 0 0 -1800
load 2 0 0 -3600
load 3 0 0 -3600
load 4 0 0 -1800
load 5 0 0 -3600
load 6 0 0 -7200
load 7 0 0 -7200
load 8 0 0 -3600
load 9 0 0 -1800
load 10 0 0 -3600
load 11 0 0 -3600
load 12 0 0 -1800
load 13 0 0 -3600
load 14 0 0 -7200
load 15 0 0 -7200
load 16 0 0 -3600
load 17 0 0 -7200
load 18 0 0 -14400
load 19 0 0 -14400
load 20 0 0 -7200
load 21 0 0 -3600
load 22 0 0 -7200
load 23 0 0 -7200
load 24 0 0 -3600
load 25 0 0 -1800
load 26 0 0 -3600
load 27 0 0 -3600
load 28 0 0 -1800
load 29 0 0 -3600
load 30 0 0 -7200
load 31 0 0 -7200
load 32 0 0 -3600
load 33 0 0 -1800
load 34 0 0 -3600
load 35 0 0 -3600
load 36 0 0 -1800
}
puts "analysis"
# solver commands, auto: 36 joints, every element elastic
constraints Transformation
numberer RCM
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Linear -factorOnce
integrator LoadControl 0.01
analysis Static
analyze 100
