# shellcheck shell=bash
# A private X server for the tests (sourced, not run), shared by the test script and the
# end-to-end scripts.
#
# start_xvfb [WIDTHxHEIGHT]  (default 1280x1024, depth 24)
#   Starts Xvfb on a display the server chooses itself (-displayfd), so parallel runs never
#   race for a number, exports DISPLAY and sets XVFB_PID. Exits the calling script with a
#   message when the server does not come up or does not answer within XVFB_WAIT_SECONDS
#   (default 10). -noreset keeps the server from resetting, and refusing the next program,
#   whenever its last client leaves.
# stop_xvfb
#   Stops that server; callers run it from their exit trap.

XVFB_PID=""
XVFB_DIR=""

start_xvfb() {
  local geometry="${1:-1280x1024}" deadline display
  # A server of before (or its folder, when a test stopped the server itself) goes first.
  stop_xvfb
  deadline=$((SECONDS + ${XVFB_WAIT_SECONDS:-10}))
  XVFB_DIR="$(mktemp -d "${TMPDIR:-/tmp}/orvane-xvfb.XXXXXX")"
  Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp -noreset \
    3>"$XVFB_DIR/display" >"$XVFB_DIR/log" 2>&1 &
  XVFB_PID=$!
  # The server writes its display number to the descriptor once it accepts connections.
  until [ -s "$XVFB_DIR/display" ]; do
    kill -0 "$XVFB_PID" 2>/dev/null || xvfb_failed "Xvfb ended without opening a display"
    [ "$SECONDS" -le "$deadline" ] || xvfb_failed "Xvfb chose no display within ${XVFB_WAIT_SECONDS:-10}s"
    sleep 0.1
  done
  display="$(head -n 1 "$XVFB_DIR/display")"
  export DISPLAY=":$display"
  until timeout 2 xdpyinfo >/dev/null 2>&1; do
    [ "$SECONDS" -le "$deadline" ] || xvfb_failed "Xvfb on $DISPLAY does not answer"
    sleep 0.1
  done
}

stop_xvfb() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  [ -z "$XVFB_DIR" ] || rm -rf "$XVFB_DIR"
  XVFB_PID=""
  XVFB_DIR=""
}

xvfb_failed() {
  echo "FAIL: $1; its output:" >&2
  cat "$XVFB_DIR/log" >&2 2>/dev/null || true
  stop_xvfb
  exit 1
}
