// The front-end scenes, run frame by frame in process on a fixture data folder.
#include "state/frontend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "dialogs/dialogs.h"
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
#include "generated/text_lines/sonstiges.h"
#include "platform/backend.h"
#include "state/missions.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/save_screens.h"
#include "state/small_files.h"
#include "street/street.h"
#include "tests/support/drawing_support.h"
#include "tests/support/sound_fixture.h"
#include "tests/support/test_support.h"

namespace {

uint16_t As565(uint32_t rgb) { return Rgb565(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }
uint16_t Shown(int x, int y) { return GetFrontBuffer()->pixels[y * 800 + x]; }

PlatformWindow g_testMainWindow{0};

class FrontEndTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The saved state as it is, to be put back after the test: loads here change all of it.
    const SaveBlock* blocks = SaveBlockTable();
    for (int i = 0; i < kSaveBlockCount; ++i) {
      const auto* bytes = static_cast<const uint8_t*>(blocks[i].address);
      savedState_.insert(savedState_.end(), bytes, bytes + blocks[i].bytes);
    }
    ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
    support::WriteFixtureDataDir(dir_);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    g_videoWindow = CreateVideoWindow(&g_testMainWindow);
    CloseClickBlockers();
    g_returnScene = 0;
    g_soundEffectsOn = 1;
    g_musicOn = 1;
    g_freePlay = 0;
    g_year = 1990;
    g_logoVideoDone = 0;
    g_quitRequested = 0;
    g_failureNoticeFrames = 0;
    std::memset(g_saveSlotNames, 0, sizeof g_saveSlotNames);
    SetGameFileWriteFault(-1);
  }
  void TearDown() override {
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
    SetGameFileWriteFault(-1);
    const SaveBlock* blocks = SaveBlockTable();
    size_t offset = 0;
    for (int i = 0; i < kSaveBlockCount; ++i) {
      std::memcpy(blocks[i].address, savedState_.data() + offset, blocks[i].bytes);
      offset += blocks[i].bytes;
    }
    ASSERT_EQ(chdir(oldDir_), 0);
    EngineTest::TearDown();
  }

  static void Send(uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0) {
    WindowProc(nullptr, message, wParam, lParam);
  }
  static void Move(int x, int y) { Send(WM_MOUSEMOVE, 0, MakePointerParam(x, y)); }
  static void Key(int vk) {
    Send(WM_KEYDOWN, static_cast<WPARAM>(vk));
    Send(WM_KEYUP, static_cast<WPARAM>(vk));
  }
  // A scene entered afresh: its first frame runs.
  static void Enter(int32_t scene) {
    g_sceneId = scene;
    g_sceneLoaded = 0;
    RunFrame();
  }
  // A left press over a point, a frame, the release, a frame.
  static void ClickFrames(int x, int y) {
    Move(x, y);
    Send(WM_LBUTTONDOWN);
    RunFrame();
    Send(WM_LBUTTONUP);
    RunFrame();
  }
  static void RightPressFrame(int x, int y) {
    Move(x, y);
    Send(WM_RBUTTONDOWN);
    RunFrame();
    Send(WM_RBUTTONUP);
  }

  std::vector<uint8_t> savedState_;
  char oldDir_[4096] = {};
  const support::TempFolder folder_{support::FilesOnly{}};
  const std::string dir_ = folder_.path();
};

// The start screen's buttons act on the press; the title's on the release, by the button under
// the pointer at the release.
TEST_F(FrontEndTest, StartButtonsActOnThePressTitleButtonsOnTheRelease) {
  Enter(SceneStart);
  Move(390, 452);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneTitle);
  EXPECT_EQ(g_logoVideoDone, 1);

  struct Case {
    int x, y;
    int32_t scene, returnScene, dialog;
  };
  const Case cases[] = {
      {400, 250, SceneNewGame, SceneOffice, 0},
      {400, 287, SceneLoadGame, SceneTitle, 0},
      {400, 320, SceneOptions, SceneTitle, 0},
      {400, 360, SceneCredits, SceneTitle, 0},
      {400, 395, SceneTitle, SceneOffice, DialogQuitProgram},
  };
  for (const Case& c : cases) {
    Send(WM_LBUTTONUP);  // nothing held from the case before
    Enter(SceneTitle);
    g_returnScene = SceneOffice;
    Move(c.x, c.y);
    Send(WM_LBUTTONDOWN);
    RunFrame();
    EXPECT_EQ(g_sceneId, SceneTitle) << c.y;
    EXPECT_EQ(Shown(c.x, c.y), As565(support::kFixtureMenuButtonsColour)) << "highlight at y " << c.y;
    Send(WM_LBUTTONUP);
    RunFrame();
    EXPECT_EQ(g_sceneId, c.scene) << c.y;
    EXPECT_EQ(g_returnScene, c.returnScene) << c.y;
    EXPECT_EQ(g_openDialog, c.dialog) << c.y;
    CloseClickBlockers();
  }

  // Pressed on "new game", released on "options": the options open.
  Enter(SceneTitle);
  Move(400, 250);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  Move(400, 320);
  Send(WM_LBUTTONUP);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneOptions);
}

