/*
 * Turns short text notation into timed notes appended to a Part. Words splits a line into tokens,
 * Pitch and ParseChord read the names, and the writers place the results on a grid of sixteenths
 * counted from a bar or a chord span. Progression has to run before Bass, Comp, Pad and Arpeggio,
 * which take their timing and harmony from its spans; Melody and Drums work from bar numbers
 * alone. Notes hold straight beats, and swing enters only when SecondsAt converts a beat to
 * seconds. Text that cannot be read ends in Fail, which throws.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace score {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

int PitchClass(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
    default: return -1;
  }
}

// Reads a letter and its sharps or flats from `text` at `at`; the pitch class, or -1.
int ReadPitchClass(const std::string& text, size_t& at) {
  if (at >= text.size()) return -1;
  int pc = PitchClass(text[at]);
  if (pc < 0) return -1;
  ++at;
  while (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
    // Only the first character is a note letter, so any later 'b' is a flat: "bb" is 11 - 1 = 10.
    pc += text[at] == '#' ? 1 : -1;
    ++at;
  }
  // Brings an accidental that crosses the octave back into range: "cb" gives -1, hence 11, and
  // "b#" gives 12, hence 0.
  return (pc + 12) % 12;
}

// Runs of separators yield no empty words. A space as separator stands for any whitespace, while
// with another separator the spaces stay inside the words for a second split.
std::vector<std::string> Words(const std::string& text, char separator = ' ') {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (c == separator || (separator == ' ' && std::isspace(static_cast<unsigned char>(c)))) {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

int SixteenthsPerBar(const Piece& piece) { return piece.beatsPerBar * 4; }

// The pitch with class `pc` at or above `floor`.
int AtOrAbove(int pc, int floor) {
  // The remainder of a negative number is negative in C++, hence the second round of + 12 and %
  // 12. For pc 0 and floor 40: -40 % 12 is -4, then 8, so the result is 48.
  int p = floor + ((pc - floor) % 12 + 12) % 12;
  return p;
}

// The lower bound is 1 because MIDI reads a note-on with velocity 0 as a note-off.
int Velocity(int v) { return std::clamp(v, 1, 127); }

}  // namespace

double Piece::SecondsAt(double beat) const {
  const double whole = std::floor(beat);
  const double f = beat - whole;
  // Stretches the first half of the beat to `swing` and squeezes the second into the rest, so
  // whole beats stay put. With swing 0.6, an offset of 0.25 becomes 0.3, 0.5 becomes 0.6 and 0.75
  // becomes 0.8.
  const double swung = f < 0.5 ? f * swing / 0.5 : swing + (f - 0.5) * (1 - swing) / 0.5;
  return (whole + swung) * 60.0 / tempo;
}

Part& Piece::Add(Part part) {
  parts.push_back(std::move(part));
  return parts.back();
}

Part& Piece::Named(const std::string& wanted) {
  for (Part& p : parts)
    if (p.name == wanted) return p;
  // Fail never returns, so this path needs no return value.
  Fail(name, "no part named " + wanted);
}

int Pitch(const std::string& name) {
  size_t at = 0;
  const int pc = ReadPitchClass(name, at);
  if (pc < 0 || at >= name.size()) Fail(name, "not a pitch");
  // "bb4" is B flat 4, "b4" is B 4: the octave is whatever digits remain.
  int octave = 0;
  bool negative = false;
  if (name[at] == '-') {
    negative = true;
    ++at;
  }
  if (at >= name.size()) Fail(name, "not a pitch");
  for (; at < name.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(name[at]))) Fail(name, "not a pitch");
    octave = octave * 10 + (name[at] - '0');
  }
  if (negative) octave = -octave;
  // The letter's own class (before the accidentals) decides the octave: B#3 is C4.
  const int letter = PitchClass(name[0]);
  const int shift = pc - letter;
  // Takes the short way round the octave. For B#3, shift is 0 - 11 = -11, which becomes 1, giving
  // 48 + 11 + 1 = 60; for Cb4, 11 becomes -1, giving 59.
  const int wrapped = shift > 6 ? shift - 12 : (shift < -6 ? shift + 12 : shift);
  const int p = (octave + 1) * 12 + letter + wrapped;
  if (p < 0 || p > 127) Fail(name, "outside the keyboard");
  return p;
}

Chord ParseChord(const std::string& symbol) {
  // ChordTone reads these lists by position: second the third (or the fourth of a sus chord), then
  // the fifth, then what degrees 7 and 9 return. Each list needs at least three tones, in this
  // order.
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},
      {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},
      {"m9", {0, 3, 7, 10, 14}},
      {"9", {0, 4, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}},
      {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},
      {"sus", {0, 5, 7}},
      {"7sus", {0, 5, 7, 10}},
      {"9sus", {0, 5, 7, 10, 14}},
      {"m7b5", {0, 3, 6, 10}},
      {"dim7", {0, 3, 6, 9}},
      {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}},
      {"7b9", {0, 4, 7, 10, 13}},
      {"13", {0, 4, 7, 10, 21}},
      {"aug", {0, 4, 8}},
      {"6/9", {0, 4, 7, 9, 14}},
  };
  size_t at = 0;
  // A 'b' right after the letter belongs to the root, so "Ab9" is a ninth chord on A flat.
  const int root = ReadPitchClass(symbol, at);
  if (root < 0) Fail(symbol, "not a chord");
  std::string quality = symbol.substr(at);
  int bass = root;
  const size_t slash = quality.rfind('/');
  // Splitting at the last slash lets "C6/9/E" keep its quality "6/9" over an E bass, while plain
  // "6/9" is not taken for a slash chord.
  if (slash != std::string::npos && quality != "6/9") {
    size_t b = 0;
    const std::string bassName = quality.substr(slash + 1);
    bass = ReadPitchClass(bassName, b);
    if (bass < 0 || b != bassName.size()) Fail(symbol, "not a bass note after '/'");
    quality = quality.substr(0, slash);
  }
  const auto it = qualities.find(quality);
  if (it == qualities.end()) Fail(symbol, "unknown chord quality '" + quality + "'");
  return Chord{root, bass, it->second};
}

std::vector<ChordSpan> Progression(const Piece& piece, int firstBar, const std::string& text) {
  std::vector<ChordSpan> out;
  int bar = firstBar;
  for (const std::string& barText : Words(text, '|')) {
    const std::vector<std::string> symbols = Words(barText);
    if (symbols.empty()) Fail(piece.name, "an empty bar in '" + text + "'");
    // In 4/4, "Fmaj7 | Em7 A7" from bar 2 puts Fmaj7 at beat 8 for 4 beats, Em7 at 12 and A7 at 14
    // for 2 each.
    const double beats = static_cast<double>(piece.beatsPerBar) / static_cast<double>(symbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) {
      out.push_back({bar * piece.beatsPerBar + static_cast<double>(i) * beats, beats, ParseChord(symbols[i])});
    }
    ++bar;
  }
  return out;
}

int Melody(const Piece& piece, Part& part, int firstBar, const std::string& text, int velocity, int transpose) {
  const std::string where = piece.name + ": " + part.name + " at bar " + std::to_string(firstBar + 1);
  const int perBar = SixteenthsPerBar(piece);
  int at = 0;  // sixteenths from the first bar's start
  int length = 4;
  // Points into part.notes, which may move when it grows, so it is set anew after each token that
  // adds notes. It starts null, so a line cannot open with a tie.
  Note* last = nullptr;
  part.tune = true;
  for (std::string token : Words(text)) {
    if (token == "|") {
      // A bar line takes no time and only checks the count; a note may run across a whole bar as
      // long as the sum fits at the next '|'.
      if (at % perBar != 0) {
        Fail(where, "bar " + std::to_string(firstBar + at / perBar + 1) + " holds " + std::to_string(at % perBar) +
                        " sixteenths too many or too few");
      }
      continue;
    }
    int accent = 0;
    // Marks add up, so "e5!!" is 28 louder. They come off first because Pitch would reject them as
    // part of the name.
    while (!token.empty() && (token.back() == '!' || token.back() == '?')) {
      accent += token.back() == '!' ? 14 : -22;
      token.pop_back();
    }
    const size_t colon = token.find(':');
    const std::string head = token.substr(0, colon);
    if (colon != std::string::npos) {
      // The length carries over to later tokens, rests and ties included. Text without digits
      // reads as 0 and fails below.
      length = std::atoi(token.c_str() + colon + 1);
      if (length <= 0) Fail(where, "no length in '" + token + "'");
    }
    const double beat = firstBar * piece.beatsPerBar + at / 4.0;
    if (head == "~") {
      if (!last) Fail(where, "a tie with nothing before it");
      // Lengthens every note that ended here (a tied chord keeps all its notes).
      const double end = last->beat + last->beats;
      for (Note& n : part.notes)
        if (std::fabs(n.beat + n.beats - end) < 1e-9) n.beats += length / 4.0;
    } else if (head != "r") {
      std::vector<std::string> names;
      // A chord must be written without spaces, since the line was already split on them. An empty
      // "[]" falls through to Pitch, which rejects it.
      if (head.size() > 2 && head.front() == '[' && head.back() == ']') {
        names = Words(head.substr(1, head.size() - 2), ',');
      } else {
        names.push_back(head);
      }
      for (const std::string& n : names) {
        part.notes.push_back({beat, length / 4.0, Pitch(n) + transpose, Velocity(velocity + accent)});
      }
      last = &part.notes.back();
    }
    at += length;
  }
  if (at % perBar != 0) Fail(where, "the line does not end on a bar line");
  return firstBar + at / perBar;
}

int ChordTone(const Chord& chord, int degree, int floor) {
  int interval = 0;
  const std::vector<int>& t = chord.tones;
  switch (degree) {
    case 1: interval = 0; break;
    case 3: interval = t[1]; break;
    case 5: interval = t[2]; break;
    // A chord of three tones gives its root for degree 7, and one of fewer than five gives the
    // major ninth for degree 9. A "6" chord answers 7 with its sixth.
    case 7: interval = t.size() > 3 ? t[3] : 12; break;
    case 9: interval = t.size() > 4 ? t[4] : 14; break;
    case 8: return AtOrAbove(chord.root, floor) + 12;
    default: Fail("chord tone", "no degree " + std::to_string(degree));
  }
  // Only the pitch class survives, so the tone may lie below the root: for C major and floor 52,
  // degree 3 is 52 but degree 1 is 60.
  return AtOrAbove((chord.root + interval) % 12, floor);
}

std::vector<int> Voicing(const Chord& chord, int floor, int count) {
  std::vector<int> classes;
  for (int t : chord.tones) classes.push_back((chord.root + t) % 12);
  std::vector<int> out;
  // Climbs by semitones and keeps what belongs to the chord: C7 from 55 with four notes gives 55,
  // 58, 60, 64. Near the top of the range it can return fewer than `count`.
  for (int p = floor; static_cast<int>(out.size()) < count && p < 128; ++p) {
    if (std::find(classes.begin(), classes.end(), p % 12) != classes.end()) out.push_back(p);
  }
  return out;
}

void Bass(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern, int floor,
          int velocity) {
  const std::vector<std::string> steps = Words(pattern);
  for (size_t i = 0; i < chords.size(); ++i) {
    const ChordSpan& span = chords[i];
    const int root = AtOrAbove(span.chord.bass, floor);
    // The last chord has no successor, so its approach note leads to its own bass.
    const int nextBass = i + 1 < chords.size() ? chords[i + 1].chord.bass : span.chord.bass;
    int at = 0;
    const int spanLength = static_cast<int>(std::lround(span.beats * 4));
    for (const std::string& step : steps) {
      // The pattern starts afresh on each span and is cut at its end; a pattern shorter than the
      // span leaves the rest silent.
      if (at >= spanLength) break;
      const size_t colon = step.find(':');
      const int length = colon == std::string::npos ? 4 : std::atoi(step.c_str() + colon + 1);
      if (length <= 0) Fail(piece.name + ": " + part.name, "no length in '" + step + "'");
      const std::string what = step.substr(0, colon);
      int pitch = -1;
      if (what == "R") {
        pitch = root;
      } else if (what == "A") {
        // A semitone towards the next bass note, from the side the line comes from.
        int next = AtOrAbove(nextBass, floor);
        // Picks the nearer octave, even below `floor`. From E 28 to C 36 is 8 up, so the target
        // becomes 24 and the approach note 25.
        if (next - root > 6) next -= 12;
        pitch = next >= root ? next - 1 : next + 1;
      } else if (what != ".") {
        const int degree = std::atoi(what.c_str());
        // The octave is counted from the bass note, which differs from the chord's root after a
        // slash: for C/E with the bass on 40, 8 is 52. Unreadable steps become degree 0, which
        // ChordTone refuses.
        pitch = degree == 8 ? root + 12 : ChordTone(span.chord, degree, root);
      }
      const int held = std::min(length, spanLength - at);
      if (pitch >= 0) {
        part.notes.push_back({span.beat + at / 4.0, held / 4.0 * 0.92, pitch, Velocity(velocity + (at == 0 ? 6 : 0))});
      }
      at += length;
    }
  }
}

void Comp(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, const std::string& rhythm, int floor,
          int count, int velocity) {
  (void)piece;
  // An empty rhythm would make the remainder below divide by zero.
  if (rhythm.empty()) return;
  for (const ChordSpan& span : chords) {
    const int spanLength = static_cast<int>(std::lround(span.beats * 4));
    const std::vector<int> voicing = Voicing(span.chord, floor, count);
    std::vector<std::pair<int, bool>> hits;
    for (int s = 0; s < spanLength; ++s) {
      const char c = rhythm[static_cast<size_t>(s) % rhythm.size()];
      if (c == 'x' || c == 'X') hits.push_back({s, c == 'X'});
    }
    for (size_t h = 0; h < hits.size(); ++h) {
      // The last hit rings to the span's end. With "x..x..x." the first hit lasts 3 sixteenths,
      // shortened to 0.675 beats so that the next is struck apart.
      const int end = h + 1 < hits.size() ? hits[h + 1].first : spanLength;
      for (int p : voicing) {
        part.notes.push_back({span.beat + hits[h].first / 4.0, (end - hits[h].first) / 4.0 * 0.9, p,
                              Velocity(velocity + (hits[h].second ? 12 : 0))});
      }
    }
  }
}

void Pad(Part& part, const std::vector<ChordSpan>& chords, int floor, int count, int velocity) {
  for (const ChordSpan& span : chords) {
    for (int p : Voicing(span.chord, floor, count)) part.notes.push_back({span.beat, span.beats, p, velocity});
  }
}

void Arpeggio(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, const std::string& pattern,
              int floor, int hold, int velocity) {
  int highest = 1;
  for (char c : pattern) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      highest = std::max(highest, c - '0');
    else if (c != '.')
      Fail(piece.name + ": " + part.name, "'" + pattern + "' is no arpeggio pattern");
  }
  for (const ChordSpan& span : chords) {
    // Digits count notes of the voicing, not scale degrees, so it must reach the highest digit
    // used. For C major from 60, "1358" plays 60, 67, 76 and 88.
    const std::vector<int> voicing = Voicing(span.chord, floor, highest);
    const int spanLength = static_cast<int>(std::lround(span.beats * 4));
    for (int s = 0; s < spanLength; ++s) {
      const char c = pattern[static_cast<size_t>(s) % pattern.size()];
      if (c == '.') continue;
      const int accent = s % 4 == 0 ? 6 : 0;
      // `hold` is not cut at the span's end, so notes can overlap and ring into the next chord.
      part.notes.push_back(
          {span.beat + s / 4.0, hold / 4.0, voicing[static_cast<size_t>(c - '1')], Velocity(velocity + accent)});
    }
  }
}

void Drums(const Piece& piece, Part& part, int firstBar, int bars, const std::string& lines, int velocity) {
  const int perBar = SixteenthsPerBar(piece);
  for (const std::string& line : Words(lines, ';')) {
    const std::vector<std::string> w = Words(line);
    if (w.size() != 2) Fail(piece.name + ": " + part.name, "'" + line + "' is no drum line");
    const int pitch = std::atoi(w[0].c_str());
    const std::string& hits = w[1];
    // A pattern must be a multiple or a divisor of the bar: in 4/4, 8 or 32 characters pass and 12
    // fail. Words drops empty words, so the divisor here is never zero.
    if (hits.size() % static_cast<size_t>(perBar) != 0 && static_cast<size_t>(perBar) % hits.size() != 0) {
      Fail(piece.name + ": " + part.name, "'" + hits + "' does not fill whole bars");
    }
    for (int s = 0; s < bars * perBar; ++s) {
      const char c = hits[static_cast<size_t>(s) % hits.size()];
      int v = 0;
      if (c == 'X')
        v = velocity + 16;
      else if (c == 'x')
        v = velocity;
      else if (c == 'o')
        v = velocity - 30;
      else if (c != '.')
        Fail(piece.name + ": " + part.name, "'" + hits + "' is no drum pattern");
      // A soft hit whose velocity falls to 0 or below is left out rather than raised to 1: at
      // velocity 25, 'o' gives -5 and no note.
      if (v > 0) part.notes.push_back({firstBar * piece.beatsPerBar + s / 4.0, 2.0, pitch, Velocity(v)});
    }
  }
}

}  // namespace score
