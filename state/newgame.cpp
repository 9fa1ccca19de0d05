/*
 * Runs the screen where the player picks a difficulty and a company logo and types the company
 * name. The first pass enters the scene and resets the game state; each pass then draws from the
 * background upward and handles the mouse as it goes. The choices live in globals that the reset
 * fills first, so the controls only change values already set. Back leads to the title, and OK
 * leads to the mission select once the name holds a character.
 */
#include "state/newgame.h"

#include <cstring>

#include "engine/bitmapfont.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/hints.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/uses_from_above.h"

// The 0 holds only from program start: ResetGameState sets 1, so the screen opens with normal lit.
int32_t g_difficulty = 0;
int32_t g_companyLogo = 0;

namespace {

// The count is in 32-bit values, not bytes: a count of 21 clears 84 bytes.
void ZeroInts(void* first, int count) { std::memset(first, 0, sizeof(int32_t) * count); }

}  // namespace

// Target 2 makes TextEntryTargetCodes hand out g_companyName. Any name typed before is lost. The
// caller still has to set g_textEntryOpen.
void BeginCompanyNameEntry() {
  g_openDialog = DialogModalLock;
  g_textEntryTarget = 2;
  g_textEntryCursor = 0;
  ZeroInts(g_textEntry, kTextEntryTextLength);
  // g_companyName must have at least kTextEntryTextLength places. The marker goes in after the
  // clearing, which would otherwise wipe it.
  ZeroInts(g_companyName, kTextEntryTextLength);
  g_companyName[0] = kTypingMarkerCode;
}

// ---------------------------------------------------------------------------------------------
// The screen

