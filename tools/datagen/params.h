// The key=value parameters of one element of a layout file, with typed readers.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas.h"

class Params {
 public:
  Params() = default;
  Params(std::string where) : where_(std::move(where)) {}

  void Set(const std::string& key, const std::string& value) { kv_[key] = value; }
  bool Has(const std::string& key) const { return kv_.count(key) != 0; }

  std::string Str(const std::string& key, const std::string& def = "") const;
  int Integer(const std::string& key, int def = 0) const;
  double Number(const std::string& key, double def = 0) const;
  bool Flag(const std::string& key, bool def = false) const;
  // "#rrggbb", "#rrggbbaa" or "key" (fully transparent: the sheet's key shows there).
  Color Colour(const std::string& key, Color def = {}) const;
  // A required string; fails naming the element when it is missing.
  std::string Need(const std::string& key) const;
  // A comma-separated list of as many numbers as `def` holds, or `def` when the key is missing.
  std::vector<double> Numbers(const std::string& key, std::vector<double> def) const;

  // "file:line" of the element, for messages.
  const std::string& Where() const { return where_; }
  void SetWhere(std::string where) { where_ = std::move(where); }
  [[noreturn]] void Fail(const std::string& what) const { throw std::runtime_error(where_ + ": " + what); }

  const std::map<std::string, std::string>& All() const { return kv_; }

 private:
  std::map<std::string, std::string> kv_;
  std::string where_;
};

// A file name as the game spells it (Grafik\Standard.bmp) as a relative path with forward slashes.
std::string PackPath(const std::string& gameName);

// Parses a colour value as Params::color does; throws std::invalid_argument.
Color ParseColor(const std::string& text);
