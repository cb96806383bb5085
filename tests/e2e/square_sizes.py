#!/usr/bin/env python3
"""Measures the board's squares on a screenshot of the flat view: along one row of pixels
across an empty rank and one column down an empty stretch of a file, the runs between light
and dark squares. Prints the median run across and down, and fails (exit 1) unless at least
two whole squares were found each way and the two agree within 3 %.

  square_sizes.py IMAGE  ROW_Y X_FROM X_TO  COLUMN_X Y_FROM Y_TO
"""
import statistics
import subprocess
import sys


def grey_line(image, x, y, width, height):
    raw = subprocess.run(["convert", image, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-colorspace", "gray", "-depth", "8", "gray:-"],
                         check=True, capture_output=True).stdout
    return list(raw)


def runs(values):
    """Lengths of the whole runs between light/dark changes (the first and last are cut off)."""
    middle = (min(values) + max(values)) / 2
    light = [v > middle for v in values]
    edges = [i for i in range(1, len(light)) if light[i] != light[i - 1]]
    # Wood grain gives one-pixel flickers at an edge: edges closer than 4 pixels are one edge.
    merged = []
    for e in edges:
        if merged and e - merged[-1] < 4:
            continue
        merged.append(e)
    return [b - a for a, b in zip(merged, merged[1:])]


def main():
    image = sys.argv[1]
    y, x0, x1, x, y0, y1 = map(int, sys.argv[2:8])
    across = runs(grey_line(image, x0, y, x1 - x0, 1))
    down = runs(grey_line(image, x, y0, 1, y1 - y0))
    if len(across) < 2 or len(down) < 2:
        print(f"too few squares found: across {across}, down {down}")
        return 1
    a, d = statistics.median(across), statistics.median(down)
    print(f"{a} {d}")
    return 0 if abs(a - d) <= 0.03 * max(a, d) else 1


sys.exit(main())
