#pragma once

// The range check of a loaded game state: each value that later code indexes with or looks up in a
// table is held against what it may be, and the first value that fails is named for the message
// ("g_games[12].genre = 99").
#include <cstdint>
#include <string>

// The name of a checked value: "array[index].field[cell] suffix", each part only where given. It is
// spelled out only for the value that fails, since a load checks some ten thousand values.
struct ValueName {
  ValueName(const char* array, int index = -1, const char* field = nullptr, int cell = -1, const char* suffix = nullptr)
      : array(array), index(index), field(field), cell(cell), suffix(suffix) {}

  const char* array;
  int index;
  const char* field;
  int cell;
  const char* suffix;

  std::string Text() const {
    std::string name = array;
    if (index >= 0) name += "[" + std::to_string(index) + "]";
    if (field) name += std::string(".") + field;
    if (cell >= 0) name += "[" + std::to_string(cell) + "]";
    if (suffix) name += suffix;
    return name;
  }
};

class RangeCheck {
 public:
  // Notes the first value that fails.
  void Expect(bool ok, const ValueName& name, int32_t value) {
    if (!ok && failure_.empty()) failure_ = name.Text() + " = " + std::to_string(value);
  }
  void InRange(const ValueName& name, int32_t value, int32_t low, int32_t high) {
    Expect(value >= low && value <= high, name, value);
  }
  const std::string& failure() const { return failure_; }

 private:
  std::string failure_;
};

// What a save block's load accepts: any value, a range of a single value, a test of a single value,
// or a function that checks a whole array or record block (and may look at other blocks, which the
// load has taken in by then).
struct ValueCheck {
  int32_t low = INT32_MIN;
  int32_t high = INT32_MAX;
  bool (*accepts)(int32_t value) = nullptr;
  void (*checkBlock)(RangeCheck* check) = nullptr;
};
constexpr ValueCheck InRange(int32_t low, int32_t high) { return {low, high, nullptr, nullptr}; }
constexpr ValueCheck AcceptedBy(bool (*accepts)(int32_t)) { return {INT32_MIN, INT32_MAX, accepts, nullptr}; }
constexpr ValueCheck CheckedBy(void (*checkBlock)(RangeCheck*)) { return {INT32_MIN, INT32_MAX, nullptr, checkBlock}; }
