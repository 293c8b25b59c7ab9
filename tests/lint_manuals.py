#!/usr/bin/env python3
"""Lints the manual pages with every checker installed: mandoc -T lint, groff
-ww and man -l with its warnings on. Any warning fails; with no checker at
all the test is skipped (exit 77). Where man is installed, each page is also
read as an 80-column terminal shows it: a word the reader types (an option, a
file name, a path) must never be broken across two lines by hyphenation.

    lint_manuals.py PAGE...
"""
import os
import re
import shutil
import subprocess
import sys


def checkers(page):
    if shutil.which("mandoc"):
        yield ["mandoc", "-T", "lint", "-W", "warning", page]
    if shutil.which("groff"):
        yield ["groff", "-ww", "-man", "-z", page]
    if shutil.which("man"):
        yield ["man", "--warnings", "-l", page]


# What groff prints where it breaks a word at the end of a line.
HYPHENATION = "\u2010"


def broken_typed_words(rendered):
    """The words split by hyphenation that the reader would type: the two
    halves joined start with a dash or hold a dot or a slash."""
    lines = re.sub(".\b", "", rendered).splitlines()
    for number, line in enumerate(lines[:-1], 1):
        line = line.rstrip()
        following = lines[number].split()
        if not line.endswith(HYPHENATION) or not line.split() or not following:
            continue
        word = line.split()[-1][:-1] + following[0]
        if word.lstrip("[(").startswith("-") or "." in word.rstrip(".,;:)]") or "/" in word:
            yield f"line {number}: {word}"


def rendered_on_screen(page):
    result = subprocess.run(["man", "-l", page], capture_output=True, text=True,
                            env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8",
                                     MAN_KEEP_FORMATTING="0"))
    return result.stdout


def main():
    ran = 0
    failures = []
    for page in sys.argv[1:]:
        if shutil.which("man"):
            broken = list(broken_typed_words(rendered_on_screen(page)))
            if broken:
                failures.append(f"{page}: words broken across lines: " + ", ".join(broken))
        for command in checkers(page):
            ran += 1
            result = subprocess.run(command, capture_output=True, text=True,
                                    env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="0"))
            complaints = result.stderr.strip()
            # mandoc -T lint reports on standard output; the others render there.
            if command[0] == "mandoc":
                complaints = (result.stdout + result.stderr).strip()
            if result.returncode != 0 or complaints:
                failures.append(f"{' '.join(command)} (exit {result.returncode}):\n{complaints}")
    for failure in failures:
        print("FAILED:", failure)
    if ran == 0:
        print("no manual page checker installed (mandoc, groff, man)")
        return 77
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
