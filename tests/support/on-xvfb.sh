#!/bin/bash
# Runs a test program on a virtual X display of its own with Qt's X11 platform, so that it meets a real
# window system (see xvfb.sh: a display of its own, so parallel runs do not collide). With --window-manager the
# display also runs openbox, which frames the windows as a desktop does (when openbox is not installed
# the program runs without one and skips what needs it). Without Xvfb the program runs on the offscreen
# platform like every other test, and skips what needs X.
set -u
window_manager=
if [[ ${1:-} == --window-manager ]]; then
  window_manager=openbox
  shift
fi
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  exec "$@"
fi
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
work=$(mktemp -d)
wm=
cleanup() {
  if [[ -n $wm ]]; then
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
  fi
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_private_xvfb "$work" || exit 1
export DISPLAY=$xvfb_display
if [[ -n $window_manager ]] && command -v "$window_manager" >/dev/null; then
  # Its settings and session files stay in the scratch folder.
  HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work "$window_manager" >"$work/wm.log" 2>&1 &
  wm=$!
  # Running once it has announced itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi
QT_QPA_PLATFORM=xcb "$@"
