#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing, configures and builds into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build "build/$1" --target "${2:-all}" "${@:3}"
