#!/usr/bin/env python3
"""Plays the first day of a journey in a real 80 x 25 terminal (tmux), typing
with send-keys, and checks the screen as the referee sees it, attributes and
all (capture-pane -e): the title rows and columns, the report's tab columns,
reverse video for a marked hex and for rain, the blinking word ENCOUNTERS, and
that no line runs past column 80 (a longer one would wrap onto the next row).
Then a first day in the sample world with its encounter tables and --explain:
the explanation stands on the row under TRAVEL, the encounters drawn on the
rows under ENCOUNTERS, and nothing wraps. Last, a busy day in windows of
80 x 25 and 60 x 25: held a page at a time with its head in view, broken
between words at 60 columns, and drawn again when the window grows.

    terminal_test.py PROGRAM SOURCE_DIR
"""
import os
import re
import shutil
import sys
import tempfile
import time

from tmux_session import Checks, Session
from world_files import PLAYED_FILES, copy_world, map_text, record

ESC = "\x1b"
session = Session("hexwend-terminal-test")
checks = Checks()
check = checks.check
screen = session.screen


def plain(line):
    return re.sub(ESC + r"\[[0-9;]*m", "", line)


def check_explained_day(program, source_dir):
    folder = tempfile.mkdtemp(prefix="hexwend-terminal-")
    world = os.path.join(source_dir, "world")
    copy_world(world, folder, PLAYED_FILES + ("ENCOUNTERS.DAT",))
    session.start(f"cd {folder} && {program} --seed 77 --explain --no-autosave; sleep 60")
    try:
        session.wait_for("WRITE SCREEN OUTPUT TO A FILE (Y/N) ?")
        # In the great forest at Vennholt, where this seed meets two encounters.
        for line, wait in (("n", "HELP MENU"), ("n", "MOUNTS"), ("n", "RANDOM ENTRY"),
                           ("n", "COLUMN"), ("R4", "DIAGONAL"), ("77", "DIRECTION ?")):
            session.type_line(line, wait)
        coloured = screen(attributes=True)
        rows = [plain(row) for row in coloured]
        travel = next(i for i, row in enumerate(rows) if row.startswith("TRAVEL:"))
        explanation = rows[travel + 1]
        miles = rows[travel].split()[1]
        check(explanation.startswith("Travel: FORE 10") and f" = {miles} miles" in explanation,
              f"explanation under {rows[travel]!r}: {explanation!r}")
        check(rows[travel + 2].startswith("TERRAIN:"), f"nothing wrapped: {rows[travel + 2]!r}")
        encounters = next(i for i, row in enumerate(rows) if row.startswith("ENCOUNTERS"))
        check(rows[encounters].startswith("ENCOUNTERS:  2"), f"two met: {rows[encounters]!r}")
        for row in rows[encounters + 1:encounters + 3]:
            check(re.fullmatch(r"  FORE \d+: \S.*", row) is not None, f"an encounter drawn: {row!r}")
        check(rows[encounters + 3].startswith("N,S,NW,NE"), f"then the prompt: {rows[encounters + 3]!r}")
        for row in rows:
            check(len(row) <= 80, f"line past column 80: {row!r}")
    finally:
        session.kill()
        shutil.rmtree(folder, ignore_errors=True)


def write_busy_world(folder, source_dir):
    """A world where every hex is marked, with notes and a continuation that
    has notes of its own: each neighbour takes four rows, and a day runs
    past 25 rows on any screen 80 columns wide."""
    terrain = (record("Old FOREst of oak and beech, scarred by a hundred years of charcoal",
                      "Woodcutters' paths run east and west; the reeve posts bounties at the gate",
                      2)
               + record("  A hermit's hut stands by the spring, where travellers may rest",
                        "The hermit trades herbs for salt and news"))
    with open(os.path.join(folder, "terrain.dat"), "wb") as f:
        f.write(terrain)
    with open(os.path.join(folder, "MAP.DAT"), "w", newline="") as f:
        f.write(map_text(lambda column, diagonal: 1))
    shutil.copy(os.path.join(source_dir, "tests", "worlds", "tiny", "MODULES.DAT"), folder)


