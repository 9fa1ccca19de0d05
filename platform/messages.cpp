/*
 * Carries messages from the backend to the game's window procedure, and tells the player when the
 * game cannot start or go on. PumpEvents fills the one queue, PeekMessageA looks at its front,
 * GetMessageA takes from it and DispatchMessageA calls the procedure. NotifyFrameRan closes each
 * frame for the queue, the video window and the backend. Backend, queue and window are globals
 * shared by all of these, and SetPlatformBackend must come before CreateMainWindow, which fails
 * without a backend.
 */
#include <sys/mman.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "platform/backend.h"

namespace {
PlatformBackend* g_backend = nullptr;
MessageQueue g_queue;

struct PlatformWindowState {
  bool exists = false;
  WNDPROC proc = nullptr;
};
PlatformWindowState g_window;
}  // namespace

// Its address is the window handle; g_window.exists decides whether that handle is given out.
static PlatformWindow g_mainWindowObject{0};

void SetPlatformBackend(PlatformBackend* backend) { g_backend = backend; }
PlatformBackend* GetPlatformBackend() { return g_backend; }
MessageQueue& GetMessageQueue() { return g_queue; }

static bool IsButtonMessage(uint32_t m) {
  return m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_RBUTTONDOWN || m == WM_RBUTTONUP;
}

void MessageQueue::PushInput(const MSG& msg) {
  if (msg.message == WM_LBUTTONDOWN) leftButtonDown_ = true;
  if (msg.message == WM_LBUTTONUP) leftButtonDown_ = false;
  // When the program loses the focus with the left button down, its release may never arrive, so
  // one is queued ahead of the deactivation.
  if (msg.message == WM_ACTIVATEAPP && msg.wParam == 0 && leftButtonDown_) {
    leftButtonDown_ = false;
    queue_.push_back(MSG{msg.hwnd, WM_LBUTTONUP, 0, 0});
  }
  // Only moves in a row are merged, so a button keeps the position it followed: move A, move B,
  // down, move C leaves B, down, C.
  if (msg.message == WM_MOUSEMOVE && !queue_.empty() && queue_.back().message == WM_MOUSEMOVE) {
    queue_.back() = msg;
    return;
  }
  queue_.push_back(msg);
}

void MessageQueue::Post(const MSG& msg) { queue_.push_back(msg); }
void MessageQueue::PostFront(const MSG& msg) { queue_.push_front(msg); }

bool MessageQueue::Peek(MSG* msg) {
  if (Holding() || queue_.empty()) return false;
  if (msg) *msg = queue_.front();
  return true;
}

// Take ignores the hold that Peek respects, so a loop that wants it kept must peek before it
// takes.
bool MessageQueue::Take(MSG* msg) {
  if (queue_.empty()) return false;
  *msg = queue_.front();
  queue_.pop_front();
  // Changed on taking, not on pushing, so the state agrees with what the game has been told.
  if (msg->message == WM_ACTIVATEAPP) active_ = msg->wParam != 0;
  if (IsButtonMessage(msg->message)) holdForFrame_ = true;
  return true;
}

HWND CreateMainWindow(const char* title, WNDPROC windowProc) {
  if (!g_backend || !g_backend->OpenWindow(title)) return nullptr;
  g_window.exists = true;
  g_window.proc = windowProc;
  return &g_mainWindowObject;
}

HWND GetMainWindow() { return g_window.exists ? &g_mainWindowObject : nullptr; }

void ShowMainWindow(HWND window) {
  if (!window || !g_window.exists) return;
  // Queued rather than sent, so the procedure hears of it from the message loop.
  g_queue.Post(MSG{window, WM_ACTIVATEAPP, 1, 0});
}

bool DestroyWindow(HWND window) {
  if (!window || !g_window.exists) return false;
  WNDPROC proc = g_window.proc;
  // Cleared before the procedure hears WM_DESTROY, so a DestroyWindow from inside it returns false
  // instead of recursing. PostQuitMessage still works there, as it needs no window.
  g_window.exists = false;
  if (proc) proc(window, WM_DESTROY, 0, 0);
  g_window.proc = nullptr;
  if (g_backend) g_backend->CloseWindow();
  return true;
}

bool PeekMessageA(MSG* msg) {
  // No new events are pumped while the queue is held.
  if (g_backend && !g_queue.Holding()) g_backend->PumpEvents(g_queue);
  if (g_queue.Peek(msg)) return true;
  // Reached only when there is nothing to show and the program is inactive.
  if (g_backend && !g_queue.Active()) g_backend->IdleWait();
  return false;
}

int GetMessageA(MSG* msg) {
  // Pumps until a message comes; for WM_QUIT it returns 0 and leaves the exit code in msg->wParam.
  while (!g_queue.Take(msg)) {
    if (g_backend) g_backend->PumpEvents(g_queue);
  }
  return msg->message == WM_QUIT ? 0 : 1;
}

