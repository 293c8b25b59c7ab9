#!/usr/bin/env python3
"""Edits answers in a real 80 x 25 terminal (tmux): a file name and a
direction are typed with a typo and mended with Left, Backspace and End, and
the next day's direction is recalled with Up. Checks the screen as the
referee sees it and the transcript the answers went into. Then Ctrl-Z and
fg at a question, twice: the screen comes back as it was, and what is typed
shows as it is entered.

    terminal_editing_test.py PROGRAM SOURCE_DIR
"""
import os
import shutil
import sys
import tempfile
import time

from tmux_session import Checks, Session
from world_files import copy_world

session = Session("hexwend-editing-test")
checks = Checks()
check = checks.check


def wait_for(text):
    session.wait_for(text)
    return session.screen()


def keys(*names):
    """Sends each key: a name tmux knows (Left, BSpace, Up, Enter) or text."""
    for name in names:
        if name in ("Left", "Right", "BSpace", "Up", "Down", "End", "Home", "Enter", "F5"):
            session.tmux("send-keys", "-t", session.name, name)
        else:
            session.tmux("send-keys", "-t", session.name, "-l", name)
        time.sleep(0.05)


def check_stop_and_continue(program, world):
    """Ctrl-Z at the direction prompt, then fg, twice: each time the day's
    screen is drawn again with the question and the letters typed so far,
    and what is typed after it shows as it is entered."""
    folder = tempfile.mkdtemp(prefix="hexwend-editing-")
    copy_world(world, folder)
    # A shell with job control, as the referee's own.
    session.start("bash --norc --noprofile -i")
    try:
        time.sleep(0.3)
        keys(f"cd {folder} && HOME={folder} {program} --seed 11", "Enter")
        wait_for("WRITE SCREEN OUTPUT TO A FILE (Y/N) ?")
        for answer, then in (("y", "SAVE OUTPUT FILE AS"), ("trip", "HELP MENU"), ("n", "MOUNTS"),
                             ("n", "RANDOM ENTRY"), ("n", "COLUMN"), ("J1", "DIAGONAL"),
                             ("10", "DIRECTION ?")):
            keys(answer, "Enter")
            wait_for(then)
        for typed, shown in (("s", "DIRECTION ? s"), ("x", "DIRECTION ? sx")):
            keys(typed)
            wait_for(shown)
            session.tmux("send-keys", "-t", session.name, "C-z")
            wait_for("Stopped")
            keys("fg", "Enter")
            rows = wait_for(shown)
            time.sleep(0.2)
            rows = session.screen()
            check(any(row.startswith("Vertical:J 1") for row in rows),
                  f"the day drawn again after fg: {rows}")
            line = [row for row in rows if row.startswith("DIRECTION ?")]
            check(line == [shown], f"the question and the typing once after fg: {line}")
        # Back over the x, a w: the screen shows what the game takes.
        keys("BSpace", "w")
        rows = wait_for("DIRECTION ? sw")
        check([row for row in rows if row.startswith("DIRECTION ?")] == ["DIRECTION ? sw"],
              f"typing after fg shows as entered: {rows}")
        keys("Enter")
        wait_for("JDAY= 2")
        wait_for("DIRECTION ?")
        keys("?", "Enter")
        wait_for("15")
        time.sleep(0.2)
        keys("15", "Enter")
        time.sleep(0.5)
        with open(os.path.join(folder, "trip.txt"), "rb") as transcript:
            directions = [row for row in transcript.read().decode("latin-1").split("\r\n")
                          if row.startswith("Direction:")]
        check(directions[:1] == ["Direction: SW"], f"the direction taken: {directions}")
    finally:
        session.kill()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    program, source_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    folder = tempfile.mkdtemp(prefix="hexwend-editing-")
    world = os.path.join(source_dir, "tests", "worlds", "tiny")
    copy_world(world, folder)
    # A home of its own: no ~/.editrc of the machine's changes the keys.
    session.start(f"cd {folder} && HOME={folder} {program} --seed 11; echo EXIT=$?; sleep 60")
    try:
        wait_for("WRITE SCREEN OUTPUT TO A FILE (Y/N) ?")
        keys("y", "Enter")
        wait_for("SAVE OUTPUT FILE AS:?")
        # "trpx": back over the x, mend "rp" into "i", then End and a "p".
        keys("trpx", "Left", "BSpace", "BSpace", "i", "End", "BSpace", "p")
        rows = wait_for("SAVE OUTPUT FILE AS:? tip")
        check("SAVE OUTPUT FILE AS:? tip" in rows, f"file name as typed: {rows}")
        keys("Enter")
        for answer, then in (("n", "MOUNTS"), ("n", "RANDOM ENTRY"), ("n", "COLUMN"),
                             ("J1", "DIAGONAL"), ("10", "DIRECTION ?")):
            keys(answer, "Enter")
            wait_for(then)
        # "mw", then Left, Backspace over the m, and an n: "nw".
        keys("mw", "Left", "BSpace", "n")
        rows = wait_for("DIRECTION ? nw")
        check(rows[-2].startswith("DIRECTION ? nw") or "DIRECTION ? nw" in rows,
              f"mended direction on the screen: {rows}")
        keys("Enter")
        wait_for("JDAY= 2")
        rows = wait_for("DIRECTION ?")
        keys("Up")
        rows = wait_for("DIRECTION ? nw")
        line = next(row for row in rows if row.startswith("DIRECTION ?"))
        check(line.rstrip() == "DIRECTION ? nw", f"recalled direction: {line!r}")
        # The recalled answer is typed on the same row the question was on.
        check(sum(row.startswith("DIRECTION ?") for row in rows) == 1, f"one question: {rows}")
        keys("Enter")
        wait_for("JDAY= 3")
        wait_for("DIRECTION ?")
        # F5 sends an escape sequence that edits nothing; then the help menu.
        keys("F5", "?", "Enter")
        wait_for("15")
        time.sleep(0.2)
        keys("15", "Enter")
        rows = wait_for("EXIT=")
        check("EXIT=0" in rows, f"quit through the menu: {rows}")
        for row in rows:
            check(len(row) <= 80, f"line past column 80: {row!r}")

        with open(os.path.join(folder, "tip.txt"), "rb") as transcript:
            text = transcript.read().decode("latin-1")
        directions = [row for row in text.split("\r\n") if row.startswith("Direction:")]
        check(directions[:2] == ["Direction: NW", "Direction: NW"],
              f"the transcript's directions: {directions}")
        check("\x1b" not in text and "~" not in text, "no escape sequence in the transcript")
        check(not os.path.exists(os.path.join(folder, "trpx.txt")), "only the mended name was used")
    finally:
        session.kill()
        shutil.rmtree(folder, ignore_errors=True)
    check_stop_and_continue(program, world)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
