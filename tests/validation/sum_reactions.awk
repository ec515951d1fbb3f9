# Sums the support reactions in one direction at the last recorded step.
# Only the joints and directions that the script fixes count: what the solver
# writes for other joints and directions is the force that constraints pass
# on, no support force.
# Usage: awk -v d=DIRECTION -v joints=JOINT_COUNT -f sum_reactions.awk SCRIPT.tcl react*.out
FNR == 1 { file++ }
file == 1 && $1 == "fix" && $2 + 0 <= joints {
    for (k = 3; k <= NF; k++) { x = $k; sub(";", "", x); fixed[$2 + 0, k - 2] = (x + 0 == 1) }
    next
}
file == 1 { next }
{ last[FILENAME] = $0 }
END {
    s = 0
    for (f in last) {
        b = f; sub(".*/react", "", b); sub("\\.out$", "", b); b += 0
        n = joints - 100 * b; if (n > 100) n = 100
        m = split(last[f], v, " ")
        per = (m - 1) / n
        if (d > per) continue
        for (i = 0; i < n; i++) if (fixed[100 * b + i + 1, d]) s += v[2 + per * i + d - 1]
    }
    printf "%.17g\n", s
}
