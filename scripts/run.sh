#!/usr/bin/env bash
# Builds the game, the settings tool, the UCI engine and the asset pack (and only what they
# need: the tests, benchmarks and link checks are the test command's), prepares a working
# folder with them, and starts the game there.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
ORVANE_TARGETS="orvane config orvane-engine orvane_asset_pack" bash "$ROOT/scripts/build.sh" "$BUILD"
RUN="$BUILD/run"
mkdir -p "$RUN"
cp -f "$BUILD/src/shell/orvane" "$RUN/"
[ -x "$BUILD/src/config/config" ] && cp -f "$BUILD/src/config/config" "$RUN/"
[ -x "$BUILD/src/uci/orvane-engine" ] && cp -f "$BUILD/src/uci/orvane-engine" "$RUN/"
[ -f "$BUILD/tools/assetgen/Orvane.ZKT" ] && cp -f "$BUILD/tools/assetgen/Orvane.ZKT" "$RUN/"
cd "$RUN"
exec ./orvane
