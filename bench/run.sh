#!/usr/bin/env bash
# Runs every benchmark of a build folder: bench/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
for script in "$(dirname "$0")"/*/run.sh; do
    [ -e "$script" ] || continue
    echo "== $(basename "$(dirname "$script")")"
    bash "$script" "$build"
done
