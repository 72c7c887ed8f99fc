#!/bin/sh
# vexa2751k without its PDF module: `read --pdf` says why in one line and exits 1 before any
# tester is looked for; the other commands do not need the module.
#   pdf_module_missing.sh VEXA2751K
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/vexa2751k"
mkdir "$work/devices"
VEXA_HID_SOCKET_DIR="$work/devices" "$work/vexa2751k" read petrol --pdf "$work/report.pdf" >"$work/out" 2>"$work/err"
status=$?
expected="vexa2751k: read: PDF reports cannot be made: vexa2751k-pdf.so is neither in $work nor in"
if [ "$status" != 1 ] || [ "$(wc -l <"$work/err")" != 1 ] || ! grep -qF "$expected" "$work/err" || [ -s "$work/out" ]; then
    echo "exit $status, standard error:" >&2
    cat "$work/err" >&2
    exit 1
fi
"$work/vexa2751k" --version >/dev/null || { echo "--version failed without the module" >&2; exit 1; }
echo "ok: $(cat "$work/err")"
