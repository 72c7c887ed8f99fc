#!/usr/bin/env bash
# The longest curve download through the window: bench/curve_download/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/bench/curve_download/curve_download_bench"
