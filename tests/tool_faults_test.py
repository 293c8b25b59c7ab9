#!/usr/bin/env python3
"""Fails the writes of the world tools and of the game's set-up on the real
disk, and checks that nothing half written is left behind.

A limit on the size of any file the program writes (RLIMIT_FSIZE) stands for
a disk that fills up halfway: `hexwend-world new` and `hexwend --new-game`
must then fail, leave the folder as it was (gone when they made it, empty
when it was there and empty), and succeed when run again without the limit.
A journey log torn by an earlier fault is ended before the next session's
first line, so that only the torn line is lost.

    tool_faults_test.py HEXWEND HEXWEND_WORLD SOURCE_DIR
"""
import json
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

from tmux_session import Checks
from world_files import copy_world

checks = Checks()
check = checks.check


def limited(bytes_allowed):
    """A preexec function: no file the program writes may pass the size."""
    def apply():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (bytes_allowed, bytes_allowed))
    return apply


def run(arguments, cwd, limit=None, stdin=b""):
    return subprocess.run(arguments, cwd=cwd, input=stdin, capture_output=True, timeout=60,
                          preexec_fn=limited(limit) if limit else None)


def left_in(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else None


def new_world_case(world_tool, scratch, made_before):
    name = "full-" + ("empty" if made_before else "new")
    folder = os.path.join(scratch, name)
    if made_before:
        os.mkdir(folder)
    # The sources fit; the compiled map does not.
    failed = run([world_tool, "new", name], scratch, limit=8000)
    check(failed.returncode == 1, f"new {name} under a full disk: status {failed.returncode}")
    check(b"File too large" in failed.stderr or b"Disk full" in failed.stderr,
          f"new {name}: the failure is named: {failed.stderr!r}")
    expected = [] if made_before else None
    check(left_in(folder) == expected, f"new {name} left {left_in(folder)}, not {expected}")
    again = run([world_tool, "new", name], scratch)
    check(again.returncode == 0, f"new {name} again: {again.stderr!r}")


def new_game_case(game, world, scratch):
    folder = os.path.join(scratch, "campaign")
    failed = run([game, "--new-game", folder, "--from", world], scratch, limit=20000)
    check(failed.returncode != 0, f"--new-game under a full disk: status {failed.returncode}")
    check(left_in(folder) is None, f"--new-game left {left_in(folder)} behind")
    again = run([game, "--seed", "3", "--new-game", folder, "--from", world], scratch,
                stdin=b"n\nn\nn\ny\nn\n")
    check(os.path.exists(os.path.join(folder, "MAP.DAT")), f"--new-game again: {again.stderr!r}")


def torn_log_case(game, world, scratch):
    play = os.path.join(scratch, "torn")
    os.mkdir(play)
    copy_world(world, play)
    torn = '{"version":1,"type":"day","session_day":1,"year":58'
    with open(os.path.join(play, "trip.jsonl"), "w") as log:
        log.write('{"version":1,"type":"session_start","session_day":0}\n' + torn)
    run([game, "--seed", "3", "--log", "trip.jsonl"], play, stdin=b"n\nn\nn\ny\nS\n")
    with open(os.path.join(play, "trip.jsonl")) as log:
        lines = log.read().split("\n")
    check(lines[1] == torn, f"the torn line stays as it was: {lines[1]!r}")
    parsed = []
    for line in lines[2:]:
        if line:
            parsed.append(json.loads(line))
    check(parsed and parsed[0]["type"] == "session_start",
          f"the next session begins on a line of its own: {lines[2]!r}")
    check(any(line["type"] == "day" for line in parsed), "the session's day is logged")


def main():
    game, world_tool, source = sys.argv[1:4]
    world = os.path.join(source, "world")
    scratch = tempfile.mkdtemp(prefix="hexwend-tool-faults-")
    try:
        new_world_case(world_tool, scratch, made_before=False)
        new_world_case(world_tool, scratch, made_before=True)
        new_game_case(game, world, scratch)
        torn_log_case(game, world, scratch)
    finally:
        shutil.rmtree(scratch)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
