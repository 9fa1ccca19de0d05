#pragma once

// The development desk's two dialogs, drawn over the standard frame.

// 37: a concept dropped on the desk or taken back on the press; the button starts the project on
// the press, or closes the empty desk.
void RunDevelopmentDesk();
// 38: the finished game taken into the empty hand on the press, after which the empty desk (37)
// opens; the button closes the desk on the release and leaves the game on it.
void RunFinishedGameDesk();
