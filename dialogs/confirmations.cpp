// What the yes, no and OK buttons of the notices and questions do once the button has closed its
// dialog and clicked.
#include "dialogs/confirmations.h"

#include <cstring>

#include "clock/statements.h"
#include "dialogs/uses_from_above.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "state/production_rules.h"
#include "state/records.h"

PersonRecord* DialogPerson(int32_t group, int32_t person) {
  PersonRecord* persons = PersonsOfGroup(group);
  if (!persons || person < kFirstPerson || person > kLastPerson) return nullptr;
  return &persons[person];
}

void EraseConcept(int32_t slot, int planInts) {
  if (slot < 0 || slot >= kConceptRecordCount) return;
  std::memset(&g_concepts[slot], 0, sizeof(ConceptRecord));
  std::memset(&g_conceptPlans[slot], 0, sizeof(int32_t) * planInts);
}

void DismissPerson() {
  if (PersonRecord* person = DialogPerson(g_scenePanel, g_personToDismiss)) {
    person->employed = 0;
    person->mood = 100;
  }
  g_scenePage = 0;
  g_sceneTab = 0;
}

void KeepPerson() { g_sceneTab = 0; }

void HirePerson() {
  if (PersonRecord* person = DialogPerson(g_sceneTab, g_personToHire)) {
    person->employed = 1;
    person->jobMarketRoll = 0;
  }
  g_scenePage = 0;
  g_subPanelOpen = 0;
}

void KeepApplicant() { g_subPanelOpen = 0; }

void BackToPersonList() { g_sceneTab = 0; }

void BackFromRefusedHoliday() {
  g_sceneTab = 0;
  g_holidayDays = 0;
}

// The machines scene opens these only with the money for a purchase and a machine to sell.
void BuyMachine() {
  g_leftClick = 0;
  ++g_productionLines[g_selectedProductionLine].machines;
  BookExpense(AccountMachines, kMachinePrice);
}

void SellMachine() {
  g_leftClick = 0;
  --g_productionLines[g_selectedProductionLine].machines;
  BookIncome(AccountOtherIncome, kMachineResalePrice);
}

void AbortProject() {
  // A project the day change finished while the question was open is kept.
  if (g_projectState != ProjectInDevelopment) return;
  g_leftClick = 0;
  g_sceneLoaded = 2;  // the development room reserves the first free record again
  g_projectState = ProjectNone;
  EraseConcept(g_projectConcept, kProjectPlanInts);
  g_projectConcept = 0;
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    PersonRecord* persons = PersonsOfGroup(group);
    for (int i = kFirstPerson; i <= kLastPerson; ++i) {
      if (persons[i].employed == 1) std::memset(persons[i].schedule, 0, sizeof persons[i].schedule);
    }
  }
  ClearGameRecord(g_currentGame);
}

void QuitProgram() { g_quitRequested = 1; }

void QuitToTitle() {
  // The game's music and loops end here: with the music off the options leave the last place's
  // loop sounding, which the title would keep.
  StopSoundsOfTheGameButMenuMusic();
  g_leftClick = 0;
  g_sceneLoaded = 0;
  ReleaseSceneSurfaces();
  g_sceneId = SceneTitle;
}

void DiscardEditedConcept() {
  g_leftClick = 0;
  EraseConcept(g_editedConcept, static_cast<int>(sizeof(PlanRecord) / sizeof(int32_t)));
  g_conceptPage = 0;
}
