// Writing the save folder: a file replaced as a whole, files of one folder replaced together through
// a journal (all of them or none), the start-up's recovery of a commit left part way, and the
// faults tests put into those steps.
#include "platform/save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/game_paths.h"
#include "platform/kept_files.h"
#include "platform/platform.h"

static long long g_writeFaultAfter = -1;

void SetGameFileWriteFault(long long bytesBeforeFault) { g_writeFaultAfter = bytesBeforeFault; }

static void (*g_writeObserver)(const char*) = nullptr;

void SetGameFileWriteObserver(void (*observer)(const char* gameFileName)) { g_writeObserver = observer; }

namespace {

// The fault a test asked for: the step of the next writes that fails, and whether the program
// "dies" there, leaving everything as it stands.
int g_faultStep = -1;
bool g_faultIsCrash = false;
int g_stepsTaken = 0;
bool g_crashed = false;

// Counts one step of a write; true when it is the step a test makes fail, which then is not done.
bool Faulted() {
  if (g_crashed) return true;
  if (g_faultStep < 0 || g_stepsTaken++ != g_faultStep) return false;
  g_crashed = g_faultIsCrash;
  return true;
}

const char kJournalName[] = "commit.journal";
const char kJournalEnd[] = "end";
const char kTempSuffix[] = ".tmp";
const char kOldSuffix[] = ".old";

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A renamed or removed entry is on the disk once its folder is.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes += wrote;
    size -= static_cast<size_t>(wrote);
  }
  return true;
}

// Writes a whole file and puts it on the disk: open, write, sync and close, each a step. The write
// that a test makes fail stops half way, as a full disk or a crash would leave it.
// A step that fails leaves its cause in errno: the system's, ENOSPC for a write that stops as on a
// full disk, EIO for a step a test makes fail.
bool WriteWholeFile(const std::string& path, const void* data, size_t size, bool withFault) {
  const bool openFaulted = Faulted();
  const int fd = openFaulted ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (openFaulted) errno = EIO;
    return false;
  }
  size_t toWrite = size;
  if (withFault && g_writeFaultAfter >= 0 && static_cast<unsigned long long>(g_writeFaultAfter) < size) {
    toWrite = static_cast<size_t>(g_writeFaultAfter);
  }
  const bool writeFaulted = Faulted();
  if (writeFaulted) toWrite = std::min(toWrite, size / 2);
  int error = 0;
  if (!WriteAll(fd, data, toWrite)) {
    error = errno != 0 ? errno : EIO;
  } else if (writeFaulted) {
    error = EIO;
  } else if (toWrite != size) {
    error = ENOSPC;
  } else if (Faulted()) {
    error = EIO;
  } else if (::fsync(fd) != 0) {
    error = errno;
  } else if (Faulted()) {
    error = EIO;
  }
  // The descriptor goes in every case, as it would at a crash.
  if (::close(fd) != 0 && error == 0) error = errno;
  errno = error;
  return error == 0;
}

