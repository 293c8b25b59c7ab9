#!/usr/bin/env python3
"""Lints the manual pages with every checker installed: mandoc -T lint, groff
-ww and man -l with its warnings on. Any warning fails; with no checker at
all the test is skipped (exit 77).

    lint_manuals.py PAGE...
"""
import os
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


def main():
    ran = 0
    failures = []
    for page in sys.argv[1:]:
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
