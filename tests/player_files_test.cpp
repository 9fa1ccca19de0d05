// Where the game's own program keeps its files: the pack found from anywhere, the player's save
// folder under the XDG data folder, the game's names resolved into the two, and the one copy of the
// player's files from their old place in the build tree.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/player_files.h"
#include "engine/startup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Writes files below a folder: each name with its bytes.
void WriteFiles(const support::TempFolder& root, const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, bytes] : files) ASSERT_TRUE(root.Write(name, bytes)) << name;
}

// The folders of the game's names for the life of the object.
struct GameFolders {
  GameFolders(const std::string& pack, const std::string& save) {
    SetGameFileFolders(pack, "save", save, {"Personen.dat"});
  }
  ~GameFolders() { ClearGameFileFolders(); }
};

TEST(PlayerSaveFolder, FollowsTheVariablesAndTheXdgRules) {
  const struct {
    const char *save, *xdg, *home, *folder;
  } cases[] = {
      {nullptr, nullptr, "/home/a", "/home/a/.local/share/vantoric/save"},
      {nullptr, "", "/home/a", "/home/a/.local/share/vantoric/save"},
      {nullptr, "/data/x", "/home/a", "/data/x/vantoric/save"},
      {nullptr, "/data/x/", "/home/a", "/data/x/vantoric/save"},
      {nullptr, "relative/x", "/home/a", "/home/a/.local/share/vantoric/save"},  // not taken
      {"/somewhere/saves", "/data/x", "/home/a", "/somewhere/saves"},
      {"", "/data/x", "/home/a", "/data/x/vantoric/save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.save ? c.save : "-") + " " + (c.xdg ? c.xdg : "-"));
    EXPECT_EQ(PlayerSaveFolder(c.save, c.xdg, c.home), c.folder);
  }
  // Without HOME, the account's home folder.
  const std::string fromAccount = PlayerSaveFolder(nullptr, nullptr, nullptr);
  EXPECT_TRUE(fromAccount.empty() || fromAccount.ends_with("/.local/share/vantoric/save")) << fromAccount;
}

TEST(DataPack, IsLookedForBesideTheProgramThenInTheShareFolderOrOnlyWhereTheVariableSays) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string program = root.path() + "/prefix/bin";
  const std::vector<std::string> places = PackPlaces(nullptr, program);
  ASSERT_GE(places.size(), 2u);
  EXPECT_EQ(places[0], program + "/data");
  EXPECT_EQ(places[1], root.path() + "/prefix/share/vantoric");
  EXPECT_EQ(PackPlaces("/my/pack", program), std::vector<std::string>{"/my/pack"});

  // The first place that holds a manifest is the pack; a folder without one is none.
  EXPECT_EQ(FindDataPack({places[0], places[1]}), "");
  ASSERT_TRUE(root.Write("prefix/share/vantoric/datapack.manifest", "# pack\n"));
  ASSERT_TRUE(root.Write("prefix/bin/data/Grafik/x.bmp", "not a pack"));
  EXPECT_EQ(FindDataPack({places[0], places[1]}), places[1]);
  ASSERT_TRUE(root.Write("prefix/bin/data/datapack.manifest", "# pack\n"));
  EXPECT_EQ(FindDataPack({places[0], places[1]}), places[0]);
}

