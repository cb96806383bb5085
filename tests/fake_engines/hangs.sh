#!/bin/sh
# An engine that never answers, and does not end when its input or output closes or it is
# asked to: only a kill ends it.
trap '' TERM INT HUP PIPE
exec sleep infinity
