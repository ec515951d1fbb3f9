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
fiber -2.150E+002 -2.150E+002 2.000E+002 1
fiber -1.075E+002 -2.150E+002 2.000E+002 1
fiber 0.000E+000 -2.150E+002 2.000E+002 1
fiber 1.075E+002 -2.150E+002 2.000E+002 1
fiber 2.150E+002 -2.150E+002 2.000E+002 1
fiber -2.150E+002 2.150E+002 2.000E+002 1
fiber -1.075E+002 2.150E+002 2.000E+002 1
fiber 0.000E+000 2.150E+002 2.000E+002 1
fiber 1.075E+002 2.150E+002 2.000E+002 1
fiber 2.150E+002 2.150E+002 2.000E+002 1
fiber -2.150E+002 -1.433E+002 2.000E+002 1
fiber -2.150E+002 -7.167E+001 2.000E+002 1
fiber -2.150E+002 0.000E+000 2.000E+002 1
fiber -2.150E+002 7.167E+001 2.000E+002 1
fiber -2.150E+002 1.433E+002 2.000E+002 1
fiber 2.150E+002 -1.433E+002 2.000E+002 1
fiber 2.150E+002 -7.167E+001 2.000E+002 1
fiber 2.150E+002 0.000E+000 2.000E+002 1
fiber 2.150E+002 7.167E+001 2.000E+002 1
fiber 2.150E+002 1.433E+002 2.000E+002 1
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
fiber -1.150E+002 -2.650E+002 2.000E+002 1
fiber -5.750E+001 -2.650E+002 2.000E+002 1
fiber 0.000E+000 -2.650E+002 2.000E+002 1
fiber 5.750E+001 -2.650E+002 2.000E+002 1
fiber 1.150E+002 -2.650E+002 2.000E+002 1
fiber -1.150E+002 2.650E+002 2.000E+002 1
fiber -5.750E+001 2.650E+002 2.000E+002 1
fiber 0.000E+000 2.650E+002 2.000E+002 1
fiber 5.750E+001 2.650E+002 2.000E+002 1
fiber 1.150E+002 2.650E+002 2.000E+002 1
fiber -1.150E+002 -1.767E+002 2.000E+002 1
fiber -1.150E+002 -8.833E+001 2.000E+002 1
fiber -1.150E+002 0.000E+000 2.000E+002 1
fiber -1.150E+002 8.833E+001 2.000E+002 1
fiber -1.150E+002 1.767E+002 2.000E+002 1
fiber 1.150E+002 -1.767E+002 2.000E+002 1
fiber 1.150E+002 -8.833E+001 2.000E+002 1
fiber 1.150E+002 0.000E+000 2.000E+002 1
fiber 1.150E+002 8.833E+001 2.000E+002 1
fiber 1.150E+002 1.767E+002 2.000E+002 1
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

