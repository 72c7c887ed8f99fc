#!/usr/bin/env python3
"""Which shared libraries a program needs (its ELF NEEDED list) and which it loads in a run.

    startup_libraries.py [--forbid NAME]... [--require NAME]... [--exit STATUS] -- PROGRAM [ARGUMENT...]

Fails, naming the library, when a forbidden one (a part of its file name, such as Qt6Widgets)
is in PROGRAM's NEEDED list or is loaded while PROGRAM runs with ARGUMENTS (the dynamic loader's
own record, LD_DEBUG=files), when a required one is not loaded, or when the run ends with another status than STATUS (0 unless given).
With --keeps-running SECONDS the program (a window) must still be running after that time.
An argument {IMAGE} becomes a small valid firmware file.
"""

import argparse
import os
import subprocess
import sys
import tempfile


def needed(program):
    out = subprocess.run(["readelf", "-d", program], capture_output=True, text=True, check=True).stdout
    return [line.split("[", 1)[1].split("]", 1)[0] for line in out.splitlines() if "(NEEDED)" in line]


def loaded(command, work, keeps_running):
    env = dict(os.environ, LD_DEBUG="files", LD_DEBUG_OUTPUT=os.path.join(work, "ld"))
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    if keeps_running:
        # A window: it must still be up after that many seconds; then it is ended.
        process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            out, err = process.communicate(timeout=keeps_running)
            run = subprocess.CompletedProcess(command, process.returncode, out, err)
        except subprocess.TimeoutExpired:
            process.terminate()
            out, err = process.communicate()
            run = subprocess.CompletedProcess(command, 0, out, err)
    else:
        run = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    names = set()
    for name in os.listdir(work):
        if name.startswith("ld."):
            with open(os.path.join(work, name), errors="replace") as f:
                for line in f:
                    if "file=" in line:
                        names.add(line.split("file=", 1)[1].split()[0])
    return run, names


def small_image(path):
    lines = []
    for offset in range(0, 4096, 16):
        body = bytes([16, offset >> 8, offset & 0xFF, 0]) + bytes((offset + i) & 0xFF for i in range(16))
        lines.append(":%s%02X" % (body.hex().upper(), (-sum(body)) & 0xFF))
    lines.append(":00000001FF")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--forbid", action="append", default=[])
    parser.add_argument("--require", action="append", default=[])
    parser.add_argument("--exit", type=int, default=0, help="the exit status the run must have")
    parser.add_argument("--keeps-running", type=float, default=0,
                        help="seconds the program (a window) must run without ending")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    problems = []
    with tempfile.TemporaryDirectory() as work:
        image = os.path.join(work, "Vexa2751K.hex")
        small_image(image)
        command = [image if a == "{IMAGE}" else a for a in command]
        for library in needed(command[0]):
            for name in args.forbid:
                if name in library:
                    problems.append("%s needs %s (ELF NEEDED)" % (command[0], library))
        ld = os.path.join(work, "ld-out")
        os.mkdir(ld)
        run, names = loaded(command, ld, args.keeps_running)
        if args.keeps_running and run.returncode != 0:
            problems.append("%s ended within %g s (exit %d): %s" % (" ".join(command), args.keeps_running,
                                                                   run.returncode, run.stderr.strip()))
        elif run.returncode != args.exit:
            problems.append("%s exited %d: %s" % (" ".join(command), run.returncode, run.stderr.strip()))
        for library in sorted(names):
            for name in args.forbid:
                if name in library:
                    problems.append("%s loaded %s" % (" ".join(command), library))
        for name in args.require:
            if not any(name in library for library in names):
                problems.append("%s did not load %s (loaded: %s)" % (" ".join(command), name, ", ".join(sorted(names))))
    for p in problems:
        print(p, file=sys.stderr)
    if not problems:
        print("%s: %d libraries loaded, none of %s" % (" ".join(command), len(names), ", ".join(args.forbid) or "-"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
