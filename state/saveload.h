#pragma once

// The load and save screens.
void RunLoadGameScene();
void RunSaveGameScene();
