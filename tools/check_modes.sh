#!/usr/bin/env bash
# check_modes.sh: builds the client in each resource mode into build/modes and starts it on the sample packed for that
# mode, up to the lobby. The packer and the servers come from build/release, which must be built.
set -euo pipefail
cd "$(dirname "$0")/.."

check() {
    cmake --preset modes --log-level=WARNING -DZORVA_IS_RESOURCES="$2" -DZORVA_IS_SCRIPT_RESOURCE="$3" >/dev/null
    cmake --build build/modes --target zorva-client
    (cd tests/e2e && ZORVA_BUILD=../../build/release ZORVA_CLIENT=../../build/modes/bin/zorva-client ZORVA_MODE="$1" \
        python3 -B -m unittest test_modes)
}

check resources ON OFF
check script-resource OFF ON
