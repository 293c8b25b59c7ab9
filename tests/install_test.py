#!/usr/bin/env python3
"""Installs the build into a temporary prefix with cmake --install, checks
that every file lands where it belongs (the manual pages compressed, each
the page the build made), moves the installed tree elsewhere,
and runs the installed programs there: the versions, a check of the
installed sample world, and one scripted day of a new game copied from it.

    install_test.py BUILD_DIR
"""
import gzip
import os
import shutil
import subprocess
import sys
import tempfile

from tmux_session import Checks

INSTALLED = [
    "bin/hexwend",
    "bin/hexwend-world",
    "share/man/man1/hexwend.1.gz",
    "share/man/man1/hexwend-world.1.gz",
    "share/doc/hexwend/README.md",
    "share/doc/hexwend/copyright",
    "share/doc/hexwend/changelog.gz",
    "share/doc/hexwend/docs/journey_log.md",
    "share/hexwend/world/MAP.DAT",
    "share/hexwend/world/terrain.dat",
    "share/hexwend/world/MODULES.DAT",
    "share/hexwend/world/ENCOUNTERS.DAT",
    "share/hexwend/world/WORLD.DAT",
    "share/hexwend/world/EVENTS.DAT",
    "share/hexwend/world/README.md",
    "share/hexwend/world/map.src",
    "share/hexwend/world/terrain.src",
] + ["share/hexwend/world/examples/skerry/" + name
     for name in ("MAP.DAT", "terrain.dat", "MODULES.DAT", "WORLD.DAT", "README.md", "map.src",
                  "terrain.src")]
# The set-up questions (a transcript named day, a random entry), one day north,
# then the end of input at the next direction.
ONE_DAY = "y\nday\nn\nn\ny\nn\n"

checks = Checks()
check = checks.check


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def main():
    build = sys.argv[1]
    scratch = tempfile.mkdtemp(prefix="hexwend-install-")
    try:
        prefix = os.path.join(scratch, "prefix")
        result = run(["cmake", "--install", build, "--prefix", prefix])
        check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")
        for name in INSTALLED:
            check(os.path.isfile(os.path.join(prefix, name)), f"not installed: {name}")
        for program in ("bin/hexwend", "bin/hexwend-world"):
            check(os.access(os.path.join(prefix, program), os.X_OK), f"not executable: {program}")
        for page in ("hexwend.1", "hexwend-world.1"):
            installed = os.path.join(prefix, "share/man/man1", page + ".gz")
            if os.path.isfile(installed):
                with gzip.open(installed) as compressed, \
                        open(os.path.join(build, "man", page), "rb") as made:
                    check(compressed.read() == made.read(),
                          f"the installed {page}.gz is not the page the build made")
        changelog = os.path.join(prefix, "share/doc/hexwend/changelog.gz")
        if os.path.isfile(changelog):
            with gzip.open(changelog, "rt") as text:
                check(text.readline().startswith("hexwend ("),
                      "the installed changelog does not start with an entry")

        # The programs find their world from where they lie, wherever that is.
        moved = os.path.join(scratch, "elsewhere")
        shutil.move(prefix, moved)
        hexwend = os.path.join(moved, "bin", "hexwend")
        world_tool = os.path.join(moved, "bin", "hexwend-world")
        version = run([hexwend, "--version"])
        check(version.returncode == 0 and version.stdout.startswith("hexwend "),
              f"hexwend --version: {version.stdout!r} {version.stderr!r}")
        survey = run([world_tool, "check", os.path.join(moved, "share/hexwend/world")])
        check(survey.returncode == 0, f"check of the installed world: {survey.stdout}{survey.stderr}")

        campaign = os.path.join(scratch, "campaign")
        day = run([hexwend, "--seed", "1", "--new-game", campaign], input=ONE_DAY, cwd=scratch)
        check(day.returncode == 0, f"one day of a new game: exit {day.returncode}: {day.stderr}")
        check(day.stdout.count("DIRECTION ? ") == 2, f"two directions asked:\n{day.stdout}")
        transcript = os.path.join(campaign, "day.txt")
        check(os.path.isfile(transcript), "the transcript is not in the campaign's folder")
        if os.path.isfile(transcript):
            with open(transcript, encoding="latin-1") as text:
                check("Direction: N\n" in text.read(), "the day's direction is not in the transcript")
        for name in ("MAP.DAT", "terrain.dat", "MODULES.DAT", "ENCOUNTERS.DAT", "WORLD.DAT"):
            with open(os.path.join(campaign, name), "rb") as copy, \
                    open(os.path.join(moved, "share/hexwend/world", name), "rb") as original:
                check(copy.read() == original.read(), f"{name} is not a copy of the sample world's")
        check(sorted(os.listdir(os.path.join(moved, "share/hexwend/world"))) ==
              sorted({name.split("/world/")[1].split("/")[0] for name in INSTALLED
                      if "/world/" in name}),
              "the installed sample world was written to")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
