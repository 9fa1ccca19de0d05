// Texts: the line reader of the text files (lines addressed by number, at most 99 bytes each), the
// drawing of chosen lines, and a tooltip of a line. Every line read ends within its 100-byte
// buffer, the lines read one after another give back the whole file (CR LF read as LF), and past
// the end every line is empty. The input is read from the disk at every opening, as a file changed
// just now is; about 1,400 to 2,100 inputs a second of one core in the checked build on the busy
// machine (a load of 7 to 12), bounded by those openings and the drawing of up to 99 lines.
#include <cstring>
#include <string>

#include "engine/surfaces.h"
#include "engine/text.h"
#include "fuzz/support.h"

namespace {

constexpr char kFile[] = "fuzz\\input.txt";

// Reads the next line into a buffer whose bytes after the 100 are watched; the bytes of the line.
std::string ReadWatchedLine() {
  char buffer[kTextLineBytes + 8];
  std::memset(buffer, 0x7F, sizeof buffer);
  ReadTextLine(buffer);
  const void* end = std::memchr(buffer, '\0', kTextLineBytes);
  FUZZ_CHECK(end != nullptr);
  for (size_t i = kTextLineBytes; i < sizeof buffer; ++i) FUZZ_CHECK(buffer[i] == 0x7F);
  return std::string(buffer, static_cast<size_t>(static_cast<const char*>(end) - buffer));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OpenDisplay();
  fuzz::WriteGameFile(kFile, data, size);
  const std::string file(reinterpret_cast<const char*>(data), size);
  std::string expected;
  for (size_t i = 0; i < file.size(); ++i) {
    if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') continue;
    expected += file[i];
  }

  // Line after line: each at most 99 bytes, ending at its line break; together the whole file. A
  // NUL byte ends what a line shows, so the comparison goes as far as the file has none.
  OpenTextFile(kFile);
  FUZZ_CHECK(g_textFile != nullptr);
  std::string read;
  const bool hasNul = expected.find('\0') != std::string::npos;
  for (int n = 0; n <= static_cast<int>(size); ++n) {
    const std::string line = ReadWatchedLine();
    FUZZ_CHECK(line.size() <= kTextLineBytes - 1);
    if (!hasNul) FUZZ_CHECK(line.find('\n') == std::string::npos || line.find('\n') == line.size() - 1);
    read += line;
  }
  if (!hasNul) FUZZ_CHECK(read == expected);
  FUZZ_CHECK(ReadWatchedLine().empty());
  CloseTextFile();
  FUZZ_CHECK(g_textFile == nullptr);
  FUZZ_CHECK(ReadWatchedLine().empty());  // without an open file

  // Lines by number, drawn, and a line as a tooltip; numbers far past the end give empty lines.
  fuzz::InputReader in(data, size);
  TextLinePlacement placements[kTextLineCount];
  const int count = 1 + in.Byte() % kTextLineCount;
  int32_t line = 0;
  for (int i = 0; i < count; ++i) {
    line += 1 + in.Byte() % 7;
    placements[i] = {line, static_cast<int16_t>(in.Word()) % 900 - 50, static_cast<int16_t>(in.Word()) % 700 - 50};
  }
  DrawTextFileLines(kFile, g_fontArial16, placements, count);
  FUZZ_CHECK(g_textFile == nullptr);
  OpenTextAtLine(kFile, 1 + in.Byte() % 200, g_textLines[0]);
  FUZZ_CHECK(std::memchr(g_textLines[0], '\0', kTextLineBytes) != nullptr);
  ShowTooltipAt(static_cast<int16_t>(in.Word()) % 900 - 50, static_cast<int16_t>(in.Word()) % 700 - 50);
  FUZZ_CHECK(g_textFile == nullptr);
  OpenTextAtLine(kFile, 100000, g_textLines[1]);
  FUZZ_CHECK(g_textLines[1][0] == '\0');
  CloseTextFile();
  return 0;
}
