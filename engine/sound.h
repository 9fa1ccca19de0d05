#pragma once

// The sound bank: a buffer for each slot, filled from the WAV files of the Sound folder, the five one-shot
// players and the helpers with which scenes keep their loops running and stop them.
#include <cstdint>

#include "platform/platform.h"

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

extern SoundDevice* g_directSound;
extern SoundBuffer* g_soundBuffers[kSoundSlotCount];
// Bits of the last status query: kSoundStatusPlaying (1), kSoundStatusLost (2).
extern uint32_t g_soundStatus;
extern int32_t g_soundEffectsOn;
extern int32_t g_musicOn;

// The groups of slots that stop together (a slot's row names the groups it is in).
enum SoundStopGroup : uint32_t {
  // The first frame of the options scene.
  StopsEnteringOptions = 1U << 0,
  // The first frame of the laptop.
  StopsEnteringLaptop = 1U << 1,
  // The status bar's options button with music on: every slot but the menu music.
  StopsForMenuMusic = 1U << 2,
  // The ways out of a running game: every slot but the click of the press that leads out.
  StopsWithTheGame = 1U << 3,
};

// A slot of the bank: the file it is filled from and the groups that stop it.
struct SoundSlotRow {
  const char* file;
  uint32_t stops;
};

// The slots in load order.
extern const SoundSlotRow kSoundSlots[kSoundSlotCount];

// Fills all the slots from their files, drawing a loading-bar segment for each: 1 when all were
// made and filled, 0 at the first that fails (its file named on stderr).
int LoadSoundEffects();
// Restores every buffer and loads the bank again.
int RestoreSoundEffects();

// The one-shot players; each sounds only while the effects are on and never restarts a sound that
// still plays.
void PlayReminderSound(int flag);
void PlayClickSound();
void PlayClickSound2();
void PlayPaperSound();
// Also cuts off a money sound still playing while the effects are off.
void PlayMoneySound();

// The play steps without the effects switch: query the slot, reload the bank when its buffer is
// lost, start it once (or looping) unless it is playing.
void PlaySoundSlotOnce(int32_t slot);
void KeepSoundSlotLooping(int32_t slot);
// Keeps the loop running while `wanted` holds and stops it otherwise.
void KeepSoundSlotLoopingWhile(int32_t slot, bool wanted);
void StopSoundSlot(int32_t slot);

// The general stops, each of the slots whose row names its group: the first frame of the options
// scene, the first frame of the laptop, and the status bar's options button, which with music on
// leaves only the menu music sounding (with music off it changes nothing).
void StopSoundsEnteringOptions();
void StopSoundsEnteringLaptop();
void PlayMenuMusicAlone();
// Music switched off in the options: both music loops stop at once.
void StopMusicLoops();
// The ways out of a running game end its sounds (StopsWithTheGame). The game-over and end screens play nothing; the
// title, and the options after a load, play the menu music, which is left sounding while music is on.
void StopSoundsOfTheGame();
void StopSoundsOfTheGameButMenuMusic();
