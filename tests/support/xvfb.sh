# shellcheck shell=bash
# A private virtual X display for one test (sourced by the scripts that run tests on X).
#
# Xvfb picks a free display itself (-displayfd), so tests running in parallel never share one; it keeps
# its state between the test's programs (-noreset: without it the server starts afresh each time its
# last client leaves, and a program started in that moment may find no display); and the display is
# used only once it answers. When Xvfb does not come up, its own log says why.
#
# start_private_xvfb FOLDER [WIDTHxHEIGHT]: starts Xvfb with its files in FOLDER (1024x768 unless a size
# is given) and sets xvfb_pid and xvfb_display (":N"); answers 1 when no display came up.
start_private_xvfb() {
  local folder=$1 size=${2:-1024x768}
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  xvfb_pid=$!
  xvfb_display=
  local _
  for _ in $(seq 200); do
    if [[ -s $folder/display ]]; then
      xvfb_display=":$(<"$folder/display")"
      DISPLAY=$xvfb_display xdpyinfo >/dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "no virtual display came up; Xvfb said:" >&2
  cat "$folder/xvfb.log" >&2
  return 1
}

# Ends the Xvfb that start_private_xvfb started.
stop_private_xvfb() {
  [[ -n ${xvfb_pid:-} ]] || return 0
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}
