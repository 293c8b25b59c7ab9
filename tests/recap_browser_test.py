#!/usr/bin/env python3
"""Plays a short journey through the sample world, makes its recap page and
opens the page in headless Chromium: the DOM the browser built must hold the
map, enlarged for so short a journey, and one table row per day of the
journey log, and the screenshot must be a picture with no empty white band
beside the map. Nothing is fetched: the page is a local file.

    recap_browser_test.py HEXWEND HEXWEND_WORLD SOURCE_DIR CHROMIUM [SCREENSHOT.png]
"""
import json
import os
import re
import struct
import shutil
import subprocess
import sys
import tempfile
import zlib

from world_files import copy_world
from scratch_folder import remove_folder

KEYS = ["y", "trip", "n", "n", "n", "D4", "86", "H", "H", "NW", "NW", "NW", "?", "15"]


def white_share(png):
    """The share of the picture's pixels that are pure white. The page and
    the map stand on a cream paper, so white is only the small marks."""
    pos, chunks = 8, []
    width = height = channels = 0
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    previous = bytearray(stride)
    white = 0
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        # Undo the PNG row filter: none, sub, up, average or Paeth.
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 255
        white += sum(1 for x in range(0, stride, channels) if line[x:x + 3] == b"\xff\xff\xff")
        previous = line
    return white / (width * height)


def chromium_command(chromium, profile):
    command = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + profile]
    # Chromium refuses to run as root inside its sandbox.
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    return command


def main():
    hexwend, world_tool, source_dir = (os.path.abspath(path) for path in sys.argv[1:4])
    chromium = sys.argv[4]
    keep = sys.argv[5] if len(sys.argv) > 5 else None
    folder = tempfile.mkdtemp(prefix="hexwend-recap-")
    try:
        world = os.path.join(source_dir, "world")
        copy_world(world, folder)
        typed = "".join(key + "\n" for key in KEYS).encode()
        subprocess.run([hexwend, "--seed", "86"], input=typed, cwd=folder, check=True,
                       capture_output=True, timeout=60)
        with open(os.path.join(folder, "trip.jsonl"), encoding="utf-8") as log:
            days = [line for line in map(json.loads, log) if line["type"] == "day"]
        page = os.path.join(folder, "recap.html")
        subprocess.run([world_tool, "recap", world, "--log", os.path.join(folder, "trip.jsonl"),
                        page], check=True, capture_output=True, timeout=60)
        url = "file://" + page
        base = chromium_command(chromium, os.path.join(folder, "profile"))
        dom = subprocess.run(base + ["--dump-dom", url], capture_output=True, timeout=120,
                             check=True).stdout.decode("utf-8")
        problems = []
        if "<svg" not in dom or 'id="hexes"' not in dom:
            problems.append("the map is not in the page the browser built")
        rows = dom.count('<tr class="day')
        if rows != len(days) or rows == 0:
            problems.append(f"{rows} rows of days in the page for {len(days)} days in the log")
        if "Marrowick" not in dom:
            problems.append("the first day's hex, Marrowick, is not named in the page")
        scale = re.search(r'<g id="map" transform="[^"]*scale\(([0-9.]+)\)"', dom)
        if not scale or float(scale.group(1)) <= 1:
            problems.append("the map of a five-day journey is not enlarged to be read")
        screenshot = os.path.join(folder, "recap.png")
        subprocess.run(base + ["--window-size=1400,1600", "--screenshot=" + screenshot, url],
                       capture_output=True, timeout=120, check=True)
        with open(screenshot, "rb") as picture:
            png = picture.read()
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            problems.append("the screenshot is not a PNG picture")
        elif white_share(png) > 0.01:
            problems.append(f"{white_share(png):.1%} of the page is white: an empty band by the map")
        if keep:
            shutil.copy(screenshot, keep)
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    finally:
        remove_folder(folder)


if __name__ == "__main__":
    sys.exit(main())
