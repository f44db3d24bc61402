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

# part NAME CMD...: runs CMD as one part of the whole, notes its result and time for summary
# and returns its status; the next part runs whatever this one gave.
partResults=()
partsFailed=0
part() {
    local name=$1 start=$SECONDS status=0
    shift
    "$@" || status=$?
    local result=passed
    if [ "$status" != 0 ]; then
        result="FAILED (exit status $status)"
        partsFailed=1
    fi
    partResults+=("$(printf '  %-28s %5d s  %s' "$name" $((SECONDS - start)) "$result")")
    return "$status"
}

# notRun NAME REASON: a part that could not run, which fails the whole as one that failed.
notRun() {
    partResults+=("$(printf '  %-28s %5s    NOT RUN: %s' "$1" - "$2")")
    partsFailed=1
}

# summary TITLE: each part's result and time; false when any part failed or did not run.
summary() {
    echo
    echo "$1:"
    printf '%s\n' "${partResults[@]}"
    [ "$partsFailed" = 0 ]
}