// With the program's folders set, a name of the save folder goes to the player's folder but for
// the town's figures, and every other name to the pack, whatever the working folder; the parts
// of a name match without regard to case in both. Writes and the clean-up at start-up reach only
// the player's folder.
TEST(GameFileFolders, TheSaveFolderIsThePlayersAndEverythingElseThePacks) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string pack = root.path() + "/pack", save = root.path() + "/player/save";
  WriteFiles(root, {
                       {"pack/Grafik/Standard.bmp", "picture"},
                       {"pack/save/Personen.dat", "town"},
                       {"pack/save/save1.dat", "a save left in the pack"},
                       {"pack/save/x.tmp", "the pack's"},
                       {"player/save/Save1.dat", "the player's"},
                       {"player/save/name1.dat.tmp", "left by a crash"},
                   });
  support::TempFolder elsewhere;  // the working folder, which nothing reaches
  const GameFolders folders(pack, save);
  const struct {
    const char *name, *resolved;
  } cases[] = {
      {"Grafik\\Standard.bmp", "/pack/Grafik/Standard.bmp"}, {"grafik\\standard.BMP", "/pack/Grafik/Standard.bmp"},
      {"save\\Personen.dat", "/pack/save/Personen.dat"},     {"SAVE\\personen.DAT", "/pack/save/Personen.dat"},
      {"save\\save1.dat", "/player/save/Save1.dat"},         {"Save\\name1.dat", "/player/save/name1.dat"},
      {"save\\Missionen.dat", "/player/save/Missionen.dat"}, {"save", "/player/save"},
      {"text\\hints.txt", "/pack/text/hints.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveGamePath(c.name), root.path() + c.resolved) << c.name;
  EXPECT_EQ(ResolveGamePath("/absolute/name"), "/absolute/name");
  EXPECT_TRUE(GameFileExists("save\\PERSONEN.dat"));
  EXPECT_FALSE(GameFileExists("save\\save2.dat"));

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadGameFile("save\\save1.dat", 100, &bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the player's");
  FILE* f = OpenGameFileForReading("Grafik\\Standard.bmp");
  ASSERT_NE(f, nullptr);
  char text[16] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, f), 7u);
  std::fclose(f);
  EXPECT_STREQ(text, "picture");

  const std::string name = "slot";
  const GameFileContent contents[] = {{"save\\save2.dat", "two", 3}, {"save\\name2.dat", name.data(), name.size()}};
  ASSERT_TRUE(WriteGameFilesTogether(contents, 2));
  EXPECT_EQ(support::ReadFile(save + "/save2.dat"), "two");
  EXPECT_EQ(support::ReadFile(save + "/name2.dat"), "slot");
  EXPECT_FALSE(Exists(pack + "/save/save2.dat"));
  EXPECT_TRUE(MakeGameDirectory("save"));
  RecoverGameFiles("save", SaveFolderFiles());
  EXPECT_FALSE(Exists(save + "/name1.dat.tmp"));
  EXPECT_TRUE(Exists(pack + "/save/x.tmp"));
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

// Cleared, the names are the working folder's again, as the headless runner and the tests take
// them.
TEST(GameFileFolders, ClearedTheWorkingFolderHoldsEveryName) {
  const support::TempFolder root{support::FilesOnly{}};
  ASSERT_TRUE(root.Write("pack/save/save1.dat", "pack"));
  support::TempFolder working;
  ASSERT_TRUE(working.Write("save/save1.dat", "working"));
  { const GameFolders folders(root.path() + "/pack", root.path() + "/pack/save"); }
  EXPECT_EQ(ResolveGamePath("save\\save1.dat"), "save/save1.dat");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadGameFile("save\\save1.dat", 100, &bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "working");
}

// A new game reads the town's figures from the pack; its save, the slot's name and the won
// missions are written into the player's folder and load back from there; the pack is not
// written to.
TEST(GameFileFolders, AGameSavesIntoThePlayersFolderAndLoadsBack) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string save = root.path() + "/save";
  ASSERT_TRUE(MakeFolders(save));
  std::string error;
  const support::TempFolder pack(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  ASSERT_FALSE(pack.path().empty()) << error;
  const GameFolders folders(pack.path(), save);
  ResetGameState();
  ASSERT_TRUE(ReadTownFigures());
  g_money = 123456;
  for (int i = 0; i < kNameLength; ++i) g_saveSlotNames[2][i] = 0;
  g_saveSlotNames[2][0] = 'K';
  ASSERT_TRUE(SaveGameSlotWithName(3));
  g_missionDone[0] = 1;
  ASSERT_TRUE(WriteMissionFile());
  EXPECT_EQ(fs::file_size(save + "/save3.dat"), kSaveFileBytes);
  EXPECT_EQ(fs::file_size(save + "/name3.dat"), kSlotNameFileBytes);
  EXPECT_TRUE(Exists(save + "/missionen.dat"));
  std::vector<std::string> packSave;
  for (const auto& entry : fs::directory_iterator(fs::path(pack.path()) / "save"))
    packSave.push_back(entry.path().filename());
  EXPECT_EQ(packSave, std::vector<std::string>{"Personen.dat"});
  g_money = 0;
  g_missionDone[0] = 0;
  ASSERT_TRUE(LoadGameSlot(3));
  EXPECT_EQ(g_money, 123456);
  ASSERT_TRUE(ReadMissionFile());
  EXPECT_EQ(g_missionDone[0], 1);

  // Every file the game wrote there is one of the player's files that the copy from the old place
  // knows.
  std::vector<std::string> known;
  for (const auto& group : PlayerFileGroups()) known.insert(known.end(), group.begin(), group.end());
  for (const auto& entry : fs::directory_iterator(save)) {
    const std::string name = entry.path().filename();
    EXPECT_TRUE(std::any_of(known.begin(), known.end(), [&](const std::string& k) {
      return ::strcasecmp(k.c_str(), name.c_str()) == 0;
    })) << name;
  }
}

std::string Captured(const std::function<void(FILE*)>& run) {
  char* text = nullptr;
  size_t size = 0;
  FILE* log = ::open_memstream(&text, &size);
  run(log);
  std::fclose(log);
  std::string out(text, size);
  std::free(text);
  return out;
}

// The old place's player's files come over once, whole and with their times; a slot of which the
// new folder holds either file is left alone, as is the won missions' file it holds, and so is
// every file that is not the player's. A second start copies nothing and says nothing.
TEST(OldPlayerFiles, AreCopiedOnceAndNeverOverAFileTheNewFolderHolds) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string from = root.path() + "/build/data/save", to = root.path() + "/xdg/vantoric/save";
  const std::string save1(kSaveFileBytes, '\1');
  WriteFiles(root, {
                       {"build/data/save/save1.dat", save1},
                       {"build/data/save/name1.dat", "one"},
                       {"build/data/save/save2.dat", "old two"},
                       {"build/data/save/name2.dat", "old name two"},
                       {"build/data/save/SAVE6.DAT", "autosave"},
                       {"build/data/save/missionen.dat", "old missions"},
                       {"build/data/save/Personen.dat", "town"},
                       {"build/data/save/save3.dat.tmp", "cut short"},
                       {"xdg/vantoric/save/name2.dat", "new name two"},
                       {"xdg/vantoric/save/Missionen.dat", "new missions"},
                   });
  const timespec then[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (from + "/save1.dat").c_str(), then, 0), 0);

  PlayerFilesCopy copy;
  const std::string said = Captured([&](FILE* log) { copy = CopyOldPlayerFiles(from, to, log); });
  EXPECT_TRUE(copy.ran);
  EXPECT_EQ(copy.copied, (std::vector<std::string>{"save1.dat", "name1.dat", "SAVE6.DAT"}));
  EXPECT_EQ(copy.kept, (std::vector<std::string>{"save2.dat", "name2.dat", "missionen.dat"}));
  EXPECT_TRUE(copy.failed.empty());
  EXPECT_NE(said.find(from), std::string::npos) << said;
  EXPECT_NE(said.find(to), std::string::npos) << said;
  EXPECT_NE(said.find("save1.dat name1.dat SAVE6.DAT"), std::string::npos) << said;

  EXPECT_EQ(support::ReadFile(to + "/save1.dat"), save1);
  EXPECT_EQ(support::ReadFile(to + "/name1.dat"), "one");
  EXPECT_EQ(support::ReadFile(to + "/SAVE6.DAT"), "autosave");
  EXPECT_EQ(support::ReadFile(to + "/name2.dat"), "new name two");
  EXPECT_EQ(support::ReadFile(to + "/Missionen.dat"), "new missions");
  for (const char* absent : {"save2.dat", "missionen.dat", "Personen.dat", "save3.dat.tmp", "save1.dat.tmp"}) {
    EXPECT_FALSE(Exists(to + "/" + absent)) << absent;
  }
  struct stat st;
  ASSERT_EQ(::stat((to + "/save1.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(support::ReadFile(from + "/save2.dat"), "old two");  // the old place stays as it was
  EXPECT_TRUE(Exists(to + "/" + kOldPlaceCopyNote));

  // Once: the old files changed since, the new ones gone, and still nothing happens.
  ASSERT_TRUE(root.Write("build/data/save/name1.dat", "changed"));
  ASSERT_EQ(std::remove((to + "/SAVE6.DAT").c_str()), 0);
  const std::string again = Captured([&](FILE* log) { copy = CopyOldPlayerFiles(from, to, log); });
  EXPECT_FALSE(copy.ran);
  EXPECT_EQ(again, "");
  EXPECT_EQ(support::ReadFile(to + "/name1.dat"), "one");
  EXPECT_FALSE(Exists(to + "/SAVE6.DAT"));
}

// No player's file in the old place: nothing is copied, said or noted, so that a copy can still
// come once there is something.
TEST(OldPlayerFiles, AnOldPlaceWithoutThePlayersFilesLeavesNothing) {
  const support::TempFolder root{support::FilesOnly{}};
  ASSERT_TRUE(root.Write("old/Personen.dat", "town"));
  ASSERT_TRUE(MakeFolders(root.path() + "/new/save"));
  const std::string said = Captured(
      [&](FILE* log) { EXPECT_FALSE(CopyOldPlayerFiles(root.path() + "/old", root.path() + "/new/save", log).ran); });
  EXPECT_EQ(said, "");
  EXPECT_TRUE(fs::is_empty(root.path() + "/new/save"));
  EXPECT_FALSE(CopyOldPlayerFiles(root.path() + "/missing", root.path() + "/new/save", nullptr).ran);
}

// The contents of a folder's files with their times, to tell that nothing was touched.
std::map<std::string, std::pair<std::string, int64_t>> Snapshot(const std::string& folder) {
  std::map<std::string, std::pair<std::string, int64_t>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    struct stat st;
    ::lstat(entry.path().c_str(), &st);
    files[entry.path().filename()] = {support::ReadFile(entry.path()),
                                      st.st_mtim.tv_sec * 1000000000 + st.st_mtim.tv_nsec};
  }
  return files;
}

// Whether another program finds the lock file taken (the system's flock tool asks without waiting).
bool LockedForOthers(const std::string& lockFile) {
  return support::RunProgram("/usr/bin/flock", {"-n", lockFile, "true"}).exitCode != 0;
}

// The variables the set-up reads, for the life of the object; the folders and the lock go after.
struct PlayerEnvironment {
  explicit PlayerEnvironment(const std::string& save) {
    ::setenv("VANTORIC_PACK_DIR", VANTORIC_DATA_DIR, 1);
    ::setenv("VANTORIC_SAVE_DIR", save.c_str(), 1);
  }
  ~PlayerEnvironment() {
    ::unsetenv("VANTORIC_PACK_DIR");
    ::unsetenv("VANTORIC_SAVE_DIR");
    UnlockGameFolder();
    ClearGameFileFolders();
  }
};

// While another program holds the save folder's lock, the set-up refuses in one line and the same
// text in a message box, and touches no file of the folder; once it is free the set-up takes the
// lock, which other programs then find taken, until it is let go. The lock's file is nobody's
// save: the start-up's recovery leaves it, and the copy from the old place neither takes it over
// nor counts it as a player's file. A lock file that cannot be locked (a folder in its place) is
// said and the game goes on.
TEST(SaveFolderLock, ASecondGameOnTheFolderIsRefusedAndTouchesNothing) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string save = root.path() + "/save", lockFile = save + "/" + kGameFolderLockFile;
  WriteFiles(root, {{"save/save1.dat", "a game"}, {"save/name1.dat", "its name"}, {"save/save2.dat.tmp", "cut short"}});
  const PlayerEnvironment environment(save);
  InstallHeadlessBackend();
  const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  const auto before = Snapshot(save);
  const size_t boxes = GetHeadlessControl()->MessageBoxTexts().size();
  bool set = true;
  const std::string said = Captured([&](FILE* log) { set = SetUpPlayerFiles(log); });
  EXPECT_FALSE(set);
  const std::string refusal = "Vantoric is already running with the saves in " + save;
  EXPECT_EQ(said, refusal + "\n");
  ASSERT_EQ(GetHeadlessControl()->MessageBoxTexts().size(), boxes + 1);
  EXPECT_EQ(GetHeadlessControl()->MessageBoxTexts().back(), refusal);
  EXPECT_TRUE(Snapshot(save) == before);
  EXPECT_EQ(ResolveGamePath("save\\save1.dat"), "save/save1.dat");  // the game's names were not set

  ::close(other);
  EXPECT_FALSE(LockedForOthers(lockFile));
  EXPECT_EQ(Captured([&](FILE* log) { set = SetUpPlayerFiles(log); }), "");
  EXPECT_TRUE(set);
  EXPECT_TRUE(LockedForOthers(lockFile));
  RecoverGameFiles("save", SaveFolderFiles());
  EXPECT_TRUE(Exists(lockFile));
  EXPECT_FALSE(Exists(save + "/save2.dat.tmp"));
  ASSERT_TRUE(root.Write("old/" + std::string(kGameFolderLockFile), ""));
  EXPECT_FALSE(CopyOldPlayerFiles(root.path() + "/old", save, nullptr).ran);
  ASSERT_TRUE(root.Write("old/name3.dat", "old name"));
  const PlayerFilesCopy copy = CopyOldPlayerFiles(root.path() + "/old", save, nullptr);
  EXPECT_EQ(copy.copied, std::vector<std::string>{"name3.dat"});
  EXPECT_TRUE(copy.kept.empty());
  UnlockGameFolder();
  EXPECT_FALSE(LockedForOthers(lockFile));
}