void TranslateMessage(const MSG*) {}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg || !g_window.exists || !g_window.proc) return 0;
  // The main window is passed whatever msg->hwnd holds, so a message queued with a null window
  // arrives too.
  return g_window.proc(&g_mainWindowObject, msg->message, msg->wParam, msg->lParam);
}

bool PostMessageA(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  if (!window || !g_window.exists) return false;
  g_queue.Post(MSG{window, message, wParam, lParam});
  return true;
}

void PostQuitMessage(int exitCode) { g_queue.Post(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0}); }

LRESULT DefWindowProcA(HWND window, uint32_t message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}

void HideSystemCursor() {
  if (g_backend) g_backend->HideCursor();
}

static uint64_t g_framesRun = 0;

void NotifyFrameRan() {
  g_queue.FrameRan();
  UpdateVideoWindow();
  // Counted before the backend is told, so the first frame is number 1.
  ++g_framesRun;
  if (g_backend) g_backend->FrameRan(g_framesRun, g_queue);
}

void ShowMessageBox(HWND, const char* text, const char* caption) {
  std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
  if (g_backend) g_backend->ShowMessageBox(text, caption);
}

namespace {

// The step of the start-up that runs now; empty between steps. Kept in place: nothing is allocated
// to tell of a lack of memory.
char g_startupStep[256] = "";
bool g_startupRefused = false;

void TellRefusal(const char* text, FILE* log) {
  g_startupRefused = true;
  if (log) {
    // Written and flushed before the refusal is shown, so the line is in the log even if the
    // program ends while it is up.
    std::fprintf(log, "%s\n", text);
    std::fflush(log);
  }
  if (g_backend) g_backend->ShowRefusal(text, "Vantoric");
}

}  // namespace

void BeginStartupStep(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  // A longer name is cut to 255 characters.
  std::vsnprintf(g_startupStep, sizeof g_startupStep, format, args);
  va_end(args);
  // An ENOMEM left by an earlier step must not be blamed on this one.
  errno = 0;
}

void EndStartupSteps() {
  g_startupStep[0] = '\0';
  g_startupRefused = false;
}

// Reads errno as it stands, so ask right after the failure, before another call can change it.
bool StartupMemoryRanShort() { return g_startupStep[0] != '\0' && errno == ENOMEM; }

bool StartupRefused() { return g_startupRefused; }

void ReportStartupOutOfMemory(const char* step, FILE* log) {
  // On the stack, since memory may be short. A null `step` falls back on the step under way, then
  // on a general phrase.
  char text[320];
  std::snprintf(text, sizeof text, "not enough memory to start: %s",
                step               ? step
                : g_startupStep[0] ? g_startupStep
                                   : "the game cannot be set up");
  TellRefusal(text, log);
}

namespace {

// The memory kept for the line and the box that end a game whose memory ran out: enough for the
// box's window and its font. Only its room is taken (it is never written), straight from the
// system, so that taking and giving it back leave the allocator's own ways as they are.
constexpr size_t kMemoryReserveBytes = size_t{8} << 20;
void* g_memoryReserve = nullptr;

}  // namespace

bool KeepMemoryReserve() {
  // A second call keeps the room already held.
  if (!g_memoryReserve) {
    void* room = ::mmap(nullptr, kMemoryReserveBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room != MAP_FAILED) g_memoryReserve = room;
  }
  return g_memoryReserve != nullptr;
}

bool LendMemoryReserve() {
  if (!g_memoryReserve) return false;
  ::munmap(g_memoryReserve, kMemoryReserveBytes);
  // Cleared so that the room is not unmapped twice and KeepMemoryReserve can take it again.
  g_memoryReserve = nullptr;
  return true;
}

void ReportOutOfMemoryInPlay(const char* what, const char* kept, FILE* log) {
  // Given back first, as showing the refusal may need memory.
  LendMemoryReserve();
  char text[480];
  // The parts are joined only where present: "X" and "Y" give "not enough memory to go on: X; Y".
  std::snprintf(text, sizeof text, "not enough memory to go on: %s%s%s",
                what && *what ? what : "the game cannot run on", kept && *kept ? "; " : "", kept ? kept : "");
  TellRefusal(text, log);
}

// Copied into the object, cut to fit, so the caller's string need not outlive it.
NamedOutOfMemory::NamedOutOfMemory(const char* what) { std::snprintf(text_, sizeof text_, "%s", what ? what : ""); }

void ReportStartupRefusal(const char* text, FILE* log) {
  if (!text) return;
  // With memory short the given text is dropped: the lack of memory is the cause to report.
  if (StartupMemoryRanShort()) {
    ReportStartupOutOfMemory(nullptr, log);
    return;
  }
  TellRefusal(text, log);
}

void OutputDebugStringA(const char* text) {
  if (text) std::fputs(text, stderr);
}

uint32_t timeGetTime() { return g_backend ? g_backend->Now() : 0; }

void PacingWait(uint32_t remainingMs) {
  if (g_backend) g_backend->PacingWait(remainingMs);
}
