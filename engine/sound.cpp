#include "engine/sound.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/wave.h"

SoundDevice* g_directSound = nullptr;
SoundBuffer* g_soundBuffers[kSoundSlotCount] = {};
uint32_t g_soundStatus = 0;
int32_t g_soundEffectsOn = 1;
int32_t g_musicOn = 1;

namespace {

constexpr uint32_t kOptions = StopsEnteringOptions;
constexpr uint32_t kLaptop = StopsEnteringLaptop;
constexpr uint32_t kMenu = StopsForMenuMusic;
constexpr uint32_t kGame = StopsWithTheGame;

}  // namespace

constexpr SoundSlotRow kSoundSlots[kSoundSlotCount] = {
    {"Sound\\musik1.wav", kMenu | kGame},                         // SoundMusic1
    {"Sound\\birds.wav", kOptions | kLaptop | kMenu | kGame},     // SoundBirds
    {"Sound\\bground.wav", kOptions | kLaptop | kMenu | kGame},   // SoundBackground
    {"Sound\\gameshop.wav", kOptions | kLaptop | kMenu | kGame},  // SoundGameShop
    {"Sound\\blip.wav", kOptions | kLaptop | kMenu | kGame},      // SoundBlip
    {"Sound\\Thunder.wav", kOptions | kLaptop | kMenu | kGame},   // SoundThunder
    {"Sound\\musik2.wav", kLaptop | kGame},                       // SoundMusic2, the menu music
    {"Sound\\cola.wav", kOptions | kLaptop | kMenu | kGame},      // SoundCola
    {"Sound\\klick.wav", kOptions | kLaptop | kMenu | kGame},     // SoundClickSpare
    {"Sound\\reminder.wav", kOptions | kLaptop | kMenu | kGame},  // SoundReminder
    {"Sound\\klick.wav", kOptions | kLaptop | kMenu},             // SoundClick
    {"Sound\\klick.wav", kMenu | kGame},                          // SoundClick2
    {"Sound\\forschung.wav", kMenu | kGame},                      // SoundResearch
    {"Sound\\produktion.wav", kMenu | kGame},                     // SoundProduction
    {"Sound\\papier.wav", kMenu | kGame},                         // SoundPaper
    {"Sound\\geld.wav", kMenu | kGame},                           // SoundMoney
    {"Sound\\buero.wav", kMenu | kGame},                          // SoundOffice
    {"Sound\\gameshall.wav", kMenu | kGame},                      // SoundGamesHall
    {"Sound\\gunshop.wav", kMenu | kGame},                        // SoundGunShop
};
static_assert(kSoundSlots[kSoundSlotCount - 1].file != nullptr, "a row for every slot");

namespace {

int FailSlot(int slot, const char* what) {
  const std::string text = std::string("the sound file ") + kSoundSlots[slot].file + " " + what;
  ReportStartupRefusal(text.c_str(), stderr);
  return 0;
}

// A sound of more than ten seconds (the two pieces of music, minutes long, and the ambient loops)
// plays from its file, read a few seconds ahead; the short effects are held whole.
bool StreamsFromItsFile(const SoundFormat& format, int bytes) {
  return static_cast<int64_t>(bytes) > int64_t{10} * format.samplesPerSecond * format.blockAlign;
}

// Fills one slot from its file: the samples read straight into the buffer that plays them, or, for
// a long sound, left in the file for the buffer to read as it plays.
int FillSlot(int slot, const WaveData& wave) {
  SoundFormat format;
  const int bytes = wave.GetDataSize();
  if (!wave.IsValid()) return FailSlot(slot, wave.Refusal());
  if (!wave.GetFormat(&format) || bytes <= 0) return FailSlot(slot, "holds no usable sound data");
  // The buffer of an earlier load is replaced.
  ReleaseSoundBuffer(g_soundBuffers[slot]);
  g_soundBuffers[slot] = nullptr;
  if (StreamsFromItsFile(format, bytes)) {
    errno = 0;
    if (!CreateStreamedSoundBuffer(g_directSound, format, wave.FileDescriptor(),
                                   static_cast<uint64_t>(wave.GetDataOffset()), static_cast<uint32_t>(bytes), slot,
                                   &g_soundBuffers[slot])) {
      // The stream's own descriptor of the file that could not be had is the system's refusal.
      if (errno != 0) return FailSlot(slot, (std::string("cannot be read (") + FileErrorWords(errno) + ")").c_str());
      return FailSlot(slot, "is in a format that cannot be played");
    }
    return 1;
  }
  if (!CreateSoundBuffer(g_directSound, format, static_cast<uint32_t>(bytes), slot, &g_soundBuffers[slot])) {
    return FailSlot(slot, "is in a format that cannot be played");
  }
  void* area = nullptr;
  uint32_t areaBytes = 0;
  if (!LockSoundBuffer(g_soundBuffers[slot], 0, static_cast<uint32_t>(bytes), &area, &areaBytes)) {
    return FailSlot(slot, "cannot be put into its sound buffer");
  }
  const int copied = wave.ReadData(area, areaBytes);
  if (!UnlockSoundBuffer(g_soundBuffers[slot], area, static_cast<uint32_t>(copied))) {
    return FailSlot(slot, "cannot be put into its sound buffer");
  }
  return 1;
}

void PlaySlot(int32_t slot, uint32_t flags) {
  GetSoundBufferStatus(g_soundBuffers[slot], &g_soundStatus);
  if (g_soundStatus & kSoundStatusLost) RestoreSoundEffects();
  if (!(g_soundStatus & kSoundStatusPlaying)) PlaySoundBuffer(g_soundBuffers[slot], flags);
}

// Stops every slot in the group but the slot `kept` (none when it is -1).
void StopGroup(uint32_t group, int32_t kept = -1) {
  for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
    if ((kSoundSlots[slot].stops & group) != 0 && slot != kept) StopSoundSlot(slot);
  }
}

}  // namespace

