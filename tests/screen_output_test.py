#!/usr/bin/env python3
"""The game's screen output failing: standard output full (/dev/full),
closed, and a pipe whose reader goes away in the middle of a journey while
SIGPIPE is ignored. Each time the game must say so in one line on standard
error, end with status 1 rather than play on unseen, and leave the journey
saved where the line says; a closed standard output must not send the
screen into a file the game opens.

    screen_output_test.py PROGRAM SOURCE_DIR
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from tmux_session import Checks
from world_files import PLAYED_FILES, copy_world

checks = Checks()
check = checks.check
SETUP = "y\ntrip\nn\nn\nn\nJ1\n10\n"


def world_folder(source_dir):
    folder = tempfile.mkdtemp(prefix="hexwend-screen-")
    copy_world(os.path.join(source_dir, "tests", "worlds", "tiny"), folder)
    return folder


def world_bytes(folder):
    contents = {}
    for name in PLAYED_FILES:
        with open(os.path.join(folder, name), "rb") as f:
            contents[name] = f.read()
    return contents


def run(program, folder, keys, stdout, close_stdout=False):
    def before():
        if close_stdout:
            os.close(1)
    return subprocess.run([program, "--seed", "11"], cwd=folder, input=keys.encode(),
                          stdout=stdout, stderr=subprocess.PIPE, preexec_fn=before, timeout=30)


def check_full_and_closed(program, source_dir):
    cases = [("full", "Disk full", False), ("closed", "standard output is closed", True)]
    for name, reason, closed in cases:
        folder = world_folder(source_dir)
        try:
            before = world_bytes(folder)
            with open("/dev/full", "wb") as full:
                done = run(program, folder, SETUP + "S\n" * 3, None if closed else full, closed)
            stderr = done.stderr.decode()
            check(done.returncode == 1, f"{name}: exit status {done.returncode}, not 1")
            check(stderr.startswith(f"hexwend: the screen cannot be written ({reason}).") and
                  stderr.count("\n") == 1, f"{name}: standard error {stderr!r}")
            check(world_bytes(folder) == before, f"{name}: a world file was written to")
            transcript = os.path.join(folder, "trip.txt")
            if os.path.exists(transcript):
                with open(transcript, "rb") as f:
                    text = f.read()
                check(b"WRITE SCREEN OUTPUT" not in text, f"{name}: the screen went into the transcript")
            # The first question already fails: no day is played unseen.
            check(not os.path.exists(os.path.join(folder, "AUTOSAVE.GAM")),
                  f"{name}: a day was played after the screen failed")
        finally:
            shutil.rmtree(folder, ignore_errors=True)


def check_reader_gone(program, source_dir):
    """The reader reads three days, then closes the pipe; the game, which
    ignores SIGPIPE, meets the broken pipe at its next question."""
    folder = world_folder(source_dir)
    try:
        keys = os.path.join(folder, "keys")
        with open(keys, "w") as f:
            f.write(SETUP + "S\nN\n" * 20000)
        with open(keys) as typed:
            game = subprocess.Popen(
                [program, "--seed", "11"], cwd=folder, stdin=typed, stdout=subprocess.PIPE,
                stderr=subprocess.PIPE, preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))
            seen = b""
            while seen.count(b"JDAY=") < 3:
                chunk = game.stdout.read1(4096)
                if not chunk:
                    break
                seen += chunk
            game.stdout.close()
            stderr = game.stderr.read().decode()
            status = game.wait(timeout=30)
        check(status == 1, f"reader gone: exit status {status}, not 1")
        expected = ("hexwend: the screen cannot be written (nothing reads standard output). "
                    "The game is saved in AUTOSAVE.GAM: load AUTOSAVE to go on.\n")
        check(stderr == expected, f"reader gone: standard error {stderr!r}")
        check(os.path.exists(os.path.join(folder, "AUTOSAVE.GAM")), "reader gone: no autosave")
        with open(os.path.join(folder, "trip.txt"), newline="") as f:
            days = f.read().count("YEAR: ")
        check(3 <= days < 200, f"reader gone: {days} days played, not stopped soon after")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    program, source_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    check_full_and_closed(program, source_dir)
    check_reader_gone(program, source_dir)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
