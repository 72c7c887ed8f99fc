#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   ./dev.sh run    install what is missing, build, start Vexa_2751K against the tester emulator
#   ./dev.sh test   install what is missing, build, run the whole test suite (also under ASan+UBSan,
#                   and the HID threads under TSan)
#   ./dev.sh bench  build and run the benchmarks
#   ./dev.sh package  build the Debian package build/vexa-2751k_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")"
# ccache: paths relative to this checkout and no build folder in the hash, so that a fresh clone
# in another folder (CI) reuses what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# The precompiled headers (cmake/Precompiled.cmake) are cached too when ccache may ignore
# their time stamps.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

PACKAGES=(cmake ninja-build g++ pkg-config ccache mold
          qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev qt6-qpa-plugins
          libhidapi-dev libudev-dev libcurl4-openssl-dev libsodium-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils fonts-liberation2 python3 python3-pyftpdlib python3-openssl openssl minisign srecord xvfb xauth
          libqt6sql6-sqlite libqt6sql6-psql postgresql
          qt6-l10n-tools qt6-translations-l10n qtkeychain-qt6-dev gnome-keyring libsecret-tools dbus
          dpkg-dev lintian desktop-file-utils appstream file)

install_deps() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

configure() { # DIR BUILD_TYPE [cmake args...]
    local dir=$1 type=$2
    shift 2
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Line tables are what backtraces and sanitizer reports need; full debug information costs
    # about a third more compile time. (A build for the debugger: configure it yourself.)
    # Unity builds: the sources of a target are compiled a few at a time as one, so that the
    # headers and the inline code they share are compiled once per batch, not once per file
    # (about a third less compile time).
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
}

configure_and_build() { # DIR BUILD_TYPE [cmake args...]
    configure "$@"
    cmake --build "$1" -j"$(nproc)"
}

# True when the compiler cache holds nothing yet: a first run on this machine (as on a fresh CI
# machine), where every compile misses.
cache_is_empty() {
    command -v ccache >/dev/null &&
        [ "$(ccache --print-stats 2>/dev/null | awk '$1 == "files_in_cache" { print $2 }')" = 0 ]
}

run_tests() { # DIR
    # Twice as many tests as cores: most of a test's time is spent waiting on a device, a server
    # or a timer, not computing.
    (cd "$1" && ctest -j"$(($(nproc) * 2))" --output-on-failure --timeout 600)
}

case "${1:-}" in
run)
    shift
    install_deps
    configure build RelWithDebInfo
    cmake --build build -j"$(nproc)" --target Vexa_2751K VexaFlash vexa-tester-emulator
    devices=$(mktemp -d)
    build/tools/tester_emulator/vexa-tester-emulator --dir "$devices" --latency-ms 2 &
    emulator=$!
    trap 'kill $emulator 2>/dev/null; wait $emulator 2>/dev/null; rm -rf "$devices"' EXIT
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found: starting the window in a virtual X server (xvfb-run)."
        VEXA_HID_SOCKET_DIR=$devices xvfb-run -a build/Vexa_2751K/Vexa_2751K "$@"
    else
        VEXA_HID_SOCKET_DIR=$devices build/Vexa_2751K/Vexa_2751K "$@"
    fi
    ;;
