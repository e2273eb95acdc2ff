#!/bin/bash
# Starts the game on a private X server and checks the window it opens:
# its place, its tiles, and the empty used-word log it creates.
# Usage: startup_test.sh PATH_TO_ZURPA
set -u

readonly game=$1
readonly screen_width=1024 screen_height=768
readonly checker="$(dirname "$0")/check_startup_screen.py"

# shellcheck source=SCRIPTDIR/e2e_common.sh
source "$(dirname "$0")/e2e_common.sh"

start_x_server "$screen_width" "$screen_height"

mkdir "$work/data"
XDG_DATA_HOME="$work/data" "$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 20); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game exited before its window showed: $(cat "$work/game.log")"
  window=$(timeout 1 xdotool search --sync --onlyvisible --name '^ ЗУРПА$' | head -1)
  [ -n "$window" ] && break
done
[ -n "$window" ] || fail "no visible window named ' ЗУРПА' within 20 s; game output: $(cat "$work/game.log")"
eval "$(xdotool getwindowgeometry --shell "$window")"

# The window paints soon after it maps; the last attempt's faults count.
for _ in $(seq 20); do
  import -window root -depth 8 "ppm:$work/shot.ppm" || fail "screenshot failed"
  if python3 -B "$checker" "$work/shot.ppm" "$screen_width" "$screen_height" \
      "$X" "$Y" "$WIDTH" "$HEIGHT" >"$work/faults" 2>&1; then
    break
  fi
  sleep 0.25
done
[ -s "$work/faults" ] && fail "window after start-up:"$'\n'"$(cat "$work/faults")"

log="$work/data/zurpa/System.lst"
[ -f "$log" ] || fail "the used-word log $log was not created"
[ "$(stat -c %s "$log")" -eq 0 ] || fail "the used-word log is $(stat -c %s "$log") bytes long, expected 0"
kill -0 "$game_pid" 2>/dev/null || fail "the game exited after start-up"
echo "PASS: window centred, 32 blue letters, blank word row and row 0, empty log"
