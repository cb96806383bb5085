#!/bin/sh
# An engine whose answers are bytes of every kind and lines of any length, then a good one.
read -r command
printf 'id name \001\377binary\n'
head -c 10000 /dev/zero | tr '\0' 'x'
printf '\n'
printf 'uciok\r\n'
read -r command
