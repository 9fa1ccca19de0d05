#pragma once

// The game-testing room.

void RunGameTestingScene();
