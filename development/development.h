#pragma once

// The development room.

void RunDevelopmentScene();
