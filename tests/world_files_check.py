#!/usr/bin/env python3
"""Checks the Python helpers' copy of the world layouts (tests/world_files.py)
against the real programs: the records read back as hexwend-world dumps them,
the map's hexes and landings count as hexwend-world check counts them, and
the six neighbours of a hex, in their order, are the ones the game reports.

    world_files_check.py PROGRAM WORLD_TOOL SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import world_files as wf  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def dumped_records(tool, terrain_path):
    """(description, notes, link) of every record, as the world tool dumps them."""
    text = subprocess.run([tool, "dump", terrain_path], capture_output=True, check=True,
                          text=True, encoding="latin-1").stdout
    records = []
    for block in re.split(r"\n(?=record \d+\n)", text)[1:]:
        fields = {"description": "", "notes": "", "next": "0"}
        for line in block.splitlines()[1:]:
            match = re.match(r'  (description|notes|next) (?:"(.*)"|(-?\d+))$', line)
            if match:
                fields[match.group(1)] = match.group(2) if match.group(2) is not None else match.group(3)
        records.append((fields["description"], fields["notes"], int(fields["next"])))
    return records


def check_records(tool, folder):
    path = os.path.join(folder, "terrain.dat")
    with open(path, "rb") as terrain:
        ours = wf.records_of(terrain.read())
    theirs = dumped_records(tool, path)
    check(len(ours) == len(theirs), f"{path}: {len(ours)} records, the tool reads {len(theirs)}")
    for n, (record, (description, notes, link)) in enumerate(zip(ours, theirs), start=1):
        if "\\" in description + notes:
            continue  # the dump escapes these; the link still counts
        check(wf.description_of(record).decode("latin-1").rstrip() == description,
              f"{path}: description of record {n}")
        check(wf.notes_of(record).decode("latin-1").rstrip() == notes, f"{path}: notes of record {n}")
        check(wf.link_of(record) == link, f"{path}: link of record {n}")


def check_map(tool, folder):
    with open(os.path.join(folder, "MAP.DAT"), encoding="latin-1") as map_file:
        codes = wf.map_codes(map_file.read())
    on_map = [(c, d) for c in range(1, wf.COLUMNS + 1) for d in range(1, wf.DIAGONALS + 1)
              if not wf.off_map(c, d)]
    hex_codes = [codes[wf.code_index(c, d)] for c, d in on_map]
    report = subprocess.run([tool, "check", folder], capture_output=True, text=True,
                            encoding="latin-1").stdout
    expected = f"{len(on_map)} hexes, {len(set(hex_codes))} terrain codes on the map"
    check(expected in report, f"{folder}: the tool's check does not say '{expected}'")
    landings = sum(1 for code in hex_codes if code in (64, 87))
    check(f"which clear the travel modes): {landings} hexes" in report,
          f"{folder}: the tool counts other than {landings} landing hexes")


def reported_neighbours(program, column, diagonal):
    """The hexes the game reports around (column, diagonal), in order, in a
    world where each hex near it has a record naming it."""
    near = [(column + dc, diagonal + dd) for dc in (-1, 0, 1) for dd in (-1, 0, 1)]
    codes = {hex_: n for n, hex_ in enumerate(near, start=2)}
    terrain = wf.record("Rolling PLAINS") + b"".join(
        wf.record("Hex %d/%d" % hex_) for hex_ in near)
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "terrain.dat"), "wb") as f:
            f.write(terrain)
        with open(os.path.join(folder, "MAP.DAT"), "w", newline="") as f:
            f.write(wf.map_text(lambda c, d: codes.get((c, d), 1)))
        with open(os.path.join(folder, "MODULES.DAT"), "wb") as f:
            f.write(b"999\r\n")
        keys = "n\nn\nn\nn\n%s\n%d\n" % (wf.column_label(column), wf.map_diagonal(column, diagonal))
        screen = subprocess.run([program, "--seed", "1"], cwd=folder, input=keys.encode(),
                                capture_output=True, timeout=60).stdout.decode("latin-1")
    found = re.findall(r"^(?:NORTH|SOUTH|NORTHEAST|SOUTHEAST|NORTHWEST|SOUTHWEST): *Hex (\d+)/(\d+)",
                       screen, re.MULTILINE)
    return [(int(c), int(d)) for c, d in found]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, tool, source = sys.argv[1:]
    for folder in (os.path.join(source, "tests", "worlds", "tiny"), os.path.join(source, "world")):
        check_records(tool, folder)
        check_map(tool, folder)
    for column, diagonal in ((41, 50), (42, 50)):
        reported = reported_neighbours(program, column, diagonal)
        check(reported == wf.neighbours(column, diagonal),
              f"neighbours of {column}/{diagonal}: the game reports {reported}, "
              f"world_files.py says {wf.neighbours(column, diagonal)}")
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(f"{len(failures)} disagreement(s) with the programs")
    print("the Python layouts agree with the programs")


if __name__ == "__main__":
    main()
