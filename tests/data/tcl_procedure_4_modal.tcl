# solver commands, auto: 37 joints, nonlinear elements
constraints Transformation
numberer RCM
system BandGeneral
set numModes 9
set lambda [eigen -fullGenLapack  $numModes]
set period "Periods.txt"
set Periods [open $period "w"]
puts $Periods " $lambda"
close $Periods
record
