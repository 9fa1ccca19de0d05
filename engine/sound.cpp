#include "engine/sound.h"

#include <cstdio>

#include "engine/surfaces.h"
#include "platform/platform.h"

int32_t g_soundEffectsOn = 1;
int32_t g_musicOn = 1;

const char* const kSoundFiles[kSoundSlotCount] = {
    "Sound\\musik1.wav",   "Sound\\birds.wav",     "Sound\\bground.wav",    "Sound\\gameshop.wav",
    "Sound\\blip.wav",     "Sound\\Thunder.wav",   "Sound\\musik2.wav",     "Sound\\cola.wav",
    "Sound\\klick.wav",    "Sound\\reminder.wav",  "Sound\\klick.wav",      "Sound\\klick.wav",
    "Sound\\forschung.wav", "Sound\\produktion.wav", "Sound\\papier.wav",   "Sound\\geld.wav",
    "Sound\\buero.wav",    "Sound\\gameshall.wav", "Sound\\gunshop.wav",
};

// Still to come with the sound bank: the WAV reader, the 19 buffers on the sound device and the
// players. Until then the bank checks that every file is there and draws its loading-bar segments.
int LoadSoundEffects() {
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    if (!GameFileExists(kSoundFiles[slot])) {
      std::fprintf(stderr, "missing sound file %s\n", kSoundFiles[slot]);
      return 0;
    }
    g_blitSurfaceId = SurfaceCommonToPrimary;
    DrawSurfaceRect(366 + 8 * slot, 582, 313, 751, 320, 766, 0);
  }
  return 1;
}

int RestoreSoundEffects() { return LoadSoundEffects(); }
void PlayReminderSound(int) {}
void PlayClickSound() {}
void PlayClickSound2() {}
void PlayPaperSound() {}
void PlayMoneySound() {}
