// Every dialog of the game, one row each, in increasing id.
#include "dialogs/dialog_table.h"

#include "dialogs/confirmations.h"
#include "dialogs/desks.h"
#include "dialogs/dialogs.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "state/production_rules.h"

namespace {

using L = DialogLayout;

// clang-format off
const DialogRow kDialogs[] = {
    {DIALOG(DialogGenresFixed),          L::Notice,     1,   nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogConceptNotConfirmed),  L::Notice,     10,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogMainGenreMissing),     L::Notice,     19,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogBoxTitleMissing),      L::Notice,     28,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogNotEnoughMoney),       L::Notice,     37,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogNoMachineToSell),      L::Notice,     46,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogAbortProject),         L::Question,   325, nullptr,       nullptr,           AbortProject,           nullptr,       nullptr},
    {DIALOG(DialogNoResearchChosen),     L::Notice,     73,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogConceptNameMissing),   L::Notice,     91,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogCompanyNameMissing),   L::Notice,     100, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogFireConfirm),          L::Question,   109, &g_scenePanel, &g_personToDismiss, DismissPerson,         KeepPerson,    nullptr},
    {DIALOG(DialogHireConfirm),          L::Question,   118, &g_sceneTab,   &g_personToHire,   HirePerson,             KeepApplicant, nullptr},
    {DIALOG(DialogEmployeeBusy),         L::Notice,     127, &g_scenePanel, &g_personToDismiss, BackToPersonList,      nullptr,       nullptr},
    {DIALOG(DialogSabotageRoomA),        L::Room,       136, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogQuitProgram),          L::Question,   145, nullptr,       nullptr,           QuitProgram,            nullptr,       nullptr},
    {DIALOG(DialogSabotageRoomB),        L::Room,       154, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogSabotageRoomC),        L::Room,       163, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogSabotageRoomD),        L::Room,       172, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogBuyMachine),           L::Question,   181, nullptr,       nullptr,           BuyMachine,             nullptr,       nullptr},
    {DIALOG(DialogSellMachine),          L::Question,   208, nullptr,       nullptr,           SellMachine,            nullptr,       nullptr},
    {DIALOG(DialogQuitToTitle),          L::Question,   235, nullptr,       nullptr,           QuitToTitle,            nullptr,       nullptr},
    {DIALOG(DialogConceptOptionMissing), L::Notice,     244, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogDiscardConcept),       L::Question,   253, nullptr,       nullptr,           DiscardEditedConcept,   nullptr,       nullptr},
    {DIALOG(DialogLoanRunning),          L::Notice,     262, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogNoLoan),               L::Notice,     271, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogDepositARunning),      L::Notice,     280, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogDepositBRunning),      L::Notice,     289, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogDiscardBox),           L::DiscardBox, 298, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogDevelopmentDesk),      L::Desk,       0,   nullptr,       nullptr,           nullptr,                nullptr,       RunDevelopmentDesk},
    {DIALOG(DialogFinishedGameDesk),     L::Desk,       0,   nullptr,       nullptr,           nullptr,                nullptr,       RunFinishedGameDesk},
    {DIALOG(DialogRoomOccupied),         L::Notice,     307, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DIALOG(DialogHolidayRefused),       L::Notice,     316, &g_scenePanel, &g_holidayDays,    BackFromRefusedHoliday, nullptr,       nullptr},
};
// clang-format on

// The fields of the texts that name a rule number.
constexpr TextField kBuyMachineFields[] = {MoneyField(kMachinePrice), MoneyField(kMonthlyCostPerMachine)};
// One field, for the eight lines from 208. It is the constant that SellMachine books as income, so
// the price in the question and the price booked stay the same. The array stands at namespace
// scope because DialogTextFields returns a span over it, which holds no copy.
constexpr TextField kSellMachineFields[] = {MoneyField(kMachineResalePrice)};

}  // namespace

// RunNotice and RunQuestion call this with their row's id on each frame they draw, and pass the
// result to DrawDialogText. A text that gains a "{}" field needs a case here, with its values in
// the order in which the fields stand in the text.
std::span<const TextField> DialogTextFields(int32_t id) {
  switch (id) {
    case DialogBuyMachine: return kBuyMachineFields;
    case DialogSellMachine: return kSellMachineFields;
    // An empty span, the same as DrawDialogText's default, so texts without rule numbers need no
    // case.
    default: return {};
  }
}

// UpdateModalDialog walks these rows once a frame and compares g_openDialog afresh at each, so
// their order decides when a dialog opened by another appears. Taking the finished game in 38
// opens 37, whose row has already been passed, so the empty desk waits for the next frame. A
// dialog of a higher number would run in the same frame. The span refers to the static table and
// stays valid while the program runs.
std::span<const DialogRow> DialogTable() { return kDialogs; }

// The result points into the static table, so the caller may keep it and must not free it.
// IsDialogValue accepts 0 and the modal lock before it asks here, because neither has a row.
const DialogRow* FindDialogRow(int32_t id) {
  // Taken by reference because the row's address is returned; the address of a copy would dangle.
  for (const DialogRow& row : kDialogs) {
    if (row.id == id) return &row;
  }
  // UpdateModalDialog answers this by setting g_openDialog back to 0, since a number without a row
  // has no button that could close it.
  return nullptr;
}
