#include "state/frontend.h"

#include <string>

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/sonstiges.h"
#include "state/mission_rules.h"
#include "state/missions.h"
#include "state/records.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"

int32_t g_logoVideoDone = 0;
int32_t g_logoVideoSkippable = 1;

namespace {

// ---------------------------------------------------------------------------------------------
// The scenes' tables: their sheets, the regions they draw and their buttons. Every background is
// region 0 of its scene's table.

constexpr int32_t kBackground = 0;
constexpr Rect kWholeScreen{0, 0, 800, 600};

constexpr SceneSheet kStartSheets[] = {{SurfaceSceneBackground, "Grafik\\startup.bmp", kNoColorKey}};
constexpr SheetRegion kStartRegions[] = {
    {kBackground, "start screen", SurfaceSceneBackground, kWholeScreen, BlitOpaque}};

enum TitlePicture : int32_t {
  kTitleOnScreen = 1,
  kNewGameLit,
  kLoadLit,
  kOptionsLit,
  kQuitLit,
  kCreditsLit,
};
constexpr SceneSheet kTitleSheets[] = {
    {SurfaceSceneBackground, "Grafik\\titel.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\optionen b1.bmp", kNoColorKey},
};
constexpr SheetRegion kTitleRegions[] = {
    {kBackground, "title", SurfaceSceneBackground, kWholeScreen, BlitOpaque},
    {kTitleOnScreen, "title on the screen", SurfaceBackgroundToPrimary, kWholeScreen, BlitOpaque},
    {kNewGameLit, "new game lit", SurfaceSceneButtons, {270, 0, 469, 39}, BlitOpaque},
    {kLoadLit, "load lit", SurfaceSceneButtons, {222, 43, 508, 78}, BlitOpaque},
    {kOptionsLit, "options lit", SurfaceSceneButtons, {260, 81, 417, 118}, BlitOpaque},
    {kQuitLit, "quit lit", SurfaceSceneButtons, {148, 192, 293, 223}, BlitOpaque},
    {kCreditsLit, "credits lit", SurfaceSceneButtons, {261, 120, 469, 150}, BlitOpaque},
};
static_assert(RegionsInOrder(kTitleRegions));
constexpr PictureButton kTitleNewGame{HitArea{XRange{299, 499}, YRange{229, 269}}, 300, 230,
                                      &kTitleRegions[kNewGameLit]};
constexpr PictureButton kTitleLoad{HitArea{XRange{254, 541}, YRange{269, 305}}, 255, 270, &kTitleRegions[kLoadLit]};
constexpr PictureButton kTitleOptions{HitArea{XRange{318, 476}, YRange{305, 343}}, 319, 306,
                                      &kTitleRegions[kOptionsLit]};
constexpr PictureButton kTitleQuit{HitArea{XRange{325, 471}, YRange{380, 412}}, 326, 381, &kTitleRegions[kQuitLit]};
constexpr PictureButton kTitleCredits{HitArea{XRange{293, 502}, YRange{343, 374}}, 294, 344,
                                      &kTitleRegions[kCreditsLit]};

constexpr SceneSheet kCreditsSheets[] = {{SurfaceSceneBackground, "Grafik\\credits.bmp", kNoColorKey}};
constexpr SheetRegion kCreditsRegions[] = {{kBackground, "credits", SurfaceSceneBackground, kWholeScreen, BlitOpaque}};

enum OptionsPicture : int32_t {
  kEffectsOff = 1,
  kMusicOff,
  kSaveLive,
  kEffectsLit,
  kMusicLit,
  kOptionsLoadLit,
  kSaveLit,
  kBackLit,
  kOptionsCreditsLit,
  kToTitleLit,
};
constexpr SceneSheet kOptionsSheets[] = {
    {SurfaceSceneBackground, "Grafik\\Optionen.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\Optionen b1.bmp", kNoColorKey},
};
constexpr SheetRegion kOptionsRegions[] = {
    {kBackground, "options", SurfaceSceneBackground, kWholeScreen, BlitOpaque},
    {kEffectsOff, "effects off", SurfaceSceneButtons, {0, 230, 73, 267}, BlitOpaque},
    {kMusicOff, "music off", SurfaceSceneButtons, {75, 230, 148, 267}, BlitOpaque},
    {kSaveLive, "live save button", SurfaceSceneButtons, {300, 320, 558, 356}, BlitOpaque},
    {kEffectsLit, "effects lit", SurfaceSceneButtons, {0, 119, 154, 151}, BlitOpaque},
    {kMusicLit, "music lit", SurfaceSceneButtons, {156, 119, 259, 152}, BlitOpaque},
    {kOptionsLoadLit, "load lit", SurfaceSceneButtons, {0, 43, 220, 79}, BlitOpaque},
    {kSaveLit, "save lit", SurfaceSceneButtons, {0, 81, 258, 117}, BlitOpaque},
    {kBackLit, "back lit", SurfaceSceneButtons, {0, 0, 268, 41}, BlitOpaque},
    {kOptionsCreditsLit, "credits lit", SurfaceSceneButtons, {0, 153, 210, 190}, BlitOpaque},
    {kToTitleLit, "to the title lit", SurfaceSceneButtons, {0, 192, 146, 228}, BlitOpaque},
};
static_assert(RegionsInOrder(kOptionsRegions));
constexpr PictureButton kOptionsEffects{HitArea{XRange{321, 476}, YRange{342, 374}}, 322, 343,
                                        &kOptionsRegions[kEffectsLit]};
constexpr PictureButton kOptionsMusic{HitArea{XRange{344, 448}, YRange{379, 413}}, 345, 380,
                                      &kOptionsRegions[kMusicLit]};
constexpr PictureButton kOptionsLoad{HitArea{XRange{287, 507}, YRange{269, 304}}, 288, 269,
                                     &kOptionsRegions[kOptionsLoadLit]};
constexpr PictureButton kOptionsSave{HitArea{XRange{268, 527}, YRange{305, 342}}, 269, 306, &kOptionsRegions[kSaveLit]};
constexpr PictureButton kOptionsBack{HitArea{XRange{263, 532}, YRange{227, 269}}, 264, 228, &kOptionsRegions[kBackLit]};
constexpr PictureButton kOptionsCredits{HitArea{XRange{293, 504}, YRange{414, 452}}, 294, 415,
                                        &kOptionsRegions[kOptionsCreditsLit]};
constexpr PictureButton kOptionsTitle{HitArea{XRange{324, 471}, YRange{452, 489}}, 325, 453,
                                      &kOptionsRegions[kToTitleLit]};

constexpr SceneSheet kGameOverSheets[] = {{SurfaceSceneBackground, "Grafik\\gameover.bmp", kNoColorKey}};
constexpr SheetRegion kGameOverRegions[] = {
    {kBackground, "game over", SurfaceSceneBackground, kWholeScreen, BlitOpaque}};

constexpr int32_t kEndButtonPressed = 1;
constexpr int32_t kEndPlayOnClosed = 2;
constexpr SceneSheet kEndSheets[] = {
    {SurfaceSceneBackground, "Grafik\\ende.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\missionbutton.bmp", kNoColorKey},
};
constexpr SheetRegion kEndRegions[] = {
    {kBackground, "end", SurfaceSceneBackground, kWholeScreen, BlitOpaque},
    {kEndButtonPressed, "end button pressed", SurfaceSceneButtons, {0, 0, 160, 25}, BlitOpaque},
    {kEndPlayOnClosed, "end play-on place closed", SurfaceSceneButtons, {0, 25, 160, 50}, BlitOpaque},
};
static_assert(RegionsInOrder(kEndRegions));

// The whole background picture of the scene, opaque.
template <size_t N>
void DrawSceneBackground(const SheetRegion (&regions)[N]) {
  DrawRegion(regions[kBackground], 0, 0);
}

void SetDisplay(int32_t width, int32_t height) {
  g_displayWidth = width;
  g_displayHeight = height;
  g_displayBitsPerPixel = 16;
  SetDisplayMode(g_displayWidth, g_displayHeight, g_displayBitsPerPixel);
}

void SwitchWithClick(int32_t target) {
  SwitchScene(target);
  PlayClickSound();
}

}  // namespace

