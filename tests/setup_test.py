#!/usr/bin/env python3
"""Checks scripts/setup without installing anything: every Debian package
that a message of the build names is one the script installs, the groups
and the commands it refuses, and the number of compile jobs it picks.

    setup_test.py SOURCE_DIR
"""
import os
import pathlib
import re
import subprocess
import sys

from tmux_session import Checks

checks = Checks()
check = checks.check


def setup(source, *arguments, **environment):
    return subprocess.run([os.path.join(source, "scripts", "setup"), *arguments],
                          capture_output=True, text=True, stdin=subprocess.DEVNULL,
                          env={**os.environ, **environment})


def main():
    source = sys.argv[1]
    listed = setup(source, "packages", "play", "test", "ci")
    check(listed.returncode == 0, f"packages: {listed.stderr}")
    packages = set(listed.stdout.split())
    check(len(packages) == len(listed.stdout.split()), f"a package in two groups: {listed.stdout}")

    # The build's messages name the packages to install; each must be in the
    # one list, so that the set-up script installs what a message asks for.
    sources = [pathlib.Path(source, "CMakeLists.txt"), *pathlib.Path(source, "cmake").glob("*.cmake")]
    named = set()
    for path in sources:
        for command in re.findall(r"apt-get install ([a-z0-9][a-z0-9 .+-]*)", path.read_text()):
            named.update(command.split())
    check(named, "no message of the build names a package")
    check(named <= packages, f"named by the build but not installed by scripts/setup: {sorted(named - packages)}")

    # The play group is enough to build the programs, the test group adds
    # what the tests need: GoogleTest is not asked of a player.
    play = set(setup(source, "packages", "play").stdout.split())
    check({"cmake", "g++", "nlohmann-json3-dev"} <= play, f"the play group lacks the build's needs: {play}")
    check("libgtest-dev" not in play, "a player is asked to install GoogleTest")

    for arguments in (["packages", "games"], ["install", "games"], ["install"], ["fly"], [],
                      ["test", "extra"], ["jobs", "extra"]):
        refused = setup(source, *arguments)
        check(refused.returncode == 2 and refused.stderr,
              f"scripts/setup {' '.join(arguments)}: exit {refused.returncode}, {refused.stderr!r}")

    jobs = setup(source, "jobs")
    check(jobs.returncode == 0 and jobs.stdout.strip().isdigit(), f"jobs: {jobs.stdout!r} {jobs.stderr!r}")
    if jobs.stdout.strip().isdigit():
        count = int(jobs.stdout)
        check(1 <= count <= os.cpu_count(), f"{count} jobs on {os.cpu_count()} cores")
        with open("/proc/meminfo") as meminfo:
            available = next(int(line.split()[1]) for line in meminfo if line.startswith("MemAvailable:"))
        # About 1.5 GiB a job; the memory may have moved a little since.
        check(count <= max(1, available // (1536 * 1024)) + 1,
              f"{count} jobs in {available // 1024} MiB available")
    told = setup(source, "jobs", HEXWEND_JOBS="3")
    check(told.stdout.strip() == "3", f"HEXWEND_JOBS=3 gives {told.stdout!r}")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
