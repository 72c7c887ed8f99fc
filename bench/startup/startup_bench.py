#!/usr/bin/env python3
"""Start-up of the three programs as whole processes, side by side in one run.

    python3 bench/startup/startup_bench.py BUILD_DIR [--runs N] [--programs DIR]

Times N runs each (after one warm-up run) of `vexa2751k --version`, `VexaFlash --version`,
`Vexa_2751K --version`, `VexaFlash --check IMAGE` and `objcopy -I ihex -O binary IMAGE /dev/null`
on a full-size firmware image (688,128 random bytes in 16-byte records), and prints the best and
the median of each, in milliseconds, with the targets. With the benchmark `first_paint` built
(VEXA_BUILD_BENCH), it also times the workstation's start to its first painted window in English
(no translation loaded) and in German (ours and Qt's loaded), against the target of at most 10 %
more for a translated start. --programs takes the three programs
from one folder instead of a build folder (to compare with an earlier build).
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

FULL_IMAGE_BYTES = 688128


def hex_record(kind, address, data):
    body = bytes([len(data), (address >> 8) & 0xFF, address & 0xFF, kind]) + data
    return ":%s%02X\n" % (body.hex().upper(), (-sum(body)) & 0xFF)


def write_full_image(path):
    """688,128 random bytes from address 0, in 16-byte records as linkers write them."""
    data = random.Random(2751).randbytes(FULL_IMAGE_BYTES)
    out = []
    for offset in range(0, len(data), 16):
        if offset % 0x10000 == 0:
            out.append(hex_record(4, 0, (offset >> 16).to_bytes(2, "big")))
        out.append(hex_record(0, offset & 0xFFFF, data[offset:offset + 16]))
    out.append(hex_record(1, 0, b""))
    with open(path, "w") as f:
        f.write("".join(out))


def time_runs(command, runs, language=None):
    """Wall time and processor time (user and system) of each whole process, in milliseconds."""
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    if language:
        env["LANGUAGE"] = language
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=True)
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        pid = os.posix_spawn(command[0], command, env, file_actions=[
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
        _, status, usage = os.wait4(pid, 0)
        times.append(((time.perf_counter() - start) * 1000, (usage.ru_utime + usage.ru_stime) * 1000))
        if os.waitstatus_to_exitcode(status) != 0:
            raise SystemExit("%s failed" % " ".join(command))
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--programs", help="a folder holding vexa2751k, VexaFlash and Vexa_2751K")
    args = parser.parse_args()

    if args.programs:
        place = {name: os.path.join(args.programs, name) for name in ("vexa2751k", "VexaFlash", "Vexa_2751K")}
    else:
        place = {"vexa2751k": os.path.join(args.build, "Vexa_2751K/cli/vexa2751k"),
                 "VexaFlash": os.path.join(args.build, "VexaFlash/VexaFlash"),
                 "Vexa_2751K": os.path.join(args.build, "Vexa_2751K/Vexa_2751K")}
    for name, path in place.items():
        if not os.access(path, os.X_OK):
            raise SystemExit("no %s: build the targets vexa2751k VexaFlash Vexa_2751K first" % path)
    objcopy = subprocess.run(["sh", "-c", "command -v objcopy"], capture_output=True, text=True).stdout.strip()
    if not objcopy:
        raise SystemExit("objcopy (binutils) is not installed")

    with tempfile.TemporaryDirectory() as work:
        image = os.path.join(work, "Vexa2751K.hex")
        write_full_image(image)
        print("image: %d bytes of HEX text, %d raw bytes" % (os.path.getsize(image), FULL_IMAGE_BYTES))
        commands = [
            ("vexa2751k --version", [place["vexa2751k"], "--version"]),
            ("VexaFlash --version", [place["VexaFlash"], "--version"]),
            ("Vexa_2751K --version", [place["Vexa_2751K"], "--version"]),
            ("VexaFlash --check IMAGE", [place["VexaFlash"], "--check", image]),
            ("objcopy -I ihex -O binary", [objcopy, "-I", "ihex", "-O", "binary", image, "/dev/null"]),
        ]
        first_paint = os.path.join(args.build, "bench/startup/first_paint")
        languages = {}
        if not args.programs and os.access(first_paint, os.X_OK):
            for name, language in (("first paint, English", "en"), ("first paint, German", "de")):
                commands.append((name, [first_paint]))
                languages[name] = language
        # Interleaved rounds, so a busy moment of the machine falls on every command alike.
        results = {name: [] for name, _ in commands}
        rounds = 3
        for r in range(rounds):
            for name, command in commands:
                results[name] += time_runs(command, (args.runs + rounds - 1) // rounds, languages.get(name))
    print("%-28s %9s %9s %13s   (%d runs each; processor time: user + system)"
          % ("", "best ms", "median ms", "cpu median ms", len(results[commands[0][0]])))
    for name, _ in commands:
        wall = [w for w, _ in results[name]]
        cpu = [c for _, c in results[name]]
        print("%-28s %9.1f %9.1f %13.1f" % (name, min(wall), statistics.median(wall), statistics.median(cpu)))

    def median(name):
        return statistics.median(w for w, _ in results[name])
    cli = median("vexa2751k --version")
    check = median("VexaFlash --check IMAGE")
    plain = median("objcopy -I ihex -O binary")
    print("target vexa2751k --version under 15 ms: %.1f ms (median) %s" % (cli, "met" if cli < 15 else "NOT met"))
    print("target VexaFlash --check no slower than objcopy: %.1f ms against %.1f ms (medians) %s"
          % (check, plain, "met" if check <= plain else "NOT met"))
    if "first paint, German" in results:
        english = median("first paint, English")
        german = median("first paint, German")
        print("target first paint with a translation at most 10 %% slower: %.1f ms against %.1f ms (+%.1f %%) %s"
              % (german, english, (german / english - 1) * 100, "met" if german <= english * 1.1 else "NOT met"))
    else:
        print("(first paint not timed: build the target first_paint with -DVEXA_BUILD_BENCH=ON)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
