#!/usr/bin/env python3
"""tools/check-dependencies on copies of the tree: clean it passes; each planted fault fails,
naming the file and line that breaks the rule."""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECKER = os.path.join(ROOT, "tools", "check-dependencies")
QT_INCLUDE = sys.argv[1] if len(sys.argv) > 1 else "/usr/include/x86_64-linux-gnu/qt6"


def copy_tree(target):
    def ignore(folder, names):
        return [n for n in names if n.startswith(("build", ".git")) and folder == ROOT]
    shutil.copytree(ROOT, target, ignore=ignore)


def append(path, text):
    with open(path, "a", encoding="utf-8") as f:
        f.write(text)


def first_source(folder):
    return sorted(f for f in os.listdir(folder) if f.endswith(".cpp"))[0]


def run(tree):
    r = subprocess.run([sys.executable, CHECKER, "--root", tree, "--qt-include", QT_INCLUDE],
                       capture_output=True, text=True)
    return r.returncode, r.stderr


def line_count(path):
    with open(path, encoding="utf-8") as f:
        return f.read().count("\n")


def plant_widget_include(tree):
    name = first_source(os.path.join(tree, "Vexa_2751K/tester"))
    path = os.path.join(tree, "Vexa_2751K/tester", name)
    append(path, "#include <QWidget>\n")
    return "Vexa_2751K/tester/%s:%d: #include <QWidget> is Qt Widgets" % (name, line_count(path))


def plant_folder_include(tree):
    name = first_source(os.path.join(tree, "Vexa_2751K/tester"))
    path = os.path.join(tree, "Vexa_2751K/tester", name)
    append(path, '#include "thread/Inbox.h"\n')
    return "Vexa_2751K/tester/%s:%d: #include \"thread/Inbox.h\": Vexa_2751K/tester may not depend on platform/thread" % (
        name, line_count(path))


def plant_link(tree):
    path = os.path.join(tree, "Vexa_2751K/tester/CMakeLists.txt")
    append(path, "target_link_libraries(vexa_tester PRIVATE\n  Qt6::Charts)\n")
    return "Vexa_2751K/tester/CMakeLists.txt:%d: vexa_tester links Qt Charts" % line_count(path)


def plant_folder_link(tree):
    path = os.path.join(tree, "Vexa_2751K/tester/CMakeLists.txt")
    append(path, "target_link_libraries(vexa_tester PRIVATE vexa_hid)\n")
    return "Vexa_2751K/tester/CMakeLists.txt:%d: vexa_tester links vexa_hid (platform/hid)" % line_count(path)


def plant_folder_without_readme(tree):
    os.makedirs(os.path.join(tree, "platform/newpart"))
    append(os.path.join(tree, "platform/newpart/Part.cpp"), "int part() { return 1; }\n")
    return "platform/newpart/: holds code but has no README.md"


def rewrite(tree, relative, old, new):
    path = os.path.join(tree, relative)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new))


def plant_stale_table(tree):
    rewrite(tree, "Vexa_2751K/tester/README.md", "May depend on: Qt Core", "May depend on: Qt Core, libcurl")
    return "the layout table differs from the folders' README.md files"


def plant_unknown_dependency(tree):
    rewrite(tree, "Vexa_2751K/tester/README.md", "May depend on: Qt Core", "May depend on: Qt Core, platform/nosuch")
    return "Vexa_2751K/tester/README.md:5: 'platform/nosuch' is neither a folder of ours nor a known library"


CASES = [plant_widget_include, plant_folder_include, plant_link, plant_folder_link, plant_folder_without_readme,
         plant_stale_table, plant_unknown_dependency]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        clean = os.path.join(tmp, "clean")
        copy_tree(clean)
        code, err = run(clean)
        if code != 0:
            failures.append("the clean tree fails:\n" + err)
        for plant in CASES:
            tree = os.path.join(tmp, plant.__name__)
            copy_tree(tree)
            expected = plant(tree)
            code, err = run(tree)
            if code == 0:
                failures.append("%s: passed" % plant.__name__)
            elif expected not in err:
                failures.append("%s: exit %d, expected a line with\n  %s\ngot\n%s" % (plant.__name__, code, expected, err))
    for f in failures:
        print(f, file=sys.stderr)
    print("%d of %d cases right" % (len(CASES) + 1 - len(failures), len(CASES) + 1))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
