#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the tree the way a desktop and a player meet it:
# every file in its place, the desktop entry and metainfo valid, the launcher starting the game in the
# player's data folder with the installed data found (no error box) and the shipped opponents' names
# copied there only for a player who has none, and a folder the launcher cannot use explained in a
# message box.
# Usage: install_test.sh <build dir> <install prefix> <application id> <launcher dir> <program dir>
#        <game data dir>   (the last three relative to the prefix)
set -euo pipefail
build=$1
prefix=$2
app_id=$3

# shellcheck source=tests/app/common.sh
source "$(dirname "$0")/common.sh"

DESTDIR=$work/root cmake --install "$build" >"$work/install.log" || {
  cat "$work/install.log" >&2
  exit 1
}
root=$work/root$prefix
share=$root/share
launcher=$root/$4/brinefall-sea
program=$root/$5/brinefall-sea
game_data=$root/$6

# The tree: program, launcher, data, desktop entry, metainfo, icons, man page.
[[ -x $launcher ]] || fail "launcher $4/brinefall-sea missing or not executable"
head -n 1 "$launcher" | grep -qx '#!/bin/sh' || fail "the launcher is not a POSIX shell script"
[[ -x $program ]] || fail "program $5/brinefall-sea missing or not executable"
for data in support sounds help; do
  diff -r "$build/bin/$data" "$game_data/$data" >/dev/null || fail "$6/$data differs from the build"
done
for file in support/sunset4.bmp support/world1.bmp support/battle.avi sounds/crazy help/brinefall.html badguys.txt; do
  [[ -e $game_data/$file ]] || fail "$6/$file missing"
done
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
[[ -f $desktop ]] || fail "desktop entry $app_id.desktop missing"
[[ -f $metainfo ]] || fail "metainfo $app_id.metainfo.xml missing"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  if [[ ! -f $png ]]; then
    fail "icon ${size}x${size} missing"
  else
    # A PNG's header holds the width and height as 32-bit big-endian numbers from byte 16.
    read -r -a header < <(od -An -tu1 -j12 -N12 "$png")
    width=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
    height=$(((header[8] << 24) | (header[9] << 16) | (header[10] << 8) | header[11]))
    [[ ${header[*]:0:4} == "73 72 68 82" && $width == "$size" && $height == "$size" ]] ||
      fail "icon ${size}x${size} is not a PNG of that size (${width}x${height})"
  fi
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$icon.svg" 2>/dev/null || fail "scalable icon missing"
[[ -f $share/man/man6/brinefall-sea.6 ]] || fail "man page missing"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ $exec_name == brinefall-sea ]] || fail "Exec=$exec_name is not the installed launcher"

# The validators of the desktop tools, when installed.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli not installed: skipped"
fi
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/brinefall-sea.6" 2>&1 >/dev/null || true)
  [[ -z $warnings ]] || fail "man page warnings: $warnings"
fi

# The launcher: a relative XDG_DATA_HOME is ignored, an absolute one is used; the folder is created and
# becomes the game's working directory. On a virtual display the main window must come up alone: a
# second window would be an error box about data that was not found.
display_args=(env QT_QPA_PLATFORM=offscreen)
if start_xvfb; then
  display_args=(env -u QT_QPA_PLATFORM DISPLAY=":$display_number")
fi

# Starts the launcher; `as_player` runs it as an unprivileged user when the test runs as root, for the
# cases where the folder's permissions must count.
as_player=()
start_game() {
  mkdir -p "$work/home"
  (cd / && exec "${as_player[@]}" "${display_args[@]}" HOME="$work/home" SDL_AUDIODRIVER=dummy "$@" \
    "$launcher") >"$work/game.log" 2>&1 &
  game=$!
}
stop_game() {
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}
# Waits until the game runs in the given folder (the launcher has exec'd it) and, on a display, until
# its main window is mapped.
check_game_in() {
  local folder=$1
  for _ in $(seq 100); do
    [[ $(readlink "/proc/$game/cwd" 2>/dev/null) == "$folder" ]] && break
    sleep 0.1
  done
  [[ $(readlink "/proc/$game/cwd" 2>/dev/null) == "$folder" ]] || {
    fail "the game does not run in $folder"
    cat "$work/game.log" >&2
    return
  }
  [[ $(readlink "/proc/$game/exe") == "$program" ]] || fail "the launcher did not start the installed program"
  [[ -n $xvfb ]] || return 0
  export DISPLAY=":$display_number"
  local windows=
  # A busy machine (a parallel test run, a sanitizer build) can take many seconds to start the game.
  for _ in $(seq 300); do
    windows=$(visible_windows)
    grep -qx 'Brinefall Sea' <<<"$windows" && break
    sleep 0.1
  done
  grep -qx 'Brinefall Sea' <<<"$windows" || fail "the main window did not appear"
  sleep 1
  windows=$(visible_windows)
  [[ $windows == 'Brinefall Sea' ]] || fail "windows besides the main window: $windows"
}

