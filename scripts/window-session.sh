# shellcheck shell=bash disable=SC2034
# The real game in its window, for the measuring scripts and the window's shots (sourced by
# scripts/measure-window, scripts/sound-gaps and scripts/window-shots; not a program of its own): an X server without a screen (Xvfb, with openbox as
# its window manager), a build's game started on it with folders of its own, its window found, the
# pack's pictures looked for in the window's shots, clicks at the picture's points, and the walk from
# the start screen through the title into the street of a new game.
#
# A build is a build folder holding the program `vantoric` and its pack `data/`, given as FOLDER or
# LABEL=FOLDER (parse_build sets build and label). The caller sets `work` (a scratch folder) and
# calls session_finish when it ends. Needs Xvfb, openbox, xdotool, x11-utils (xwininfo, xprop), xwd
# and a C compiler: scripts/setup-deps installs them.

note() { echo "${session_name:-session}: $*" >&2; }

session_tools() {  # extra tools the caller needs besides these
  local tool
  for tool in Xvfb openbox xdotool xwd xwininfo xprop cc awk "$@"; do
    command -v "$tool" > /dev/null || { note "$tool is missing (scripts/setup-deps)"; exit 2; }
  done
}

parse_build() {  # FOLDER or LABEL=FOLDER: sets build (absolute) and label
  local folder
  if [[ "$1" == *=* ]]; then
    label=${1%%=*}
    folder=${1#*=}
  else
    folder=$1
    label=$(basename "$(cd "$folder" && pwd)")
    [ "$label" = build ] && label=$(basename "$(dirname "$(cd "$folder" && pwd)")")
  fi
  build=$(cd "$folder" && pwd)
  if [ ! -x "$build/vantoric" ] || [ ! -f "$build/data/datapack.manifest" ]; then
    note "$build holds no vantoric beside data/datapack.manifest"
    exit 2
  fi
}

xvfb_pid=
wm_pid=
game_pid=
session_finish() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2> /dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2> /dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
  wait 2> /dev/null
  rm -rf "$work"
}

# -------------------------------------------------------------------------------------------------
# Two helpers in C. The watcher, preloaded into the game, sees SDL's calls from the main thread: with
# MEASURE_FIRST_FRAME it writes the process's CPU seconds at the first upload of a picture that
# differs from the one before in more than a twentieth of its pixels, the loading screen's own first
# upload aside (the start screen's first frame after the loading bar's segments), and ends the
# process; with MEASURE_LOG it writes a line for every pass of the main loop (the last SDL_PollEvent
# of a pumping, which finds no event), every upload and every present, stamped with CLOCK_BOOTTIME
# (the clock of /proc/uptime); an upload is an SDL_UpdateTexture or an SDL_UnlockTexture, or the
# window's own pixels sent (SDL_UpdateWindowSurface, SDL_UpdateWindowSurfaceRects: an upload and a
# present); with MEASURE_REPEATS too, an 'R' for each upload that repeats the pixels of the one
# before, and with MEASURE_AREAS an 'A' line of the areas sent and their pixels. With
# MEASURE_START_LOG too, it writes the CPU seconds of every upload before the first frame and the
# leftmost column that changed (where the loading bar grew; 0 for the first picture). The
# comparer gives the share of a grid of a BMP's pixels (24-bit, or 16-bit 5-6-5) that a window's
# shot (xwd) shows where the view puts them.
build_helpers() {
  cat > "$work/watch.c" << 'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
typedef struct { int x, y, w, h; } Area;
static FILE* log_;
static int opened_;
static unsigned char* last_;
static size_t lastBytes_;
static int uploads_;
static FILE* start_;
static void stamp(char what) {
  if (!opened_) {
    opened_ = 1;
    const char* path = getenv("MEASURE_LOG");
    if (path && *path) log_ = fopen(path, "w");
  }
  if (!log_) return;
  struct timespec t;
  clock_gettime(CLOCK_BOOTTIME, &t);
  fprintf(log_, "%c %lld.%09ld\n", what, (long long)t.tv_sec, t.tv_nsec);
}
int SDL_PollEvent(void* event) {
  static int (*real)(void*);
  if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_PollEvent");
  const int got = real(event);
  if (!got) stamp('F');
  return got;
}
void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  stamp('P');
  real(renderer);
}
/* The first frame: a picture that differs from the one given before in more than a twentieth of
   its pixels, the first picture aside. */
