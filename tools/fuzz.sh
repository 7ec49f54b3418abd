#!/usr/bin/env bash
# Runs the fuzz targets of the "fuzz" preset (tests/fuzz), each on its seeds and dictionary, for a number of seconds.
#   tools/fuzz.sh --list               names the targets
#   tools/fuzz.sh TARGET [SECONDS]     builds and runs one, 60 seconds by default
#   tools/fuzz.sh all SECONDS          builds and runs them all, four at a time, then prints per target the executions and
#                                      findings, and last "N passed, M failed"; a target passes when it found nothing
# New inputs go to build/fuzz/corpus/TARGET, findings to build/fuzz/findings/TARGET. A finding becomes a test: put it
# into tests/fuzz/corpus/TARGET, and mend the code.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
targets=(json codecs resourcelists language frames report verifierrequest richtext)
jobs=${FUZZ_JOBS:-4}
# The scripts' libraries keep blocks in the VM's own heap, which the leak checker does not search.
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)}

usage() { sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

run() {  # TARGET SECONDS: runs it, logs to build/fuzz/logs/TARGET.log, and fails if it found something.
    local target=$1 seconds=$2
    local corpus=$build/corpus/$target findings=$build/findings/$target dict=tests/fuzz/$target.dict
    mkdir -p "$corpus" "$findings" "$build/logs"
    # The targets' own output is off; the fuzzer's and the sanitizers' reports stay.
    local options=(-max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1
                   -close_fd_mask=3 -artifact_prefix="$findings/")
    [[ -f $dict ]] && options+=(-dict="$dict")
    "$build/bin/fuzz_$target" "${options[@]}" "$corpus" "tests/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1
}

report() {  # TARGET: one line of figures
    local target=$1 log=$build/logs/$1.log
    local executions findings
    executions=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    findings=$(find "$build/findings/$target" -type f 2>/dev/null | wc -l)
    printf '%-16s %12s executions  %d findings\n' "$target" "${executions:-?}" "$findings"
    [[ $findings -eq 0 && -n $executions ]]
}

[[ $# -ge 1 ]] || usage
[[ $1 == --list ]] || tools/build.sh fuzz "${targets[@]/#/fuzz_}"
case $1 in
--list) printf '%s\n' "${targets[@]}" ;;
all)
    [[ $# -eq 2 ]] || usage
    rm -rf "$build/findings"
    printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c "$(declare -f run); build=$build; run {} $2" || true
    passed=0 failed=0
    for target in "${targets[@]}"; do
        if report "$target"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    done
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
    ;;
*)
    [[ " ${targets[*]} " == *" $1 "* ]] || usage
    rm -rf "$build/findings/$1"
    run "$1" "${2:-60}" || true
    report "$1"
    ;;
esac
