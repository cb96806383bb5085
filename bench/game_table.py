#!/usr/bin/env python3
"""game_table.py OUT PACK CLK_TCK CORES BUILD_TYPE: the table of bench/game_bench.sh from the run
folders in OUT (each with exec.ns, frames.log and marks.txt). Every figure is the median over
the runs of that run's own figure."""
import os
import statistics
import sys

out, pack, clk_tck, cores, build_type = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
WINDOWS = [
    ("modern", '"3D Modern", reflections and shadows, human to move, pointer moving'),
    ("classic", '"3D Classic", reflections and shadows, human to move, pointer moving'),
    ("flat", "flat view, shadows, human to move, pointer moving"),
    ("plain", '"3D Modern", effects off, human to move, pointer moving'),
    ("thinking", '"3D Modern", reflections and shadows, computer against itself, thinking, pointer moving'),
]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def read_run(folder):
    frames = [tuple(map(float, line.split())) for line in open(os.path.join(folder, "frames.log"))]
    exec_ns = int(open(os.path.join(folder, "exec.ns")).read())
    run = {"windows": {}}
    for line in open(os.path.join(folder, "marks.txt")):
        words = line.split()
        if words[0] == "mode":
            run["mode"] = words[1]
        elif words[0] == "hwm":
            run["hwm_mib"] = int(words[1]) / 1024
        elif words[0] == "threads_before":
            run["threads_before"] = int(words[1])
        elif words[0] == "window":
            name, n0, n1, ticks, t0, t1, threads = words[1], int(words[2]), int(words[3]), int(words[4]), \
                float(words[5]), float(words[6]), int(words[7])
            chosen = frames[n0:n1]
            costs = [(end - start) / 1e6 for start, end, *_ in chosen]
            span = (chosen[-1][1] - chosen[0][0]) / 1e9 if chosen else 0
            run["windows"][name] = {
                "median": statistics.median(costs) if costs else float("nan"),
                "p95": percentile(costs, 0.95) if costs else float("nan"),
                "fps": len(chosen) / span if span > 0 else float("nan"),
                "cpu": ticks / clk_tck / (t1 - t0) * 100,
                "threads_after": threads,
            }
    run["first_frame"] = (frames[0][1] - exec_ns) / 1e9
    faded = next(end for _, end, fade, *_ in frames if fade == 0)
    run["faded_in"] = (faded - exec_ns) / 1e9
    return run


runs = [read_run(os.path.join(out, name)) for name in sorted(os.listdir(out)) if name.startswith("run-")]
paced = [r for r in runs if r["mode"] == "paced"]
unpaced = [r for r in runs if r["mode"] == "unpaced"]


def median(rows, get):
    return statistics.median(get(r) for r in rows)


def row(what, value, target=""):
    print(f"| {what} | {value} | {target} |")


print(f"Orvane game benchmark: llvmpipe, 1024x768 windowed, sound to SDL's disk driver; "
      f"{os.cpu_count()} cores seen (nproc {cores}); build {build_type or 'unset'}; "
      f"medians of {len(paced)} runs as played and {len(unpaced)} without pacing; load average at the end "
      f"{open('/proc/loadavg').read().split()[0]}")
print()
print("| measure | median | target |")
print("| --- | --- | --- |")
row("start-up: exec to first frame drawn", f"{median(paced, lambda r: r['first_frame']):.2f} s", "<= 0.4 s")
row("start-up: exec to opening card faded in", f"{median(paced, lambda r: r['faded_in']):.2f} s")
for key, label in WINDOWS:
    target = "<= 8 ms median" if key == "modern" else ""
    med = median(paced, lambda r: r["windows"][key]["median"])
    p95 = median(paced, lambda r: r["windows"][key]["p95"])
    fps = f"{median(unpaced, lambda r: r['windows'][key]['fps']):.0f} fps" if unpaced else "no run"
    row(f"frame, {label}: median / 95th percentile; fps unpaced", f"{med:.1f} / {p95:.1f} ms; {fps}", target)
row("processor, waiting for the click on the opening card (60 Hz)",
    f"{median(paced, lambda r: r['windows']['card']['cpu']):.0f} % of a core")
row('processor, waiting for the human\'s click in "3D Modern" with effects, the pointer at rest (60 Hz)',
    f"{median(paced, lambda r: r['windows']['modern_waiting']['cpu']):.0f} % of a core", "<= 50 %")
row('processor, the pointer moving over the board in "3D Modern" with effects (60 Hz)',
    f"{median(paced, lambda r: r['windows']['modern']['cpu']):.0f} % of a core")
row("peak resident memory (VmHWM)", f"{median(paced, lambda r: r['hwm_mib']):.0f} MiB", "<= 120 MiB")
row('size of "Orvane.ZKT"', f"{os.path.getsize(pack) / 2**20:.1f} MiB")
ended = sum(1 for r in runs if r["windows"]["thinking"]["threads_after"] <= r["threads_before"])
if ended:
    print(f"\nnote: in {ended} of {len(runs)} runs the search ended inside the thinking window")
