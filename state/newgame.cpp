#include "state/newgame.h"

#include "engine/frame.h"

// Still to come: the company name entry, difficulty, logo, back and OK.
void RunNewGameScene() { RunPlaceholderScene("New game", SceneTitle); }
