#pragma once

// The new-game screen and the reset that gives a new game its start values.
#include <cstdint>

// Difficulty 0..2 and the company logo 0..12 chosen on the screen.
extern int32_t g_difficulty;
extern int32_t g_companyLogo;

constexpr int32_t kLastCompanyLogo = 12;
// The picture of a company logo 0..12 on the common sheet; nullptr for another value.
struct SheetRegion;
const SheetRegion* CompanyLogo(int32_t logo);
// The new-game screen's table and the logos' (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kNewGameLayout;
extern const SceneLayout kCompanyLogoLayout;

// Every persisted value and array of the game its start value, but for the few a new game keeps
// (the autosave's date, the staff notices of a running day step, the development duration choice,
// the engine and input values, and the words that no code uses); rolls the 300 persons of the job
// market, reads the town's figures from save\Personen.dat and posts the first letter.
void ResetGameState();
// Whether the persisted single value at `address` is one of those a new game keeps as it is.
bool KeptByNewGame(const void* address);

// Opens the company name for typing: the modal lock, text entry target 2, an empty name holding
// only the typing marker.
void BeginCompanyNameEntry();

void RunNewGameScene();