// The title's first frame reads the mission file (a missing one keeps the flags) and seeds the
// rain drops, x before y for each drop.
TEST_F(FrontEndTest, TitleReadsTheMissionFileAndSeedsTheRain) {
  for (int i = 0; i < kMissionFlagCount; ++i) g_missionDone[i] = i % 2;
  g_rainFramesLeft = 77;
  g_randomState = 12345;
  g_sceneId = SceneTitle;
  g_sceneLoaded = 0;
  RunTitleScene();
  for (int i = 0; i < kMissionFlagCount; ++i) EXPECT_EQ(g_missionDone[i], i % 2) << i;
  EXPECT_EQ(g_rainFramesLeft, 0);
  g_randomState = 12345;
  for (int i = 0; i < kRainDropCount; ++i) {
    const int32_t x = GameRand() % 800;
    const int32_t y = GameRand() % 570;
    ASSERT_EQ(g_rainDrops[i].x, x) << i;
    ASSERT_EQ(g_rainDrops[i].y, y) << i;
  }

  int32_t won[kMissionFlagCount] = {1, 1, 1};
  support::WriteFile(dir_ + "/save/Missionen.dat", std::string(reinterpret_cast<char*>(won), sizeof won));
  Enter(SceneTitle);
  for (int i = 0; i < kMissionFlagCount; ++i) EXPECT_EQ(g_missionDone[i], won[i]) << i;
}

// The title's first frame closes whatever an ended game left blocking the menu's clicks.
TEST_F(FrontEndTest, TitleAndGameOverCloseWhatBlocksClicks) {
  for (int32_t scene : {SceneTitle, SceneGameOver}) {
    support::OpenEveryClickBlocker();
    g_textEntryOpen = 1;
    g_textEntryTarget = 3;
    g_carriedItem = 2;
    g_carriedItemValue = 7;
    Enter(scene);
    EXPECT_EQ(support::FirstOpenClickBlocker(), "") << scene;
    EXPECT_EQ(g_textEntryOpen, 0) << scene;
    EXPECT_EQ(g_textEntryTarget, 0) << scene;
    EXPECT_EQ(g_carriedItem, 0) << scene;
    Move(400, 300);
    Send(WM_LBUTTONDOWN);
    EXPECT_EQ(g_leftClick, 1) << "a click reaches the scene again";
    Send(WM_LBUTTONUP);
  }
}

// Game over: only a right press above the status bar's rows leads to the title.
TEST_F(FrontEndTest, GameOverLeavesOnARightPressAboveTheBottomRows) {
  Enter(SceneGameOver);
  EXPECT_EQ(Shown(400, 300), As565(support::kFixtureGameOverColour));
  ClickFrames(400, 300);
  RightPressFrame(400, 530);
  EXPECT_EQ(g_sceneId, SceneGameOver);
  RightPressFrame(400, 529);
  EXPECT_EQ(g_sceneId, SceneTitle);
}

// Game over says why: the money spent past the bank's limit, or the mission's deadline passed. The
// line stands centred under the picture's words.
TEST_F(FrontEndTest, GameOverSaysWhetherTheMoneyRanOutOrTheDeadlinePassed) {
  std::filesystem::create_directories(dir_ + "/text");
  support::WriteFile(dir_ + "/text/sonstiges.txt",
                     support::TextFileLines({{kLineGameOverMoney, "Out of money"},
                                             {kLineGameOverDeadline, "The deadline has passed at last"}}));
  const uint16_t background = As565(support::kFixtureGameOverColour);
  // The columns of the line's ink, left and right.
  const auto ink = [&] {
    int left = 800, right = -1;
    for (int y = 330; y < 365; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (Shown(x, y) == background) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return std::pair{left, right};
  };
  g_mission = 3;
  g_money = kMoneyLimit - 1;
  Enter(SceneGameOver);
  const auto [moneyLeft, moneyRight] = ink();
  g_money = kMoneyLimit;
  Enter(SceneGameOver);
  const auto [deadlineLeft, deadlineRight] = ink();
  ASSERT_LT(moneyLeft, moneyRight);
  // The deadline's line is the longer one; both stand on the middle of the screen.
  EXPECT_GT(deadlineRight - deadlineLeft, moneyRight - moneyLeft + 50);
  for (int middle : {(moneyLeft + moneyRight) / 2, (deadlineLeft + deadlineRight) / 2}) EXPECT_NEAR(middle, 400, 3);
}

TEST_F(FrontEndTest, CreditsRiseEverySixthFrameAndLeaveOnAPress) {
  g_returnScene = SceneOffice;  // opened from the options during a game
  Enter(SceneCredits);
  EXPECT_EQ(g_scratchA, 605);
  for (int frame = 2; frame <= 6; ++frame) RunFrame();
  EXPECT_EQ(g_scratchA, 605);
  RunFrame();  // the seventh frame
  EXPECT_EQ(g_scratchA, 604);
  for (int frame = 8; frame <= 13; ++frame) RunFrame();
  EXPECT_EQ(g_scratchA, 603);
  g_scratchA = -30001;
  RunFrame();
  EXPECT_EQ(g_scratchA, 605);

  RightPressFrame(400, 300);
  EXPECT_EQ(g_sceneId, SceneOffice);
  // A left press on the very first frame leaves as well.
  g_returnScene = SceneTitle;
  g_sceneId = SceneCredits;
  g_sceneLoaded = 0;
  Move(100, 100);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneTitle);
}

