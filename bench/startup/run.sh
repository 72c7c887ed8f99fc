#!/usr/bin/env bash
# Start-up of the programs against their targets: bench/startup/run.sh BUILD_DIR
set -euo pipefail
python3 "$(dirname "$0")/startup_bench.py" "${1:-build}" --runs 21
