// Every dialog of the game, one row each, in increasing id.
#include "dialogs/dialog_table.h"

#include "dialogs/confirmations.h"
#include "dialogs/desks.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"

namespace {

using L = DialogLayout;

// clang-format off
const DialogRow kDialogs[] = {
    {DialogGenresFixed,          "DialogGenresFixed",          L::Notice,     1,   nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogConceptNotConfirmed,  "DialogConceptNotConfirmed",  L::Notice,     10,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogMainGenreMissing,     "DialogMainGenreMissing",     L::Notice,     19,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogBoxTitleMissing,      "DialogBoxTitleMissing",      L::Notice,     28,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogNotEnoughMoney,       "DialogNotEnoughMoney",       L::Notice,     37,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogNoMachineToSell,      "DialogNoMachineToSell",      L::Notice,     46,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogAbortProject,         "DialogAbortProject",         L::Question,   325, nullptr,       nullptr,           AbortProject,           nullptr,       nullptr},
    {DialogNoResearchChosen,     "DialogNoResearchChosen",     L::Notice,     73,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogConceptNameMissing,   "DialogConceptNameMissing",   L::Notice,     91,  nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogCompanyNameMissing,   "DialogCompanyNameMissing",   L::Notice,     100, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogFireConfirm,          "DialogFireConfirm",          L::Question,   109, &g_scenePanel, &g_personToDismiss, DismissPerson,         KeepPerson,    nullptr},
    {DialogHireConfirm,          "DialogHireConfirm",          L::Question,   118, &g_sceneTab,   &g_personToHire,   HirePerson,             KeepApplicant, nullptr},
    {DialogEmployeeBusy,         "DialogEmployeeBusy",         L::Notice,     127, &g_scenePanel, &g_personToDismiss, BackToPersonList,      nullptr,       nullptr},
    {DialogSabotageRoomA,        "DialogSabotageRoomA",        L::Room,       136, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogQuitProgram,          "DialogQuitProgram",          L::Question,   145, nullptr,       nullptr,           QuitProgram,            nullptr,       nullptr},
    {DialogSabotageRoomB,        "DialogSabotageRoomB",        L::Room,       154, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogSabotageRoomC,        "DialogSabotageRoomC",        L::Room,       163, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogSabotageRoomD,        "DialogSabotageRoomD",        L::Room,       172, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogBuyMachine,           "DialogBuyMachine",           L::Question,   181, nullptr,       nullptr,           BuyMachine,             nullptr,       nullptr},
    {DialogSellMachine,          "DialogSellMachine",          L::Question,   208, nullptr,       nullptr,           SellMachine,            nullptr,       nullptr},
    {DialogQuitToTitle,          "DialogQuitToTitle",          L::Question,   235, nullptr,       nullptr,           QuitToTitle,            nullptr,       nullptr},
    {DialogConceptOptionMissing, "DialogConceptOptionMissing", L::Notice,     244, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogDiscardConcept,       "DialogDiscardConcept",       L::Question,   253, nullptr,       nullptr,           DiscardEditedConcept,   nullptr,       nullptr},
    {DialogLoanRunning,          "DialogLoanRunning",          L::Notice,     262, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogNoLoan,               "DialogNoLoan",               L::Notice,     271, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogDepositARunning,      "DialogDepositARunning",      L::Notice,     280, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogDepositBRunning,      "DialogDepositBRunning",      L::Notice,     289, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogDiscardBox,           "DialogDiscardBox",           L::DiscardBox, 298, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogDevelopmentDesk,      "DialogDevelopmentDesk",      L::Desk,       0,   nullptr,       nullptr,           nullptr,                nullptr,       RunDevelopmentDesk},
    {DialogFinishedGameDesk,     "DialogFinishedGameDesk",     L::Desk,       0,   nullptr,       nullptr,           nullptr,                nullptr,       RunFinishedGameDesk},
    {DialogRoomOccupied,         "DialogRoomOccupied",         L::Notice,     307, nullptr,       nullptr,           nullptr,                nullptr,       nullptr},
    {DialogHolidayRefused,       "DialogHolidayRefused",       L::Notice,     316, &g_scenePanel, &g_holidayDays,    BackFromRefusedHoliday, nullptr,       nullptr},
};
// clang-format on

}  // namespace

std::span<const DialogRow> DialogTable() { return kDialogs; }

const DialogRow* FindDialogRow(int32_t id) {
  for (const DialogRow& row : kDialogs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}
