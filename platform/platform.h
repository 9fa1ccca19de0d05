// Vantoric platform layer: the small set of window, message, timer, display, file and text services
// the game is written against. Two backends implement the machine-facing half: SDL (a real window)
// and headless (virtual clock, scripted input, frame dumps).
#pragma once

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/save_folder.h"

// ---------------------------------------------------------------------------------------------
// Windows and messages
// ---------------------------------------------------------------------------------------------
struct PlatformWindow;
using HWND = PlatformWindow*;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WNDPROC = LRESULT (*)(HWND, uint32_t, WPARAM, LPARAM);

// Message numbers (our own table; the values only need to be distinct).
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;

// Virtual-key codes the game looks at. Letters are 65..90 and digits 48..57 as their characters.
constexpr int VK_BACK = 8;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_SPACE = 32;
constexpr int VK_LEFT = 37;
constexpr int VK_RIGHT = 39;
constexpr int VK_OEM_1 = 186;
constexpr int VK_OEM_MINUS = 189;
constexpr int VK_OEM_PERIOD = 190;
constexpr int VK_OEM_3 = 192;
constexpr int VK_OEM_4 = 219;
constexpr int VK_OEM_5 = 220;
constexpr int VK_OEM_7 = 222;
constexpr int VK_OTHER = 255;  // any key outside the table above

