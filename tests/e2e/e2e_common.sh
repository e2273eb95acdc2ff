# shellcheck shell=bash
# Shared by the end-to-end tests: a private X server and a work folder that
# go away when the test ends. Source it; it sets DISPLAY and $work.

work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Usage: start_x_server WIDTH HEIGHT
start_x_server() {
  unset DISPLAY
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb exited: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  grep -q '^[0-9]' "$work/display" || fail "Xvfb reported no display within 10 s"
  local display
  display=$(head -1 "$work/display")
  export DISPLAY=":$display"
}