static void seePicture(const unsigned char* p, int pitch, int w, int h, int bpp) {
  const char* first = getenv("MEASURE_FIRST_FRAME");
  if (!first || !*first || !p || pitch <= 0 || w <= 0 || h <= 0 || bpp <= 0) return;
  const size_t row = (size_t)w * bpp, bytes = row * (size_t)h;
  struct timespec cpu;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  long left = 0;  /* the leftmost column that changed: where the loading bar grew */
  if (last_ && lastBytes_ == bytes) {
    size_t differ = 0;
    left = -1;
    for (int y = 0; y < h; ++y)
      for (size_t x = 0; x < row; x += bpp) {
        const int changed = memcmp(p + (size_t)y * pitch + x, last_ + y * row + x, bpp) != 0;
        differ += changed;
        if (changed && (left < 0 || (long)(x / bpp) < left)) left = (long)(x / bpp);
      }
    if (uploads_ >= 1 && differ * 20 > (size_t)w * h) {
      FILE* out = fopen(first, "w");
      if (out) {
        fprintf(out, "%.3f %d\n", cpu.tv_sec + cpu.tv_nsec / 1e9, uploads_ + 1);
        fclose(out);
      }
      _exit(0);
    }
  }
  const char* each = getenv("MEASURE_START_LOG");  /* each upload of the start: CPU s, leftmost change */
  if (!start_ && each && *each) start_ = fopen(each, "w");
  if (start_) fprintf(start_, "%.3f %ld\n", cpu.tv_sec + cpu.tv_nsec / 1e9, left), fflush(start_);
  if (lastBytes_ != bytes) {
    free(last_);
    last_ = malloc(bytes);
    lastBytes_ = last_ ? bytes : 0;
  }
  for (int y = 0; last_ && y < h; ++y) memcpy(last_ + y * row, p + (size_t)y * pitch, row);
  ++uploads_;
}
static int bytesPerPixel(void* texture, int* w, int* h) {
  static int (*query)(void*, unsigned*, int*, int*, int*);
  if (!query) query = (int (*)(void*, unsigned*, int*, int*, int*))dlsym(RTLD_NEXT, "SDL_QueryTexture");
  unsigned format = 0;
  if (!query || query(texture, &format, NULL, w, h) != 0) return 0;
  return (int)(format & 0xFF);  /* SDL_BYTESPERPIXEL of a packed format */
}
/* With MEASURE_REPEATS, the uploads that give the very pixels of the one before (a texture's
   whole picture, or the window's pixels of every area sent) are counted ('R' after the 'U'). */
static unsigned char* kept_;
static size_t keptBytes_;
static int repeats(const unsigned char* p, int pitch, const Area* areas, int count, int w, int h, int bpp) {
  const char* on = getenv("MEASURE_REPEATS");
  if (!on || !*on || !p || pitch <= 0 || w <= 0 || h <= 0 || bpp <= 0) return 0;
  const size_t bytes = (size_t)pitch * h;
  int same = keptBytes_ == bytes;
  if (!same) {
    free(kept_);
    kept_ = calloc(bytes, 1);
    keptBytes_ = kept_ ? bytes : 0;
  }
  if (!kept_) return 0;
  const Area whole = {0, 0, w, h};
  if (count <= 0) areas = &whole, count = 1;
  for (int i = 0; i < count; ++i) {
    const Area a = areas[i];
    if (a.x < 0 || a.y < 0 || a.w <= 0 || a.h <= 0 || a.x + a.w > w || a.y + a.h > h) continue;
    for (int y = a.y; y < a.y + a.h; ++y) {
      const size_t at = (size_t)y * pitch + (size_t)a.x * bpp, n = (size_t)a.w * bpp;
      if (same && memcmp(kept_ + at, p + at, n) != 0) same = 0;
      memcpy(kept_ + at, p + at, n);
    }
  }
  if (same) stamp('R');
  return same;
}
typedef struct { unsigned flags; void* format; int w, h, pitch; void* pixels; } SurfaceHead;
static SurfaceHead* windowSurface(void* window) {
  static SurfaceHead* (*get)(void*);
  if (!get) get = (SurfaceHead * (*)(void*)) dlsym(RTLD_NEXT, "SDL_GetWindowSurface");
  return get ? get(window) : NULL;
}
/* The window's own pixels sent (the game drawing into them itself): an upload and a present. The
   first-frame watch sees the picture in the window's pixels, its columns counted in the picture's
   own (the view in whole steps, centred). */
