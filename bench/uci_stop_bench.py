#!/usr/bin/env python3
"""uci_stop_bench.py [ENGINE] [RUNS]: how soon orvane-engine answers "stop" during "go infinite".

Each run sets up a middle-game position, starts an infinite search, waits until it has
completed depth 7 (so the search is deep in its work), sends "stop" and measures the wall
time until "bestmove" arrives. Prints the median and the largest of the runs. Meant for an
otherwise idle machine; not a test.
"""
import os
import statistics
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
engine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "src", "uci", "orvane-engine")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
positions = [
    "position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7",
    "position startpos moves d2d4 g8f6 c2c4 e7e6 b1c3 f8b4 e2e3 e8g8 f1d3 d7d5",
]
proc = subprocess.Popen([engine], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)


def send(line):
    proc.stdin.write(line + "\n")
    proc.stdin.flush()


def until(test):
    while True:
        line = proc.stdout.readline()
        if not line:
            sys.exit("the engine ended")
        if test(line):
            return line


send("uci")
until(lambda l: l.startswith("uciok"))
delays = []
for run in range(runs):
    send(positions[run % len(positions)])
    send("go infinite")
    until(lambda l: l.startswith("info depth 7 "))
    start = time.monotonic()
    send("stop")
    until(lambda l: l.startswith("bestmove"))
    delays.append((time.monotonic() - start) * 1000)
send("quit")
proc.wait()
print(f"stop to bestmove over {runs} runs: median {statistics.median(delays):.1f} ms, largest {max(delays):.1f} ms")
