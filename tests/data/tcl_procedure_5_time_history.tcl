 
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
