// The game's music as scores: parts of notes on the beats of a steady tempo, each part played by
// one General MIDI instrument, and a small notation to write them in (melodies, chord symbols and
// the patterns that turn a chord progression into bass lines, comping, arpeggios and drums).
// Every mistake of a written score (a bar that does not add up, an unknown chord) throws, naming
// where it lies.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace score {

struct Note {
  double beat;   // from the start of the piece
  double beats;  // how long it is held
  int pitch;     // MIDI note number, middle C = 60
  int velocity;  // 1..127
};

struct Part {
  std::string name;
  int bank = 0;  // 128: a drum kit
  int program = 0;
  int volume = 100;  // channel volume, 0..127
  int reverb = 40;   // reverb send, 0..127
  int chorus = 0;    // chorus send, 0..127
  int pan = 64;
  double timing = 0.006;  // seconds by which a hit may come early or late
  int dynamics = 6;       // velocity by which a hit may be softer or harder
  bool tune = false;      // it plays a tune (a melody or a line), not an accompaniment
  std::vector<Note> notes;
};

struct Piece {
  std::string name;
  double tempo = 100;  // beats a minute
  int beatsPerBar = 4;
  int bars = 0;            // the length of the loop
  double swing = 0.5;      // where an off-beat eighth falls within its beat (0.5: straight)
  uint32_t seed = 1;       // of the players' small unevenness
  std::deque<Part> parts;  // a deque, so that a part added keeps the others where they are

  double Beats() const { return static_cast<double>(bars) * beatsPerBar; }
  double Seconds() const { return Beats() * 60.0 / tempo; }
  // The time of a beat, with the swing applied.
  double SecondsAt(double beat) const;
  Part& Add(Part part);
  Part& Named(const std::string& name);
};

// "c4" = 60, "f#3", "bb2": a letter, sharps or flats, an octave.
int Pitch(const std::string& name);

struct Chord {
  int root;                // pitch class 0..11
  int bass;                // pitch class of the bass note (the root, or after a slash)
  std::vector<int> tones;  // intervals above the root, the root (0) first
};
Chord ParseChord(const std::string& symbol);

struct ChordSpan {
  double beat;
  double beats;
  Chord chord;
};
// "Fmaj7 | Em7 A7 | Dm9 | Gm7 C7": one bar per '|', a bar shared evenly among its chords,
// starting at bar `firstBar`.
std::vector<ChordSpan> Progression(const Piece& piece, int firstBar, const std::string& text);

// Appends a written line at bar `firstBar`: notes such as "e5:4" (a pitch and its length in
// sixteenths; without ":N" the last length again), "r:2" a rest, "[c5 e5 g5]:8" a chord, "|" the
// end of a bar, which must fall on a bar line. Returns the bar after the line.
int Melody(const Piece& piece, Part& part, int firstBar, const std::string& text, int velocity, int transpose = 0);

// The pitch of the chord tone `degree` (1 root, 3, 5, 7, 9 as the chord has them; 8 the root an
// octave up) nearest above `floor`.
int ChordTone(const Chord& chord, int degree, int floor);
// The chord's tones stacked closely from the lowest one at or above `floor`, `count` of them.
std::vector<int> Voicing(const Chord& chord, int floor, int count);

// A bass line: over each chord span, the bar pattern "R:6 5:2 R:4 A:4" (R root, 3 5 7 chord
// tones, 8 the root an octave up, A a step towards the next chord's bass; lengths in sixteenths),
// from the bass note at or above `floor`.
void Bass(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int floor,
          int velocity);
// Chords struck on the sixteenths of `rhythm` ("x..x..x." repeated over each span: x a hit, X an
// accent, '.' nothing), each held up to the next hit.
void Comp(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, const std::string& rhythm, int floor,
          int count, int velocity);
// Each chord held through its span.
void Pad(Part& part, const std::vector<ChordSpan>& chords, int floor, int count, int velocity);
// Broken chords: one sixteenth per character of `pattern` ("1358" chord tones counted from the
// voicing at `floor`, '.' nothing), each note held for `hold` sixteenths.
void Arpeggio(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern,
              int floor, int hold, int velocity);

// A drum pattern repeated over `bars` bars from `firstBar`: one line "PITCH x.o.X..." a sound,
// one character a sixteenth (X accent, x hit, o soft, '.' nothing), lines parted by ';'.
void Drums(const Piece& piece, Part& part, int firstBar, int bars, const std::string& lines, int velocity);

}  // namespace score