struct MSG {
  HWND hwnd = nullptr;
  uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// lParam of a pointer message: x in the low 16 bits, y in the high 16 bits.
inline LPARAM MakePointerParam(int x, int y) {
  return static_cast<LPARAM>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

// Creates the one main window (there is only ever one) with its window procedure.
HWND CreateMainWindow(const char* title, WNDPROC windowProc);
// Shows the window; the first show activates the application (WM_ACTIVATEAPP 1).
void ShowMainWindow(HWND window);
// Destroys the window: WM_DESTROY reaches the window procedure before this returns.
bool DestroyWindow(HWND window);
// The main window, or none once destroyed.
HWND GetMainWindow();

// The message pump. PeekMessageA looks without removing; GetMessageA removes the first message and
// returns 0 for the quit message. After a button message has been taken, PeekMessageA reports
// nothing until NotifyFrameRan has been called, so that every press and release is seen by a frame.
bool PeekMessageA(MSG* msg);
int GetMessageA(MSG* msg);
void TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
bool PostMessageA(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// The default handling: WM_CLOSE destroys the window; everything else returns 0.
LRESULT DefWindowProcA(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
// Hides the system cursor (the game draws its own pointer).
void HideSystemCursor();

// The main loop calls this after every frame it ran.
void NotifyFrameRan();

// Shows a message box (where a display exists) and always writes the text to stderr.
void ShowMessageBox(HWND owner, const char* text, const char* caption);
// A refusal to start: the text (one line, or a few) on `log` and, wherever a display can be had,
// in a message box of the game's name, for a player who started the game from a menu.
void ReportStartupRefusal(const char* text, FILE* log);
// The steps of the start-up, for what it says when it cannot go on. While a step runs (from its
// BeginStartupStep to the next, or to EndStartupSteps), a refusal that comes of an allocation that
// failed (errno ENOMEM, set by the allocator) is told as "not enough memory to start: STEP" in
// place of its own words, which would name another cause (a picture "damaged", a sound that
// "cannot be read"). The step is a printf format, as "the picture %s cannot be loaded".
void BeginStartupStep(const char* format, ...) __attribute__((format(printf, 1, 2)));
void EndStartupSteps();
// Whether the step running now has run out of memory; false between steps.
bool StartupMemoryRanShort();
// The refusal of a start that ran out of memory (a std::bad_alloc caught): "not enough memory to
// start: STEP", the step given or else the one running now.
void ReportStartupOutOfMemory(const char* step, FILE* log);
// Whether a refusal to start has been reported since the last EndStartupSteps.
bool StartupRefused();
// Memory that runs out in play, after the start: the game ends with one line on `log` and the
// same text in the refusal box, "not enough memory to go on: WHAT; KEPT" (KEPT, where the player's
// game is, left out when empty). A reserve of memory is taken at the start (KeepMemoryReserve:
// false when it cannot be had) and given back before anything is said, so that the line and the
// box have what they need. Nothing is saved on the way.
bool KeepMemoryReserve();
void ReportOutOfMemoryInPlay(const char* what, const char* kept, FILE* log);
// A std::bad_alloc that names what could not be had ("the picture Grafik\Bank.bmp cannot be
// loaded"); its text is kept in place, as nothing more can be allocated to tell of it.
class NamedOutOfMemory : public std::bad_alloc {
 public:
  explicit NamedOutOfMemory(const char* what);
  const char* what() const noexcept override { return text_; }

 private:
  char text_[224];
};
// The reserve lent to a library that does not survive memory running out inside it (fontconfig
// crashes where an allocation of its look-ups fails): given back while `call` runs and taken again
// after it; where it cannot be had again, that ends the start or the game as any allocation that
// fails does. Where none is held, `call` just runs. LendMemoryReserve: whether one was held.
bool LendMemoryReserve();
template <typename Call>
auto WithMemoryReserveLent(const Call& call) {
  const bool lent = LendMemoryReserve();
  auto result = call();
  if (lent && !KeepMemoryReserve()) throw NamedOutOfMemory("the memory kept for a message cannot be had again");
  return result;
}
// Debug output (stderr).
void OutputDebugStringA(const char* text);

// ---------------------------------------------------------------------------------------------
// The video window: a child window that plays a film file on its own at the top left of the display.
// ---------------------------------------------------------------------------------------------
constexpr uint32_t MCIWNDM_OPEN = 0x0500;  // lParam: the file name (const char*)
constexpr uint32_t MCI_PLAY = 0x0806;
constexpr uint32_t MCI_STOP = 0x0808;
constexpr uint32_t MCI_CLOSE = 0x0804;

HWND CreateVideoWindow(HWND parent);
// Sends a command to the video window; stop and close are harmless when nothing is open.
LRESULT SendVideoMessage(HWND videoWindow, uint32_t message, WPARAM wParam, LPARAM lParam);
// True while a film is open in the video window.
bool VideoIsOpen();
// True from an open (even one that failed: the window then shows black) until the close.
bool VideoWindowShown();
// The pictures of the open film played so far: the one on the screen counted from 1 (pictures a
// late update passed over count).
int VideoPicturesShown();
// The size of the open film's pictures as the film declares it; 0 x 0 with nothing open.
int VideoPictureWidth();
int VideoPictureHeight();
// Shows the pictures of the playing film whose time has come; the layer calls it after every frame.
void UpdateVideoWindow();

// ---------------------------------------------------------------------------------------------
// Timer
// ---------------------------------------------------------------------------------------------
// Milliseconds since the platform started, wrapping at 2^32.
uint32_t timeGetTime();
// Waits a part of the given remaining milliseconds of a frame's pacing (the caller loops on the
// timer). The headless backend advances its virtual clock instead.
void PacingWait(uint32_t remainingMs);

// ---------------------------------------------------------------------------------------------
// Surfaces and the display (RGB565 everywhere)
// ---------------------------------------------------------------------------------------------
struct Surface {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;  // row-major, pitch = width
  bool hasColorKey = false;
  uint16_t colorKey = 0;
  // A new number at each change of the pixels by the platform's drawing (copies, fills, texts,
  // pictures loaded onto it), so that a copy from it can be known to give what it gave before;
  // 0 for a surface made as a value, whose copies are never taken as known.
  uint64_t stamp = 0;
};

// Converts a 0x00BBGGRR colour to RGB565 by truncation.
inline uint16_t ColorTo565(uint32_t colorRef) {
  uint32_t r = colorRef & 0xFF, g = (colorRef >> 8) & 0xFF, b = (colorRef >> 16) & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
inline uint16_t Rgb565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The largest side of a surface, and so of a picture that is loaded.
constexpr int32_t kMaxSurfaceSide = 16384;
// None for a side outside 1..kMaxSurfaceSide.
Surface* CreateSurface(int32_t width, int32_t height);
void ReleaseSurface(Surface* surface);

// Copies src rectangle (srcLeft, srcTop)-(srcRight, srcBottom) (right/bottom exclusive) 1:1 so that
// its top-left lands at (x, y) in dst. Keyed copies leave out pixels equal to the source's key (a
// source without a key copies opaque). An empty source rectangle or one not wholly inside src draws
// nothing, and so does a copy of a surface onto itself. The destination is clipped to `clip` (and
// always to dst). Returns true when the copy was valid (even if clipped away completely).
bool BlitSurface(Surface* dst, int32_t x, int32_t y, const Surface* src, int32_t srcLeft, int32_t srcTop,
                 int32_t srcRight, int32_t srcBottom, bool keyed, const Rect& clip);

// Gives a surface a new stamp (after its pixels were changed other than by the calls here).
void NoteSurfaceWritten(Surface* surface);

// Fills a rectangle (clipped to the surface).
void FillSurfaceRect(Surface* dst, int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t color);
// Shades a rectangle (clipped to the surface): each channel of every pixel at three quarters of
// its value, so that what it shows reads dimmed and stays readable.
void ShadeSurfaceRect(Surface* dst, int32_t left, int32_t top, int32_t right, int32_t bottom);

// The display: a front buffer (what is shown) and a back buffer, both 800 x 600. The shown part is
// the top-left display-mode size.
struct DisplayDevice;
DisplayDevice* CreateDisplayDevice();
void ReleaseDisplayDevice(DisplayDevice* device);
bool SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel);
int32_t GetDisplayWidth();
int32_t GetDisplayHeight();
Surface* GetFrontBuffer();
Surface* GetBackBuffer();
// Swaps front and back buffer and shows the new front buffer, unless it is the picture the screen
// shows already (the one before it, of the same size).
void FlipBuffers();
// Shows the front buffer as it is now (after drawing straight to it: whoever draws onto the front
// buffer shows it so).
void PresentFrontBuffer();
// The two buffers' pixels were written straight into (a kept state put back): the next flip
// compares them whole with the screen's picture. Copies, fills and texts need no such word.
void NoteBuffersWritten();

// ---------------------------------------------------------------------------------------------
// Bitmap files
// ---------------------------------------------------------------------------------------------
struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;  // RGB565, converted by truncation
};
// Reads a BMP file of any common kind (game file name, see below). False when missing or unreadable.
bool LoadBitmapFile(const char* gameFileName, Bitmap* out);
// Why the last LoadBitmapFile failed, for a message after the file's name: "is missing", "is not
// a regular file", "is too large", "cannot be read", "is empty" or "is damaged"; "" after a load.
const char* BitmapFileRefusal();
// A sheet of the picture's size holding its pixels, which it takes from the picture (left empty);
// none for a picture without pixels, with a side outside 1..kMaxSurfaceSide or whose pixels do not
// match its size (the picture is then left as it was).
Surface* CreateSurfaceFromBitmap(Bitmap* bitmap);
// Stretches the part (srcX, srcY, srcWidth, srcHeight) of a picture over the whole sheet: each of
// the sheet's pixels takes the picture's pixel under it; where that lies outside the picture the
// sheet's pixel stays as it was.
void StretchBitmapOntoSurface(Surface* sheet, const Bitmap& bitmap, int32_t srcX, int32_t srcY, int32_t srcWidth,
                              int32_t srcHeight);
// While on, LoadBitmapFile keeps every picture it read from a file that had stood still for a while
// and hands it out again for as long as the file stays as it was (the same file, size and time):
// for programs that enter the same scenes over and over (the fuzz programs). Off by default; off
// lets go of what was kept.
void KeepLoadedBitmaps(bool keep);
// Reads up to 256 colour-table entries of a BMP file as 0x00BBGGRR values plus the header's fields.
struct BitmapPaletteInfo {
  bool opened = false;
  int32_t headerSize = 0;
  int32_t bitCount = 0;
  int32_t colorsUsed = 0;
  uint32_t entries[256] = {};  // as stored in the file: blue, green, red, reserved (little-endian)
};
bool ReadBitmapPaletteInfo(const char* gameFileName, BitmapPaletteInfo* out);

// ---------------------------------------------------------------------------------------------
// Files: the game names files with backslashes and mixed capitals ("Grafik\Standard.bmp"). They are
// resolved below the working directory without regard to case; new files take the given spelling.
// ---------------------------------------------------------------------------------------------
// Where relative names are resolved instead of the working directory, as the game's own program
// sets it: every name in `pack`, but those whose first part is `movedFolder` ("save"), which go to
// `movedTo` (the folder itself is `movedTo`), except the files of that folder named in
// `keptInPack`, which stay in the pack's folder. Parts compare without regard to case.
void SetGameFileFolders(const std::string& pack, const std::string& movedFolder, const std::string& movedTo,
                        const std::vector<std::string>& keptInPack);
// Back to the working directory (the default, which the headless runner, the tests and the fuzz
// programs use).
void ClearGameFileFolders();
// The entry of a folder whose name is `want` without regard to case (the exact spelling wins), its
// name on the disk in *found; false when the folder holds none.
bool FindFolderEntry(const std::string& dir, const std::string& want, std::string* found);
std::string ResolveGamePath(const char* gameFileName);
// A file opened only for reading is opened without waiting on it and taken only when it is a
// regular file (a FIFO or a device in its place is refused at once, as if it could not be read).
FILE* OpenGameFile(const char* gameFileName, const char* mode);
// Opens a regular file for reading as OpenGameFile does, refusing one larger than `maxBytes`.
FILE* OpenGameFileToRead(const char* gameFileName, int64_t maxBytes);
// The same for a path as it is (already resolved, or the system's).
FILE* OpenRegularFileToRead(const std::string& path, int64_t maxBytes);
// Why the last opening for reading of a game file failed, for a message naming the file: "is
// missing", "is not a regular file", "is too large" or "cannot be read" with the system's cause
// ("cannot be read (too many files are open)"); "is empty" after an opening of an empty file, and
// "" after any other that succeeded.
const char* GameFileRefusal();
// The system's cause of a failed file operation (an errno) in a few plain words: "too many files
// are open", "the disk is full", "no permission", ...; the system's own words for a rarer one.
const char* FileErrorWords(int error);
// Opens a file for reading from a copy of it in memory (fclose closes it as any other): the scenes
// read lines of their text files every frame. The copy is kept from the first opening of the name,
// without asking the disk again, until the copies are let go (platform/kept_files.h); a file
// changed in the last two seconds, and one that cannot be read, open as OpenGameFile opens them.
FILE* OpenGameFileForReading(const char* gameFileName);
bool GameFileExists(const char* gameFileName);
bool MakeGameDirectory(const char* gameDirName);
// Writing the save folder (atomic writes, commits, recovery, its lock): platform/save_folder.h.

// ---------------------------------------------------------------------------------------------
// Text (device contexts over surfaces, fonts)
// ---------------------------------------------------------------------------------------------
struct PlatformFont;
using HFONT = PlatformFont*;
struct DeviceContext;
using HDC = DeviceContext*;
using COLORREF = uint32_t;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Creates a font from a face name, a cell height in pixels and a weight (700 and above: bold).
// The font is opened on first use.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, uint32_t italic,
                  uint32_t underline, uint32_t strikeOut, uint32_t charSet, uint32_t outPrecision,
                  uint32_t clipPrecision, uint32_t quality, uint32_t pitchAndFamily, const char* faceName);
// Closes a font's face and frees it; the font must not be selected into a device context then.
bool DeleteObject(HFONT font);
// Draws every character of a font at a fixed advance (0 = the font's own advances).
void SetFontFixedAdvance(HFONT font, int advance);
// Draws the digits 0..9 of a font at one advance, each digit's ink centred in its cell (0 = the
// face's own), as figures that stand in columns; every other character keeps the face's advance.
void SetFontDigitAdvance(HFONT font, int advance);
// The font a device context draws with while none is selected: Liberation Sans Bold, cell height 16.
HFONT GetDefaultFont();
// The cell height (ascent + descent) the font draws with; 0 when no face could be opened.
int GetFontCellHeight(HFONT font);

bool GetSurfaceDC(Surface* surface, HDC* dc);
void ReleaseSurfaceDC(Surface* surface, HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
HFONT SelectObject(HDC dc, HFONT font);
// Draws count bytes (Windows-1252) with the cell's top-left at (x, y), clipped to the surface.
bool TextOutA(HDC dc, int x, int y, const char* text, int count);
// Width in pixels the text would take in a font.
int MeasureText(HFONT font, const char* text, int count);

// ---------------------------------------------------------------------------------------------
// Sound: one device with static buffers. Each buffer keeps its own PCM format (8 or 16 bit, mono
// or stereo, any rate), is filled once through a lock and is played once or looping from where it
// stands; the layer mixes all playing buffers into the machine's output. Without an output the
// buffers behave the same and their positions follow the elapsed time. A streamed buffer plays the
// same, its samples left in their file and read ahead of the mixing.
// ---------------------------------------------------------------------------------------------
// The format record of a WAV file's format chunk, 18 bytes as stored (little-endian).
struct SoundFormat {
  uint16_t formatTag = 0;  // 1 = PCM
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t averageBytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};
constexpr uint32_t kSoundFormatBytes = 18;
constexpr uint16_t kSoundFormatPcm = 1;
SoundFormat ParseSoundFormat(const uint8_t (&bytes)[kSoundFormatBytes]);

struct SoundDevice;
struct SoundBuffer;

// Status bits.
constexpr uint32_t kSoundStatusPlaying = 1;
constexpr uint32_t kSoundStatusLost = 2;  // never reported by this layer
// Play flags.
constexpr uint32_t kSoundPlayLooping = 1;

// The machine's sound device (made by the backend on the first call; later calls return it).
// A machine without sound gets a silent device; none only where the start-up ran out of memory
// (StartupMemoryRanShort).
SoundDevice* CreateSoundDevice();
// A buffer of `bytes` bytes in the given format, silent until filled. `tag` names the buffer in
// logs. False (and *buffer none) for a size of 0 or a format other than PCM 8/16 bit, 1/2 channels;
// std::bad_alloc when its memory cannot be had.
bool CreateSoundBuffer(SoundDevice* device, const SoundFormat& format, uint32_t bytes, int32_t tag,
                       SoundBuffer** buffer);
// A buffer of `bytes` bytes of samples that stay in the open file `fd` from `offset` on (the buffer
// keeps a descriptor of its own; the caller's stays the caller's). It plays, stops, loops and tells
// its position as a filled buffer does and cannot be locked. A format that the output does not take
// as it stands is read and converted whole at once. False as CreateSoundBuffer, and when the file
// cannot be had.
bool CreateStreamedSoundBuffer(SoundDevice* device, const SoundFormat& format, int fd, uint64_t offset, uint32_t bytes,
                               int32_t tag, SoundBuffer** buffer);
// Gives the writable bytes from `offset` on, at most `bytes` of them.
bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** area, uint32_t* areaBytes);
// Ends a lock; `written` bytes of the area now hold samples.
bool UnlockSoundBuffer(SoundBuffer* buffer, void* area, uint32_t written);
bool GetSoundBufferStatus(SoundBuffer* buffer, uint32_t* status);
// Starts the buffer from its current position (once, or looping with kSoundPlayLooping). A buffer
// already playing goes on where it is and takes the new looping flag. A one-shot that reaches its end
// stops and returns to position 0; a looping buffer wraps; "playing" holds until the last sample has
// been mixed.
bool PlaySoundBuffer(SoundBuffer* buffer, uint32_t flags);
// Stops the buffer where it is: the next play resumes there.
bool StopSoundBuffer(SoundBuffer* buffer);
bool RestoreSoundBuffer(SoundBuffer* buffer);
// The play position in bytes of the buffer's own format.
bool GetSoundBufferPosition(SoundBuffer* buffer, uint32_t* position);
void ReleaseSoundBuffer(SoundBuffer* buffer);

// ---------------------------------------------------------------------------------------------
// Memory files: a file image held in memory, or a file on the disk, read through its RIFF chunks. A
// chunk is an id and a size followed by its data, padded to an even size; "RIFF" and "LIST" chunks
// start their data with a form type and hold further chunks.
// ---------------------------------------------------------------------------------------------
constexpr uint32_t MakeFourCC(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}
constexpr uint32_t kMemoryFileProcedure = MakeFourCC('M', 'E', 'M', ' ');
// A file on the disk, whose chunks and bytes are read from it as they are asked for.
constexpr uint32_t kDiskFileProcedure = MakeFourCC('F', 'I', 'L', 'E');

// How to open a memory file: the I/O procedure (kMemoryFileProcedure), the image and its size, and
// the growth step (0: the file never grows); for kDiskFileProcedure the open file `fd` (the
// caller's, left open) in place of the image, and its size.
struct MemoryFileInfo {
  uint32_t ioProcedure = 0;
  uint8_t* buffer = nullptr;
  int32_t bufferSize = 0;
  uint32_t growBy = 0;
  int fd = -1;
};

// A chunk found by a descent. `dataOffset` is where its data starts (at the form type for "RIFF"
// and "LIST"); `size` is the size its header gives, which a damaged file may not really hold.
struct RiffChunkInfo {
  uint32_t id = 0;
  uint32_t size = 0;
  uint32_t formType = 0;
  uint32_t dataOffset = 0;
};

// Descent flags: find a chunk of the given id, a "RIFF" form or a "LIST" of the given form type.
constexpr uint32_t kFindChunk = 0x10;
constexpr uint32_t kFindRiff = 0x20;
constexpr uint32_t kFindList = 0x40;
// Open modes.
constexpr uint32_t kMemoryFileRead = 0;
constexpr uint32_t kMemoryFileReadWrite = 2;
// Results of the chunk calls.
constexpr uint32_t kMemoryFileOk = 0;
constexpr uint32_t kMemoryFileChunkNotFound = 1;
constexpr uint32_t kMemoryFileBadCall = 2;

struct MemoryFile;
// Opens a memory file over the caller's image or file; none for another procedure or an image or
// file without bytes.
MemoryFile* OpenMemoryFile(const MemoryFileInfo& info, uint32_t mode);
void CloseMemoryFile(MemoryFile* file);
// Reads up to `count` bytes from the current position; the bytes read (fewer at the end), -1 on a bad call.
int32_t ReadMemoryFile(MemoryFile* file, void* destination, int32_t count);
// Looks for a chunk from the current position on, within `parent` (or the whole file) and only
// among chunks whose header lies wholly in the image; afterwards the position is at the chunk's
// data (after the form type for "RIFF" and "LIST").
uint32_t DescendMemoryFile(MemoryFile* file, RiffChunkInfo* chunk, const RiffChunkInfo* parent, uint32_t flags);
// Moves to the end of the chunk, past its pad byte.
uint32_t AscendMemoryFile(MemoryFile* file, RiffChunkInfo* chunk, uint32_t flags);
