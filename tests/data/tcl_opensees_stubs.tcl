# Stand-ins for the OpenSees commands that kelvo's scripts use. Each checks
# the count and the types of its arguments and the tags it refers to, and
# raises an error naming the command otherwise. Usage:
#   tclsh tcl_opensees_stubs.tcl SCRIPT.tcl
# exits 0 when the whole script ran through, 1 with the error otherwise.

# Tags defined so far, one array per tag space.
foreach space {node uniaxial nd section transf element pattern} { array set $space {} }

proc Fail {what} { error $what }

# Checks `argv` against `types`, one per argument: i integer, r real,
# b 0 or 1, a name, or literal words "w:A|B" of which the argument must be
# one. A final "*" lets any arguments follow.
proc Check {cmd argv types} {
    set rest [expr {[lindex $types end] eq "*"}]
    if {$rest} { set types [lrange $types 0 end-1] }
    set n [llength $types]
    if {[llength $argv] < $n || (!$rest && [llength $argv] != $n)} {
        Fail "$cmd: [llength $argv] arguments ($argv), expected [expr {$rest ? "at least " : ""}]$n"
    }
    foreach t $types a [lrange $argv 0 [expr {$n - 1}]] {
        switch -glob -- $t {
            i { set ok [string is integer -strict $a] }
            r { set ok [string is double -strict $a] }
            b { set ok [expr {$a eq "0" || $a eq "1"}] }
            name { set ok [expr {$a ne ""}] }
            w:* { set ok [expr {$a in [split [string range $t 2 end] |]}] }
            default { Fail "stub: bad type $t" }
        }
        if {!$ok} { Fail "$cmd: '$a' is not of type $t in ($argv)" }
    }
}

proc Define {space tag cmd} {
    upvar #0 $space tags
    if {[info exists tags($tag)]} { Fail "$cmd: $space tag $tag defined twice" }
    set tags($tag) 1
}

proc Need {space tag cmd} {
    upvar #0 $space tags
    if {![info exists tags($tag)]} { Fail "$cmd: $space $tag is not defined" }
}

# Degrees of freedom per node, as the last "model" command set them: "fix",
# "mass" and "load" take one value per degree of freedom.
set ndf 6
proc Dofs {type} { return [lrepeat $::ndf $type] }

proc wipe {args} { Check wipe $args {} }
proc model {args} {
    Check model $args {w:basic w:-ndm w:3 w:-ndf w:3|6}
    set ::ndf [lindex $args 4]
}

proc node {args} {
    Check node $args {i r r r}
    Define node [lindex $args 0] node
}
proc mass {args} {
    Check mass $args [list i {*}[Dofs r]]
    Need node [lindex $args 0] mass
}
proc fix {args} {
    Check fix $args [list i {*}[Dofs b]]
    Need node [lindex $args 0] fix
}
proc rigidDiaphragm {args} {
    if {$::ndf != 6} { Fail "rigidDiaphragm: nodes of $::ndf degrees of freedom" }
    Check rigidDiaphragm $args {w:3 i i}
    foreach n [lrange $args 1 end] { Need node $n rigidDiaphragm }
}
proc equalDOF {args} {
    # A spring end tied to a diaphragm's joint follows it vertically only.
    Check equalDOF $args {i i w:1|2|3 *}
    foreach d [lrange $args 2 end] { if {$d ni {1 2 3}} { Fail "equalDOF: direction '$d' in ($args)" } }
    foreach n [lrange $args 0 1] { Need node $n equalDOF }
}

proc uniaxialMaterial {args} {
    switch -- [lindex $args 0] {
        Steel01 { Check uniaxialMaterial $args {w:Steel01 i r r r} }
        Concrete02 { Check uniaxialMaterial $args {w:Concrete02 i r r r r r r r} }
        default { Check uniaxialMaterial $args {w:Elastic i r} }
    }
    Define uniaxial [lindex $args 1] uniaxialMaterial
}
proc nDMaterial {args} {
    switch -- [lindex $args 0] {
        ElasticIsotropic { Check nDMaterial $args {w:ElasticIsotropic i r r} }
        PlateFiber {
            Check nDMaterial $args {w:PlateFiber i i}
            Need nd [lindex $args 2] "nDMaterial PlateFiber"
        }
        default { Fail "nDMaterial: unknown kind ($args)" }
    }
    Define nd [lindex $args 1] nDMaterial
}

