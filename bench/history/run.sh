#!/usr/bin/env bash
# The test history benchmarks: bench/history/run.sh BUILD_DIR
set -euo pipefail
"${1:-build}/bench/history/history_bench"
"${1:-build}/bench/history/vehicle_bench"
