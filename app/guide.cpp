#include "app/guide.h"

#include <algorithm>
#include <iterator>

#include "clock/services.h"
#include "engine/frame.h"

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

// The positions are those of the screens as the mission-1 walks of the suite press them.
constexpr GuideLeg kMissionWon[] = {
    {"a new company", SceneStart, kAnyProject, kSoon, R"(
3 move 390 452
4 ldown
5 lup                # the start screen: to the title
8 move 400 250
9 click 400 250      # the title: a new game
14 move 300 283
15 ldown
16 lup               # the company-name field
18 text Vantoric
19 key 13            # a name, and Enter
21 click 600 440     # OK
25 move 311 257
26 ldown
27 lup               # mission 1
29 click 600 440     # start
)"},
    {"up to the office", SceneStreetView, kAnyProject, kSoon, R"(
2 move 131 516
3 ldown
4 lup                # month starts and letters leave the speed alone
5 move 111 516
6 ldown
7 lup                # no statement at a month start
10 move 270 120
11 ldown
12 lup
14 ldown
15 lup               # the office door, pressed twice: in at once
)"},
    {"the goal note", SceneOffice, kAnyProject, kSoon, R"(
3 move 420 300
4 ldown
5 lup
)"},
    {"back from the goal note", SceneMissionGoal, kAnyProject, kSoon, R"(
3 rdown
4 rup
)"},
    {"the cupboard", SceneOffice, kAnyProject, kSoon, R"(
3 move 610 218
4 ldown
5 lup
)"},
    {"back from the cupboard", SceneCupboard, kAnyProject, kSoon, R"(
3 rdown
4 rup
)"},
    {"the market share", SceneOffice, kAnyProject, kSoon, R"(
3 move 436 197
4 ldown
5 lup
)"},
    {"back from the market share", SceneMarketShare, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup
)"},
    {"the personnel office", SceneOffice, kAnyProject, kSoon, R"(
3 move 704 265
4 ldown
5 lup
)"},
    {"back from the personnel office", ScenePersonnelOffice, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup
)"},
    {"a concept", SceneOffice, kAnyProject, kSoon, R"(
3 move 70 240
4 ldown
5 lup                # the game-ideas board: the concept editor
13 move 230 137
14 ldown
15 lup               # the title field
17 text Rocket Rally
18 key 13
23 move 499 165
24 ldown
25 lup               # the action genre from the palette
27 move 230 214
28 ldown
29 lup               # into the main genre's slot
33 move 560 439
34 ldown
35 lup               # confirm
43 move 687 439
44 ldown
45 lup               # the next page: the features
53 move 520 131
54 ldown
55 lup               # the code tab's menu screens
57 move 230 300
58 ldown
59 lup               # into the plan
63 move 513 111
64 ldown
65 lup               # the graphics tab
67 move 520 131
68 ldown
69 lup               # its first feature
71 move 230 300
72 ldown
73 lup               # into the plan
77 move 543 111
78 ldown
79 lup               # the sound tab
81 move 520 131
82 ldown
83 lup               # its first feature
85 move 230 300
86 ldown
87 lup               # into the plan
93 move 687 439
94 ldown
95 lup               # the next page: the licence and the sliders
97 move 186 165
98 ldown
99 lup               # the first slider one step up
101 move 235 305
102 ldown
103 lup              # the third slider two steps up
105 move 235 375
106 ldown
107 lup              # the fourth slider two steps up
109 move 687 439
110 ldown
111 lup              # the next page: the platform and the options
113 move 499 153
114 ldown
115 lup              # the four extras
117 move 539 153
118 ldown
119 lup
121 move 579 153
122 ldown
123 lup
125 move 619 153
126 ldown
127 lup
129 move 631 263
130 ldown
131 lup              # the most levels
133 move 139 175
134 ldown
135 lup              # the home computer
137 move 564 402
138 ldown
139 lup              # finish: the concept in hand
)"},
    {"along the street to the bank", SceneOffice, kAnyProject, kSoon, R"(
2 rdown
3 rup                # out of the office
6 move 799 300       # the pointer at the right edge: the street scrolls on
123 move 400 300
212 move 346 320
213 ldown
214 lup
216 ldown
217 lup              # the bank
)"},
    {"a loan", SceneBank, kAnyProject, kSoon, R"(
3 move 120 430
4 ldown
5 lup                # the loan desk
9 move 400 145
10 ldown
11 lup               # a loan
15 move 320 225
16 ldown
17 lup               # the smallest offer
21 move 400 405
22 ldown
23 lup               # taken
27 rdown
28 rup               # back in the hall
31 rdown
32 rup               # out into the street
)"},
    {"on to the job centre", SceneStreetView, kAnyProject, kSoon, R"(
3 move 799 300       # on to the street's far end
329 move 380 320
330 ldown
331 lup
333 ldown
334 lup              # the job centre
)"},
    {"staff hired", SceneJobCentre, kAnyProject, kSoon, R"(
3 move 440 280
4 ldown
5 lup                # the counter: the applicants
13 move 244 448
14 ldown
15 lup               # hire the programmer
19 move 496 293
20 ldown
21 lup               # yes
25 move 330 79
26 ldown
27 lup               # the artists
29 move 244 448
30 ldown
31 lup               # hire
35 move 496 293
36 ldown
37 lup               # yes
41 move 400 79
42 ldown
43 lup               # the musicians
45 move 244 448
46 ldown
47 lup               # hire
51 move 496 293
52 ldown
53 lup               # yes
59 rdown
60 rup               # the panel closed
)"},
    {"the market survey", SceneJobCentre, kAnyProject, kSoon, R"(
3 move 700 230
4 ldown
5 lup
)"},
    {"back from the market survey", SceneSurvey, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup
)"},
    {"out of the job centre", SceneJobCentre, kAnyProject, kSoon, R"(
3 rdown
4 rup
)"},
    {"back to the development room", SceneStreetView, kAnyProject, kSoon, R"(
4 move 0 300         # the pointer at the left edge: back to the company building
514 move 432 310
515 ldown
516 lup
518 ldown
519 lup              # the development room
)"},
    {"the project started", SceneDevelopment, kAnyProject, kSoon, R"(
13 move 540 330
14 ldown
15 lup               # the desk
19 move 400 220
20 ldown
21 lup               # the concept onto it
25 move 396 344
26 ldown
27 lup               # start: the staff panel
33 move 150 197
34 ldown
35 lup               # the plan's first block, the core
37 move 430 425
38 ldown
39 lup               # onto the programmer's schedule
41 move 120 197
42 ldown
43 lup               # the first block again: the menus
45 move 430 425
46 ldown
47 lup               # onto the programmer's schedule
51 move 557 118
52 ldown
53 lup               # the artists
55 move 120 197
56 ldown
57 lup               # the colours
59 move 430 425
60 ldown
61 lup               # onto the artist's schedule
65 move 640 118
66 ldown
67 lup               # the musicians
69 move 120 197
70 ldown
71 lup               # the beeps
73 move 430 425
74 ldown
75 lup               # onto the musician's schedule
83 rdown
84 rup               # the panel closed
87 move 666 180
88 ldown
89 lup               # the wall calendar
93 move 295 349
94 ldown
95 lup               # until done
99 move 406 391
100 ldown
101 lup              # start the work
105 rdown
106 rup              # the panel closed
109 move 712 304
110 ldown
111 lup              # the test PC: the testing room
117 rdown
118 rup              # back in the development room
123 move 440 579
124 ldown
125 lup              # fast
)"},
    {"the game finished", SceneDevelopment, ProjectFinished, kProjectDays, R"(
3 move 400 300
4 rdown
5 rup                # out into the street, the game left on the desk
)"},
    {"up to the personnel office", SceneStreetView, kAnyProject, kSoon, R"(
40 move 270 120
41 ldown
42 lup
44 ldown
45 lup               # the office door, pressed twice: in at once
)"},
    {"into the personnel office", SceneOffice, kAnyProject, kSoon, R"(
3 move 704 265
4 ldown
5 lup
)"},
    {"the staff dismissed", ScenePersonnelOffice, kAnyProject, kSoon, R"(
3 move 243 310
4 ldown
5 lup                # notice to the programmer
9 move 496 293
10 ldown
11 lup               # yes
15 move 330 79
16 ldown
17 lup               # the artists
19 move 243 310
20 ldown
21 lup               # notice
25 move 496 293
26 ldown
27 lup               # yes
31 move 400 79
32 ldown
33 lup               # the musicians
35 move 243 310
36 ldown
37 lup               # notice
41 move 496 293
42 ldown
43 lup               # yes
47 move 400 300
48 rdown
49 rup               # back in the office
)"},
    {"back down to the development room", SceneOffice, kAnyProject, kSoon, R"(
3 rdown
4 rup                # out of the office
40 move 432 310
41 ldown
42 lup
44 ldown
45 lup               # the development room
)"},
    {"the game taken off the desk", SceneDevelopment, ProjectFinished, kSoon, R"(
3 move 540 330
4 ldown
5 lup                # the desk
9 move 400 220
10 ldown
11 lup               # the finished game into the hand
13 move 396 344
14 ldown
15 lup               # the empty desk closed
19 rdown
20 rup               # out into the street
)"},
    {"out to the production hall", SceneStreetView, kAnyProject, kSoon, R"(
8 move 799 300       # the pointer at the right edge: the street scrolls to its end
476 move 700 320
477 ldown
478 lup
480 ldown
481 lup              # the production hall
)"},
    {"the game packed", SceneProductionHall, kAnyProject, kSoon, R"(
3 move 630 50
4 ldown
5 lup                # the packing table
9 move 330 260
10 ldown
11 lup               # the game into the box
13 move 754 216
14 ldown
15 lup               # an extra from the shelf
17 move 300 300
18 ldown
19 lup               # into the box
21 move 754 80
22 ldown
23 lup               # another extra
25 move 250 200
26 ldown
27 lup               # into the box
31 move 723 502
32 ldown
33 lup               # finish: the master in hand, back in the hall
)"},
    {"the warehouse", SceneProductionHall, kAnyProject, kSoon, R"(
3 move 730 420
4 ldown
5 lup
)"},
    {"back from the warehouse", SceneWarehouse, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup
)"},
    {"the machine room", SceneProductionHall, kAnyProject, kSoon, R"(
3 move 500 300
4 ldown
5 lup
)"},
    {"the line running", SceneMachines, kAnyProject, kSoon, R"(
3 move 503 41
4 ldown
5 lup                # the master into the first line: the product into the hand
9 move 474 127
10 ldown
11 lup               # the line's speed up
13 ldown
14 lup
16 ldown
17 lup
19 ldown
20 lup
22 ldown
23 lup               # to the top speed
27 move 44 163
28 ldown
173 lup              # the order's plus held down
179 move 100 246
180 ldown
181 lup              # switched on
185 rdown
186 rup              # back in the hall
)"},
    {"along the street to the game shop", SceneProductionHall, kAnyProject, kSoon, R"(
2 rdown
3 rup                # out into the street
8 move 0 300         # the pointer at the left edge: back towards the shop
208 move 400 300
282 move 230 320
283 ldown
284 lup
286 ldown
287 lup              # the game shop
)"},
    {"the charts", SceneGameShop, kAnyProject, kSoon, R"(
3 move 600 130
4 ldown
5 lup
)"},
    {"back from the charts", SceneCharts, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup
)"},
    {"the all-time charts", SceneGameShop, kAnyProject, kSoon, R"(
3 move 135 145
4 ldown
5 lup
)"},
    {"back from the all-time charts", SceneAllTimeCharts, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup
)"},
    {"the magazine", SceneGameShop, kAnyProject, kSoon, R"(
3 move 740 340
4 ldown
5 lup
)"},
    {"back from the magazine", SceneMagazine, kAnyProject, kSoon, R"(
3 move 400 300
4 rdown
5 rup
)"},
    {"the game on sale", SceneGameShop, kAnyProject, kSoon, R"(
3 move 250 420
4 ldown
5 lup                # the shelves: the assortment
9 move 140 360
10 ldown
11 lup               # the product onto the list: on sale
19 move 600 450
20 rdown
21 rup               # back on the shop floor
25 rdown
26 rup               # out into the street
)"},
    {"back to the bank", SceneStreetView, kAnyProject, kSoon, R"(
3 move 0 300         # the pointer at the left edge: to the bank
38 move 400 300
145 move 186 320
146 ldown
147 lup
149 ldown
150 lup              # the bank
)"},
    {"the loan paid back", SceneBank, kAnyProject, kSoon, R"(
3 move 120 430
4 ldown
5 lup                # the loan desk
9 move 400 187
10 ldown
11 lup               # repay
15 move 434 209
16 ldown
17 lup               # the amount up, a step of 5000 a press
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
41 lup               # the whole loan
45 move 405 405
46 ldown
47 lup               # paid
51 rdown
52 rup               # back in the hall
55 rdown
56 rup               # out into the street
)"},
    {"the sales waited for", SceneStreetView, kAnyProject, kSoon, R"(
3 move 400 300
5 move 440 579
6 ldown
7 lup                # fast again
11 move 400 300
)"},
    {"the end screen", SceneEnd, kAnyProject, kSalesToTheGoal, ""},
};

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

}  // namespace

