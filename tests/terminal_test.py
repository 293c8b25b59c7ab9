#!/usr/bin/env python3
"""Plays the first day of a journey in a real 80 x 25 terminal (tmux), typing
with send-keys, and checks the screen as the referee sees it, attributes and
all (capture-pane -e): the title rows and columns, the report's tab columns,
reverse video for a marked hex and for rain, the blinking word ENCOUNTERS, and
that no line runs past column 80 (a longer one would wrap onto the next row).
Then a first day in the sample world with its encounter tables and --explain:
the explanation stands on the row under TRAVEL, the encounters drawn on the
rows under ENCOUNTERS, and nothing wraps.

    terminal_test.py PROGRAM SOURCE_DIR
"""
import os
import re
import shutil
import sys
import tempfile

from tmux_session import Checks, Session
from world_files import PLAYED_FILES, copy_world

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
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