puts "transformation"
geomTransf Linear 1 1.000 0.000 0.000 
geomTransf Linear 2 1.000 0.000 0.000 
geomTransf Linear 3 1.000 0.000 0.000 
geomTransf Linear 4 1.000 0.000 0.000 
geomTransf Linear 5 1.000 0.000 0.000 
geomTransf Linear 6 1.000 0.000 0.000 
geomTransf Linear 7 1.000 0.000 0.000 
geomTransf Linear 8 1.000 0.000 0.000 
geomTransf Linear 9 1.000 0.000 0.000 
geomTransf Linear 10 1.000 0.000 0.000 
geomTransf Linear 11 1.000 0.000 0.000 
geomTransf Linear 12 1.000 0.000 0.000 
geomTransf Linear 13 1.000 0.000 0.000 
geomTransf Linear 14 1.000 0.000 0.000 
geomTransf Linear 15 1.000 0.000 0.000 
geomTransf Linear 16 1.000 0.000 0.000 
geomTransf Linear 17 1.000 0.000 0.000 
geomTransf Linear 18 1.000 0.000 0.000 
geomTransf Linear 19 1.000 0.000 0.000 
geomTransf Linear 20 1.000 0.000 0.000 
geomTransf Linear 21 1.000 0.000 0.000 
geomTransf Linear 22 1.000 0.000 0.000 
geomTransf Linear 23 1.000 0.000 0.000 
geomTransf Linear 24 1.000 0.000 0.000 
geomTransf Linear 25 1.000 0.000 0.000 
geomTransf Linear 26 1.000 0.000 0.000 
geomTransf Linear 27 1.000 0.000 0.000 
geomTransf Linear 28 0.000 0.000 1.000 
geomTransf Linear 29 0.000 0.000 1.000 
geomTransf Linear 30 0.000 0.000 1.000 
geomTransf Linear 31 0.000 0.000 1.000 
geomTransf Linear 32 0.000 0.000 1.000 
geomTransf Linear 33 0.000 0.000 1.000 
geomTransf Linear 34 0.000 0.000 1.000 
geomTransf Linear 35 0.000 0.000 1.000 
geomTransf Linear 36 0.000 0.000 1.000 
geomTransf Linear 37 0.000 0.000 1.000 
geomTransf Linear 38 0.000 0.000 1.000 
geomTransf Linear 39 0.000 0.000 1.000 
geomTransf Linear 40 0.000 0.000 1.000 
geomTransf Linear 41 0.000 0.000 1.000 
geomTransf Linear 42 0.000 0.000 1.000 
geomTransf Linear 43 0.000 0.000 1.000 
geomTransf Linear 44 0.000 0.000 1.000 
geomTransf Linear 45 0.000 0.000 1.000 
geomTransf Linear 46 0.000 0.000 1.000 
geomTransf Linear 47 0.000 0.000 1.000 
geomTransf Linear 48 0.000 0.000 1.000 
geomTransf Linear 49 0.000 0.000 1.000 
geomTransf Linear 50 0.000 0.000 1.000 
geomTransf Linear 51 0.000 0.000 1.000 
geomTransf Linear 52 0.000 0.000 1.000 
geomTransf Linear 53 0.000 0.000 1.000 
geomTransf Linear 54 0.000 0.000 1.000 
geomTransf Linear 55 0.000 0.000 1.000 
geomTransf Linear 56 0.000 0.000 1.000 
geomTransf Linear 57 0.000 0.000 1.000 
geomTransf Linear 58 0.000 0.000 1.000 
geomTransf Linear 59 0.000 0.000 1.000 
geomTransf Linear 60 0.000 0.000 1.000 
geomTransf Linear 61 0.000 0.000 1.000 
geomTransf Linear 62 0.000 0.000 1.000 
geomTransf Linear 63 0.000 0.000 1.000 
puts "element"
element nonlinearBeamColumn 1 1 10 3 1 1
element nonlinearBeamColumn 2 2 11 3 1 2
element nonlinearBeamColumn 3 3 12 3 1 3
element nonlinearBeamColumn 4 4 13 3 1 4
element nonlinearBeamColumn 5 5 14 3 1 5
element nonlinearBeamColumn 6 6 15 3 1 6
element nonlinearBeamColumn 7 7 16 3 1 7
element nonlinearBeamColumn 8 8 17 3 1 8
element nonlinearBeamColumn 9 9 18 3 1 9
element nonlinearBeamColumn 10 10 19 3 1 10
element nonlinearBeamColumn 11 11 20 3 1 11
element nonlinearBeamColumn 12 12 21 3 1 12
element nonlinearBeamColumn 13 13 22 3 1 13
element nonlinearBeamColumn 14 14 23 3 1 14
element nonlinearBeamColumn 15 15 24 3 1 15
element nonlinearBeamColumn 16 16 25 3 1 16
element nonlinearBeamColumn 17 17 26 3 1 17
element nonlinearBeamColumn 18 18 27 3 1 18
element nonlinearBeamColumn 19 19 28 3 1 19
element nonlinearBeamColumn 20 20 29 3 1 20
element nonlinearBeamColumn 21 21 30 3 1 21
element nonlinearBeamColumn 22 22 31 3 1 22
element nonlinearBeamColumn 23 23 32 3 1 23
element nonlinearBeamColumn 24 24 33 3 1 24
element nonlinearBeamColumn 25 25 34 3 1 25
element nonlinearBeamColumn 26 26 35 3 1 26
element nonlinearBeamColumn 27 27 36 3 1 27
element dispBeamColumn 28 10 11 3 2 28
element dispBeamColumn 29 11 12 3 2 29
element dispBeamColumn 30 13 14 3 2 30
element dispBeamColumn 31 14 15 3 2 31
element dispBeamColumn 32 16 17 3 2 32
element dispBeamColumn 33 17 18 3 2 33
element elasticBeamColumn 34 10 13 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 34
element elasticBeamColumn 35 13 16 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 35
element elasticBeamColumn 36 11 14 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 36
element elasticBeamColumn 37 14 17 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 37
element elasticBeamColumn 38 12 15 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 38
element elasticBeamColumn 39 15 18 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 39
element dispBeamColumn 40 19 20 3 2 40
element dispBeamColumn 41 20 21 3 2 41
element dispBeamColumn 42 22 23 3 2 42
element dispBeamColumn 43 23 24 3 2 43
element dispBeamColumn 44 25 26 3 2 44
element dispBeamColumn 45 26 27 3 2 45
element elasticBeamColumn 46 19 22 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 46
element elasticBeamColumn 47 22 25 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 47
element elasticBeamColumn 48 20 23 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 48
element elasticBeamColumn 49 23 26 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 49
element elasticBeamColumn 50 21 24 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 50
element elasticBeamColumn 51 24 27 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 51
element dispBeamColumn 52 28 29 3 2 52
element dispBeamColumn 53 29 30 3 2 53
element dispBeamColumn 54 31 32 3 2 54
element dispBeamColumn 55 32 33 3 2 55
element dispBeamColumn 56 34 35 3 2 56
element dispBeamColumn 57 35 36 3 2 57
element elasticBeamColumn 58 37 31 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 58
element elasticBeamColumn 59 31 34 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 59
element elasticBeamColumn 60 29 32 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 60
element elasticBeamColumn 61 32 35 1.500E+005 2.500E+004 1.042E+004 2.817E+009 3.125E+009 1.125E+009 61
element elasticBeamColumn 62 30 33 4.886E+003 2.000E+005 7.692E+004 1.206E+005 8.657E+007 7.267E+006 62
element elasticBeamColumn 63 33 36 4.886E+003 2.000E+005 7.692E+004 1.206E+005 8.657E+007 7.267E+006 63
element trussSection 64 4 14 5
element zeroLength 65 37 28 -mat 1 1 1 -dir 4 5 6
puts "shell element"
puts "SOLID element"
puts "recorder"
recorder Node -file node0.out -time -nodeRange 1 37 -dof 1 2 3 disp
 
