#!/usr/bin/env bash
# The workshop report preview of a 30,000-sample curve: bench/workshop_report/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/bench/workshop_report/workshop_report_bench" 20