namespace {

// The screen's table: its two sheets, the regions it draws, and its controls.
enum NewGamePicture : int32_t {
  kBackground,
  kEasyChosen,
  kNormalChosen,
  kHardChosen,
  kPreviousLogoPressed,
  kNextLogoPressed,
  kBackPressed,
  kOkPressed,
};
constexpr SceneSheet kNewGameSheets[] = {
    {SurfaceSceneBackground, "Grafik\\neues spiel.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\neuesspielb1.bmp", kNoColorKey},
};
// The code picks rows by NewGamePicture value, so a new picture needs its enumerator and its row
// at the same position.
constexpr SheetRegion kNewGameRegions[] = {
    {kBackground, "new-game screen", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kEasyChosen, "easy chosen", SurfaceSceneButtons, {0, 0, 142, 43}, BlitOpaque},
    {kNormalChosen, "normal chosen", SurfaceSceneButtons, {0, 49, 142, 89}, BlitOpaque},
    {kHardChosen, "hard chosen", SurfaceSceneButtons, {0, 90, 140, 134}, BlitOpaque},
    {kPreviousLogoPressed, "previous logo pressed", SurfaceSceneButtons, {143, 0, 199, 56}, BlitOpaque},
    {kNextLogoPressed, "next logo pressed", SurfaceSceneButtons, {143, 58, 209, 124}, BlitOpaque},
    {kBackPressed, "back pressed", SurfaceSceneButtons, {0, 135, 53, 186}, BlitOpaque},
    {kOkPressed, "OK pressed", SurfaceSceneButtons, {54, 135, 97, 184}, BlitOpaque},
};
static_assert(RegionsInOrder(kNewGameRegions));

// The pressed pictures start left of and above their hit areas, here 316, 375 against 323, 384, so
// the picture's edge does not react to the pointer.
constexpr PictureButton kPreviousLogo{HitArea{XRange{323, 358}, YRange{384, 419}}, 316, 375,
                                      &kNewGameRegions[kPreviousLogoPressed]};
constexpr PictureButton kNextLogo{HitArea{XRange{452, 487}, YRange{384, 419}}, 440, 371,
                                  &kNewGameRegions[kNextLogoPressed]};
constexpr PictureButton kBack{HitArea{XRange{538, 573}, YRange{420, 455}}, 528, 411, &kNewGameRegions[kBackPressed]};
constexpr PictureButton kOk{HitArea{XRange{580, 615}, YRange{420, 455}}, 579, 413, &kNewGameRegions[kOkPressed]};
constexpr HitArea kNameField{XRange{254, 553}, YRange{273, 293}};
// The three difficulties: their areas side by side, and where each shows as chosen.
constexpr int32_t kDifficultyLeft[3] = {207, 347, 487};
// Takes d from 0 to 2 only, as it indexes the table unchecked. For d = 1 the area runs from 347 to
// 465 across.
constexpr HitArea DifficultyArea(int32_t d) {
  return HitArea{XRange{kDifficultyLeft[d], kDifficultyLeft[d] + 118}, YRange{301, 320}};
}
// Indexed by g_difficulty. The areas are the ones RunNameFieldAndDifficulty tests, so picture and
// click area move together.
constexpr PictureButton kDifficultyChosen[3] = {
    {DifficultyArea(0), 198, 296, &kNewGameRegions[kEasyChosen]},
    {DifficultyArea(1), 340, 296, &kNewGameRegions[kNormalChosen]},
    {DifficultyArea(2), 479, 293, &kNewGameRegions[kHardChosen]},
};

void DrawTexts() {
  const TextLinePlacement heading[] = {{1, 310, 216}};
  DrawTextFileLines("text\\neuesspiel.txt", g_fontArial20Bold, heading, 1);
  const TextLinePlacement lines[] = {
      {2, 293, 254},
      // A chosen difficulty's button is drawn lit where the plain one stands, not pressed in: its
      // label stays in the middle of it.
      {3, 249, 302},
      {4, 391, 302},
      {5, 525, 302},
      {6, 308, 351},
  };
  // The count has to match the number of placements above.
  DrawTextFileLines("text\\neuesspiel.txt", g_fontArial16, lines, 5);
}

// Steps the logo by one and stops at 0 and kLastCompanyLogo without wrapping; at either end the
// click does nothing and makes no sound. The logo is drawn last, so a change shows in the same
// pass.
void RunLogoButtons() {
  if (HeldPicture(kPreviousLogo)) {
    if (g_leftClick == 2 && g_companyLogo > 0) {
      g_leftClick = 0;
      --g_companyLogo;
      PlayClickSound();
    }
  }
  if (HeldPicture(kNextLogo)) {
    if (g_leftClick == 2 && g_companyLogo < kLastCompanyLogo) {
      g_leftClick = 0;
      ++g_companyLogo;
      PlayClickSound();
    }
  }
  // A logo from a damaged save outside 0..12 shows no tile.
  if (const SheetRegion* logo = CompanyLogo(g_companyLogo)) DrawRegion(*logo, 377, 373);
}

// Acts on click state 1, while the picture buttons wait for state 2. A difficulty chosen here
// lights up on the next pass, because RunNewGameScene has already drawn the chosen button.
void RunNameFieldAndDifficulty() {
  if (PointerIn(kNameField) && g_leftClick == 1) {
    PlayClickSound();
    BeginCompanyNameEntry();
    g_textEntryOpen = 1;
    // Using up the click keeps the difficulty loop below from seeing it too.
    g_leftClick = 0;
    g_rightClick = 0;
  }
  for (int32_t d = 0; d < 3; ++d) {
    if (g_leftClick == 1 && PointerIn(DifficultyArea(d))) {
      PlayClickSound();
      g_difficulty = d;
      g_leftClick = 0;
      g_rightClick = 0;
    }
  }
}

void DrawCompanyName() { DrawBitmapTitle(g_companyName, 259, 277, SurfaceBitmapFont5); }

// One positive code in any of the 21 places is enough; 0 is an empty place.
bool CompanyNamePresent() {
  for (int i = 0; i <= 20; ++i) {
    if (g_companyName[i] > 0) return true;
  }
  return false;
}

// The back and OK buttons' hints stand level with the two buttons and left of them, clear of both
// and of the logo's frame above.
constexpr int32_t kRowHintRight = 524, kRowHintY = 440;
// These values index kRowHints, so both must keep the same order.
enum RowPlace : int32_t { kBackPlace, kOkPlace };
// Taking the bubble's width off kRowHintRight ends it at 524, just short of the back picture at
// 528.
constexpr HintPlace kRowHints[] = {
    HintPlace{kBack.area, kLineHintBack, HintSide::AtHelpPoint, kRowHintRight - kTooltipBubbleWidth, kRowHintY},
    HintPlace{kOk.area, kLineHintGoOn, HintSide::AtHelpPoint, kRowHintRight - kTooltipBubbleWidth, kRowHintY},
};

void RunBackAndOk() {
  if (HeldPicture(kBack)) {
    if (g_leftClick == 2) {
      SwitchScene(SceneTitle);
      PlayClickSound();
    }
    ShowPlaceHint(kRowHints[kBackPlace]);
  }
  if (PointerIn(kOk.area)) {
    const bool named = CompanyNamePresent();
    HeldPicture(kOk);
    if (g_leftClick == 2) {
      if (named) {
        SwitchScene(SceneMissionSelect);
      } else {
        // Both clicks are cleared before the dialog opens, so it does not start with the click
        // that called it up.
        g_leftClick = 0;
        g_popupClick = 0;
        OpenDialog(DialogCompanyNameMissing);
      }
      PlayClickSound();
    }
    ShowPlaceHint(kRowHints[kOkPlace]);
  }
}

// The company logos on the common sheet.
constexpr SheetRegion kCompanyLogos[kLastCompanyLogo + 1] = {
    {0, "company logo 1", SurfaceCommon, {0, 31, 57, 93}, BlitOpaque},
    {1, "company logo 2", SurfaceCommon, {0, 94, 57, 156}, BlitOpaque},
    {2, "company logo 3", SurfaceCommon, {0, 157, 57, 219}, BlitOpaque},
    {3, "company logo 4", SurfaceCommon, {0, 220, 57, 282}, BlitOpaque},
    {4, "company logo 5", SurfaceCommon, {0, 283, 57, 345}, BlitOpaque},
    {5, "company logo 6", SurfaceCommon, {0, 346, 57, 408}, BlitOpaque},
    {6, "company logo 7", SurfaceCommon, {0, 409, 57, 471}, BlitOpaque},
    {7, "company logo 8", SurfaceCommon, {0, 472, 57, 534}, BlitOpaque},
    {8, "company logo 9", SurfaceCommon, {58, 32, 115, 93}, BlitOpaque},
    {9, "company logo 10", SurfaceCommon, {58, 94, 115, 156}, BlitOpaque},
    {10, "company logo 11", SurfaceCommon, {58, 220, 115, 282}, BlitOpaque},
    {11, "company logo 12", SurfaceCommon, {58, 283, 115, 345}, BlitOpaque},
    {12, "company logo 13", SurfaceCommon, {58, 346, 115, 408}, BlitOpaque},
};
// CompanyLogo uses the logo value as the index, so row n must hold logo n; the labels count from
// 1, making value 0 "company logo 1".
static_assert(RegionsInOrder(kCompanyLogos));

}  // namespace

