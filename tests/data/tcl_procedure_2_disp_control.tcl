puts "loading"
## Load Case = LIVE
pattern Plain 1 Linear {
eleLoad -ele 28 -type -beamUniform 0 -6.25 0
eleLoad -ele 29 -type -beamUniform 0 -6.25 0
eleLoad -ele 30 -type -beamUniform 0 -6.25 0
eleLoad -ele 31 -type -beamUniform 0 -6.25 0
eleLoad -ele 32 -type -beamUniform 0 -6.25 0
eleLoad -ele 33 -type -beamUniform 0 -6.25 0
load 32 5000 0 0 0 0 0
}
puts "analysis"
constraints Transformation
numberer Plain
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Newton
integrator DisplacementControl 40 1 0.1
analysis Static
analyze 50
