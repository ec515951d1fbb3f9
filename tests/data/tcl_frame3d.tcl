wipe
puts "System"
model basic -ndm 3 -ndf 6
puts "restraint"
node 1 0 0 0
node 2 6000 0 0
node 3 12000 0 0
node 4 0 5000 0
node 5 6000 5000 0
node 6 12000 5000 0
node 7 0 10000 0
node 8 6000 10000 0
node 9 12000 10000 0
node 10 0 0 3500
node 11 6000 0 3500
node 12 12000 0 3500
node 13 0 5000 3500
node 14 6000 5000 3500
node 15 12000 5000 3500
node 16 0 10000 3500
node 17 6000 10000 3500
node 18 12000 10000 3500
node 19 0 0 7000
node 20 6000 0 7000
node 21 12000 0 7000
node 22 0 5000 7000
node 23 6000 5000 7000
node 24 12000 5000 7000
node 25 0 10000 7000
node 26 6000 10000 7000
node 27 12000 10000 7000
node 28 0 0 10500
node 29 6000 0 10500
node 30 12000 0 10500
node 31 0 5000 10500
node 32 6000 5000 10500
node 33 12000 5000 10500
node 34 0 10000 10500
node 35 6000 10000 10500
node 36 12000 10000 10500
node 37 0 0 10500
node 38 6000 5000 3500
node 39 6000 5000 7000
node 40 6000 5000 10500
puts "rigidDiaphragm"
rigidDiaphragm 3 38 10
rigidDiaphragm 3 38 11
rigidDiaphragm 3 38 12
rigidDiaphragm 3 38 13
rigidDiaphragm 3 38 15
rigidDiaphragm 3 38 16
rigidDiaphragm 3 38 17
rigidDiaphragm 3 38 18
rigidDiaphragm 3 38 14
rigidDiaphragm 3 39 19
rigidDiaphragm 3 39 20
rigidDiaphragm 3 39 21
rigidDiaphragm 3 39 22
rigidDiaphragm 3 39 24
rigidDiaphragm 3 39 25
rigidDiaphragm 3 39 26
rigidDiaphragm 3 39 27
rigidDiaphragm 3 39 23
rigidDiaphragm 3 40 28
rigidDiaphragm 3 40 29
rigidDiaphragm 3 40 30
rigidDiaphragm 3 40 31
rigidDiaphragm 3 40 33
rigidDiaphragm 3 40 34
rigidDiaphragm 3 40 35
rigidDiaphragm 3 40 36
rigidDiaphragm 3 40 32
puts "mass"
mass 10 4.5 4.5 0 0 0 0
mass 11 9 9 0 0 0 0
mass 12 4.5 4.5 0 0 0 0
mass 13 9 9 0 0 0 0
mass 14 18 18 0 0 0 0
mass 15 9 9 0 0 0 0
mass 16 4.5 4.5 0 0 0 0
mass 17 9 9 0 0 0 0
mass 18 4.5 4.5 0 0 0 0
mass 19 4.5 4.5 0 0 0 0
mass 20 9 9 0 0 0 0
mass 21 4.5 4.5 0 0 0 0
mass 22 9 9 0 0 0 0
mass 23 18 18 0 0 0 0
mass 24 9 9 0 0 0 0
mass 25 4.5 4.5 0 0 0 0
mass 26 9 9 0 0 0 0
mass 27 4.5 4.5 0 0 0 0
mass 28 3.6 3.6 0 0 0 0
mass 29 7.2 7.2 0 0 0 0
mass 30 3.6 3.6 0 0 0 0
mass 31 7.2 7.2 0 0 0 0
mass 32 14.4 14.4 0 0 0 0
mass 33 7.2 7.2 0 0 0 0
mass 34 3.6 3.6 0 0 0 0
mass 35 7.2 7.2 0 0 0 0
mass 36 3.6 3.6 0 0 0 0
puts "node"
fix 38 0 0 1 1 1 0;
fix 39 0 0 1 1 1 0;
fix 40 0 0 1 1 1 0;
fix 1 1 1 1 1 1 1;
fix 2 1 1 1 1 1 1;
fix 3 1 1 1 1 1 1;
fix 4 1 1 1 1 1 1;
fix 5 1 1 1 1 1 1;
fix 6 1 1 1 1 1 1;
fix 7 1 1 1 1 1 1;
fix 8 1 1 1 1 1 1;
fix 9 1 1 1 1 1 1;
puts "Equal DOF"
rigidDiaphragm 3 40 37
equalDOF 28 37 3
puts "material"
uniaxialMaterial Concrete02 1 -30 -0.0024 -6 -0.0036 0.1 3 1500
uniaxialMaterial Steel01 2 345 2e+05 0.002
uniaxialMaterial Elastic 501 25000
uniaxialMaterial Elastic 201 2170138888.8888893
uniaxialMaterial Elastic 301 2170138888.8888893
uniaxialMaterial Elastic 401 91521494111428.22
uniaxialMaterial Elastic 202 1562500000.0000002
uniaxialMaterial Elastic 302 1562500000.0000002
uniaxialMaterial Elastic 402 38590033013927.57
uniaxialMaterial Elastic 203 1302083333.3333335
uniaxialMaterial Elastic 303 1302083333.3333335
uniaxialMaterial Elastic 403 29336064111394.33
uniaxialMaterial Elastic 204 138307692.30769232
uniaxialMaterial Elastic 304 205192307.69230768
uniaxialMaterial Elastic 404 9224980092.30769
uniaxialMaterial Elastic 205 138292908.61102268
uniaxialMaterial Elastic 305 138292908.61102268
uniaxialMaterial Elastic 405 1800286712330.148
uniaxialMaterial Elastic 206 1562500000.0000002
uniaxialMaterial Elastic 306 1562500000.0000002
uniaxialMaterial Elastic 406 38590033013927.57
##NC50X50 
section Fiber 1 -GJ 91521494111428.22 {
fiber -200 -200 10000 1
fiber -100 -200 10000 1
fiber 0 -200 10000 1
fiber 100 -200 10000 1
fiber 200 -200 10000 1
fiber -200 -100 10000 1
fiber -100 -100 10000 1
fiber 0 -100 10000 1
fiber 100 -100 10000 1
fiber 200 -100 10000 1
fiber -200 0 10000 1
fiber -100 0 10000 1
fiber 0 0 10000 1
fiber 100 0 10000 1
fiber 200 0 10000 1
fiber -200 100 10000 1
fiber -100 100 10000 1
fiber 0 100 10000 1
fiber 100 100 10000 1
fiber 200 100 10000 1
fiber -200 200 10000 1
fiber -100 200 10000 1
fiber 0 200 10000 1
fiber 100 200 10000 1
fiber 200 200 10000 1
fiber -215 -215 200 2
fiber -107.5 -215 200 2
fiber 0 -215 200 2
fiber 107.5 -215 200 2
fiber 215 -215 200 2
fiber -215 215 200 2
fiber -107.5 215 200 2
fiber 0 215 200 2
fiber 107.5 215 200 2
fiber 215 215 200 2
fiber -215 -143.33333333333334 200 2
fiber -215 -71.66666666666667 200 2
fiber -215 0 200 2
fiber -215 71.66666666666667 200 2
fiber -215 143.33333333333334 200 2
fiber 215 -143.33333333333334 200 2
fiber 215 -71.66666666666667 200 2
fiber 215 0 200 2
fiber 215 71.66666666666667 200 2
fiber 215 143.33333333333334 200 2
}
##DB30X60 
section Fiber 2 -GJ 38590033013927.57 {
fiber -120 -240 7200 1
fiber -60 -240 7200 1
fiber 0 -240 7200 1
fiber 60 -240 7200 1
fiber 120 -240 7200 1
fiber -120 -120 7200 1
fiber -60 -120 7200 1
fiber 0 -120 7200 1
fiber 60 -120 7200 1
fiber 120 -120 7200 1
fiber -120 0 7200 1
fiber -60 0 7200 1
fiber 0 0 7200 1
fiber 60 0 7200 1
fiber 120 0 7200 1
fiber -120 120 7200 1
fiber -60 120 7200 1
fiber 0 120 7200 1
fiber 60 120 7200 1
fiber 120 120 7200 1
fiber -120 240 7200 1
fiber -60 240 7200 1
fiber 0 240 7200 1
fiber 60 240 7200 1
fiber 120 240 7200 1
fiber -115 265 200 2
fiber -57.5 265 200 2
fiber 0 265 200 2
fiber 57.5 265 200 2
fiber 115 265 200 2
fiber -115 -265 200 2
fiber -57.5 -265 200 2
fiber 0 -265 200 2
fiber 57.5 -265 200 2
fiber 115 -265 200 2
}
##EW310 
section Fiber 4 -GJ 9224980092.30769 {
fiber -66 -150.15 320.09999999999997 2
fiber -33 -150.15 320.09999999999997 2
fiber 0 -150.15 320.09999999999997 2
fiber 33 -150.15 320.09999999999997 2
fiber 66 -150.15 320.09999999999997 2
fiber -66 150.15 320.09999999999997 2
fiber -33 150.15 320.09999999999997 2
fiber 0 150.15 320.09999999999997 2
fiber 33 150.15 320.09999999999997 2
fiber 66 150.15 320.09999999999997 2
fiber 0 -116.24000000000001 337.096 2
fiber 0 -58.120000000000005 337.096 2
fiber 0 0 337.096 2
fiber 0 58.120000000000005 337.096 2
fiber 0 116.24000000000001 337.096 2
}
##TP168 
section Fiber 5 -GJ 1800286712330.148 {
fiber 80.67814140149736 0 179.7807811943295 2
fiber 76.72947210247587 24.93091676764772 179.7807811943295 2
fiber 65.2699874683964 47.421421698166945 179.7807811943295 2
fiber 47.421421698166945 65.2699874683964 179.7807811943295 2
fiber 24.93091676764772 76.72947210247587 179.7807811943295 2
fiber -2.0236327221180683e-18 80.67814140149736 179.7807811943295 2
fiber -24.93091676764772 76.72947210247587 179.7807811943295 2
fiber -47.421421698166945 65.2699874683964 179.7807811943295 2
fiber -65.2699874683964 47.421421698166945 179.7807811943295 2
fiber -76.72947210247587 24.93091676764772 179.7807811943295 2
fiber -80.67814140149736 -4.047265444236137e-18 179.7807811943295 2
fiber -76.72947210247587 -24.93091676764772 179.7807811943295 2
fiber -65.2699874683964 -47.421421698166945 179.7807811943295 2
fiber -47.421421698166945 -65.2699874683964 179.7807811943295 2
fiber -24.93091676764772 -76.72947210247587 179.7807811943295 2
fiber 1.481803978431382e-17 -80.67814140149736 179.7807811943295 2
fiber 24.93091676764772 -76.72947210247587 179.7807811943295 2
fiber 47.421421698166945 -65.2699874683964 179.7807811943295 2
fiber 65.2699874683964 -47.421421698166945 179.7807811943295 2
fiber 76.72947210247587 -24.93091676764772 179.7807811943295 2
}
section Aggregator 1001 201 Vy 301 Vz -section 1
section Aggregator 1002 202 Vy 302 Vz -section 2

