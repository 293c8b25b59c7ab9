#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/TARGET/.

The seeds come from the tiny test world (tests/worlds/tiny), from the sample
world's sources (world/) where they exist, and from a few hand-made hostile
files. Run it again after the worlds change; the fuzzers only read the seeds.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
TINY = os.path.join(TOP, "tests", "worlds", "tiny")
WORLD = os.path.join(TOP, "world")
sys.path.insert(0, os.path.join(TOP, "tests"))
from world_files import RECORD_LENGTH as RECORD, map_text, record  # noqa: E402


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write_seeds(target, seeds):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    for name, data in seeds.items():
        if isinstance(data, str):
            data = data.encode("latin-1")
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def world_input(switches, codes, terrain):
    """The world target's input: switches, a code count, codes, terrain bytes."""
    return bytes([switches]) + struct.pack("<H", len(codes)) + \
        b"".join(struct.pack("<h", code) for code in codes) + terrain


tiny_map = read(os.path.join(TINY, "MAP.DAT"))
tiny_terrain = read(os.path.join(TINY, "terrain.dat"))
tiny_hooks = read(os.path.join(TINY, "MODULES.DAT"))

write_seeds("answer", {
    "yes": "Y\nn\nN\n",
    "position": "N\nD4\n86\n",
    "numbers": "12\n-3.5\n.5\n1e5\n1D3\n32767\n-32768\n",
    "too_big": "32768\n1e39\n-1e400\n99999999999999999999\n",
    "quoted": "\"a, b\"\n  abc  \n\"open\n\"x\" ,\n\"x\" y\n",
    "redo": "12,5\n,\nabc\n\n7\n",
})

def journey_keys():
    """The typed lines of the journey tests, without their header."""
    folder = os.path.join(TOP, "tests", "journeys")
    seeds = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".keys"):
            lines = read(os.path.join(folder, name)).decode("latin-1").split("\n")
            typed = [line for line in lines
                     if not line.startswith("# ") and line != "--- next run ---"]
            seeds["journey_" + name[:-5]] = bytes([11]) + "\n".join(typed).encode("latin-1")
    return seeds


# The keys target's input: a seed byte for the die, then the typed lines.
write_seeds("keys", {
    **journey_keys(),
    "walk": b"\x01N\nN\nN\nY\nN\nNE\nSE\nS\nSW\nNW\nH\nH\nn\nY\n5\n",
    "help_menu": b"\x02N\nY\n1\n-32768\n2\n32767\n3\n32767.4\n4\n-32768\n5\nQ6\n99\n6\n7\n"
                 b"Y\n8\ntrip\n9\ntrip\n10\ntrip\n11\n12\n13\n14.5\n14\nN\nY\nH\n?\n1\n400\n"
                 b"14\nN\n?\n15\n",
    "transcript": b"\x03Y\nlog\nN\nY\nN\nA1\n1\nN\nS\nH\n?\n8\n\n14\nN\n",
    "entry": b"\x04n\nn\nn\nn\nZZ\nq6\n1e30\nA1\n-1\nQ6\n98\nN\nN\n",
})

write_seeds("items", {
    "numbers": b"\xff1,2,3\r\n 4 5 6\r\n7 , 8\r\n",
    "texts": b"\x00abc, def\r\n\"quoted, with comma\"\r\n\r\n  spaced  \r\n",
    "mixed": b"\x5523,\"Temparate Zone\",14.5,\"\",1e3,Y\r\n",
    "open_quote": b"\x0f\"runs on\r\n1,2\r\n",
    "bare_cr": b"\xaa1\r2\r\"a\rb\"\n",
})

def world_file(name):
    """A file of the sample world, or nothing while it is not there."""
    path = os.path.join(WORLD, name)
    return {"world": read(path)} if os.path.exists(path) else {}


