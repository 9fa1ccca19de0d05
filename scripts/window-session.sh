# The real game in a window of its own, for the measuring scripts (sourced by scripts/footprint and
# scripts/sound-gaps): an X server without a screen (Xvfb), the game started on it with a save folder
# of its own, clicks into its window, and a walk from the start screen through the title into the
# street of a new game. Needs Xvfb, xdotool (scripts/setup-deps installs both) and a C compiler.
#
# A small library put in before SDL's (LD_PRELOAD) notes when the start screen shows: its first
# frame is the first one shown after the first look at the window's events. It writes the process's
# processor time then (every thread's, user and system) to the file FIRST_FRAME_LOG names, and ends
# the program there when FIRST_FRAME_EXIT is set.
build_first_frame_shim() {
  cat >"$1/first_frame.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>
static int polled, noted;
void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (!polled || noted) return;
  noted = 1;
  struct rusage u;
  getrusage(RUSAGE_SELF, &u);
  const char* log = getenv("FIRST_FRAME_LOG");
  FILE* f = log ? fopen(log, "w") : NULL;
  if (f) {
    fprintf(f, "%.3f\n", u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6);
    fclose(f);
  }
  if (getenv("FIRST_FRAME_EXIT")) _exit(0);
}
int SDL_PollEvent(void* event) {
  static int (*real)(void*);
  if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_PollEvent");
  polled = 1;
  return real(event);
}
EOF
  cc -O2 -shared -fPIC -o "$1/first_frame.so" "$1/first_frame.c" -ldl
  first_frame_shim=$1/first_frame.so
}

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
# sets game_pid and game_window once the start screen shows (build_first_frame_shim first).
start_game() {
  local program=$1
  shift
  local saves
  saves=$(mktemp -d)
  env VANTORIC_SAVE_DIR="$saves" FIRST_FRAME_LOG="$saves/first_frame.txt" LD_PRELOAD="$first_frame_shim" "$@" \
    "$program" >"$saves/stderr.txt" 2>&1 &
  game_pid=$!
  game_stderr="$saves/stderr.txt"
  game_window=
  for _ in $(seq 600); do
    [ -z "$game_window" ] && game_window=$(xdotool search --onlyvisible --name '^Vantoric$' 2>/dev/null | head -1 || true)
    [ -n "$game_window" ] && [ -s "$saves/first_frame.txt" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the game's start screen did not show:" >&2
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
  sleep 0.5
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