const SceneLayout kStartLayout{"Start", kStartSheets, kStartRegions};
const SceneLayout kTitleLayout{"Title", kTitleSheets, kTitleRegions};
const SceneLayout kCreditsLayout{"Credits", kCreditsSheets, kCreditsRegions};
const SceneLayout kOptionsLayout{"Options", kOptionsSheets, kOptionsRegions};
const SceneLayout kGameOverLayout{"Game over", kGameOverSheets, kGameOverRegions};
const SceneLayout kEndLayout{"End", kEndSheets, kEndRegions};

void RunStartScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSheets(kStartLayout);
    g_sceneLoaded = 1;
    g_soundEffectsOn = 1;
    g_cameraX = 64;
  }
  DrawSceneBackground(kStartRegions);

  static const TextLinePlacement kLabels[] = {{1, 333, 446}, {2, 340, 476}, {3, 365, 506}};
  DrawTextFileLines("text\\startup.txt", g_fontArial16, kLabels, 3);

  if (g_leftClick != 1) return;
  if (PointerIn(HitArea{XRange{310, 470}, YRange{440, 465}})) {
    SwitchScene(SceneTitle);
    g_logoVideoDone = 1;
    SendVideoMessage(g_videoWindow, MCI_STOP, 0, 0);
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
  } else if (PointerIn(HitArea{XRange{310, 470}, YRange{470, 495}})) {
    SwitchScene(SceneLogoVideo);
  } else if (PointerIn(HitArea{XRange{310, 470}, YRange{500, 525}})) {
    // The press is not consumed: this repeats every frame while the button is held.
    g_quitRequested = 1;
    PlayClickSound();
  }
}

