#!/bin/bash
# Runs a command on a desktop of its own, as a screen reader's user has it: a virtual X display with a
# window manager, a DBus session and the accessibility bus of at-spi2-core, and Qt's accessibility on.
# Usage: on-accessibility-bus.sh COMMAND...  (the command sees DISPLAY and the buses)
set -u
for tool in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  stop_private_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_private_xvfb "$work" 1280x1024 || exit 1
export DISPLAY=$xvfb_display
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 GTK_MODULES=
# The session's own buses end with it; the window manager and the bus launcher are its children.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  openbox >/dev/null 2>&1 &
  sleep 0.5
  "$@"
  status=$?
  kill %1 %2 2>/dev/null
  exit $status' bash "$@"
