#!/usr/bin/env bash
# Event-loop delay while 50 MB download (plain, with signature check, whole check on the window):
# bench/update/run.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
QT_QPA_PLATFORM=offscreen "$build/bench/update/bench_update_download"
