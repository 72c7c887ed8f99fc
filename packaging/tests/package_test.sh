#!/usr/bin/env bash
# The Debian package as a user meets it: build it from an existing build folder (cpack, no
# rebuild), check it with lintian, install it with apt-get, run what it installed, look for the
# menu entry, icons, metainfo, manual pages and udev rule, purge it, and check that nothing of
# it is left. Needs root. Prints one line per check and "N passed, N failed" at the end.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
package=vexa-2751k

if [ "$(id -u)" != 0 ]; then
    echo "skipped: installing a package needs root"
    exit 77
fi
for tool in cpack apt-get dpkg dpkg-shlibdeps lintian desktop-file-validate appstreamcli srec_cat; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (bash dev.sh test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
chmod 755 "$work" # apt reads the package file as its own unprivileged user
emulator_pid=
installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -qx 'install ok installed'; }
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=120 "$@" </dev/null; }
cleanup() {
    if [ -n "$emulator_pid" ]; then
        kill "$emulator_pid" 2>/dev/null
        wait "$emulator_pid" 2>/dev/null
    fi
    # Never leave the package behind, whatever failed.
    dpkg-query -W "$package" >/dev/null 2>&1 && apt_get purge "$package" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() { # DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@" >"$work/out" 2>&1; then
        passed=$((passed + 1))
        echo "ok - $what"
    else
        failed=$((failed + 1))
        echo "FAILED - $what"
        sed 's/^/    /' "$work/out" | tail -n 20
    fi
}
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" = 0 ]
    exit
}
give_up() {
    echo "FAILED - $1"
    failed=$((failed + 1))
    finish
}

# A left-over from an interrupted run would turn the install below into a no-op.
dpkg-query -W "$package" >/dev/null 2>&1 && apt_get purge "$package" >/dev/null 2>&1

# --- build and vet the package ---
for program in Vexa_2751K/Vexa_2751K VexaFlash/VexaFlash Vexa_2751K/cli/vexa2751k \
    Vexa_2751K/cli/vexa2751k-commands.so Vexa_2751K/cli/vexa2751k-pdf.so tools/tester_emulator/vexa-tester-emulator; do
    [ -x "$build/$program" ] || give_up "$build/$program is not built"
done

