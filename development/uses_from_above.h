#pragma once

// What the development room uses of the subsystems above it. Each function is declared here, below
// its owner, and defined in its owner's folder, whose header includes this file.

// The game-testing room (testing/testing.h): the way in from the development room, run by that room
// every frame. Its test monitor at x 697..729, y 288..321 (both bounds included), while no panel is
// open and the project is in development, shows its hint, and a left press there enters the testing
// room with a click.
void UpdateTestingRoomEntry();
