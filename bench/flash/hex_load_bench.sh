#!/bin/sh
# HEX loading of a full-size firmware image: "VexaFlash --check" against srec_cat converting
# the same file to binary, each as a whole process, timed run by run.
#   bench/flash/hex_load_bench.sh BUILD_DIR [RUNS]
set -eu
build=${1:?usage: hex_load_bench.sh BUILD_DIR [RUNS]}
runs=${2:-15}
vexaflash=$build/VexaFlash/VexaFlash
[ -x "$vexaflash" ] || { echo "no $vexaflash: build the VexaFlash target first" >&2; exit 2; }
command -v srec_cat >/dev/null || { echo "srec_cat is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 688,128 random bytes from address 0, in 16-byte records as linkers write them.
head -c 688128 /dev/urandom > "$work/random.bin"
srec_cat "$work/random.bin" -binary -o "$work/Vexa2751K.hex" -intel -output_block_size=16
echo "image: $(wc -c < "$work/Vexa2751K.hex") bytes of HEX text, $(grep -c '' "$work/Vexa2751K.hex") lines"
"$vexaflash" --check "$work/Vexa2751K.hex"

now_us() { echo $(( $(date +%s%N) / 1000 )); }

# Prints the median and the best of RUNS timings of the command, in milliseconds.
measure() {
    name=$1
    shift
    : > "$work/times"
    i=0
    while [ "$i" -lt "$runs" ]; do
        t0=$(now_us)
        "$@" > /dev/null
        t1=$(now_us)
        echo $(( t1 - t0 )) >> "$work/times"
        i=$(( i + 1 ))
    done
    sort -n "$work/times" > "$work/sorted"
    median=$(sed -n "$(( (runs + 1) / 2 ))p" "$work/sorted")
    best=$(head -n 1 "$work/sorted")
    printf '%-22s median %6.1f ms   best %6.1f ms   (%d runs)\n' "$name" \
        "$(echo "$median" | awk '{print $1/1000}')" "$(echo "$best" | awk '{print $1/1000}')" "$runs"
}

measure "VexaFlash --check" "$vexaflash" --check "$work/Vexa2751K.hex"
measure "srec_cat to binary" srec_cat "$work/Vexa2751K.hex" -intel -o "$work/out.bin" -binary
cmp -s "$work/out.bin" "$work/random.bin" || echo "warning: srec_cat's binary differs from the random bytes" >&2
