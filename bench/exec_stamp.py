#!/usr/bin/env python3
"""exec_stamp.py FILE PROGRAM [ARGS...]: writes the steady clock (CLOCK_MONOTONIC, in
nanoseconds) to FILE, then replaces itself with PROGRAM, so the game's start-up is measured
from the moment of its exec on the clock its frame log uses."""
import os
import sys
import time

with open(sys.argv[1], "w") as stamp:
    stamp.write(f"{time.monotonic_ns()}\n")
os.execv(sys.argv[2], sys.argv[2:])
