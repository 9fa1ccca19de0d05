/*
 * Plays a known way through the game by scripted input, leg by leg. The lost way is a table here;
 * the won way is read from the embedded walks on first use, cut into legs at their header lines,
 * and kept for the rest of the run. After a frame, See compares what the game shows with the leg
 * that is due and starts its input once scene and project state match. QueueFrame then hands over
 * the inputs that have come due, and See closes the leg after the last one.
 */
#include "app/guide.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>

#include "clock/uses_from_above.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"

namespace {

// The scene shows within a few frames of the input that leads to it.
constexpr uint32_t kSoon = 300;
// The project runs its days at the fast speed: about a hundred frames a day, for a few months.
constexpr uint32_t kProjectDays = 40000;
// A month passes at the fast speed in about three thousand frames.
constexpr uint32_t kMonthAtTheFastSpeed = 8000;
// The sales of the shop bring the money to the goal within the year.
constexpr uint32_t kSalesToTheGoal = 80000;
constexpr int32_t kAnyProject = -1;

// The way lost. (The way won is read from the mission-1 walks: see MissionWonWay below.) The
// positions are those of the screens as the walks of the suite press them.
constexpr GuideLeg kGameLost[] = {
    {"the logo film", SceneStart, kAnyProject, kSoon, R"(
3 click 390 482      # the start screen's film button
45 key 32            # Space: on to the title
)"},
    {"a new company", SceneTitle, kAnyProject, kSoon, R"(
5 move 400 250
6 click 400 250      # a new game
11 move 300 283
12 ldown
13 lup               # the company-name field
15 text Vantoric
16 key 13            # a name, and Enter
18 click 600 440     # OK
22 move 311 257
23 ldown
24 lup               # mission 1
26 click 600 440     # start
)"},
    {"along the street to the bank", SceneStreetView, kAnyProject, kSoon, R"(
4 move 799 300       # the pointer on the right edge scrolls the street
64 move 660 320
99 ldown
100 lup
102 ldown
103 lup              # the bank's door, pressed twice: into the bank
)"},
    {"the largest loan locked in a deposit", SceneBank, kAnyProject, kSoon, R"(
5 move 120 440
6 ldown
7 lup                # the loan desk
10 move 400 145
11 ldown
12 lup               # take a loan
15 move 320 285
16 ldown
17 lup               # the largest offer
20 move 400 405
21 ldown
22 lup               # take it
25 move 400 225
26 ldown
27 lup               # back to the hall
30 move 430 320
31 ldown
32 lup               # the investment desk
35 move 400 185
36 ldown
37 lup               # fixed deposit A: $100,000 for three months
40 move 534 150
41 ldown
42 lup
43 ldown
44 lup
45 ldown
46 lup
47 ldown
48 lup               # four steps more: $500,000
55 move 400 405
56 ldown
57 lup               # invest
60 rdown
61 rup               # back to the investment desk
65 rdown
66 rup               # and out of the bank
)"},
    {"on to the licence auction", SceneStreetView, kAnyProject, kSoon, R"(
7 move 799 300       # on along the street
217 move 540 320
257 ldown
258 lup
260 ldown
261 lup              # the auction house's door, pressed twice
)"},
    {"a licence bid beyond the money", SceneLicenceAuction, kAnyProject, kSoon, R"(
4 move 400 300
5 ldown
6 lup                # the bidding board
9 move 150 470       # the bid button: the minimum price, then 5,000 more a press
10 ldown
11 lup
13 ldown
14 lup
16 ldown
17 lup
19 ldown
20 lup
22 ldown
23 lup
25 ldown
26 lup
28 ldown
29 lup
31 ldown
32 lup
34 ldown
35 lup
37 ldown
38 lup
40 ldown
41 lup
43 ldown
44 lup
46 ldown
47 lup
49 ldown
50 lup
52 ldown
53 lup               # $130,000
59 rdown
60 rup               # back to the hall
64 rdown
65 rup               # out into the street
)"},
    {"next door to the sabotage shop", SceneStreetView, kAnyProject, kSoon, R"(
30 move 700 320
31 ldown
32 lup
34 ldown
35 lup               # its door, pressed twice
)"},
    {"out of the sabotage shop", SceneSabotage, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup                # out into the street
)"},
    {"the month start waited for", SceneStreetView, kAnyProject, kSoon, R"(
3 move 131 516
4 ldown
5 lup                # month starts and letters leave the speed alone
7 move 440 579
8 ldown
9 lup                # fast
13 move 400 300
)"},
    {"the game-over screen", SceneGameOver, kAnyProject, kMonthAtTheFastSpeed, R"(
3 rdown
4 rup                # back to the title
)"},
};

// How long a leg of a walk waits for its scene, as its header names it.
constexpr struct {
  const char* word;
  uint32_t patience;
} kWaits[] = {{"soon", kSoon}, {"project", kProjectDays}, {"month", kMonthAtTheFastSpeed}, {"sales", kSalesToTheGoal}};

// A leg's header without its word "#leg AFTER" or "#aside": "WAIT SCENE[, finished]: NAME".
bool ReadLegHeader(const std::string& header, GuideLeg* leg, std::string* name, std::string* error) {
  // From "month SCENE, finished: A: b" this takes a patience of 8000, the scene SCENE, the state
  // ProjectFinished and the name "A: b". The first colon divides, so a name may hold more of them.
  std::istringstream words(header);
  std::string wait;
  words >> wait;
  const auto* patience =
      std::find_if(std::begin(kWaits), std::end(kWaits), [&](const auto& w) { return wait == w.word; });
  if (patience == std::end(kWaits)) return *error = "needs WAIT: soon, project, month or sales", false;
  std::string rest;
  std::getline(words, rest);
  const size_t colon = rest.find(':');
  if (colon == std::string::npos) return *error = "needs SCENE: NAME", false;
  std::string scene = rest.substr(0, colon);
  // A rest of blanks alone gives npos, and erase then empties the string; the name is treated the
  // same way and an empty one is refused below. Blanks before the colon stay and count in the
  // comparison.
  scene.erase(0, scene.find_first_not_of(' '));
  *name = rest.substr(colon + 1);
  name->erase(0, name->find_first_not_of(' '));
  constexpr std::string_view kFinished = ", finished";
  leg->project = kAnyProject;
  // Strictly longer than the suffix, so that the subtraction cannot wrap and some scene name is
  // left over.
  if (scene.size() > kFinished.size() &&
      scene.compare(scene.size() - kFinished.size(), kFinished.size(), kFinished) == 0) {
    scene.resize(scene.size() - kFinished.size());
    leg->project = ProjectFinished;
  }
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  const SceneRow* row = std::find_if(rows, rows + count, [&](const SceneRow& r) { return scene == r.name; });
  if (row == rows + count) return *error = "no scene is named \"" + scene + "\"", false;
  if (name->empty()) return *error = "needs a NAME", false;
  // Set after the last check: on failure the leg is half filled, and the caller drops it.
  leg->scene = row->id;
  leg->patience = patience->patience;
  return true;
}

// The won way as its walks hold it, read once.
struct WayOfTheWalks {
  std::vector<GuideLeg> legs;
  // A deque, since push_back leaves its elements where they are; a growing vector would move the
  // strings and leave the legs' pointers dangling.
  std::deque<std::string> texts;  // the legs' names and inputs, which they point into
  std::string error;
};

const WayOfTheWalks& MissionWonWay() {
  static const WayOfTheWalks way = [] {
    WayOfTheWalks read;
    read.error =
        ReadWalkLegs(std::span<const GuideWalk>(kMissionWonWalks, kMissionWonWalkCount), &read.legs, &read.texts);
    // Legs read before the fault are dropped. With none, a Guide on this way is finished at once,
    // and the error stays for MissionWonWayFault.
    if (!read.error.empty()) read.legs.clear();
    // Returning may move the deque but does not copy it, so the strings keep their addresses and
    // the legs' pointers still hold.
    return read;
  }();
  return way;
}

}  // namespace

