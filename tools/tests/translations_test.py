#!/usr/bin/env python3
"""tools/translations check against a small tree with planted faults: a text missing from the
.ts, one the sources no longer have, an unfinished one, a lost placeholder; and the same tree
complete, which passes."""

import os
import re
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "translations")
LUPDATE = sys.argv[1] if len(sys.argv) > 1 else None

SOURCE = """#include <QCoreApplication>
QString a() { return QCoreApplication::translate("Ctx", "Read data"); }
QString b() { return QCoreApplication::translate("Ctx", "Version %1"); }
"""
TRANSLATED = {"Read data": "Leer datos", "Version %1": "Versión %1"}


def run(root, *args):
    cmd = [sys.executable, TOOL, *args, "--root", root] + (["--lupdate", LUPDATE] if LUPDATE else [])
    return subprocess.run(cmd, capture_output=True, text=True)


def fill(path, translations):
    text = open(path, encoding="utf-8").read()
    for source, translation in translations.items():
        text = re.sub(r"(<source>%s</source>\s*)<translation type=\"unfinished\"></translation>" % re.escape(source),
                      lambda m: m.group(1) + "<translation>%s</translation>" % translation, text)
    open(path, "w", encoding="utf-8").write(text)


def tree(tmp, source=SOURCE):
    root = os.path.join(tmp, "tree")
    os.makedirs(os.path.join(root, "Vexa_2751K"), exist_ok=True)
    os.makedirs(os.path.join(root, "translations"), exist_ok=True)
    open(os.path.join(root, "Vexa_2751K", "a.cpp"), "w").write(source)
    return root


failures = []


def expect(name, result, code, *parts):
    if result.returncode != code or any(p not in result.stdout for p in parts):
        failures.append(f"{name}: exit {result.returncode}, output:\n{result.stdout}{result.stderr}")


with tempfile.TemporaryDirectory() as tmp:
    root = tree(tmp)
    ts = os.path.join(root, "translations", "vexa_es.ts")
    assert run(root, "update", "es").returncode == 0
    expect("new file: every text unfinished", run(root, "check", "es"), 1, "'Read data': not translated",
           "'Version %1': not translated")
    fill(ts, TRANSLATED)
    expect("complete", run(root, "check", "es"), 0, "translations: complete")

    # A text added to the sources and not to the .ts.
    tree(tmp, SOURCE + 'QString c() { return QCoreApplication::translate("Ctx", "Home"); }\n')
    expect("missing", run(root, "check", "es"), 1, "[Ctx] 'Home': not translated")
    # A text gone from the sources but kept in the .ts.
    tree(tmp, SOURCE.replace("Read data", "Read all"))
    expect("obsolete", run(root, "check", "es"), 1, "[Ctx] 'Read data': no longer in the sources",
           "'Read all': not translated")
    tree(tmp)
    # A lost placeholder.
    text = open(ts, encoding="utf-8").read()
    open(ts, "w", encoding="utf-8").write(text.replace("Versión %1", "Versión"))
    expect("placeholder", run(root, "check", "es"), 1, "placeholders differ")
    # Unfinished again.
    open(ts, "w", encoding="utf-8").write(text.replace("<translation>Leer datos", '<translation type="unfinished">Leer datos'))
    expect("unfinished", run(root, "check", "es"), 1, "'Read data': not translated")
    # The check changes nothing; update drops what is gone.
    open(ts, "w", encoding="utf-8").write(text)
    tree(tmp, SOURCE.replace("Read data", "Read all"))
    run(root, "check", "es")
    if "Read data" not in open(ts, encoding="utf-8").read():
        failures.append("check changed the .ts file")
    run(root, "update", "es")
    if "Read data" in open(ts, encoding="utf-8").read():
        failures.append("update kept a text the sources no longer have")

for f in failures:
    print("FAIL", f)
print("translations tool: %d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
