#include "app/command_line.h"

#include <cstring>

// The text as CMake makes it of app/usage.txt, which the man page is made of as well.
const char kUsageText[] =
#include "app/usage_text.inc"
    ;

int AnswerCommandLine(int argc, const char* const* argv, FILE* out, FILE* err) {
  if (argc <= 1) return -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") != 0 && std::strcmp(argv[i], "--version") != 0) {
      std::fprintf(err, "vantoric: unknown argument '%s'\n\n%s", argv[i], kUsageText);
      return 2;
    }
  }
  std::fputs(kUsageText, out);
  return 0;
}
