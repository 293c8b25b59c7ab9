#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers, from the bottom (README.md, "Layers", numbers them from 1):
  0  console/                      printing and number rules, files, terminals
  1  map/hex_map, terrain_file,    the world's data as read from its files
     terrain_record, events_file,
     encounters/encounter_tables,
     dice_expression
  2  game/game_state, game, dice,  the record of a run that every rule takes
     transcript, day_record, day_almanac, journey_log, world_words, world_sky,
     road_state, road_rules
  3  map/, weather/, travel/,      the rules of a day; these folders are
     encounters/                   independent and never include each other
  4  referee/                      the help menu and saved games
  5  game/                         start-up, set-up, the report, the turn cycle
  6  tools/                        the world tool and the map drawing
  7  players_screen/               the players' page served beside the game
  8  main.cc                       the program
The test support (testing/) is for tests and fuzz targets only: no program
file includes it, and a test may include it whatever its own layer.

Usage: check_layers.py SOURCE_DIR   (the src/ folder)
"""
import pathlib
import re
import sys

# Files that sit below their folder's layer, by their name without extension.
FILE_LAYERS = {
    "map/hex_map": 1, "map/terrain_file": 1, "map/terrain_record": 1,
    "encounters/encounter_tables": 1, "encounters/dice_expression": 1,
    "game/game_state": 2, "game/game": 2, "game/dice": 2, "game/transcript": 2,
    "game/day_record": 2,
    "game/world_words": 2, "game/world_sky": 2, "game/day_almanac": 2,
    "map/events_file": 1,
    "game/journey_log": 2,
    "game/road_rules": 2, "game/road_state": 2,
}
FOLDER_LAYERS = {
    "console": 0, "map": 3, "weather": 3, "travel": 3, "encounters": 3,
    "referee": 4, "game": 5, "tools": 6, "players_screen": 7,
}
TOP = 8
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit(path):
    """'map/moves' for map/moves.cc, map/moves.h and map/moves_test.cc."""
    name = path.with_suffix("").as_posix()
    return name[: -len("_test")] if name.endswith("_test") else name


def layer_of(name):
    """The layer of a file or header named like 'map/moves'; None for test support."""
    folder = name.split("/")[0] if "/" in name else ""
    if folder == "testing":
        return None
    if name in FILE_LAYERS:
        return FILE_LAYERS[name]
    return FOLDER_LAYERS.get(folder, TOP)


def problems(source_dir):
    found = []
    for path in sorted(source_dir.rglob("*")):
        if path.suffix not in (".cc", ".h"):
            continue
        relative = path.relative_to(source_dir)
        name = unit(relative)
        is_test = relative.stem.endswith("_test")
        folder = name.split("/")[0] if "/" in name else ""
        own = layer_of(name)
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = unit(pathlib.PurePosixPath(header))
            target_folder = target.split("/")[0]
            target_layer = layer_of(target)
            if target_layer is None:
                if not is_test and folder != "testing":
                    found.append(f"{relative}: includes test support {header}")
                continue
            if own is None or target_layer < own:
                continue
            if target_layer == own and target_folder == folder:
                continue
            if target_layer == own:
                found.append(f"{relative}: includes {header}, a folder of its own layer")
            else:
                found.append(f"{relative}: includes {header}, a layer above its own")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = problems(pathlib.Path(sys.argv[1]))
    for line in found:
        print(line)
    if found:
        sys.exit(f"{len(found)} include(s) against the layer order")
    print("every include points down")


if __name__ == "__main__":
    main()
