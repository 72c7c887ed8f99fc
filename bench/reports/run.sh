#!/usr/bin/env bash
# Time to generate one report and write it as PDF: bench/reports/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/bench/reports/bench_reports" 50
