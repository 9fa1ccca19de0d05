// The commit rule (scripts/commit-msg) on a table of messages, and its install into a clone's hooks
// (scripts/install-hooks, which scripts/setup-deps runs), each in a throwaway clone of its own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>

#include "tests/support/test_support.h"

namespace {

const std::string kRule = VANTORIC_SOURCE_DIR "/scripts/commit-msg";
const std::string kInstall = VANTORIC_SOURCE_DIR "/scripts/install-hooks";

struct Message {
  const char* text;
  bool accepted;
};

// A subject of `length` characters: "state: " and as many x.
std::string SubjectOf(size_t length) { return "state: " + std::string(length - 7, 'x'); }

TEST(CommitRule, TakesTaggedShortSubjectsAndGitsOwnOnly) {
  const std::string at72 = SubjectOf(72);
  const std::string at73 = SubjectOf(73);
  // 72 characters, one of them two bytes long.
  const std::string wide72 = "docs: \xc3\xa9" + std::string(65, 'x');
  const Message cases[] = {
      {"bank: a loan is paid back on its day\n", true},
      {"state: the save keeps its size\n\nThe body says the rest, at any length it needs to say it.\n", true},
      {"dev-room_2: a tag of digits, - and _\n", true},
      {at72.c_str(), true},
      {wide72.c_str(), true},
      {at73.c_str(), false},
      {"Staff day keeps its own counter so every employee is paid\n", false},
      {"Bank: a capital in the tag\n", false},
      {"bank:no space after the tag\n", false},
      {"bank loan: two words as the tag\n", false},
      {"bank: \n", false},
      {"bank: a space at the end \n", false},
      {"bank: the subject\ngoes on in a second line\n", false},
      // What git's editor leaves: comments, and the diff below the scissors line.
      {"\n# Please enter the commit message\nscripts: a rule\n\n# -------- >8 --------\ndiff --git a b\n", true},
      {"# only\nA comment before an untagged subject\n", false},
      // The subjects git writes itself, at any length.
      {"Merge branch 't50'\n", true},
      {"Merge remote-tracking branch 'origin/main' into a branch whose name runs on and on and on\n", true},
      {"Revert \"Staff day keeps its own counter so every employee is paid, and more besides\"\n", true},
      {"Reapply \"bank: a loan is paid back on its day\"\n", true},
      {"fixup! bank: a loan is paid back on its day\n", true},
      {"squash! bank: a loan is paid back on its day\n", true},
      {"amend! bank: a loan is paid back on its day\n", true},
  };
  const support::TempFolder folder{support::FilesOnly{}};
  const std::string file = folder.path() + "/COMMIT_EDITMSG";
  for (const Message& m : cases) {
    support::WriteFile(file, m.text);
    const support::RunResult run = support::RunProgram(kRule, {file});
    EXPECT_EQ(run.exitCode, m.accepted ? 0 : 1) << m.text << run.errors;
    if (!m.accepted) {
      EXPECT_NE(run.errors.find("commit-msg: "), std::string::npos) << m.text;
    }
  }
}

// Runs a shell command in `dir`; its exit code, its output in `output`.
int Shell(const std::string& dir, const std::string& command, std::string* output = nullptr) {
  const support::RunResult run = support::RunProgram("/bin/sh", {"-c", "cd '" + dir + "' && " + command});
  if (output) *output = run.output + run.errors;
  return run.exitCode;
}

// A throwaway clone: a git checkout holding the two scripts, with an identity of its own.
std::string MakeClone(const support::TempFolder& folder, const std::string& name) {
  const std::string dir = folder.path() + "/" + name;
  std::string out;
  EXPECT_EQ(Shell(folder.path(),
                  "git init -q '" + name + "' && cd '" + name +
                      "' && git config user.name Test && git config user.email test@example.org"
                      " && git config commit.gpgsign false && mkdir scripts && cp '" +
                      kRule + "' '" + kInstall + "' scripts/",
                  &out),
            0)
      << out;
  return dir;
}

TEST(CommitRule, SetUpInstallsTheHookThatRefusesAnUntaggedCommit) {
  const support::TempFolder folder{support::FilesOnly{}};
  const std::string clone = MakeClone(folder, "clone");
  std::string out;
  ASSERT_EQ(Shell(clone, "scripts/install-hooks", &out), 0) << out;
  EXPECT_EQ(Shell(clone, "test -x \"$(git rev-parse --git-path hooks)/commit-msg\""), 0);
  // Again: the hook is there already and stays.
  ASSERT_EQ(Shell(clone, "scripts/install-hooks", &out), 0) << out;

  EXPECT_NE(Shell(clone, "git commit -q --allow-empty -m 'A subject without its tag'", &out), 0) << out;
  EXPECT_NE(out.find("needs a tag"), std::string::npos) << out;
  EXPECT_EQ(Shell(clone, "git commit -q --allow-empty -m 'scripts: a tagged subject'", &out), 0) << out;
  EXPECT_EQ(Shell(clone, "git log --format=%s", &out), 0);
  EXPECT_EQ(out, "scripts: a tagged subject\n");
}

TEST(CommitRule, SetUpLeavesAnotherHookAndAFolderOutsideGitAlone) {
  const support::TempFolder folder{support::FilesOnly{}};
  const std::string clone = MakeClone(folder, "clone");
  std::string out;
  const std::string ownHook = "#!/bin/sh\nexit 0\n";
  ASSERT_EQ(Shell(clone, "mkdir -p \"$(git rev-parse --git-path hooks)\""), 0);
  support::WriteFile(clone + "/.git/hooks/commit-msg", ownHook);
  ASSERT_EQ(chmod((clone + "/.git/hooks/commit-msg").c_str(), 0755), 0);
  EXPECT_EQ(Shell(clone, "scripts/install-hooks", &out), 0) << out;
  EXPECT_EQ(support::ReadFile(clone + "/.git/hooks/commit-msg"), ownHook);
  EXPECT_NE(out.find("left as it is"), std::string::npos) << out;

  // An unpacked tarball (no .git), even one unpacked inside another checkout: nothing installed,
  // no failure, and the other checkout's hooks untouched.
  const std::string tarball = clone + "/unpacked";
  ASSERT_EQ(Shell(clone, "mkdir -p unpacked/scripts && cp scripts/* unpacked/scripts/ && rm .git/hooks/commit-msg"), 0);
  EXPECT_EQ(Shell(tarball, "scripts/install-hooks", &out), 0) << out;
  EXPECT_NE(Shell(clone, "test -e .git/hooks/commit-msg"), 0);
  const std::string alone = folder.path() + "/alone";
  ASSERT_EQ(Shell(folder.path(), "mkdir -p alone/scripts && cp '" + kInstall + "' alone/scripts/"), 0);
  EXPECT_EQ(Shell(alone, "GIT_CEILING_DIRECTORIES='" + folder.path() + "' scripts/install-hooks", &out), 0) << out;
  EXPECT_NE(Shell(alone, "test -e .git"), 0);
}

}  // namespace
