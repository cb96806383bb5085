#!/usr/bin/env python3
"""Reads SDL's disk-audio capture (signed 16-bit little-endian stereo frames) from a byte
offset on and exits 0 when it holds sound that is clearly louder on the left than on the
right; prints both energies."""
import struct
import sys

path, start = sys.argv[1], int(sys.argv[2])
with open(path, "rb") as f:
    f.seek(start - start % 4)
    data = f.read()
count = len(data) // 4
left = right = 0
for l, r in struct.iter_unpack("<hh", data[: count * 4]):
    left += l * l
    right += r * r
print(f"left {left} right {right}")
sys.exit(0 if left > 0 and left > 4 * right else 1)