// Names are pointed to as soon as a header is read, inputs after the last line, since they grow
// line by line. `texts` is added to, not cleared, and has to outlive the legs. After a fault
// `legs` still holds those read so far, with null inputs, so the caller must not play them.
std::string ReadWalkLegs(std::span<const GuideWalk> walks, std::vector<GuideLeg>* legs,
                         std::deque<std::string>* texts) {
  legs->clear();
  // inputs[i] belongs to (*legs)[i]: both grow together where a header is accepted.
  std::vector<std::string> inputs;
  for (const GuideWalk& walk : walks) {
    std::istringstream lines(walk.text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      // The blank is part of the mark: a line starting "#legs" is an ordinary one.
      const bool leg = line.rfind("#leg ", 0) == 0, aside = line.rfind("#aside ", 0) == 0;
      if (!leg && !aside) {
        // Lines before the first header belong to no leg and are dropped. `inputs` spans the
        // walks, so the top of a second walk continues the last leg of the first.
        if (!inputs.empty()) inputs.back() += line + "\n";
        continue;
      }
      std::istringstream words(line);
      std::string word, after;
      words >> word;
      if (leg) words >> after;
      std::string header, name, error;
      std::getline(words, header);
      GuideLeg read{};
      // AFTER is checked for its characters and not used further, since the guide waits for the
      // scene instead. An aside leaves it empty, which passes.
      if ((leg && after.find_first_not_of("-0123456789") != std::string::npos) || after == "-") {
        error = "needs AFTER, a number";
      } else if (ReadLegHeader(header, &read, &name, &error)) {
        legs->push_back(read);
        texts->push_back(name);
        legs->back().name = texts->back().c_str();
        inputs.emplace_back();
        continue;
      }
      return std::string(walk.file) + ":" + std::to_string(number) + ": " + error;
    }
  }
  // The inputs are complete now, so their addresses can be taken. For two legs `texts` gains name
  // 0, name 1, input 0, input 1.
  for (size_t i = 0; i < legs->size(); ++i) {
    texts->push_back(std::move(inputs[i]));
    (*legs)[i].input = texts->back().c_str();
  }
  // An empty string means success, so walks without a header need a fault of their own.
  return legs->empty() ? "no legs" : "";
}

