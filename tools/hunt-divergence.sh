#!/usr/bin/env bash
# hunt-divergence.sh [BATTLES]: records BATTLES seeded battles (2000 by default) with the g++ release build, then
# replays them in a fresh g++ release process, the clang build, the loaded battle module, the arm (-O0) and arm-clang
# (-O2) builds under qemu (a tenth of the battles there) and on 8 threads at once. Prints each mismatch with its seed,
# level and first differing frame, each build's speed and, last, "N passed, M failed": a battle passes when every
# replay of it matches. Fails on any mismatch. HUNT_JOBS (8 at most by default) processes share each replay.
set -euo pipefail
cd "$(dirname "$0")/.."

battles=${1:-2000}
jobs=${HUNT_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for preset in release clang arm arm-clang; do
    tools/build.sh "$preset" battle_corpus >/dev/null
done
tools/build.sh release zorva_battle_module >/dev/null

now() { date +%s.%N; }
speed() {  # NAME COUNT START
    awk -v name="$1" -v count="$2" -v start="$3" -v end="$(now)" \
        'BEGIN { printf "%-22s %6d battles in %7.1f s, %7.1f a second\n", name, count, end - start, count / (end - start) }'
}

corpus="$work/corpus.txt"
start=$(now)
build/release/bin/battle_corpus record "$battles" --jobs "$jobs" >"$corpus"
speed "recorded (g++)" "$battles" "$start" >"$work/speeds"

# replay NAME FRAMES-PROGRAM EVERY PROGRAM... : the check split over $jobs processes; the mismatches go to NAME.found.
replay() {
    local name=$1 frames=$2 every=$3
    shift 3
    local start part
    start=$(now)
    for ((part = 0; part < jobs; ++part)); do
        "$@" check "$corpus" --every "$every" --part "$part/$jobs" >"$work/$name.$part" 2>&1 &
    done
    wait
    cat "$work/$name".[0-9]* | grep '^mismatch' | sed "s|^|$name: |" >"$work/$name.found" || true
    cat "$work/$name".[0-9]* | grep -v -e '^mismatch' -e ' passed, ' | sed "s|^|$name: |" >>"$work/$name.found" || true
    echo "$frames" >"$work/$name.frames"
    speed "$name" "$(((battles + every - 1) / every))" "$start" >>"$work/speeds"
}

release=build/release/bin/battle_corpus
replay release "$release" 1 "$release"
replay clang build/clang/bin/battle_corpus 1 build/clang/bin/battle_corpus
replay module - 1 "$release" --module build/release/bin/TDBattle.so
replay arm "qemu-aarch64 build/arm/bin/battle_corpus" 10 qemu-aarch64 build/arm/bin/battle_corpus
replay arm-clang "qemu-aarch64 build/arm-clang/bin/battle_corpus" 10 qemu-aarch64 build/arm-clang/bin/battle_corpus

start=$(now)
"$release" check "$corpus" --threads 8 2>&1 | grep -v ' passed, ' | sed 's|^|8 threads: |' >"$work/threads.found" || true
echo - >"$work/threads.frames"
speed "8 threads" "$battles" "$start" >>"$work/speeds"

# Where the trace of a mismatching build first leaves that of the recording one.
first_frame() {  # FRAMES-PROGRAM SEED
    [[ $1 != - ]] || { echo "not traced there"; return; }
    # shellcheck disable=SC2086  # The program may be an emulator and a program.
    $1 frames "$corpus" "$2" >"$work/theirs" 2>&1 || true
    "$release" frames "$corpus" "$2" >"$work/ours"
    local line
    line=$(cmp "$work/ours" "$work/theirs" 2>/dev/null | awk '{ print $NF }' || true)
    # The checksum at the start of that line's frame differs, so the frame before it ran differently.
    if [[ -z $line ]]; then
        echo "none in the verifier's replay"
    else
        sed -n "$((line > 1 ? line - 1 : 1))p" "$work/ours" | cut -d' ' -f1
    fi
}

failed=$work/failed
: >"$failed"
for found in "$work"/*.found; do
    name=$(basename "$found" .found)
    while IFS= read -r line; do
        echo "$line"
        seed=$(sed -n 's/.*mismatch: seed \([0-9-]*\),.*/\1/p' <<<"$line")
        [[ -n $seed ]] || { echo "$name failed" >>"$failed"; continue; }
        echo "  first differing frame: $(first_frame "$(cat "$work/$name.frames")" "$seed")"
        echo "$seed" >>"$failed"
    done <"$found"
done

cat "$work/speeds"
mismatched=$(sort -u "$failed" | wc -l)
echo "$((battles - mismatched < 0 ? 0 : battles - mismatched)) passed, $mismatched failed"
((mismatched == 0))
