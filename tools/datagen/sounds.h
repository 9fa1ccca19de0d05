// The sound bank: a list of WAV files, each made by a named sound kind from
// its parameters, written as RIFF WAVE, PCM 16-bit mono at 22,050 Hz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "params.h"

constexpr int kSampleRate = 22050;

struct SoundEntry {
  std::string fileName;  // as the game names it, e.g. Sound\klick.wav
  std::string kind;      // a kind of the sound table in sounds.cpp
  Params params;

  std::string OutputPath() const;
};

// Parses data/sounds/sound_files.txt: one "FILE KIND name=value ..." entry a line.
std::vector<SoundEntry> ParseSoundBank(const std::string& text, const std::string& source);
// The samples of one entry; throws naming the entry for an unknown kind.
std::vector<int16_t> MakeSound(const SoundEntry& e);
bool SoundKindExists(const std::string& kind);
// The bytes of a WAV file holding the samples.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples);