// The film plays in the video window, which shows its pictures by itself: this scene draws and
// flips nothing. Enter or Space (the window procedure) ends it.
void RunLogoVideoScene() {
  if (g_sceneLoaded == 0) {
    g_sceneLoaded = 1;
    if (g_logoVideoDone == 0) {
      static const char kFilm[] = "avi\\orvelle.avi";
      SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kFilm));
      SendVideoMessage(g_videoWindow, MCI_PLAY, 0, 0);
    }
    SetDisplay(512, 384);
  }
  if (g_logoVideoDone == 1) {
    SendVideoMessage(g_videoWindow, MCI_STOP, 0, 0);
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
    SetDisplay(800, 600);
    SwitchScene(SceneTitle);
  }
}

void RunTitleScene() {
  if (g_sceneLoaded == 0) {
    // Whatever an ended game left open would keep the menu from taking clicks.
    CloseClickBlockers();
    EnterScene(kTitleLayout);
    DrawRegion(kTitleRegions[kTitleOnScreen], 0, 0);
    ReadMissionFile();  // a missing file keeps the flags as they are
    g_rainFramesLeft = 0;
    for (RainDropRecord& drop : g_rainDrops) {
      drop.x = GameRand() % 800;
      drop.y = GameRand() % 570;
    }
  }
  if (g_musicOn == 1) KeepSoundSlotLooping(SoundMusic2);
  DrawSceneBackground(kTitleRegions);

  if (HoverPicture(kTitleNewGame) && g_leftClick == 2) {
    PlayClickSound();
    SwitchScene(SceneNewGame);
  }
  if (HoverPicture(kTitleLoad) && g_leftClick == 2) {
    PlayClickSound();
    SwitchScene(SceneLoadGame);
    g_returnScene = SceneTitle;
  }
  if (HoverPicture(kTitleOptions) && g_leftClick == 2) {
    PlayClickSound();
    SwitchScene(SceneOptions);
    g_returnScene = SceneTitle;
  }
  if (HoverPicture(kTitleQuit) && g_leftClick == 2) {
    PlayClickSound();
    g_leftClick = 0;
    g_popupClick = 0;
    OpenDialog(DialogQuitProgram);
  }
  if (HoverPicture(kTitleCredits) && g_leftClick == 2) {
    SwitchScene(SceneCredits);
    g_returnScene = SceneTitle;
    PlayClickSound();
  }
}

// The credits rise one pixel every sixth frame from just below the screen; a press of either
// button leaves for the scene that opened them.
void RunCreditsScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSheets(kCreditsLayout);
    g_sceneLoaded = 1;
    g_scratchA = 605;
    g_scratchF = 0;
  }
  DrawSceneBackground(kCreditsRegions);
  if (g_scratchA < -30000) g_scratchA = 605;
  if (g_scratchF > 5) {
    --g_scratchA;
    g_scratchF = 0;
  }
  ++g_scratchF;

  OpenTextFile("text\\credits.txt");
  for (int k = 0; k < kTextLineCount; ++k) ReadTextLine(g_textLines[k]);
  if (GetSurfaceDC(g_backBuffer, &g_backBufferDC)) {
    SetBkMode(g_backBufferDC, TRANSPARENT);
    SelectObject(g_backBufferDC, g_fontCourier20Heavy);
    for (int pass = 0; pass < 2; ++pass) {
      SetTextColor(g_backBufferDC, pass == 0 ? kBlack : kWhite);
      for (int k = 0; k < kTextLineCount; ++k) {
        const int32_t n = DrawnLineLength(g_textLines[k]);
        TextOutA(g_backBufferDC, 400 - 6 * n + pass, g_scratchA + 15 * k + pass, g_textLines[k], n);
      }
    }
    ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
    g_backBufferDC = nullptr;
  }
  CloseTextFile();

  if (g_leftClick == 1 || g_rightClick == 1) {
    g_sceneLoaded = 0;
    ReleaseSceneSurfaces();
    g_sceneId = g_returnScene;
    PlayClickSound();
    g_leftClick = 0;
    g_rightClick = 0;
  }
}