TEST_F(FrontEndTest, OptionsSwitchesAndWaysOut) {
  g_returnScene = SceneStreetView;
  Enter(SceneOptions);
  // Effects and music switch on the press, each way; the off markers show while off.
  Move(400, 360);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_soundEffectsOn, 0);
  Send(WM_LBUTTONUP);
  RunFrame();
  EXPECT_EQ(g_soundEffectsOn, 0) << "the release does not switch back";
  EXPECT_EQ(Shown(530, 350), As565(support::kFixtureMenuButtonsColour));
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_soundEffectsOn, 1);
  Send(WM_LBUTTONUP);
  RunFrame();
  EXPECT_EQ(Shown(530, 350), As565(support::kFixtureOptionsColour));
  ClickFrames(400, 395);
  EXPECT_EQ(g_musicOn, 0);
  ClickFrames(400, 395);
  EXPECT_EQ(g_musicOn, 1);
  EXPECT_EQ(g_sceneId, SceneOptions);

  // During a game the save button stands live, from the buttons' sheet, under the pointer or not,
  // and leads to the save screen; opened from the title it is neither drawn nor active.
  Move(700, 100);
  RunFrame();
  EXPECT_EQ(Shown(400, 320), As565(support::kFixtureMenuButtonsColour));
  EXPECT_EQ(Shown(400, 290), As565(support::kFixtureOptionsColour));  // the load button, not lit
  Move(400, 320);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneSaveGame);
  Send(WM_LBUTTONUP);
  g_returnScene = SceneTitle;
  Enter(SceneOptions);
  Move(400, 320);
  RunFrame();
  EXPECT_EQ(Shown(400, 320), As565(support::kFixtureOptionsColour));
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneOptions);
  Send(WM_LBUTTONUP);

  // The credits keep the way back of the options.
  Move(400, 430);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneCredits);
  EXPECT_EQ(g_returnScene, SceneTitle);
  Send(WM_LBUTTONUP);

  // A right press anywhere goes back; the title button asks first, and yes goes to the title.
  g_returnScene = SceneOffice;
  Enter(SceneOptions);
  RightPressFrame(700, 100);
  EXPECT_EQ(g_sceneId, SceneOffice);
  Enter(SceneOptions);
  Move(400, 470);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_openDialog, DialogQuitToTitle);
  Send(WM_LBUTTONUP);
  ClickFrames(500, 290);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_sceneId, SceneTitle);
}

// With the data pack's pictures, the save button of the options looks like the live buttons beside
// it during a game, and stays grey when the options were opened from the title.
class OptionsLookTest : public support::EngineTest {};

TEST_F(OptionsLookTest, SaveButtonIsLiveDuringAGameOnly) {
  const support::TempFolder dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(VANTORIC_DATA_DIR) / "Grafik",
                                            dir.path() + "/Grafik");
  // A pixel of a button's face: 8 pixels in from its left edge, 18 down from its top.
  auto face = [](int left, int top) { return GetBackBuffer()->pixels[(top + 18) * 800 + left + 8]; };
  const int32_t saveLeft = 326, saveTop = 312, loadLeft = 326, loadTop = 275;
  for (const int32_t from : {SceneOffice, SceneTitle}) {
    SCOPED_TRACE(from);
    g_returnScene = from;
    g_sceneId = SceneOptions;
    g_sceneLoaded = 0;
    g_mouseX = 700;
    g_mouseY = 100;
    RunOptionsScene();
    if (from == SceneTitle) {
      EXPECT_NE(face(saveLeft, saveTop), face(loadLeft, loadTop));
    } else {
      EXPECT_EQ(face(saveLeft, saveTop), face(loadLeft, loadTop));
    }
    ReleaseSceneSurfaces();
  }
}

