#pragma once

// The actions of the notices and questions: each runs after its button has closed the dialog,
// cleared g_popupClick and clicked.
#include <cstdint>

struct PersonRecord;

// Ints of a concept's plan that the project's end and its abort clear: the development room owns
// the plan and uses no more of it; a discarded concept clears all 170.
constexpr int kProjectPlanInts = 150;

// The person a staff dialog names: group 0..2 and person 1..100, else nullptr (nothing is written
// or drawn for it).
PersonRecord* DialogPerson(int32_t group, int32_t person);
// All 101 ints of the concept in `slot` and the first `planInts` ints of its plan set to 0; a slot
// outside the concepts changes nothing.
void EraseConcept(int32_t slot, int planInts);

// Notice for a person without work (13): yes dismisses, no goes back to the list.
void DismissPerson();
void KeepPerson();
// Hiring (14): yes hires, no closes the applicant's panel.
void HirePerson();
void KeepApplicant();
// The OK of the busy person (15) and of the refused holiday (40).
void BackToPersonList();
void BackFromRefusedHoliday();
// A machine for the chosen production line bought (23) or sold (26), booked into the month.
void BuyMachine();
void SellMachine();
// Abort (8): the project, its concept, every employee's schedule and its game record, while the
// project still runs; no money comes back.
void AbortProject();
// The title's quit (17) and the options' way back to the title (29).
void QuitProgram();
void QuitToTitle();
// The concept editor's discard (31): the concept being designed and all of its plan.
void DiscardEditedConcept();