int LoadSoundEffects() {
  // Every file is opened and its chunks found before the first buffer is made; each file is closed
  // as soon as its samples are in their buffer (a streamed one keeps a descriptor of its own).
  WaveData waves[kSoundSlotCount];
  for (int slot = 0; slot < kSoundSlotCount; ++slot) waves[slot].LoadFile(kSoundSlots[slot].file);
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    DrawLoadingSegment(366 + 8 * slot);
    if (!FillSlot(slot, waves[slot])) return 0;
    waves[slot].Free();
  }
  return 1;
}

int RestoreSoundEffects() {
  for (SoundBuffer* buffer : g_soundBuffers) {
    if (!RestoreSoundBuffer(buffer)) return 0;
  }
  return LoadSoundEffects();
}

void PlaySoundSlotOnce(int32_t slot) { PlaySlot(slot, 0); }
void KeepSoundSlotLooping(int32_t slot) { PlaySlot(slot, kSoundPlayLooping); }

void KeepSoundSlotLoopingWhile(int32_t slot, bool wanted) {
  if (wanted) {
    KeepSoundSlotLooping(slot);
  } else {
    StopSoundSlot(slot);
  }
}

void StopSoundSlot(int32_t slot) { StopSoundBuffer(g_soundBuffers[slot]); }

void PlayReminderSound(int flag) {
  if (flag == 1 && g_soundEffectsOn == 1) PlaySoundSlotOnce(SoundReminder);
}

void PlayClickSound() {
  if (g_soundEffectsOn == 1) PlaySoundSlotOnce(SoundClick);
}

void PlayClickSound2() {
  if (g_soundEffectsOn == 1) PlaySoundSlotOnce(SoundClick2);
}

void PlayPaperSound() {
  if (g_soundEffectsOn == 1) PlaySoundSlotOnce(SoundPaper);
}

void PlayMoneySound() {
  if (g_soundEffectsOn == 1) {
    PlaySoundSlotOnce(SoundMoney);
  } else {
    StopSoundSlot(SoundMoney);
  }
}

void StopSoundsEnteringOptions() { StopGroup(StopsEnteringOptions); }

void StopSoundsEnteringLaptop() { StopGroup(StopsEnteringLaptop); }

void PlayMenuMusicAlone() {
  if (g_musicOn != 1) return;
  KeepSoundSlotLooping(SoundMusic2);
  StopGroup(StopsForMenuMusic);
}

void StopSoundsOfTheGame() { StopGroup(StopsWithTheGame); }

void StopSoundsOfTheGameButMenuMusic() { StopGroup(StopsWithTheGame, g_musicOn == 1 ? SoundMusic2 : -1); }

void StopMusicLoops() {
  StopSoundSlot(SoundMusic2);
  StopSoundSlot(SoundMusic1);
}