void EnterMenuScene(const SceneLayout& layout) {
  EnterScene(layout);
  g_scenePanel = 0;
  g_listScroll = 0;
  g_sceneTab = 0;
}

void RunOptionsScene() {
  if (g_sceneLoaded == 0) {
    EnterMenuScene(kOptionsLayout);
    StopSoundsEnteringOptions();
  }
  DrawSceneBackground(kOptionsRegions);
  g_blitSurfaceId = SurfaceSceneButtons;
  if (g_soundEffectsOn == 0) DrawRegion(kOptionsRegions[kEffectsOff], 519, 342);
  if (g_musicOn == 0) DrawRegion(kOptionsRegions[kMusicOff], 519, 379);

  // Saving is offered only during a game, not when the options were opened from the title; there
  // the background's grey button stays, during a game the live one covers it.
  const bool saving = g_returnScene != SceneTitle;
  if (saving) DrawRegion(kOptionsRegions[kSaveLive], kOptionsSave.x, kOptionsSave.y);
  if (HoverPicture(kOptionsEffects) && g_leftClick == 1) {
    g_leftClick = 0;
    if (g_soundEffectsOn == 0) {
      g_soundEffectsOn = 1;
      PlaySoundSlotOnce(SoundClick);  // the click sounds in the effects just switched on
    } else {
      g_soundEffectsOn = 0;
    }
  }
  if (HoverPicture(kOptionsMusic) && g_leftClick == 1) {
    if (g_musicOn == 0) {
      PlayClickSound();
      g_leftClick = 0;
      g_musicOn = 1;
      KeepSoundSlotLooping(SoundMusic2);
    } else {
      g_leftClick = 0;
      g_musicOn = 0;
      StopMusicLoops();
    }
  }
  if (HoverPicture(kOptionsLoad) && g_leftClick == 1) SwitchWithClick(SceneLoadGame);
  if (saving && HoverPicture(kOptionsSave) && g_leftClick == 1) SwitchWithClick(SceneSaveGame);
  if (HoverPicture(kOptionsBack) && g_leftClick == 1) SwitchWithClick(g_returnScene);
  if (HoverPicture(kOptionsCredits) && g_leftClick == 1) SwitchWithClick(SceneCredits);
  if (HoverPicture(kOptionsTitle) && g_leftClick == 1) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_popupClick = 0;
    OpenDialog(DialogQuitToTitle);
    PlayClickSound();
  }
  if (g_rightClick == 1) SwitchWithClick(g_returnScene);
}

void RunGameOverScene() {
  if (g_sceneLoaded == 0) {
    // The lost game may have left a dialog, a letter, a popup or a name entry open, which would
    // keep the title from taking clicks.
    CloseClickBlockers();
    EnterScene(kGameOverLayout);
    StopSoundsOfTheGame();  // the lost game's music and its last place's loop end with it
  }
  DrawSceneBackground(kGameOverRegions);
  // Why the game ended, under the picture's words: the money spent past the bank's limit, or else
  // the mission's deadline come with its goal not reached (the two ways a game is lost).
  {
    char why[kTextLineBytes];
    ReadFileLine("text\\sonstiges.txt", g_money < kMoneyLimit ? kLineGameOverMoney : kLineGameOverDeadline, why);
    constexpr COLORREF kWordsColour = Rgb(240, 216, 216);  // the picture's own words, pale rose
    TextBlock text(kBlack, g_fontArial20Bold);
    text.LineCentredOn(401, 339, why);
    text.Colour(kWordsColour);
    text.LineCentredOn(400, 338, why);
  }
  if (g_rightClick == 1 && g_mouseY < 530) SwitchScene(SceneTitle);
}

