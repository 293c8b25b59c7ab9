#!/usr/bin/env python3
"""Plays one scripted journey through the real program and compares what it
wrote with the reviewed golden files beside the script.

A journey is tests/journeys/NAME.keys: header lines '# world: DIR' (a folder
under the source tree holding MAP.DAT, terrain.dat and MODULES.DAT), '# seed: N',
optionally '# also: FILE ...' for more files of the world to play with (such as
ENCOUNTERS.DAT, WORLD.DAT or EVENTS.DAT; without it the world is played without them) and '# options:
...' for more options of the program, then the typed lines. A line
'--- next run ---' starts another run of the program in the same folder. The
program's standard output of each run is compared with NAME.out and
the files it writes (transcripts, saved games) with NAME.files, a listing of
each file's name and contents. The journey log written beside a transcript
(NAME.jsonl) is left out of the listing and checked against the transcript
instead: every line is a JSON object of a known version, each run adds one
session_start and one session_end, and the days it logs stand where the
transcript's position lines put the party.

    run_journey.py PROGRAM SOURCE_DIR NAME            check one journey
    run_journey.py PROGRAM SOURCE_DIR NAME --update   rewrite its golden files
"""
import difflib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The world's description (WORLD.DAT) and dated events (EVENTS.DAT) are
# played only when a journey names them with '# also:', so that a world that
# gains them keeps its older journeys as they were recorded.
WORLD_FILES = ("MAP.DAT", "terrain.dat", "MODULES.DAT")
RUN_BREAK = "--- next run ---"
LOG_VERSION = 1
POSITION = re.compile(r"^Vertical:.*Numeric Vertical=\s*(-?[0-9.]+)\s+Horizontal=\s*(-?[0-9.]+)")


def read_journey(path):
    header = {}
    runs = [[]]
    with open(path, encoding="utf-8") as journey:
        for line in journey.read().split("\n"):
            if line.startswith("# ") and ":" in line and not any(runs[0]) and len(runs) == 1:
                key, value = line[2:].split(":", 1)
                header[key.strip()] = value.strip()
            elif line == RUN_BREAK:
                runs.append([])
            else:
                runs[-1].append(line)
    # The file's last line end is not a typed line.
    if runs[-1] and runs[-1][-1] == "":
        runs[-1].pop()
    return header, runs


def play(program, source_dir, header, runs):
    folder = tempfile.mkdtemp(prefix="hexwend-journey-")
    try:
        world = os.path.join(source_dir, header["world"])
        for name in WORLD_FILES + tuple(header.get("also", "").split()):
            if os.path.exists(os.path.join(world, name)):
                shutil.copy(os.path.join(world, name), folder)
        output = []
        for number, keys in enumerate(runs, start=1):
            typed = "".join(line + "\n" for line in keys)
            result = subprocess.run(
                [program, "--seed", header.get("seed", "1"), *header.get("options", "").split()],
                input=typed.encode("latin-1"), capture_output=True, cwd=folder, timeout=60)
            output.append(f"=== run {number}: exit status {result.returncode}\n")
            output.append(result.stdout.decode("latin-1"))
            if result.stderr:
                output.append("=== standard error\n" + result.stderr.decode("latin-1"))
        files = []
        problems = check_journey_logs(folder, len(runs))
        for name in sorted(os.listdir(folder)):
            if name in WORLD_FILES or name in header.get("also", "").split() or name.endswith(".jsonl"):
                continue
            with open(os.path.join(folder, name), "rb") as written:
                contents = written.read().decode("latin-1").replace("\r\n", "<CRLF>\n")
            files.append(f"=== {name}\n{contents}")
        return "".join(output), "".join(files), problems
    finally:
        shutil.rmtree(folder)


def check_journey_logs(folder, runs):
    """What is wrong with the journey logs beside the transcripts of a folder."""
    problems = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".jsonl"):
            continue
        lines = []
        with open(os.path.join(folder, name), encoding="utf-8") as log:
            for number, text in enumerate(log, start=1):
                try:
                    line = json.loads(text)
                except ValueError as error:
                    problems.append(f"{name}:{number}: not JSON ({error})")
                    continue
                if not isinstance(line, dict) or line.get("version") != LOG_VERSION:
                    problems.append(f"{name}:{number}: no version {LOG_VERSION} field")
                    continue
                lines.append(line)
        types = [line.get("type") for line in lines]
        # A run writes the log only when it keeps a transcript (or is given
        # --log), so a log holds one session for each such run, at most one a run.
        starts, ends = types.count("session_start"), types.count("session_end")
        if not 1 <= starts <= runs or starts != ends:
            problems.append(f"{name}: {starts} session_start and {ends} session_end lines"
                            f" for {runs} runs")
        transcript = os.path.join(folder, name[:-len(".jsonl")] + ".txt")
        if not os.path.exists(transcript):
            continue
        with open(transcript, encoding="latin-1") as text:
            shown = [(float(m.group(1)), float(m.group(2)))
                     for m in map(POSITION.match, text.read().splitlines()) if m]
        logged = [(float(line["column"]), float(line["diagonal"]))
                  for line in lines if line.get("type") == "day"]
        if shown != logged:
            problems.append(f"{name}: the days logged {logged} are not the transcript's {shown}")
    return problems


def compare(label, expected_path, actual):
    with open(expected_path, encoding="latin-1", newline="") as golden:
        expected = golden.read()
    if expected == actual:
        return True
    sys.stdout.writelines(difflib.unified_diff(
        expected.splitlines(True), actual.splitlines(True), f"{label} (golden)", f"{label} (now)"))
    return False


def main():
    program, source_dir, name = sys.argv[1:4]
    program = os.path.abspath(program)
    update = "--update" in sys.argv[4:]
    base = os.path.join(source_dir, "tests", "journeys", name)
    header, runs = read_journey(base + ".keys")
    output, files, problems = play(program, source_dir, header, runs)
    if update:
        for suffix, text in ((".out", output), (".files", files)):
            with open(base + suffix, "w", encoding="latin-1", newline="") as golden:
                golden.write(text)
        print(f"updated {name}.out and {name}.files")
        return 0
    same = compare(name + ".out", base + ".out", output)
    same = compare(name + ".files", base + ".files", files) and same
    for problem in problems:
        print(problem)
    same = same and not problems
    if not same:
        print(f"\n{name}: the journey differs from its golden files; if the change is "
              "intended, regenerate them with tests/update_journeys and read the diff")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
