#pragma once

// The sound bank: 19 buffers filled from the WAV files of the Sound folder.
#include <cstdint>

enum SoundSlot : int32_t {
  SoundMusic1 = 0,
  SoundBirds = 1,
  SoundBackground = 2,
  SoundGameShop = 3,
  SoundBlip = 4,
  SoundThunder = 5,
  SoundMusic2 = 6,
  SoundCola = 7,
  SoundClickSpare = 8,
  SoundReminder = 9,
  SoundClick = 10,
  SoundClick2 = 11,
  SoundResearch = 12,
  SoundProduction = 13,
  SoundPaper = 14,
  SoundMoney = 15,
  SoundOffice = 16,
  SoundGamesHall = 17,
  SoundGunShop = 18,
};
constexpr int kSoundSlotCount = 19;

extern int32_t g_soundEffectsOn;
extern int32_t g_musicOn;

// The file of each slot, in load order.
extern const char* const kSoundFiles[kSoundSlotCount];

int LoadSoundEffects();
int RestoreSoundEffects();
void PlayReminderSound(int flag);
void PlayClickSound();
void PlayClickSound2();
void PlayPaperSound();
void PlayMoneySound();
