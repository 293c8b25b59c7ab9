#!/usr/bin/env python3
"""The planner from the command line: its JSON, the same answer whatever
--jobs says, and the one line and status of a bad start, route or option.

    planner_test.py HEXWEND_WORLD SOURCE_DIR
"""
import json
import os
import subprocess
import sys

from tmux_session import Checks

checks = Checks()
check = checks.check

TOOL, SOURCE = sys.argv[1], sys.argv[2]
WORLD = os.path.join(SOURCE, "world")
TINY = os.path.join(SOURCE, "tests", "worlds", "tiny")
LOOP = "N N N N N NE NE NE NE NE SE SE SE SE SE S S S S S SW SW SW SW SW NW NW NW NW NW"


def plan(*arguments, world=WORLD):
    return subprocess.run([TOOL, "plan", world] + list(arguments), capture_output=True,
                          text=True, timeout=120)


# The JSON and its keys, and the same answer on one thread and on four.
one = plan("--from", "D4 86", "--route", LOOP, "--runs", "2000", "--seed", "9", "--jobs", "1",
           "--json")
four = plan("--from", "D4 86", "--route", LOOP, "--runs", "2000", "--seed", "9", "--jobs", "4",
            "--json")
check(one.returncode == 0, "a plan succeeds: " + one.stderr)
check(one.stdout == four.stdout, "the same seed on 1 and 4 jobs gives the same JSON")
answer = json.loads(one.stdout)
check(list(answer) == ["runs", "arrived", "days", "water_to_carry", "food_to_carry",
                       "encounters", "days_lost"], "the JSON keys: %s" % list(answer))
check(list(answer["days"]) == ["min", "p10", "median", "mean", "p90", "max"], "the days' keys")
check(list(answer["encounters"]) == ["mean", "p90"] and list(answer["days_lost"]) == ["mean", "p90"],
      "the encounters' and days lost's keys")
check(answer["runs"] == 2000 and 0 < answer["arrived"] <= 2000, "runs and arrivals")
days = answer["days"]
check(30 <= days["min"] <= days["p10"] <= days["median"] <= days["p90"] <= days["max"],
      "a 30-hex route takes at least 30 days, and the figures are in order: %s" % days)
other = plan("--from", "D4 86", "--route", LOOP, "--runs", "2000", "--seed", "10", "--json")
check(other.stdout != one.stdout, "another seed, another answer")

# The text report.
text = plan("--from", "T1 30", "--route", "n,n,n", "--runs", "200", world=TINY)
check(text.returncode == 0 and "Days to arrive: min 3" in text.stdout and
      "Water to carry:" in text.stdout and "Gales:" in text.stdout and "Storms:" in text.stdout,
      "the text report:\n" + text.stdout + text.stderr)
check(text.stderr == "", "nothing on standard error when it is no terminal")

# A start, a route or a direction the map cannot take: one line, status 1.
for arguments, words in [
        (["--from", "D4 86", "--route", "N N X"], "unknown direction 'X'"),
        (["--from", "A1 1", "--route", "N"], "the route leaves the map"),
        (["--from", "D4 86", "--route", "NE " * 200], "the route leaves the map"),
        (["--from", "Z9 400", "--route", "N"], "is no hex on the map"),
        (["--from", "A1 200", "--route", "N"], "is no hex on the map"),
        (["--from", "D4 86", "--route", ""], "names no direction"),
]:
    result = plan(*arguments)
    check(result.returncode == 1 and result.stdout == "" and
          result.stderr.count("\n") == 1 and words in result.stderr,
          "%s: status %d, %r" % (arguments, result.returncode, result.stderr))

# Usage errors: status 2.
for arguments in [
        ["--route", "N"],
        ["--from", "D4 86"],
        ["--from", "D4 86", "--route", "N", "--runs", "0"],
        ["--from", "D4 86", "--route", "N", "--runs", "many"],
        ["--from", "D4 86", "--route", "N", "--jobs", "0"],
        ["--from", "D4 86", "--route", "N", "--pace", "gallop"],
        ["--from", "D4 86", "--route", "N", "--date", "585"],
        ["--from", "D4 86", "--route", "N", "--over-water", "maybe"],
        ["--from", "D4 86", "--route", "N", "--bogus"],
        ["--from", "D4 86", "--route", "N", "--seed"],
]:
    result = plan(*arguments)
    check(result.returncode == 2 and result.stderr.count("\n") == 1,
          "%s: status %d, %r" % (arguments, result.returncode, result.stderr))

# A world that is not there: status 1.
missing = plan("--from", "D4 86", "--route", "N", world=os.path.join(SOURCE, "no-such-world"))
check(missing.returncode == 1 and missing.stderr.strip() != "", "a missing world: %r" % missing.stderr)

sys.exit(checks.report())
