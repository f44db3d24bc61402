# Helpers of the scripts that set up, build and test: quiet steps, and parts that all run and
# are summed up at the end. Sourced, not run.

# step LOG WHAT CMD...: one line "WHAT… (LOG)" and CMD's output in LOG alone; when CMD fails
# the whole of LOG is shown, and step returns CMD's status.
step() {
    local log=$1 what=$2 status=0
    shift 2
    mkdir -p "$(dirname "$log")"
    echo "$what… (full output: $log)"
    "$@" >"$log" 2>&1 </dev/null || status=$?
    if [ "$status" != 0 ]; then
        cat "$log" >&2
        echo "$what failed (exit status $status); the full output above is in $log" >&2
    fi
    return "$status"
}

# childrenCpu VAR: VAR set to the processor time of this shell's ended children so far, user
# and system, in whole seconds. times tells this shell's own only outside a subshell.
childrenCpu() {
    local file
    file=$(mktemp)
    times >"$file"
    printf -v "$1" '%s' "$(awk 'NR == 2 {
        t = 0
        for (i = 1; i <= 2; i++) { split($i, f, /[ms]/); t += f[1] * 60 + f[2] }
        printf "%d", t
    }' "$file")"
    rm -f "$file"
}

# part NAME CMD...: runs CMD as one part of the whole, notes its result, its time and the
# processor time it took for summary, and returns its status; the next part runs whatever
# this one gave.
partResults=()
partsFailed=0
part() {
    local name=$1 start=$SECONDS before after status=0
    childrenCpu before
    shift
    "$@" || status=$?
    childrenCpu after
    local result=passed
    if [ "$status" != 0 ]; then
        result="FAILED (exit status $status)"
        partsFailed=1
    fi
    partResults+=("$(printf '  %-28s %5d s %6d s  %s' "$name" $((SECONDS - start)) \
        $((after - before)) "$result")")
    return "$status"
}

# notRun NAME REASON: a part that could not run, which fails the whole as one that failed.
notRun() {
    partResults+=("$(printf '  %-28s %7s %8s  NOT RUN: %s' "$1" - - "$2")")
    partsFailed=1
}

# summary TITLE: each part's result and times; false when any part failed or did not run.
summary() {
    echo
    echo "$1:"
    printf '  %-28s %7s %8s\n' part time processor
    printf '%s\n' "${partResults[@]}"
    [ "$partsFailed" = 0 ]
}