set xDamp 0.05;
set nEigenI 1;
set nEigenJ 2;
set lambdaN [eigen -fullGenLapack [expr $nEigenJ]];
set lambdaI [lindex $lambdaN [expr $nEigenI-1]];
set lambdaJ [lindex $lambdaN [expr $nEigenJ-1]];
set omegaI [expr pow($lambdaI,0.5)]; 
set omegaJ [expr pow($lambdaJ,0.5)];
set alphaM [expr $xDamp*(2*$omegaI*$omegaJ)/($omegaI+$omegaJ)]; 
set betaKcurr [expr 2.*$xDamp/($omegaI+$omegaJ)];   
rayleigh $alphaM $betaKcurr 0 0  
  
set iGMfile "DM1X.txt"; 
set iGMfact "1";
set dt 0.02;
set dispSeries1 "Series 1 -dt $dt -filePath $iGMfile -factor  $iGMfact";
  
set iGMfile "DM1X.txt";
set iGMfact "1";
set dt 0.02; 
set dispSeries2 "Series 2 -dt $dt -filePath $iGMfile -factor  $iGMfact";
  
pattern MultiSupport  1   { 
    groundMotion 1 Plain -disp $dispSeries1
    imposedMotion 1 1 1  
    imposedMotion 3 1 1  
 }
pattern MultiSupport  2   {
    groundMotion 2 Plain -disp $dispSeries2
    imposedMotion 2 1 2 
    imposedMotion 4 1 2 
 }
  
constraints Transformation;
numberer Plain; 
system SparseSPD;  
test EnergyIncr 1.0e-4 200; 
algorithm Newton 
integrator Newmark 0.5 0.25
analysis Transient
analyze 1000 0.02 
