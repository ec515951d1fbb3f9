puts "loading"
## Load Case = LIVE
pattern Plain 2 Linear {
eleLoad -ele 28 -type -beamUniform 0 -6.250E+000 0
eleLoad -ele 29 -type -beamUniform 0 -6.250E+000 0
eleLoad -ele 30 -type -beamUniform 0 -6.250E+000 0
eleLoad -ele 31 -type -beamUniform 0 -6.250E+000 0
eleLoad -ele 32 -type -beamUniform 0 -6.250E+000 0
eleLoad -ele 33 -type -beamUniform 0 -6.250E+000 0
load 32 5.000E+003 0.000E+000 0.000E+000 0.000E+000 0.000E+000 0.000E+000
}
puts "analysis"
constraints Transformation
numberer Plain
system BandGeneral
test EnergyIncr 1.0e-6 200
algorithm Newton
integrator DisplacementControl 32 1 5.000E-001
analysis Static
analyze 50
