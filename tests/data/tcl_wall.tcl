wipe
puts "System"
model basic -ndm 3 -ndf 6
puts "restraint"
node 1 0 0 0
node 2 1500 0 0
node 3 3000 0 0
node 4 4500 0 0
node 5 6000 0 0
node 6 0 0 1500
node 7 1500 0 1500
node 8 3000 0 1500
node 9 4500 0 1500
node 10 6000 0 1500
node 11 0 0 3000
node 12 1500 0 3000
node 13 3000 0 3000
node 14 4500 0 3000
node 15 6000 0 3000
node 16 0 0 4500
node 17 1500 0 4500
node 18 3000 0 4500
node 19 4500 0 4500
node 20 6000 0 4500
node 21 0 0 6000
node 22 1500 0 6000
node 23 3000 0 6000
node 24 4500 0 6000
node 25 6000 0 6000
node 26 12000 0 0
node 27 12000 0 3000
node 28 12000 0 6000
puts "rigidDiaphragm"
puts "mass"
mass 11 3 3 0 0 0 0
mass 12 3 3 0 0 0 0
mass 13 3 3 0 0 0 0
mass 14 3 3 0 0 0 0
mass 15 3 3 0 0 0 0
mass 21 3 3 0 0 0 0
mass 22 3 3 0 0 0 0
mass 23 3 3 0 0 0 0
mass 24 3 3 0 0 0 0
mass 25 3 3 0 0 0 0
mass 27 6 6 0 0 0 0
mass 28 6 6 0 0 0 0
puts "node"
fix 1 1 1 1 1 1 1;
fix 2 1 1 1 1 1 1;
fix 3 1 1 1 1 1 1;
fix 4 1 1 1 1 1 1;
fix 5 1 1 1 1 1 1;
fix 26 1 1 1 1 1 1;
puts "Equal DOF"
puts "material"
uniaxialMaterial Concrete02 1 -30 -0.0024 -6 -0.0036 0.1 3 1500

nDMaterial ElasticIsotropic 1 25000 0.2
##WALL25 
nDMaterial PlateFiber 601 1
section PlateFiber 701 601 250
puts "transformation"
geomTransf Linear 1 1 0 0 
geomTransf Linear 2 1 0 0 
geomTransf Linear 3 0 0 1 
geomTransf Linear 4 0 0 1 
puts "element"
element elasticBeamColumn 1 26 27 160000 25000 10416.666666666668 3598771582.851935 2133333333.3333333 2133333333.3333333 1
element elasticBeamColumn 2 27 28 160000 25000 10416.666666666668 3598771582.851935 2133333333.3333333 2133333333.3333333 2
element elasticBeamColumn 3 15 27 180000 25000 10416.666666666668 3704643169.3370466 5.4e+09 1.35e+09 3
element elasticBeamColumn 4 25 28 180000 25000 10416.666666666668 3704643169.3370466 5.4e+09 1.35e+09 4
puts "shell element"
element ShellMITC4 5 1 2 7 6 701
element ShellMITC4 6 2 3 8 7 701
element ShellMITC4 7 3 4 9 8 701
element ShellMITC4 8 4 5 10 9 701
element ShellMITC4 9 6 7 12 11 701
element ShellMITC4 10 7 8 13 12 701
element ShellMITC4 11 8 9 14 13 701
element ShellMITC4 12 9 10 15 14 701
element ShellMITC4 13 11 12 17 16 701
element ShellMITC4 14 12 13 18 17 701
element ShellMITC4 15 13 14 19 18 701
element ShellMITC4 16 14 15 20 19 701
element ShellMITC4 17 16 17 22 21 701
element ShellMITC4 18 17 18 23 22 701
element ShellMITC4 19 18 19 24 23 701
element ShellMITC4 20 19 20 25 24 701
puts "SOLID element"
puts "recorder"
recorder Node -file node0.out -time -nodeRange 1 28 -dof 1 2 3 disp
recorder Node -file rot0.out -time -nodeRange 1 28 -dof 4 5 6 disp
recorder Node -file react0.out -time -nodeRange 1 28 -dof 1 2 3 4 5 6 reaction
puts "loading"
## Load Case = DEAD
pattern Plain 1 Linear {
load 21 0 0 -20000 0 0 0
load 22 0 0 -20000 0 0 0
load 23 0 0 -20000 0 0 0
load 24 0 0 -20000 0 0 0
load 25 0 0 -20000 0 0 0
eleLoad -ele 3 -type -beamUniform 0 -30 0
eleLoad -ele 4 -type -beamUniform 0 -30 0
eleLoad -ele 1 -type -beamUniform 0 0 -3.8400000000000003
eleLoad -ele 2 -type -beamUniform 0 0 -3.8400000000000003
eleLoad -ele 3 -type -beamUniform 0 -4.32 0
eleLoad -ele 4 -type -beamUniform 0 -4.32 0
load 1 0 0 -3375 0 0 0
load 2 0 0 -6750 0 0 0
load 3 0 0 -6750 0 0 0
load 4 0 0 -6750 0 0 0
load 5 0 0 -3375 0 0 0
load 6 0 0 -6750 0 0 0
load 7 0 0 -13500 0 0 0
load 8 0 0 -13500 0 0 0
load 9 0 0 -13500 0 0 0
load 10 0 0 -6750 0 0 0
load 11 0 0 -6750 0 0 0
load 12 0 0 -13500 0 0 0
load 13 0 0 -13500 0 0 0
load 14 0 0 -13500 0 0 0
load 15 0 0 -6750 0 0 0
load 16 0 0 -6750 0 0 0
load 17 0 0 -13500 0 0 0
load 18 0 0 -13500 0 0 0
load 19 0 0 -13500 0 0 0
load 20 0 0 -6750 0 0 0
load 21 0 0 -3375 0 0 0
load 22 0 0 -6750 0 0 0
load 23 0 0 -6750 0 0 0
load 24 0 0 -6750 0 0 0
load 25 0 0 -3375 0 0 0
}
puts "analysis"
# solver commands, auto: 28 joints, every element elastic
constraints Transformation
numberer RCM
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Linear -factorOnce
integrator LoadControl 0.01
analysis Static
analyze 100
