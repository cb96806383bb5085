"""Sums heaptrack's peak stacks (flame graph lines: frames;... bytes) by the game's functions."""
import collections
import re
import sys


def frame_name(frame):
    name = re.sub(r" \([^()]*\)$", "", frame.strip())  # heaptrack's "(file.c)"
    name = re.sub(r"^\(anonymous namespace\)::", "", name)
    return re.sub(r"\(.*", "", name)  # argument lists


def main(symbols_path, stacks_path):
    ours = {line.strip().replace("(anonymous namespace)::", "") for line in open(symbols_path)}
    ours = {name for name in ours if name and not name.startswith("std::")}
    deepest, last_three = collections.Counter(), collections.Counter()
    total = 0
    for line in open(stacks_path):
        stack, _, cost = line.rstrip("\n").rpartition(" ")
        if not cost.isdigit():
            continue
        total += int(cost)
        names = [n for n in (frame_name(f) for f in stack.split(";")) if n in ours]
        deepest[names[-1] if names else "(outside the game's code)"] += int(cost)
        last_three[" > ".join(names[-3:]) if names else "(outside the game's code)"] += int(cost)
    mib = 1 << 20
    print(f"heap at its peak: {total / mib:.2f} MiB")
    for title, table in (("by the deepest game function", deepest), ("by the last three", last_three)):
        print(f"\n{title}:")
        for name, cost in table.most_common(25):
            print(f"{cost / mib:8.2f} MiB  {name}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