write_seeds("map", {
    **world_file("MAP.DAT"),
    "tiny": tiny_map,
    "spaces": map_text(lambda c, d: 1 + (c * d) % 7, separator=" ", line_end="\n"),
    "one_per_line": map_text(lambda c, d: 2, separator="\n"),
    "truncated": tiny_map[:len(tiny_map) // 2],
    "letters": map_text(lambda c, d: "x" if (c, d) == (3, 4) else 1),
    "huge": map_text(lambda c, d: 99999 if (c, d) == (147, 98) else 1),
    "fraction": "1.5\r\n" + map_text(lambda c, d: 1),
    "nul": bytes(4096),
    "empty": b"",
})

# Record 1 and 2 link to each other, record 3 to itself: loops the report
# must not follow further than one continuation.
loop = record(b"Town", b"", 2) + record(b"Town again", b"", 1) + record(b"Self", b"", 3)
negative = record(b"Plains", b"", -1) + record(b"Hills", b"x" * 80, -32768)
# The sample world's terrain under the codes its map uses most, a town and
# the two landings.
sample = {name: world_input(0b10010, [1, 9, 2, 43, 5, 55, 64, 87], data)
          for name, data in world_file("terrain.dat").items()}
write_seeds("world", {
    **sample,
    "tiny": world_input(0b10010, [1, 2, 5, 7, 8, 64, 87, 1, 1], tiny_terrain),
    "tiny_by_hand": world_input(0b1010, [1, 2, 3], tiny_terrain),
    "loop": world_input(0b10110, [1, 2, 3], loop),
    "negative_link": world_input(0b10, [1, 2], negative),
    "link_past_end": world_input(0b10, [1], record(b"Lost", b"", 40)),
    "truncated": world_input(0b10011, [1, 2], tiny_terrain[:RECORD * 3 + 77]),
    "nul_records": world_input(0b10010, [1, 2, 3], bytes(RECORD * 3)),
    "code_zero": world_input(0b10, [1, 0, -5], tiny_terrain[:RECORD * 4]),
    "empty_terrain": world_input(0b11, [1], b""),
})

full = '23,45,585,12,"Temparate Zone","",14.5,0,"Y",1,"",14.5,0,10\r\n'
write_seeds("saved_game", {
    "full": full,
    "short": '23,45,585,12,"Temparate Zone","",14.5,0,"Y",1,"",14.5,0\r\n',
    "unquoted": "23,45,585,12,Temparate Zone,,14.5,1,Y,1,Y,14.5,1,10\r\n",
    "off_map": '500,-3,585,400,"","",3e38,1,"N",7,"Y",-32768,-1,32767\r\n',
    "huge": '1e39,45,99999,12,"","",14.5,0,"Y",1,"",14.5,0,10\r\n',
    "not_number": '23,45,abc,12,"","",14.5,0,"Y",1,"",14.5,0,10\r\n',
    "split_lines": '23\r\n45\r\n585\r\n12\r\n"Temparate Zone"\r\n""\r\n14.5\r\n0\r\n'
                   '"Y"\r\n1\r\n""\r\n14.5\r\n0\r\n10\r\n',
    "nul": bytes(64),
})

write_seeds("hooks", {
    **world_file("MODULES.DAT"),
    "tiny": tiny_hooks,
    "no_marker": "Escort the salt wagons\r\nClear the wolves\r\n",
    "only_marker": "999\r\n",
    "commas": "one, two, three\r\n\"four, five\"\r\n\r\n999\r\n",
    "open_quote": "\"never closed\r\n999\r\n",
})

def journey_transcript(name):
    """The first transcript a journey test wrote, as the game wrote it."""
    golden = read(os.path.join(TOP, "tests", "journeys", name + ".files")).decode("latin-1")
    body = golden.split("=== ")[1].split("\n", 1)[1]
    return body.replace("<CRLF>\n", "\r\n")


position = "Vertical:A 1  Diagonal: 1   Numeric Vertical= {}   Horizontal= {} \r\n"
write_seeds("route", {
    "journey": journey_transcript("town-stay-and-bounce"),
    "absurd": "".join(position.format(c, d) for c, d in
                      [("1e30", "45"), ("-3", "0"), ("1e999", "-1e999"), ("NaN", "1"),
                       ("1.5", "2"), ("147", "98"), ("2", "98")]),
    "missing": "Vertical:A 1 Diagonal: 1 Horizontal= 1 \r\nVertical:\r\n",
    "none": "This is the beginning of file trip.txt\r\n",
})

# Lines of a journey log as the game writes them, and broken ones.
log_start = ('{"version":1,"type":"session_start","session_day":0,"program":"hexwend 1.1",'
             '"transcript":"trip.txt","log":"trip.jsonl","seed":5}\n')
log_day = ('{"version":1,"type":"day","session_day":1,"year":590,"julian_day":100,'
           '"day_of_month":2,"month":"Verdwane","season":"Spring","zone":"Northern Zone",'
           '"map_column":"G2","map_diagonal":22,"column":33,"diagonal":6,"terrain_code":1,'
           '"terrain":"Rolling PLAINS of tall grass","notes":"Smugglers","day_weather":"Rain",'
           '"night_weather":"Rain","day_temperature":88,"night_temperature":72,'
           '"wind":"Storm Winds","miles":0,"hex_miles":0,"next_hex_tomorrow":true,"travel":"",'
           '"stay":true,"water_days":1,"food_days":8,"encounters":1,'
           '"met":[{"table":"default","roll":0,"text":"wolves"}],"job_offer":"Guard the wagons",'
           '"modes":["mounted"]}\n')
log_teleport = ('{"version":1,"type":"menu","session_day":1,"option":5,"action":"teleport",'
                '"choice":5,"changes":{"position":{"old":{"map_column":"G2","map_diagonal":22,'
                '"column":33,"diagonal":6},"new":{"map_column":"B1","map_diagonal":10,'
                '"column":2,"diagonal":9}}}}\n')
log_events = ('{"version":1,"type":"water","session_day":1,"source":"rain","gained":3,"water_days":4}\n'
              '{"version":1,"type":"menu","session_day":1,"option":3,"action":"change_water",'
              '"choice":3,"changes":{"water_days":{"old":16,"new":2.5}}}\n'
              '{"version":1,"type":"over_water","session_day":1,"answer":"Y"}\n'
              '{"version":1,"type":"menu","session_day":1,"option":9,"action":"load","choice":9,'
              '"file":"camp.GAM","changes":{},"failure":"File not found: camp.GAM"}\n'
              '{"version":1,"type":"session_end","session_day":2,"reason":"quit"}\n')
write_seeds("journey_log", {
    "journey": log_start + log_day + log_events + log_teleport + log_day.replace(
        '"column":33,"diagonal":6', '"column":2,"diagonal":9'),
    "torn": log_start + log_day[:70] + log_start + log_day,
    "wrong_types": log_day + log_day.replace('"stay":true', '"stay":1') +
                   log_teleport.replace('"position":{', '"position":3,"x":{') +
                   log_events.replace('{"old":16,"new":2.5}', '7'),
    "off_the_map": log_day.replace('"column":33', '"column":1e30') + '{"version":99}\n',
    # Escaped in the JSON, written as UTF-8, and bytes no UTF-8 has.
    "utf8": log_day.replace("Rolling PLAINS", "For\\u00eat \\u00e9paisse \\ud83c\\udf32") +
            log_day.replace("Smugglers", "For\xc3\xaat \xe2\x80\x94 sombre") +
            log_day.replace("Smugglers", "raw \xff byte"),
})

# One line at a time for the quick JSON reader against the JSON library.
write_seeds("log_line_json", {
    "day": log_day.strip(),
    "teleport": log_teleport.strip(),
    "escapes": '{"a":"caf\\u00e9 \\"q\\" \\\\ \\/ \\b\\f\\n\\r\\t \\ud83d\\ude00","ty\\u0070e":1}',
    "utf8": '\xef\xbb\xbf{"a":"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80","b":"\xed\xa0\x80"}',
    "numbers": "[-0,0.0,1E+2,1e-400,1e400,18446744073709551615,18446744073709551616,"
               "-9223372036854775808,-9223372036854775809,01,1.]",
    "nested": '{"a":{"b":[1,{"c":null,"c":true}],"d":[[[]]]},"a":false}',
    "broken": '{"version":1,"type":"da',
})

write_seeds("saved_position", {
    "full": full,
    "marked": "\xef\xbb\xbf" + full,
    "absurd": "1e30,NaN,585\r\n",
    "negative": "-1e999,-0,585\r\n",
    "quoted": '"23","45"\r\n',
    "split_lines": "23\r\n\r\n45\r\n",
})

write_seeds("encounters", {
    **world_file("ENCOUNTERS.DAT"),
    "ranges": "table FORE d20\n1-4 Wolves (2d4)\n5\xe2\x80\x9319 Woodcutters\n20 An owlbear\n"
              "table HILL d100\n01-50 Goats (3d6)\n51-99 A shepherd\n00 A giant\n",
    "weights": "table default\n3 Travellers (1d6+1)\n1 A lost child (d4-3)\ntable sea\n1 Cog\n",
    "errors": "1 before any table\ntable FORX\n1 x\ntable FORE 2d6\n2-6 Wolves\n6-13 Bears\n"
              "table SWAM\n0 Leeches (0d4)\ntable PLAI\ntable PLAI\n1 " + "x" * 300 + "\n",
})

terrain_sources = {
    **world_file("terrain.src"),
    "example": 'record 52 marrowick  # a town\n'
               '  description "Marrowick, walled river port of the Tallow coast"\n'
               '  notes "Ferries cross the estuary twice a day"\n'
               '  next market\n'
               'record 53 market\n  description "  The market hall \\x41\\"quoted\\" \\\\"\n'
               '  next 1\n'
               'record 1\n  description "Plains"\n',
    "loop": 'record 1 a\n  description "A"\n  next b\nrecord 2 b\n  description "B"\n  next a\n',
    "errors": 'description "before"\nrecord 0\nrecord 40000\nrecord 2 x\nrecord 2 x\n'
              '  next nowhere\n  description "no end\n  notes "\\q"\n',
}
write_seeds("terrain_source", terrain_sources)

legend = "legend\n~ 7 sea\n. 1 plains\n"
grid = "grid\n" + "".join(("~" * 20 + "." * 127) + "\n" for _ in range(98))
map_sources = {
    "small": legend + grid + "places\nD4 86 2 Saltmere\n",
    "short_grid": legend + "grid\n" + "." * 147 + "\n",
    "bad_symbol": legend + grid.replace(".", "?", 1),
}
skerry = os.path.join(WORLD, "examples", "skerry")
map_sources["fill_and_offset"] = read(os.path.join(skerry, "map.src"))
map_sources["runs_off_the_map"] = "legend\n~ 1\nfill ~\noffset 146 97\ngrid 2\n~~\n~~\n"
write_seeds("map_source", {**world_file("map.src"), **map_sources})

write_seeds("world_description", {
    "skerry": read(os.path.join(skerry, "WORLD.DAT")),
    "partial": "name = Tern\r\nexample = d4 86\r\n",
    "errors": "colour = red\nname =\nname = " + "N" * 50 + "\nlabel 17 = x\n"
              "label 2 = Tab\there\nexample = Q7 5\nexample = A1 0\njust words\n",
})
