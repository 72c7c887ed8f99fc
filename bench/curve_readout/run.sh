#!/usr/bin/env bash
# The readout under the pointer on the longest curve: bench/curve_readout/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/bench/curve_readout/curve_readout_bench"