std::span<const GuideLeg> KnownWay(GuideWay way) {
  return way == GuideWay::GameLost ? std::span<const GuideLeg>(kGameLost) : std::span<const GuideLeg>(kMissionWon);
}

const char* GuideWayName(GuideWay way) { return way == GuideWay::GameLost ? "lost" : "won"; }

bool ReadLegInput(const GuideLeg& leg, std::vector<std::pair<uint64_t, MSG>>* input, std::string* error) {
  input->clear();
  InputRecorder recorder;
  if (!ParseInputScript(leg.input, &recorder, error)) return false;
  *input = std::move(recorder.inputs);
  return true;
}

Guide::Guide(GuideWay way, size_t legs) : way_(KnownWay(way)), legs_(std::min(legs, way_.size())) {
  playing_ = legs_ > 0;
}

void Guide::See(uint64_t frame, const GuideView& view) {
  if (!playing_) return;
  if (!begun_) {
    if (frame <= endedAfter_) return;
    const GuideLeg& leg = way_[played_];
    if (view.scene == leg.scene && (leg.project == kAnyProject || view.projectState == leg.project)) {
      std::string error;
      if (!ReadLegInput(leg, &input_, &error)) {
        lost_ = &leg;
        playing_ = false;
        return;
      }
      begun_ = true;
      base_ = frame;
      queued_ = 0;
    } else if (++waited_ > leg.patience) {
      lost_ = &leg;
      playing_ = false;
      return;
    }
  }
  // The leg is played once its last input has run.
  if (begun_ && queued_ == input_.size() && (input_.empty() || frame >= base_ + input_.back().first)) {
    begun_ = false;
    waited_ = 0;
    endedAfter_ = frame;
    playing_ = ++played_ < legs_;
  }
}

void Guide::QueueFrame(uint64_t frame, HeadlessControl* control) {
  if (!playing_ || !begun_) return;
  while (queued_ < input_.size() && base_ + input_[queued_].first <= frame) {
    control->AddInput(frame, input_[queued_].second);
    ++queued_;
  }
}
