#pragma once

// The headless runner's options (RunnerUsage says what each does).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#ifndef VANTORIC_DEFAULT_DATA_DIR
#define VANTORIC_DEFAULT_DATA_DIR "data"
#endif

struct RunnerOptions {
  std::string dataDir;  // empty: a scratch copy of the default data folder
  std::vector<std::string> scripts;
  std::vector<std::pair<uint64_t, std::string>> shots;
  std::vector<std::pair<uint64_t, std::string>> stateDumps;
  std::vector<std::pair<uint64_t, uint64_t>> dayRuns;
  uint64_t frames = 0;
  std::string soundLog;
  bool monkey = false;
  uint64_t monkeySeed = 0;
  // --guide WAY[:LEGS]: the way ("won" or "lost", empty when not asked for) and its legs (0: all).
  std::string guideWay;
  uint64_t guidedLegs = 0;
  // --help (or -h): the usage is printed and nothing is run.
  bool help = false;
};

// What the runner prints for --help: every option with its argument and what it does.
const char* RunnerUsage();
// The options the runner takes, as they are spelled.
std::vector<std::string> RunnerOptionNames();

// Takes the runner's arguments (without the program's name) into `options`; false with one message
// a fault in `errors` when any cannot be used: an unknown option, an option without its argument,
// (--help takes none)
// an argument that does not fit, --monkey with other options than --data, --frames and --guide, or
// --guide without --monkey.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions* options, std::vector<std::string>* errors);