// The end screen's buttons take the popup click too, so they work under a popup of the ended game.
TEST_F(FrontEndTest, EndScreenPlaysOnOrGoesToTheTitle) {
  g_returnScene = SceneOffice;
  Enter(SceneEnd);
  g_showRunningStatement = 1;  // the month's statement popped up as the mission ended
  Move(400, 480);
  Send(WM_LBUTTONDOWN);
  EXPECT_EQ(g_leftClick, 0);
  RunFrame();
  EXPECT_EQ(Shown(400, 480), As565(support::kFixtureEndButtonColour));
  Send(WM_LBUTTONUP);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_freePlay, 1);
  EXPECT_EQ(g_showRunningStatement, 0);

  // In 2005 only the title button is offered: the play-on button is covered by its closed place
  // and goes without its label, while the title button keeps its own.
  std::string labels;
  for (int line = 1; line <= 223; ++line) labels += "  \n";
  labels += "Play on  \nMain menu  \n";
  std::filesystem::create_directories(dir_ + "/text");
  support::WriteFile(dir_ + "/text/sonstiges.txt", labels);
  g_year = 2005;
  g_carriedItem = 3;
  Enter(SceneEnd);
  Move(700, 100);
  RunFrame();
  auto plainIn = [](int left, int top, int right, int bottom, uint32_t colour) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (Shown(x, y) != As565(colour)) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(plainIn(320, 468, 480, 493, support::kFixtureEndButtonColour));
  EXPECT_FALSE(plainIn(356, 501, 420, 517, support::kFixtureEndColour));
  ClickFrames(400, 480);
  EXPECT_EQ(g_sceneId, SceneEnd);
  ClickFrames(400, 510);
  EXPECT_EQ(g_sceneId, SceneTitle);
  EXPECT_EQ(g_freePlay, 0);
  EXPECT_EQ(g_carriedItem, 0);
}

// The logo film opens at 512 x 384; Enter or Space closes it, and the next frame goes back to
// 800 x 600 and on to the title.
TEST_F(FrontEndTest, LogoFilmOpensAndIsSkippedByEnterOrSpace) {
  support::WriteFlatAvi(dir_ + "/avi/orvelle.avi", 64, 48, 10, {0xFF0000, 0x00FF00});
  for (int key : {VK_SPACE, VK_RETURN}) {
    g_logoVideoDone = 0;
    Enter(SceneLogoVideo);
    EXPECT_TRUE(VideoIsOpen()) << key;
    EXPECT_EQ(GetDisplayWidth(), 512);
    EXPECT_EQ(GetDisplayHeight(), 384);
    EXPECT_EQ(Shown(10, 10), As565(0xFF0000));
    ClickFrames(20, 20);  // clicks do nothing here
    EXPECT_EQ(g_sceneId, SceneLogoVideo);
    Key(key);
    EXPECT_FALSE(VideoIsOpen()) << key;
    EXPECT_EQ(g_logoVideoDone, 1);
    RunFrame();
    EXPECT_EQ(g_sceneId, SceneTitle) << key;
    EXPECT_EQ(GetDisplayWidth(), 800);
    EXPECT_EQ(GetDisplayHeight(), 600);
  }
  // Enter between the start screen's film button and the film scene's first frame: the film is
  // never opened and the title follows at once.
  g_logoVideoDone = 0;
  Enter(SceneStart);
  Move(390, 482);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  Send(WM_LBUTTONUP);
  ASSERT_EQ(g_sceneId, SceneLogoVideo);
  Key(VK_RETURN);
  RunFrame();
  EXPECT_FALSE(VideoWindowShown());
  EXPECT_EQ(g_sceneId, SceneTitle);
  EXPECT_EQ(GetDisplayWidth(), 800);

  // Seen once per run: the film does not open again.
  Enter(SceneLogoVideo);
  EXPECT_FALSE(VideoIsOpen());
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneTitle);
}

// A film shows at its own size (the size it declares while it is open) at the top left, cut at the
// display's edges: every pixel that shows is the film's own, whatever the film's size on either
// side (odd ones too), and the rest stays black.
TEST_F(FrontEndTest, FilmPicturesShowAtTheTopLeftCutAtTheDisplaysEdges) {
  // All 256 colours of a film, in a pattern that tells each pixel from its neighbours.
  const auto colour = [](int, int x, int y) -> uint32_t {
    const uint32_t i = static_cast<uint32_t>(x * 7 + y * 3) & 0xFF;
    return i << 16 | ((i * 37) & 0xFF) << 8 | (255 - i);
  };
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{841, 1251}, Case{40, 1300}, Case{1001, 30}, Case{63, 47}, Case{800, 600}}) {
    const std::string name = "film" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".avi";
    support::WriteAvi(dir_ + "/" + name, c.width, c.height, 10, 1, colour);
    ASSERT_EQ(SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(name.c_str())), 0) << name;
    EXPECT_EQ(VideoPictureWidth(), c.width);
    EXPECT_EQ(VideoPictureHeight(), c.height);
    ASSERT_EQ(SendVideoMessage(g_videoWindow, MCI_PLAY, 0, 0), 0);
    ASSERT_EQ(VideoPicturesShown(), 1) << name;
    int wrong = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const uint16_t expected = x < c.width && y < c.height ? As565(colour(0, x, y)) : 0;
        if (Shown(x, y) != expected && wrong++ < 5) {
          ADD_FAILURE() << name << " at " << x << ", " << y << ": " << Shown(x, y) << " instead of " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << name;
    EXPECT_EQ(SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0), 0);
    EXPECT_EQ(VideoPictureWidth(), 0);
    EXPECT_EQ(VideoPictureHeight(), 0);
  }
}

