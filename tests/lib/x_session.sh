# Shared by the scripts that drive the real binary in a real window: pass/fail bookkeeping, a private X server,
# waiting for the game's window and clearing up. Source it after setting $work, a scratch folder; the game the
# caller starts goes into $game_pid, so that the game, the server and the folder all go when the script ends.

passed=0
failed=0
game_pid=
xvfb_pid=

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed=$((passed + 1))
  else
    echo "FAILED: $what"
    failed=$((failed + 1))
  fi
}

# Starts Xvfb on a free display (the server picks it and says which) and waits until it answers. A loaded machine
# may take several seconds; a server that never answers ends the script here. Without -noreset the server resets
# whenever its last client leaves (the probe below, every window search), and a game connecting just then finds
# no screen.
start_xvfb() {
  local display_file="$work/xvfb.display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display_file" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    echo "FAILED: Xvfb starts"
    cat "$work/xvfb.log"
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$display_file")"
  unset SDL_VIDEODRIVER  # set for the headless tests, it would keep the game's window off this screen
  for _ in $(seq 300); do
    xdotool getmouselocation >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "FAILED: Xvfb answers on $DISPLAY"
  exit 1
}

# Prints the id of the game's window once it is shown: nothing when the game ends first or after 30 seconds.
wait_for_window() {
  local game_pid=$1 id
  for _ in $(seq 300); do
    id=$(xdotool search --name '^Funkelwerk$' 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return
    fi
    kill -0 "$game_pid" 2>/dev/null || return
    sleep 0.1
  done
}
