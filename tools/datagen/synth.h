// The synthesiser of the game's effects and ambient loops (every sound of the Sound folder but the
// music) made from simple oscillators, noise, filters and envelopes, as PCM 16-bit mono at
// 22,050 Hz. The output depends on nothing but the kind's name, so the data pack comes out the same
// on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 22050;

struct Kind {
  const char* name;
  bool loops;  // the end joins the start without a click
};

// Every kind the synthesiser makes, in a fixed order.
const std::vector<Kind>& Kinds();
// The samples of a kind; empty for a name that is not one of Kinds().
std::vector<int16_t> Synthesize(const std::string& kind);
// The highest frequency of any partial an oscillator makes in the kind (Hz), noise aside: below
// half the rate for every kind, so that no partial folds back as a whistle.
double HighestPartial(const std::string& kind);

}  // namespace synth
