// The headless runner's options, read in the process: each faulty argument list is refused with its
// message, and good ones fill the options in their order.
#include "app/runner_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/drawing_support.h"

namespace {

// Every row parses into fresh options and a fresh error list, so an error from one row cannot
// satisfy the next. The rows that give several options still expect a single message, so a parser
// that adds a follow-on error fails the count.
TEST(RunnerOptions, FaultyArgumentsAreRefusedWithTheirMessage) {
  const struct {
    // Must hold at least one argument, since args[0] labels the row in a failure.
    std::vector<std::string> args;
    const char* message;
  } kCases[] = {
      {{"--frames", "0"}, "--frames needs a frame count above 0"},
      {{"--frames", "-3"}, "--frames needs a frame count above 0"},
      {{"--frames", "12x"}, "--frames needs a frame count above 0"},
      {{"--shot", "nonsense"}, "--shot needs N=FILE.png"},
      {{"--shot", "0=a.png"}, "--shot needs N=FILE.png"},
      {{"--shot", "4="}, "--shot needs N=FILE.png"},
      {{"--dump-state", "x=a.dat"}, "--dump-state needs N=FILE"},
      {{"--days", "3=0"}, "--days needs N=COUNT with a day count above 0"},
      {{"--days", "3"}, "--days needs N=COUNT with a day count above 0"},
      {{"--monkey", "-1"}, "--monkey needs a seed (a whole number)"},
      {{"--monkey", "seven"}, "--monkey needs a seed (a whole number)"},
      {{"--monkey", "7", "--shot", "3=a.png"}, "--monkey takes only --data, --frames and --guide beside it"},
      {{"--monkey", "7", "--days", "3=1"}, "--monkey takes only --data, --frames and --guide beside it"},
      {{"--monkey", "7", "--guide", "won:0"}, "--guide needs won or lost, and after a colon a count of legs above 0"},
      {{"--monkey", "7", "--guide", "lost:"}, "--guide needs won or lost, and after a colon a count of legs above 0"},
      {{"--monkey", "7", "--guide", "12"}, "--guide needs won or lost, and after a colon a count of legs above 0"},
      {{"--monkey", "7", "--guide", "tied:3"}, "--guide needs won or lost, and after a colon a count of legs above 0"},
      {{"--guide", "won", "--frames", "100"}, "--guide goes only with --monkey"},
      {{"--no-such-option"}, "unknown option --no-such-option"},
      {{"--data"}, "--data needs an argument"},
  };
  for (const auto& c : kCases) {
    RunnerOptions options;
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseRunnerOptions(c.args, &options, &errors)) << c.args[0];
    // Stops the test on a wrong count, because errors[0] on the next line needs an element to
    // read.
    ASSERT_EQ(errors.size(), 1u) << c.args[0];
    EXPECT_EQ(errors[0], c.message);
  }
}

// --help takes no argument, alone or among others, and the usage it prints names every option the
// runner takes.
TEST(RunnerOptions, HelpNamesEveryOption) {
  // The first list spells out its type so that the loop's element type can be deduced; the bare
  // braces after it convert to that type.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--frames", "3", "-h"}, {"--help", "--data", "d"}}) {
    RunnerOptions options;
    std::vector<std::string> errors;
    // A request for help counts as a successful parse, so a caller learns of it from the help flag
    // and not from the result.
    EXPECT_TRUE(ParseRunnerOptions(args, &options, &errors)) << args[0];
    EXPECT_TRUE(options.help) << args[0];
  }
  // The counter-check: a parser that set help on every list would pass the loop above but fail
  // here.
  RunnerOptions plain;
  std::vector<std::string> errors;
  ASSERT_TRUE(ParseRunnerOptions({"--frames", "3"}, &plain, &errors));
  EXPECT_FALSE(plain.help);
  const std::string usage = RunnerUsage();
  // The spaces around the name make it match as a whole entry: without the trailing one, a longer
  // option beginning with the same letters would do.
  for (const std::string& name : RunnerOptionNames())
    EXPECT_NE(usage.find("  " + name + " "), std::string::npos) << name;
}

