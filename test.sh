#!/usr/bin/env bash
# test.sh [release|asan|tsan|arm] [ctest options]: installs what is missing, builds, and runs the tests.
# Under tsan only the tests with "Thread" in their name run. "arm" replays the recorded battles in an unoptimised
# build for aarch64 under emulation; a plain ./test.sh ends with it.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
(($#)) || ./test.sh arm
