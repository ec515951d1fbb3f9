wipe
puts "System"
model basic -ndm 3 -ndf 6
puts "restraint"
node 1 0.000E+000 0.000E+000 0.000E+000
node 2 6.000E+003 0.000E+000 0.000E+000
node 3 1.200E+004 0.000E+000 0.000E+000
node 4 0.000E+000 5.000E+003 0.000E+000
node 5 6.000E+003 5.000E+003 0.000E+000
node 6 1.200E+004 5.000E+003 0.000E+000
node 7 0.000E+000 1.000E+004 0.000E+000
node 8 6.000E+003 1.000E+004 0.000E+000
node 9 1.200E+004 1.000E+004 0.000E+000
node 10 0.000E+000 0.000E+000 3.500E+003
node 11 6.000E+003 0.000E+000 3.500E+003
node 12 1.200E+004 0.000E+000 3.500E+003
node 13 0.000E+000 5.000E+003 3.500E+003
node 14 6.000E+003 5.000E+003 3.500E+003
node 15 1.200E+004 5.000E+003 3.500E+003
node 16 0.000E+000 1.000E+004 3.500E+003
node 17 6.000E+003 1.000E+004 3.500E+003
node 18 1.200E+004 1.000E+004 3.500E+003
node 19 0.000E+000 0.000E+000 7.000E+003
node 20 6.000E+003 0.000E+000 7.000E+003
node 21 1.200E+004 0.000E+000 7.000E+003
node 22 0.000E+000 5.000E+003 7.000E+003
node 23 6.000E+003 5.000E+003 7.000E+003
node 24 1.200E+004 5.000E+003 7.000E+003
node 25 0.000E+000 1.000E+004 7.000E+003
node 26 6.000E+003 1.000E+004 7.000E+003
node 27 1.200E+004 1.000E+004 7.000E+003
node 28 0.000E+000 0.000E+000 1.050E+004
node 29 6.000E+003 0.000E+000 1.050E+004
node 30 1.200E+004 0.000E+000 1.050E+004
node 31 0.000E+000 5.000E+003 1.050E+004
node 32 6.000E+003 5.000E+003 1.050E+004
node 33 1.200E+004 5.000E+003 1.050E+004
node 34 0.000E+000 1.000E+004 1.050E+004
node 35 6.000E+003 1.000E+004 1.050E+004
node 36 1.200E+004 1.000E+004 1.050E+004
node 37 0.000E+000 0.000E+000 1.050E+004
puts "rigidDiaphragm"
rigidDiaphragm 3 14 10
rigidDiaphragm 3 14 11
rigidDiaphragm 3 14 12
rigidDiaphragm 3 14 13
rigidDiaphragm 3 14 15
rigidDiaphragm 3 14 16
rigidDiaphragm 3 14 17
rigidDiaphragm 3 14 18
rigidDiaphragm 3 23 19
rigidDiaphragm 3 23 20
rigidDiaphragm 3 23 21
rigidDiaphragm 3 23 22
rigidDiaphragm 3 23 24
rigidDiaphragm 3 23 25
rigidDiaphragm 3 23 26
rigidDiaphragm 3 23 27
rigidDiaphragm 3 32 28
rigidDiaphragm 3 32 29
rigidDiaphragm 3 32 30
rigidDiaphragm 3 32 31
rigidDiaphragm 3 32 33
rigidDiaphragm 3 32 34
rigidDiaphragm 3 32 35
rigidDiaphragm 3 32 36
puts "mass"
mass 10 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 11 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 12 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 13 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 14 1.800E+001 1.800E+001 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 15 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 16 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 17 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 18 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 19 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 20 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 21 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 22 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 23 1.800E+001 1.800E+001 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 24 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 25 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 26 9.000E+000 9.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 27 4.500E+000 4.500E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 28 3.600E+000 3.600E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 29 7.200E+000 7.200E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 30 3.600E+000 3.600E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 31 7.200E+000 7.200E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 32 1.440E+001 1.440E+001 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 33 7.200E+000 7.200E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 34 3.600E+000 3.600E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 35 7.200E+000 7.200E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
mass 36 3.600E+000 3.600E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
puts "node"
fix 14 0 0 1 1 1 0
fix 23 0 0 1 1 1 0
fix 32 0 0 1 1 1 0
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
equalDOF 28 37 1 2 3
puts "material"
uniaxialMaterial Elastic 1 2.500E+004
uniaxialMaterial Elastic 2 2.000E+005
uniaxialMaterial Elastic 201 2.170E+009
uniaxialMaterial Elastic 301 2.170E+009
uniaxialMaterial Elastic 401 9.169E+013
uniaxialMaterial Elastic 202 1.563E+009
uniaxialMaterial Elastic 302 1.563E+009
uniaxialMaterial Elastic 402 3.862E+013
uniaxialMaterial Elastic 203 1.302E+009
uniaxialMaterial Elastic 303 1.302E+009
uniaxialMaterial Elastic 403 2.935E+013
uniaxialMaterial Elastic 204 1.153E+008
uniaxialMaterial Elastic 304 2.052E+008
uniaxialMaterial Elastic 404 9.274E+009
uniaxialMaterial Elastic 205 2.766E+008
uniaxialMaterial Elastic 305 2.766E+008
uniaxialMaterial Elastic 405 1.800E+012
uniaxialMaterial Elastic 206 1.563E+009
uniaxialMaterial Elastic 306 1.563E+009
uniaxialMaterial Elastic 406 3.862E+013
##NC50X50 
section Fiber 1 -GJ 9.169E+013 {
fiber -2.000E+002 -2.000E+002 1.000E+004 1
fiber -1.000E+002 -2.000E+002 1.000E+004 1
fiber 0.000E+000 -2.000E+002 1.000E+004 1
fiber 1.000E+002 -2.000E+002 1.000E+004 1
fiber 2.000E+002 -2.000E+002 1.000E+004 1
fiber -2.000E+002 -1.000E+002 1.000E+004 1
fiber -1.000E+002 -1.000E+002 1.000E+004 1
fiber 0.000E+000 -1.000E+002 1.000E+004 1
fiber 1.000E+002 -1.000E+002 1.000E+004 1
fiber 2.000E+002 -1.000E+002 1.000E+004 1
fiber -2.000E+002 0.000E+000 1.000E+004 1
fiber -1.000E+002 0.000E+000 1.000E+004 1
fiber 0.000E+000 0.000E+000 1.000E+004 1
fiber 1.000E+002 0.000E+000 1.000E+004 1
fiber 2.000E+002 0.000E+000 1.000E+004 1
fiber -2.000E+002 1.000E+002 1.000E+004 1
fiber -1.000E+002 1.000E+002 1.000E+004 1
fiber 0.000E+000 1.000E+002 1.000E+004 1
fiber 1.000E+002 1.000E+002 1.000E+004 1
fiber 2.000E+002 1.000E+002 1.000E+004 1
fiber -2.000E+002 2.000E+002 1.000E+004 1
fiber -1.000E+002 2.000E+002 1.000E+004 1
fiber 0.000E+000 2.000E+002 1.000E+004 1
fiber 1.000E+002 2.000E+002 1.000E+004 1
fiber 2.000E+002 2.000E+002 1.000E+004 1
fiber -2.150E+002 -2.150E+002 2.000E+002 2
fiber -1.075E+002 -2.150E+002 2.000E+002 2
fiber 0.000E+000 -2.150E+002 2.000E+002 2
fiber 1.075E+002 -2.150E+002 2.000E+002 2
fiber 2.150E+002 -2.150E+002 2.000E+002 2
fiber -2.150E+002 2.150E+002 2.000E+002 2
fiber -1.075E+002 2.150E+002 2.000E+002 2
fiber 0.000E+000 2.150E+002 2.000E+002 2
fiber 1.075E+002 2.150E+002 2.000E+002 2
fiber 2.150E+002 2.150E+002 2.000E+002 2
fiber -2.150E+002 -1.433E+002 2.000E+002 2
fiber -2.150E+002 -7.167E+001 2.000E+002 2
fiber -2.150E+002 0.000E+000 2.000E+002 2
fiber -2.150E+002 7.167E+001 2.000E+002 2
fiber -2.150E+002 1.433E+002 2.000E+002 2
fiber 2.150E+002 -1.433E+002 2.000E+002 2
fiber 2.150E+002 -7.167E+001 2.000E+002 2
fiber 2.150E+002 0.000E+000 2.000E+002 2
fiber 2.150E+002 7.167E+001 2.000E+002 2
fiber 2.150E+002 1.433E+002 2.000E+002 2
}
##DB30X60 
section Fiber 2 -GJ 3.862E+013 {
fiber -1.200E+002 -2.400E+002 7.200E+003 1
fiber -6.000E+001 -2.400E+002 7.200E+003 1
fiber 0.000E+000 -2.400E+002 7.200E+003 1
fiber 6.000E+001 -2.400E+002 7.200E+003 1
fiber 1.200E+002 -2.400E+002 7.200E+003 1
fiber -1.200E+002 -1.200E+002 7.200E+003 1
fiber -6.000E+001 -1.200E+002 7.200E+003 1
fiber 0.000E+000 -1.200E+002 7.200E+003 1
fiber 6.000E+001 -1.200E+002 7.200E+003 1
fiber 1.200E+002 -1.200E+002 7.200E+003 1
fiber -1.200E+002 0.000E+000 7.200E+003 1
fiber -6.000E+001 0.000E+000 7.200E+003 1
fiber 0.000E+000 0.000E+000 7.200E+003 1
fiber 6.000E+001 0.000E+000 7.200E+003 1
fiber 1.200E+002 0.000E+000 7.200E+003 1
fiber -1.200E+002 1.200E+002 7.200E+003 1
fiber -6.000E+001 1.200E+002 7.200E+003 1
fiber 0.000E+000 1.200E+002 7.200E+003 1
fiber 6.000E+001 1.200E+002 7.200E+003 1
fiber 1.200E+002 1.200E+002 7.200E+003 1
fiber -1.200E+002 2.400E+002 7.200E+003 1
fiber -6.000E+001 2.400E+002 7.200E+003 1
fiber 0.000E+000 2.400E+002 7.200E+003 1
fiber 6.000E+001 2.400E+002 7.200E+003 1
fiber 1.200E+002 2.400E+002 7.200E+003 1
fiber -1.150E+002 2.650E+002 2.000E+002 2
fiber -5.750E+001 2.650E+002 2.000E+002 2
fiber 0.000E+000 2.650E+002 2.000E+002 2
fiber 5.750E+001 2.650E+002 2.000E+002 2
fiber 1.150E+002 2.650E+002 2.000E+002 2
fiber -1.150E+002 -2.650E+002 2.000E+002 2
fiber -5.750E+001 -2.650E+002 2.000E+002 2
fiber 0.000E+000 -2.650E+002 2.000E+002 2
fiber 5.750E+001 -2.650E+002 2.000E+002 2
fiber 1.150E+002 -2.650E+002 2.000E+002 2
}
##EW310 
section Fiber 4 -GJ 9.274E+009 {
fiber -6.600E+001 -1.502E+002 3.201E+002 2
fiber -3.300E+001 -1.502E+002 3.201E+002 2
fiber 0.000E+000 -1.502E+002 3.201E+002 2
fiber 3.300E+001 -1.502E+002 3.201E+002 2
fiber 6.600E+001 -1.502E+002 3.201E+002 2
fiber -6.600E+001 1.502E+002 3.201E+002 2
fiber -3.300E+001 1.502E+002 3.201E+002 2
fiber 0.000E+000 1.502E+002 3.201E+002 2
fiber 3.300E+001 1.502E+002 3.201E+002 2
fiber 6.600E+001 1.502E+002 3.201E+002 2
fiber 0.000E+000 -1.162E+002 3.371E+002 2
fiber 0.000E+000 -5.812E+001 3.371E+002 2
fiber 0.000E+000 0.000E+000 3.371E+002 2
fiber 0.000E+000 5.812E+001 3.371E+002 2
fiber 0.000E+000 1.162E+002 3.371E+002 2
}
##TP168 
section Fiber 5 -GJ 1.800E+012 {
fiber 8.060E+001 0.000E+000 1.798E+002 2
fiber 7.666E+001 2.491E+001 1.798E+002 2
fiber 6.521E+001 4.738E+001 1.798E+002 2
fiber 4.738E+001 6.521E+001 1.798E+002 2
fiber 2.491E+001 7.666E+001 1.798E+002 2
fiber -2.022E-018 8.060E+001 1.798E+002 2
fiber -2.491E+001 7.666E+001 1.798E+002 2
fiber -4.738E+001 6.521E+001 1.798E+002 2
fiber -6.521E+001 4.738E+001 1.798E+002 2
fiber -7.666E+001 2.491E+001 1.798E+002 2
fiber -8.060E+001 -4.043E-018 1.798E+002 2
fiber -7.666E+001 -2.491E+001 1.798E+002 2
fiber -6.521E+001 -4.738E+001 1.798E+002 2
fiber -4.738E+001 -6.521E+001 1.798E+002 2
fiber -2.491E+001 -7.666E+001 1.798E+002 2
fiber 1.480E-017 -8.060E+001 1.798E+002 2
fiber 2.491E+001 -7.666E+001 1.798E+002 2
fiber 4.738E+001 -6.521E+001 1.798E+002 2
fiber 6.521E+001 -4.738E+001 1.798E+002 2
fiber 7.666E+001 -2.491E+001 1.798E+002 2
}
section Aggregator 1001 201 Vy 301 Vz -section 1
section Aggregator 1002 202 Vy 302 Vz -section 2

