#pragma once

// What the platform keeps in memory of the game's files, and its tally of the calls it makes to the
// file system for them. The copies of OpenGameFileForReading (platform.h) are taken at the first
// opening of a name and kept, without looking at the disk again, until the game's folders are set
// or cleared, a game file is written (OpenGameFile to write, the save folder's writes) or
// ForgetFileCopies is called: the pack does not change under a running game, and a frame asks the
// disk nothing. A file changed in the last two seconds (it may still be being written) is read from
// the disk at each opening.
#include <cstdint>

// Lets go of every copy (the readings still open keep theirs until they are closed): for a program
// that has put other files under the same names, as a test that changes its working directory to
// another pack does.
void ForgetFileCopies();
// How many times the platform has asked the file system on behalf of the game's files since the
// program started (looked a name up, opened a file, listed a folder, read a stream of a file on the
// disk): for the tests that hold a frame to none.
int64_t GameFileSystemCalls();
