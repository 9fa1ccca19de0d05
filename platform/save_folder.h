#pragma once

// Writing the save folder: a file replaced as a whole, files of one folder replaced together (all or
// none), the start-up's recovery of a commit left part way, the folder's lock, and the faults tests
// put into those writes. Names are game file names, resolved as the platform layer's files are.
#include <cstddef>
#include <string>
#include <vector>

// Replaces a file as a whole: writes the bytes into a temporary file in the same folder ("NAME.tmp")
// and renames it over the target only when every byte is on the disk. False (and the old file
// untouched) otherwise.
bool WriteGameFileAtomic(const char* gameFileName, const void* data, size_t size);
// Replaces files of one folder as one: all of them or none. Every content goes into its temporary
// file; then a journal naming the files ("commit.journal") is written whole into place, and the
// files are renamed into place in the order given, each earlier file kept aside as "NAME.old" until
// all are placed. A failure at any step puts back what was placed and removes the rest: false,
// every file as it was. Where a file cannot be put back, the undoing stops and everything is kept
// (said on stderr) for the next start to finish. A journal that the start-up could not finish
// keeps its names through later commits, which carry them in their own journals.
struct GameFileContent {
  const char* gameFileName;
  const void* data;
  size_t size;
};
bool WriteGameFilesTogether(const GameFileContent* files, int count);
// Refused (false, nothing written) where a folder or anything but a file stands in a file's place.
// At start-up: a commit the program left part way (its journal whole and naming only the game's
// own files) is finished and the files it kept aside ("save1.dat.old") go; the temporary files of
// the game's own files ("save1.dat.tmp") and the journal are removed. Every other file of the
// folder is the player's and stays. No reader ever opens those names. Where a rename or a removal
// fails, every file that may hold a game stays as it is, the journal too (its commit is tried
// again at the next start), and one line on stderr says what was kept: the names kept, empty when
// everything went. A journal that cannot be read, or anything but a file in its place (a FIFO, a
// folder), is a failure too: every temporary file of the game's own files stays with it, and a
// commit of several files is refused while it is there.
std::vector<std::string> RecoverGameFiles(const char* gameDirName, const std::vector<std::string>& ownFiles);
// The lock that keeps a second program off a save folder: advisory locks on the folder itself and
// on its file "vantoric.lock" (made there once and left), each where it can be had, held until
// UnlockGameFolder or the program's end in any way (the system lets them go). Either taken by
// another program keeps this one off; one of them is enough where the other cannot be had (a
// folder, a FIFO, a link or a file that cannot be opened at the lock file's name). Taking them
// lets go of those held before.
enum class GameFolderLock {
  kHeld,
  kHeldByAnother,  // another program holds it: the folder is that program's
  kUnavailable,    // the folder takes neither lock (*why says why)
};
extern const char kGameFolderLockFile[];
GameFolderLock LockGameFolder(const std::string& folder, std::string* why);
void UnlockGameFolder();
// Why the last WriteGameFilesTogether or WriteGameFileAtomic failed, for a line on stderr
// ("save3.dat.tmp could not be written: the disk is full"; "" after one that succeeded), and the
// system's cause, an errno (0 where the save folder itself stood in the way: a folder in a file's
// place, an unfinished save).
const std::string& GameFileWriteFailure();
int GameFileWriteError();
// For tests: from now on every atomic write stops after this many bytes of its temporary file, as
// on a full disk, and fails; a negative count writes normally again.
void SetGameFileWriteFault(long long bytesBeforeFault);
// For tests: counting the steps of the writes and of the start-up's recovery from now on (each
// open, write, sync, close, rename and removal, and the reading of a journal), step `step` fails
// (a write stops half way); with `crash` the program is taken to have stopped there: nothing more
// is done or cleaned up, and every later write fails, until the next call. A negative step: no
// fault, and nothing counted. Gives the steps counted since the call before.
int SetGameFileStepFault(int step, bool crash);
// For checks of the whole program: called with the game file name after every atomic write that
// succeeded (none: nothing is called).
void SetGameFileWriteObserver(void (*observer)(const char* gameFileName));
