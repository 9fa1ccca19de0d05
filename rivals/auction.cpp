// The licence auction house: the hall, and over it the panel of the month's licence with its name,
// stars and minimum price, the three bids with the leader's mark and the player's bid button.
#include <cstdint>

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/hints.h"
#include "generated/text_lines/sonstiges.h"
#include "rivals/auction_days.h"
#include "rivals/licence_info.h"
#include "rivals/rivals.h"
#include "state/records.h"

namespace {

constexpr int32_t kAuctionDoorRoute = 31;
constexpr int32_t kHallHint = kLineHintAuctionHall;

enum AuctionPicture : int32_t {
  kHall,
  kPanel,
  kPlayerLeads,
  kRival1Leads,
  kRival2Leads,
  kRaiseHighlight,
  kFirstBidHighlight,
  kStar,
};
constexpr SceneSheet kAuctionSheets[] = {
    {SurfaceSceneBackground, "Grafik\\versteigerung2.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\versteigerung b1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\versteigerung.bmp", kNoColorKey},
};
constexpr SheetRegion kAuctionRegions[] = {
    {kHall, "auction hall", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kPanel, "auction panel", SurfaceSceneExtra, {0, 0, 800, 600}, BlitOpaque},
    {kPlayerLeads, "player's leader mark", SurfaceSceneButtons, {0, 0, 47, 57}, BlitKeyed},
    {kRival1Leads, "first rival's leader mark", SurfaceSceneButtons, {49, 0, 91, 47}, BlitKeyed},
    {kRival2Leads, "second rival's leader mark", SurfaceSceneButtons, {93, 0, 135, 49}, BlitKeyed},
    {kRaiseHighlight, "raise bid highlight", SurfaceSceneButtons, {141, 5, 230, 20}, BlitOpaque},
    {kFirstBidHighlight, "first bid highlight", SurfaceSceneButtons, {141, 32, 230, 47}, BlitOpaque},
    {kStar, "licence star", SurfaceCommon, {110, 194, 127, 210}, BlitKeyed},
};
static_assert(RegionsInOrder(kAuctionRegions));

void Draw(AuctionPicture picture, int32_t x, int32_t y) { DrawRegion(kAuctionRegions[picture], x, y); }

// The hall opens the panel anywhere from (0, 0) to (800, 501), both edges included.
constexpr HitArea kHallArea{XRange{-1, 800}, YRange{-1, 501}};
constexpr HitArea kBidButton{XRange{62, 253}, YRange{453, 488}};
constexpr PictureControl kAuctionControls[] = {
    {"the auction's bid button", &kAuctionRegions[kPanel], 0, 0, kBidButton, true},
};

// Where each bidder's mark goes: the player, rival 1, rival 2.
struct LeaderMark {
  AuctionPicture picture;
  int32_t x, y;
};
constexpr LeaderMark kLeaderMarks[3] = {{kPlayerLeads, 205, 398}, {kRival1Leads, 450, 408}, {kRival2Leads, 690, 406}};
// The bids and the minimum price are money ("$60,000"), each written from the left of its box.
constexpr int32_t kBidX[3] = {71, 311, 552};
constexpr int32_t kMinimumPriceX = 346;
constexpr int32_t kBidY = 465;

constexpr const char* kMiscTextFile = "text\\sonstiges.txt";
constexpr int32_t kFirstLabelLine = kLineAuctionFirstLabel;
struct Spot {
  int32_t x, y;
};
constexpr Spot kLabels[4] = {{241, 166}, {241, 188}, {241, 211}, {346, 254}};

// The bidder whose bid lies strictly above both others: 0 the player, 1 and 2 the rivals; -1 when
// nobody leads (nobody has bid).
int32_t Leader() {
  for (int32_t b = 0; b < 3; ++b) {
    const int32_t bid = g_auctionBids[b];
    if (bid > g_auctionBids[(b + 1) % 3] && bid > g_auctionBids[(b + 2) % 3]) return b;
  }
  return -1;
}

void DrawLabelsAndLicence(TextBlock& text) {
  char lines[4][kTextLineBytes];
  OpenTextFile(kMiscTextFile);
  SkipTextLines(kFirstLabelLine);
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  for (int i = 0; i < 4; ++i) text.Line(kLabels[i].x, kLabels[i].y, lines[i]);
  const LicenceInfo* licence = FindLicence(g_auctionLicence);
  if (!licence) return;
  g_licencePrice = licence->minimumPrice;
  char name[kTextLineBytes], second[kTextLineBytes];
  OpenTextFile("text\\lizenzen.txt");
  SkipTextLines(licence->nameLine);
  ReadTextLine(name);
  ReadTextLine(second);
  CloseTextFile();
  text.Line(332, 166, name);
  text.Line(332, 211, second);
}

// The bid button's tab, lit while the pointer is on the button, with its words centred on it: the
// raise by the rule's step ("Raise +$5,000") while the player has a bid, else the opening bid.
constexpr int32_t kTabX = 120, kTabY = 440, kTabWidth = 89;
constexpr COLORREF kBidTabInk = Rgb(42, 24, 4);
constexpr TextField kRaiseFields[] = {MoneyField(kBidStep)};

void DrawBidTab() {
  const bool raise = g_auctionBids[0] > 0;
  Draw(raise ? kRaiseHighlight : kFirstBidHighlight, kTabX, kTabY);
  char lines[2][kTextLineBytes];
  OpenTextFile(kMiscTextFile);
  SkipTextLines(kLineAuctionRaiseTag);
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  TextBlock text(kBidTabInk, g_fontArial14);
  text.LineCentredOn(kTabX + kTabWidth / 2, kTabY, raise ? FilledLine(lines[0], kRaiseFields).text : lines[1]);
}

void RunPanel() {
  Draw(kPanel, 0, 0);
  const int32_t leader = Leader();
  if (leader >= 0) Draw(kLeaderMarks[leader].picture, kLeaderMarks[leader].x, kLeaderMarks[leader].y);
  const bool onButton = PointerIn(kBidButton);
  {
    TextBlock text(kWhite, g_fontArial16);
    DrawLabelsAndLicence(text);
    if (onButton) text.Colour(kYellow);
    text.Money(kBidX[0], kBidY, g_auctionBids[0]);
    text.Colour(kWhite);
    text.Money(kMinimumPriceX, 277, g_licencePrice);
    text.Money(kBidX[1], kBidY, g_auctionBids[1]);
    text.Money(kBidX[2], kBidY, g_auctionBids[2]);
  }
  for (int32_t k = 1; k <= LicenceStars(g_auctionLicence); ++k) Draw(kStar, 332 + 20 * (k - 1), 188);
  if (onButton) {
    DrawBidTab();
    if (g_leftClick == 2) {
      // Silent, and with no money test: the bid is paid only when it wins.
      g_leftClick = 0;
      g_auctionBids[0] = NextPlayerBid(g_auctionBids[0], g_auctionBids[1], g_auctionBids[2], g_licencePrice);
    }
  }
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_scenePage = 0;
  }
}

constexpr HallPage kHallPage{HintPlace{kHallArea, kHallHint, HintSide::Right, 320, 200}};

void LeaveForTheStreet() {
  SwitchScene(SceneStreetView);
  g_figures[kPlayerFigure].streetRoute = kAuctionDoorRoute;
  g_leaveSceneRequest = 0;
}

}  // namespace

FilledTextBlock AuctionRaiseTagBlock() {
  return {kMiscTextFile, kLineAuctionRaiseTag, kLineAuctionRaiseTag, kRaiseFields};
}

const SceneLayout kLicenceAuctionLayout{"Licence auction",   kAuctionSheets, kAuctionRegions, kAuctionControls, {},
                                        {&kHallPage.hint, 1}};

void RunLicenceAuctionScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kLicenceAuctionLayout, SceneEntry::Page);
    g_licencePrice = 0;
  }
  Draw(kHall, 0, 0);
  RunHallPage(kHallPage, RunPanel, LeaveForTheStreet);
}
