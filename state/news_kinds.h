// The kinds of the magazine's news and how many items each has. The items are those of
// text\zeitschrift2.txt in the order of this table, item k (from 1) a heading on line 2k - 1 and
// one line of text after it; an issue draws its two items from the kinds of any month and the
// kinds of its own month. The game, the tests and the fuzz programs count the items here.
#pragma once

#include <cstdint>

struct NewsKind {
  int32_t month;  // 1 .. 12: only that month's issue shows it; kAnyMonth: every issue
  int32_t items;
};

constexpr int32_t kAnyMonth = 0;
constexpr int32_t kNewsLinesPerItem = 2;

constexpr NewsKind kNewsKinds[] = {
    {kAnyMonth, 31},  // the studios, the players and the trade: nothing of the season
    {12, 149},        // Christmas and the year's end, in the December issue
};

// Every item of the file.
constexpr int32_t NewsItemCount() {
  int32_t items = 0;
  for (const NewsKind& kind : kNewsKinds) items += kind.items;
  return items;
}
constexpr int32_t kNewsItemCount = NewsItemCount();

constexpr bool NewsKindInIssue(const NewsKind& kind, int32_t month) {
  return kind.month == kAnyMonth || kind.month == month;
}

// The items an issue of the month (1 .. 12) draws from.
constexpr int32_t NewsItemsOfMonth(int32_t month) {
  int32_t items = 0;
  for (const NewsKind& kind : kNewsKinds) {
    if (NewsKindInIssue(kind, month)) items += kind.items;
  }
  return items;
}

// The heading line of the month's item `pick` (0 .. NewsItemsOfMonth(month) - 1), the items of
// the kinds the issue draws from counted in the file's order.
constexpr int32_t NewsHeadingLine(int32_t month, int32_t pick) {
  int32_t first = 0;  // the kind's first item, from 0
  for (const NewsKind& kind : kNewsKinds) {
    if (NewsKindInIssue(kind, month)) {
      if (pick < kind.items) return (first + pick) * kNewsLinesPerItem + 1;
      pick -= kind.items;
    }
    first += kind.items;
  }
  return 1;
}