// The video window shows each picture at its time on the platform clock and keeps the last one;
// a film that cannot be opened shows black.
TEST_F(FrontEndTest, VideoWindowShowsPicturesAtTheirTimes) {
  support::WriteFlatAvi(dir_ + "/film.avi", 40, 30, 10, {0xFF0000, 0x00FF00, 0x0000FF});
  static const char kFilm[] = "FILM.AVI";
  ASSERT_EQ(SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kFilm)), 0);
  EXPECT_EQ(Shown(5, 5), 0) << "black until the film plays";
  ASSERT_EQ(SendVideoMessage(g_videoWindow, MCI_PLAY, 0, 0), 0);
  EXPECT_EQ(Shown(5, 5), As565(0xFF0000));
  PacingWait(50);
  UpdateVideoWindow();
  EXPECT_EQ(Shown(5, 5), As565(0xFF0000));
  PacingWait(100);
  UpdateVideoWindow();
  EXPECT_EQ(Shown(5, 5), As565(0x00FF00));
  EXPECT_EQ(Shown(45, 5), 0) << "the film keeps its own size";
  PacingWait(2000);
  UpdateVideoWindow();
  EXPECT_EQ(Shown(39, 29), As565(0x0000FF));
  EXPECT_EQ(VideoPicturesShown(), 3);
  EXPECT_EQ(SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0), 0);
  EXPECT_EQ(SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0), 0) << "a second close is harmless";
  EXPECT_EQ(SendVideoMessage(g_videoWindow, MCI_STOP, 0, 0), 0);

  FillSurfaceRect(GetFrontBuffer(), 0, 0, 800, 600, As565(0xFFFFFF));
  static const char kMissing[] = "avi\\none.avi";
  EXPECT_NE(SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kMissing)), 0);
  EXPECT_NE(SendVideoMessage(g_videoWindow, MCI_PLAY, 0, 0), 0);
  EXPECT_TRUE(VideoWindowShown());
  EXPECT_EQ(Shown(300, 200), 0);
}

// A film file that is really a list of other files (a playlist naming a film elsewhere on the
// disk) is not opened: the reader takes only films that hold their own pictures.
TEST_F(FrontEndTest, FilmThatNamesOtherFilesIsRefused) {
  support::WriteFlatAvi(dir_ + "/elsewhere.avi", 40, 30, 10, {0xFF0000});
  static const char kGood[] = "elsewhere.avi";
  ASSERT_EQ(SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kGood)), 0);
  SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
  support::WriteFile(dir_ + "/list.avi",
                     "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + dir_ + "/elsewhere.avi\n#EXT-X-ENDLIST\n");
  support::WriteFile(dir_ + "/concat.avi", "ffconcat version 1.0\nfile elsewhere.avi\n");
  for (const char* film : {"list.avi", "concat.avi"}) {
    SCOPED_TRACE(film);
    EXPECT_NE(SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(film)), 0);
    EXPECT_FALSE(VideoIsOpen());
    EXPECT_NE(SendVideoMessage(g_videoWindow, MCI_PLAY, 0, 0), 0);
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
  }
}

// A valid game state to save and load: all zeros but the scene.
void ResetToZeroState() {
  support::ZeroPersistedState();
  g_sceneId = SceneOffice;
}

std::vector<int32_t> FileCodes(const std::string& path) {
  const std::string bytes = support::ReadFile(path);
  std::vector<int32_t> codes(bytes.size() / 4);
  std::memcpy(codes.data(), bytes.data(), codes.size() * 4);
  return codes;
}