const SceneLayout kNewGameLayout{"New game", kNewGameSheets, kNewGameRegions, {}, {}, kRowHints};
const SceneLayout kCompanyLogoLayout{"Company logos", {}, kCompanyLogos};

const SheetRegion* CompanyLogo(int32_t logo) {
  return logo >= 0 && logo <= kLastCompanyLogo ? &kCompanyLogos[logo] : nullptr;
}

// Called again for each pass of the scene. Later drawing covers earlier drawing, so the order
// below matters.
void RunNewGameScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kNewGameLayout);
    // Must stay inside the first-pass block: run on each pass, it would wipe the typed name and
    // the chosen difficulty. KeptByNewGame spares g_sceneId and g_sceneLoaded, so the reset does
    // not undo the scene's entry.
    ResetGameState();
    NoteNewGameNotSaved();
  }
  DrawRegion(kNewGameRegions[kBackground], 0, 0);
  // A value outside 0..2 lights no button and never reaches the three-element table.
  if (g_difficulty >= 0 && g_difficulty <= 2) {
    const PictureButton& chosen = kDifficultyChosen[g_difficulty];
    DrawRegion(*chosen.picture, chosen.x, chosen.y);
  }
  // The labels come after the lit button, whose opaque picture would otherwise cover its own
  // label.
  DrawTexts();
  RunLogoButtons();
  RunNameFieldAndDifficulty();
  DrawCompanyName();
  RunBackAndOk();
}
