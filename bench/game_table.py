#!/usr/bin/env python3
"""game_table.py OUT PACK CLK_TCK CORES BUILD_TYPE: the table of bench/game_bench.sh from the run
folders in OUT (each with exec.ns, frames.log and marks.txt). Every figure is the median over
the runs of that run's own figure."""
import os
import statistics
import sys

out, pack, clk_tck, cores, build_type = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
screen = sys.argv[6] if len(sys.argv) > 6 else "1024x768 windowed"
WINDOWS = [
    ("modern", '"3D Modern", reflections and shadows, human to move, pointer moving'),
    ("classic", '"3D Classic", reflections and shadows, human to move, pointer moving'),
    ("flat", "flat view, shadows, human to move, pointer moving"),
    ("plain", '"3D Modern", effects off, human to move, pointer moving'),
    ("thinking", '"3D Modern", reflections and shadows, computer against itself, thinking, pointer moving'),
]


def number(word):
    try:
        return float(word)
    except ValueError:
        return float("nan")


SCALE = 14  # the frame log's field of the scale a frame's scene was drawn at, from 0


def read_frames(path):
    """The frame log's lines as numbers; a word that is none (the square picked up) is nan."""
    return [tuple(number(word) for word in line.split()) for line in open(path)]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def read_run(folder):
    frames = read_frames(os.path.join(folder, "frames.log"))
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


def glide_rate(frames):
    """Frames per second within glides: each run of frames that drew a gliding piece counts
    from the end of the frame shown before it to the end of its last frame."""
    count, span = 0, 0.0
    at = 0
    while at < len(frames):
        if len(frames[at]) < 7 or frames[at][6] != 1:
            at += 1
            continue
        first = at
        while at < len(frames) and len(frames[at]) >= 7 and frames[at][6] == 1:
            at += 1
        began = frames[first - 1][1] if first > 0 else frames[first][0]
        count += at - first
        span += (frames[at - 1][1] - began) / 1e9
    return count / span if span > 0 else float("nan")


def read_motion(folder):
    """The motion windows, first picture and peak memory of one run folder (the game's or
    another program's). A window's frames are the frame log's, or, without a log, the pictures
    the program put on its window."""
    name = os.path.basename(folder)
    program = "orvane " + name.split("-")[1] if name.startswith("run-") else name.rsplit("-", 1)[0]
    log = os.path.join(folder, "frames.log")
    frames = read_frames(log) if os.path.exists(log) else []
    run = {"program": program, "windows": {}}
    for line in open(os.path.join(folder, "marks.txt")):
        words = line.split()
        if words[0] == "hwm":
            run["hwm_mib"] = int(words[1]) / 1024
        elif words[0] == "children_hwm":
            run["children_mib"] = int(words[1]) / 1024
        elif words[0] == "first_picture":
            run["first_picture"] = float(words[1])
        elif words[0] == "motion":
            f0, c0, t0, q0, r0, p0, f1, c1, t1, q1, r1, p1 = map(float, words[2:14])
            drawn = f1 - f0 if frames else p1 - p0
            scales = [f[SCALE] for f in frames[int(f0):int(f1)] if len(f) > SCALE]
            seconds = t1 - t0
            nan = float("nan")
            run["windows"][words[1]] = {
                "cpu_ms": (c1 - c0) * 1000 / clk_tck / drawn if drawn else nan,
                "fps": drawn / seconds if seconds > 0 else nan,
                "requests": (q1 - q0) / drawn if drawn else nan,
                "round_trips": (r1 - r0) / drawn if drawn else nan,
                "glide_fps": glide_rate(frames[int(f0):int(f1)]) if frames else nan,
                "cpu_share": (c1 - c0) / clk_tck / seconds * 100 if seconds > 0 else nan,
                "scale": statistics.median(scales) if scales else nan,
            }
    return run


runs = [read_run(os.path.join(out, name)) for name in sorted(os.listdir(out)) if name.startswith("run-")]
motion_runs = [read_motion(os.path.join(out, name)) for name in sorted(os.listdir(out))
               if os.path.exists(os.path.join(out, name, "marks.txt"))]
paced = [r for r in runs if r["mode"] == "paced"]
unpaced = [r for r in runs if r["mode"] == "unpaced"]


def median(rows, get):
    return statistics.median(get(r) for r in rows)


def row(what, value, target=""):
    print(f"| {what} | {value} | {target} |")


print(f"Orvane game benchmark: llvmpipe, {screen}, sound to SDL's disk driver; "
      f"{os.cpu_count()} cores seen (nproc {cores}); build {build_type or 'unset'}; "
      f"medians of {len(paced)} runs as played and {len(unpaced)} without pacing; load average at the end "
      f"{open('/proc/loadavg').read().split()[0]}")
print()
print("| measure | median | target |")
print("| --- | --- | --- |")
# Start-up and memory are held to the peers and the floor in the motion table below.
row("start-up: exec to first frame drawn", f"{median(paced, lambda r: r['first_frame']):.2f} s")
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
    f"{median(paced, lambda r: r['windows']['modern_waiting']['cpu']):.0f} % of a core", "<= 2 %")
row('processor, the pointer moving over the board in "3D Modern" with effects (60 Hz)',
    f"{median(paced, lambda r: r['windows']['modern']['cpu']):.0f} % of a core")
row("peak resident memory (VmHWM)", f"{median(paced, lambda r: r['hwm_mib']):.0f} MiB", "<= the floor + 48 MiB (below)")
row('size of "Orvane.ZKT"', f"{os.path.getsize(pack) / 2**20:.1f} MiB")
ended = sum(1 for r in runs if r["windows"]["thinking"]["threads_after"] <= r["threads_before"])
if ended:
    print(f"\nnote: in {ended} of {len(runs)} runs the search ended inside the thinking window")


