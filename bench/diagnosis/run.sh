#!/usr/bin/env bash
# The diagnosis benchmark: bench/diagnosis/run.sh BUILD_DIR
set -euo pipefail
"${1:-build}/bench/diagnosis/diagnosis_bench"
