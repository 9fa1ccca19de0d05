#include "platform/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/backend.h"
#include "platform/desktop_identity.h"
#include "platform/library_messages.h"
#include "platform/sdl_sound.h"
#include "platform/window_pixels.h"

#ifdef VANTORIC_WITH_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

// SDL's stand-ins for a display, which show nothing to anybody.
bool IsInvisibleVideoDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether the display's window manager takes a request for a full-screen window. On X a window
// manager says so on the root window (_NET_SUPPORTING_WM_CHECK, _NET_SUPPORTED holding
// _NET_WM_STATE_FULLSCREEN); without one, or with one that does not, the request would be ignored
// while SDL draws for the whole screen. Other displays take the request.
bool DisplayTakesFullScreenWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return true;
#ifdef VANTORIC_WITH_X11
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const Window root = DefaultRootWindow(display);
  auto property = [display](Window window, const char* name, Atom type, long length, unsigned long* count) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(display, name, True);
    *count = 0;
    if (atom == None || XGetWindowProperty(display, window, atom, 0, length, False, type, &actualType, &actualFormat,
                                           &items, &after, &data) != Success) {
      return static_cast<unsigned char*>(nullptr);
    }
    if (actualType != type || actualFormat != 32) {
      if (data) XFree(data);
      return static_cast<unsigned char*>(nullptr);
    }
    *count = items;
    return data;
  };
  bool takes = false;
  unsigned long count = 0;
  if (unsigned char* check = property(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1, &count)) {
    const Window manager = count == 1 ? *reinterpret_cast<Window*>(check) : None;
    XFree(check);
    // The manager's own window names itself; a stale property left by a manager that has gone
    // does not.
    unsigned long selfCount = 0;
    unsigned char* self =
        manager != None ? property(manager, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1, &selfCount) : nullptr;
    const bool alive = self && selfCount == 1 && *reinterpret_cast<Window*>(self) == manager;
    if (self) XFree(self);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    unsigned long supportedCount = 0;
    unsigned char* supported =
        alive && fullScreen != None ? property(root, "_NET_SUPPORTED", XA_ATOM, 4096, &supportedCount) : nullptr;
    for (unsigned long i = 0; supported && i < supportedCount; ++i) {
      if (reinterpret_cast<Atom*>(supported)[i] == fullScreen) takes = true;
    }
    if (supported) XFree(supported);
  }
  XCloseDisplay(display);
  return takes;
#else
  return true;
#endif
}

// Virtual-key code of a key: letters, digits, '.' and '-' by the character the layout gives; the
// umlaut and sharp-s characters of a German layout, and on other layouts the keys at those places.
int VirtualKeyOf(const SDL_Keysym& key) {
  const SDL_Keycode k = key.sym;
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + static_cast<int>(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + static_cast<int>(k - SDLK_0);
  switch (k) {
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD: return VK_OEM_PERIOD;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return VK_OEM_MINUS;
    case 0xFC: return VK_OEM_1;        // u umlaut
    case 0xF6: return VK_OEM_3;        // o umlaut
    case 0xE4: return VK_OEM_7;        // a umlaut
    case 0xDF: return VK_OEM_4;        // sharp s
    case SDLK_SLASH: return VK_OEM_4;  // where other layouts keep the question mark
    default: break;
  }
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return '1' + static_cast<int>(k - SDLK_KP_1);
  if (k == SDLK_KP_0) return '0';
  switch (key.scancode) {
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_1;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_3;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    default: return VK_OTHER;
  }
}

SdlPresentCounts g_presentCounts;
const char* g_rendererName = "";  // SDL names its renderers with strings of its own

constexpr int64_t kNanosPerMs = 1000000;
constexpr int64_t kNanosPerSecond = 1000000000;

int64_t MonotonicNanos() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * kNanosPerSecond + t.tv_nsec;
}

// The words for a start without a display: which display was asked for and could not be reached.
std::string NoDisplayRefusal(const char* x11, const char* wayland) {
  const bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
  std::string text = "no display to show the game on: ";
  if (hasX11 && hasWayland) {
    return text + "neither the X display " + x11 + " (DISPLAY) nor the Wayland display " + wayland +
           " (WAYLAND_DISPLAY) can be reached";
  }
  if (hasX11) return text + "the X display " + x11 + " (DISPLAY) cannot be reached";
  if (hasWayland) return text + "the Wayland display " + wayland + " (WAYLAND_DISPLAY) cannot be reached";
  return text + "neither DISPLAY nor WAYLAND_DISPLAY names one";
}

