// The video window: a child window that plays a film at its own size at the top left of the
// display. Films are read by the layer's own reader (film.h): AVI files of 8-bit run-length
// pictures, the form of the pack's logo film. Once a film is playing the layer shows its pictures by
// itself, each at its time on the platform clock (the virtual clock on the headless backend), after
// every frame the game runs; the game draws and flips nothing meanwhile. After the last picture that
// picture stays. A file that cannot be read as such a film leaves the window black until it is
// closed; one that is there but refused is named in one line on stderr.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/film.h"

namespace {

PlatformWindow g_videoWindowObject{1};

class FilmPlayer {
 public:
  // Opens a film; false (and nothing open) when the file cannot be read as one. The window shows
  // black from here on until the film's first picture, or until it is closed.
  bool Open(const char* name) {
    Close();
    shown_ = true;
    ClearWindow();
    const char* why = "";
    if (!ReadFilmFile(name, &film_, &why)) {
      // A missing film is passed over in silence, as the scene expects of it.
      if (name && std::strcmp(why, "is missing") != 0) Tell(name, why);
      return false;
    }
    open_ = true;
    for (size_t i = 0; i < colours_.size(); ++i) {
      const uint32_t c = film_.Palette()[i];
      colours_[i] = Rgb565((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    }
    return true;
  }

  bool IsOpen() const { return open_; }

  // Plays on from where the film stands (its start after the opening).
  void Play(uint32_t now) {
    if (!open_) return;
    if (!playing_) {
      playing_ = true;
      playStart_ = now - positionMs_;
    }
    Update(now);
  }

  // Stops at the picture shown now.
  void Stop(uint32_t now) {
    if (!playing_) return;
    positionMs_ = now - playStart_;
    playing_ = false;
  }

  void Close() {
    film_ = FilmFile();
    indices_ = std::vector<uint8_t>();
    open_ = false;
    playing_ = false;
    shown_ = false;
    positionMs_ = 0;
    current_ = -1;
  }

  // Shows the last picture whose time has come (which then stays on the screen: each picture is
  // shown once).
  void Update(uint32_t now) {
    if (!shown_ || !open_ || !playing_) return;
    const int64_t elapsedMs = static_cast<uint32_t>(now - playStart_);
    int due = current_;
    while (due + 1 < film_.Pictures() && film_.PictureTimeMs(due + 1) <= elapsedMs) ++due;
    if (due == current_) return;
    // Pictures that are due at once are decoded from the last key picture among them on: those
    // before it would never show.
    int from = current_ + 1;
    for (int n = due; n > current_; --n) {
      if (film_.IsKey(n)) {
        from = n;
        break;
      }
    }
    for (int n = from; n <= due; ++n) film_.DecodePicture(n, &indices_);
    current_ = due;
    Draw();
  }

  bool Shown() const { return shown_; }
  int PicturesShown() const { return current_ + 1; }
  int PictureWidth() const { return film_.Width(); }
  int PictureHeight() const { return film_.Height(); }

 private:
  static void Tell(const char* name, const char* why) {
    // The player (or whoever reads the output) is told once a file and reason.
    static std::set<std::string> told;
    std::string line = std::string("the film ") + name + " cannot be played: it " + why;
    if (told.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
  }

  void ClearWindow() {
    if (Surface* front = GetFrontBuffer()) FillSurfaceRect(front, 0, 0, front->width, front->height, 0);
    PresentFrontBuffer();
  }

  // Puts the picture at the top left, cut at the display's edges.
  void Draw() {
    Surface* front = GetFrontBuffer();
    if (!front) return;
    const int w = std::min(film_.Width(), front->width);
    const int h = std::min(film_.Height(), front->height);
    for (int y = 0; y < h; ++y) {
      const uint8_t* from = &indices_[static_cast<size_t>(y) * film_.Width()];
      uint16_t* to = &front->pixels[static_cast<size_t>(y) * front->width];
      for (int x = 0; x < w; ++x) to[x] = colours_[from[x]];
    }
    NoteDrawnRows(front, 0, h);
    PresentFrontBuffer();
  }

  FilmFile film_;
  std::vector<uint8_t> indices_;  // the picture on the screen
  std::array<uint16_t, 256> colours_{};
  bool open_ = false;
  bool shown_ = false;
  bool playing_ = false;
  uint32_t playStart_ = 0;   // the clock's time at the film's start
  uint32_t positionMs_ = 0;  // where a stopped film stands
  int current_ = -1;         // the picture on the screen; -1 before the first
};

FilmPlayer& Player() {
  static FilmPlayer player;
  return player;
}

}  // namespace

HWND CreateVideoWindow(HWND parent) { return parent ? &g_videoWindowObject : nullptr; }

LRESULT SendVideoMessage(HWND videoWindow, uint32_t message, WPARAM, LPARAM lParam) {
  if (videoWindow != &g_videoWindowObject) return 1;
  FilmPlayer& player = Player();
  switch (message) {
    case MCIWNDM_OPEN:
      // NOLINTNEXTLINE(performance-no-int-to-ptr): the message carries the name's pointer in lParam
      return player.Open(reinterpret_cast<const char*>(lParam)) ? 0 : 1;
    case MCI_PLAY:
      if (!player.IsOpen()) return 1;
      player.Play(timeGetTime());
      return 0;
    case MCI_STOP: player.Stop(timeGetTime()); return 0;
    case MCI_CLOSE: player.Close(); return 0;
    default: return 1;
  }
}

bool VideoIsOpen() { return Player().IsOpen(); }
bool VideoWindowShown() { return Player().Shown(); }
int VideoPicturesShown() { return Player().PicturesShown(); }
int VideoPictureWidth() { return Player().PictureWidth(); }
int VideoPictureHeight() { return Player().PictureHeight(); }

void UpdateVideoWindow() { Player().Update(timeGetTime()); }