check "cpack builds the package from the build folder" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack"
deb=$(ls "$work"/cpack/${package}_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || give_up "cpack made no package file"
echo "   $(basename "$deb"): $(stat -c %s "$deb") bytes"
version=$(dpkg-deb -f "$deb" Version)

lintian_clean() {
    lintian --fail-on error "$deb" >"$work/lintian" 2>&1
    local status=$?
    cat "$work/lintian"
    return $status
}
check "lintian reports no error" lintian_clean
grep -E '^[EW]:' "$work/lintian" | sed 's/^/    /'
shlibdeps_ran() {
    dpkg-deb -f "$deb" Depends | tee /dev/stderr | grep -q 'libhidapi-hidraw0' &&
        dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6'
}
check "dependencies found by dpkg-shlibdeps (hidapi, Qt Widgets)" shlibdeps_ran

# The maintainer scripts, as they stand in the package, with udev running and without: a copy
# of each looks for udev's control socket in a folder of ours, and a stand-in udevadm on the
# PATH records its calls (or fails, as it may in a container).
mkdir -p "$work/control" "$work/bin" "$work/udev"
dpkg-deb -e "$deb" "$work/control"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/udev/control"
cat >"$work/bin/udevadm" <<'FAKE'
#!/bin/sh
echo "$*" >>"$UDEVADM_LOG"
exit "${UDEVADM_STATUS:-0}"
FAKE
chmod 755 "$work/bin/udevadm"
run_script() { # SCRIPT ARGUMENT UDEV(running|absent) UDEVADM_STATUS: prints the udevadm calls
    local script=$work/$1.test
    local socket=$work/udev/control
    [ "$3" = running ] || socket=$work/udev/none
    sed "s|/run/udev/control|$socket|g" "$work/control/$1" >"$script"
    : >"$work/udevadm.log"
    UDEVADM_LOG=$work/udevadm.log UDEVADM_STATUS=$4 PATH="$work/bin:$PATH" sh "$script" "$2" || return 1
    tr '\n' ';' <"$work/udevadm.log"
}
script_calls() { # EXPECTED SCRIPT ARGUMENT UDEV STATUS
    local expected=$1 calls
    shift
    calls=$(run_script "$@") || { echo "the script failed"; return 1; }
    echo "udevadm calls: $calls"
    [ "$calls" = "$expected" ]
}
udev_calls="control --reload-rules;trigger --subsystem-match=hidraw --action=change;"
check "postinst reloads and triggers udev" script_calls "$udev_calls" postinst configure running 0
check "postinst succeeds when udevadm fails" script_calls "$udev_calls" postinst configure running 1
check "postinst leaves udev alone when it is not running" script_calls "" postinst configure absent 0
check "postrm reloads and triggers udev on remove" script_calls "$udev_calls" postrm remove running 0
check "postrm reloads and triggers udev on purge, even when udevadm fails" \
    script_calls "$udev_calls" postrm purge running 1
check "postrm leaves udev alone on upgrade" script_calls "" postrm upgrade running 0

# --- install ---
install_file() ( # as the README says: apt-get install ./FILE.deb
    cd "$(dirname "$deb")" && apt_get install "./$(basename "$deb")"
)
check "apt-get install ./FILE.deb" install_file
check "dpkg lists it as installed" installed
dpkg -L "$package" >"$work/files"

prints() { # EXPECTED COMMAND...: COMMAND succeeds and prints EXPECTED
    local expected=$1
    shift
    local out
    out=$("$@") || return 1
    echo "$out"
    [ "$out" = "$expected" ]
}
check "Vexa_2751K --version, without a display" \
    prints "Vexa_2751K $version" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/Vexa_2751K --version
check "VexaFlash --version" prints "VexaFlash $version" /usr/bin/VexaFlash --version

# A firmware file: the installed updater must vet it exactly as the one just built does.
srec_cat -generate 0 0x2000 -repeat-string "Vexa 2751K firmware" -o "$work/firmware.hex" -intel \
    -output_block_size=16
check_matches_build() {
    local built
    built=$("$build/VexaFlash/VexaFlash" --check "$work/firmware.hex") || return 1
    grep -qx 'Blocks = 4' <<<"$built" || return 1
    prints "$built" /usr/bin/VexaFlash --check "$work/firmware.hex"
}
check "VexaFlash --check accepts a firmware file as the built one does" check_matches_build
head -n 5 "$work/firmware.hex" >"$work/truncated.hex"
exits_1() {
    "$@"
    [ $? = 1 ]
}
check "VexaFlash --check refuses a truncated file (exit 1)" exits_1 /usr/bin/VexaFlash --check "$work/truncated.hex"

check "vexa2751k --version" prints "vexa2751k $version" /usr/bin/vexa2751k --version
devices=$work/devices
mkdir "$devices"
"$build/tools/tester_emulator/vexa-tester-emulator" --dir "$devices" >"$work/emulator.log" 2>&1 &
emulator_pid=$!
for _ in $(seq 200); do
    compgen -G "$devices/*.json" >/dev/null && break
    sleep 0.05
done
finds_tester() {
    env VEXA_HID_SOCKET_DIR="$devices" /usr/bin/vexa2751k devices | tee /dev/stderr | grep -q 'Vexa 2751K'
}
reads_six_cylinders() {
    local lines
    lines=$(env VEXA_HID_SOCKET_DIR="$devices" /usr/bin/vexa2751k read petrol | tee /dev/stderr |
        grep -c '^Cylinder') || return 1
    [ "$lines" = 6 ]
}
check "vexa2751k devices finds the emulated tester" finds_tester
check "vexa2751k read petrol reads its six cylinders" reads_six_cylinders
# The report comes from the PDF module the package keeps under its library folder.
writes_pdf() {
    env VEXA_HID_SOCKET_DIR="$devices" /usr/bin/vexa2751k read petrol --pdf "$work/petrol.pdf" >/dev/null &&
        [ "$(head -c 5 "$work/petrol.pdf")" = "%PDF-" ]
}
check "vexa2751k read petrol --pdf writes the report (its module installed)" writes_pdf
modules_in_library_folder() {
    grep -q '/lib/.*vexa-2751k/vexa2751k-pdf\.so$' "$work/files" &&
        grep -q '/lib/.*vexa-2751k/vexa2751k-commands\.so$' "$work/files"
}
check "the command line's modules lie in the package's library folder" modules_in_library_folder
kill "$emulator_pid" 2>/dev/null
wait "$emulator_pid" 2>/dev/null
emulator_pid=

desktop=$(grep '^/usr/share/applications/.*\.desktop$' "$work/files")
check "menu entry installed and valid for desktop-file-validate" desktop-file-validate "${desktop:-none}"
starts_installed_program() {
    local exec
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ "$(command -v "$exec")" = /usr/bin/Vexa_2751K ]
}
check "menu entry starts the installed program" starts_installed_program
icon=$(sed -n 's/^Icon=//p' "$desktop")
icons_in_place() {
    local size
    for size in 16 22 24 32 48 64 128 256; do
        file "/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" | tee /dev/stderr |
            grep -q "PNG image data, $size x $size" || return 1
    done
    grep -q '<svg' "/usr/share/icons/hicolor/scalable/apps/$icon.svg"
}
check "icon in hicolor at the usual sizes plus scalable SVG" icons_in_place
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' "$work/files")
check "AppStream metainfo installed and valid for appstreamcli" appstreamcli validate --no-net "${metainfo:-none}"
man_pages() {
    local program
    for program in "$@"; do
        gzip -t "/usr/share/man/man1/$program.1.gz" || return 1
    done
}
check "manual pages of every program" man_pages Vexa_2751K VexaFlash vexa2751k
check "udev rule in the system's rules folder" \
    cmp /usr/lib/udev/rules.d/70-vexa-2751k.rules "$source/platform/hid/70-vexa-2751k.rules"
check "nothing installed under /etc" bash -c "! grep '^/etc/' '$work/files'"

# --- purge ---
check "apt-get purge removes it" apt_get purge "$package"
forgotten() {
    local status
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
    echo "$status"
    [ -z "$status" ] || [ "$status" = "unknown ok not-installed" ]
}
check "dpkg no longer knows it (no config files either)" forgotten
nothing_left() {
    local path left=0
    while read -r path; do
        # Folders such as /usr/bin are shared; the files in them are the package's.
        if [ -e "$path" ] && [ ! -d "$path" ]; then
            echo "left: $path"
            left=1
        fi
    done <"$work/files"
    for path in /usr/share/doc/$package /var/lib/dpkg/info/$package.*; do
        if [ -e "$path" ]; then
            echo "left: $path"
            left=1
        fi
    done
    return $left
}
check "nothing of it is left" nothing_left

finish
