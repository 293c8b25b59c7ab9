#!/usr/bin/env python3
"""Plays three days in a real terminal (tmux) and, at the third direction
prompt, stops the game with each signal a referee's table can send: Ctrl-C
typed at the keyboard, SIGTERM, SIGHUP (the terminal closed, both by a kill
and by closing the tmux window, when the game may meet the end of its input
first), SIGPIPE and kill -9. After each it checks
the exit status (128 + the signal's number), the one line on standard error
where the game handles the signal, that the transcript holds all three days
as they were shown, and that loading AUTOSAVE through the help menu asks the
third day's direction again and, after a stay, plays the next day in the
third day's hex. Last, SIGTERM is sent
while the game is busy between questions.

    signals_test.py PROGRAM SOURCE_DIR
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from tmux_session import Checks, Session
from world_files import copy_world

session = Session("hexwend-signals-test")
checks = Checks()
check = checks.check


def wait_for_file(path, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(path) and os.path.getsize(path) > 0:
            with open(path) as f:
                return f.read()
        time.sleep(0.05)
    raise AssertionError(f"{path} was never written")


def start(folder, program, keys):
    """Starts the game in a fresh 80 x 25 window. The shell around it keeps
    the game's exit status and standard error; it ignores none of the signals
    (a trap is reset when the game is exec'd), it only outlives them."""
    script = os.path.join(folder, "run.sh")
    with open(script, "w") as f:
        f.write("#!/bin/bash\n"
                "trap : INT TERM PIPE\n"
                # As a login shell does, a hang-up is passed on to the game.
                "trap 'kill -HUP $(cat pid)' HUP\n"
                f"cd {folder}\n"
                f"bash -c 'echo $$ > pid; exec \"$0\" --seed 11' {program} 2> stderr.txt\n"
                "echo $? > status.txt\n"
                "sleep 60\n")
    os.chmod(script, 0o755)
    for name in ("pid", "status.txt", "stderr.txt"):
        if os.path.exists(os.path.join(folder, name)):
            os.remove(os.path.join(folder, name))
    session.start(script)
    for line, wait in keys:
        session.type_line(line, wait)
    return int(wait_for_file(os.path.join(folder, "pid")))


def position_line():
    return next(row for row in session.screen() if row.startswith("Vertical:"))


def play_and_stop(folder, program, name, how, number):
    keys = [("y", "SAVE OUTPUT FILE AS"), ("trip", "HELP MENU"), ("n", "MOUNTS"),
            ("n", "RANDOM ENTRY"), ("n", "COLUMN"), ("J1", "DIAGONAL"), ("10", "JDAY= 1 "),
            ("S", "JDAY= 2 "), ("S", "JDAY= 3 ")]
    pid = start(folder, program, keys)
    session.wait_for("DIRECTION ?")
    shown = position_line()
    if how == "keys":
        session.tmux("send-keys", "-t", session.name, "C-c")
    elif how == "window":
        # Closing the window hangs the terminal up: the game gets SIGHUP.
        session.tmux("kill-window", "-t", session.name)
    else:
        os.kill(pid, number)
    status = wait_for_file(os.path.join(folder, "status.txt")).strip()
    with open(os.path.join(folder, "stderr.txt")) as f:
        stderr = f.read()
    if how == "window" and status == "0":
        # The closed terminal ends the game's input: whichever of the end of
        # input and the hang-up signal it meets first ends the run cleanly.
        check(stderr == "", f"{name}: standard error {stderr!r} after the end of input")
        return shown
    check(status == str(128 + number), f"{name}: exit status {status}, not {128 + number}")
    if number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        expected = f"hexwend: stopped by {signal.Signals(number).name}\n"
        check(stderr == expected, f"{name}: standard error {stderr!r}, not {expected!r}")
    session.kill()
    return shown


def check_transcript(folder, name):
    with open(os.path.join(folder, "trip.txt"), newline="") as f:
        text = f.read()
    days = text.split("=========================================\r\n")
    check(len(days) == 3, f"{name}: {len(days) - 1} days closed in the transcript, not 2")
    check(text.count("YEAR: ") == 3, f"{name}: {text.count('YEAR: ')} days begun, not 3")
    check(text.count("ENCOUNTERS: ") == 3, f"{name}: {text.count('ENCOUNTERS: ')} days shown whole")
    check(re.search(r"ENCOUNTERS: +\d+ \r\n$", text) is not None,
          f"{name}: the third day does not end the file whole: {text[-80:]!r}")


def check_resume(folder, program, name, shown):
    keys = [("n", "HELP MENU"), ("y", "15 QUIT"), ("9", "LOAD GAME"), ("AUTOSAVE", "15 QUIT"),
            ("14", "DIRECTION ?")]
    start(folder, program, keys)
    # The third day was shown and its direction never given: it is asked
    # again, and the day is not played again.
    check(any(row.startswith("Journey resumed at J 1, diagonal ") for row in session.screen()),
          f"{name}: the resumed journey does not ask the last day's direction")
    session.type_line("H", "JDAY= 4 ")
    rows = session.screen()
    check(any("JDAY= 4 " in row for row in rows), f"{name}: the resumed journey is not on day 4")
    check(position_line() == shown, f"{name}: resumed at {position_line()!r}, not {shown!r}")
    session.kill()


def stop_while_busy(program, world):
    """SIGTERM while the game is busy between questions (answers from a file,
    so it never waits): it stops at its next question with the same line and
    status, the days it showed whole in the transcript and the last of them in
    the autosave."""
    folder = tempfile.mkdtemp(prefix="hexwend-signals-")
    try:
        copy_world(world, folder)
        keys = os.path.join(folder, "keys")
        with open(keys, "w") as f:
            f.write("y\ntrip\nn\nn\ny\n?\n3\n30000\n4\n30000\n14\n" + "N\nS\n" * 50000)
        with open(keys) as typed:
            game = subprocess.Popen([program, "--seed", "11"], cwd=folder, stdin=typed,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            # The signal comes once two days are shown whole, however slowly
            # a loaded machine or a sanitizer build plays them.
            transcript = os.path.join(folder, "trip.txt")
            deadline = time.time() + 30
            while time.time() < deadline and game.poll() is None:
                if os.path.exists(transcript):
                    with open(transcript, newline="") as f:
                        if f.read().count("ENCOUNTERS: ") >= 2:
                            break
                time.sleep(0.02)
            game.send_signal(signal.SIGTERM)
            stderr = game.stderr.read().decode()
            status = game.wait(timeout=10)
        check(status == 128 + signal.SIGTERM, f"while busy: exit status {status}")
        check(stderr == "hexwend: stopped by SIGTERM\n", f"while busy: standard error {stderr!r}")
        with open(os.path.join(folder, "trip.txt"), newline="") as f:
            text = f.read()
        days = text.count("YEAR: ")
        check(days > 1 and text.count("ENCOUNTERS: ") == days and
              re.search(r"ENCOUNTERS: +\d+ \r\n$", text) is not None,
              f"while busy: {days} days begun, the end {text[-80:]!r}")
        last = re.findall(r"Numeric Vertical= (\d+)   Horizontal= (\d+)", text)[-1]
        with open(os.path.join(folder, "AUTOSAVE.GAM")) as f:
            saved = f.read().split(",")[:2]
        check(saved == list(last), f"while busy: autosave at {saved}, the last day shown at {last}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    program, source_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    world = os.path.join(source_dir, "tests", "worlds", "tiny")
    cases = [("Ctrl-C", "keys", signal.SIGINT), ("SIGTERM", "kill", signal.SIGTERM),
             ("SIGHUP", "kill", signal.SIGHUP), ("closed window", "window", signal.SIGHUP),
             ("SIGPIPE", "kill", signal.SIGPIPE), ("kill -9", "kill", signal.SIGKILL)]
    for name, how, number in cases:
        folder = tempfile.mkdtemp(prefix="hexwend-signals-")
        try:
            copy_world(world, folder)
            shown = play_and_stop(folder, program, name, how, number)
            check_transcript(folder, name)
            check_resume(folder, program, name, shown)
        except AssertionError as error:
            checks.failures.append(f"{name}: {error}")
        finally:
            session.kill()
            shutil.rmtree(folder, ignore_errors=True)
    stop_while_busy(program, world)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
