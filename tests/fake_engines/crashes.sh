#!/bin/sh
# An engine that introduces itself and dies.
read -r command
echo "id name Crasher"
exit 3
