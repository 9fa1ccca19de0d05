// The mastering of the pack's sounds (samples at 22,050 Hz, full scale 1): how loud a stretch is
// to the ear, what a laptop's small speakers leave of a sound, and a limiter that takes the
// loudest peaks down smoothly. A loop is measured and filtered round its seam, as it plays.
#pragma once

#include <vector>

namespace mastering {

constexpr int kRate = 22050;

// The loudness of every 400-ms stretch, one every 100 ms (a loop's stretches run on round its
// seam; a one-shot's start at its beginning and end with its last full one), in LUFS: the energy
// of the sound weighted as the ear hears it (a high shelf of +4 dB above some 1.5 kHz, nothing
// below some 40 Hz), so that a full-scale sine of 1 kHz reads about -3.
std::vector<double> MomentaryLoudness(std::vector<double> s, bool loop);
// The sound as the loudness measure weights it, and the loudness of stretches of a weighted sound
// (MomentaryLoudness is the two in turn; sounds weighted apart add up to their sum weighted).
std::vector<double> EarWeighted(std::vector<double> s, bool loop);
std::vector<double> LoudnessOfWeighted(const std::vector<double>& weighted, bool loop);
double Loudest(const std::vector<double>& loudness);
double Median(std::vector<double> loudness);

// What a laptop's speakers leave of a sound: a high pass at 200 Hz of the fourth order.
std::vector<double> SmallSpeaker(std::vector<double> s, bool loop);

// Takes every peak above `ceiling` down to it: the gain ramps down over the 5 ms before a peak
// and comes back with a time constant of `releaseMs`, so that the sound keeps its shape.
void LimitPeaks(std::vector<double>& s, double ceiling, bool loop, double releaseMs = 120);

double Peak(const std::vector<double>& s);
double RmsDb(const std::vector<double>& s);

}  // namespace mastering