proc fiber {args} {
    Check fiber $args {r r r i}
    Need uniaxial [lindex $args 3] fiber
}
proc section {args} {
    switch -- [lindex $args 0] {
        Fiber {
            Check "section Fiber" $args {w:Fiber i w:-GJ r name}
            uplevel #0 [lindex $args 4]
        }
        Aggregator {
            Check "section Aggregator" $args {w:Aggregator i i w:Vy i w:Vz w:-section i}
            foreach m [list [lindex $args 2] [lindex $args 4]] { Need uniaxial $m "section Aggregator" }
            Need section [lindex $args 7] "section Aggregator"
        }
        PlateFiber {
            Check "section PlateFiber" $args {w:PlateFiber i i r}
            Need nd [lindex $args 2] "section PlateFiber"
        }
        ElasticMembranePlateSection {
            Check "section ElasticMembranePlateSection" $args {w:ElasticMembranePlateSection i r r r r}
        }
        Elastic { Check "section Elastic" $args {w:Elastic i r r r r r r} }
        default { Fail "section: unknown kind ($args)" }
    }
    Define section [lindex $args 1] section
}

proc geomTransf {args} {
    Check geomTransf $args {w:Linear|PDelta|Corotational i r r r}
    Define transf [lindex $args 1] geomTransf
}

proc element {args} {
    set kind [lindex $args 0]
    switch -- $kind {
        elasticBeamColumn {
            Check $kind $args {name i i i r r r r r r i}
            Need transf [lindex $args 10] $kind
        }
        forceBeamColumn {
            Check $kind $args {name i i i i w:HingeRadau i r i r i}
            Need transf [lindex $args 4] $kind
            foreach k {6 8 10} { Need section [lindex $args $k] $kind }
        }
        nonlinearBeamColumn - dispBeamColumn {
            Check $kind $args {name i i i i i i}
            Need section [lindex $args 5] $kind
            Need transf [lindex $args 6] $kind
        }
        trussSection - corotTrussSection {
            Check $kind $args {name i i i i}
            Need section [lindex $args 4] $kind
        }
        zeroLength {
            Check $kind $args {name i i i w:-mat i i i w:-dir w:4 w:5 w:6}
            foreach m [lrange $args 5 7] { Need uniaxial $m $kind }
        }
        ShellMITC4 {
            Check $kind $args {name i i i i i i}
            Need section [lindex $args 6] $kind
        }
        stdBrick {
            Check $kind $args {name i i i i i i i i i i}
            if {$::ndf != 3} { Fail "$kind: nodes of $::ndf degrees of freedom, it takes 3" }
            Need nd [lindex $args 10] $kind
        }
        default { Fail "element: unknown kind ($args)" }
    }
    set last [expr {$kind in {stdBrick} ? 9 : $kind in {ShellMITC4} ? 5 : 3}]
    foreach n [lrange $args 2 $last] { Need node $n $kind }
    Define element [lindex $args 1] "element $kind"
}

proc recorder {args} {
    switch -- [lindex $args 0] {
        Node {
            Check "recorder Node" [lrange $args 0 7] {w:Node w:-file name w:-time w:-nodeRange i i w:-dof}
            foreach n [lrange $args 5 6] { Need node $n "recorder Node" }
            # Translations, rotations (6 degrees of freedom only), or all of them.
            set dofs [lrange $args 8 end-1]
            set allowed [expr {$::ndf == 6 ? {{1 2 3} {4 5 6} {1 2 3 4 5 6}} : {{1 2 3}}}]
            if {$dofs ni $allowed} { Fail "recorder Node: -dof $dofs on nodes of $::ndf" }
            set response [lindex $args end]
            if {$response ni {disp reaction} && ![regexp {^eigen [0-9]+$} $response]} {
                Fail "recorder Node: response '$response'"
            }
        }
        Element {
            Check "recorder Element" $args {w:Element w:-file name w:-time w:-eleRange i i *}
            set response [lrange $args 7 end]
            if {$response ne "localForce" && ![regexp {^section [0-9]+ deformation$} $response]} {
                Fail "recorder Element: response '$response'"
            }
        }
        default { Fail "recorder: unknown kind ($args)" }
    }
}

