#pragma once

// Start-up, the main loop and shutdown.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

extern HWND g_videoWindow;
extern int32_t g_displayWidth;
extern int32_t g_displayHeight;
extern int32_t g_displayBitsPerPixel;
extern int32_t g_appActive;
extern uint32_t g_frameStartTime;
extern uint32_t g_frameEndTime;
extern int32_t g_framesPerSecond;
extern int32_t g_quitRequested;
// A video flag that nothing sets; it stays 0.
extern int32_t g_spareVideoFlag;

// The game's entry point: set-up, then the main loop until the quit message. Returns the quit
// message's code, or a non-zero status when set-up fails (after saying what failed on stderr).
int WinMain(void* instance, void* previousInstance, const char* commandLine, int showCommand);

// One frame of the game after the start. Memory that the frame needs and cannot have (a
// std::bad_alloc out of it, whatever call needed it) ends the game: one line on stderr and the
// refusal box say "not enough memory to go on: WHAT; WHERE THE GAME IS" (ReportOutOfMemoryInPlay)
// and false comes back, for WinMain to end with 1. Nothing is saved on the way: the save folder
// keeps what the last save wrote. WinMain runs every step of play (the messages, the frames and
// their ends) under this guard.
bool RunFrameWithinMemory();

// The names of the files the game keeps in its save folder: the only ones whose leftovers the
// recovery at start-up removes.
std::vector<std::string> SaveFolderFiles();

int FailDisplayInit(HWND window);
void ReleaseDisplay();
void ShutdownDisplay();
int AttachScreenClipper(const int32_t* rectangles, int32_t count);

// One segment of the loading bar at x, straight onto the visible screen: one after each pair of
// sheets and the keys, one for each sound.
void DrawLoadingSegment(int32_t x);
// The loading screen's table of regions (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kLoadingLayout;

// The file the start-up loads into the surface of an id (its last, for the per-scene surfaces that
// the start-up fills with a stand-in); nullptr for a surface it loads nothing into.
const char* FixedSheetFile(int32_t surfaceId);

// The pacing period of a frame in the given scene: 11 ms in the street view, 19 ms elsewhere.
uint32_t FramePacingMs(int32_t sceneId);
