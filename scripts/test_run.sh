# shellcheck shell=bash
# One test run's own corner of the machine (sourced, not run), shared by the test scripts.
#
# begin_test_run
#   Gives the run a temporary folder of its own (TMPDIR, which every test makes its files and
#   folders in) and a mark in the environment of everything it starts (ORVANE_TEST_RUN).
# end_test_run
#   Fails, naming them, when a mount, a process (an X server among them) or a file of the run
#   is left, and clears them away so the machine is as before. The caller's X server must be
#   stopped first.
# finish_test_run
#   The exit trap of a test script: its X server (scripts/xvfb.sh) stopped, then end_test_run;
#   the script's status stands unless something was left.

TEST_RUN_DIR=""

begin_test_run() {
  TEST_RUN_DIR="$(mktemp -d "${TMPDIR:-/tmp}/orvane-run.XXXXXX")"
  export TMPDIR="$TEST_RUN_DIR"
  export ORVANE_TEST_RUN="${TEST_RUN_DIR##*/}"
}

# The processes that carry this run's mark, but this shell: "PID COMMAND" a line.
test_run_processes() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid="${environ#/proc/}"
    pid="${pid%/environ}"
    [ "$pid" = "$$" ] && continue
    grep -qzx "ORVANE_TEST_RUN=$ORVANE_TEST_RUN" "$environ" 2>/dev/null || continue
    echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
}

end_test_run() {
  [ -n "$TEST_RUN_DIR" ] || return 0
  local left="" mounts processes files mount pid
  mounts="$(awk -v dir="$TEST_RUN_DIR/" 'index($2, dir) == 1 {print $2}' /proc/mounts)"
  processes="$(test_run_processes)"
  [ -z "$mounts" ] || left="$left"$'\n'"mounts: $mounts"
  [ -z "$processes" ] || left="$left"$'\n'"processes: $processes"
  # Processes go first: they may hold what the mounts and files are.
  while read -r pid _; do [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; done <<<"$processes"
  for mount in $(sort -r <<<"$mounts"); do umount -l "$mount" 2>/dev/null || true; done
  files="$(find "$TEST_RUN_DIR" -mindepth 1 -maxdepth 2 2>/dev/null | head -n 20)"
  [ -z "$files" ] || left="$left"$'\n'"files: $files"
  rm -rf "$TEST_RUN_DIR"
  TEST_RUN_DIR=""
  if [ -n "$left" ]; then
    echo "FAIL: the tests left behind:$left" >&2
    return 1
  fi
  echo "nothing of the tests is left: no mount, process, X server or temporary file"
}

finish_test_run() {
  local status=$?
  stop_xvfb
  end_test_run || status=1
  exit "$status"
}
