#!/bin/sh
# An engine that never answers, and does not end when its input closes or it is asked to.
trap '' TERM INT HUP
exec tail -f /dev/null