// The save screen: a press on a row starts its name; nothing else reacts until Enter, which
// writes the name file and the save and leaves the player on the screen.
TEST_F(FrontEndTest, SaveScreenTypesANameAndSavesOnEnter) {
  ResetToZeroState();
  g_returnScene = SceneOffice;
  Enter(SceneSaveGame);
  Move(400, 285);
  Send(WM_LBUTTONDOWN);
  RunFrame();
  EXPECT_EQ(g_openDialog, DialogModalLock);
  EXPECT_EQ(g_textEntryTarget, 5);
  EXPECT_EQ(g_textEntryOpen, 1);
  EXPECT_EQ(g_saveSlotNames[1][0], 1) << "the typing marker";
  Send(WM_LBUTTONUP);
  Key('A');
  Key('B');
  RightPressFrame(400, 490);
  ClickFrames(400, 245);
  EXPECT_EQ(g_sceneId, SceneSaveGame);
  EXPECT_EQ(g_textEntryTarget, 5) << "no other row while typing";
  Key(VK_RETURN);
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneSaveGame);
  EXPECT_EQ(g_openDialog, 0);
  const std::vector<int32_t> name = FileCodes(dir_ + "/save/name2.dat");
  ASSERT_EQ(name.size(), 25u);
  EXPECT_EQ(name[0], 65);
  EXPECT_EQ(name[1], 66);
  EXPECT_EQ(name[2], 0);
  EXPECT_EQ(support::ReadFile(dir_ + "/save/save2.dat").size(), kSaveFileBytes);
  EXPECT_EQ(g_failureNoticeFrames, 0);

  // A save that cannot be written says so, and leaves no file behind.
  SetGameFileWriteFault(0);
  ClickFrames(400, 325);
  Key('C');
  Key(VK_RETURN);
  SetGameFileWriteFault(-1);
  EXPECT_EQ(g_failureNoticeLine, kLineSaveFailed);
  EXPECT_GT(g_failureNoticeFrames, 0);
  EXPECT_FALSE(GameFileExists("save\\save3.dat"));
  EXPECT_EQ(g_saveSlotNames[2][0], 0) << "the row of a slot without a save shows no name";

  // A save over a slot that fails: the slot keeps its game and its name, and so does its row.
  SetGameFileWriteFault(0);
  ClickFrames(400, 285);
  Key('X');
  Key(VK_RETURN);
  SetGameFileWriteFault(-1);
  EXPECT_EQ(g_failureNoticeLine, kLineSaveFailed);
  EXPECT_EQ(FileCodes(dir_ + "/save/name2.dat"), name);
  EXPECT_EQ(g_saveSlotNames[1][0], 65);
  EXPECT_EQ(g_saveSlotNames[1][1], 66);
  EXPECT_EQ(g_saveSlotNames[1][2], 0);

  // Back always leads to the options.
  ClickFrames(400, 490);
  EXPECT_EQ(g_sceneId, SceneOptions);
}

TEST_F(FrontEndTest, LoadScreenLoadsTheClickedSlot) {
  ResetToZeroState();
  g_money = 4242;
  ASSERT_TRUE(SaveGameSlot(2));
  const int32_t name1[25] = {72, 73};
  support::WriteFile(dir_ + "/save/name1.dat", std::string(reinterpret_cast<const char*>(name1), sizeof name1));
  g_money = 1;
  g_freePlay = 1;
  g_returnScene = SceneTitle;
  Enter(SceneLoadGame);
  EXPECT_EQ(g_saveSlotNames[0][0], 72);
  EXPECT_EQ(g_saveSlotNames[0][1], 73);

  // Hovering a row leaves free play as it is.
  Move(400, 245);
  RunFrame();
  EXPECT_EQ(g_freePlay, 1);

  // A slot without a save: nothing is loaded and the screen says so.
  ClickFrames(400, 365);
  EXPECT_EQ(g_sceneId, SceneLoadGame);
  EXPECT_EQ(g_money, 1);
  EXPECT_EQ(g_failureNoticeLine, kLineLoadFailed);
  EXPECT_GT(g_failureNoticeFrames, 0);

  Move(400, 285);
  Send(WM_LBUTTONDOWN);
  g_textEntryOpen = 1;  // the loaded value gives way to the screen's
  RunFrame();
  Send(WM_LBUTTONUP);
  EXPECT_EQ(g_textEntryOpen, 0);
  EXPECT_EQ(g_money, 4242);
  EXPECT_EQ(g_sceneId, SceneOptions);
  EXPECT_EQ(g_freePlay, 0) << "the loaded game's value";
  EXPECT_EQ(g_sceneLoaded, 0);

  // Back: to the title when the load screen was opened from there, else to the options.
  for (int32_t from : {SceneTitle, SceneOffice}) {
    g_returnScene = from;
    Enter(SceneLoadGame);
    RightPressFrame(100, 100);
    EXPECT_EQ(g_sceneId, from == SceneTitle ? SceneTitle : SceneOptions) << from;
  }
}