shipped=$game_data/badguys.txt
[[ $(wc -l <"$shipped") == 12 && $(grep -c $'\r$' "$shipped") == 12 ]] ||
  fail "the shipped badguys.txt is not twelve lines ending in CR LF"

start_game XDG_DATA_HOME=relative/data
check_game_in "$work/home/.local/share/brinefall-sea"
stop_game
cmp -s "$shipped" "$work/home/.local/share/brinefall-sea/badguys.txt" ||
  fail "a new player's folder did not get the shipped badguys.txt"

# A player's own file, even an empty one, stays as it is.
for own in "" $'Captain Own Choice\r\n'; do
  mkdir -p "$work/data home/brinefall-sea"
  printf '%s' "$own" >"$work/data home/brinefall-sea/badguys.txt"
  start_game XDG_DATA_HOME="$work/data home"
  check_game_in "$work/data home/brinefall-sea"
  stop_game
  [[ $(<"$work/data home/brinefall-sea/badguys.txt") == "${own%$'\n'}" ]] ||
    fail "the player's own badguys.txt ('$own') was replaced"
done

# A folder the launcher cannot use: the program shows an error box naming the folder and the reason,
# the same text goes to standard error, and the launcher ends with status 1 once the box is closed.
# Returns the box's window after checking it, or nothing.
check_folder_problem() {
  local folder=$1 reason=$2 box='' pid=
  for _ in $(seq 300); do
    box=$(xdotool search --all --onlyvisible --name '^Error$' 2>/dev/null | head -n 1 || true)
    [[ -n $box ]] && break
    sleep 0.1
  done
  if [[ -z $box ]]; then
    fail "no error box for $folder ($reason)"
    cat "$work/game.log" >&2
    return
  fi
  pid=$(xdotool getwindowpid "$box")
  local shown
  shown=$(tr '\0' '\n' <"/proc/$pid/cmdline")
  grep -qxF -- "$folder" <<<"$shown" || fail "the box does not name the folder $folder: $shown"
  grep -qF -- "$reason" <<<"$shown" || fail "the box does not say '$reason': $shown"
  grep -qF -- "$reason" "$work/game.log" || fail "standard error does not say '$reason'"
  xdotool windowfocus --sync "$box" key Return
  local status=0
  wait "$game" || status=$?
  game=
  [[ $status == 1 ]] || fail "the launcher ended with status $status after the box for $folder"
}

if [[ -n $xvfb ]]; then
  export DISPLAY=":$display_number"
  printf 'not a folder' >"$work/a file"
  start_game XDG_DATA_HOME="$work/a file"
  check_folder_problem "$work/a file/brinefall-sea" "it cannot make that folder: Not a directory."

  mkdir -p "$work/file home"
  printf 'not a folder' >"$work/file home/brinefall-sea"
  start_game XDG_DATA_HOME="$work/file home"
  check_folder_problem "$work/file home/brinefall-sea" "that is a file, not a folder."

  # Permissions bind root only through another user.
  if [[ $(id -u) == 0 ]]; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod a+rx "$work"
  fi
  mkdir -p "$work/locked"/{parent,shut/brinefall-sea,read-only/brinefall-sea}
  chmod 555 "$work/locked/parent" "$work/locked/read-only/brinefall-sea"
  chmod 666 "$work/locked/shut/brinefall-sea"
  for case in "parent|it cannot make that folder: Permission denied." \
    "shut|it may not open that folder: Permission denied." \
    "read-only|that folder is read-only."; do
    start_game XDG_DATA_HOME="$work/locked/${case%%|*}"
    check_folder_problem "$work/locked/${case%%|*}/brinefall-sea" "${case#*|}"
  done
  as_player=()
else
  echo "no virtual display: the folder problems' boxes were not checked"
fi

finish "installed tree, validators and launcher: all good"
