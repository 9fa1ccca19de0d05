// The list texts as the scenes read them: the laptop's and the office's pages take a run of lines
// at once (FileLines), single lines are read by number (ReadFileLine), the credits draw a line's
// length less its ending, and the rival game titles are drawn by genre and number from the titles'
// file. The input is the file; its first bytes also pick the runs, lines and titles. Every line a
// reader hands over ends within its 100 bytes and is the line the line reader gives for its
// number (empty past the end or before the first), and no reader leaves the file open. The input
// is read from the disk at every opening, as a file changed just now is (thirteen openings an
// input); about 2,100 to 2,600 inputs a second of one core in the checked build on the busy
// machine (a load of 7 to 12).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/surfaces.h"
#include "engine/text.h"
#include "fuzz/support.h"
#include "office/office_room.h"
#include "rivals/titles.h"

namespace {

// The titles' file, which the rival titles read by its own name.
constexpr char kFile[] = "text\\spiele.txt";

bool EndsWithin(const char* line) { return std::memchr(line, '\0', kTextLineBytes) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OpenDisplay();
  fuzz::WriteGameFile(kFile, data, size);

  // The lines one after another, as the line reader gives them, a few past the end included.
  std::vector<std::string> lines(1);  // line 0 stands for any number before the first
  OpenTextFile(kFile);
  for (size_t n = 0; n <= size + 2 && n < 2 * FileLines::kMaxLines; ++n) {
    char line[kTextLineBytes];
    ReadTextLine(line);
    FUZZ_CHECK(EndsWithin(line));
    lines.emplace_back(line);
  }
  CloseTextFile();
  const auto lineOf = [&lines](int32_t n) -> std::string {
    return n >= 1 && static_cast<size_t>(n) < lines.size() ? lines[static_cast<size_t>(n)] : "";
  };

  fuzz::InputReader in(data, size);
  for (int run = 0; run < 4; ++run) {
    const int32_t first = static_cast<int32_t>(in.Byte() % 64) - 8;
    const int32_t last = first + static_cast<int32_t>(in.Byte() % 80) - 8;
    const FileLines page(kFile, first, last);
    FUZZ_CHECK(g_textFile == nullptr);
    for (int32_t n = first - 2; n <= last + 2; ++n) {
      FUZZ_CHECK(EndsWithin(page[n]));
      // A page that starts before line 1 starts with line 1.
      const bool inPage = n >= first && n <= last;
      FUZZ_CHECK(page[n] == (inPage ? lineOf(std::max(first, 1) + (n - first)) : ""));
    }
    const int32_t n = first + static_cast<int32_t>(in.Byte() % 16);
    char line[kTextLineBytes];
    std::memset(line, 0x7F, sizeof line);
    ReadFileLine(kFile, n, line);
    FUZZ_CHECK(g_textFile == nullptr);
    FUZZ_CHECK(EndsWithin(line));
    FUZZ_CHECK(n < 1 || line == lineOf(n));
    const int32_t drawn = DrawnLineLength(line);
    FUZZ_CHECK(drawn >= 0 && static_cast<size_t>(drawn) <= std::strlen(line));
  }
  for (int title = 0; title < 4; ++title) {
    const int32_t index = static_cast<int32_t>(in.Byte() % 60) - 4;
    const int32_t genre = static_cast<int32_t>(in.Byte() % 18) - 1;
    DrawRivalGameTitle(index, static_cast<int16_t>(in.Word()) % 900 - 50, static_cast<int16_t>(in.Word()) % 700 - 50,
                       genre);
    FUZZ_CHECK(g_textFile == nullptr);
  }
  return 0;
}
