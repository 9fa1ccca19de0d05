#include "state/newgame.h"

#include "engine/frame.h"

int32_t g_difficulty = 0;
int32_t g_companyLogo = 0;

// Still to come: the company name entry, difficulty, logo, back and OK.
void RunNewGameScene() { RunPlaceholderScene("New game", SceneTitle); }
