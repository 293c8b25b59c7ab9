"""The layouts of a world's files and the shape of its map, written once for
the Python helpers (the malformed-world test, the fuzz seeds, the benchmark).

The game's own definitions are in src/world/terrain_record.h (the 152-byte
terrain record), src/world/hex_map.h (the map and its edges) and
src/world/neighbours.h (the six neighbours of a hex); the test
world_files_agree (tests/world_files_check.py) checks this copy against what
the real program reads and reports.
"""
import os
import re
import shutil
import struct

COLUMNS, DIAGONALS = 147, 98
DESCRIPTION_LENGTH, NOTES_LENGTH = 70, 80
LINK_OFFSET = DESCRIPTION_LENGTH + NOTES_LENGTH
RECORD_LENGTH = LINK_OFFSET + 2  # 152

# The files a world needs to be played: its map, its terrain and its modules.
PLAYED_FILES = ("MAP.DAT", "terrain.dat", "MODULES.DAT")


def copy_world(world, folder, names=PLAYED_FILES):
    """Copies the named files of the world folder into the folder to play in."""
    for name in names:
        shutil.copy(os.path.join(world, name), folder)


# The six neighbours of a hex in the order of the day's report (N, S, NE, SE,
# NW, SW): column change, diagonal change from an odd column, from an even
# one. Odd columns sit half a hex further north.
NEIGHBOURS = [(0, -1, -1), (0, +1, +1), (-1, -1, 0), (-1, 0, +1), (+1, -1, 0), (+1, 0, +1)]


def _bytes(text):
    return text.encode("ascii") if isinstance(text, str) else text


def record(description, notes=b"", link=0):
    """One terrain record: the texts padded with spaces, the link as 16 bits,
    little-endian (texts longer than their fields are kept, for broken
    files)."""
    return (_bytes(description).ljust(DESCRIPTION_LENGTH) + _bytes(notes).ljust(NOTES_LENGTH)
            + struct.pack("<h", link))


def records_of(data):
    """The whole records of a terrain file's bytes."""
    return [data[i:i + RECORD_LENGTH]
            for i in range(0, len(data) - RECORD_LENGTH + 1, RECORD_LENGTH)]


def description_of(one_record):
    return one_record[:DESCRIPTION_LENGTH]


def notes_of(one_record):
    return one_record[DESCRIPTION_LENGTH:LINK_OFFSET]


def link_of(one_record):
    return struct.unpack("<h", one_record[LINK_OFFSET:RECORD_LENGTH])[0]


def map_text(code_at, separator=",", line_end="\r\n"):
    """A map file's text: a line per column of its 98 codes, column by
    column; code_at(column, diagonal) gives each."""
    return "".join(separator.join(str(code_at(c, d)) for d in range(1, DIAGONALS + 1)) + line_end
                   for c in range(1, COLUMNS + 1))


def map_codes(text):
    """The whole numbers of a map file's text, column by column."""
    return [int(n) for n in re.findall(r"-?\d+", text)]


def code_index(column, diagonal):
    """Where the code of a hex stands among the map's codes (from 0)."""
    return (column - 1) * DIAGONALS + (diagonal - 1)


def off_map(column, diagonal):
    """Even columns hold one hex fewer: their diagonal 98 is off the map."""
    return (not 1 <= diagonal <= DIAGONALS or not 1 <= column <= COLUMNS
            or (column % 2 == 0 and diagonal == DIAGONALS))


def neighbours(column, diagonal):
    """The six neighbours of a hex, in the order of the day's report."""
    return [(column + dc, diagonal + (even if column % 2 == 0 else odd))
            for dc, odd, even in NEIGHBOURS]


def column_label(column):
    """The column as the referee's map names it: letter and cycle (D4)."""
    return chr(ord("A") + (column - 1) % 26) + str((column - 1) // 26 + 1)


def map_diagonal(column, diagonal):
    """The diagonal as the referee's map numbers it."""
    return column // 2 + diagonal