TEST(RunnerOptions, EveryFaultIsNamed) {
  RunnerOptions options;
  std::vector<std::string> errors;
  // Parsing goes on after a fault. The unknown --what must not swallow --frames, and the refused 0
  // still counts as the value of --frames, or it would be reported as an unknown option itself.
  EXPECT_FALSE(ParseRunnerOptions({"--what", "--frames", "0", "--shot", "x"}, &options, &errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"unknown option --what", "--frames needs a frame count above 0",
                                              "--shot needs N=FILE.png"}));
}

TEST(RunnerOptions, GoodArgumentsFillTheOptionsInTheirOrder) {
  RunnerOptions options;
  std::vector<std::string> errors;
  // The streamed errors[0] is evaluated only when the parse fails, so the empty list of a success
  // is never indexed.
  ASSERT_TRUE(ParseRunnerOptions(
      {"--data", "d", "--frames", "30", "--script", "a.txt", "--script", "b.txt", "--shot", "5=one.png", "--shot",
       "9=two.png", "--dump-state", "7=s.dat", "--days", "3=366", "--sound-log", "log.txt"},
      &options, &errors))
      << errors[0];
  EXPECT_EQ(options.dataDir, "d");
  EXPECT_EQ(options.frames, 30u);
  // A repeated option adds to its list and does not replace the earlier value.
  EXPECT_EQ(options.scripts, (std::vector<std::string>{"a.txt", "b.txt"}));
  ASSERT_EQ(options.shots.size(), 2u);
  EXPECT_EQ(options.shots[0], (std::pair<uint64_t, std::string>{5, "one.png"}));
  EXPECT_EQ(options.shots[1], (std::pair<uint64_t, std::string>{9, "two.png"}));
  ASSERT_EQ(options.stateDumps.size(), 1u);
  EXPECT_EQ(options.stateDumps[0], (std::pair<uint64_t, std::string>{7, "s.dat"}));
  ASSERT_EQ(options.dayRuns.size(), 1u);
  EXPECT_EQ(options.dayRuns[0], (std::pair<uint64_t, uint64_t>{3, 366}));
  EXPECT_EQ(options.soundLog, "log.txt");
  EXPECT_FALSE(options.monkey);

  RunnerOptions soak;
  ASSERT_TRUE(ParseRunnerOptions({"--monkey", "42", "--frames", "100", "--data", "d"}, &soak, &errors));
  EXPECT_TRUE(soak.monkey);
  EXPECT_EQ(soak.monkeySeed, 42u);
  EXPECT_EQ(soak.frames, 100u);
  // An empty way stands for a run without --guide.
  EXPECT_EQ(soak.guideWay, "");
  RunnerOptions guided;
  // --guide comes before --monkey here, so the rule that it goes only with --monkey cannot be
  // decided at the moment --guide is read.
  ASSERT_TRUE(ParseRunnerOptions({"--guide", "lost:12", "--monkey", "3"}, &guided, &errors));
  EXPECT_EQ(guided.guideWay, "lost");
  EXPECT_EQ(guided.guidedLegs, 12u);
  // Parses into the same options, which still hold lost and 12, so the 0 below shows that a guide
  // without a count resets the legs. As won:0 is refused, 0 can only mean that no count was given.
  ASSERT_TRUE(ParseRunnerOptions({"--monkey", "3", "--guide", "won"}, &guided, &errors));
  EXPECT_EQ(guided.guideWay, "won");
  EXPECT_EQ(guided.guidedLegs, 0u);
}

// A script with a line that cannot be read is refused naming the line.
TEST(RunnerOptions, ScriptLineThatCannotBeReadIsNamed) {
  support::TempFolder dir;
  // The move has both its numbers and the click only one, so the first line is read and the error
  // must count lines from 1 to name the second.
  dir.Write("bad.txt", "2 move 3 4\n5 click 10\n");
  InputRecorder recorder;
  std::string error;
  EXPECT_FALSE(LoadInputScript(dir.path() + "/bad.txt", &recorder, &error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
