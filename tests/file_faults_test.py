#!/usr/bin/env python3
"""Breaks the transcript on the real disk in the middle of a journey and
checks that the game tells the referee and plays on.

Each case plays a day, breaks the file at the direction prompt (the disk
full, the file replaced by a folder, the folder removed, write permission
taken away), plays a second day, which must show "Transcript stopped for
today:" with the error and the file under its report, mends the fault where
it can be mended and plays a third day, which must be written again. The run
then quits through the help menu; its exit status, the transcript left on
disk and the autosave are checked. A last case starts a session on a
transcript torn by an earlier one.

    file_faults_test.py PROGRAM SOURCE_DIR
"""
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from tmux_session import Checks
from world_files import copy_world

checks = Checks()
check = checks.check


class Game:
    """The program on pipes; answers are sent once its output shows the
    question asked."""

    def __init__(self, program, folder):
        self.process = subprocess.Popen([program, "--seed", "11"], cwd=folder,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.output = ""

    def wait_for(self, text, count=1, timeout=10):
        deadline = time.time() + timeout
        while self.output.count(text) < count:
            left = deadline - time.time()
            if left <= 0 or not select.select([self.process.stdout], [], [], left)[0]:
                raise AssertionError(f"never saw {text!r} {count} times:\n{self.output[-2000:]}")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise AssertionError(f"the game ended before {text!r}:\n{self.output[-2000:]}")
            self.output += chunk.decode("latin-1")

    def answer(self, line):
        self.process.stdin.write((line + "\n").encode("latin-1"))
        self.process.stdin.flush()

    def finish(self):
        self.process.stdin.close()
        rest = self.process.stdout.read().decode("latin-1")
        self.output += rest
        stderr = self.process.stderr.read().decode("latin-1")
        return self.process.wait(timeout=10), stderr


def day_screen(output, day):
    """The lines of the day's report, from its position line to its prompt."""
    start = output.split("\nVertical:")[day]
    return start.split("DIRECTION ?")[0].split("\n")


def play_case(program, world, name, break_it, mend_it, error, mended):
    folder = tempfile.mkdtemp(prefix="hexwend-faults-")
    play = os.path.join(folder, "play")
    os.mkdir(play)
    try:
        copy_world(world, play)
        game = Game(program, play)
        for question, line in (("OUTPUT TO A FILE", "y"), ("SAVE OUTPUT FILE AS", "trip"),
                               ("HELP MENU", "n"), ("MOUNTS", "n"), ("RANDOM ENTRY", "n"),
                               ("COLUMN", "J1"), ("DIAGONAL", "10")):
            game.wait_for(question)
            game.answer(line)
        game.wait_for("DIRECTION ?", 1)
        break_it(play)
        game.answer("S")
        game.wait_for("DIRECTION ?", 2)
        # The error's name, then the file, then what it is where one is told.
        name_of_error, _, detail = error.partition(" (")
        told = f"Transcript stopped for today: {name_of_error}: trip.txt"
        if detail:
            told += f" ({detail}"
        second = day_screen(game.output, 2)
        check(second[-3:-1] == [told, "N,S,NW,NE,SE,SW,H(TO STAY) OR '?'"],
              f"{name}: the second day's screen ends {second[-4:]!r}")
        mend_it(play)
        game.answer("S")
        game.wait_for("DIRECTION ?", 3)
        third = day_screen(game.output, 3)
        check((told in third) != mended,
              f"{name}: the third day {'still' if mended else 'no longer'} tells the failure")
        game.answer("?")
        game.wait_for("15 QUIT")
        game.answer("15")
        status, stderr = game.finish()
        check(status == 0 and stderr == "", f"{name}: exit status {status}, standard error {stderr!r}")
        if not mended:
            return
        with open(os.path.join(play, "trip.txt"), newline="") as f:
            text = f.read()
        check(text.count("YEAR: ") == 2 and "Date:  2 " not in text and "Date:  3 " in text,
              f"{name}: the transcript should hold days 1 and 3:\n{text}")
        with open(os.path.join(play, "AUTOSAVE.GAM"), newline="") as f:
            check(f.read().startswith("10,6,585,4,"), f"{name}: the autosave is not the third day's")
    except AssertionError as error_seen:
        checks.failures.append(f"{name}: {error_seen}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def swap_in(play, make):
    os.rename(os.path.join(play, "trip.txt"), os.path.join(play, "trip.keep"))
    make(os.path.join(play, "trip.txt"))


def swap_out(play, remove):
    remove(os.path.join(play, "trip.txt"))
    os.rename(os.path.join(play, "trip.keep"), os.path.join(play, "trip.txt"))


def can_take_write_permission():
    """Whether taking the write bit away stops this user: not for root, who
    is then stopped by the immutable attribute where the file system has it."""
    if os.geteuid() != 0:
        return "chmod"
    probe = tempfile.NamedTemporaryFile(dir=tempfile.gettempdir(), delete=False)
    probe.close()
    try:
        if subprocess.run(["chattr", "+i", probe.name], capture_output=True).returncode != 0:
            return None
        subprocess.run(["chattr", "-i", probe.name], capture_output=True)
        return "chattr"
    except FileNotFoundError:
        return None
    finally:
        os.remove(probe.name)


def torn_session(program, world):
    folder = tempfile.mkdtemp(prefix="hexwend-faults-")
    try:
        copy_world(world, folder)
        with open(os.path.join(folder, "trip.txt"), "w", newline="") as f:
            f.write("This is the beginning of file trip.txt\r\nVertical:J 1  Diag")
        game = Game(program, folder)
        for question, line in (("OUTPUT TO A FILE", "y"), ("SAVE OUTPUT FILE AS", "trip"),
                               ("HELP MENU", "n"), ("MOUNTS", "n"), ("RANDOM ENTRY", "y")):
            game.wait_for(question)
            game.answer(line)
        game.wait_for("DIRECTION ?")
        status, _ = game.finish()
        with open(os.path.join(folder, "trip.txt"), newline="") as f:
            lines = f.read().split("\r\n")
        check(lines[1:3] == ["Vertical:J 1  Diag", "This is the beginning of file trip.txt"],
              f"torn transcript: the new session begins {lines[1:3]!r}")
        check(status == 0, f"torn transcript: exit status {status}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    program, source_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    world = os.path.join(source_dir, "tests", "worlds", "tiny")
    full = lambda play: swap_in(play, lambda path: os.symlink("/dev/full", path))
    folder_in_way = lambda play: swap_in(play, os.mkdir)
    play_case(program, world, "disk full", full, lambda play: swap_out(play, os.remove),
              "Disk full", True)
    play_case(program, world, "file replaced by a folder", folder_in_way,
              lambda play: swap_out(play, os.rmdir), "Bad file name (a folder, not a file)", True)
    # A folder removed under the running game cannot be given back to it.
    play_case(program, world, "folder removed", shutil.rmtree, lambda play: None,
              "Path not found", False)
    how = can_take_write_permission()
    if how == "chmod":
        play_case(program, world, "permission taken away",
                  lambda play: os.chmod(os.path.join(play, "trip.txt"), 0o444),
                  lambda play: os.chmod(os.path.join(play, "trip.txt"), 0o644),
                  "Permission denied", True)
    elif how == "chattr":
        attribute = lambda flag: lambda play: subprocess.run(
            ["chattr", flag, os.path.join(play, "trip.txt")], check=True)
        play_case(program, world, "permission taken away", attribute("+i"), attribute("-i"),
                  "Permission denied", True)
    else:
        print("skipped: permission taken away (root, and no immutable attribute here)")
    torn_session(program, world)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
