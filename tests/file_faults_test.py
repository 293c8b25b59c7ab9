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
import re
import select
import shutil
import signal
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

    def __init__(self, program, folder, seed="11"):
        self.process = subprocess.Popen([program, "--seed", seed], cwd=folder,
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


def day_dates(transcript):
    """The date of each report in the transcript, in order ("3 Kindlemoot")."""
    return re.findall(r"\r\nDate: +(\d+ \w+)", transcript)


def read(path):
    with open(path, newline="", encoding="latin-1") as f:
        return f.read()


def play_keys(game, keys):
    for question, line in keys:
        game.wait_for(question)
        game.answer(line)


# Journeys of the tiny world that stop at a question asked inside a day: the
# water question (seed 3, after the report is shown) and the over-water
# question (seed 5, after the move and before the next report).
STOPS = {
    "water question": ("3", [("OUTPUT TO A FILE", "y"), ("SAVE OUTPUT FILE AS", "trip"),
                             ("HELP MENU", "y"), ("15 QUIT", "3"), ("WATER TO", "2.5"),
                             ("15 QUIT", "14"), ("HELP MENU", "n"), ("MOUNTS", "n"),
                             ("RANDOM ENTRY", "y")],
                       "Days more water ?"),
    "over-water question": ("5", [("OUTPUT TO A FILE", "y"), ("SAVE OUTPUT FILE AS", "trip"),
                                  ("HELP MENU", "n"), ("MOUNTS", "y"), ("RANDOM ENTRY", "n"),
                                  ("COLUMN", "O1"), ("DIAGONAL", "30"), ("DIRECTION ?", "NE")],
                            "over water (Y/N) ?"),
}


def stop_and_resume(program, world, name, how):
    """Stops the game at a question inside a day, then loads AUTOSAVE at
    set-up: the journey must go on from the last day shown, in the hex it
    was shown in or the one it had moved to, and no day appears twice in the
    transcript."""
    seed, keys, question = STOPS[name]
    label = f"{how} at the {name}"
    folder = tempfile.mkdtemp(prefix="hexwend-faults-")
    try:
        copy_world(world, folder)
        game = Game(program, folder, seed)
        play_keys(game, keys)
        game.wait_for(question)
        shown = re.findall(r"Numeric Vertical= (\d+)   Horizontal= (\d+)", game.output)[-1]
        game.process.send_signal(signal.SIGINT if how == "Ctrl-C" else signal.SIGKILL)
        game.process.wait(timeout=10)
        days_before = day_dates(read(os.path.join(folder, "trip.txt")))
        if not os.path.exists(os.path.join(folder, "AUTOSAVE.GAM")):
            raise AssertionError(f"no autosave after {len(days_before)} days shown")
        # The saved game's own line; the lines after it are not its items.
        saved = read(os.path.join(folder, "AUTOSAVE.GAM")).split("\r\n")[0].split(",")
        if name == "over-water question":
            # The party had moved north-east from the hex last shown.
            check(saved[:2] != list(shown) and saved[-5] == '"NEXT DAY"',
                  f"{label}: the autosave {saved} is not in the hex moved to")
        else:
            check(saved[:2] == list(shown) and saved[-5] == '"AT DIRECTION"',
                  f"{label}: the autosave {saved} is not the day shown at {shown}")
        # A journey begun on day 1: the autosave is dated the day after the last shown.
        check(int(saved[3]) == len(days_before) + 1,
              f"{label}: the autosave is on day {saved[3]} after {len(days_before)} days shown")

        resumed = Game(program, folder, "17")
        play_keys(resumed, [("OUTPUT TO A FILE", "y"), ("SAVE OUTPUT FILE AS", "trip"),
                            ("HELP MENU", "y"), ("15 QUIT", "9"), ("LOAD GAME", "autosave"),
                            ("15 QUIT", "14")])
        if name == "water question":
            resumed.wait_for("Journey resumed at")
            resumed.wait_for("DIRECTION ?")
            resumed.answer("H")
        else:
            # The question that was never answered is asked again.
            resumed.wait_for(question)
            resumed.answer("y")
        resumed.wait_for("DIRECTION ?", 2 if name == "water question" else 1)
        status, _ = resumed.finish()
        days_after = day_dates(read(os.path.join(folder, "trip.txt")))
        check(days_after[:-1] == days_before and len(set(days_after)) == len(days_after),
              f"{label}: the days of the transcript {days_before} became {days_after}")
        position = re.findall(r"Numeric Vertical= (\d+)   Horizontal= (\d+)", resumed.output)[-1]
        check(list(position) == saved[:2], f"{label}: resumed at {position}, saved at {saved[:2]}")
        check(status == 0, f"{label}: the resumed game ended with status {status}")
    except AssertionError as error_seen:
        checks.failures.append(f"{label}: {error_seen}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def kill_at_random(program, world, kills=12):
    """kill -9 at random moments of a journey answered from a file, which
    never waits: the autosave never holds a day ahead of the transcript, and
    the next game in the folder removes the helper files the kills left."""
    folder = tempfile.mkdtemp(prefix="hexwend-faults-")
    try:
        copy_world(world, folder)
        keys = os.path.join(folder, "keys")
        # Water for 32,767 days (the most the help menu takes): no water
        # question takes a direction as its answer before then, so the
        # journey lasts some five times longer than the latest kill, and
        # every kill lands inside it.
        with open(keys, "w") as f:
            f.write("y\ntrip\ny\n3\n32767\n14\nn\nn\ny\n" + "N\nS\n" * 17000)
        random = __import__("random").Random(7)
        for kill in range(kills):
            for name in ("AUTOSAVE.GAM", "trip.txt", "trip.jsonl"):
                if os.path.exists(os.path.join(folder, name)):
                    os.remove(os.path.join(folder, name))
            with open(keys) as typed:
                game = subprocess.Popen([program, "--seed", str(kill)], cwd=folder, stdin=typed,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(random.uniform(0.02, 0.15))
                ended_before = game.poll()
                game.kill()
                game.wait(timeout=10)
            if ended_before is not None:
                check(False, f"kill {kill}: the journey had ended (status {ended_before}) "
                             "before the kill")
                continue
            if not os.path.exists(os.path.join(folder, "AUTOSAVE.GAM")):
                continue
            text = read(os.path.join(folder, "trip.txt"))
            session = text.rsplit("This is the beginning of file", 1)[-1]
            shown = len(day_dates(session))
            saved_day = int(read(os.path.join(folder, "AUTOSAVE.GAM")).split(",")[3])
            # Each run begins on day 1: the saved day is never past the days shown.
            check(saved_day - 1 <= shown,
                  f"kill {kill}: the autosave holds day {saved_day - 1}, {shown} days were shown")
        subprocess.run([program], cwd=folder, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        left = [name for name in os.listdir(folder) if name.startswith(".hexwend-")]
        check(left == [], f"random kills: helper files left behind: {left}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def piped_autosave(program, folder, days):
    """Plays `days` days answered from a file (nobody waits, so the autosave
    is rewritten in place) and returns the autosave and its second copy."""
    for name in ("AUTOSAVE.GAM", ".AUTOSAVE.GAM", "trip.txt"):
        if os.path.exists(os.path.join(folder, name)):
            os.remove(os.path.join(folder, name))
    answers = "y\ntrip\nn\nn\ny\n" + "NE\nSW\n" * (days // 2) + "NE\n" * (days % 2)
    subprocess.run([program, "--seed", "3"], cwd=folder, input=answers.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20, check=True)
    return read(os.path.join(folder, "AUTOSAVE.GAM")), read(os.path.join(folder, ".AUTOSAVE.GAM"))


def torn_autosave_falls_back(program, world):
    """An autosave torn while it was rewritten in place (a power cut, a kill
    in the middle of the write) is loaded from its second copy, which holds
    the day before; a whole one is loaded as it is."""
    folder = tempfile.mkdtemp(prefix="hexwend-faults-")
    try:
        copy_world(world, folder)
        texts = [piped_autosave(program, folder, days) for days in range(2, 9)]
        for first, second in texts:
            check(first == second and '\r\n"CHECK",' in first,
                  f"torn autosave: after a whole run the two copies differ:\n{first!r}\n{second!r}")
        position = lambda text: text.split(",")[:2]
        # A day and the next one in another hex, so that the load shows which was read.
        day, later = next((a[0], b[0]) for a, b in zip(texts, texts[1:])
                          if position(a[0]) != position(b[0]))
        half = len(later) // 2
        cases = (("the next day half written over it", later[:half] + day[half:]),
                 ("half of the next day's bytes never written",
                  later[:half] + "\0" * (len(later) - half)),
                 ("whole", later))
        for what, first in cases:
            with open(os.path.join(folder, "AUTOSAVE.GAM"), "w", newline="") as f:
                f.write(first)
            with open(os.path.join(folder, ".AUTOSAVE.GAM"), "w", newline="") as f:
                f.write(day)
            resumed = Game(program, folder, "17")
            play_keys(resumed, [("OUTPUT TO A FILE", "n"), ("HELP MENU", "y"), ("15 QUIT", "9"),
                                ("LOAD GAME", "AUTOSAVE"), ("15 QUIT", "14")])
            resumed.wait_for("Journey resumed at")
            resumed.wait_for("DIRECTION ?")
            resumed.answer("H")
            resumed.wait_for("DIRECTION ?", 2)
            status, _ = resumed.finish()
            shown = re.findall(r"Numeric Vertical= (\d+)   Horizontal= (\d+)", resumed.output)[-1]
            wanted = position(later if what == "whole" else day)
            check(list(shown) == wanted and status == 0,
                  f"torn autosave, {what}: resumed at {shown} (status {status}), not at {wanted}")
    except AssertionError as error_seen:
        checks.failures.append(f"torn autosave: {error_seen}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def second_game_refused(program, world):
    """A second game in a folder whose game is still running is refused with
    one line, and writes nothing there."""
    folder = tempfile.mkdtemp(prefix="hexwend-faults-")
    try:
        copy_world(world, folder)
        first = Game(program, folder)
        first.wait_for("OUTPUT TO A FILE")
        before = sorted(os.listdir(folder))
        second = subprocess.run([program, "--seed", "2"], cwd=folder, input=b"n\nn\nn\ny\nS\n",
                                capture_output=True, timeout=10)
        lines = second.stderr.decode().splitlines()
        check(second.returncode == 1 and len(lines) == 1 and "another game" in lines[0],
              f"second game: status {second.returncode}, standard error {lines}")
        check(sorted(os.listdir(folder)) == before, "second game: it wrote into the folder")
        first.finish()
        after = subprocess.run([program, "--seed", "2"], cwd=folder, input=b"n\nn\nn\ny\n",
                               capture_output=True, timeout=10)
        check(after.returncode == 0, f"a game after the first ended: status {after.returncode}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def game_saved_over_autosave(program, world):
    """A game saved as AUTOSAVE through the help menu, in a journey answered
    from a file (the autosave is rewritten in place there): the days after it
    still reach the autosave under its name, and the run ends with the last
    day shown in it and in its second copy."""
    folder = tempfile.mkdtemp(prefix="hexwend-faults-")
    try:
        copy_world(world, folder)
        answers = ("y\ntrip\nn\nn\ny\n" + "NE\nSW\n" * 3 + "?\n8\nAUTOSAVE\n14\n" +
                   "NE\n" * 4)
        subprocess.run([program, "--seed", "3"], cwd=folder, input=answers.encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20,
                       check=True)
        text = read(os.path.join(folder, "trip.txt"))
        last = re.findall(r"Numeric Vertical= (\d+)   Horizontal= (\d+)", text)[-1]
        first = re.findall(r"Numeric Vertical= (\d+)   Horizontal= (\d+)", text)[0]
        check(last != first, f"saved over the autosave: the party never left {first}")
        autosave = read(os.path.join(folder, "AUTOSAVE.GAM"))
        second = read(os.path.join(folder, ".AUTOSAVE.GAM"))
        check(autosave.split(",")[:2] == list(last) and '\r\n"CHECK",' in autosave,
              f"saved over the autosave: it holds {autosave[:60]!r}, the last day shown is at {last}")
        check(second == autosave, "saved over the autosave: its second copy differs from it")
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
    for name in STOPS:
        for how in ("Ctrl-C", "kill -9"):
            stop_and_resume(program, world, name, how)
    kill_at_random(program, world)
    torn_autosave_falls_back(program, world)
    game_saved_over_autosave(program, world)
    second_game_refused(program, world)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
