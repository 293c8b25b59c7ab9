#!/usr/bin/env python3
"""The durability of the game's files, checked below the program: a shim
preloaded into the game (tests/durability/fault_shim.cc) writes down each
fsync, fdatasync, close and rename, and makes chosen ones fail.

- Every save is synced, then closed, then renamed into place, and nothing
  else is ever renamed over a file of the game.
- At a terminal, before a question waits, the transcript and the journey log
  are synced, the autosave renamed in, and then its folder synced.
- A save whose close(2) alone reports an error is a failed save: it is told,
  the older file stays whole and no helper file is left; a transcript whose
  close fails is told as a stopped transcript.

Exits 77 (skipped) when the shim cannot be preloaded (a sanitizer build).

    durability_test.py PROGRAM SHIM SOURCE_DIR
"""
import os
import pty
import shutil
import subprocess
import sys
import tempfile
import time

from tmux_session import Checks
from world_files import copy_world

checks = Checks()
check = checks.check

KEYS = "y\ntrip\nn\nn\ny\nS\nS\n"


def run(program, shim, folder, keys=KEYS, terminal=False, **faults):
    log = os.path.join(folder, "..", "shim.log")
    if os.path.exists(log):
        os.remove(log)
    env = dict(os.environ, LD_PRELOAD=shim, HEXWEND_SHIM_LOG=log)
    env.update(faults)
    if terminal:
        # Standard input a terminal, as when a person answers; the answers are
        # typed in one by one, each after the game waits.
        master, slave = pty.openpty()
        game = subprocess.Popen([program, "--seed", "11"], cwd=folder, stdin=slave,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        os.close(slave)
        for line in keys.splitlines():
            time.sleep(0.3)
            os.write(master, (line + "\n").encode())
        time.sleep(0.3)
        os.write(master, b"\x04")
        out, err = game.communicate(timeout=20)
        os.close(master)
    else:
        done = subprocess.run([program, "--seed", "11"], cwd=folder, input=keys.encode(),
                              capture_output=True, env=env, timeout=20)
        out, err, game = done.stdout, done.stderr, done
    with open(log) if os.path.exists(log) else open(os.devnull) as f:
        calls = [line.rstrip("\n").split(" ") for line in f]
    return game.returncode, out.decode("latin-1"), err.decode("latin-1"), calls


def saves_sync_before_rename(calls, where):
    renames = [i for i, call in enumerate(calls) if call[0] == "rename"]
    check(renames, f"{where}: no save was renamed into place")
    for i in renames:
        helper, target = calls[i][1], calls[i][2]
        check(os.path.basename(helper).startswith(".hexwend-"),
              f"{where}: {target} replaced by {helper}, not a helper of the game")
        mine = [call[0] for call in calls[:i] if len(call) > 1 and call[1] == helper]
        check(mine[-2:] == ["fsync", "close"],
              f"{where}: {os.path.basename(target)} renamed in after {mine}, not fsync then close")


def main():
    program, shim, source_dir = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                                 sys.argv[3])
    world = os.path.join(source_dir, "tests", "worlds", "tiny")
    top = tempfile.mkdtemp(prefix="hexwend-durability-")
    try:
        folder = os.path.join(top, "play")
        os.mkdir(folder)
        copy_world(world, folder)
        with open(os.path.join(folder, "AUTOSAVE.GAM"), "w", newline="") as f:
            f.write("10,6,585,4,\"Northern Zone\",\"\",13,0,\"N\",0,\"\",13,0,13\r\n")
        status, out, err, calls = run(program, shim, folder)
        if not calls:
            print("skipped: the shim could not be preloaded (a sanitizer build?)")
            return 77
        check(status == 0, f"piped: status {status}, {err!r}")
        saves_sync_before_rename(calls, "piped")
        check(not any(call[0] == "fdatasync" for call in calls),
              "piped: the transcript was synced although nobody waits")

        status, out, err, calls = run(program, shim, folder, terminal=True)
        check(status == 0, f"terminal: status {status}, {err!r}")
        saves_sync_before_rename(calls, "terminal")
        autosave = os.path.join(folder, "AUTOSAVE.GAM")
        names = [" ".join(call[:1] + [os.path.basename(p) for p in call[1:]]) for call in calls]
        last = max(i for i, call in enumerate(calls) if call[0] == "rename" and call[2] == autosave)
        check(names[last + 1:last + 2] == ["fsync play"],
              f"terminal: after the autosave's rename came {names[last + 1:last + 3]}")
        before = names[:last]
        check("fdatasync trip.txt" in before and "fdatasync trip.jsonl" in before,
              f"terminal: the transcript and the log were not synced before the autosave: {before[-8:]}")

        # A close that alone reports the failure: the save failed.
        with open(autosave, newline="") as f:
            earlier = f.read()
        shutil.rmtree(folder)
        os.mkdir(folder)
        copy_world(world, folder)
        with open(autosave, "w", newline="") as f:
            f.write(earlier)
        status, out, err, calls = run(program, shim, folder,
                                      HEXWEND_SHIM_FAIL_CLOSE="/.hexwend-")
        check(status == 0, f"failing close: status {status}, {err!r}")
        check("Autosave failed: Device I/O error: AUTOSAVE.OLD.GAM" in out,
              f"failing close: the failure was not told:\n{out[-600:]}")
        with open(autosave, newline="") as f:
            check(f.read() == earlier, "failing close: the earlier autosave was replaced")
        left = [name for name in os.listdir(folder) if name.startswith(".hexwend-")]
        check(left == [] and not os.path.exists(os.path.join(folder, "AUTOSAVE.OLD.GAM")),
              f"failing close: left behind {left}")
        check(not any(call[0] == "rename" for call in calls), "failing close: a save was renamed in")

        # A failing fsync before the rename: the same.
        status, out, err, calls = run(program, shim, folder,
                                      HEXWEND_SHIM_FAIL_FSYNC="/.hexwend-")
        check("Autosave failed: Device I/O error" in out and
              not any(call[0] == "rename" for call in calls),
              f"failing fsync: {out[-300:]!r}")

        status, out, err, calls = run(program, shim, folder, HEXWEND_SHIM_FAIL_CLOSE="trip.txt")
        check("Transcript stopped for today: Device I/O error: trip.txt" in out,
              f"failing transcript close: not told:\n{out[-600:]}")
    finally:
        shutil.rmtree(top, ignore_errors=True)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
