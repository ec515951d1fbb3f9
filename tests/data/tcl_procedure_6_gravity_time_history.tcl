puts "gravity"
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
loadConst -time 0.0
wipeAnalysis
 
set xDamp 0.05;
set nEigenI 1;
set nEigenJ 2;
# solver commands, auto: 37 joints, nonlinear elements
constraints Transformation
numberer RCM
system BandGeneral
set lambdaN [eigen -fullGenLapack [expr $nEigenJ]];
set lambdaI [lindex $lambdaN [expr $nEigenI-1]];
set lambdaJ [lindex $lambdaN [expr $nEigenJ-1]];
set omegaI [expr pow($lambdaI,0.5)]; 
set omegaJ [expr pow($lambdaJ,0.5)];
set alphaM [expr $xDamp*(2*$omegaI*$omegaJ)/($omegaI+$omegaJ)]; 
set betaKcomm [expr 2.*$xDamp/($omegaI+$omegaJ)];   
rayleigh $alphaM 0.0 0.0 $betaKcomm  
  
set IDloadTag 1001;
set iGMfile "GMX.txt";
set iGMdirection "1"; 
set iGMfact "0.1";  
set dt 0.02;   
foreach GMdirection $iGMdirection GMfile $iGMfile GMfact $iGMfact { 
incr IDloadTag; 
set GMfatt [expr 1*$iGMfact];  
set AccelSeries "Series $IDloadTag -dt $dt -filePath $iGMfile -factor  $GMfatt";
pattern UniformExcitation  $IDloadTag  $GMdirection -accel  $AccelSeries; 
}  
  
# solver commands, auto: 37 joints, nonlinear elements
constraints Transformation
numberer RCM
system BandGeneral
test EnergyIncr 1.0e-4 200
algorithm Newton
integrator Newmark 0.5 0.25 
analysis Transient
analyze 1000 0.02
