#!/usr/bin/env bash
# run.sh [--tour [SCREEN...]] [client options]: installs what is missing, builds, packs the sample, starts its servers and
# opens the client. With --tour, or without a display, it plays the sample's tour and prints where the screenshots are.
# After the build, the launcher's first line names the run's log, which keeps all that the packer and the client write.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release sample
exec python3 -B sample/launch.py --build build/release "$@"