def check_busy_day(program, source_dir, width):
    """A busy day in a window of 25 rows: more rows than the window holds, so
    the report is held until Enter, and each page shows the head (position,
    date, weather) again at its top. At 60 columns lines break between words
    and none is padded past the window. Then the window is resized to 80 x 50
    and the day is drawn again whole, fitted to it."""
    name = f"busy day at {width} x 25"
    folder = tempfile.mkdtemp(prefix="hexwend-terminal-")
    write_busy_world(folder, source_dir)
    session.start(f"cd {folder} && {program} --seed 11 --no-autosave; sleep 60", width=width)
    try:
        session.wait_for("WRITE SCREEN OUTPUT TO A FILE (Y/N) ?")
        for line, wait in (("n", "HELP MENU"), ("n", "MOUNTS"), ("n", "RANDOM ENTRY"),
                           ("n", "COLUMN"), ("J1", "DIAGONAL")):
            session.type_line(line, wait)
        session.type_line("10", "-- More: press Enter --")
        pages = [screen()]
        while True:
            session.tmux("send-keys", "-t", session.name, "Enter")
            deadline = time.time() + 10
            while time.time() < deadline and screen() == pages[-1]:
                time.sleep(0.05)
            pages.append(screen())
            if any(row.startswith("DIRECTION ?") for row in pages[-1]) or len(pages) > 5:
                break
        shown = []
        for number, rows in enumerate(pages):
            rows = [row for row in rows if row.strip()]
            check(rows[0].startswith("Vertical:J 1") and
                  any(row.startswith("YEAR= 585") for row in rows[1:3]),
                  f"{name}: page {number + 1} begins with the head: {rows[:2]}")
            last = number + 1 == len(pages)
            check(rows[-1].startswith("DIRECTION ?") if last else rows[-1] == "-- More: press Enter --",
                  f"{name}: page {number + 1} ends with {rows[-1]!r}")
            for row in rows:
                check(len(row) <= width, f"{name}: a row past column {width}: {row!r}")
                check(row == row.rstrip(), f"{name}: a row padded with spaces: {row!r}")
            shown += [row for row in rows if not row.startswith("-- More")]
        check(2 <= len(pages) <= 4, f"{name}: {len(pages)} pages")
        text = "\n".join(shown)
        for label in ("TERRAIN:", "NORTH:", "SOUTH:", "NORTHEAST:", "SOUTHEAST:", "NORTHWEST:",
                      "SOUTHWEST:", "ENCOUNTERS:"):
            count = sum(row.startswith(label) for row in shown)
            check(count == 1, f"{name}: {label!r} shown {count} times")
        check(text.count("The hermit trades herbs") == 7, f"{name}: every notes line shown once")
        if width < 80:
            words = set("Old FOREst of oak and beech, scarred by a hundred years of charcoal".split())
            for row in shown:
                if row.startswith("NORTH:"):
                    check(all(word in words for word in row.split()[1:]),
                          f"{name}: a word broken: {row!r}")
            season = next(row for row in shown if row.startswith("SEASON:"))
            check("NIGHT WEATHER" not in season, f"{name}: the season line breaks between columns")
        session.resize(80, 50)
        deadline = time.time() + 10
        while time.time() < deadline and not screen()[0].startswith("Vertical:"):
            time.sleep(0.05)
        time.sleep(0.2)
        rows = [row for row in screen() if row.strip()]
        check(rows[0].startswith("Vertical:J 1") and rows[-1].startswith("DIRECTION ?"),
              f"{name}: redrawn after the resize: {rows}")
        for label in ("TERRAIN:", "NORTH:", "SOUTHWEST:", "ENCOUNTERS:"):
            check(sum(row.startswith(label) for row in rows) == 1,
                  f"{name}: the whole day in the larger window, {label!r}: {rows}")
        season = [row for row in rows if row.startswith("SEASON:")]
        check(season and "NIGHT WEATHER:" in season[0], f"{name}: one row again: {season}")
    finally:
        session.kill()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    program, source_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    folder = tempfile.mkdtemp(prefix="hexwend-terminal-")
    world = os.path.join(source_dir, "tests", "worlds", "tiny")
    copy_world(world, folder)
    session.start(f"cd {folder} && {program} --seed 11; echo \"hexwend ended: $?\"; sleep 60")
    try:
        session.wait_for("WRITE SCREEN OUTPUT TO A FILE (Y/N) ?")
        rows = screen()
        check(rows[5] == " " * 30 + "World of Vastmoor", f"title row 6: {rows[5]!r}")
        check(rows[8] == " " * 27 + "Hexwend Version 1.1", f"version row 9: {rows[8]!r}")
        check(rows[11].startswith(" " * 14) and rows[11][14] != " ", f"notice row 12: {rows[11]!r}")
        check(rows[14] == " " * 29 + "Initializing map...", f"map line: {rows[14]!r}")

        for line, wait in (("n", "HELP MENU"), ("n", "MOUNTS"), ("y", "RANDOM ENTRY"),
                           ("n", "COLUMN"), ("J1", "DIAGONAL"), ("10", "DIRECTION ?")):
            session.type_line(line, wait)
        coloured = screen(attributes=True)
        rows = [plain(row) for row in coloured]
        by_start = {row.split(":")[0]: (i, row) for i, row in enumerate(rows) if ":" in row}

        _, year = by_start["YEAR= 585  JDAY= 1    LATITUDE"]
        check(year.index("LATITUDE:") == 22 and year.index("WIND:") == 49, f"year line tabs: {year!r}")
        i, season = by_start["SEASON"]
        check(season.index("DAY WEATHER:") == 22 and season.index("NIGHT WEATHER:") == 49,
              f"season line tabs: {season!r}")
        check(f"DAY WEATHER: {ESC}[7mRain" in coloured[i], f"rain in reverse: {coloured[i]!r}")
        _, date = by_start["DATE"]
        check(date.index("DAY TEMPERATURE:") == 22 and date.index("NIGHT TEMPERATURE:") == 49,
              f"date line tabs: {date!r}")
        _, travel = by_start["TRAVEL"]
        check(travel.index("WATER:") == 22 and travel.index("FOOD:") == 49, f"travel tabs: {travel!r}")
        i, terrain = by_start["TERRAIN"]
        check(f"TERRAIN:  {ESC}[7mHarbour town of Saltmere" in coloured[i],
              f"marked hex in reverse: {coloured[i]!r}")
        check(rows[i + 2].startswith(" " * 10 + "  The guild hall"), f"continuation: {rows[i + 2]!r}")
        i, encounters = by_start["ENCOUNTERS"]
        check(coloured[i].startswith(f"{ESC}[5mENCOUNTERS{ESC}[0m") or
              coloured[i].startswith(f"{ESC}[5mENCOUNTERS{ESC}[39m"),
              f"blinking word: {coloured[i]!r}")
        check(f"{ESC}[5m" not in coloured[i].split("ENCOUNTERS", 1)[1], "only the word blinks")

        # Every neighbour line is a whole 80-column row, followed directly by
        # the next report line: nothing wrapped.
        labels = ["NORTH:", "SOUTH:", "NORTHEAST:", "SOUTHEAST:", "NORTHWEST:", "SOUTHWEST:"]
        starts = [next(i for i, row in enumerate(rows) if row.startswith(label)) for label in labels]
        check(starts == sorted(starts), f"neighbours in order: {starts}")
        for row in rows:
            check(len(row) <= 80, f"line past column 80: {row!r}")
        north = rows[starts[0]]
        check(north.startswith("NORTH:    Rolling PLAINS"), f"neighbour tab: {north!r}")
        check(rows[starts[0] + 1].startswith("SOUTH:"), "the north line did not wrap")

        # The run ends as a referee ends it, by the help menu's quit, so that
        # the program leaves by its own way out (and a coverage build counts it).
        session.type_line("?", "15 QUIT")
        session.type_line("15", "hexwend ended:")
        ended = [row for row in screen() if "hexwend ended:" in row]
        check(ended == ["hexwend ended: 0"], f"the quit ends the run with status 0: {ended!r}")
    finally:
        session.kill()
        shutil.rmtree(folder, ignore_errors=True)
    check_explained_day(program, source_dir)
    for width in (80, 60):
        check_busy_day(program, source_dir, width)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
