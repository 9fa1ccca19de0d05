#pragma once

// The load and save screens.
void RunLoadGameScene();
void RunSaveGameScene();

// At every month start: the company's name into slot 6's name file, then the whole game into the
// autosave slot 6. The scene that runs then is the one the options scene returns to after a load.
void WriteMonthlyAutosave();