namespace {

// A button of the end screen: the left button counts as a scene click or as a popup click, so it
// works while a popup of the ended game still blocks scene clicks. True on the release.
bool EndButtonReleased(int32_t top, int32_t pictureY) {
  if (!PointerIn(HitArea{XRange{319, 480}, YRange{top, top + 26}})) return false;
  if (g_leftClick == 1 || g_popupClick == 1) DrawRegion(kEndRegions[kEndButtonPressed], 320, pictureY);
  if (g_leftClick != 2 && g_popupClick != 2) return false;
  g_leftClick = 0;
  g_popupClick = 0;
  g_sceneLoaded = 0;
  ReleaseSceneSurfaces();
  return true;
}

// What the ended game was about, on the plate under the picture's words, the goal set again in
// lines as wide as the plate (the note's own lines are narrow).
void DrawEndedMission() {
  constexpr int32_t kCentreX = 400;
  constexpr int32_t kLineWidth = 460;
  const EndedMissionWords words = EndedMission();
  constexpr COLORREF kWordsColour = Rgb(239, 230, 255);  // the pale lilac of the picture's words
  constexpr COLORREF kNameColour = Rgb(255, 243, 176);   // the light gold of its "Well done!"
  TextBlock text(kWordsColour, g_fontArial16Heavy);
  text.TextCentredOn(kCentreX, 250, words.which.c_str());
  text.Font(g_fontArial20Bold);
  text.Colour(kNameColour);
  text.TextCentredOn(kCentreX, 272, words.name.c_str());
  text.Font(g_fontArial16);
  text.Colour(kWordsColour);
  const std::string& goal = words.goal;
  int32_t y = 302;
  size_t start = 0;
  while (start < goal.size()) {
    // As many words as the line holds, one at least.
    size_t end = goal.find(' ', start);
    if (end == std::string::npos) end = goal.size();
    for (size_t next = end; next < goal.size();) {
      size_t after = goal.find(' ', next + 1);
      if (after == std::string::npos) after = goal.size();
      if (MeasureText(g_fontArial16, goal.data() + start, static_cast<int>(after - start)) > kLineWidth) break;
      end = next = after;
    }
    text.TextCentredOn(kCentreX, y, goal.substr(start, end - start).c_str());
    y += 18;
    start = end + 1;
  }
}

}  // namespace

EndedMissionWords EndedMission() {
  constexpr int32_t kNoteBlockLines = 21;  // of text\missionsziel.txt, mission m from line 21 m + 1
  constexpr int32_t kGoalLines = 12;
  const int32_t mission = g_mission >= 1 && g_mission <= kLastMission ? g_mission : 0;
  const bool won = mission >= 1 && g_missionDone[mission - 1] == 1;
  const auto drawn = [](const char* line) { return std::string(line, static_cast<size_t>(DrawnLineLength(line))); };
  EndedMissionWords words;
  char line[kTextLineBytes];
  ReadFileLine("text\\sonstiges.txt", won ? kLineEndMissionWon : kLineEndCalendarOut, line);
  words.which = drawn(line);
  OpenTextFile("text\\missionsziel.txt");
  SkipTextLines(kNoteBlockLines * mission + 1);
  ReadTextLine(line);
  words.name = drawn(line);
  SkipTextLines(2);  // the empty line under the name
  const MissionFields fields = MissionGoalNoteFields(mission);
  size_t field = 0;
  for (int32_t k = 0; k < kGoalLines; ++k) {
    ReadTextLine(line);
    if (DrawnLineLength(line) == 0) break;
    FillTextFields(line, fields.Fields(), field);
    if (!words.goal.empty()) words.goal += ' ';
    words.goal += drawn(line);
  }
  CloseTextFile();
  return words;
}

void RunEndScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kEndLayout);
    StopSoundsOfTheGame();  // playing on starts the street's sounds again
  }
  DrawSceneBackground(kEndRegions);
  DrawEndedMission();
  // Playing on is offered only while the calendar has years left. Once it has none, the play-on
  // button is covered by the plaque that says the last year is played and goes without its label,
  // so that the screen offers no button that does nothing and no empty place where one was.
  const bool playOnOffered = g_year <= 2004;
  if (!playOnOffered) DrawRegion(kEndRegions[kEndPlayOnClosed], 320, 468);
  if (playOnOffered && EndButtonReleased(467, 468)) {
    g_sceneId = g_returnScene;
    CloseDialogLetterAndPopups();
    g_freePlay = 1;
  }
  if (EndButtonReleased(497, 498)) {
    g_sceneId = SceneTitle;
    CloseDialogLetterAndPopups();
    g_carriedItem = 0;
    g_carriedItemValue = 0;
    g_freePlay = 0;
  }
  static const TextLinePlacement kLabels[] = {{224, 353, 471}, {225, 356, 501}};
  if (playOnOffered) {
    DrawTextFileLines("text\\sonstiges.txt", g_fontArial16, kLabels, 2);
  } else {
    DrawTextFileLines("text\\sonstiges.txt", g_fontArial16, kLabels + 1, 1);
  }
}
