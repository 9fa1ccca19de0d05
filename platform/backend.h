// The machine-facing half of the platform layer. Exactly one backend is installed before the game
// starts: the SDL backend (a real window and audio device) or the headless backend.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>

#include "platform/platform.h"

class MessageQueue;

// Sees every operation of a sound device (the headless backend's log).
class SoundObserver {
 public:
  virtual ~SoundObserver() = default;
  // `tag` is the buffer's tag; `operation` one word, `detail` its argument or result (may be empty).
  virtual void SoundOperation(int32_t tag, const char* operation, const char* detail) = 0;
};

// A device that mixes into an output of `rate` frames a second and 1 or 2 channels of signed 16-bit
// samples; the backend's audio thread calls MixSoundDevice for every block it needs.
SoundDevice* CreateMixingSoundDevice(int32_t rate, int32_t channels);
// It never waits for the game's thread, allocates or reads a file: one thread at a time calls it.
void MixSoundDevice(SoundDevice* device, int16_t* out, int32_t frames);
// Starts the device's keeper thread and a reader thread for each streamed buffer, now and as they
// are made, which reads it ahead every 250 ms (the backend starts them for the device of an output;
// a test that mixes by itself reads ahead by itself).
void StartSoundDeviceKeeper(SoundDevice* device);
// One pass of that reading ahead on the caller's thread: each streamed buffer's ring topped up.
void ReadSoundStreamsAhead(SoundDevice* device);
// The streamed buffers' files are read with pread, or with `reader` once set (a test puts a slow
// disk in front of the pack with it); nullptr gives pread back.
using SoundFileReader = ssize_t (*)(int fd, void* into, size_t bytes, off_t at);
void SetSoundFileReader(SoundFileReader reader);
// The output has gone (true) or is back (false). While it is gone the keeper thread mixes the
// buffers by the clock into nothing, so that they play on, end and loop as they would be heard;
// the call that ends it returns once that mixing has stopped, and MixSoundDevice may be called again.
void SetSoundDeviceOutputGone(SoundDevice* device, bool gone);
// A device without output: buffers play by the elapsed time of timeGetTime. The observer (optional)
// sees every operation.
SoundDevice* CreateTimedSoundDevice(SoundObserver* observer);
// Frees a device made by one of the two calls above, with every buffer it still holds. The backend's
// own device (CreateSoundDevice) lives as long as the program.
void ReleaseSoundDevice(SoundDevice* device);

struct PlatformWindow {
  int kind = 0;  // 0 the main window, 1 the video window
};

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  // Opens the window (or its headless stand-in). False when no display can be had.
  virtual bool OpenWindow(const char* title) = 0;
  // Creates what presents the frames (renderer). False when the display cannot be used.
  virtual bool OpenDisplay() { return true; }
  virtual void CloseWindow() = 0;
  // Turns pending machine events into messages at the end of the queue.
  virtual void PumpEvents(MessageQueue& queue) = 0;
  // Waits a little for events while the application is inactive (nothing else to do).
  virtual void IdleWait() {}
  // Shows the top-left width x height part of the front buffer. A picture equal to the one shown
  // last comes only once; a backend whose window loses its contents (exposed, resized) shows its
  // last picture again by itself.
  virtual void Present(const Surface& front, int32_t width, int32_t height) = 0;
  // Shows the picture of the same size as the one shown last where it changed: only the `count`
  // areas (inside the top-left width x height part, apart from one another) differ from it.
  virtual void PresentAreas(const Surface& front, int32_t width, int32_t height, const Rect* areas, int32_t count) {
    (void)areas;
    (void)count;
    Present(front, width, height);
  }
  virtual void DisplayModeChanged(int32_t width, int32_t height) {
    (void)width;
    (void)height;
  }
  // The millisecond clock (timeGetTime).
  virtual uint32_t Now() = 0;
  // Waits until Now() has gone remainingMs past the value it gave last.
  virtual void PacingWait(uint32_t remainingMs) = 0;
  // Called after every frame the main loop ran, with the number of frames run so far (from 1).
  virtual void FrameRan(uint64_t frameNumber, MessageQueue& queue) {
    (void)frameNumber;
    (void)queue;
  }
  virtual void HideCursor() {}
  virtual void ShowMessageBox(const char* text, const char* caption) {
    (void)text;
    (void)caption;
  }
  // A message box of a refusal to start, shown wherever a display can be had (before any window).
  virtual void ShowRefusal(const char* text, const char* caption) { ShowMessageBox(text, caption); }
  // The sound device of this machine, asked for once (CreateSoundDevice). The default has no output.
  // None only where the start-up ran out of memory (StartupMemoryRanShort).
  virtual SoundDevice* OpenSoundDevice() { return CreateTimedSoundDevice(nullptr); }
};

