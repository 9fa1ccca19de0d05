// The game's two pieces of music, written as scores and played by FluidSynth from a General MIDI
// soundfont into loops of PCM 16-bit mono at 22,050 Hz whose end joins their start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "score.h"

namespace music {

// The pieces by name ("in-game", "menu"); throws for another name.
score::Piece Composed(const std::string& name);
std::vector<std::string> PieceNames();

// The piece played through once with every setting of the synthesiser fixed (one thread, no
// dither, fixed reverb, chorus and interpolation), the sound that rings on past the end laid over
// the start, brought to 22,050 Hz and to the loudness of `rmsDb` (dB below full scale; the peaks
// stay below full scale), its loudest peaks taken down to `peakDb` (dB below full scale) by a limiter
// that looks ahead.
std::vector<int16_t> Render(const score::Piece& piece, const std::string& soundfont, double rmsDb, double peakDb);

}  // namespace music