def motion_median(program, get):
    values = []
    for r in motion_runs:
        if r["program"] != program:
            continue
        try:
            value = get(r)
        except KeyError:
            continue
        if value == value:
            values.append(value)
    return statistics.median(values) if values else float("nan")


def fmt(value, digits=1):
    return "-" if value != value else f"{value:.{digits}f}"


def ratio(a, b):
    return "-" if a != a or b != b or b == 0 else f"{a / b:.2f}"


programs = sorted({r["program"] for r in motion_runs})
peers = [p for p in ("brutalchess", "dreamchess") if p in programs]
floor_mib = motion_median("floor", lambda r: r["hwm_mib"])
ROWS = [
    ("camera turning: processor per frame, ms", "turning", "cpu_ms", 1),
    ("camera turning: frames drawn per second", "turning", "fps", 1),
    ("camera turning: scale of the scene (of each side), median", "turning", "scale", 2),
    ("camera turning: X requests per frame", "turning", "requests", 1),
    ("camera turning: X round trips per frame", "turning", "round_trips", 2),
    ("camera turning: processor, % of a core", "turning", "cpu_share", 0),
    ("camera turning, reflections and shadows off: processor per frame, ms", "turning_plain", "cpu_ms", 1),
    ("camera turning, reflections and shadows off: frames drawn per second", "turning_plain", "fps", 1),
    ("glides: frames per second within glides", "glides", "glide_fps", 1),
    ("glides: processor per frame over the moves, ms", "glides", "cpu_ms", 1),
    ("glides: frames drawn per second over the moves", "glides", "fps", 1),
    ("glides: scale of the scene, median", "glides", "scale", 2),
]
print()
print('Motion: "3D Modern", reflections and shadows, a game of two humans; peers measured in the same '
      "runs, interleaved. Frames of programs without a frame log are the pictures they put on their "
      "window; \"as played\" is the game with its display pacing, \"unpaced\" with ORVANE_NO_PACING=1.")
print()
head = ["measure", "Orvane as played", "Orvane unpaced"] + peers + [f"Orvane / {p}" for p in peers]
print("| " + " | ".join(head) + " |")
print("|" + " --- |" * len(head))
for label, window, key, digits in ROWS:
    paced_value = motion_median("orvane paced", lambda r: r["windows"][window][key])
    cells = [fmt(paced_value, digits), fmt(motion_median("orvane unpaced", lambda r: r["windows"][window][key]), digits)]
    peer_values = [motion_median(p, lambda r: r["windows"][window][key]) for p in peers]
    if window == "glides" and "brutalchess" in peers:
        # The peer's glides are its random players' game, counted over the whole window.
        peer_values[peers.index("brutalchess")] = motion_median(
            "brutalchess-glides", lambda r: r["windows"]["glides"][key if key != "glide_fps" else "fps"])
    cells += [fmt(v, digits) for v in peer_values]
    cells += [ratio(paced_value, v) for v in peer_values]
    print(f"| {label} | " + " | ".join(cells) + " |")
start = [motion_median("orvane paced", lambda r: r["first_picture"])] + [motion_median(p, lambda r: r["first_picture"]) for p in peers]
print("| start-up: launch to first picture, s | " + fmt(start[0], 2) + " | - | " +
      " | ".join(fmt(v, 2) for v in start[1:]) + (" | " if peers else "") +
      " | ".join(ratio(start[0], v) for v in start[1:]) + " |")
peak = [motion_median("orvane paced", lambda r: r["hwm_mib"])] + [motion_median(p, lambda r: r["hwm_mib"]) for p in peers]
print("| peak resident memory (VmHWM), MiB | " + fmt(peak[0], 0) + " | - | " +
      " | ".join(fmt(v, 0) for v in peak[1:]) + (" | " if peers else "") +
      " | ".join(ratio(peak[0], v) for v in peak[1:]) + " |")
above = [v - floor_mib for v in peak]
print("| peak memory above the floor, MiB | " + fmt(above[0], 0) + " | - | " +
      " | ".join(fmt(v, 0) for v in above[1:]) + (" | " if peers else "") +
      " | ".join(ratio(above[0], v) for v in above[1:]) + " |")
if "dreamchess" in peers:
    print(f"\ndreamchess's engine process, peak: {fmt(motion_median('dreamchess', lambda r: r['children_mib']), 0)} MiB (not in its figure above)")
print(f"\nfloor (bench/gl_floor): peak {fmt(floor_mib, 0)} MiB; "
      f"{fmt(motion_median('floor', lambda r: r['windows']['floor']['requests']), 1)} X requests and "
      f"{fmt(motion_median('floor', lambda r: r['windows']['floor']['round_trips']), 1)} round trips per frame; "
      f"{fmt(motion_median('floor', lambda r: r['windows']['floor']['fps']), 0)} frames per second")
ssim = os.path.join(out, "ssim.txt")
if os.path.exists(ssim):
    print("\nA turning frame at each scale the game takes at this size against the full frame of the same "
          "camera (tests/gl/motion_shots: \"3D Modern\", reflections and shadows, a middle game; SSIM of the "
          "luma over the 3D region, the frame below the menu bar with the information windows off):\n")
    print("| scale | SSIM against the full frame | target |")
    print("| --- | --- | --- |")
    for line in open(ssim):
        words = line.split()  # "scale 0.75: SSIM 0.9798"
        if len(words) == 4 and words[0] == "scale":
            print(f"| {words[1].rstrip(':')} | {words[3]} | >= 0.95 |")
