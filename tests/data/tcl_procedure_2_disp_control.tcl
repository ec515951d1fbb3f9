puts "loading"
## Load Case = LIVE
pattern Plain 1 Linear {
eleLoad -ele 28 -type -beamPoint 0 -8802.92360574691 0.05635083268962915 0
eleLoad -ele 28 -type -beamPoint 0 -16666.666666666668 0.25 0
eleLoad -ele 28 -type -beamPoint 0 -12030.409727586426 0.44364916731037085 0
eleLoad -ele 29 -type -beamPoint 0 -8802.92360574691 0.05635083268962915 0
eleLoad -ele 29 -type -beamPoint 0 -16666.666666666668 0.25 0
eleLoad -ele 29 -type -beamPoint 0 -12030.409727586426 0.44364916731037085 0
eleLoad -ele 30 -type -beamPoint 0 -8802.92360574691 0.05635083268962915 0
eleLoad -ele 30 -type -beamPoint 0 -16666.666666666668 0.25 0
eleLoad -ele 30 -type -beamPoint 0 -12030.409727586426 0.44364916731037085 0
eleLoad -ele 31 -type -beamPoint 0 -8802.92360574691 0.05635083268962915 0
eleLoad -ele 31 -type -beamPoint 0 -16666.666666666668 0.25 0
eleLoad -ele 31 -type -beamPoint 0 -12030.409727586426 0.44364916731037085 0
eleLoad -ele 32 -type -beamPoint 0 -8802.92360574691 0.05635083268962915 0
eleLoad -ele 32 -type -beamPoint 0 -16666.666666666668 0.25 0
eleLoad -ele 32 -type -beamPoint 0 -12030.409727586426 0.44364916731037085 0
eleLoad -ele 33 -type -beamPoint 0 -8802.92360574691 0.05635083268962915 0
eleLoad -ele 33 -type -beamPoint 0 -16666.666666666668 0.25 0
eleLoad -ele 33 -type -beamPoint 0 -12030.409727586426 0.44364916731037085 0
load 32 5000 0 0 0 0 0
}
puts "analysis"
# solver commands, auto: 37 joints, nonlinear elements
constraints Transformation
numberer RCM
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Newton
integrator DisplacementControl 40 1 0.1
analysis Static
analyze 50