void SetPlatformBackend(PlatformBackend* backend);

// Where a window of windowWidth x windowHeight pixels shows a picture of width x height: as large
// as fits, in whole steps (1, 2, 3 ...) when at least the picture's own size fits, otherwise shrunk
// to fit; centred, the rest of the window left black. The view is the picture's place in the window.
Rect FitPicture(int32_t windowWidth, int32_t windowHeight, int32_t width, int32_t height);
// A point of the window as the pixel of the picture under it, held inside the picture (a point on
// the black border goes to the picture's nearest edge).
void WindowPointToPicture(const Rect& view, int32_t width, int32_t height, int32_t windowX, int32_t windowY, int32_t* x,
                          int32_t* y);
PlatformBackend* GetPlatformBackend();

// Where a picture of width x height differs from the one shown (both rows `stride` pixels apart):
// rectangles of bands of kChangeBand rows and tiles of kChangeTile columns, a band's changed tiles
// taken together where fewer than kChangeGap unchanged ones lie between them, and a band's area
// carried on into the band below where the same columns change there. At most `capacity` areas,
// apart from one another: a picture that changes in more places (rain all over it) comes as one
// area a band, from its first changed tile to its last, and where even those are too many, as the
// whole picture. None for the same picture.
inline constexpr int32_t kChangeBand = 8;
inline constexpr int32_t kChangeTile = 16;
inline constexpr int32_t kChangeGap = 4;
inline constexpr int32_t kMaxChangedAreas = 512;
int32_t ChangedAreas(const uint16_t* picture, const uint16_t* shown, int32_t stride, int32_t width, int32_t height,
                     Rect* areas, int32_t capacity);
// Rows top..bottom of a surface drawn on by other means than BlitSurface and FillSurfaceRect (a
// text, a film's picture): on the display's buffers the next flip compares them with the screen.
void NoteDrawnRows(Surface* surface, int32_t top, int32_t bottom);
// A stamp no surface had before (Surface::stamp), for a surface made with pixels of its own.
uint64_t NewSurfaceStamp();

// The window message queue with the layer's input rules: consecutive pointer moves are merged
// into the latest one; after a button message has been taken nothing is reported until a frame
// has run (while the application is active); and a loss of the focus while the left button is
// held first delivers its release, since the machine reports none once the window is left (a drag
// at the street's edge would otherwise keep the pointer frozen).
class MessageQueue {
 public:
  // Input from the machine: merges a move into a move at the end of the queue.
  void PushInput(const MSG& msg);
  void Post(const MSG& msg);
  void PostFront(const MSG& msg);
  bool Peek(MSG* msg);
  bool Take(MSG* msg);
  void FrameRan() { holdForFrame_ = false; }
  bool Empty() const { return queue_.empty(); }
  size_t Size() const { return queue_.size(); }
  void Clear() {
    queue_.clear();
    holdForFrame_ = false;
    active_ = false;
    leftButtonDown_ = false;
  }
  bool Holding() const { return holdForFrame_ && active_; }
  bool Active() const { return active_; }

 private:
  std::deque<MSG> queue_;
  bool holdForFrame_ = false;
  bool active_ = false;          // the last activation message taken said "active"
  bool leftButtonDown_ = false;  // of the input pushed so far
};

MessageQueue& GetMessageQueue();

// Shared by both backends: writes the shown part of a surface as a PNG file.
bool WriteSurfacePng(const char* path, const Surface& surface, int32_t width, int32_t height);
// Writes rows of straight-alpha RGBA pixels (4 bytes each, no padding) as a PNG file with alpha.
bool WriteRgbaPng(const char* path, int32_t width, int32_t height, const uint8_t* rgba);
// The same PNG as bytes, for a file written only when it changes.
bool EncodeRgbaPng(int32_t width, int32_t height, const uint8_t* rgba, std::string* bytes);
// The game's icon in the pack, which the SDL backend gives its window (the data-pack generator
// draws it, as it draws the desktop's icons), and its size.
inline constexpr char kWindowIconFile[] = "Grafik/vantoric.png";
inline constexpr int32_t kWindowIconSize = 128;
// Reads a PNG (of any colour type, at most 4096 pixels a side) as straight-alpha RGBA rows; false
// when the file is missing or is no PNG.
bool ReadRgbaPng(const char* path, int32_t* width, int32_t* height, std::vector<uint8_t>* rgba);