// The steps that change the folder's names, each a step a test can make fail (which then says EIO).
bool RenameStep(const std::string& from, const std::string& to) {
  if (Faulted()) {
    errno = EIO;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Removes a file (a folder in its place stays); a name that is gone already counts as removed.
bool RemoveStep(const std::string& path) {
  if (Faulted()) {
    errno = EIO;
    return false;
  }
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool SyncStep(const std::string& folder) {
  if (Faulted()) {
    errno = EIO;
    return false;
  }
  return SyncFolder(folder);
}

// What a commit or the start-up could not do in the save folder: the first failure, with the
// system's reason, and the files left as they are because they may hold a game. Told in one line.
class KeptFiles {
 public:
  explicit KeptFiles(std::string folder) : folder_(std::move(folder)) {}
  void Failed(const std::string& what) {
    if (cause_.empty()) cause_ = what + ": " + std::strerror(errno);
  }
  // A failure that is no call's: the cause as it stands.
  void FailedAs(const std::string& cause) {
    if (cause_.empty()) cause_ = cause;
  }
  bool failed() const { return !cause_.empty(); }
  // Notes a file of the folder as kept, where it is there.
  void Keep(const std::string& name) {
    if (Exists(JoinPath(folder_, name)) && std::find(names_.begin(), names_.end(), name) == names_.end()) {
      names_.push_back(name);
    }
  }
  const std::vector<std::string>& names() const { return names_; }
  // "vantoric: WHAT in the save folder FOLDER (CAUSE); kept as they are: NAMES", when something
  // failed.
  void Tell(const char* what, bool triedAgain) const {
    if (cause_.empty()) return;
    std::string list;
    for (const std::string& name : names_) list += " " + name;
    std::fprintf(stderr, "vantoric: %s in the save folder %s (%s); kept as they are:%s%s\n", what, folder_.c_str(),
                 cause_.c_str(), list.empty() ? " nothing" : list.c_str(),
                 triedAgain ? "; tried again at the next start" : "");
    std::fflush(stderr);
  }

 private:
  std::string folder_;
  std::string cause_;
  std::vector<std::string> names_;
};

// A journal lists a few names of one folder.
constexpr int64_t kMaxJournalBytes = 65536;

enum class Journal {
  kNone,        // there is no journal
  kWhole,       // its last line is the end mark: every file it names is whole in its temporary file
  kBroken,      // not one of the game's whole journals, so no commit got as far as its renames
  kUnreadable,  // it is there and may be whole, but cannot be read
  kNotAFile,    // a FIFO, a folder or a device stands in its place: whether a commit is pending there
                // cannot be told, so it is taken as one that cannot be read
};

// The names a journal lists, when it is whole. Reading it is a step a test can make fail.
Journal ReadJournal(const std::string& path, std::vector<std::string>* names) {
  names->clear();
  if (!Exists(path)) return Journal::kNone;
  const bool faulted = Faulted();
  FILE* f = faulted ? nullptr : OpenRegularFileToRead(path, kMaxJournalBytes);
  if (!f) {
    // A file larger than any journal is none of the game's. Whatever else stands in its place
    // (a FIFO, a folder) may have come over the journal of a commit cut short, whose files may
    // then be all that holds the game.
    const std::string refusal = faulted ? "" : GameFileRefusal();
    if (refusal == "is too large") return Journal::kBroken;
    return refusal == "is not a regular file" ? Journal::kNotAFile : Journal::kUnreadable;
  }
  std::string text;
  char buffer[512];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < kMaxJournalBytes)
    text.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return Journal::kUnreadable;
  std::string line;
  bool ended = false;
  for (char c : text) {
    if (c != '\n') {
      line.push_back(c);
      continue;
    }
    if (ended) return Journal::kBroken;
    if (line == kJournalEnd) {
      ended = true;
    } else if (line.empty() || line.find('/') != std::string::npos || line == "." || line == "..") {
      return Journal::kBroken;
    } else {
      names->push_back(line);
    }
    line.clear();
  }
  return ended && line.empty() ? Journal::kWhole : Journal::kBroken;
}

// Writes a whole journal of these names in its temporary file, then renames it into place: a
// journal is never seen half written, so that one it replaces still holds while it is written.
bool WriteJournal(const std::string& folder, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  text += std::string(kJournalEnd) + "\n";
  const std::string journal = JoinPath(folder, kJournalName);
  const std::string temp = journal + kTempSuffix;
  return WriteWholeFile(temp, text.data(), text.size(), false) && RenameStep(temp, journal) && SyncStep(folder);
}

// A commit's journal at its end: gone, or, while a commit that a start could not finish is still
// pending, holding that commit's names alone.
bool CloseJournal(const std::string& folder, const std::vector<std::string>& pending) {
  return pending.empty() ? RemoveStep(JoinPath(folder, kJournalName)) : WriteJournal(folder, pending);
}

bool EndsWith(const std::string& text, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return text.size() > n && text.compare(text.size() - n, n, suffix) == 0;
}

struct CommitFile {
  std::string path;  // the file as resolved
  std::string temp;
  std::string old;
  bool hadOld = false;    // an earlier file was there
  bool movedOld = false;  // and is kept aside as `old` while the commit runs
  bool placed = false;    // the temporary file was renamed into place
};

// Undoes a commit that failed part way, its last file first: what was placed is taken back, what
// was moved aside is put back and the temporary files go; then the journal is closed. Where a file
// cannot be put back, the undoing stops there and everything is kept as it is, the journal too,
// which the next start then finishes: nothing that may hold a game is removed.
void RollBack(std::vector<CommitFile>& files, const std::string& folder, bool hadJournal,
              const std::vector<std::string>& pending) {
  KeptFiles kept(folder);
  for (auto it = files.rbegin(); it != files.rend() && !kept.failed(); ++it) {
    if (it->movedOld) {
      if (!RenameStep(it->old, it->path)) kept.Failed(NameOf(it->old) + " could not become " + NameOf(it->path));
    } else if (it->placed && !it->hadOld) {
      if (!RemoveStep(it->path)) kept.Failed(NameOf(it->path) + " could not be removed");
    }
    // The new content of a commit undone is no game to keep; one left behind goes at the next start.
    if (!kept.failed()) (void)RemoveStep(it->temp);
  }
  if (kept.failed()) {
    for (const CommitFile& file : files) {
      kept.Keep(NameOf(file.temp));
      kept.Keep(NameOf(file.old));
    }
    kept.Keep(kJournalName);
    kept.Tell("a save that failed could not be undone", hadJournal);
    return;
  }
  // A journal that cannot be closed names files whose commit is undone: the next start finds
  // nothing of it to finish.
  if (hadJournal) (void)CloseJournal(folder, pending);
  (void)RemoveStep(JoinPath(folder, kJournalName) + kTempSuffix);
  SyncFolder(folder);
}

// Finishes the commit of a whole journal: what is left of its temporary files goes into place, then
// the files its commit kept aside go, then the journal. On a failure everything the journal names
// stays as it is, and the journal with it, to be finished at the next start.
void FinishJournal(const std::string& folder, const std::vector<std::string>& names, KeptFiles* kept) {
  bool renamed = false;
  for (const std::string& name : names) {
    const std::string path = JoinPath(folder, name);
    if (!Exists(path + kTempSuffix)) continue;
    // The first that fails stops the rest, so that the earlier files the journal's commit has not
    // replaced yet stay beside those it kept aside.
    if (!RenameStep(path + kTempSuffix, path)) {
      kept->Failed(name + kTempSuffix + " could not become " + name);
      break;
    }
    renamed = true;
  }
  if (!kept->failed() && renamed && !SyncStep(folder)) kept->Failed("the folder could not be synced");
  for (const std::string& name : names) {
    const std::string old = JoinPath(folder, name) + kOldSuffix;
    if (!kept->failed() && Exists(old) && !RemoveStep(old)) kept->Failed(name + kOldSuffix + " could not be removed");
  }
  if (!kept->failed() && !RemoveStep(JoinPath(folder, kJournalName)))
    kept->Failed(std::string(kJournalName) + " could not be removed");
  if (!kept->failed()) return;
  for (const std::string& name : names) {
    kept->Keep(name + kTempSuffix);
    kept->Keep(name + kOldSuffix);
  }
  kept->Keep(kJournalName);
}

}  // namespace

int SetGameFileStepFault(int step, bool crash) {
  const int taken = g_stepsTaken;
  g_faultStep = step;
  g_faultIsCrash = crash;
  g_stepsTaken = 0;
  g_crashed = false;
  return taken;
}

namespace {

std::string g_writeFailure;
int g_writeError = 0;

// Notes why the write failed (`error` the system's cause, 0 for none), for the caller to tell; false.
bool WriteFailed(const std::string& what, int error) {
  g_writeFailure = error != 0 ? what + ": " + FileErrorWords(error) : what;
  g_writeError = error;
  return false;
}

}  // namespace

const std::string& GameFileWriteFailure() { return g_writeFailure; }
int GameFileWriteError() { return g_writeError; }

bool WriteGameFilesTogether(const GameFileContent* contents, int count) {
  g_writeFailure.clear();
  g_writeError = 0;
  if (!contents || count < 1 || g_crashed) return WriteFailed("nothing to write", 0);
  ForgetFileCopies();  // the files written may be ones a copy was taken of
  std::vector<CommitFile> files(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!contents[i].gameFileName) return WriteFailed("a file without a name", 0);
    CommitFile& file = files[static_cast<size_t>(i)];
    file.path = ResolveGamePath(contents[i].gameFileName);
    file.temp = file.path + kTempSuffix;
    file.old = file.path + kOldSuffix;
    if (FolderOf(file.path) != FolderOf(files.front().path)) return WriteFailed("files of two folders", 0);
    // Only a file is replaced: a folder (or anything else) standing in a file's place stays as it is.
    struct stat st;
    if (::stat(file.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      return WriteFailed(
          (S_ISDIR(st.st_mode) ? "a folder stands in the place of " : "something not a file stands in the place of ") +
              NameOf(file.path),
          0);
    }
  }
  const std::string folder = FolderOf(files.front().path);
  const bool withJournal = count > 1;
  // A journal there already is that of a commit the start-up could not finish (no other is left
  // while the game runs): its names stay in this commit's journal and in the one after it, so that
  // a later start still finishes that commit. One that cannot be read is not written over.
  std::vector<std::string> pending;
  if (withJournal) {
    std::vector<std::string> listed;
    const Journal journal = ReadJournal(JoinPath(folder, kJournalName), &listed);
    if (journal == Journal::kUnreadable || journal == Journal::kNotAFile) {
      return WriteFailed(std::string("the journal ") + kJournalName + " of an unfinished save cannot be read", 0);
    }
    for (const std::string& name : listed) {
      const auto thisCommits = [&name](const CommitFile& file) { return SameName(NameOf(file.path), name); };
      if (journal != Journal::kWhole) continue;
      const auto file = std::find_if(files.begin(), files.end(), thisCommits);
      if (file == files.end()) {
        pending.push_back(name);
      } else if (Exists(file->temp)) {
        // That commit's new content is still in the temporary file this one would write over.
        return WriteFailed("an unfinished save is still in " + NameOf(file->temp), 0);
      }
    }
  }

  // 1. Every new content into its temporary file, whole and on the disk.
  for (int i = 0; i < count; ++i) {
    if (WriteWholeFile(files[static_cast<size_t>(i)].temp, contents[i].data, contents[i].size, true)) continue;
    WriteFailed(NameOf(files[static_cast<size_t>(i)].temp) + " could not be written", errno);
    if (!g_crashed) RollBack(files, folder, false, pending);
    return false;
  }
  // 2. With more than one file, the journal: from here on the commit is finished at start-up
  // should the program stop part way.
  if (withJournal) {
    std::vector<std::string> names;
    names.reserve(files.size() + pending.size());
    for (const CommitFile& file : files) names.push_back(NameOf(file.path));
    names.insert(names.end(), pending.begin(), pending.end());
    if (!WriteJournal(folder, names)) {
      WriteFailed(std::string(kJournalName) + " could not be written", errno);
      if (!g_crashed) RollBack(files, folder, true, pending);
      return false;
    }
  }
  // 3. The files into place in the given order, each earlier one kept aside until all are.
  for (CommitFile& file : files) {
    file.hadOld = Exists(file.path);
    if (file.hadOld && withJournal) {
      file.movedOld = RenameStep(file.path, file.old);
      if (!file.movedOld) break;
    }
    file.placed = RenameStep(file.temp, file.path);
    if (!file.placed) break;
  }
  if (g_crashed) return WriteFailed("the program stopped", 0);
  if (!files.back().placed || !SyncStep(folder)) {
    const int error = errno;
    const auto unplaced = std::find_if(files.begin(), files.end(), [](const CommitFile& f) { return !f.placed; });
    if (unplaced == files.end()) {
      WriteFailed("the save folder could not be synced", error);
    } else if (unplaced->hadOld && withJournal && !unplaced->movedOld) {
      WriteFailed(NameOf(unplaced->path) + " could not become " + NameOf(unplaced->old), error);
    } else {
      WriteFailed(NameOf(unplaced->temp) + " could not become " + NameOf(unplaced->path), error);
    }
    if (!g_crashed) RollBack(files, folder, withJournal, pending);
    return false;
  }
  // 4. Done: what was kept aside goes, then the journal is closed. The commit is whole in place
  // and neither undoes it: while an earlier file is left the journal stays, and the next start
  // removes what is left.
  if (withJournal) {
    bool removed = true;
    for (const CommitFile& file : files) {
      if (file.movedOld && !RemoveStep(file.old)) removed = false;
    }
    if (removed) (void)CloseJournal(folder, pending);
    if (g_crashed) return false;
  }
  if (g_writeObserver) {
    for (int i = 0; i < count; ++i) g_writeObserver(contents[i].gameFileName);
  }
  return true;
}

bool WriteGameFileAtomic(const char* gameFileName, const void* data, size_t size) {
  const GameFileContent content{gameFileName, data, size};
  return WriteGameFilesTogether(&content, 1);
}

std::vector<std::string> RecoverGameFiles(const char* gameDirName, const std::vector<std::string>& ownFiles) {
  const std::string folder = ResolveGamePath(gameDirName);
  const std::string journal = JoinPath(folder, kJournalName);
  const auto own = [&ownFiles](const std::string& name) {
    return std::any_of(ownFiles.begin(), ownFiles.end(),
                       [&name](const std::string& file) { return SameName(file, name); });
  };
  KeptFiles kept(folder);
  std::vector<std::string> names;
  Journal state = ReadJournal(journal, &names);
  if (state == Journal::kWhole && !std::all_of(names.begin(), names.end(), own)) state = Journal::kBroken;
  if (state == Journal::kUnreadable) {
    kept.Failed(std::string(kJournalName) + " could not be read");
    kept.Keep(kJournalName);
  } else if (state == Journal::kNotAFile) {
    kept.FailedAs(std::string(kJournalName) + " is not a regular file");
    kept.Keep(kJournalName);
  } else if (state == Journal::kWhole) {
    // The temporary files of a whole journal are complete: what is left of them goes into place,
    // and the earlier files its commit kept aside go.
    FinishJournal(folder, names, &kept);
  } else if (state == Journal::kBroken && !RemoveStep(journal)) {
    kept.Failed(std::string(kJournalName) + " could not be removed");
    kept.Keep(kJournalName);
  }
  // The temporary files of the game's own files ("save1.dat.tmp") are all a commit's that never
  // finished, but for those of a journal kept (every one, where the journal could not be read);
  // any other name of the folder is the player's and stays, "my backup.old" and a "save1.dat.old"
  // that no journal names too.
  const bool journalKept = Exists(journal) && state != Journal::kBroken;
  const bool unknown = state == Journal::kUnreadable || state == Journal::kNotAFile;
  const auto pending = [&](const std::string& name) {
    return unknown || (journalKept && std::any_of(names.begin(), names.end(), [&name](const std::string& listed) {
                         return SameName(listed, name);
                       }));
  };
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  std::vector<std::string> leftovers;
  while (dirent* e = d ? ::readdir(d) : nullptr) {
    const std::string name = e->d_name;
    // Beside a journal that cannot be told, every temporary and kept-aside file of the game's own
    // files may hold the newest game: each is named in the line.
    if (unknown && EndsWith(name, kOldSuffix) && own(name.substr(0, name.size() - std::strlen(kOldSuffix))))
      kept.Keep(name);
    if (!EndsWith(name, kTempSuffix)) continue;
    const std::string target = name.substr(0, name.size() - std::strlen(kTempSuffix));
    if ((own(target) && !pending(target)) || target == kJournalName) leftovers.push_back(name);
    if (unknown && own(target)) kept.Keep(name);
  }
  if (d) ::closedir(d);
  for (const std::string& name : leftovers) {
    if (RemoveStep(JoinPath(folder, name))) continue;
    kept.Failed(name + " could not be removed");
    kept.Keep(name);
  }
  SyncFolder(folder);
  kept.Tell("a save cut short could not be finished or cleared at start-up", journalKept);
  return kept.names();
}
