/*
 * Turns the text values of an element's parameters into typed ones. The typed readers look a key
 * up in `kv_` and give back the caller's default only when it is absent; text that is present but
 * malformed goes to `Fail`, which throws with the element's place. `PackPath` and `ParseColor` use
 * no `Params` state.
 */
#include "params.h"

#include <cstdlib>
#include <sstream>

std::string PackPath(const std::string& gameName) {
  std::string p = gameName;
  for (char& ch : p)
    if (ch == '\\') ch = '/';
  return p;
}

Color ParseColor(const std::string& t) {
  if (t == "key" || t == "none") return Color{0, 0, 0, 0};
  if ((t.size() == 7 || t.size() == 9) && t[0] == '#') {
    char* end = nullptr;
    unsigned long v = std::strtoul(t.c_str() + 1, &end, 16);
    if (*end == '\0') {
      if (t.size() == 7) return Color::Hex(static_cast<uint32_t>(v));
      // Eight digits: "#11223380" reads as 0x11223380, so the shift leaves 0x112233 for the colour
      // and the low byte 0x80 becomes the alpha.
      Color c = Color::Hex(static_cast<uint32_t>(v >> 8));
      c.a = static_cast<uint8_t>(v & 0xff);
      return c;
    }
  }
  throw std::invalid_argument("bad colour '" + t + "' (use #rrggbb, #rrggbbaa or key)");
}

std::string Params::Str(const std::string& key, const std::string& def) const {
  auto it = kv_.find(key);
  return it == kv_.end() ? def : it->second;
}

// A key set to an empty string counts as present and is returned as it is.
std::string Params::Need(const std::string& key) const {
  auto it = kv_.find(key);
  if (it == kv_.end()) Fail("missing parameter '" + key + "'");
  return it->second;
}

std::vector<double> Params::Numbers(const std::string& key, std::vector<double> def) const {
  auto it = kv_.find(key);
  if (it == kv_.end()) return def;
  std::vector<double> out;
  std::stringstream s(it->second);
  std::string item;
  while (std::getline(s, item, ',')) {
    char* end = nullptr;
    const double v = std::strtod(item.c_str(), &end);
    while (*end == ' ') ++end;
    if (end == item.c_str() || *end) Fail("parameter '" + key + "' must be a list of numbers: " + it->second);
    out.push_back(v);
  }
  // The default also fixes the length: with three defaults "1,2" fails, so callers can index the
  // result as they would `def`.
  if (out.size() != def.size()) Fail("parameter '" + key + "' needs " + std::to_string(def.size()) + " numbers");
  return out;
}

int Params::Integer(const std::string& key, int def) const {
  auto it = kv_.find(key);
  if (it == kv_.end()) return def;
  char* end = nullptr;
  long v = std::strtol(it->second.c_str(), &end, 10);
  // The first test catches text with no digits, the second leftovers such as the "px" of "12px".
  if (end == it->second.c_str() || *end) Fail("parameter '" + key + "' is not a whole number: " + it->second);
  return static_cast<int>(v);
}

double Params::Number(const std::string& key, double def) const {
  auto it = kv_.find(key);
  if (it == kv_.end()) return def;
  char* end = nullptr;
  double v = std::strtod(it->second.c_str(), &end);
  if (end == it->second.c_str() || *end) Fail("parameter '" + key + "' is not a number: " + it->second);
  return v;
}

bool Params::Flag(const std::string& key, bool def) const {
  auto it = kv_.find(key);
  if (it == kv_.end()) return def;
  const std::string& v = it->second;
  if (v == "1" || v == "yes" || v == "true" || v == "on") return true;
  if (v == "0" || v == "no" || v == "false" || v == "off") return false;
  Fail("parameter '" + key + "' must be yes or no: " + v);
}

Color Params::Colour(const std::string& key, Color def) const {
  auto it = kv_.find(key);
  if (it == kv_.end()) return def;
  // `ParseColor` doesn't know the element, so its exception is turned into a `runtime_error` that
  // names the place.
  try {
    return ParseColor(it->second);
  } catch (const std::invalid_argument& e) {
    Fail(e.what());
  }
}