test)
    install_deps
    # A cache that only misses costs about a tenth more per compile (ccache hashes each
    # precompiled header it meets) and shares nothing between the three builds, whose flags
    # differ. On a first run the release build fills it for the next; the sanitizer builds go
    # without it.
    sanitizer_cache=()
    cache_is_empty && sanitizer_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
    logs=$(mktemp -d)
    trap 'rm -rf "$logs"' EXIT
    # Each test run goes on while the next build compiles: the tests mostly wait on devices,
    # servers and timers, so the two cores are shared rather than left half idle.
    # Up to eight tests of a suite share one test process: starting a test program (more so under
    # a sanitizer) costs more than many a test itself.
    batch=-DVEXA_TEST_BATCH=8
    echo "== Build and test (RelWithDebInfo) [${SECONDS} s]"
    configure_and_build build RelWithDebInfo "$batch"
    run_tests build >"$logs/release" 2>&1 &
    release_tests=$!
    echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer (RelWithDebInfo tests meanwhile) [${SECONDS} s]"
    configure_and_build build-asan Debug -DVEXA_SANITIZE=ON -DVEXA_BUILD_BENCH=OFF "$batch" "${sanitizer_cache[@]}"
    release_failed=0
    wait $release_tests || release_failed=$?
    cat "$logs/release"
    if ((release_failed)); then
        echo "RelWithDebInfo tests failed" >&2
        exit 1
    fi
    # Where our threads meet: the HID readers and the hidraw writer, the socket backend, the FTP
    # worker and the history saver, and the windows over them. Each entry: test binary, gtest
    # filter; the longest first. (vexa_update_tests is not cut into gtest shards: some subsets of
    # it, a command-line run and then an FTP client, draw a report on the client's queue whose
    # lock TSan did not see taken. Qt 6.4 starts a program with clone(CLONE_VM|CLONE_VFORK), which
    # TSan does not intercept: until it execs, the child runs on the parent's memory, TSan's state
    # of the main thread included. The whole program runs clean.)
    # Of the history tests only the saver's (SQLite and PostgreSQL) have a thread. The
    # measurement and history windows are not here: their charts are painted partly on Qt's own
    # thread pool, whose hand-overs are locked inside the uninstrumented Qt, and those reports
    # name no function a suppression could hold to without hiding races of ours (see
    # tools/tsan.supp).
    tsan_tests=(
        "Vexa_2751K/update/tests/vexa_update_tests|*"
        "platform/tests/platform_tests|*"
        "Vexa_2751K/tests/form1_tests|*"
        "Vexa_2751K/reports/tests/vexa_reports_window_tests|*"
        "Vexa_2751K/session/tests/session_tests|*"
        "Vexa_2751K/history/tests/history_store_tests|SqliteFile.Keeper*:HistoryPostgres.Keeper*"
        "VexaFlash/tests/vexaflash_window_tests|*"
    )
    configure build-tsan RelWithDebInfo -DVEXA_TSAN=ON -DVEXA_BUILD_BENCH=OFF "${sanitizer_cache[@]}"
    targets=()
    for entry in "${tsan_tests[@]}"; do
        targets+=("$(basename "${entry%%|*}")")
    done
    cmake --build build-tsan -j"$(nproc)" --target "${targets[@]}" >"$logs/tsan-build" 2>&1 &
    tsan_build=$!
    # Qt and fontconfig keep caches until exit that LeakSanitizer would report as leaks.
    asan_failed=0
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan ||
        asan_failed=$?
    tsan_build_failed=0
    wait $tsan_build || tsan_build_failed=$?
    if ((asan_failed)); then
        echo "Sanitizer tests failed" >&2
        exit 1
    fi
    echo "== Test with ThreadSanitizer (HID controller, FTP worker, history saver, windows) [${SECONDS} s]"
    if ((tsan_build_failed)); then
        cat "$logs/tsan-build"
        echo "ThreadSanitizer build failed" >&2
        exit 1
    fi
    supp=$PWD/tools/tsan.supp
    # The Windows style: Fusion draws a group box from a scaled pixmap, which Qt spreads over
    # its thread pool (see above); the Windows style draws it with lines.
    tsan_run() { # INDEX BINARY FILTER: one program, its output in $logs/tsan-INDEX
        # die_after_fork=0: the update tests start programs (QProcess forks, then the child execs);
        # TSan would end a child of a threaded process before its exec.
        local binary=$2 out=$logs/tsan-$1
        # A filter that selects nothing passes in gtest: that counts as a failure here.
        if ! (cd "build-tsan/$(dirname "$binary")" &&
                QT_QPA_PLATFORM=offscreen QT_STYLE_OVERRIDE=windows \
                TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$supp" \
                    "./$(basename "$binary")" --gtest_filter="$3") >"$out" 2>&1 ||
            ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* test' "$out"; then
            echo "TSan run of $binary failed or ran no tests" >>"$out"
            return 1
        fi
    }
    # Two programs at a time, the next started as soon as one ends: each spends most of its time
    # in one instrumented thread.
    tsan_failed=0 i=0 running=0
    for entry in "${tsan_tests[@]}"; do
        if ((running == 2)); then
            wait -n || tsan_failed=1
            running=$((running - 1))
        fi
        tsan_run "$i" "${entry%%|*}" "${entry#*|}" &
        running=$((running + 1))
        i=$((i + 1))
    done
    while ((running)); do
        wait -n || tsan_failed=1
        running=$((running - 1))
    done
    for ((j = 0; j < i; j++)); do cat "$logs/tsan-$j"; done
    if ((tsan_failed)); then
        echo "ThreadSanitizer tests failed" >&2
        exit 1
    fi
    echo "== All tests passed [${SECONDS} s]"
    ;;
package)
    install_deps
    configure build RelWithDebInfo
    cmake --build build -j"$(nproc)" --target vexa_package_programs
    (cd build && cpack -G DEB)
    deb=$(ls build/vexa-2751k_*.deb | tail -n 1)
    echo "Package: $deb"
    echo "Install it with: sudo apt-get install ./$deb"
    ;;
bench)
    install_deps
    configure_and_build build RelWithDebInfo -DVEXA_BUILD_BENCH=ON
    cmake --build build -j"$(nproc)" --target benchmarks
    bash bench/run.sh build
    ;;
*)
    echo "usage: $0 run|test|bench|package" >&2
    exit 2
    ;;
esac
