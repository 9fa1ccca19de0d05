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

// The lock on the save folder this program holds for its whole run; the system lets it go when
// the program ends in any way.
int g_folderLock = -1;

}  // namespace

const char kGameFolderLockFile[] = "vantoric.lock";

GameFolderLock LockGameFolder(const std::string& folder, std::string* why) {
  UnlockGameFolder();
  const std::string path = JoinPath(folder, kGameFolderLockFile);
  // The file is made once and left there: only the lock on it counts, never whether it is there.
  // A folder the player may not write to still takes a lock on a file it holds.
  const int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | flags);
  const std::string name = std::string(kGameFolderLockFile) + ": ";
  if (fd < 0) {
    if (why) *why = name + std::strerror(errno);
    return GameFolderLock::kUnavailable;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (why) *why = name + "not a regular file";
    return GameFolderLock::kUnavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return GameFolderLock::kHeldByAnother;
    if (why) *why = name + std::strerror(error);
    return GameFolderLock::kUnavailable;
  }
  g_folderLock = fd;
  return GameFolderLock::kHeld;
}

void UnlockGameFolder() {
  if (g_folderLock >= 0) ::close(g_folderLock);
  g_folderLock = -1;
}
