# shellcheck shell=bash disable=SC2154
# What a frame costs on each screen size, for scripts/measure-window --screens (sourced by it, not a
# program of its own; it uses the script's builds, labels, rounds, seconds, work, keep and helpers).
# For each screen (Xvfb of that size with openbox, the game full screen) and build, one session a
# round: the logo film, the still title and the street of a new game with its camera still, each
# measured over its span: the share of a core of the game's process and of the X server, the loop
# passes' intervals (the watcher's 'F' stamps), the uploads, presents and repeated uploads; in the
# street then strace -c over the same length for the system calls a loop pass, and last the street
# with its camera scrolling (the pointer at the picture's right edge for half the span, then at its
# left edge: the camera crosses the whole street in about 5 s each way).

frame_row() {  # title, then one value a build: a row of the table
  local title=$1
  shift
  printf '| %s |' "$title"
  for v in "$@"; do printf ' %s |' "$v"; done
  printf '\n'
}

stop_display() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2> /dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
  wait "$wm_pid" "$xvfb_pid" 2> /dev/null || true
  wm_pid=
  xvfb_pid=
}

span_cpu() {  # seconds, out-file prefix[, command]: % of a core of the game's process and of the X server; the span
  # With a command, it runs halfway through the span.
  local s=$1 prefix=$2 g0 g1 x0 x1 t0 t1 u0 u1
  t0=$EPOCHREALTIME
  u0=$(uptime_now)
  g0=$(ticks_of /proc/"$game_pid"/stat)
  x0=$(ticks_of /proc/"$xvfb_pid"/stat)
  if [ $# -gt 2 ]; then
    sleep "$(awk -v s="$s" 'BEGIN { print s / 2 }')"
    "${@:3}"
    sleep "$(awk -v s="$s" 'BEGIN { print s / 2 }')"
  else
    sleep "$s"
  fi
  g1=$(ticks_of /proc/"$game_pid"/stat)
  x1=$(ticks_of /proc/"$xvfb_pid"/stat)
  u1=$(uptime_now)
  t1=$EPOCHREALTIME
  awk -v g0="$g0" -v g1="$g1" -v x0="$x0" -v x1="$x1" -v t0="$t0" -v t1="$t1" -v k="$tick" \
    'BEGIN { d = t1 - t0; printf "%.1f %.1f\n", 100 * (g1 - g0) / k / d, 100 * (x1 - x0) / k / d }' > "$prefix.cpu"
  echo "$u0 $u1" > "$prefix.span"
}

passes_in_span() {  # watcher log, span file: pass interval median, p99, longest (ms); uploads, presents, repeats a second; passes
  local u0 u1 counts
  read -r u0 u1 < "$2"
  counts=$(awk -v a="$u0" -v b="$u1" '$2 >= a && $2 <= b { if ($1 == "U") ++up; if ($1 == "P") ++pr; if ($1 == "R") ++re }
    END { printf "%.1f %.1f %.1f\n", up / (b - a), pr / (b - a), re / (b - a) }' "$1")
  awk -v a="$u0" -v b="$u1" '$1 == "F" && $2 >= a && $2 <= b { if (last) printf "%.3f\n", ($2 - last) * 1000; last = $2 }' "$1" |
    sort -n | awk -v counts="$counts" '{ d[++n] = $1 }
      END { if (n == 0) { print "- - - " counts " 0"; exit }
            m = n % 2 ? d[(n + 1) / 2] : (d[n / 2] + d[n / 2 + 1]) / 2
            printf "%.1f %.1f %.1f %s %d\n", m, d[int(0.99 * (n - 1)) + 1], d[n], counts, n + 1 }'
}

syscalls_in_street() {  # seconds, out-file prefix, watcher log: system calls a loop pass, all and those naming a file
  local s=$1 prefix=$2 log=$3 u0 u1 passes
  u0=$(uptime_now)
  timeout -s INT "$s" strace -f -c -o "$prefix.strace" -p "$game_pid" > /dev/null 2>&1 || true
  u1=$(uptime_now)
  echo "$u0 $u1" > "$prefix.sysspan"
  passes=$(awk -v a="$u0" -v b="$u1" '$1 == "F" && $2 >= a && $2 <= b { ++n } END { print n + 0 }' "$log")
  awk -v n="$passes" '
    $NF ~ /^[a-z_0-9]+$/ && $(NF - 1) ~ /^[0-9]+$/ && $NF != "total" {
      calls = $4 ~ /^[0-9]+$/ && NF >= 5 ? $4 : $(NF - 1)
      all += calls
      if ($NF ~ /^(open|openat|openat2|stat|lstat|newfstatat|statx|access|faccessat|faccessat2|readlink|readlinkat|getdents64)$/) files += calls }
    END { if (n == 0) { print "- -"; exit } printf "%.1f %.2f\n", all / n, files / n }' "$prefix.strace" > "$prefix.syscalls"
}

frame_session() {  # index, round, screen
  local i=$1 r=$2 screen=$3 label=${labels[$1]} build=${builds[$1]}
  local at="$work/$screen-$label-$r"
  start_game "$build" "$label" "$at.game.log" LD_PRELOAD="$work/watch.so" MEASURE_LOG="$at.watchlog"
  walk_to_start_screen || return 1
  click 390 482
  sleep 0.3
  span_cpu 2 "$at.film"
  shows titel.bmp 0 0 opaque 0.7 1 2> /dev/null || xdotool key space
  shows titel.bmp 0 0 opaque 0.7 || return 1
  point 700 560
  sleep 2
  span_cpu "$seconds" "$at.title"
  walk_title_to_street || return 1
  point 400 300
  sleep 2
  span_cpu "$seconds" "$at.street"
  [ -n "$keep" ] && xwd -id "$window" -silent -out "$keep/$screen-$label-$r.street.xwd"
  syscalls_in_street "$seconds" "$at.street" "$at.watchlog"
  point 799 300
  sleep 0.2
  span_cpu "$seconds" "$at.scroll" point 0 300
  stop_game
  for scene in film title street scroll; do passes_in_span "$at.watchlog" "$at.$scene.span" > "$at.$scene.passes"; done
  if [ -n "$keep" ]; then
    for f in "$at".*; do
      case "$f" in *.span | *.sysspan) continue ;; esac
      cp "$f" "$keep/"
    done
  fi
  note "$screen, session $r of $label: street $(cat "$at.street.cpu") % (game, X), passes $(cut -d' ' -f1-3 "$at.street.passes") ms"
}

film_repeats() {  # index: the film played once with the repeated uploads counted
  local i=$1 label=${labels[$1]} build=${builds[$1]}
  local at="$work/film-$label"
  start_game "$build" "$label" "$at.game.log" LD_PRELOAD="$work/watch.so" MEASURE_LOG="$at.watchlog" MEASURE_REPEATS=1
  walk_to_start_screen || return 1
  local u0
  u0=$(uptime_now)
  click 390 482
  sleep 5
  shows titel.bmp 0 0 opaque 0.7 1 2> /dev/null || xdotool key space
  shows titel.bmp 0 0 opaque 0.7 || return 1
  stop_game
  awk -v a="$u0" '$2 >= a { if ($1 == "U") ++up; if ($1 == "R") ++re } END { printf "%d %d\n", up, re }' \
    "$at.watchlog" > "$at.repeats"
}

frame_table() {
  local list screen
  IFS=, read -r -a list <<< "$screens"
  for screen in "${list[@]}"; do
    start_display "$screen" 1
    for r in $(seq "$rounds"); do
      for i in "${!builds[@]}"; do
        frame_session "$i" "$r" "$screen" || {
          stop_game
          note "$screen: session $r of ${labels[$i]} failed"
          [ -n "$keep" ] && cp "$work/$screen-${labels[$i]}-$r".* "$work/shot.xwd" "$keep/" 2> /dev/null
          exit 1
        }
      done
    done
    if [ "$screen" = "${list[0]}" ]; then
      for i in "${!builds[@]}"; do film_repeats "$i" || { stop_game; note "the film of ${labels[$i]} failed"; exit 1; }; done
    fi
    stop_display
  done

  of() {  # screen, label, suffix, field: the median of the rounds
    for r in $(seq "$rounds"); do awk -v n="$4" '{print $n}' "$work/$1-$2-$r.$3"; done | median
  }
  header="| measure |"
  rule="| --- |"
  for label in "${labels[@]}"; do
    header+=" $label |"
    rule+=" --- |"
  done
  echo
  echo "What a frame costs, the game full screen on Xvfb with openbox: $rounds session(s) of $seconds s a scene per build" \
    "and screen (SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-unset}, SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy})."
  echo
  echo "$header"
  echo "$rule"
  for screen in "${list[@]}"; do
    local a=() b=() c=() d=()
    for label in "${labels[@]}"; do
      a+=("$(of "$screen" "$label" street.passes 1) / $(of "$screen" "$label" street.passes 2) / $(of "$screen" "$label" street.passes 3)")
      b+=("$(of "$screen" "$label" street.cpu 1) + $(of "$screen" "$label" street.cpu 2)")
      c+=("$(of "$screen" "$label" street.passes 4) / $(of "$screen" "$label" street.passes 5)")
      d+=("$(of "$screen" "$label" street.syscalls 1) / $(of "$screen" "$label" street.syscalls 2)")
    done
    frame_row "$screen street: loop pass, ms (median / p99 / longest)" "${a[@]}"
    frame_row "$screen street: % of a core, game + X server" "${b[@]}"
    frame_row "$screen street: uploads / presents a second" "${c[@]}"
    frame_row "$screen street: system calls a loop pass (all / naming a file)" "${d[@]}"
    a=() b=()
    for label in "${labels[@]}"; do
      a+=("$(of "$screen" "$label" scroll.passes 1) / $(of "$screen" "$label" scroll.passes 2) / $(of "$screen" "$label" scroll.passes 3)")
      b+=("$(of "$screen" "$label" scroll.cpu 1) + $(of "$screen" "$label" scroll.cpu 2)")
    done
    frame_row "$screen street, camera scrolling: loop pass, ms (median / p99 / longest)" "${a[@]}"
    frame_row "$screen street, camera scrolling: % of a core, game + X server" "${b[@]}"
    a=() b=()
    for label in "${labels[@]}"; do
      a+=("$(of "$screen" "$label" title.cpu 1) + $(of "$screen" "$label" title.cpu 2)")
      b+=("$(of "$screen" "$label" film.cpu 1) + $(of "$screen" "$label" film.cpu 2)")
    done
    frame_row "$screen still title: % of a core, game + X server" "${a[@]}"
    frame_row "$screen logo film: % of a core, game + X server" "${b[@]}"
  done
  local a=()
  for label in "${labels[@]}"; do
    a+=("$(awk '{print $1 " / " $2}' "$work/film-$label.repeats")")
  done
  frame_row "${list[0]} the logo film: uploads / of them the same as the one before" "${a[@]}"
}