// Set by a signal to end the program; the next look for events turns it into a close.
volatile std::sig_atomic_t g_endSignal = 0;

void AskToEnd(int) { g_endSignal = 1; }

// SIGTERM, SIGINT and SIGHUP (the terminal the game was started from closed) end the game as
// closing its window does, from the first moment: a signal during the start is taken at its first
// frame. A signal the game was started with ignored (nohup's SIGHUP) stays ignored. SDL's own
// handlers are not installed: they would take SIGTERM and SIGINT alone.
void EndOnSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction was {};
    if (::sigaction(signal, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = AskToEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
  }
}

// A refusal to start is the program's last act, and its box waits for the player: from then on a
// signal to end ends the program at once, as it would without the game's handlers.
void EndAtOnceOnSignals() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction was {};
    if (::sigaction(signal, nullptr, &was) == 0 && was.sa_handler == AskToEnd) ::signal(signal, SIG_DFL);
  }
}

// SDL draws a message box on X in a child process of its own, which the program waits for. The
// box goes with the program, however the program ends (a signal to end while the box waits, a
// SIGKILL): a child forked while a box is being shown is killed when its parent goes, and one
// whose parent went before it could ask for that ends at once.
volatile pid_t g_boxParent = 0;  // the program's own id while it shows a box, else 0

void TieBoxToItsParent() {
  if (g_boxParent == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != g_boxParent) ::_exit(1);
}

void ShowBoxTiedToTheProgram(const char* text, const char* caption, SDL_Window* window) {
  static const bool tied = ::pthread_atfork(nullptr, nullptr, TieBoxToItsParent) == 0;
  (void)tied;
  g_boxParent = ::getpid();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window);
  g_boxParent = 0;
}

