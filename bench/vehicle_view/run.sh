#!/usr/bin/env bash
# The vehicle benchmark: bench/vehicle_view/run.sh BUILD_DIR (the history file is made once and kept there)
set -euo pipefail
build=${1:-build}
"$build/bench/vehicle_view/vehicle_view_bench" --db "$build/bench/vehicle_view/vehicle-history.sqlite" --postgres
