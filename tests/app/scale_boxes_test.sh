#!/bin/bash
# A refused scale is seen on a desktop too: on a display, a bad value and a window that does not fit each
# show the game's error box, in the middle of the screen, as well as the line on standard error. The box
# that refuses the size says the screen's free area in its true pixels.
# Usage: scale_boxes_test.sh <the game's program>
set -u
program=$1
# shellcheck source=tests/app/common.sh
source "$(dirname "$0")/common.sh"
start_xvfb 1280x1024 || { echo "skipped: needs Xvfb and xdotool"; exit 77; }
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# Runs the game, waits for its error box, checks that the box stands in the middle of the screen and is
# drawn at the desktop's own scale (no higher than the most given), presses Enter on it and checks the exit
# status and the one line on standard error.
expect_box() {
  local status_wanted=$1 line_wanted=$2 most_height=$3
  shift 3
  "$@" >"$work/out" 2>"$work/err" &
  game=$!
  local box=
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --pid "$game" --name '^Error$' 2>/dev/null | head -1)
    [[ -n $box ]] && break
    sleep 0.1
  done
  if [[ -z $box ]]; then
    fail "$*: no error box"
  else
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
    # The middle of the screen within the pixel of rounding that a scaled box may have.
    local dx=$((X + WIDTH / 2 - 640)) dy=$((Y + HEIGHT / 2 - 512))
    if ((dx > 2 || dx < -2 || dy > 2 || dy < -2)); then
      fail "$*: the box stands at $X, $Y, $WIDTH x $HEIGHT, not in the middle of 1280 x 1024"
    fi
    ((HEIGHT <= most_height)) || fail "$*: the box is $WIDTH x $HEIGHT, drawn larger than the desktop's scale"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  fi
  wait "$game"
  local status=$?
  game=
  local lines
  lines=$(grep -vc 'QStandardPaths' "$work/err")
  if ((status != status_wanted)) || ((lines != 1)) || ! grep -qF -- "$line_wanted" "$work/err"; then
    fail "$*: status $status, standard error:"
    cat "$work/err" >&2
  fi
}

# A box of one or two lines at the desktop's scale is some 100 to 130 pixels high; the window's scale
# would make it three times as high.
expect_box 2 "brinefall-sea: --scale must be 1, 2 or 3, not '4'" 200 "$program" --scale 4
expect_box 2 "brinefall-sea: BRINEFALL_SCALE must be 1, 2 or 3, not '4'" 200 env BRINEFALL_SCALE=4 "$program"
expect_box 1 "does not fit on this screen (1280 x 1024 pixels free)" 200 "$program" --scale 3
finish "the scale's refusals show their box"
