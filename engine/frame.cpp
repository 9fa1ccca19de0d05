/*
 * RunFrame advances the shared counters, finds the row of g_sceneId in the scene table and runs
 * its handler, then the steps of its group. A group that holds the frame skips both, though the
 * counters have already moved. The globals carry the scenes' state from one frame to the next, and
 * SwitchScene clears only the clicks and the loaded flag among them.
 */
#include "engine/frame.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"

#include <cstring>

#include "engine/input.h"
#include "engine/random.h"
#include "engine/surfaces.h"

int32_t g_sceneId = SceneStart;
int32_t g_sceneLoaded = 0;
int32_t g_returnScene = 0;
int32_t g_placeClickStates[10] = {};
int32_t g_placeClickTimer = 0;
int32_t g_researchBlinkTimer = 0;
int32_t g_sceneAnimTimer = 0;
int32_t g_sceneAnimTimer2 = 0;
int32_t g_sceneAnimFrame = 0;
int32_t g_sceneAnimFrame2 = 0;
int32_t g_scratchB = 0;
int32_t g_streetPaused = 0;
int32_t g_streetPauseRequest = 0;
int32_t g_sceneTab = 0;
int32_t g_scenePage = 0;
int32_t g_scenePanel = 0;
int32_t g_listScroll = 0;
int32_t g_leaveSceneRequest = 0;
int32_t g_subPanelOpen = 0;
int32_t g_holdFrames = 0;
int32_t g_loopI = 0;
int32_t g_loopJ = 0;
int32_t g_loopK = 0;
int32_t g_loopL = 0;
int32_t g_loopM = 0;
int32_t g_scratchA = 0;
int32_t g_scratchC = 0;
int32_t g_scratchD = 0;
int32_t g_scratchE = 0;
int32_t g_scratchF = 0;

const SceneRow* FindSceneRow(int32_t sceneId) {
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (int i = 0; i < count; ++i) {
    if (rows[i].id == sceneId) return &rows[i];
  }
  return nullptr;
}

bool IsSceneValue(int32_t value) { return FindSceneRow(value) != nullptr; }

// Zero is also valid, as the value g_returnScene starts with.
bool IsReturnSceneValue(int32_t value) { return value == 0 || IsSceneValue(value); }

std::span<const AfterSceneStep> AfterSceneSteps(SceneGroup group) { return SceneGroupOf(group).steps; }

void SwitchScene(int32_t target) {
  g_leftClick = 0;
  g_rightClick = 0;
  g_sceneLoaded = 0;
  ReleaseSceneSurfaces();
  g_sceneId = target;
}

void RunFrame() {
  // The added 1 keeps the divisor from being 0 with the pointer at (0, 0).
  g_scratchB = GameRand() % (g_mouseX + g_mouseY + 1);
  // A free-running count, saved with the game: past the top of the range it wraps round.
  g_researchBlinkTimer = static_cast<int32_t>(static_cast<uint32_t>(g_researchBlinkTimer) + 1u);
  ++g_sceneAnimTimer;
  ++g_sceneAnimTimer2;
  ++g_placeClickTimer;
  // All ten states are cleared together on every 30th count, however recently each was set: one
  // set while the timer reads 29 is gone before the next handler runs.
  if (g_placeClickTimer == 30) {
    g_placeClickTimer = 0;
    std::memset(g_placeClickStates, 0, sizeof g_placeClickStates);
  }

  const SceneRow* row = FindSceneRow(g_sceneId);
  if (!row) {
    // No code writes such a value; a damaged one leads to the title instead of a frozen screen.
    SwitchScene(SceneTitle);
    return;
  }
  const SceneGroupRow& group = SceneGroupOf(row->group);
  if (group.holdsFrame && group.holdsFrame()) return;
  row->handler();
  // `group` was chosen before the handler ran, so if the handler switches scenes, the old scene's
  // steps still run, with g_sceneId already changed.
  for (AfterSceneStep step : group.steps) step();
}
