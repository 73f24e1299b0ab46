#!/usr/bin/env python3
"""Times two commands in turn and prints the ratio of their median times.

On a shared machine a single time means little; two commands run
alternately see the same load, so the ratio of their medians holds.

  time_ratio.py [-n RUNS] [--warmup K] [--timeout S] --vs "B COMMAND" -- A COMMAND...

A is the words after "--" (one word is taken as a shell command), B a shell
command. Prints the median wall and processor times of each and their ratios:

  A wall s median X
  B wall s median X
  A/B wall median R
  A/B cpu median R
"""
import argparse
import resource
import shlex
import statistics
import subprocess
import sys
import time


def run_once(command, timeout):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(["bash", "-c", command], stdout=subprocess.DEVNULL, check=True, timeout=timeout)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    parser = argparse.ArgumentParser(description="ratio of two commands' median run times")
    parser.add_argument("-n", type=int, default=5, help="timed runs of each command")
    parser.add_argument("--warmup", type=int, default=1, help="untimed runs of each first")
    parser.add_argument("--timeout", type=float, default=None, help="seconds one run may take")
    parser.add_argument("--vs", required=True, help="the command B, as shell text")
    parser.add_argument("a", nargs=argparse.REMAINDER, help="-- then the command A")
    args = parser.parse_args()
    words = args.a[1:] if args.a[:1] == ["--"] else args.a
    if not words:
        parser.error("no command A after --")
    a = words[0] if len(words) == 1 else shlex.join(words)
    b = args.vs

    try:
        for _ in range(args.warmup):
            run_once(a, args.timeout)
            run_once(b, args.timeout)
        times = {"A": [], "B": []}
        for _ in range(args.n):
            for name, command in (("A", a), ("B", b)):
                times[name].append(run_once(command, args.timeout))
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"time_ratio: {failure}", file=sys.stderr)
        return 1

    median = {name: [statistics.median(t[i] for t in runs) for i in (0, 1)] for name, runs in times.items()}
    print(f"A wall s median {median['A'][0]:.6f}")
    print(f"B wall s median {median['B'][0]:.6f}")
    print(f"A/B wall median {median['A'][0] / median['B'][0]:.6f}")
    print(f"A/B cpu median {median['A'][1] / median['B'][1]:.6f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
