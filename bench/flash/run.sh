#!/usr/bin/env bash
# The updater's benchmarks on a build folder: bench/flash/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
echo "-- HEX loading: VexaFlash --check against srec_cat"
bash "$here/hex_load_bench.sh" "$build" 15
echo "-- A whole update of a full-size image against the emulated bootloader"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/flash/flash_bench" --runs 3