proc load {args} {
    Check load $args [list i {*}[Dofs r]]
    Need node [lindex $args 0] load
}
# A uniform load over the whole span (Wy Wz Wx) or over a..b of it, or a
# point load (Py Pz x Px); places are fractions of the length.
proc eleLoad {args} {
    switch -- [lindex $args 3] {
        -beamUniform {
            if {[llength $args] == 9} {
                Check eleLoad $args {w:-ele i w:-type w:-beamUniform r r r r r}
                set a [lindex $args 7]; set b [lindex $args 8]
                if {!(0 <= $a && $a < $b && $b <= 1)} { Fail "eleLoad: span $a..$b in ($args)" }
            } else {
                Check eleLoad $args {w:-ele i w:-type w:-beamUniform r r r}
            }
        }
        default {
            Check eleLoad $args {w:-ele i w:-type w:-beamPoint r r r r}
            set x [lindex $args 6]
            if {!(0 <= $x && $x <= 1)} { Fail "eleLoad: place $x in ($args)" }
        }
    }
    Need element [lindex $args 1] eleLoad
}

# "Series TAG -dt DT -filePath FILE -factor F", passed as one argument.
proc CheckSeries {cmd series} {
    Check "$cmd series" $series {w:Series i w:-dt r w:-filePath name w:-factor r}
}

proc groundMotion {args} {
    Check groundMotion $args {i w:Plain w:-disp name}
    CheckSeries groundMotion [lindex $args 3]
}
proc imposedMotion {args} {
    Check imposedMotion $args {i i i}
    Need node [lindex $args 0] imposedMotion
}

proc pattern {args} {
    switch -- [lindex $args 0] {
        Plain {
            Check "pattern Plain" $args {w:Plain i w:Linear name}
            uplevel #0 [lindex $args 3]
        }
        UniformExcitation {
            Check "pattern UniformExcitation" $args {w:UniformExcitation i i w:-accel name}
            CheckSeries "pattern UniformExcitation" [lindex $args 4]
        }
        MultiSupport {
            Check "pattern MultiSupport" $args {w:MultiSupport i name}
            uplevel #0 [lindex $args 2]
        }
        default { Fail "pattern: unknown kind ($args)" }
    }
    Define pattern [lindex $args 1] pattern
}

proc constraints {args} { Check constraints $args {w:Plain|Transformation} }
proc numberer {args} { Check numberer $args {w:Plain|RCM|AMD} }
proc system {args} {
    Check system $args {w:BandGeneral|UmfPack|ProfileSPD|SparseGeneral}
}
proc test {args} { Check test $args {w:EnergyIncr r i} }
proc algorithm {args} {
    if {[lindex $args 0] eq "Linear"} {
        Check algorithm $args {w:Linear w:-factorOnce}
    } else {
        Check algorithm $args {w:Newton}
    }
}
proc integrator {args} {
    switch -- [lindex $args 0] {
        LoadControl { Check integrator $args {w:LoadControl r} }
        DisplacementControl {
            Check integrator $args {w:DisplacementControl i i r}
            Need node [lindex $args 1] "integrator DisplacementControl"
        }
        Newmark { Check integrator $args {w:Newmark r r} }
        default { Fail "integrator: unknown kind ($args)" }
    }
}
proc analysis {args} { Check analysis $args {w:Static|Transient} }
proc analyze {args} {
    if {[llength $args] == 1} { Check analyze $args {i} } else { Check analyze $args {i r} }
}
proc loadConst {args} { Check loadConst $args {w:-time r} }
proc rayleigh {args} { Check rayleigh $args {r r r r} }
proc record {args} { Check record $args {} }
proc wipeAnalysis {args} { Check wipeAnalysis $args {} }

# Returns as many eigenvalues as asked for.
proc eigen {args} {
    if {[string index [lindex $args 0] 0] eq "-"} {
        Check eigen $args {w:-fullGenLapack|-genBandArpack i}
    } else {
        Check eigen $args {i}
    }
    set modes [lindex $args end]
    if {$modes < 1} { Fail "eigen: $modes modes" }
    return [lrepeat $modes 4.0]
}

set script [lindex $argv 0]
if {[catch {source $script} message]} {
    puts stderr "$script: $message"
    puts stderr $::errorInfo
    exit 1
}
exit 0
