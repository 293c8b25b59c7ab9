#!/usr/bin/env python3
"""Writes the tiny fixture world of the journey tests into tiny/.

Plains everywhere, with a few places to test the rules on:
  column 10, diagonal 5   Saltmere, a special town (its continuation links on)
  column 11, diagonal 5   a ruined watchtower (marked; its continuation ends)
  columns 12 to 14        open sea, deep enough for the over-water question
  column 15               a landing beach (code 64) along the whole coast
  column 16               a reef whose description begins with deep water, so
                          a party coming ashore and going straight back out is
                          asked again how it crosses
  column 5                a desert strip
  column 3, diagonal 3    a river quay (code 87)
"""
import os

FILLER = "Grassy downs and scattered farms"
records = {
    1: ("Rolling PLAINS of tall grass", "", 0),
    2: ("Harbour town of Saltmere", "Fish market at dawn", 3),
    3: ("  The guild hall posts work for hired blades", "", 4),
    4: ("Guild ledger", "", 0),
    5: ("Ruined watchtower", "Owls nest in the stair", 6),
    6: ("  Crumbling stones, long empty", "", 0),
    7: ("Open SEA, forty FATHoms deep", "", 0),
    8: ("Dry DESERT of red sand", "", 0),
    9: ("FATHoms of cold water over a sunken reef", "", 0),
    64: ("Landing beach where boats are drawn up", "", 0),
    87: ("Stone quay of a river port", "", 0),
}


def record(description, notes, link):
    return (description.ljust(70).encode("ascii") + notes.ljust(80).encode("ascii")
            + link.to_bytes(2, "little", signed=True))


def code_at(column, diagonal):
    if (column, diagonal) == (10, 5):
        return 2
    if (column, diagonal) == (11, 5):
        return 5
    if (column, diagonal) == (3, 3):
        return 87
    if 12 <= column <= 14:
        return 7
    if column == 15:
        return 64
    if column == 16:
        return 9
    if column == 5:
        return 8
    return 1


here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tiny")
os.makedirs(here, exist_ok=True)
with open(os.path.join(here, "terrain.dat"), "wb") as terrain:
    for n in range(1, 88):
        terrain.write(record(*records.get(n, (FILLER, "", 0))))
with open(os.path.join(here, "MAP.DAT"), "w", newline="") as world_map:
    for column in range(1, 148):
        world_map.write(",".join(str(code_at(column, d)) for d in range(1, 99)) + "\r\n")
with open(os.path.join(here, "MODULES.DAT"), "w", newline="") as hooks:
    hooks.write("Escort the salt wagons to the inland fair\r\n"
                "\"Find the lost ring, then return it to the widow\"\r\n"
                "Clear the wolves from the sheep runs\r\n999\r\n")