// Both spans view storage that lasts as long as the program, so a Guide can keep one.
std::span<const GuideLeg> KnownWay(GuideWay way) {
  return way == GuideWay::GameLost ? std::span<const GuideLeg>(kGameLost)
                                   : std::span<const GuideLeg>(MissionWonWay().legs);
}

const std::string& MissionWonWayFault() { return MissionWonWay().error; }

const char* GuideWayName(GuideWay way) { return way == GuideWay::GameLost ? "lost" : "won"; }

// The script goes into a recorder of its own, not the running game's control, so its frames stay
// relative and Guide adds the base frame. On failure `input` is left empty.
bool ReadLegInput(const GuideLeg& leg, std::vector<std::pair<uint64_t, MSG>>* input, std::string* error) {
  input->clear();
  InputRecorder recorder;
  if (!ParseInputScript(leg.input, &recorder, error)) return false;
  *input = std::move(recorder.inputs);
  return true;
}

// way_ is declared before legs_ and so is set first, which the clamp relies on. Asking for 20 legs
// of the lost way gives its 10; zero legs end the play before it starts.
Guide::Guide(GuideWay way, size_t legs) : way_(KnownWay(way)), legs_(std::min(legs, way_.size())) {
  playing_ = legs_ > 0;
}

// Say a scene shows after frame 200 and its inputs stand at 3 and 45: they are due in frames 203
// and 245, See(245) closes the leg, and the next scene is looked for from 246.
void Guide::See(uint64_t frame, const GuideView& view) {
  if (!playing_) return;
  if (!begun_) {
    // endedAfter_ starts at 0, so the view after frame 0 is passed over too.
    if (frame <= endedAfter_) return;
    const GuideLeg& leg = way_[played_];
    if (view.scene == leg.scene && (leg.project == kAnyProject || view.projectState == leg.project)) {
      std::string error;
      if (!ReadLegInput(leg, &input_, &error)) {
        // A script that cannot be parsed ends the play as a missed scene does, and LostAt names
        // the leg.
        lost_ = &leg;
        playing_ = false;
        return;
      }
      begun_ = true;
      base_ = frame;
      queued_ = 0;
    } else if (++waited_ > leg.patience) {
      // With a patience of 300, the 301st view that does not match gives the leg up.
      lost_ = &leg;
      playing_ = false;
      return;
    }
  }
  // The leg is played once its last input has run.
  if (begun_ && queued_ == input_.size() && (input_.empty() || frame >= base_ + input_.back().first)) {
    // A leg without input gets here in the same call that began it.
    begun_ = false;
    waited_ = 0;
    endedAfter_ = frame;
    playing_ = ++played_ < legs_;
  }
}

void Guide::QueueFrame(uint64_t frame, HeadlessControl* control) {
  if (!playing_ || !begun_) return;
  // Stops at the first input not yet due, so the inputs have to be in order of frame. One at 0,
  // whose base frame has already run, is still taken and gets the current frame.
  while (queued_ < input_.size() && base_ + input_[queued_].first <= frame) {
    control->AddInput(frame, input_[queued_].second);
    ++queued_;
  }
}
