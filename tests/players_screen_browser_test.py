#!/usr/bin/env python3
"""Plays the sample world with the players' screen on, opens the page in
headless Chromium (driven over its DevTools pipe, nothing fetched from
elsewhere) and plays a day: the page must show the new date without being
reloaded, with no content-policy violation in the browser's log. Optionally
saves the page as a phone and a television show it.

    players_screen_browser_test.py HEXWEND SOURCE_DIR CHROMIUM [PICTURES_DIR]
"""
import base64
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

from recap_browser_test import chromium_command
from world_files import copy_world
from scratch_folder import remove_folder

# No transcript, no help menu, no mounts, no random entry: the party starts
# at D4 86. Each direction typed afterwards plays one more day.
SETUP = ["n", "n", "n", "n", "D4", "86"]
WORLD_FILES = ("MAP.DAT", "terrain.dat", "MODULES.DAT", "WORLD.DAT")


class DevTools:
    """Chromium's DevTools protocol over the pipe it opens on fds 3 and 4."""

    def __init__(self, command):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()

        def fds_3_and_4():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen(command + ["--remote-debugging-pipe"], pass_fds=(3, 4),
                                        preexec_fn=fds_3_and_4, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.next_id = 0
        self.buffer = b""
        self.events = []

    def call(self, method, params=None, session=None, timeout=30):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        until = time.time() + timeout
        while time.time() < until:
            while b"\0" not in self.buffer:
                chunk = os.read(self.from_browser, 65536)
                if not chunk:
                    raise RuntimeError("the browser closed its pipe")
                self.buffer += chunk
            raw, self.buffer = self.buffer.split(b"\0", 1)
            answer = json.loads(raw)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self.events.append(answer)
        raise RuntimeError(f"{method}: no answer")

    def close(self):
        # The browser's helpers (renderers, the crash handler) share its
        # process group and write into its profile: all of them end here.
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()


def evaluate(tools, session, expression):
    result = tools.call("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                        session)
    return result.get("result", {}).get("value")


def wait_for(predicate, seconds):
    until = time.time() + seconds
    while time.time() < until:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    return None


def main():
    hexwend, source_dir = (os.path.abspath(path) for path in sys.argv[1:3])
    chromium = sys.argv[3]
    pictures = sys.argv[4] if len(sys.argv) > 4 else None
    folder = tempfile.mkdtemp(prefix="hexwend-screen-")
    game = tools = None
    problems = []
    try:
        copy_world(os.path.join(source_dir, "world"), folder, WORLD_FILES)
        errors = open(os.path.join(folder, "stderr.txt"), "w+b")
        game = subprocess.Popen([hexwend, "--seed", "86", "--players-screen", "127.0.0.1:0"],
                                cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=errors)
        shown = []
        threading.Thread(target=lambda: shown.extend(iter(game.stdout.readline, b"")),
                         daemon=True).start()
        game.stdin.write("".join(key + "\n" for key in SETUP).encode())
        game.stdin.flush()
        address = wait_for(lambda: next((m.group(1) for line in list(shown) for m in
                                         [re.search(rb"players' screen: (http://\S+/)", line)] if m),
                                        None), 20)
        if not address:
            print("the game printed no address for the players' screen")
            return 1
        url = address.decode()

        def edition():
            with urllib.request.urlopen(url + "state.json", timeout=5) as reply:
                return json.load(reply)["edition"]

        if not wait_for(lambda: edition() >= 1, 20):
            print("the first day was never put up")
            return 1
        tools = DevTools(chromium_command(chromium, os.path.join(folder, "profile")) +
                         ["--window-size=1920,1080", "about:blank"])
        target = tools.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = tools.call("Target.attachToTarget",
                             {"targetId": target, "flatten": True})["sessionId"]
        tools.call("Log.enable", session=session)
        tools.call("Page.enable", session=session)
        tools.call("Page.navigate", {"url": url}, session)
        first = wait_for(lambda: evaluate(tools, session, "document.getElementById('date').textContent"), 20)
        if not first:
            problems.append("the page never showed the first day's date")
        evaluate(tools, session, "window.stillTheSamePage = true")
        game.stdin.write(b"NW\n")
        game.stdin.flush()
        second = wait_for(lambda: (lambda d: d if d and d != first else None)(
            evaluate(tools, session, "document.getElementById('date').textContent")), 20)
        if not second:
            problems.append(f"the date stayed {first!r} after the next day was played")
        if evaluate(tools, session, "window.stillTheSamePage") is not True:
            problems.append("the page was reloaded to show the new day")
        # The new day's picture is fetched after its date is shown; give it
        # the time a loaded machine takes.
        if not wait_for(lambda: evaluate(tools, session,
                                         "document.getElementById('map-image').complete && "
                                         "document.getElementById('map-image').naturalWidth > 0"),
                        20):
            problems.append("the map picture did not load")
        if "edition=2" not in (evaluate(tools, session,
                                        "document.getElementById('map-image').src") or ""):
            problems.append("the map was not moved on to the new day")
        for event in tools.events:
            text = json.dumps(event)
            if "Content Security Policy" in text or "Refused to" in text:
                problems.append("the browser refused part of the page: " + text[:300])
        if pictures:
            os.makedirs(pictures, exist_ok=True)
            for name, width, height, mobile in (("phone", 390, 844, True),
                                                ("television", 1920, 1080, False)):
                tools.call("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1,
                            "mobile": mobile}, session)
                time.sleep(0.5)
                shot = tools.call("Page.captureScreenshot", {"format": "png"}, session)
                with open(os.path.join(pictures, f"players_screen_{name}.png"), "wb") as out:
                    out.write(base64.b64decode(shot["data"]))
        print(f"first day {first!r}, next day {second!r}")
    finally:
        if tools:
            tools.close()
        if game:
            game.stdin.close()
            try:
                if game.wait(timeout=30) != 0:
                    problems.append(f"the game ended with status {game.returncode}")
            except subprocess.TimeoutExpired:
                game.kill()
                problems.append("the game did not end when its input did")
            # A sanitizer build's report, a race above all, fails the test.
            errors.seek(0)
            complaint = errors.read().decode("utf-8", "replace")
            errors.close()
            if "Sanitizer" in complaint:
                problems.append("the game's sanitizer reported:\n" + complaint[:3000])
        remove_folder(folder)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
