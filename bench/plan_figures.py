"""The planner's figures for bench/run: the marginal instructions of a
simulated run-day, the wall time of 10,000 runs on one core and the speed-up
over the cores.

A 30-hex loop from the sample world's example hex (five hexes each way round)
is planned under callgrind with one job at two run counts; the difference of
the instructions over the difference of the run-days (runs times the mean
days, all runs arriving) is the cost of one more simulated day, start-up and
the per-run set-up counted in with the days they serve.
"""
import json
import os
import re
import subprocess
import time

ROUTE = " ".join(d for d in ("N", "NE", "SE", "S", "SW", "NW") for _ in range(5))
START = "D4 86"
DAY_INSTRUCTIONS = 5000
ONE_CORE_SECONDS = 1.0


def plan(world_tool, world, runs, jobs, prefix=()):
    command = list(prefix) + [world_tool, "plan", world, "--from", START, "--route", ROUTE,
                              "--runs", str(runs), "--jobs", str(jobs), "--json"]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("the plan failed: " + result.stderr)
    return result


def run_days(answer):
    if answer["arrived"] != answer["runs"]:
        raise RuntimeError("every run of the benchmark's route should arrive")
    return answer["runs"] * answer["days"]["mean"]


def instructions(world_tool, world, runs, folder):
    out = os.path.join(folder, "callgrind-plan.out")
    result = plan(world_tool, world, runs, 1,
                  ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out])
    found = re.search(r"Collected : (\d+)", result.stderr)
    if not found:
        raise RuntimeError("callgrind could not measure the planner:\n" + result.stderr)
    return int(found.group(1)), run_days(json.loads(result.stdout))


def wall(world_tool, world, runs, jobs, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        plan(world_tool, world, runs, jobs)
        times.append(time.perf_counter() - start)
    return sorted(times)[len(times) // 2]


def rows(world_tool, world, folder, verdict):
    """The planner's rows of the benchmark's table."""
    few, many = 500, 1500
    few_count, few_days = instructions(world_tool, world, few, folder)
    many_count, many_days = instructions(world_tool, world, many, folder)
    per_day = (many_count - few_count) / (many_days - few_days)
    table = [("plan: instructions per simulated run-day", "{:,.0f}".format(per_day),
              "<= {:,}".format(DAY_INSTRUCTIONS), verdict(per_day <= DAY_INSTRUCTIONS)),
             ("  (callgrind, 1 job, %d and %d runs of a 30-hex route)" % (few, many),
              "{:,.0f} run-days more".format(many_days - few_days), "", "")]
    one_core = wall(world_tool, world, 10_000, 1, 5)
    table.append(("plan: 10,000 runs on one core (median of 5)", "%.0f ms" % (one_core * 1e3),
                  "< %.0f ms" % (ONE_CORE_SECONDS * 1e3), verdict(one_core < ONE_CORE_SECONDS)))
    cores = os.cpu_count() or 1
    runs = 40_000
    base = wall(world_tool, world, runs, 1, 3)
    for jobs in sorted({2, 4, 8, cores} - {1}):
        if jobs > cores:
            continue
        taken = wall(world_tool, world, runs, jobs, 3)
        table.append(("plan: %s runs on %d jobs (median of 3)" % ("{:,}".format(runs), jobs),
                      "%.0f ms" % (taken * 1e3), "(1 job: %.0f ms)" % (base * 1e3),
                      "%.2f x faster" % (base / taken)))
    return table
