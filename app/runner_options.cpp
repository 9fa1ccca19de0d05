/*
 * Turns the command line of the headless runner into a RunnerOptions, driven by a table of option
 * names and small functions that store one argument each. ParseRunnerOptions walks the arguments,
 * looks each name up in the table and hands the following argument to its function. Errors are
 * gathered rather than ending the parse at the first bad value, so one run can report several.
 * Rules about which options go together are checked last, once the whole line has been read
 * without a new error.
 */
#include "app/runner_options.h"

#include <cstdlib>
#include <cstring>

namespace {

// Reads a decimal number above 0 and leaves *value alone when it returns false. It also serves for
// the day count of --days and the legs of --guide.
bool ParseFrameNumber(const std::string& text, uint64_t* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  // strtoull stops at the first character it cannot use, so "12x" leaves end on the x and is
  // refused. It also takes a minus sign and wraps, so "-1" would come out as 18446744073709551615
  // without the check of the first character.
  if (*end != '\0' || v == 0 || text[0] == '-') return false;
  *value = v;
  return true;
}

// "N=FILE": a frame number and a file name.
bool ParseFrameAndFile(const std::string& text, uint64_t* frame, std::string* file) {
  const size_t eq = text.find('=');
  // The split is at the first equals sign, so "5=a=b.png" gives frame 5 and the file "a=b.png".
  // "5=" is refused because no name follows.
  if (eq == std::string::npos || eq + 1 >= text.size()) return false;
  *file = text.substr(eq + 1);
  // The file is already set when the number turns out bad, so a caller must not use it after
  // false.
  return ParseFrameNumber(text.substr(0, eq), frame);
}

// Adds "N=FILE" to a list of actions after frames; false with the usage when it cannot be read.
bool AddFrameAndFile(const std::string& arg, std::vector<std::pair<uint64_t, std::string>>* list, const char* usage,
                     std::string* error) {
  uint64_t frame = 0;
  std::string file;
  if (!ParseFrameAndFile(arg, &frame, &file)) {
    *error = usage;
    return false;
  }
  // Entries stay in command-line order, not sorted by frame, and a frame may occur more than once.
  list->emplace_back(frame, file);
  return true;
}

// One row of the option table. The functions capture nothing, which is what lets the lambdas
// convert to plain function pointers.
struct Option {
  const char* name;
  // Takes the option's argument; false with a message when it cannot be used.
  bool (*apply)(const std::string& arg, RunnerOptions* options, std::string* error);
};

const Option kOptions[] = {
    {"--data",
     [](const std::string& arg, RunnerOptions* o, std::string*) {
       o->dataDir = arg;
       return true;
     }},
    {"--frames",
     [](const std::string& arg, RunnerOptions* o, std::string* error) {
       if (ParseFrameNumber(arg, &o->frames)) return true;
       *error = "--frames needs a frame count above 0";
       return false;
     }},
    {"--script",
     [](const std::string& arg, RunnerOptions* o, std::string*) {
       o->scripts.push_back(arg);
       return true;
     }},
    {"--shot", [](const std::string& arg, RunnerOptions* o,
                  std::string* error) { return AddFrameAndFile(arg, &o->shots, "--shot needs N=FILE.png", error); }},
    {"--dump-state",
     [](const std::string& arg, RunnerOptions* o, std::string* error) {
       return AddFrameAndFile(arg, &o->stateDumps, "--dump-state needs N=FILE", error);
     }},
    {"--sound-log",
     [](const std::string& arg, RunnerOptions* o, std::string*) {
       o->soundLog = arg;
       return true;
     }},
    {"--days",
     [](const std::string& arg, RunnerOptions* o, std::string* error) {
       uint64_t frame = 0;
       std::string count;
       uint64_t days = 0;
       // The count takes the file's place in the split: "100=3" gives frame 100 and the text "3",
       // which is then read as 3 days.
       if (!ParseFrameAndFile(arg, &frame, &count) || !ParseFrameNumber(count, &days)) {
         *error = "--days needs N=COUNT with a day count above 0";
         return false;
       }
       o->dayRuns.emplace_back(frame, days);
       return true;
     }},
    {"--monkey",
     [](const std::string& arg, RunnerOptions* o, std::string* error) {
       char* end = nullptr;
       // Not read with ParseFrameNumber, because 0 is a valid seed here.
       o->monkeySeed = std::strtoull(arg.c_str(), &end, 10);
       o->monkey = true;
       if (!arg.empty() && arg[0] != '-' && *end == '\0') return true;
       *error = "--monkey needs a seed (a whole number)";
       return false;
     }},
    {"--guide",
     [](const std::string& arg, RunnerOptions* o, std::string* error) {
       const size_t colon = arg.find(':');
       o->guideWay = arg.substr(0, colon);
       // Set back to 0 so that a later "--guide won" does not keep the legs of an earlier "--guide
       // won:3". As "won:0" and "won:" are refused, 0 can only mean that no count was given.
       o->guidedLegs = 0;
       if ((o->guideWay == "won" || o->guideWay == "lost") &&
           (colon == std::string::npos || ParseFrameNumber(arg.substr(colon + 1), &o->guidedLegs))) {
         return true;
       }
       *error = "--guide needs won or lost, and after a colon a count of legs above 0";
       return false;
     }},
};

// Written by hand apart from kOptions, so a new option needs its lines here as well.
constexpr char kUsage[] =
    "vantoric-headless [OPTION ARGUMENT]...: the game on the headless backend, on a virtual clock\n"
    "with scripted input.\n"
    "  --data DIR          working directory, used as it is (default: a temporary copy of the build's\n"
    "                      data folder's saves beside links to its pictures, sounds, texts and films,\n"
    "                      so that a run never touches the player's files)\n"
    "  --frames N          stop after N frames, exit 0\n"
    "  --script FILE       input events, one per line: FRAME EVENT ARGS (may be repeated)\n"
    "  --shot N=FILE.png   after frame N, write the screen as a PNG (may be repeated)\n"
    "  --dump-state N=FILE after frame N, write the whole game state in the format of save slot 1\n"
    "                      (may be repeated); the save folder is not touched\n"
    "  --sound-log FILE    write every operation on the sound buffers to FILE\n"
    "  --days N=COUNT      after frame N, run COUNT whole day changes of the game clock at once, or\n"
    "                      fewer once the game has left the town for game over or the end screen\n"
    "                      (may be repeated)\n"
    "  A shot, dump or day run asked for after a frame the run never reaches is an error.\n"
    "  --monkey SEED       soak: random but plausible input from the start screen on, for --frames N\n"
    "                      frames or forever, restarting the game whenever it quits; every save\n"
    "                      written must load back (only --data, --frames and --guide go with it);\n"
    "                      without --data it starts from a save folder holding only the town's figures\n"
    "  --guide WAY[:LEGS]  with --monkey: one sitting, in which a player who knows the way plays\n"
    "                      the known way WAY (won or lost), or its first LEGS legs, before the\n"
    "                      monkey plays on\n"
    "  --help              print this and run nothing\n"
    "It exits with 0 when the run ended as asked, with 1 when it reported a failure (one line each on\n"
    "stderr) and with 2 when an option or a script cannot be read.\n";

}  // namespace