static void sentWindow(void* window, const Area* areas, int count) {
  stamp('U');
  stamp('P');
  if (log_ && getenv("MEASURE_AREAS")) {
    long pixels = 0;
    for (int i = 0; i < count; ++i) pixels += (long)areas[i].w * areas[i].h;
    fprintf(log_, "A %d %ld\n", count, count > 0 ? pixels : -1L);
  }
  SurfaceHead* s = windowSurface(window);
  if (!s || !s->pixels) return;
  repeats(s->pixels, s->pitch, areas, count, s->w, s->h, 4);
  const char* first = getenv("MEASURE_FIRST_FRAME");
  if (!first || !*first) return;
  int scale = s->w / 800 < s->h / 600 ? s->w / 800 : s->h / 600;
  if (scale < 1) scale = 1;
  const int left = (s->w - 800 * scale) / 2, top = (s->h - 600 * scale) / 2;
  if (left < 0 || top < 0) return;
  /* One window pixel of each picture pixel, as a picture of 800 x 600. */
  static unsigned char* picture;
  if (!picture) picture = malloc(800 * 600 * 4);
  if (!picture) return;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      memcpy(picture + (y * 800 + x) * 4, (unsigned char*)s->pixels + (size_t)(top + y * scale) * s->pitch + (size_t)(left + x * scale) * 4, 4);
  seePicture(picture, 800 * 4, 800, 600, 4);
}
int SDL_UpdateWindowSurface(void* window) {
  static int (*real)(void*);
  if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  sentWindow(window, NULL, 0);
  return real(window);
}
int SDL_UpdateWindowSurfaceRects(void* window, const Area* rects, int count) {
  static int (*real)(void*, const Area*, int);
  if (!real) real = (int (*)(void*, const Area*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  sentWindow(window, rects, count);
  return real(window, rects, count);
}
int SDL_UpdateTexture(void* texture, const Area* rect, const void* pixels, int pitch) {
  static int (*real)(void*, const Area*, const void*, int);
  if (!real) real = (int (*)(void*, const Area*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateTexture");
  stamp('U');
  int w = 0, h = 0;
  const int bpp = bytesPerPixel(texture, &w, &h);
  if (rect) w = rect->w, h = rect->h;
  seePicture(pixels, pitch, w, h, bpp);
  repeats(pixels, pitch, NULL, 0, w, h, bpp);
  return real(texture, rect, pixels, pitch);
}
static unsigned char* locked_;
static int lockedPitch_, lockedW_, lockedH_;
int SDL_LockTexture(void* texture, const Area* rect, void** pixels, int* pitch) {
  static int (*real)(void*, const Area*, void**, int*);
  if (!real) real = (int (*)(void*, const Area*, void**, int*))dlsym(RTLD_NEXT, "SDL_LockTexture");
  const int got = real(texture, rect, pixels, pitch);
  locked_ = got == 0 ? *pixels : NULL;
  lockedPitch_ = got == 0 ? *pitch : 0;
  bytesPerPixel(texture, &lockedW_, &lockedH_);
  if (rect) lockedW_ = rect->w, lockedH_ = rect->h;
  return got;
}
void SDL_UnlockTexture(void* texture) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_UnlockTexture");
  stamp('U');
  int w = 0, h = 0;
  seePicture(locked_, lockedPitch_, lockedW_, lockedH_, bytesPerPixel(texture, &w, &h));
  repeats(locked_, lockedPitch_, NULL, 0, lockedW_, lockedH_, bytesPerPixel(texture, &w, &h));
  locked_ = NULL;
  real(texture);
}
EOF
  cat > "$work/compare.c" << 'EOF'
#include <lz4.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static unsigned char* readAll(const char* path, long* size) {
  FILE* f = fopen(path, "rb");
  if (!f) return NULL;
  fseek(f, 0, SEEK_END);
  *size = ftell(f);
  fseek(f, 0, SEEK_SET);
  unsigned char* d = malloc(*size > 0 ? *size : 1);
  if (d && fread(d, 1, *size, f) != (size_t)*size) { free(d); d = NULL; }
  fclose(f);
  return d;
}
static unsigned be32(const unsigned char* p) { return (unsigned)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
static unsigned le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | (unsigned)p[3] << 24; }
int main(int argc, char** argv) {
  if (argc != 9) {
    fprintf(stderr, "compare SHOT.xwd PICTURE.bmp VIEWX VIEWY SCALE ATX ATY key|opaque\n");
    return 2;
  }
  long xs = 0, bs = 0;
  unsigned char* x = readAll(argv[1], &xs);
  unsigned char* b = readAll(argv[2], &bs);
  if (!x || !b || xs < 100 || bs < 54 || b[0] != 'B' || b[1] != 'M') { puts("0"); return 0; }
  const unsigned hs = be32(x), xw = be32(x + 16), xh = be32(x + 20), order = be32(x + 28);
  const unsigned bpp = be32(x + 44), bpl = be32(x + 48), colours = be32(x + 76);
  const long start = hs + 12L * colours;
  if ((bpp != 24 && bpp != 32) || xs < start + (long)bpl * xh) { puts("0"); return 0; }
  const int vx = atoi(argv[3]), vy = atoi(argv[4]), scale = atoi(argv[5]), ax = atoi(argv[6]), ay = atoi(argv[7]);
  const int keyed = strcmp(argv[8], "key") == 0;
  unsigned offset = le32(b + 10);
  const int w = (int)le32(b + 18), h0 = (int)le32(b + 22), bits = b[28] | b[29] << 8;
  const int h = h0 < 0 ? -h0 : h0;
  long rowBytes = ((long)w * bits + 31) / 32 * 4;
  if (bits == 16 && le32(b + 30) == ('L' | 'Z' << 8 | '4' << 16 | (unsigned)'R' << 24) && w > 0 && h > 0 &&
      bs >= (long)offset + (long)le32(b + 34)) {
    /* the pack's packed rows (platform/bitmap_format.h): unpacked, then read as plain rows */
    rowBytes = (long)w * 2;
    unsigned char* rows = malloc((size_t)rowBytes * h);
    if (!rows || LZ4_decompress_safe((const char*)b + offset, (char*)rows, (int)le32(b + 34), (int)(rowBytes * h)) !=
                     rowBytes * h) { puts("0"); return 0; }
    b = rows;
    bs = rowBytes * h;
    offset = 0;
  }
  if ((bits != 16 && bits != 24) || w <= 0 || bs < (long)offset + rowBytes * h) { puts("0"); return 0; }
  int same = 0, total = 0;
  for (int py = 5; py < h; py += 20) {
    for (int px = 5; px < w; px += 20) {
      const unsigned char* s = b + offset + (h0 < 0 ? py : h - 1 - py) * rowBytes;
      int r, g, bl;
      if (bits == 24) {
        bl = s[px * 3]; g = s[px * 3 + 1]; r = s[px * 3 + 2];
        if (keyed && r == 255 && g == 0 && bl == 255) continue;
      } else {
        const unsigned v = s[px * 2] | s[px * 2 + 1] << 8;
        if (keyed && v == 0xF81F) continue;
        r = (v >> 11) << 3; g = ((v >> 5) & 63) << 2; bl = (v & 31) << 3;
      }
      r &= 0xF8; g &= 0xFC; bl &= 0xF8;  /* as the game shows it, at 16 bits */
      const long wx = vx + (long)(ax + px) * scale + scale / 2, wy = vy + (long)(ay + py) * scale + scale / 2;
      if (wx < 0 || wy < 0 || wx >= xw || wy >= xh) continue;
      const unsigned char* q = x + start + wy * bpl + wx * (bpp / 8);
      unsigned v = 0;
      for (unsigned k = 0; k < bpp / 8; ++k) v |= (unsigned)q[order == 0 ? k : bpp / 8 - 1 - k] << (8 * k);
      const int gr = (v >> 16) & 255, gg = (v >> 8) & 255, gb = v & 255;
      ++total;
      same += abs(gr - r) <= 12 && abs(gg - g) <= 12 && abs(gb - bl) <= 12;
    }
  }
  printf("%.3f\n", total ? (double)same / total : 0.0);
  return 0;
}
EOF
  cc -O2 -shared -fPIC -o "$work/watch.so" "$work/watch.c" -ldl
  cc -O2 -o "$work/compare" "$work/compare.c" -llz4
}

# -------------------------------------------------------------------------------------------------
# The X server (its screen WxH) and, unless the second argument is 0, its window manager.
start_display() {
  local screen=$1 wm=${2:-1}
  exec 5> "$work/display"
  Xvfb -displayfd 5 -screen 0 "${screen}x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 5>&-
  for _ in $(seq 300); do
    grep -q . "$work/display" 2> /dev/null && break
    sleep 0.1
  done
  grep -q . "$work/display" || { note "the X server did not start"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  if [ "$wm" = 1 ]; then
    openbox > "$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep "window id" > /dev/null && break
      sleep 0.1
    done
  fi
}

# -------------------------------------------------------------------------------------------------
# The game: the build's program with folders of its own (saves and settings under the label's
# XDG_DATA_HOME), the pack beside it, the sound on SDL's dummy output unless SDL_AUDIODRIVER is set.
start_game() {  # build, label, log, environment (NAME=VALUE)...
  local build=$1 label=$2 log=$3
  shift 3
  rm -rf "$work/xdg-$label"
  mkdir -p "$work/xdg-$label"
  (
    cd "$work"
    exec env -u VANTORIC_SAVE_DIR -u VANTORIC_PACK_DIR DISPLAY="$DISPLAY" SDL_VIDEODRIVER=x11 \
      SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" XDG_DATA_HOME="$work/xdg-$label" "$@" "$build/vantoric" > "$log" 2>&1
  ) &
  game_pid=$!
  pack="$build/data"
}
stop_game() {
  [ -n "$game_pid" ] || return 0
  kill -TERM "$game_pid" 2> /dev/null || true
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2> /dev/null || break
    sleep 0.1
  done
  kill -KILL "$game_pid" 2> /dev/null || true
  wait "$game_pid" 2> /dev/null || true
  game_pid=
}
window=
find_window() {
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name '^Vantoric$' 2> /dev/null); do
      if xwininfo -id "$id" 2> /dev/null | grep IsViewable > /dev/null; then
        window=$id
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
view=
find_view() {  # where the window shows the 800 x 600 picture: x y scale (whole steps, centred)
  local w h
  w=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  view=$(awk -v w="$w" -v h="$h" 'BEGIN { s = int(w / 800); if (int(h / 600) < s) s = int(h / 600);
    if (s < 1) s = 1; printf "%d %d %d", int((w - 800 * s) / 2), int((h - 600 * s) / 2), s }')
}
shows() {  # picture x y key|opaque share [tries]: waits until the window shows the pack's picture there
  local picture=$1 x=$2 y=$3 key=$4 want=$5 tries=${6:-300} share=0
  for _ in $(seq "$tries"); do
    find_view
    if xwd -id "$window" -silent -out "$work/shot.xwd" 2> /dev/null; then
      # shellcheck disable=SC2086
      share=$("$work/compare" "$work/shot.xwd" "$pack/Grafik/$picture" $view "$x" "$y" "$key")
      awk -v s="$share" -v w="$want" 'BEGIN { exit !(s >= w) }' && return 0
    fi
    sleep 0.2
  done
  note "the window does not show $picture ($share of it, $want wanted)"
  return 1
}
point() {  # x y of the picture
  local vx vy s
  read -r vx vy s <<< "$view"
  xdotool mousemove --window "$window" $((vx + $1 * s + s / 2)) $((vy + $2 * s + s / 2))
}
click() {  # x y of the picture
  point "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.4
}

# The walk: the start screen (its first picture on the window), on to the title (the menu music),
# and from the title through the new-game screen (the company "Vantoric") and the mission select into
# the street of mission 1 (the in-game music, the birds and the street's noise).
walk_to_start_screen() {
  find_window || { note "the game showed no window"; return 1; }
  shows startup.bmp 0 0 opaque 0.9
}
walk_to_title() {
  click 390 452
  shows titel.bmp 0 0 opaque 0.7
}
walk_title_to_street() {
  click 400 250
  shows "neues spiel.bmp" 0 0 opaque 0.5 || return 1
  click 300 283
  xdotool type --delay 60 Vantoric
  sleep 0.3
  xdotool key Return
  sleep 0.5
  click 600 440
  shows missionen.bmp 0 0 opaque 0.5 || return 1
  click 311 257
  click 600 440
  shows infoleiste.bmp 0 450 key 0.6
}
