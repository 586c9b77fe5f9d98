# shellcheck shell=bash
# Shared by the application's shell tests (sourced): a scratch folder and the processes to end with it,
# failures counted to the end, a private virtual display, and the windows a process shows.

# shellcheck source=tests/support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
work=$(mktemp -d)
game=
xvfb=
cleanup() {
  if [[ -n "$game" ]]; then
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  stop_private_xvfb || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Ends the test: status 1 after any failure, else the message given.
finish() {
  if ((failures > 0)); then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "$1"
}

# Starts a private Xvfb (see xvfb.sh) when it and xdotool are installed, and sets xvfb and
# display_number; fails when they are not at hand, and ends the test when no display comes up. The
# screen is 1024 x 768 unless a size is given (start_xvfb 1280x1024).
start_xvfb() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null || return 1
  start_private_xvfb "$work" "${1:-1024x768}" || exit 1
  xvfb=$xvfb_pid
  display_number=${xvfb_display#:}
}

# The titles of the visible windows of the game's process, one a line.
visible_windows() {
  { DISPLAY=":$display_number" xdotool search --all --onlyvisible --pid "$game" --name '.' 2>/dev/null || true; } |
    while read -r w; do
      DISPLAY=":$display_number" xdotool getwindowname "$w"
    done
}