section Elastic 2004 2e+05 4886.48 7266993.712266666 84053050.68106666 76923.07692307692 119924.74119999997
puts "transformation"
geomTransf Corotational 1 1 0 0 
geomTransf Corotational 2 1 0 0 
geomTransf Corotational 3 1 0 0 
geomTransf Corotational 4 1 0 0 
geomTransf Corotational 5 1 0 0 
geomTransf Corotational 6 1 0 0 
geomTransf Corotational 7 1 0 0 
geomTransf Corotational 8 1 0 0 
geomTransf Corotational 9 1 0 0 
geomTransf Corotational 10 1 0 0 
geomTransf Corotational 11 1 0 0 
geomTransf Corotational 12 1 0 0 
geomTransf Corotational 13 1 0 0 
geomTransf Corotational 14 1 0 0 
geomTransf Corotational 15 1 0 0 
geomTransf Corotational 16 1 0 0 
geomTransf Corotational 17 1 0 0 
geomTransf Corotational 18 1 0 0 
geomTransf Corotational 19 1 0 0 
geomTransf Corotational 20 1 0 0 
geomTransf Corotational 21 1 0 0 
geomTransf Corotational 22 1 0 0 
geomTransf Corotational 23 1 0 0 
geomTransf Corotational 24 1 0 0 
geomTransf Corotational 25 1 0 0 
geomTransf Corotational 26 1 0 0 
geomTransf Corotational 27 1 0 0 
geomTransf Linear 28 0 0 1 
geomTransf Linear 29 0 0 1 
geomTransf Linear 30 0 0 1 
geomTransf Linear 31 0 0 1 
geomTransf Linear 32 0 0 1 
geomTransf Linear 33 0 0 1 
geomTransf PDelta 34 0 0 1 
geomTransf PDelta 35 0 0 1 
geomTransf PDelta 36 0 0 1 
geomTransf PDelta 37 0 0 1 
geomTransf PDelta 38 0 0 1 
geomTransf PDelta 39 0 0 1 
geomTransf Linear 40 0 0 1 
geomTransf Linear 41 0 0 1 
geomTransf Linear 42 0 0 1 
geomTransf Linear 43 0 0 1 
geomTransf Linear 44 0 0 1 
geomTransf Linear 45 0 0 1 
geomTransf PDelta 46 0 0 1 
geomTransf PDelta 47 0 0 1 
geomTransf PDelta 48 0 0 1 
geomTransf PDelta 49 0 0 1 
geomTransf PDelta 50 0 0 1 
geomTransf PDelta 51 0 0 1 
geomTransf Linear 52 0 0 1 
geomTransf Linear 53 0 0 1 
geomTransf Linear 54 0 0 1 
geomTransf Linear 55 0 0 1 
geomTransf Linear 56 0 0 1 
geomTransf Linear 57 0 0 1 
geomTransf PDelta 58 0 0 1 
geomTransf PDelta 59 0 0 1 
geomTransf PDelta 60 0 0 1 
geomTransf PDelta 61 0 0 1 
geomTransf Linear 62 0 0 1 
geomTransf Linear 63 0 0 1 
puts "element"
element nonlinearBeamColumn 1 1 10 5 1001 1
element nonlinearBeamColumn 2 2 11 5 1001 2
element nonlinearBeamColumn 3 3 12 5 1001 3
element nonlinearBeamColumn 4 4 13 5 1001 4
element nonlinearBeamColumn 5 5 14 5 1001 5
element nonlinearBeamColumn 6 6 15 5 1001 6
element nonlinearBeamColumn 7 7 16 5 1001 7
element nonlinearBeamColumn 8 8 17 5 1001 8
element nonlinearBeamColumn 9 9 18 5 1001 9
element nonlinearBeamColumn 10 10 19 5 1001 10
element nonlinearBeamColumn 11 11 20 5 1001 11
element nonlinearBeamColumn 12 12 21 5 1001 12
element nonlinearBeamColumn 13 13 22 5 1001 13
element nonlinearBeamColumn 14 14 23 5 1001 14
element nonlinearBeamColumn 15 15 24 5 1001 15
element nonlinearBeamColumn 16 16 25 5 1001 16
element nonlinearBeamColumn 17 17 26 5 1001 17
element nonlinearBeamColumn 18 18 27 5 1001 18
element nonlinearBeamColumn 19 19 28 5 1001 19
element nonlinearBeamColumn 20 20 29 5 1001 20
element nonlinearBeamColumn 21 21 30 5 1001 21
element nonlinearBeamColumn 22 22 31 5 1001 22
element nonlinearBeamColumn 23 23 32 5 1001 23
element nonlinearBeamColumn 24 24 33 5 1001 24
element nonlinearBeamColumn 25 25 34 5 1001 25
element nonlinearBeamColumn 26 26 35 5 1001 26
element nonlinearBeamColumn 27 27 36 5 1001 27
element dispBeamColumn 28 10 11 5 1002 28
element dispBeamColumn 29 11 12 5 1002 29
element dispBeamColumn 30 13 14 5 1002 30
element dispBeamColumn 31 14 15 5 1002 31
element dispBeamColumn 32 16 17 5 1002 32
element dispBeamColumn 33 17 18 5 1002 33
element elasticBeamColumn 34 10 13 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 34
element elasticBeamColumn 35 13 16 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 35
element elasticBeamColumn 36 11 14 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 36
element elasticBeamColumn 37 14 17 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 37
element elasticBeamColumn 38 12 15 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 38
element elasticBeamColumn 39 15 18 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 39
element dispBeamColumn 40 19 20 5 1002 40
element dispBeamColumn 41 20 21 5 1002 41
element dispBeamColumn 42 22 23 5 1002 42
element dispBeamColumn 43 23 24 5 1002 43
element dispBeamColumn 44 25 26 5 1002 44
element dispBeamColumn 45 26 27 5 1002 45
element elasticBeamColumn 46 19 22 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 46
element elasticBeamColumn 47 22 25 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 47
element elasticBeamColumn 48 20 23 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 48
element elasticBeamColumn 49 23 26 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 49
element elasticBeamColumn 50 21 24 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 50
element elasticBeamColumn 51 24 27 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 51
element dispBeamColumn 52 28 29 5 1002 52
element dispBeamColumn 53 29 30 5 1002 53
element dispBeamColumn 54 31 32 5 1002 54
element dispBeamColumn 55 32 33 5 1002 55
element dispBeamColumn 56 34 35 5 1002 56
element dispBeamColumn 57 35 36 5 1002 57
element elasticBeamColumn 58 37 31 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 58
element elasticBeamColumn 59 31 34 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 59
element elasticBeamColumn 60 29 32 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 60
element elasticBeamColumn 61 32 35 150000 25000 10416.666666666668 2816262154.6938553 3.125e+09 1.125e+09 61
element forceBeamColumn 62 30 33 62 HingeRadau 4 155 4 155 2004
element forceBeamColumn 63 33 36 63 HingeRadau 4 155 4 155 2004
element trussSection 64 4 14 5
element zeroLength 65 37 28 -mat 501 501 501 -dir 4 5 6
puts "shell element"
puts "SOLID element"
puts "recorder"
recorder Node -file node0.out -time -nodeRange 1 37 -dof 1 2 3 disp
recorder Node -file rot0.out -time -nodeRange 1 37 -dof 4 5 6 disp
recorder Node -file react0.out -time -nodeRange 1 37 -dof 1 2 3 4 5 6 reaction
recorder Element -file ele0.out -time -eleRange 1 65 localForce
recorder Element -file ele0_secs.out -time -eleRange 1 65 section 1 deformation
recorder Element -file ele0_secn.out -time -eleRange 1 65 section 5 deformation
puts "loading"
## Load Case = DEAD
pattern Plain 1 Linear {
load 28 0 0 -12000 0 0 0
load 29 0 0 -12000 0 0 0
load 30 0 0 -12000 0 0 0
load 31 0 0 -12000 0 0 0
load 32 0 0 -12000 0 0 0
load 33 0 0 -12000 0 0 0
load 34 0 0 -12000 0 0 0
load 35 0 0 -12000 0 0 0
load 36 0 0 -12000 0 0 0
eleLoad -ele 28 -type -beamUniform 0 -25 0
eleLoad -ele 29 -type -beamUniform 0 -25 0
eleLoad -ele 30 -type -beamUniform 0 -25 0
eleLoad -ele 31 -type -beamUniform 0 -25 0
eleLoad -ele 32 -type -beamUniform 0 -25 0
eleLoad -ele 33 -type -beamUniform 0 -25 0
eleLoad -ele 34 -type -beamUniform 0 -25 0
eleLoad -ele 35 -type -beamUniform 0 -25 0
eleLoad -ele 36 -type -beamUniform 0 -25 0
eleLoad -ele 37 -type -beamUniform 0 -25 0
eleLoad -ele 38 -type -beamUniform 0 -25 0
eleLoad -ele 39 -type -beamUniform 0 -25 0
eleLoad -ele 40 -type -beamUniform 0 -25 0
eleLoad -ele 41 -type -beamUniform 0 -25 0
eleLoad -ele 42 -type -beamUniform 0 -25 0
eleLoad -ele 43 -type -beamUniform 0 -25 0
eleLoad -ele 44 -type -beamUniform 0 -25 0
eleLoad -ele 45 -type -beamUniform 0 -25 0
eleLoad -ele 46 -type -beamUniform 0 -25 0
eleLoad -ele 47 -type -beamUniform 0 -25 0
eleLoad -ele 48 -type -beamUniform 0 -25 0
eleLoad -ele 49 -type -beamUniform 0 -25 0
eleLoad -ele 50 -type -beamUniform 0 -25 0
eleLoad -ele 51 -type -beamUniform 0 -25 0
eleLoad -ele 52 -type -beamUniform 0 -25 0
eleLoad -ele 53 -type -beamUniform 0 -25 0
eleLoad -ele 54 -type -beamUniform 0 -25 0
eleLoad -ele 55 -type -beamUniform 0 -25 0
eleLoad -ele 56 -type -beamUniform 0 -25 0
eleLoad -ele 57 -type -beamUniform 0 -25 0
eleLoad -ele 58 -type -beamUniform 0 -25 0
eleLoad -ele 59 -type -beamUniform 0 -25 0
eleLoad -ele 60 -type -beamUniform 0 -25 0
eleLoad -ele 61 -type -beamUniform 0 -25 0
eleLoad -ele 62 -type -beamUniform 0 -25 0
eleLoad -ele 63 -type -beamUniform 0 -25 0
eleLoad -ele 1 -type -beamUniform 0 0 -6
eleLoad -ele 2 -type -beamUniform 0 0 -6
eleLoad -ele 3 -type -beamUniform 0 0 -6
eleLoad -ele 4 -type -beamUniform 0 0 -6
eleLoad -ele 5 -type -beamUniform 0 0 -6
eleLoad -ele 6 -type -beamUniform 0 0 -6
eleLoad -ele 7 -type -beamUniform 0 0 -6
eleLoad -ele 8 -type -beamUniform 0 0 -6
eleLoad -ele 9 -type -beamUniform 0 0 -6
eleLoad -ele 10 -type -beamUniform 0 0 -6
eleLoad -ele 11 -type -beamUniform 0 0 -6
eleLoad -ele 12 -type -beamUniform 0 0 -6
eleLoad -ele 13 -type -beamUniform 0 0 -6
eleLoad -ele 14 -type -beamUniform 0 0 -6
eleLoad -ele 15 -type -beamUniform 0 0 -6
eleLoad -ele 16 -type -beamUniform 0 0 -6
eleLoad -ele 17 -type -beamUniform 0 0 -6
eleLoad -ele 18 -type -beamUniform 0 0 -6
eleLoad -ele 19 -type -beamUniform 0 0 -6
eleLoad -ele 20 -type -beamUniform 0 0 -6
eleLoad -ele 21 -type -beamUniform 0 0 -6
eleLoad -ele 22 -type -beamUniform 0 0 -6
eleLoad -ele 23 -type -beamUniform 0 0 -6
eleLoad -ele 24 -type -beamUniform 0 0 -6
eleLoad -ele 25 -type -beamUniform 0 0 -6
eleLoad -ele 26 -type -beamUniform 0 0 -6
eleLoad -ele 27 -type -beamUniform 0 0 -6
eleLoad -ele 28 -type -beamUniform 0 -4.32 0
eleLoad -ele 29 -type -beamUniform 0 -4.32 0
eleLoad -ele 30 -type -beamUniform 0 -4.32 0
eleLoad -ele 31 -type -beamUniform 0 -4.32 0
eleLoad -ele 32 -type -beamUniform 0 -4.32 0
eleLoad -ele 33 -type -beamUniform 0 -4.32 0
eleLoad -ele 34 -type -beamUniform 0 -3.6 0
eleLoad -ele 35 -type -beamUniform 0 -3.6 0
eleLoad -ele 36 -type -beamUniform 0 -3.6 0
eleLoad -ele 37 -type -beamUniform 0 -3.6 0
eleLoad -ele 38 -type -beamUniform 0 -3.6 0
eleLoad -ele 39 -type -beamUniform 0 -3.6 0
eleLoad -ele 40 -type -beamUniform 0 -4.32 0
eleLoad -ele 41 -type -beamUniform 0 -4.32 0
eleLoad -ele 42 -type -beamUniform 0 -4.32 0
eleLoad -ele 43 -type -beamUniform 0 -4.32 0
eleLoad -ele 44 -type -beamUniform 0 -4.32 0
eleLoad -ele 45 -type -beamUniform 0 -4.32 0
eleLoad -ele 46 -type -beamUniform 0 -3.6 0
eleLoad -ele 47 -type -beamUniform 0 -3.6 0
eleLoad -ele 48 -type -beamUniform 0 -3.6 0
eleLoad -ele 49 -type -beamUniform 0 -3.6 0
eleLoad -ele 50 -type -beamUniform 0 -3.6 0
eleLoad -ele 51 -type -beamUniform 0 -3.6 0
eleLoad -ele 52 -type -beamUniform 0 -4.32 0
eleLoad -ele 53 -type -beamUniform 0 -4.32 0
eleLoad -ele 54 -type -beamUniform 0 -4.32 0
eleLoad -ele 55 -type -beamUniform 0 -4.32 0
eleLoad -ele 56 -type -beamUniform 0 -4.32 0
eleLoad -ele 57 -type -beamUniform 0 -4.32 0
eleLoad -ele 58 -type -beamUniform 0 -3.6 0
eleLoad -ele 59 -type -beamUniform 0 -3.6 0
eleLoad -ele 60 -type -beamUniform 0 -3.6 0
eleLoad -ele 61 -type -beamUniform 0 -3.6 0
eleLoad -ele 62 -type -beamUniform 0 -0.3761123656 0
eleLoad -ele 63 -type -beamUniform 0 -0.3761123656 0
load 4 0 0 -961.1992175869069 0 0 0
load 14 0 0 -961.1992175869069 0 0 0
}
puts "analysis"
# solver commands, auto: 37 joints, nonlinear elements
constraints Transformation
numberer RCM
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Newton
integrator LoadControl 0.01
analysis Static
analyze 100