section Elastic 2004 2.000E+005 4.886E+003 7.267E+006 8.657E+007 7.692E+004 1.206E+005
puts "transformation"
geomTransf Corotational 1 1.000 0.000 0.000 
geomTransf Corotational 2 1.000 0.000 0.000 
geomTransf Corotational 3 1.000 0.000 0.000 
geomTransf Corotational 4 1.000 0.000 0.000 
geomTransf Corotational 5 1.000 0.000 0.000 
geomTransf Corotational 6 1.000 0.000 0.000 
geomTransf Corotational 7 1.000 0.000 0.000 
geomTransf Corotational 8 1.000 0.000 0.000 
geomTransf Corotational 9 1.000 0.000 0.000 
geomTransf Corotational 10 1.000 0.000 0.000 
geomTransf Corotational 11 1.000 0.000 0.000 
geomTransf Corotational 12 1.000 0.000 0.000 
geomTransf Corotational 13 1.000 0.000 0.000 
geomTransf Corotational 14 1.000 0.000 0.000 
geomTransf Corotational 15 1.000 0.000 0.000 
geomTransf Corotational 16 1.000 0.000 0.000 
geomTransf Corotational 17 1.000 0.000 0.000 
geomTransf Corotational 18 1.000 0.000 0.000 
geomTransf Corotational 19 1.000 0.000 0.000 
geomTransf Corotational 20 1.000 0.000 0.000 
geomTransf Corotational 21 1.000 0.000 0.000 
geomTransf Corotational 22 1.000 0.000 0.000 
geomTransf Corotational 23 1.000 0.000 0.000 
geomTransf Corotational 24 1.000 0.000 0.000 
geomTransf Corotational 25 1.000 0.000 0.000 
geomTransf Corotational 26 1.000 0.000 0.000 
geomTransf Corotational 27 1.000 0.000 0.000 
geomTransf Linear 28 0.000 0.000 1.000 
geomTransf Linear 29 0.000 0.000 1.000 
geomTransf Linear 30 0.000 0.000 1.000 
geomTransf Linear 31 0.000 0.000 1.000 
geomTransf Linear 32 0.000 0.000 1.000 
geomTransf Linear 33 0.000 0.000 1.000 
geomTransf PDelta 34 0.000 0.000 1.000 
geomTransf PDelta 35 0.000 0.000 1.000 
geomTransf PDelta 36 0.000 0.000 1.000 
geomTransf PDelta 37 0.000 0.000 1.000 
geomTransf PDelta 38 0.000 0.000 1.000 
geomTransf PDelta 39 0.000 0.000 1.000 
geomTransf Linear 40 0.000 0.000 1.000 
geomTransf Linear 41 0.000 0.000 1.000 
geomTransf Linear 42 0.000 0.000 1.000 
geomTransf Linear 43 0.000 0.000 1.000 
geomTransf Linear 44 0.000 0.000 1.000 
geomTransf Linear 45 0.000 0.000 1.000 
geomTransf PDelta 46 0.000 0.000 1.000 
geomTransf PDelta 47 0.000 0.000 1.000 
geomTransf PDelta 48 0.000 0.000 1.000 
geomTransf PDelta 49 0.000 0.000 1.000 
geomTransf PDelta 50 0.000 0.000 1.000 
geomTransf PDelta 51 0.000 0.000 1.000 
geomTransf Linear 52 0.000 0.000 1.000 
geomTransf Linear 53 0.000 0.000 1.000 
geomTransf Linear 54 0.000 0.000 1.000 
geomTransf Linear 55 0.000 0.000 1.000 
geomTransf Linear 56 0.000 0.000 1.000 
geomTransf Linear 57 0.000 0.000 1.000 
geomTransf PDelta 58 0.000 0.000 1.000 
geomTransf PDelta 59 0.000 0.000 1.000 
geomTransf PDelta 60 0.000 0.000 1.000 
geomTransf PDelta 61 0.000 0.000 1.000 
geomTransf Linear 62 0.000 0.000 1.000 
geomTransf Linear 63 0.000 0.000 1.000 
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
element elasticBeamColumn 34 10 13 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 34
element elasticBeamColumn 35 13 16 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 35
element elasticBeamColumn 36 11 14 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 36
element elasticBeamColumn 37 14 17 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 37
element elasticBeamColumn 38 12 15 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 38
element elasticBeamColumn 39 15 18 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 39
element dispBeamColumn 40 19 20 5 1002 40
element dispBeamColumn 41 20 21 5 1002 41
element dispBeamColumn 42 22 23 5 1002 42
element dispBeamColumn 43 23 24 5 1002 43
element dispBeamColumn 44 25 26 5 1002 44
element dispBeamColumn 45 26 27 5 1002 45
element elasticBeamColumn 46 19 22 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 46
element elasticBeamColumn 47 22 25 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 47
element elasticBeamColumn 48 20 23 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 48
element elasticBeamColumn 49 23 26 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 49
element elasticBeamColumn 50 21 24 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 50
element elasticBeamColumn 51 24 27 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 51
element dispBeamColumn 52 28 29 5 1002 52
element dispBeamColumn 53 29 30 5 1002 53
element dispBeamColumn 54 31 32 5 1002 54
element dispBeamColumn 55 32 33 5 1002 55
element dispBeamColumn 56 34 35 5 1002 56
element dispBeamColumn 57 35 36 5 1002 57
element elasticBeamColumn 58 37 31 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 58
element elasticBeamColumn 59 31 34 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 59
element elasticBeamColumn 60 29 32 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 60
element elasticBeamColumn 61 32 35 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 61
element forceBeamColumn 62 30 33 62 HingeRadau 4 1.550E+002 4 1.550E+002 2004
element forceBeamColumn 63 33 36 63 HingeRadau 4 1.550E+002 4 1.550E+002 2004
element trussSection 64 4 14 5
element zeroLength 65 37 28 -mat 1 1 1 -dir 4 5 6
puts "shell element"
puts "SOLID element"
puts "recorder"
recorder Node -file node0.out -time -nodeRange 1 37 -dof 1 2 3 disp
recorder Element -file ele0.out -time -eleRange 1 65 localForce
recorder Element -file ele0_secs.out -time -eleRange 1 65 section 1 deformation
recorder Element -file ele0_secn.out -time -eleRange 1 65 section 5 deformation
puts "loading"
## Load Case = DEAD
pattern Plain 1 Linear {
load 28 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 29 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 30 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 31 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 32 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 33 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 34 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 35 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
load 36 0.000E+000 0.000E+000 -1.200E+004 0.000E+000 0.000E+000 0.000E+000
eleLoad -ele 28 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 29 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 30 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 31 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 32 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 33 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 34 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 35 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 36 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 37 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 38 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 39 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 40 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 41 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 42 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 43 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 44 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 45 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 46 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 47 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 48 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 49 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 50 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 51 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 52 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 53 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 54 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 55 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 56 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 57 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 58 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 59 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 60 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 61 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 62 -type -beamUniform 0 -2.500E+001 0
eleLoad -ele 63 -type -beamUniform 0 -2.500E+001 0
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
