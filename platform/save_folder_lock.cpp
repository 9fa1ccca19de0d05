// The save folder's lock: one program at a time keeps its games in a folder.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/game_paths.h"
#include "platform/save_folder.h"

namespace {

// The locks on the save folder this program holds for its whole run, on the folder itself and on
// its lock file; the system lets them go when the program ends in any way.
int g_folderLock = -1;
int g_fileLock = -1;

enum class Taken { kHeld, kHeldByAnother, kUnavailable };

// An exclusive lock on the open descriptor, asked for without waiting; the descriptor is kept in
// `*held` when the lock is had and closed otherwise.
Taken TakeLock(int fd, int* held, std::string* why) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Taken::kHeldByAnother;
    *why = std::strerror(error);
    return Taken::kUnavailable;
  }
  *held = fd;
  return Taken::kHeld;
}

// The folder itself, which no file put in the folder can stand in for.
Taken LockFolderItself(const std::string& folder, std::string* why) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *why = std::strerror(errno);
    return Taken::kUnavailable;
  }
  return TakeLock(fd, &g_folderLock, why);
}

// The lock file, which the game's earlier builds lock alone. It is made once and left there: only
// the lock on it counts, never whether it is there. A folder the player may not write to still
// takes a lock on a file it holds.
Taken LockTheLockFile(const std::string& folder, std::string* why) {
  const std::string path = JoinPath(folder, kGameFolderLockFile);
  const int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | flags);
  if (fd < 0) {
    *why = errno == ELOOP ? "a symbolic link" : std::strerror(errno);
    return Taken::kUnavailable;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    *why = "not a regular file";
    return Taken::kUnavailable;
  }
  return TakeLock(fd, &g_fileLock, why);
}

}  // namespace

const char kGameFolderLockFile[] = "vantoric.lock";

GameFolderLock LockGameFolder(const std::string& folder, std::string* why) {
  UnlockGameFolder();
  // Both locks, where each can be had: the folder's keeps any two games of this build apart,
  // whatever stands at the lock file's name (a folder, a FIFO, a link, a file it may not read); the
  // file's keeps them apart from the earlier builds and is the one that counts where the folder
  // cannot be opened.
  std::string folderWhy, fileWhy;
  const Taken onFolder = LockFolderItself(folder, &folderWhy);
  const Taken onFile = onFolder == Taken::kHeldByAnother ? Taken::kUnavailable : LockTheLockFile(folder, &fileWhy);
  if (onFolder == Taken::kHeldByAnother || onFile == Taken::kHeldByAnother) {
    UnlockGameFolder();
    return GameFolderLock::kHeldByAnother;
  }
  if (onFolder == Taken::kHeld || onFile == Taken::kHeld) return GameFolderLock::kHeld;
  if (why) *why = std::string("the folder: ") + folderWhy + "; " + kGameFolderLockFile + ": " + fileWhy;
  return GameFolderLock::kUnavailable;
}

void UnlockGameFolder() {
  for (int* fd : {&g_folderLock, &g_fileLock}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}
