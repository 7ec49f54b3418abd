#!/usr/bin/env bash
# Formats the C++ files that differ from main. --all formats every file; --check only reports.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=('*.h' '*.cpp')
action=(-i)
[[ ${1:-} == --check ]] && action=(--dry-run -Werror)

{
    if (($#)); then git ls-files "${sources[@]}"; else git diff --name-only --diff-filter=d --merge-base main -- "${sources[@]}"; fi
    git ls-files --others --exclude-standard "${sources[@]}"
} | xargs -r -n 32 -P "$(nproc)" clang-format "${action[@]}"