// Whatever stands at the lock file's name, a second game never shares the folder unnoticed: the
// set-up locks the folder itself as well, and says nothing while one of the two locks is had. A
// second game on the folder (another program's lock on the folder, or on the lock file) is
// refused; a folder that takes neither lock is refused in one line and the box. The thing at the
// lock file's name stays as it was.
TEST(SaveFolderLock, WhateverStandsAtTheLockFilesNameTheFolderIsLocked) {
  const support::TempFolder root{support::FilesOnly{}};
  InstallHeadlessBackend();
  const struct {
    const char* what;
    std::function<void(const std::string& lockFile)> make;
  } cases[] = {
      {"a file", [](const std::string& f) { support::WriteFile(f, ""); }},
      {"nothing yet", [](const std::string&) {}},
      {"a folder", [](const std::string& f) { ASSERT_TRUE(MakeFolders(f + "/inside")); }},
      {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to a file",
       [&](const std::string& f) {
         support::WriteFile(root.path() + "/target", "");
         ASSERT_EQ(::symlink((root.path() + "/target").c_str(), f.c_str()), 0);
       }},
      {"a link to nothing", [](const std::string& f) { ASSERT_EQ(::symlink("nowhere", f.c_str()), 0); }},
      {"a file it may not open",
       [](const std::string& f) {
         support::WriteFile(f, "");
         ASSERT_EQ(::chmod(f.c_str(), 0), 0);
       }},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string save = root.path() + "/save" + std::to_string(++number), lockFile = save + "/vantoric.lock";
    ASSERT_TRUE(MakeFolders(save));
    c.make(lockFile);
    struct stat before {};
    const bool there = ::lstat(lockFile.c_str(), &before) == 0;
    const PlayerEnvironment environment(save);
    bool set = false;
    EXPECT_EQ(Captured([&](FILE* log) { set = SetUpPlayerFiles(log); }), "");
    EXPECT_TRUE(set);
    EXPECT_TRUE(LockedForOthers(save));
    struct stat after {};
    if (there) {
      ASSERT_EQ(::lstat(lockFile.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
    UnlockGameFolder();
    EXPECT_FALSE(LockedForOthers(save));

    // Another game holds the folder, by either lock where it can have it.
    for (const bool onFolder : {true, false}) {
      const int other =
          ::open(onFolder ? save.c_str() : lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
      struct stat st {};
      if (other < 0 || ::fstat(other, &st) != 0 || (!onFolder && !S_ISREG(st.st_mode))) {
        if (other >= 0) ::close(other);
        continue;
      }
      ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
      const size_t boxes = GetHeadlessControl()->MessageBoxTexts().size();
      EXPECT_EQ(Captured([&](FILE* log) { set = SetUpPlayerFiles(log); }),
                "Vantoric is already running with the saves in " + save + "\n")
          << (onFolder ? "the folder" : "the lock file");
      EXPECT_FALSE(set);
      EXPECT_EQ(GetHeadlessControl()->MessageBoxTexts().size(), boxes + 1);
      ::close(other);
    }
  }

  // A folder that cannot be opened, with a FIFO at the lock file's name: neither lock can be had.
  // (Whoever may read every folder, as root, opens it all the same.)
  const std::string closed = root.path() + "/closed";
  ASSERT_TRUE(MakeFolders(closed));
  ASSERT_EQ(::mkfifo((closed + "/vantoric.lock").c_str(), 0600), 0);
  ASSERT_EQ(::chmod(closed.c_str(), 0300), 0);
  const PlayerEnvironment environment(closed);
  bool set = false;
  const size_t boxes = GetHeadlessControl()->MessageBoxTexts().size();
  const std::string said = Captured([&](FILE* log) { set = SetUpPlayerFiles(log); });
  if (::access(closed.c_str(), R_OK) != 0) {
    const std::string refusal = "vantoric: the save folder " + closed +
                                " cannot be locked (the folder: Permission denied; vantoric.lock: not a regular "
                                "file), and a second game on it would go unnoticed; VANTORIC_SAVE_DIR may name another";
    EXPECT_EQ(said, refusal + "\n");
    EXPECT_FALSE(set);
    ASSERT_EQ(GetHeadlessControl()->MessageBoxTexts().size(), boxes + 1);
    EXPECT_EQ(GetHeadlessControl()->MessageBoxTexts().back(), refusal);
  } else {
    EXPECT_EQ(said, "");
    EXPECT_TRUE(set);
  }
  UnlockGameFolder();
  ASSERT_EQ(::chmod(closed.c_str(), 0700), 0);
}

// The headless runner keeps to its own folder: a run leaves the player's folder as it was (here,
// not there at all), whatever the variables name.
TEST(OldPlayerFiles, TheHeadlessRunnerNeverTouchesThePlayersFolder) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string xdg = root.path() + "/xdg";
  ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  ::setenv("VANTORIC_SAVE_DIR", (root.path() + "/saves").c_str(), 1);
  const support::RunResult run =
      support::RunHeadless({"--frames", "40", "--script", VANTORIC_SOURCE_DIR "/tests/scripts/new_game.txt"});
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("VANTORIC_SAVE_DIR");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(Exists(xdg));
  EXPECT_FALSE(Exists(root.path() + "/saves"));
}

}  // namespace