const char* RunnerUsage() { return kUsage; }

std::vector<std::string> RunnerOptionNames() {
  std::vector<std::string> names;
  for (const Option& option : kOptions) names.push_back(option.name);
  // Added separately because --help takes no argument and so has no row in the table.
  names.push_back("--help");
  return names;
}

bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions* options,
                        std::vector<std::string>* errors) {
  // The caller's list may already hold errors; only those added from here on make the parse fail.
  const size_t before = errors->size();
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      options->help = true;
      continue;
    }
    const Option* option = nullptr;
    for (const Option& candidate : kOptions) {
      if (args[i] == candidate.name) option = &candidate;
    }
    if (!option) {
      // Only the unknown name is skipped, so a value after it is looked up as an option too:
      // "--foo 3" reports both "--foo" and "3".
      errors->push_back("unknown option " + args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      errors->push_back(args[i] + " needs an argument");
      break;
    }
    std::string error;
    // The next argument is taken whatever it looks like, so "--data --help" names a folder
    // "--help" and asks for no help.
    if (!option->apply(args[++i], options, &error)) errors->push_back(error);
  }
  // Checked after the loop so that the order of the options does not matter, and only when nothing
  // else failed, since a refused argument may leave options half set.
  if (errors->size() == before && options->monkey &&
      (!options->scripts.empty() || !options->shots.empty() || !options->stateDumps.empty() ||
       !options->dayRuns.empty() || !options->soundLog.empty())) {
    errors->push_back("--monkey takes only --data, --frames and --guide beside it");
  }
  if (errors->size() == before && !options->guideWay.empty() && !options->monkey) {
    errors->push_back("--guide goes only with --monkey");
  }
  return errors->size() == before;
}
