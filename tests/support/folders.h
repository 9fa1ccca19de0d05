#pragma once

// Folders for the tests, the fuzz programs, the benchmarks and the soak: fresh temporary folders,
// and working folders the game can run in from the data pack without touching its saves.
#include <string>

namespace support {

// A fresh empty folder below the system's temporary folder ($TMPDIR or /tmp), named
// "<stem>-XXXXXX"; empty when none can be made.
std::string MakeTempFolder(const char* stem);
// The folder and everything below it, gone; nothing when it is not there.
void RemoveFolder(const std::string& folder);

// What a working folder takes of the data folder's save folder: all of it (the player's saves and
// the town's figures), or only the town's figures, for a run that must start without saves.
enum class SaveFolder { Copy, TownFiguresOnly };
// A fresh temporary folder holding a link to each of the data folder's pictures, sounds, texts and
// films and a save folder copied from the data folder's: a game run there never touches the data
// folder's saves. Empty, with the reason in `error`, when it cannot be made.
std::string MakePackWorkingFolder(const std::string& dataDir, SaveFolder save, std::string* error);

// A tag for a temporary folder that only holds files: the working directory stays as it is.
struct FilesOnly {};

// A fresh temporary folder, removed with everything below it at the end of the object. By default
// it is made the working directory for the life of the object (with an empty save folder when
// asked) and the working directory before is put back. A folder that cannot be made ends the
// program with a message: nothing a test could do there would mean anything.
class TempFolder {
 public:
  explicit TempFolder(bool withSaveFolder = false);
  explicit TempFolder(FilesOnly);
  // A working folder linked to the data pack (MakePackWorkingFolder), not entered; path() is empty,
  // with the reason in `error`, when it cannot be made.
  TempFolder(const std::string& dataDir, SaveFolder save, std::string* error);
  ~TempFolder();
  // A helper may make the folder and hand it over; the moved-from object removes nothing.
  TempFolder(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // Makes the folder the working directory until the end of the object, which puts the one before
  // back; false when it cannot.
  bool Enter();
  // Writes a file below the folder ("text/hints.txt"), making its folders; false when it cannot.
  bool Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
  std::string before_;
};

}  // namespace support
