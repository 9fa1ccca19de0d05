#pragma once

// The parts of the status bar that other scenes and the tests reach on their own.
#include <cstdint>

#include "engine/controls.h"
#include "platform/platform.h"

// The information panel over the status bar's right end for an item (an ItemKind with its value):
// a licence, concept, game, product or sabotage tool; other items draw nothing.
void DrawItemPanel(int32_t item, int32_t value);
// The days the project still needs while it runs until every task is done: the development
// room's estimate (EstimateProjectDaysLeft), taken afresh.
int32_t EstimateProjectDays();
// The running project's panel: its title, genre and the days it still needs.
void DrawProjectPanel();
// The status bar's pictures: the bar on its own sheet, the rest on the common sheet.
enum BarPicture : int32_t {
  kBar,
  kSlowdownSwitchOn,
  kFewerLettersSwitchOn,
  kStatementSwitchOn,
  kPickButtonPressed,
  kNormalSpeedOn,
  kFastSpeedOn,
  kStatisticsOn,
  kOptionsPressed,
  kLetterInSlot,
  kLetterUnderPointer,
  kLetterPanel,
  kLetterClosePressed,
  kLaptopLit,
};
// Draws a picture of the status bar with its top-left at (x, y); the statement popups use its
// letter paper and close button too.
void DrawBarPicture(BarPicture picture, int32_t x, int32_t y);
// The tables of the status bar's and the information panel's regions (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kStatusBarLayout;
extern const SceneLayout kItemPanelLayout;

// The three-by-two item grid: a press on a cell picks its item up or drops the carried one there.
// It answers the press of a dialog or popup too.
void UpdateItemGrid();

// The six mailbox slots: where a slot's top letter is drawn and the slot's hit rectangle.
struct MailSlot {
  int32_t x, y;
  HitArea area;
};
constexpr int kVisibleMailSlots = 6;
extern const MailSlot kMailSlots[kVisibleMailSlots];
// Entries 0..179 take the letter six entries behind them when they are free.
constexpr int kMailMoveUpEntries = 180;

// The mailbox: a left press on a slot opens its letter, a right press throws it away unread.
void UpdateMailbox();
// The open letter with its close box.
void UpdateLetterPanel();
// Each frame every free entry takes the letter behind it, so the piles move forward.
void MoveMailUp();
// An empty hook between the money and the mailbox.
void RunStatusBarHook();
