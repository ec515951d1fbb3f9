 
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
  
# solver commands, auto: 37 joints, nonlinear elements
constraints Transformation
numberer RCM
system BandGeneral
test EnergyIncr 1.0e-4 200
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
analyze 1000 0.02 