class SdlBackend final : public PlatformBackend {
 public:
  // Each refusal is one line (and a message box where one can be shown), said here.
  bool OpenWindow(const char* title) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      const std::string why =
          std::string("the main window could not be created: SDL video could not start (") + SDL_GetError() + ")";
      ReportStartupRefusal(why.c_str(), stderr);
      return false;
    }
    videoStarted_ = true;
    // Without a display SDL would run the game on a stand-in nobody sees; only a stand-in that the
    // environment asks for by name (SDL_VIDEODRIVER) is taken.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (IsInvisibleVideoDriver(SDL_GetCurrentVideoDriver()) && !(chosen && *chosen)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
      videoStarted_ = false;
      ReportStartupRefusal(NoDisplayRefusal(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")).c_str(), stderr);
      return false;
    }
    // The whole screen where the window manager grants it; otherwise a window of the picture's
    // size that can be resized.
    takesFullScreen_ = DisplayTakesFullScreenWindows();
    const Uint32 flags = takesFullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, flags);
    if (!window_) {
      ReportStartupRefusal((std::string("the main window could not be created: ") + SDL_GetError()).c_str(), stderr);
      return false;
    }
    SetWindowIconFromPack(window_);
    SDL_ShowCursor(SDL_DISABLE);
    return true;
  }

  bool OpenDisplay() override {
    if (!window_) return false;
    // Every frame is composed in memory, so where the environment names no renderer but SDL's
    // own drawing, the frames go straight into the window's own pixels (SDL's window surface: on
    // X shared memory the server reads), converted and enlarged by the backend's own loops, and
    // only what changed is sent: no GL driver to load, and none run on the processor where the
    // machine has no graphics processor. SDL_FRAMEBUFFER_ACCELERATION is taken from the
    // environment where it is set. A renderer the environment names (SDL_RENDER_DRIVER) is taken
    // instead, and where the window has no pixels of its own, SDL's choice.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!named || !*named || SDL_strcasecmp(named, "software") == 0) {
      if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        direct_ = true;
        pixels_.Make(surface->format->format);  // where it cannot, SDL's own copy puts the pixels
        g_rendererName = "software";
        DisplayModeChanged(800, 600);
        return true;
      }
    }
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);  // no vsync: the game paces itself
    if (!renderer_) {
      SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
      SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // SDL's own drawing holds the picture in the window's format where that has 32 bits a pixel,
    // so that the copy into the window (scaled or not) converts nothing; the frame is converted
    // once, when it is given. Other renderers take the frame as it is.
    SDL_RendererInfo info{};
    g_rendererName = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
    software_ = std::strcmp(g_rendererName, "software") == 0;
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window_);
    textureFormat_ = software_ && SDL_BYTESPERPIXEL(windowFormat) == 4 && !SDL_ISPIXELFORMAT_INDEXED(windowFormat)
                         ? windowFormat
                         : Uint32{SDL_PIXELFORMAT_RGB565};
    texture_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    if (!texture_ && textureFormat_ != SDL_PIXELFORMAT_RGB565) {
      textureFormat_ = SDL_PIXELFORMAT_RGB565;
      texture_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    }
    if (!texture_) return false;
    if (textureFormat_ != SDL_PIXELFORMAT_RGB565) pixels_.Make(textureFormat_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    DisplayModeChanged(800, 600);
    return true;
  }

  void CloseWindow() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    direct_ = false;
    drawn_ = nullptr;
    // The display let go of with the window, so that a window opened later meets the display of
    // its own time.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    videoStarted_ = false;
  }

  void DisplayModeChanged(int32_t width, int32_t height) override {
    width_ = width;
    height_ = height;
  }

  void PumpEvents(MessageQueue& queue) override {
    SDL_Event e;
    HWND w = GetMainWindow();
    // A signal to end (a closed terminal too) closes the window, as the desktop's close does.
    if (g_endSignal != 0) {
      g_endSignal = 0;
      queue.PushInput(MSG{w, WM_CLOSE, 0, 0});
    }
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: queue.PushInput(MSG{w, WM_CLOSE, 0, 0}); break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue.PushInput(MSG{w, WM_ACTIVATEAPP, 0, 0});
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue.PushInput(MSG{w, WM_ACTIVATEAPP, 1, 0});
          // The window's contents are gone or have another size: the picture is shown again.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            showAgain_ = true;
          }
          break;
        case SDL_MOUSEMOTION: queue.PushInput(MSG{w, WM_MOUSEMOVE, 0, PointerParam(e.motion.x, e.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          const bool down = e.type == SDL_MOUSEBUTTONDOWN;
          uint32_t m = 0;
          if (e.button.button == SDL_BUTTON_LEFT) m = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
          if (e.button.button == SDL_BUTTON_RIGHT) m = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
          if (m) queue.PushInput(MSG{w, m, 0, PointerParam(e.button.x, e.button.y)});
          break;
        }
        case SDL_KEYDOWN:
          // Alt+Enter and F11 belong to the window, not to the game; so does the key's release.
          if (IsFullScreenSwitch(e.key.keysym)) {
            if (!e.key.repeat) SwitchFullScreen();
            switchKey_ = e.key.keysym.scancode;
            break;
          }
          queue.PushInput(MSG{w, WM_KEYDOWN, static_cast<WPARAM>(VirtualKeyOf(e.key.keysym)), 0});
          break;
        case SDL_KEYUP:
          if (e.key.keysym.scancode == switchKey_) {
            switchKey_ = SDL_SCANCODE_UNKNOWN;
            break;
          }
          queue.PushInput(MSG{w, WM_KEYUP, static_cast<WPARAM>(VirtualKeyOf(e.key.keysym)), 0});
          break;
        default: sound_.Event(e); break;
      }
    }
    sound_.Poll(SDL_GetTicks());
    if (showAgain_) {
      showAgain_ = false;
      ShowPicture();
    }
  }

  void IdleWait() override { SDL_WaitEventTimeout(nullptr, 10); }

  void Present(const Surface& front, int32_t width, int32_t height) override { Show(front, width, height, nullptr, 0); }

  void PresentAreas(const Surface& front, int32_t width, int32_t height, const Rect* areas, int32_t count) override {
    Show(front, width, height, areas, count);
  }

  // A clock of its own (the monotonic clock's milliseconds since the backend was made), so that
  // the pacing can sleep until the very nanosecond at which it reads the millisecond it waits for.
  uint32_t Now() override {
    lastNowMs_ = (MonotonicNanos() - originNanos_) / kNanosPerMs;
    return static_cast<uint32_t>(lastNowMs_);
  }

  // Sleeps until the clock reads remainingMs past its last reading, with the system's sleep to an
  // absolute time (precise to well under a millisecond), so that the frame ends when it would
  // have ended spinning on the clock, and the processor rests meanwhile.
  void PacingWait(uint32_t remainingMs) override {
    const int64_t until = originNanos_ + (lastNowMs_ + int64_t{remainingMs}) * kNanosPerMs;
    const timespec at{static_cast<time_t>(until / kNanosPerSecond), static_cast<long>(until % kNanosPerSecond)};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
  }

  void HideCursor() override { SDL_ShowCursor(SDL_DISABLE); }

  void ShowMessageBox(const char* text, const char* caption) override {
    ShowBoxTiedToTheProgram(text, caption, window_);
  }

  // No box once a signal has asked the program to end; one that comes while it shows ends it.
  void ShowRefusal(const char* text, const char* caption) override {
    EndAtOnceOnSignals();
    if (g_endSignal == 0) ShowMessageBox(text, caption);
  }

  SoundDevice* OpenSoundDevice() override { return sound_.Open(); }

 private:
  static bool IsFullScreenSwitch(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
  }

  // Between the whole screen and a window that can be resized (of the size the window had before
  // it filled the screen). The picture's view and the pointer's mapping follow the window's size,
  // as they do for every frame and every pointer message. Where the window manager takes no
  // full-screen windows the game stays in its window.
  // Only a switch that does not happen is told on stderr; one that does shows on the screen.
  void SwitchFullScreen() {
    if (!window_) return;
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
      if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        std::fprintf(stderr, "the game could not leave the whole screen: %s\n", SDL_GetError());
        return;
      }
      SDL_SetWindowResizable(window_, SDL_TRUE);
      // The window manager puts back the size it saw before the whole screen, which for a window
      // made full-screen can be the screen's own when it saw the window grow first: ask for the
      // window's size in so many words.
      SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
      showAgain_ = true;
      return;
    }
    if (!takesFullScreen_) {
      std::fprintf(stderr, "the window manager takes no full-screen windows: the game stays in its window\n");
      return;
    }
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      std::fprintf(stderr, "the game could not fill the screen: %s\n", SDL_GetError());
      return;
    }
    showAgain_ = true;
  }

  // Takes the picture's `areas` (all of it where there are none, or where its size changed) and
  // shows them.
  void Show(const Surface& front, int32_t width, int32_t height, const Rect* areas, int32_t count) {
    if (!direct_ && (!renderer_ || !texture_)) return;
    const SDL_Rect area{0, 0, std::min(width, front.width), std::min(height, front.height)};
    const Rect whole{0, 0, area.w, area.h};
    if (count <= 0 || area.w != shownArea_.w || area.h != shownArea_.h) {
      areas = &whole;
      count = 0;
    }
    shownArea_ = area;
    ++g_presentCounts.uploads;
    if (direct_) {
      // The backend keeps the picture, for a window that needs it again.
      if (picture_.width != front.width || picture_.height != front.height) {
        picture_.width = front.width;
        picture_.height = front.height;
        picture_.pixels.assign(front.pixels.size(), 0);
      }
      for (int32_t i = 0; i < std::max(count, 1); ++i) {
        const Rect a = areas[i].Intersect(whole);
        for (int32_t y = a.top; y < a.bottom; ++y) {
          const size_t at = static_cast<size_t>(y) * static_cast<size_t>(front.width) + static_cast<size_t>(a.left);
          std::memcpy(&picture_.pixels[at], &front.pixels[at], static_cast<size_t>(a.Width()) * sizeof(uint16_t));
        }
      }
      if (count == 0) {
        DrawWindow();
      } else {
        DrawAreas(areas, count);
      }
      return;
    }
    for (int32_t i = 0; i < std::max(count, 1); ++i) {
      const Rect a = areas[i].Intersect(whole);
      if (a.Empty()) continue;
      const SDL_Rect rect{a.left, a.top, a.Width(), a.Height()};
      const uint16_t* from = front.pixels.data() + static_cast<size_t>(a.top) * static_cast<size_t>(front.width) +
                             static_cast<size_t>(a.left);
      if (textureFormat_ == SDL_PIXELFORMAT_RGB565) {
        SDL_UpdateTexture(texture_, &rect, from, front.width * 2);
      } else {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return;
        if (pixels_.Made()) {
          pixels_.Put(from, front.width, Rect{0, 0, a.Width(), a.Height()}, 1, static_cast<uint8_t*>(pixels), pitch);
        } else {
          SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGB565, from, front.width * 2, textureFormat_, pixels,
                            pitch);
        }
        SDL_UnlockTexture(texture_);
      }
    }
    ShowPicture();
  }

  // The whole number the view enlarges the picture by; 0 where it shrinks it.
  static int32_t ScaleOf(const Rect& view, const SDL_Rect& picture) {
    if (picture.w <= 0 || picture.h <= 0 || view.Width() < picture.w || view.Width() % picture.w != 0) return 0;
    const int32_t scale = view.Width() / picture.w;
    return view.Height() == scale * picture.h ? scale : 0;
  }

  // Puts `area` of the kept picture into the window's surface where the view shows it: with the
  // backend's own loops at a whole-number scale, with SDL's scaled copy of the whole picture
  // otherwise (a window smaller than the picture, a format the loops do not write).
  void PutIntoWindow(SDL_Surface* surface, const Rect& area) {
    const int32_t scale = ScaleOf(view_, shownArea_);
    if (scale > 0 && pixels_.Made() && pixels_.Format() == surface->format->format) {
      if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
      auto* origin = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(view_.top) * surface->pitch +
                     static_cast<ptrdiff_t>(view_.left) * pixels_.BytesPerPixel();
      pixels_.Put(picture_.pixels.data(), picture_.width, area, scale, origin, surface->pitch);
      if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
      return;
    }
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(picture_.pixels.data(), picture_.width, picture_.height, 16,
                                                           picture_.width * 2, SDL_PIXELFORMAT_RGB565);
    if (!from) return;
    SDL_Rect source = shownArea_;
    SDL_Rect target{view_.left, view_.top, view_.Width(), view_.Height()};
    SDL_BlitScaled(from, &source, surface, &target);
    SDL_FreeSurface(from);
  }

  // The whole window afresh (the direct way): black around the picture, the picture, all sent.
  void DrawWindow() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || shownArea_.w <= 0 || shownArea_.h <= 0) return;
    if (surface->format->format != pixels_.Format()) pixels_.Make(surface->format->format);
    view_ = FitPicture(surface->w, surface->h, shownArea_.w, shownArea_.h);
    const SDL_Rect border[] = {{0, 0, surface->w, view_.top},
                               {0, view_.bottom, surface->w, surface->h - view_.bottom},
                               {0, view_.top, view_.left, view_.Height()},
                               {view_.right, view_.top, surface->w - view_.right, view_.Height()}};
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    for (const SDL_Rect& band : border) {
      if (band.w > 0 && band.h > 0) SDL_FillRect(surface, &band, black);
    }
    PutIntoWindow(surface, Rect{0, 0, shownArea_.w, shownArea_.h});
    SDL_UpdateWindowSurface(window_);
    drawn_ = surface;
    drawnWidth_ = surface->w;
    drawnHeight_ = surface->h;
    ++g_presentCounts.presents;
  }

  // Only the areas that changed (the direct way), where the window is the one drawn last and the
  // view enlarges by a whole number; otherwise the whole window.
  void DrawAreas(const Rect* areas, int32_t count) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const int32_t scale = ScaleOf(view_, shownArea_);
    if (!surface || surface != drawn_ || surface->w != drawnWidth_ || surface->h != drawnHeight_ || scale == 0 ||
        !pixels_.Made() || count > kMaxChangedAreas) {
      DrawWindow();
      return;
    }
    SDL_Rect sent[kMaxChangedAreas];
    const Rect whole{0, 0, shownArea_.w, shownArea_.h};
    int sentCount = 0;
    for (int32_t i = 0; i < count; ++i) {
      const Rect a = areas[i].Intersect(whole);
      if (a.Empty()) continue;
      PutIntoWindow(surface, a);
      sent[sentCount++] =
          SDL_Rect{view_.left + a.left * scale, view_.top + a.top * scale, a.Width() * scale, a.Height() * scale};
    }
    if (sentCount > 0) SDL_UpdateWindowSurfaceRects(window_, sent, sentCount);
    ++g_presentCounts.presents;
  }

  // Shows the picture given last in the window as large as the window really is now, asked
  // afresh every time (the renderer keeps it in its texture; the direct way draws the whole
  // window again, the black around the picture with it).
  void ShowPicture() {
    if (direct_) {
      DrawWindow();
      return;
    }
    if (!renderer_ || !texture_ || shownArea_.w <= 0 || shownArea_.h <= 0) return;
    int outWidth = 0, outHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    const Rect view = FitPicture(outWidth, outHeight, shownArea_.w, shownArea_.h);
    const SDL_Rect target{view.left, view.top, view.Width(), view.Height()};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (software_) {
      // Black around the picture: the bands above and below it and the two beside it (the
      // window's pixels under the picture are all written by the copy).
      const SDL_Rect border[] = {{0, 0, outWidth, target.y},
                                 {0, target.y + target.h, outWidth, outHeight - target.y - target.h},
                                 {0, target.y, target.x, target.h},
                                 {target.x + target.w, target.y, outWidth - target.x - target.w, target.h}};
      SDL_Rect bands[4];
      int count = 0;
      for (const SDL_Rect& band : border) {
        if (band.w > 0 && band.h > 0) bands[count++] = band;
      }
      if (count > 0) SDL_RenderFillRects(renderer_, bands, count);
    } else {
      SDL_RenderClear(renderer_);  // a renderer's own fast way to black, its buffer undefined after a present
    }
    SDL_RenderCopy(renderer_, texture_, &shownArea_, &target);
    SDL_RenderPresent(renderer_);
    ++g_presentCounts.presents;
  }

  // A pointer position of the window as the pixel of the picture under it, through the same view
  // the frames are shown in (window points are the renderer's pixels where the two differ).
  LPARAM PointerParam(int x, int y) const {
    int windowWidth = 0, windowHeight = 0, outWidth = 0, outHeight = 0;
    if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (direct_) {
      SDL_GetWindowSizeInPixels(window_, &outWidth, &outHeight);
    } else if (renderer_) {
      SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    }
    if (windowWidth > 0 && windowHeight > 0 && outWidth > 0 && outHeight > 0) {
      x = static_cast<int>(int64_t{x} * outWidth / windowWidth);
      y = static_cast<int>(int64_t{y} * outHeight / windowHeight);
    } else {
      outWidth = width_;
      outHeight = height_;
    }
    int32_t px = 0, py = 0;
    WindowPointToPicture(FitPicture(outWidth, outHeight, width_, height_), width_, height_, x, y, &px, &py);
    return MakePointerParam(px, py);
  }

  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  bool takesFullScreen_ = false;
  SDL_Scancode switchKey_ = SDL_SCANCODE_UNKNOWN;   // the switch's key while it is held
  int windowedWidth_ = 800, windowedHeight_ = 600;  // the window's size before the whole screen
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 textureFormat_ = SDL_PIXELFORMAT_RGB565;
  bool software_ = false;         // SDL's own drawing into the window's pixels
  bool direct_ = false;           // the backend's own drawing into the window's pixels, no renderer
  WindowPixels pixels_;           // the window's (or the texture's) pixels of the picture's
  Surface picture_;               // the direct way: the picture given last
  Rect view_{0, 0, 0, 0};         // the direct way: where the window shows it
  SDL_Surface* drawn_ = nullptr;  // the direct way: the window surface drawn last, and its size
  int drawnWidth_ = 0, drawnHeight_ = 0;
  SDL_Rect shownArea_{0, 0, 0, 0};  // the part of the texture the picture given last fills
  bool showAgain_ = false;          // the window needs the picture again
  const int64_t originNanos_ = MonotonicNanos();
  int64_t lastNowMs_ = 0;  // the clock's last reading (the main thread's: the only one that reads it)
  int32_t width_ = 800;
  int32_t height_ = 600;
  SdlSoundOutput sound_;
};

}  // namespace

SdlPresentCounts SdlPresentCountsSoFar() { return g_presentCounts; }
const char* SdlRendererName() { return g_rendererName; }

void InstallSdlBackend() {
  EndOnSignals();
  KeepLibraryMessagesOffStderr();
  NameApplicationForSdl();
  static SdlBackend backend;
  SetPlatformBackend(&backend);
}
