// The game's text files from their line-numbered sources.
//
// A source is UTF-8 text in which every game line carries its number, so that
// no edit can shift the numbers of the lines after it:
//
//   # a comment
//   @lines 220          at least 220 lines are written
//   12: Text of line 12
//   : Text of line 13   (one more than the line before)
//   14:                 (an empty line)
//   @name BankLoanDesk  the next line is one the game's code reads by name
//   15: Loans           (the generator writes kLineBankLoanDesk = 15 for the code)
//   16: By {@WorldBank}  the text of the line named WorldBank (FillNamedLines)
//
// Numbers must rise strictly. Lines that no entry gives are empty, but for the
// lines the generator supplies from its own tables (the genre names), which the
// source leaves out. The game
// reads each line with a 100-byte buffer and never draws a line's last three
// characters, so every written line is its text, two filler spaces and a line
// feed, in Windows-1252, with at most 96 bytes of text.
//
// Header-only so that the tests can run the same rules on their own cases.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace textsource {

constexpr size_t kMaxTextBytes = 96;  // text of one line
constexpr size_t kMaxLineBytes = 98;  // text and the two fillers, before the line feed
constexpr std::string_view kFiller = "  ";

struct Error : std::runtime_error {
  Error(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file(file), line(line) {}
  std::string file;
  int line;
};

// Windows-1252 byte of a Unicode code point, or nothing when the code page has none.
inline std::optional<uint8_t> ToWindows1252(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<uint8_t>(cp);
  static constexpr struct {
    uint16_t cp;
    uint8_t byte;
  } kHigh[] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
               {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
               {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
               {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
               {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
  for (const auto& e : kHigh)
    if (e.cp == cp) return e.byte;
  return std::nullopt;
}

// Converts UTF-8 text to Windows-1252; `why` names the first problem when it fails.
inline std::optional<std::string> Utf8ToWindows1252(std::string_view s, std::string& why) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    uint32_t cp;
    size_t len;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      len = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      len = 4;
    } else {
      why = "invalid UTF-8";
      return std::nullopt;
    }
    if (i + len > s.size()) {
      why = "invalid UTF-8";
      return std::nullopt;
    }
    for (size_t k = 1; k < len; ++k) {
      uint8_t cc = static_cast<uint8_t>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        why = "invalid UTF-8";
        return std::nullopt;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < 0x20 || cp == 0x7F) {
      why = "control character U+" + std::to_string(cp) + " (tabs are not allowed either)";
      return std::nullopt;
    }
    auto b = ToWindows1252(cp);
    if (!b) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
      why = std::string("character ") + buf + " is not in Windows-1252";
      return std::nullopt;
    }
    out.push_back(static_cast<char>(*b));
    i += len;
  }
  return out;
}

// A line that the generator writes from one of its own tables (`from` names it) in place of the
// source, which leaves that line out.
struct SuppliedLine {
  int number;
  std::string text;  // UTF-8, as a source line's text
  std::string from;
};

// A line named by "@name NAME": the name and the number of the line it names.
struct NamedLine {
  std::string name;
  int number;
};

inline bool IsIdentifier(std::string_view name) {
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Compiles one source into the bytes of the game's text file, with the supplied lines. `file`
// names the source in error messages, which also give the source line. The lines the source names
// go into `names` when it is given, and the source line of each game line into `sourceLines` (0
// for a supplied line).
inline std::string Compile(std::string_view source, const std::string& file,
                           const std::vector<SuppliedLine>& supplied = {}, std::vector<NamedLine>* names = nullptr,
                           std::map<int, int>* sourceLines = nullptr) {
  std::vector<NamedLine> named;
  std::string pendingName;  // the name of the next line
  int pendingAt = 0;
  std::vector<std::string> lines;   // index 0 = game line 1
  std::map<int, int> sourceLineOf;  // game line -> source line that gives it
  size_t minLines = 0;
  int last = 0;
  int srcLine = 0;
  size_t pos = 0;
  while (pos <= source.size()) {
    size_t end = source.find('\n', pos);
    if (end == std::string_view::npos) end = source.size();
    std::string_view raw = source.substr(pos, end - pos);
    pos = end + 1;
    ++srcLine;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    size_t first = raw.find_first_not_of(' ');
    if (first == std::string_view::npos) {
      if (end == source.size()) break;
      continue;
    }
    if (raw[first] == '#') continue;
    if (raw[first] == '@') {
      std::string_view d = raw.substr(first);
      if (d.substr(0, 6) == "@name ") {
        std::string_view name = d.substr(6);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!IsIdentifier(name)) throw Error(file, srcLine, "@name needs a name of letters and digits");
        if (!pendingName.empty()) throw Error(file, srcLine, "@name " + pendingName + " names no line");
        for (const NamedLine& n : named)
          if (n.name == name) throw Error(file, srcLine, "the name " + n.name + " is given twice");
        pendingName = std::string(name);
        pendingAt = srcLine;
        continue;
      }
      if (d.substr(0, 7) != "@lines ") throw Error(file, srcLine, "unknown directive '" + std::string(d) + "'");
      std::string_view num = d.substr(7);
      if (num.empty() || num.find_first_not_of("0123456789") != std::string_view::npos)
        throw Error(file, srcLine, "@lines needs a number");
      minLines = std::stoul(std::string(num));
      continue;
    }
    size_t colon = raw.find(':');
    std::string_view num = raw.substr(0, colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos || num.find_first_not_of("0123456789") != std::string_view::npos)
      throw Error(file, srcLine, "expected 'N: text' or ': text'");
    int number = num.empty() ? last + 1 : std::stoi(std::string(num));
    if (number < 1) throw Error(file, srcLine, "line numbers start at 1");
    if (number == last) throw Error(file, srcLine, "line " + std::to_string(number) + " is given twice");
    if (number < last)
      throw Error(file, srcLine,
                  "line " + std::to_string(number) + " goes backwards (after line " + std::to_string(last) + ")");
    std::string_view text = raw.substr(colon + 1);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::string why;
    auto encoded = Utf8ToWindows1252(text, why);
    if (!encoded) throw Error(file, srcLine, why);
    if (encoded->size() > kMaxTextBytes)
      throw Error(file, srcLine,
                  "line " + std::to_string(number) + " has " + std::to_string(encoded->size()) +
                      " bytes of text; the game reads at most " + std::to_string(kMaxTextBytes));
    lines.resize(static_cast<size_t>(number));
    lines[static_cast<size_t>(number) - 1] = std::move(*encoded);
    sourceLineOf[number] = srcLine;
    last = number;
    if (!pendingName.empty()) named.push_back({std::move(pendingName), number});
    pendingName.clear();
  }
  if (!pendingName.empty()) throw Error(file, pendingAt, "@name " + pendingName + " names no line");
  for (const SuppliedLine& s : supplied) {
    if (s.number < 1) throw Error(file, 0, "a supplied line numbered " + std::to_string(s.number));
    auto given = sourceLineOf.find(s.number);
    if (given != sourceLineOf.end())
      throw Error(file, given->second,
                  "line " + std::to_string(s.number) + " is written from " + s.from + "; leave it out here");
    std::string why;
    auto encoded = Utf8ToWindows1252(s.text, why);
    if (!encoded) throw Error(file, 0, "line " + std::to_string(s.number) + " from " + s.from + ": " + why);
    if (encoded->size() > kMaxTextBytes)
      throw Error(file, 0,
                  "line " + std::to_string(s.number) + " from " + s.from + " has " + std::to_string(encoded->size()) +
                      " bytes of text");
    if (lines.size() < static_cast<size_t>(s.number)) lines.resize(static_cast<size_t>(s.number));
    lines[static_cast<size_t>(s.number) - 1] = std::move(*encoded);
    sourceLineOf[s.number] = 0;
  }
  if (lines.size() < minLines) lines.resize(minLines);
  if (names) *names = std::move(named);
  if (sourceLines) *sourceLines = sourceLineOf;
  std::string out;
  for (const std::string& l : lines) {
    out += l;
    out += kFiller;
    out += '\n';
  }
  return out;
}

// A line of the texts that names a name of the game's world writes it "{@NAME}", which becomes the
// named line's text (`texts`, by name), so that the name is written once; a name no text gives
// stops the build.
inline std::string FillNamedLines(const std::string& source, const std::map<std::string, std::string>& texts,
                                  const std::string& file) {
  std::string filled;
  size_t from = 0;
  for (size_t at = source.find("{@"); at != std::string::npos; at = source.find("{@", from)) {
    const size_t close = source.find('}', at);
    const int line =
        1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    if (close == std::string::npos) throw Error(file, line, "{@ without its }");
    const std::string name = source.substr(at + 2, close - at - 2);
    const auto named = texts.find(name);
    if (named == texts.end()) throw Error(file, line, "{@" + name + "} names no line of the texts");
    if (named->second.find("{@") != std::string::npos)
      throw Error(file, line, "{@" + name + "} names a line that names another");
    filled += source.substr(from, at - from);
    filled += named->second;
    from = close + 1;
  }
  return filled + source.substr(from);
}

}  // namespace textsource
