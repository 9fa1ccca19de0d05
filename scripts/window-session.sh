# The real game in a window of its own, for the measuring scripts (sourced by scripts/footprint and
# scripts/sound-gaps): an X server without a screen (Xvfb), the game started on it with a save folder
# of its own, clicks into its window, and a walk from the start screen through the title into the
# street of a new game. Needs Xvfb and xdotool (scripts/setup-deps installs both).

# Starts Xvfb on a free display number; sets DISPLAY and xvfb_pid.
start_x() {
  local n
  for n in $(seq 71 99); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && return 0
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
  done
  echo "no X server could be started" >&2
  return 1
}

# Starts the game (program $1, further environment as NAME=VALUE arguments) with a new save folder;
# sets game_pid and waits for its window (game_window).
start_game() {
  local program=$1
  shift
  local saves
  saves=$(mktemp -d)
  env VANTORIC_SAVE_DIR="$saves" "$@" "$program" >"$saves/stderr.txt" 2>&1 &
  game_pid=$!
  game_stderr="$saves/stderr.txt"
  game_window=
  for _ in $(seq 300); do
    game_window=$(xdotool search --onlyvisible --name '^Vantoric$' 2>/dev/null | head -1) || true
    [ -n "$game_window" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the game's window did not show:" >&2
  cat "$saves/stderr.txt" >&2
  return 1
}

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
}

# A click at a point of the picture (the window shows it at its own size: no window manager).
click_at() {
  xdotool mousemove --window "$game_window" "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# From the start screen to the title (the menu music plays there).
walk_to_title() {
  sleep 1.5
  click_at 390 452
  sleep 1
}

# From the title through the new-game screen (the company "Vantoric") and the mission select into the
# street of mission 1 (the in-game music, the birds and the street's noise).
walk_title_to_street() {
  click_at 400 250
  sleep 0.6
  click_at 300 283
  sleep 0.3
  xdotool type --delay 60 Vantoric
  xdotool key Return
  sleep 0.3
  click_at 600 440
  sleep 0.6
  click_at 311 257
  sleep 0.3
  click_at 600 440
  sleep 1
}
