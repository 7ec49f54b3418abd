#!/usr/bin/env bash
# bench.sh [filter]: measures the speed targets whose name holds the filter. Exits 1 if one is short.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release >&2
status=0
for program in build/release/bin/bench_*; do
    "$program" "${1:-}" || status=1
done
exit "$status"
