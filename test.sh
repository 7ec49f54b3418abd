#!/usr/bin/env bash
# test.sh [release|clang|asan|tsan|arm|arm-clang] [ctest options]: installs what is missing, builds, and runs the tests.
# "clang" is the phones' toolchain, clang with libc++. Under tsan only the tests with "Thread" in their name run. "arm"
# and "arm-clang" replay the recorded battles in a build for aarch64 under emulation, unoptimised with g++ and
# optimised with clang; a plain ./test.sh ends with both.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
if ((!$#)); then
    ./test.sh arm
    ./test.sh arm-clang
fi
