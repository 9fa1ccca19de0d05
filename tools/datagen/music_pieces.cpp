// The two pieces of the game, written out bar by bar.
#include <algorithm>
#include <stdexcept>

#include "music.h"
#include "sound_rng.h"

namespace music {
namespace {

using score::Arpeggio;
using score::Bass;
using score::Comp;
using score::Drums;
using score::Melody;
using score::Pad;
using score::Part;
using score::Piece;
using score::Progression;

// General MIDI instruments and drum sounds by number.
enum Program {
  kPiano = 0,
  kElectricPiano = 4,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kMarimba = 12,
  kNylonGuitar = 24,
  kFingeredBass = 33,
  kPizzicato = 45,
  kTimpani = 47,
  kStrings = 48,
  kSlowStrings = 49,
  kFrenchHorns = 60,
  kBrass = 61,
  kOboe = 68,
  kClarinet = 71,
  kFlute = 73,
  kWarmPad = 89,
};
enum Kit { kStandardKit = 0, kBrushKit = 40 };
enum Drum {
  kKick = 36,
  kSideStick = 37,
  kSnare = 38,
  kBrushSwirl = 40,
  kLowTom = 45,
  kClosedHat = 42,
  kPedalHat = 44,
  kOpenHat = 46,
  kMidTom = 47,
  kHighTom = 50,
  kCrash = 49,
  kRide = 51,
};

Part Instrument(const char* name, int program, int volume, int reverb, int chorus = 0) {
  Part p;
  p.name = name;
  p.program = program;
  p.volume = volume;
  p.reverb = reverb;
  p.chorus = chorus;
  return p;
}

Part DrumKit(const char* name, int kit, int volume, int reverb) {
  Part p = Instrument(name, kit, volume, reverb);
  p.bank = 128;
  p.timing = 0.003;
  return p;
}

// A roll of sixteenths on one drum or the timpani that swells from one strength to another.
void Roll(Part& part, double beat, double beats, int pitch, int from, int to) {
  const int hits = static_cast<int>(beats * 4);
  for (int k = 0; k < hits; ++k) {
    const int v = from + (to - from) * k / std::max(1, hits - 1);
    part.notes.push_back({beat + k / 4.0, 0.5, pitch, v});
  }
}

// A line that wanders over the chords, the same from the same seed: a hit on each 'x' of the bar
// rhythm drawn for the bar (from `rhythms`), a chord tone on the strong beats and a step of the
// scale between them, mostly on in one direction, kept between `low` and `high`. Each fourth bar
// ends its phrase with a held note and a breath.
void Line(Part& part, const std::vector<score::ChordSpan>& chords, const std::vector<const char*>& rhythms, int tonic,
          bool minor, int low, int high, uint32_t seed, int velocity) {
  SoundRng rng(seed);
  const int major[] = {0, 2, 4, 5, 7, 9, 11}, natural[] = {0, 2, 3, 5, 7, 8, 10};
  auto inScale = [&](int pitch) {
    const int step = ((pitch - tonic) % 12 + 12) % 12;
    for (int k : minor ? natural : major)
      if (k == step) return true;
    return false;
  };
  auto chordAt = [&](double beat) -> const score::Chord& {
    for (const score::ChordSpan& span : chords)
      if (beat >= span.beat && beat < span.beat + span.beats) return span.chord;
    return chords.back().chord;
  };
  auto isChordTone = [](const score::Chord& chord, int pitch) {
    for (int tone : chord.tones)
      if (((pitch - chord.root - tone) % 12 + 12) % 12 == 0) return true;
    return false;
  };
  const double first = chords.front().beat, end = chords.back().beat + chords.back().beats;
  int pitch = (low + high) / 2, direction = 1;
  std::vector<score::Note> line;
  for (double bar = first; bar < end; bar += 4) {
    const int barIndex = static_cast<int>((bar - first) / 4);
    const bool phraseEnd = barIndex % 4 == 3;
    const char* rhythm = phraseEnd ? "x...x.......r..." : rhythms[static_cast<size_t>(rng.Unit() * rhythms.size())];
    for (int k = 0; k < 16; ++k) {
      if (rhythm[k] != 'x') continue;
      const double beat = bar + k / 4.0;
      const score::Chord& chord = chordAt(beat);
      if (rng.Unit() < 0.3) direction = -direction;
      if (k % 8 == 0) {
        // The nearest chord tone in the line's direction, at times a leap of a third or so.
        int p = pitch + direction * (rng.Unit() < 0.25 ? 3 : 1);
        while (!isChordTone(chord, p)) p += direction;
        pitch = p;
      } else {
        int p = pitch + direction;
        while (!inScale(p)) p += direction;
        pitch = p;
      }
      if (pitch > high || pitch < low) {
        direction = -direction;
        pitch += direction * 5;
        while (!isChordTone(chord, pitch)) pitch += direction;
      }
      if (!line.empty()) line.back().beats = std::min(line.back().beats, beat - line.back().beat);
      const int accent = k % 4 == 0 ? 6 : 0;
      line.push_back({beat, phraseEnd && k == 4 ? 2.0 : 1.5, pitch, velocity + accent});
    }
  }
  part.notes.insert(part.notes.end(), line.begin(), line.end());
  part.tune = true;
}

// ---- The in-game piece: light and unhurried, to be heard for hours under the game ----
//
// F major at 84 beats a minute with a gentle swing, six minutes long, so that an evening hears
// each of its tunes a few times an hour: electric piano, bass and brushes carry a theme on the
// vibraphone; the flute answers with a second one; a bridge through B flat, a quiet turn to
// D minor with guitar and strings; then four sections of their own, each in its key and with its
// own lead (the guitar in A flat, the clarinet in C, the vibraphone over a walking bass in
// E flat, the flute in A minor); a breakdown in B flat for electric piano and marimba; the first
// theme again a step higher in G with everyone, and a turnaround that leads back to the start.
Piece InGame() {
  Piece piece;
  piece.name = "the in-game piece";
  piece.tempo = 84;
  piece.bars = 128;
  piece.swing = 0.6;
  piece.seed = 4103;
  Part& keys = piece.Add(Instrument("electric piano", kElectricPiano, 84, 50, 40));
  Part& bass = piece.Add(Instrument("bass", kFingeredBass, 100, 12));
  Part& brushes = piece.Add(DrumKit("brushes", kBrushKit, 88, 30));
  Part& vibes = piece.Add(Instrument("vibraphone", kVibraphone, 96, 60));
  Part& flute = piece.Add(Instrument("flute", kFlute, 80, 62));
  Part& guitar = piece.Add(Instrument("guitar", kNylonGuitar, 82, 40));
  Part& pad = piece.Add(Instrument("pad", kWarmPad, 46, 70));
  Part& marimba = piece.Add(Instrument("marimba", kMarimba, 80, 50));
  Part& strings = piece.Add(Instrument("strings", kSlowStrings, 58, 70));
  Part& clarinet = piece.Add(Instrument("clarinet", kClarinet, 84, 55));
  Part& guitarLead = piece.Add(Instrument("guitar lead", kNylonGuitar, 90, 45));
  Part& marimbaChords = piece.Add(Instrument("marimba chords", kMarimba, 74, 50));

  const auto intro = Progression(piece, 0, "Fmaj7 | Em7 A7 | Dm9 | Gm7 C7");
  const auto a1 = Progression(piece, 4, "Fmaj7 | Am7 | Bbmaj7 | Gm7 C7 | Fmaj7 | Dm7 | Gm7 | C7sus C7");
  const auto a2 = Progression(piece, 12, "Fmaj7 | Am7 | Bbmaj7 | Gm7 C7 | Fmaj7 | Dm7 | Gm7 C7 | Fmaj7 F7");
  const auto b = Progression(piece, 20, "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | Am7 D7 | Gm7 A7");
  const auto c1 = Progression(piece, 28, "Dm9 | Bbmaj7 | Gm9 | A7sus A7");
  const auto c2 = Progression(piece, 32, "Dm9 | Bbmaj7 | Em7b5 A7 | Am7 D7");
  const auto a3 = Progression(piece, 116, "Gmaj7 | Bm7 | Cmaj7 | Am7 D7 | Gmaj7 | Em7 | Am7 | D7sus D7");
  const auto outro = Progression(piece, 124, "Gmaj7 | Em7 | Gm7 | C7sus C7");

  // The intro: the electric piano alone, then the bass and the brushes.
  Comp(piece, keys, intro, "x.......x...x...", 53, 4, 62);
  Pad(pad, intro, 57, 3, 50);
  Bass(piece, bass, {intro.begin() + 3, intro.end()}, "R:8 5:8", 28, 76);
  Drums(piece, brushes, 2, 2, "40 x...............; 44 ....x.......x...", 58);

  // The theme on the vibraphone.
  Comp(piece, keys, a1, "x.....x.....x...", 53, 4, 60);
  Bass(piece, bass, a1, "R:6 5:2 R:4 A:4", 28, 80);
  Drums(piece, brushes, 4, 8, "36 x.......x.......; 38 ....x.......x...; 51 x...x.x.x...x.x.; 44 ....x.......x...", 60);
  Melody(piece, vibes, 4,
         "r:2 a4:2 c5:2 e5:6 d5:2 c5:2 | e5:6 g5:2 e5:4 c5:4 | d5:2 f5:2 a5:6 g5:2 f5:2 d5:2 | "
         "f5:4 e5:2 d5:2 e5:8 | r:2 a4:2 c5:2 f5:6 e5:2 c5:2 | d5:6 f5:2 a5:4 c6:4 | "
         "bb5:4 a5:2 g5:2 f5:4 d5:4 | g5:8 e5:4 r:4 |",
         84);

  // The flute takes the theme up, the guitar joins, the vibraphone answers between its phrases.
  Comp(piece, keys, a2, "x...x.x.....x...", 53, 4, 56);
  Arpeggio(piece, guitar, a2, "1.3.2.4.3.2.4.3.", 52, 3, 58);
  Bass(piece, bass, a2, "R:6 5:2 R:4 A:4", 28, 80);
  Drums(piece, brushes, 12, 8, "36 x.......x.....o.; 38 ....x.......x..o; 51 x...x.x.x...x.x.; 44 ....x.......x...",
        62);
  Melody(piece, flute, 12,
         "c6:6 a5:2 g5:4 f5:4 | e5:4 g5:4 c6:8 | d6:6 c6:2 bb5:4 a5:4 | g5:4 a5:2 bb5:2 c6:8 | "
         "a5:6 g5:2 f5:4 c5:4 | d5:4 f5:4 a5:8 | bb5:4 a5:2 g5:2 e5:4 c5:4 | f5:8 r:2 c5:2 eb5:4 |",
         80);
  Melody(piece, vibes, 12,
         "r:16 | r:8 b5:2 a5:2 g5:4 | r:16 | r:8 g5:2 a5:2 bb5:4 | r:16 | r:8 e5:2 f5:2 a5:4 | r:16 | r:16 |", 66);

  // The bridge through B flat: the marimba sings, the guitar picks, the drums walk on the rim.
  Comp(piece, keys, b, "x.......x.......", 53, 4, 54);
  Arpeggio(piece, guitar, b, "1...3...2...4...", 52, 6, 54);
  Bass(piece, bass, b, "R:4 3:4 5:4 A:4", 28, 78);
  Pad(pad, b, 57, 3, 44);
  Drums(piece, brushes, 20, 8, "36 x.........x.....; 37 ....x.......x...; 51 x...x.x.x...x.x.", 56);
  Melody(piece, marimba, 20,
         "d5:6 c5:2 d5:2 f5:2 a5:4 | g5:6 f5:2 db5:4 bb4:4 | c5:6 e5:2 g5:4 e5:4 | f#5:8 r:2 d5:2 f#5:2 a5:2 | "
         "bb5:6 a5:2 g5:4 f5:4 | e5:6 g5:2 bb5:4 g5:4 | a5:4 g5:2 e5:2 f#5:4 a5:4 | g5:4 f5:2 d5:2 c#5:8 |",
         86);

  // D minor, quietly: guitar and strings, the marimba, then the flute and the drums come back.
  Arpeggio(piece, guitar, c1, "1.2.3.4.5.4.3.2.", 50, 4, 60);
  Arpeggio(piece, guitar, c2, "1.2.3.4.5.4.3.2.", 50, 4, 62);
  Pad(strings, c1, 53, 4, 64);
  Pad(strings, c2, 53, 4, 70);
  Bass(piece, bass, c1, "R:16", 28, 70);
  Bass(piece, bass, c2, "R:6 5:2 8:4 5:4", 28, 76);
  Melody(piece, marimba, 28, "a5:4 f5:4 e5:4 d5:4 | d5:4 f5:4 a5:8 | bb5:4 a5:4 f5:4 d5:4 | e5:8 c#5:8 |", 80);
  Melody(piece, flute, 32, "f5:6 e5:2 d5:4 a5:4 | d6:8 c6:4 a5:4 | bb5:4 g5:4 g5:4 e5:4 | e5:8 f#5:4 a5:4 |", 82);
  Drums(piece, brushes, 32, 4, "36 x.......x.......; 38 ....x.......x...; 51 x...x.x.x...x.x.", 56);

  // Bar rhythms for the sections' wandering leads.
  const std::vector<const char*> flowing = {"x..x..x.x...x...", "x.x.x...x..x....", "x...x.x.x.x.x...",
                                            "x.......x..x.x..", "x..x....x.x.x..."};
  const std::vector<const char*> sparse = {"x.......x.......", "x.....x.....x...", "x...........x...",
                                           "x.......x...x..."};

  // A flat: the guitar sings over strings and a light bossa on the rim.
  const auto s1 = Progression(piece, 36,
                              "Abmaj7 | Fm7 | Dbmaj7 | Eb7 | Abmaj7 | Cm7 | Dbmaj7 | Bbm7 Eb7 | "
                              "Fm7 | Dbmaj7 | Bbm7 | Eb7sus Eb7 | Abmaj7 | Fm7 | Dm7 | G7sus G7");
  Line(guitarLead, s1, flowing, score::Pitch("ab4") % 12, false, 62, 79, 361, 72);
  Pad(strings, s1, 53, 4, 58);
  Comp(piece, keys, s1, "x.......x.......", 53, 4, 50);
  Bass(piece, bass, s1, "R:4 R:2 5:2 8:4 5:4", 28, 78);
  Drums(piece, brushes, 36, 16, "36 x.....x.x.....x.; 37 ..x..x....x..x..; 44 ....x.......x...", 56);

  // C: the clarinet over the marimba's broken chords, the brushes swirling.
  const auto s2 = Progression(piece, 52,
                              "Cmaj7 | Am7 | Dm7 | G7 | Em7 | Am7 | Fmaj7 | G7sus G7 | "
                              "Cmaj7 | Em7 | Fmaj7 | Fm6 | Em7 | A7 | Dm7 G7 | Cmaj7 Bb7");
  Line(clarinet, s2, flowing, 0, false, 60, 76, 523, 70);
  Arpeggio(piece, marimbaChords, s2, "1.3.5.3.2.3.5.3.", 55, 2, 54);
  Pad(pad, s2, 55, 3, 40);
  Bass(piece, bass, s2, "R:8 5:8", 28, 74);
  Drums(piece, brushes, 52, 16, "40 x...............; 44 ....x.......x...; 36 x.........x.....", 54);

  // E flat: the vibraphone wanders over a walking bass and the ride.
  const auto s3 = Progression(piece, 68,
                              "Ebmaj7 | Cm7 | Fm7 | Bb7 | Gm7 | Cm7 | Fm7 | Bb7sus Bb7 | "
                              "Abmaj7 | Abm6 | Gm7 | C7 | Fm7 | Bb7 | Ebmaj7 | Bm7 E7");
  Line(vibes, s3, flowing, score::Pitch("eb4") % 12, false, 63, 82, 747, 76);
  Comp(piece, keys, s3, "x..x..x...x.....", 53, 4, 54);
  Bass(piece, bass, s3, "R:4 3:4 5:4 A:4", 28, 80);
  Drums(piece, brushes, 68, 16, "36 x.......x.......; 38 ....x.......x...; 51 x...x.x.x...x.x.; 44 ....x.......x...",
        60);

  // A minor: the flute, the guitar's broken chords and the strings, quietly.
  const auto s4 = Progression(piece, 84,
                              "Am9 | Fmaj7 | Dm9 | E7sus E7 | Am9 | Fmaj7 | Bm7 E7 | Am9 | "
                              "Dm9 | G7 | Cmaj7 | Fmaj7 | Bm7 | E7 | Am9 | Cm7 F7");
  Line(flute, s4, flowing, score::Pitch("a4") % 12, true, 69, 86, 989, 74);
  Arpeggio(piece, guitar, s4, "1.2.3.4.5.4.3.2.", 50, 4, 58);
  Pad(strings, s4, 53, 4, 60);
  Bass(piece, bass, s4, "R:6 5:2 8:4 5:4", 28, 74);
  Drums(piece, brushes, 84, 16, "36 x.......x.......; 38 ....x.......x...; 51 x...x.x.x...x.x.", 54);

  // The breakdown in B flat: the electric piano and the marimba, then the bass and the brushes
  // come back and lead up to G.
  const auto s5 = Progression(piece, 100,
                              "Bbmaj7 | Gm7 | Ebmaj7 | F7sus F7 | Bbmaj7 | Dm7 | Ebmaj7 | Cm7 F7 | "
                              "Gm7 | Ebmaj7 | Cm7 | F7 | Dm7 | Gm7 | Cm7 | D7sus D7");
  Arpeggio(piece, keys, s5, "1...3.5.8...5.3.", 53, 6, 56);
  Pad(pad, s5, 57, 3, 44);
  Line(marimba, s5, sparse, score::Pitch("bb4") % 12, false, 65, 84, 1213, 72);
  Bass(piece, bass, {s5.begin() + 9, s5.end()}, "R:8 5:4 A:4", 28, 74);
  Drums(piece, brushes, 108, 8, "36 x.......x.......; 38 ....x.......x...; 44 ....x.......x...", 54);

  // The theme a step higher in G, vibraphone and flute together, the marimba below.
  const char* themeInG =
      "r:2 b4:2 d5:2 f#5:6 e5:2 d5:2 | f#5:6 a5:2 f#5:4 d5:4 | e5:2 g5:2 b5:6 a5:2 g5:2 e5:2 | "
      "g5:4 f#5:2 e5:2 f#5:8 | r:2 b4:2 d5:2 g5:4 a5:2 b5:4 | d6:6 b5:2 g5:4 e5:4 | "
      "c6:4 b5:2 a5:2 g5:4 e5:4 | a5:8 f#5:4 r:4 |";
  Comp(piece, keys, a3, "x.....x...x.....", 55, 4, 60);
  Arpeggio(piece, guitar, a3, "1.3.2.4.3.2.4.3.", 52, 3, 56);
  Pad(pad, a3, 59, 3, 46);
  Bass(piece, bass, a3, "R:6 5:2 R:2 5:2 A:4", 28, 82);
  Drums(piece, brushes, 116, 8, "36 x.......x.x.....; 38 ....x.......x...; 51 x...x.x.x...x.x.; 44 ....x.......x...",
        64);
  Melody(piece, vibes, 116, themeInG, 82);
  Melody(piece, flute, 116, themeInG, 70, 12);
  Melody(piece, marimba, 116,
         "d4:8 f#4:8 | a4:8 f#4:8 | g4:8 e4:8 | c5:8 a4:8 | b4:8 d5:8 | g4:8 b4:8 | e4:8 g4:8 | c5:8 a4:8 |", 60);

  // The turnaround back to F and the start.
  Comp(piece, keys, outro, "x.......x.....x.", 53, 4, 58);
  Pad(pad, outro, 57, 3, 42);
  Bass(piece, bass, outro, "R:8 5:4 A:4", 28, 74);
  Drums(piece, brushes, 124, 4, "36 x...............; 38 ....x.......x...; 51 x...x.x.x...x.x.", 52);
  Melody(piece, vibes, 124, "d5:4 f#5:4 b5:8 | b5:4 g5:4 e5:8 | d5:4 f5:4 bb5:8 | g5:8 e5:4 r:4 |", 74);
  return piece;
}

// ---- The menu piece: the game's theme ----
//
// D major at 100 beats a minute: piano arpeggios and pizzicato open it, the theme goes from the
// piano to the horns, a bridge in B minor on the oboe, a quiet middle with the flute that climbs
// into E major, where brass and strings play the theme out, and a close that turns back to D.
Piece Menu() {
  Piece piece;
  piece.name = "the menu piece";
  piece.tempo = 100;
  piece.bars = 56;
  piece.seed = 2107;
  Part& piano = piece.Add(Instrument("piano", kPiano, 92, 45));
  Part& strings = piece.Add(Instrument("strings", kStrings, 74, 62));
  Part& violins = piece.Add(Instrument("violins", kStrings, 84, 60));
  Part& horns = piece.Add(Instrument("horns", kFrenchHorns, 100, 55));
  Part& brass = piece.Add(Instrument("brass", kBrass, 84, 50));
  Part& pizzicato = piece.Add(Instrument("pizzicato", kPizzicato, 82, 45));
  Part& bass = piece.Add(Instrument("bass", kFingeredBass, 98, 15));
  Part& drums = piece.Add(DrumKit("drums", kStandardKit, 86, 25));
  Part& glockenspiel = piece.Add(Instrument("glockenspiel", kGlockenspiel, 62, 60));
  Part& timpani = piece.Add(Instrument("timpani", kTimpani, 92, 55));
  Part& oboe = piece.Add(Instrument("oboe", kOboe, 90, 58));
  Part& flute = piece.Add(Instrument("flute", kFlute, 88, 60));
  Part& clarinet = piece.Add(Instrument("clarinet", kClarinet, 70, 55));

  const auto intro = Progression(piece, 0, "D | Bm | G | Asus A");
  const char* themeChords = "D | A/C# | Bm | F#m/A | G | D/F# | Em7 | A7sus A7";
  const auto a1 = Progression(piece, 4, themeChords);
  const auto a2 = Progression(piece, 12, themeChords);
  const auto b = Progression(piece, 20, "Bm | G | D | A | Bm | G | Em7 | F#7");
  const auto c = Progression(piece, 28, "G | A | F#m | Bm | Em7 | F#m7 | Gmaj7 | B7sus B7");
  const char* themeChordsInE = "E | B/D# | C#m | G#m/B | A | E/G# | F#m7 | B7sus B7";
  const auto a3 = Progression(piece, 36, themeChordsInE);
  const auto a4 = Progression(piece, 44, themeChordsInE);
  const auto outro = Progression(piece, 52, "E | C | D | A7sus A7");

  const char* themeOpening = "f#5:4 a5:4 d6:6 c#6:2 | b5:4 a5:4 e5:8 | d5:4 f#5:4 b5:6 a5:2 | a5:4 g5:2 f#5:2 c#5:8 |";
  const char* themeAnswer =
      "b4:4 d5:4 g5:6 f#5:2 | f#5:4 e5:4 d5:4 a4:4 | g5:4 f#5:2 e5:2 b5:4 g5:4 | a5:8 c#5:4 e5:4 |";
  const char* themeClimax =
      "b5:4 d6:4 g6:6 f#6:2 | f#6:4 e6:4 d6:4 a5:4 | g6:4 f#6:2 e6:2 d6:4 b5:4 | a5:8 r:4 a5:2 c#6:2 |";

  // The opening: broken chords, pizzicato, the strings swelling, the timpani.
  Arpeggio(piece, piano, intro, "1.2.3.4.5.4.3.2.", 50, 4, 64);
  Arpeggio(piece, pizzicato, intro, "1...3...2...3...", 45, 4, 70);
  Pad(strings, intro, 50, 4, 56);
  timpani.notes.push_back({0, 2, score::Pitch("d2"), 96});
  Roll(timpani, 14, 2, score::Pitch("a1"), 40, 96);

  // The theme on the piano over strings, bass and a light beat.
  Melody(piece, piano, 4, themeOpening, 88);
  Melody(piece, piano, 8, themeAnswer, 86);
  Melody(piece, piano, 4, themeOpening, 60, -12);
  Melody(piece, piano, 8, themeAnswer, 58, -12);
  Pad(strings, a1, 50, 4, 58);
  Arpeggio(piece, pizzicato, a1, "1...3...2...3...", 45, 4, 62);
  Bass(piece, bass, a1, "R:4 R:2 5:2 8:4 5:4", 28, 80);
  Drums(piece, drums, 4, 8, "36 x.......x.x.....; 37 ....x.......x...; 42 x.x.x.x.x.x.x.x.", 62);

  // The horns take the theme, the violins sing against it, the glockenspiel sparkles.
  Melody(piece, horns, 12, themeOpening, 92, -12);
  Melody(piece, horns, 16, themeClimax, 96, -12);
  Melody(piece, violins, 12, "d5:16 | c#5:16 | d5:8 f#5:8 | e5:16 | d5:8 b4:8 | a4:8 d5:8 | b4:8 e5:8 | e5:8 c#5:8 |",
         70);
  Melody(piece, glockenspiel, 12, themeOpening, 70, 12);
  Comp(piece, piano, a2, "x.x.x.x.x.x.x.x.", 55, 3, 54);
  Pad(strings, a2, 47, 3, 54);
  Bass(piece, bass, a2, "R:2 R:2 R:2 5:2 8:2 5:2 R:2 A:2", 28, 84);
  drums.notes.push_back({48, 4, kCrash, 90});
  Drums(piece, drums, 12, 8, "36 x.....x.x.......; 38 ....x.......x...; 42 X.x.X.x.X.x.X.x.", 70);

  // The bridge in B minor: the oboe over broken chords, the beat at half time.
  Melody(piece, oboe, 20,
         "f#5:6 e5:2 d5:4 b4:4 | d5:6 e5:2 g5:4 b5:4 | a5:6 f#5:2 d5:4 f#5:4 | e5:12 r:4 | "
         "f#5:6 g5:2 a5:4 b5:4 | d6:6 b5:2 g5:4 b5:4 | a5:4 g5:4 f#5:4 e5:4 | f#5:8 a#5:4 c#6:4 |",
         88);
  Arpeggio(piece, piano, b, "1.3.2.4.1.3.2.4.", 47, 4, 58);
  Pad(strings, b, 50, 4, 60);
  Bass(piece, bass, b, "R:8 5:4 R:4", 28, 80);
  Drums(piece, drums, 20, 8, "36 x.........x.....; 38 ........x.......; 42 x.x.x.x.x.x.x.x.", 62);

  // The quiet middle: the flute climbs over pizzicato and strings, the drums build into E major.
  Melody(piece, flute, 28,
         "b5:4 a5:2 g5:2 d5:8 | c#6:4 b5:2 a5:2 e5:8 | a5:4 g#5:2 f#5:2 c#5:8 | d5:4 e5:2 f#5:2 b5:8 | "
         "g5:4 f#5:2 e5:2 b4:4 e5:4 | a5:4 g#5:2 f#5:2 c#5:4 e5:4 | f#5:4 g5:2 a5:2 b5:4 d6:4 | "
         "e6:8 d#6:4 f#5:4 |",
         86);
  Melody(piece, clarinet, 28, "d5:16 | e5:16 | c#5:16 | d5:16 | e5:8 b4:8 | c#5:8 a4:8 | d5:8 f#5:8 | e5:8 d#5:8 |",
         66);
  Arpeggio(piece, pizzicato, c, "1.3.2.3.1.3.2.3.", 43, 3, 64);
  Pad(strings, c, 52, 3, 56);
  Bass(piece, bass, c, "R:16", 28, 70);
  Roll(drums, 34 * 4, 8, kSnare, 30, 104);
  Roll(timpani, 35 * 4, 4, score::Pitch("b1"), 50, 104);

  // The theme in E major: brass and violins an octave apart, then the piano with the horns.
  drums.notes.push_back({36 * 4, 4, kCrash, 104});
  Melody(piece, brass, 36, themeOpening, 96, -10);
  Melody(piece, brass, 40, themeClimax, 100, -10);
  Melody(piece, violins, 36, themeOpening, 86, 2);
  Melody(piece, violins, 40, themeClimax, 90, 2);
  Comp(piece, piano, a3, "x.x.x.x.x.x.x.x.", 56, 3, 60);
  Pad(strings, a3, 47, 4, 60);
  Bass(piece, bass, a3, "R:2 R:2 R:2 5:2 8:2 5:2 R:2 A:2", 28, 86);
  Drums(piece, drums, 36, 8, "36 x.....x.x.....x.; 38 ....x.......x...; 42 xoxoxoxoxoxoxoxo", 74);
  drums.notes.push_back({40 * 4, 4, kCrash, 96});

  drums.notes.push_back({44 * 4, 4, kCrash, 96});
  Melody(piece, piano, 44, themeOpening, 90, 2);
  Melody(piece, piano, 48, themeAnswer, 88, 2);
  Melody(piece, glockenspiel, 48, themeAnswer, 64, 14);
  Melody(piece, horns, 44,
         "e4:16 | d#4:16 | e4:8 g#4:8 | f#4:16 | e4:8 c#4:8 | b3:8 e4:8 | c#4:8 f#4:8 | f#4:8 d#4:8 |", 84);
  Arpeggio(piece, violins, a4, "1.2.3.4.5.4.3.2.", 64, 3, 60);
  Pad(strings, a4, 52, 3, 56);
  Bass(piece, bass, a4, "R:4 R:2 5:2 8:4 5:4", 28, 84);
  Drums(piece, drums, 44, 8, "36 x.......x.x.....; 38 ....x.......x..o; 51 x.x.x.x.x.x.x.x.", 70);

  // The close, back round to D and the opening.
  Melody(piece, horns, 52, "g#5:4 b5:4 e6:8 | g5:4 c6:4 e6:8 | f#5:4 a5:4 d6:8 | e6:8 c#6:4 a5:4 |", 94, -12);
  Comp(piece, brass, outro, "x.....x.x.......", 52, 3, 80);
  Pad(strings, outro, 50, 4, 62);
  Bass(piece, bass, outro, "R:6 R:2 5:4 R:4", 28, 82);
  for (int bar = 52; bar < 56; ++bar)
    timpani.notes.push_back({bar * 4.0, 1, score::Pitch(bar == 55 ? "a1" : "e2"), 84});
  Drums(piece, drums, 52, 3, "36 x.....x.x.......; 38 ....x.......x...; 42 x.x.x.x.x.x.x.x.", 68);
  for (int k = 0; k < 8; ++k) {
    drums.notes.push_back({55 * 4 + k / 2.0, 0.5, k < 3 ? kHighTom : (k < 6 ? kMidTom : kLowTom), 70 + 4 * k});
  }
  return piece;
}

}  // namespace

std::vector<std::string> PieceNames() { return {"in-game", "menu"}; }

score::Piece Composed(const std::string& name) {
  if (name == "in-game") return InGame();
  if (name == "menu") return Menu();
  throw std::runtime_error("no piece of music named '" + name + "'");
}

}  // namespace music
