#pragma once

// The new-game screen.
void RunNewGameScene();
