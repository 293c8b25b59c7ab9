#!/usr/bin/env python3
"""Starts the real program on broken worlds and checks that each is refused
the way a referee can act on: a non-zero exit, one short line on standard
error that names the broken file, nothing from a sanitizer or a crash, and no
hang. The worlds are the tiny test world with one file spoiled: a truncated
terrain.dat, a map with letters, huge numbers or fractions in it, files of NUL
bytes, an empty or missing file, encounter tables (ENCOUNTERS.DAT) that are
broken, huge, a folder or a pipe, a world description (WORLD.DAT) that is
broken, too large, a folder or a pipe, and names that lead to no regular
file: a pipe with no writer, the endless device /dev/zero, a folder, and a
sparse file of 2 GiB. Nothing is typed: a refused world must stop before its
first question.

The hooks file is read only when a job offer is due, so a hooks file that is
a pipe, a device or a folder is met in play: the offer says why there is none
in one line and the game goes on. A terrain file padded to 2 GiB after its
records plays: only the records a code can name are read.

When the world tool is given, its check of each broken world must also end
with exit status 1 and name the broken file, without a crash or a hang.

Continuation records that link in a loop are not refused: a hex shows its
record and one continuation, and the second link is only tested against 0,
so such a world plays. It is started and played for a few days, and must end
normally at the quit of the help menu.

    malformed_worlds.py PROGRAM SOURCE_DIR [WORLD_TOOL]
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from world_files import DIAGONALS, RECORD_LENGTH as RECORD, record  # noqa: E402
import world_files  # noqa: E402

WORLD_FILES = ("MAP.DAT", "terrain.dat", "MODULES.DAT")
TIMEOUT = 60
CRASH_WORDS = ("Sanitizer", "runtime error", "terminate called", "Segmentation fault",
               "Aborted", "core dumped", "std::")

failures = []


def check(condition, name, message):
    if not condition:
        failures.append(f"{name}: {message}")
    return condition


def map_text(code_at):
    return world_files.map_text(code_at).encode("ascii")


def change_value(map_bytes, index, value):
    """The map with its value number `index` (from 0) written as `value`."""
    lines = map_bytes.decode("ascii").split("\r\n")
    column, diagonal = divmod(index, DIAGONALS)
    values = lines[column].split(",")
    values[diagonal] = value
    lines[column] = ",".join(values)
    return "\r\n".join(lines).encode("latin-1")


# Stand-ins for a file's contents: the name is made a named pipe, a link to
# the endless device, or a folder.
PIPE, DEVICE, FOLDER = "a pipe", "/dev/zero", "a folder"


def sparse(head, size=1 << 31):
    """A file of `size` bytes that begins with head and holds nothing else."""
    return ("sparse", head, size)


def refused_worlds(tiny):
    """Each case: its name, the files it replaces (None removes one), and the
    file its message must name."""
    terrain = tiny["terrain.dat"]
    plain_map = tiny["MAP.DAT"]
    return [
        ("truncated terrain.dat", {"terrain.dat": terrain[:RECORD * 3 + 77]}, "terrain.dat"),
        ("terrain.dat short of the codes on the map", {"terrain.dat": terrain[:RECORD * 4]},
         "terrain.dat"),
        ("empty terrain.dat", {"terrain.dat": b""}, "terrain.dat"),
        ("NUL bytes as terrain.dat", {"terrain.dat": bytes(4096)}, "terrain.dat"),
        ("missing terrain.dat", {"terrain.dat": None}, "terrain.dat"),
        ("a link past the last record",
         {"terrain.dat": terrain[:RECORD] + record(b"Town", b"", 400) + terrain[RECORD * 2:]},
         "MAP.DAT"),
        ("a map with a letter", {"MAP.DAT": change_value(plain_map, 500, "x")}, "MAP.DAT"),
        ("a map of words", {"MAP.DAT": b"PLAINS HILLS FOREST\r\n" * 20}, "MAP.DAT"),
        ("a map with a huge number", {"MAP.DAT": change_value(plain_map, 9000, "99999")},
         "MAP.DAT"),
        ("a map with an endless number",
         {"MAP.DAT": change_value(plain_map, 70, "9" * 5000)}, "MAP.DAT"),
        ("a map with an overflowing exponent",
         {"MAP.DAT": change_value(plain_map, 71, "1E400")}, "MAP.DAT"),
        ("a map with a fraction", {"MAP.DAT": change_value(plain_map, 3, "2.5")}, "MAP.DAT"),
        ("a map with code 0", {"MAP.DAT": change_value(plain_map, 0, "0")}, "MAP.DAT"),
        ("a map with a negative code", {"MAP.DAT": change_value(plain_map, 98, "-7")},
         "MAP.DAT"),
        ("a map with a code past the terrain file",
         {"MAP.DAT": change_value(plain_map, 1000, "32767")}, "MAP.DAT"),
        ("truncated MAP.DAT", {"MAP.DAT": plain_map[:len(plain_map) // 3]}, "MAP.DAT"),
        ("NUL bytes as MAP.DAT", {"MAP.DAT": bytes(4096)}, "MAP.DAT"),
        ("a megabyte of one letter as MAP.DAT", {"MAP.DAT": b"x" * (1 << 20)}, "MAP.DAT"),
        ("empty MAP.DAT", {"MAP.DAT": b""}, "MAP.DAT"),
        ("missing MAP.DAT", {"MAP.DAT": None}, "MAP.DAT"),
        *[(f"{what} as {file_name}", {file_name: what}, file_name)
          for file_name in ("MAP.DAT", "terrain.dat") for what in (PIPE, DEVICE, FOLDER)],
        ("a sparse MAP.DAT of 2 GiB", {"MAP.DAT": sparse(plain_map)}, "MAP.DAT"),
        ("a terrain.dat of 2 GiB, not whole records", {"terrain.dat": sparse(terrain)},
         "terrain.dat"),
        ("an encounter table with a gap",
         {"ENCOUNTERS.DAT": b"table PLAI d6\r\n1-3 Aurochs (2d6)\r\n5-6 Centaurs\r\n"},
         "ENCOUNTERS.DAT"),
        ("an encounter table for no keyword",
         {"ENCOUNTERS.DAT": b"table PLAINS\r\n1 Aurochs\r\n"}, "ENCOUNTERS.DAT"),
        ("NUL bytes as ENCOUNTERS.DAT", {"ENCOUNTERS.DAT": bytes(4096)}, "ENCOUNTERS.DAT"),
        ("a megabyte of one letter as ENCOUNTERS.DAT", {"ENCOUNTERS.DAT": b"x" * (1 << 20)},
         "ENCOUNTERS.DAT"),
        ("an empty ENCOUNTERS.DAT", {"ENCOUNTERS.DAT": b""}, "ENCOUNTERS.DAT"),
        ("a folder as ENCOUNTERS.DAT", {"ENCOUNTERS.DAT": FOLDER}, "ENCOUNTERS.DAT"),
        ("a pipe as ENCOUNTERS.DAT", {"ENCOUNTERS.DAT": PIPE}, "ENCOUNTERS.DAT"),
        ("an unknown key in WORLD.DAT", {"WORLD.DAT": b"name = Tern\ncolour = red\n"},
         "WORLD.DAT"),
        ("a name too long for the title", {"WORLD.DAT": b"name = " + b"N" * 60 + b"\n"},
         "WORLD.DAT"),
        ("an example hex at sea", {"WORLD.DAT": b"example = L1 16\n"}, "WORLD.DAT"),
        ("NUL bytes as WORLD.DAT", {"WORLD.DAT": bytes(4096)}, "WORLD.DAT"),
        ("a megabyte as WORLD.DAT", {"WORLD.DAT": b"# a note\n" * (1 << 17)}, "WORLD.DAT"),
        ("a folder as WORLD.DAT", {"WORLD.DAT": FOLDER}, "WORLD.DAT"),
        ("a pipe as WORLD.DAT", {"WORLD.DAT": PIPE}, "WORLD.DAT"),
        ("a moon without a cycle", {"WORLD.DAT": b"moon Lantern = soon\n"}, "WORLD.DAT"),
        ("a latitude beyond the pole", {"WORLD.DAT": b"latitude = 95 0\n"}, "WORLD.DAT"),
        ("a tilt without a latitude", {"WORLD.DAT": b"tilt = 10\n"}, "WORLD.DAT"),
        ("an event on day 400", {"EVENTS.DAT": b"# fairs\r\n92 Fair\r\n400 Late\r\n"},
         "EVENTS.DAT"),
        ("an event without a date", {"EVENTS.DAT": b"Midsummer fair\n"}, "EVENTS.DAT"),
        ("four events on one day", {"EVENTS.DAT": b"5 a\n5 b\n5 c\n5 d\n"}, "EVENTS.DAT"),
        ("NUL bytes as EVENTS.DAT", {"EVENTS.DAT": bytes(4096)}, "EVENTS.DAT"),
        ("a megabyte as EVENTS.DAT", {"EVENTS.DAT": b"# a note\n" * (1 << 17)}, "EVENTS.DAT"),
        ("a folder as EVENTS.DAT", {"EVENTS.DAT": FOLDER}, "EVENTS.DAT"),
        ("a pipe as EVENTS.DAT", {"EVENTS.DAT": PIPE}, "EVENTS.DAT"),
    ]


def run(program, folder, name, typed=b"", arguments=("--seed", "7")):
    try:
        return subprocess.run([program, *arguments], input=typed, capture_output=True,
                              cwd=folder, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        check(False, name, f"still running after {TIMEOUT} seconds")
        return None


def world_folder(tiny, changes):
    folder = tempfile.mkdtemp(prefix="hexwend-malformed-")
    for file_name, contents in {**tiny, **changes}.items():
        path = os.path.join(folder, file_name)
        if contents is None:
            continue
        if contents == PIPE:
            os.mkfifo(path)
        elif contents == DEVICE:
            os.symlink(DEVICE, path)
        elif contents == FOLDER:
            os.mkdir(path)
        elif isinstance(contents, tuple):
            with open(path, "wb") as f:
                f.write(contents[1])
                f.truncate(contents[2])
        else:
            with open(path, "wb") as f:
                f.write(contents)
    return folder


def check_no_crash(name, result):
    output = result.stdout.decode("latin-1") + result.stderr.decode("latin-1")
    for word in CRASH_WORDS:
        check(word not in output, name, f"the output holds {word!r}:\n{output[-2000:]}")
    check(result.returncode >= 0, name, f"killed by signal {-result.returncode}")


def check_refused(program, tool, tiny, name, changes, named_file):
    folder = world_folder(tiny, changes)
    try:
        result = run(program, folder, name)
        if tool:
            check_tool_refuses(tool, folder, name, named_file)
    finally:
        shutil.rmtree(folder)
    if result is None:
        return
    check_no_crash(name, result)
    check(result.returncode != 0, name, "exit status 0")
    error = result.stderr.decode("latin-1")
    lines = error.splitlines()
    if not check(len(lines) == 1, name, f"{len(lines)} lines on standard error:\n{error[:2000]}"):
        return
    message = lines[0]
    check(message.startswith("hexwend: "), name, f"message without the program's name: {message!r}")
    check(named_file in message, name, f"message does not name {named_file}: {message!r}")
    check(len(message) <= 300, name,
          f"a message of {len(message)} characters: {message[:300]!r}...")
    check(all(" " <= c <= "~" for c in message), name, f"unprintable bytes in {message!r}")
    # A refused world stops before the first question.
    check(b"? " not in result.stdout, name, "a question was asked")
    print(f"ok  {name}: {message}")


def check_tool_refuses(tool, folder, name, named_file):
    name = "hexwend-world check, " + name
    result = run(tool, folder, name, arguments=("check", "."))
    if result is None:
        return
    check_no_crash(name, result)
    check(result.returncode == 1, name, f"exit status {result.returncode}")
    output = (result.stdout + result.stderr).decode("latin-1")
    check(named_file in output, name, f"the report does not name {named_file}:\n{output[:2000]}")


def check_link_loops_play(program, tiny):
    loops = {
        "continuations that link in a loop":
            record(b"Rolling PLAINS") + record(b"Town of the loop", b"", 3) +
            record(b"  The loop's guild hall", b"", 2),
        "a record that continues in itself":
            record(b"Rolling PLAINS") + record(b"Mirror town", b"", 2),
    }
    for name, terrain in loops.items():
        # No transcript, no help, no mounts, a random entry; two days staying,
        # two moving, then quit from the help menu.
        played = play(program, tiny, name,
                      {"terrain.dat": terrain, "MAP.DAT": map_text(lambda c, d: 2 if c % 2 else 1)},
                      b"N\nN\nN\nY\nH\nH\nNW\nH\n?\n15\n")
        if played is None:
            continue
        check(b"HELP MENU" in played[0].stdout, name, "the game never reached the help menu")
        print(f"ok  {name}: plays, exit status {played[0].returncode}")


def play(program, tiny, name, changes, typed, seed="7", kept=None):
    """Plays the world with the changes to a normal end (exit status 0): the
    run and the bytes of the file `kept` it wrote, or None."""
    folder = world_folder(tiny, changes)
    try:
        result = run(program, folder, name, typed, arguments=("--seed", seed))
        kept_path = os.path.join(folder, kept) if kept else None
        kept_bytes = open(kept_path, "rb").read() if kept_path and os.path.exists(kept_path) else b""
    finally:
        shutil.rmtree(folder)
    if result is None:
        return None
    check_no_crash(name, result)
    check(result.returncode == 0, name,
          f"exit status {result.returncode}: {result.stderr.decode('latin-1')[:500]}")
    return result, kept_bytes


def check_hooks_met_in_play(program, tiny):
    """A stay in the tiny world's town, where a job offer is due each day."""
    # A transcript, no help, mounts, the town's hex typed in; two stays, a move.
    typed = b"y\ntown\nn\ny\nn\nJ1\n10\nH\nH\nN\n"
    cases = {
        "a pipe as MODULES.DAT": (PIPE, "(a pipe, not a file)"),
        "/dev/zero as MODULES.DAT": (DEVICE, "(a device, not a file)"),
        "a folder as MODULES.DAT": (FOLDER, "(a folder, not a file)"),
        "a sparse MODULES.DAT of 2 GiB": (sparse(b"A hook\r\n"),
                                          "String too long: MODULES.DAT"),
    }
    for name, (contents, said) in cases.items():
        played = play(program, tiny, name, {"MODULES.DAT": contents}, typed, "11", "town.txt")
        if played is None:
            continue
        result, transcript = played
        screen = result.stdout.decode("latin-1")
        offers = [line for line in screen.splitlines() if line.startswith("No job offer: ")]
        check(len(offers) == 2 and all(said in line for line in offers), name,
              f"the stays say {offers!r}, not {said!r}")
        check(transcript.count(b"ENCOUNTERS:") == 4, name,
              "the four days are not all in the transcript")
        print(f"ok  {name}: {offers[0] if offers else '?'}")


def check_huge_terrain_plays(program, tiny):
    name = "a terrain.dat padded to 2 GiB of whole records"
    size = (1 << 31) // RECORD * RECORD
    played = play(program, tiny, name, {"terrain.dat": sparse(tiny["terrain.dat"], size)},
                  b"N\nN\nN\nY\nH\n?\n15\n")
    if played is not None:
        print(f"ok  {name}: plays, exit status {played[0].returncode}")


def main():
    program, source_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    tool = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[3] else None
    tiny_dir = os.path.join(source_dir, "tests", "worlds", "tiny")
    tiny = {}
    for file_name in WORLD_FILES:
        with open(os.path.join(tiny_dir, file_name), "rb") as f:
            tiny[file_name] = f.read()
    for name, changes, named_file in refused_worlds(tiny):
        check_refused(program, tool, tiny, name, changes, named_file)
    check_link_loops_play(program, tiny)
    check_hooks_met_in_play(program, tiny)
    check_huge_terrain_plays(program, tiny)
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
