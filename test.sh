#!/usr/bin/env bash
# test.sh [release|asan|tsan] [ctest options]: installs what is missing, builds, and runs the tests.
# Under tsan only the tests with "Thread" in their name run.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
