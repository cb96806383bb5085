#!/usr/bin/env python3
"""The wall time of `orvane --analyse` on a 40-move game (81 positions) at 100 ms a position.

Not a test. The game is played first by orvane-engine against itself at Skill 3 (fast, with the
game's random draws), over again until one lasts 40 moves; then the analysis is timed RUNS times
and the median printed beside the budget (81 x 100 ms = 8.1 s).

    python3 bench/analyse_bench.py [BUILD] [RUNS] [MOVETIME]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
movetime = int(sys.argv[3]) if len(sys.argv) > 3 else 100
engine = os.path.join(build, "src/uci/orvane-engine")
game = os.path.join(build, "src/shell/orvane")
plies = 80


def play_game():
    """UCI moves of one game of the engine against itself; fewer than plies when it ended."""
    p = subprocess.Popen([engine], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(line):
        p.stdin.write(line + "\n")
        p.stdin.flush()

    def until(prefix):
        while True:
            line = p.stdout.readline()
            if not line:
                raise SystemExit("orvane-engine ended")
            if line.startswith(prefix):
                return line.split()

    send("uci")
    until("uciok")
    send("setoption name Skill value 3")
    moves = []
    while len(moves) < plies:
        send("position startpos moves " + " ".join(moves))
        send("go")
        best = until("bestmove")[1]
        if best == "0000":
            break
        moves.append(best)
    send("quit")
    p.wait()
    return moves


def main():
    while True:
        moves = play_game()
        if len(moves) == plies:
            break
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "game.pgn")
        # Long algebraic moves: the game's reader takes them as other programs write them.
        with open(path, "w") as f:
            f.write('[Event "analyse_bench"]\n\n' + " ".join(moves) + " *\n")
        times = []
        for _ in range(runs):
            start = time.monotonic()
            out = subprocess.run([game, "--analyse", path, "--movetime", str(movetime)], capture_output=True,
                                 text=True, check=True).stdout
            times.append(time.monotonic() - start)
            if out.count("[%eval") < plies:
                raise SystemExit("only %d evaluations in the output" % out.count("[%eval"))
    budget = (plies + 1) * movetime / 1000
    print("| --analyse, %d moves at %d ms a position | median of %d | budget |" % (plies // 2, movetime, runs))
    print("| --- | --- | --- |")
    print("| wall time, s | %.2f (runs: %s) | %.1f |" % (statistics.median(times), ", ".join("%.2f" % t for t in times),
                                                     budget))


main()