// The autosave: the scene that runs becomes the way back, the company name the slot's name, and
// the file leads with the date.
TEST_F(FrontEndTest, MonthlyAutosaveWritesNameDateAndState) {
  ResetToZeroState();
  const int32_t company[] = {86, 65, 78, 84, 111};
  for (int i = 0; i < kNameLength; ++i) {
    g_companyName[i] = i < 5 ? company[i] : 0;
    g_saveSlotNames[5][i] = 9;
  }
  g_year = 1993;
  g_dayOfYear = 61;
  g_sceneId = SceneOffice;
  g_openDialog = DialogNoLoan;
  WriteMonthlyAutosave();
  EXPECT_EQ(g_returnScene, SceneOffice);
  const std::vector<int32_t> name = FileCodes(dir_ + "/save/name6.dat");
  ASSERT_EQ(name.size(), 25u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(name[i], i < 5 ? company[i] : 0) << i;
  for (int i = 20; i < 25; ++i) EXPECT_EQ(name[i], 9) << i;
  const std::string file = support::ReadFile(dir_ + "/save/save6.dat");
  ASSERT_EQ(file.size(), kAutosaveFileBytes);
  const std::vector<int32_t> codes = FileCodes(dir_ + "/save/save6.dat");
  EXPECT_EQ(codes[0], 1993);
  EXPECT_EQ(codes[1], 61);
  const std::vector<uint8_t> image = BuildSaveImage(true);
  EXPECT_EQ(file, std::string(image.begin(), image.end()));

  // Loaded from the load screen: the dialog the autosave carried is closed.
  g_year = 1980;
  g_openDialog = 0;  // the saved game carries the dialog; the one in memory is closed
  g_returnScene = SceneTitle;
  Enter(SceneLoadGame);
  EXPECT_EQ(g_autosaveYear, 1993);
  ClickFrames(400, 445);
  EXPECT_EQ(g_year, 1993);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_returnScene, SceneOffice);

  SetGameFileWriteFault(0);
  WriteMonthlyAutosave();
  SetGameFileWriteFault(-1);
  EXPECT_EQ(g_failureNoticeLine, kLineSaveFailed);
}

// The question's buttons act on the release inside them; the notice's OK ends one pixel further
// left than the yes button.
TEST_F(FrontEndTest, DialogButtonsActOnTheReleaseInsideThem) {
  Enter(SceneTitle);
  g_openDialog = DialogQuitProgram;
  Move(400, 290);  // no
  Send(WM_LBUTTONDOWN);
  RunFrame();
  Move(600, 290);
  Send(WM_LBUTTONUP);
  RunFrame();
  EXPECT_EQ(g_openDialog, DialogQuitProgram) << "released outside";
  ClickFrames(400, 290);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_quitRequested, 0);

  g_openDialog = DialogNoLoan;
  ClickFrames(525, 300);
  EXPECT_EQ(g_openDialog, DialogNoLoan) << "outside OK";
  ClickFrames(524, 300);
  EXPECT_EQ(g_openDialog, 0);

  g_openDialog = DialogQuitProgram;
  ClickFrames(525, 300);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_quitRequested, 1);
  g_quitRequested = 0;
}

bool SlotPlaying(int32_t slot) {
  uint32_t status = 0;
  GetSoundBufferStatus(g_soundBuffers[slot], &status);
  return (status & kSoundStatusPlaying) != 0;
}

// The options' switches sound only when they switch something on: the effects with a click in the
// effects just enabled, the music with the menu tune (and a click while the effects are on).
TEST_F(FrontEndTest, OptionsSwitchesSoundOnlyWhenSwitchingOn) {
  const support::SoundBankSwap bank(CreateTimedSoundDevice(nullptr));
  ASSERT_EQ(LoadSoundEffects(), 1);
  for (int32_t slot : {SoundBirds, SoundClick, SoundMusic1, SoundResearch}) KeepSoundSlotLooping(slot);
  g_returnScene = SceneOffice;
  Enter(SceneOptions);
  EXPECT_FALSE(SlotPlaying(SoundBirds));
  EXPECT_FALSE(SlotPlaying(SoundClick));
  EXPECT_TRUE(SlotPlaying(SoundMusic1)) << "the music is left alone on entering";
  EXPECT_TRUE(SlotPlaying(SoundResearch));

  struct Case {
    int y;            // the effects or the music button
    int32_t effects;  // the switches before the press
    int32_t music;
    bool click;  // heard after the press
    bool menuMusic;
  };
  const Case cases[] = {
      {360, 1, 1, false, true}, {360, 0, 1, true, true},  {395, 1, 1, false, false},
      {395, 1, 0, true, true},  {395, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    for (int32_t slot : {SoundClick, SoundMusic1, SoundMusic2}) StopSoundSlot(slot);
    if (c.music == 1) {
      KeepSoundSlotLooping(SoundMusic1);
      KeepSoundSlotLooping(SoundMusic2);
    }
    g_soundEffectsOn = c.effects;
    g_musicOn = c.music;
    ClickFrames(400, c.y);
    EXPECT_EQ(SlotPlaying(SoundClick), c.click) << c.y << " " << c.effects << c.music;
    EXPECT_EQ(SlotPlaying(SoundMusic2), c.menuMusic) << c.y << " " << c.effects << c.music;
    if (c.y == 395) {
      EXPECT_FALSE(SlotPlaying(SoundMusic1)) << (c.music == 1 ? "both music loops stop" : "only the menu music starts");
    }
  }
}

// The generated logo film plays in the video window: pictures follow each other and the last one
// stays.
// The sound device's log, kept in the process: which loops sound after the steps that ran.
class SoundLog final : public SoundObserver {
 public:
  void SoundOperation(int32_t tag, const char* operation, const char* detail) override {
    if (std::strcmp(operation, "play") == 0) looping_[tag] = std::strcmp(detail, "loop") == 0;
    if (std::strcmp(operation, "stop") == 0) looping_[tag] = false;
  }
  std::vector<int32_t> LoopsSounding() const {
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
      if (looping_[slot]) slots.push_back(slot);
    }
    return slots;
  }

 private:
  bool looping_[kSoundSlotCount] = {};
};

