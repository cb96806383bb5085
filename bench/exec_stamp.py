#!/usr/bin/env python3
"""exec_stamp.py FILE PROGRAM [ARGS...]: writes the steady clock (CLOCK_MONOTONIC, in
nanoseconds) to FILE and the wall clock (seconds, as bash's EPOCHREALTIME) to FILE.realtime,
then replaces itself with PROGRAM, so the game's start-up is measured from the moment of its
exec: on the clock its frame log uses, and on the clock of the preload's first-picture stamp
(the interpreter's own start, long on a busy machine, is not the game's)."""
import os
import sys
import time

realtime = time.time_ns()
monotonic = time.monotonic_ns()
with open(sys.argv[1], "w") as stamp:
    stamp.write(f"{monotonic}\n")
with open(sys.argv[1] + ".realtime", "w") as stamp:
    stamp.write(f"{realtime // 1000000000}.{realtime % 1000000000:09d}\n")
os.execv(sys.argv[2], sys.argv[2:])
