#!/bin/sh
# vexa2751k without its modules. Without the PDF module, `read --pdf` says why in one line and
# exits 1 before any tester is looked for. Without the commands module, every command but
# --version says why in one line and exits 1; --version still answers.
#   modules_missing.sh VEXA2751K
set -u
build=$(dirname "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$build/vexa2751k-commands.so" "$work/"
mkdir "$work/devices"
fail() {
    echo "$1; exit $status, standard error:" >&2
    cat "$work/err" >&2
    exit 1
}

VEXA_HID_SOCKET_DIR="$work/devices" "$work/vexa2751k" read petrol --pdf "$work/report.pdf" >"$work/out" 2>"$work/err"
status=$?
expected="vexa2751k: read: PDF reports cannot be made: vexa2751k-pdf.so is neither in $work nor in"
{ [ "$status" = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -qF "$expected" "$work/err" && [ ! -s "$work/out" ]; } ||
    fail "without the PDF module"
echo "ok: $(cat "$work/err")"

rm "$work/vexa2751k-commands.so"
VEXA_HID_SOCKET_DIR="$work/devices" "$work/vexa2751k" devices >"$work/out" 2>"$work/err"
status=$?
{ [ "$status" = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -qF "vexa2751k: $work/vexa2751k-commands.so: " "$work/err" &&
    [ ! -s "$work/out" ]; } || fail "without the commands module"
echo "ok: $(cat "$work/err")"
[ "$("$work/vexa2751k" --version)" = "vexa2751k $(sed -n 's/^project(Vexa2751K VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../../CMakeLists.txt")" ] ||
    { status=0; fail "--version without the commands module"; }
echo "ok: --version without the commands module"
