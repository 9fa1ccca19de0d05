/*
 * Picks the looping sounds from the current scene, the music switch and the effects switch.
 * Nothing is remembered between calls: each condition is worked out afresh and handed on even when
 * it is false, so changing g_sceneId or a switch is enough to take effect at the next call.
 */
#include <initializer_list>

#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "street/street.h"

namespace {

bool SceneIsOneOf(std::initializer_list<int32_t> scenes) {
  for (int32_t scene : scenes) {
    if (g_sceneId == scene) return true;
  }
  return false;
}

}  // namespace

// In this order every frame: the in-game music, the menu music (always stopped here), then the
// loop of each group of scenes while the effects are on.
void UpdateAmbientSounds() {
  KeepSoundSlotLoopingWhile(SoundMusic1, g_musicOn == 1);
  StopSoundSlot(SoundMusic2);
  // Only the value 1 counts as on; with any other, every condition below is false whatever the
  // scene.
  const bool effects = g_soundEffectsOn == 1;
  KeepSoundSlotLoopingWhile(SoundOffice,
                            effects && SceneIsOneOf({SceneOffice, SceneCupboard, SceneConcept, SceneDevelopment,
                                                     SceneMarketShare, SceneMissionGoal, SceneGameTesting}));
  KeepSoundSlotLoopingWhile(SoundResearch, effects && g_sceneId == SceneResearch);
  KeepSoundSlotLoopingWhile(SoundGameShop, effects && SceneIsOneOf({SceneGameShop, SceneAssortment, SceneAllTimeCharts,
                                                                    SceneCharts, SceneBank}));
  KeepSoundSlotLoopingWhile(SoundGamesHall, effects && SceneIsOneOf({SceneJobCentre, SceneSurvey}));
  KeepSoundSlotLoopingWhile(SoundGunShop, effects && g_sceneId == SceneSabotage);
  KeepSoundSlotLoopingWhile(
      SoundProduction, effects && SceneIsOneOf({ScenePackaging, SceneWarehouse, SceneProductionHall, SceneMachines}));
  // Two slots share this condition, so they change together. A scene in none of the lists, such as
  // SceneLicenceAuction, gives false for every effect slot.
  const bool street = effects && SceneIsOneOf({SceneStreetView, SceneMarketing});
  KeepSoundSlotLoopingWhile(SoundBirds, street);
  KeepSoundSlotLoopingWhile(SoundBackground, street);
}
