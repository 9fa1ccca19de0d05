/*
 * Makes temporary folders, fills them with links to a data folder, and ties their removal to an
 * object's life. MakePackWorkingFolder builds on MakeTempFolder and removes its folder again when
 * a step fails. In TempFolder an empty path_ means there is nothing to remove, an empty before_
 * that there is no directory to go back to. The working directory belongs to the whole process, so
 * objects that enter their folders must end in the reverse order.
 */
#include "tests/support/folders.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/kept_files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace support {

std::string MakeTempFolder(const char* stem) {
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/" + stem + "-XXXXXX";
  if (!mkdtemp(folder.data())) return std::string();
  return folder;
}

void RemoveFolder(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

std::string MakePackWorkingFolder(const std::string& dataDir, SaveFolder save, std::string* error) {
  const std::string folder = MakeTempFolder("vantoric-run");
  if (folder.empty()) {
    *error = "cannot make a temporary folder";
    return std::string();
  }
  std::error_code failed;
  // A relative link target would be looked up from the temporary folder, so the path is made
  // absolute first.
  const fs::path data = fs::absolute(dataDir, failed);
  for (const fs::directory_entry& entry : fs::directory_iterator(data, failed)) {
    const std::string name = entry.path().filename().string();
    std::string lower;
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Compared in lower case, so that "Save" is not linked either: through a link the game would
    // write into the data folder's own saves.
    if (lower != "save") {
      fs::create_symlink(entry.path(), fs::path(folder) / name, failed);
    } else if (save == SaveFolder::Copy) {
      fs::copy(entry.path(), fs::path(folder) / name, fs::copy_options::recursive, failed);
    } else {
      fs::create_directory(fs::path(folder) / name, failed);
      if (!failed) fs::copy_file(entry.path() / "Personen.dat", fs::path(folder) / name / "Personen.dat", failed);
    }
    // The next call that succeeds would clear `failed`, so the loop stops at once to keep the
    // reason for the message.
    if (failed) break;
  }
  if (failed) {
    *error = "cannot use the data folder " + dataDir + ": " + failed.message();
    RemoveFolder(folder);
    return std::string();
  }
  return folder;
}

namespace {

std::string MakeTempFolderOrEnd() {
  std::string folder = MakeTempFolder("vantoric-test");
  if (folder.empty()) {
    std::fprintf(stderr, "cannot make a temporary folder\n");
    std::abort();
  }
  return folder;
}

}  // namespace

TempFolder::TempFolder(bool withSaveFolder) : path_(MakeTempFolderOrEnd()) {
  std::error_code ignored;
  before_ = fs::current_path(ignored).string();
  if (withSaveFolder) fs::create_directory(fs::path(path_) / "save", ignored);
  fs::current_path(path_, ignored);
  ForgetFileCopies();  // the game's names are now taken in this folder
}

TempFolder::TempFolder(FilesOnly) : path_(MakeTempFolderOrEnd()) {}

TempFolder::TempFolder(const std::string& dataDir, SaveFolder save, std::string* error)
    : path_(MakePackWorkingFolder(dataDir, save, error)) {}

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)), before_(std::move(other.before_)) {
  // A moved-from string may still hold text; cleared, it keeps the other object's destructor from
  // removing the folder or changing the directory.
  other.path_.clear();
  other.before_.clear();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!before_.empty()) fs::current_path(before_, ignored);
  RemoveFolder(path_);
  ForgetFileCopies();
}

bool TempFolder::Enter() {
  std::error_code failed;
  const std::string before = fs::current_path(failed).string();
  if (failed || path_.empty()) return false;
  fs::current_path(path_, failed);
  ForgetFileCopies();
  if (failed) return false;
  // Only the first entry is recorded: a second Enter from inside would otherwise make the folder
  // itself the one to go back to.
  if (before_.empty()) before_ = before;
  return true;
}

bool TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const fs::path file = fs::path(path_) / name;
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ForgetFileCopies();  // the file may stand where one the game kept a copy of stood
  return static_cast<bool>(out);
}

}  // namespace support