// Every way out of a running game ends its music and its last place's loop; only the menu music of
// the title (and of the options a load leads to) sounds on, and only while music is on.
TEST_F(FrontEndTest, TheGamesSoundsEndWithTheGame) {
  SoundLog log;
  const support::SoundBankSwap bank(CreateTimedSoundDevice(&log));
  ASSERT_EQ(LoadSoundEffects(), 1);
  ResetToZeroState();
  g_soundEffectsOn = 1;
  for (int32_t music : {1, 0}) {
    g_musicOn = music;
    ASSERT_TRUE(SaveGameSlot(2 + music));  // slot 2 keeps a game with music off, slot 3 one with it on
  }
  const std::vector<int32_t> menuMusic{SoundMusic2}, silence{};

  enum class WayOut { GameOver, EndScreen, TitleFromTheOptions, LoadFromTheTitle };
  const struct {
    const char* what;
    WayOut way;
    int32_t music;                 // the switch of the game that runs
    std::vector<int32_t> playing;  // the loops sounding before
    int32_t loadedRow;             // the load screen's row: 285 a game with music off, 325 with it on
    const std::vector<int32_t>& after;
  } cases[] = {
      {"game over in the office", WayOut::GameOver, 1, {SoundMusic1, SoundOffice}, 0, silence},
      {"game over in the street", WayOut::GameOver, 1, {SoundMusic1, SoundBirds, SoundBackground}, 0, silence},
      {"the end screen in the game shop", WayOut::EndScreen, 1, {SoundMusic1, SoundGameShop}, 0, silence},
      {"the title from the options, music off", WayOut::TitleFromTheOptions, 0, {SoundOffice}, 0, silence},
      {"the title from the options, music on",
       WayOut::TitleFromTheOptions,
       1,
       {SoundMusic2, SoundResearch},
       0,
       menuMusic},
      {"a load from the title of a game with music off",
       WayOut::LoadFromTheTitle,
       1,
       {SoundMusic2, SoundOffice},
       285,
       silence},
      {"a load from the title of a game with music on",
       WayOut::LoadFromTheTitle,
       1,
       {SoundMusic2, SoundOffice},
       325,
       menuMusic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) StopSoundSlot(slot);
    for (int32_t slot : c.playing) KeepSoundSlotLooping(slot);
    ASSERT_EQ(log.LoopsSounding().size(), c.playing.size());
    g_musicOn = c.music;
    CloseClickBlockers();
    switch (c.way) {
      case WayOut::GameOver: Enter(SceneGameOver); break;
      case WayOut::EndScreen:
        g_returnScene = SceneGameShop;
        Enter(SceneEnd);
        break;
      case WayOut::TitleFromTheOptions:
        g_returnScene = SceneOffice;
        Enter(SceneOptions);
        ClickFrames(400, 470);  // to the title: the question
        ASSERT_EQ(g_openDialog, DialogQuitToTitle);
        ClickFrames(525, 300);  // yes
        ASSERT_EQ(g_sceneId, SceneTitle);
        RunFrame();
        break;
      case WayOut::LoadFromTheTitle:
        g_returnScene = SceneTitle;
        Enter(SceneLoadGame);
        ClickFrames(400, c.loadedRow);
        ASSERT_EQ(g_sceneId, SceneOptions);
        RunFrame();
        break;
    }
    EXPECT_EQ(log.LoopsSounding(), c.after);
  }
}

TEST_F(FrontEndTest, DataPackLogoFilmPlays) {
  const std::string film = support::ReadFile(std::string(VANTORIC_DATA_DIR) + "/avi/orvelle.avi");
  ASSERT_FALSE(film.empty());
  support::WriteFile(dir_ + "/avi/orvelle.avi", film);
  static const char kFilm[] = "avi\\orvelle.avi";
  ASSERT_EQ(SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kFilm)), 0);
  ASSERT_EQ(SendVideoMessage(g_videoWindow, MCI_PLAY, 0, 0), 0);
  std::vector<uint16_t> first(GetFrontBuffer()->pixels);
  PacingWait(2000);
  UpdateVideoWindow();
  const int shownAfterTwoSeconds = VideoPicturesShown();
  EXPECT_GT(shownAfterTwoSeconds, 10);
  EXPECT_NE(GetFrontBuffer()->pixels, first);
  PacingWait(60000);
  UpdateVideoWindow();
  const std::vector<uint16_t> last(GetFrontBuffer()->pixels);
  PacingWait(1000);
  UpdateVideoWindow();
  EXPECT_EQ(GetFrontBuffer()->pixels, last) << "the last picture stays";
  EXPECT_NE(Shown(256, 260), Shown(5, 5)) << "the name shows over the sky";
}

}  // namespace
