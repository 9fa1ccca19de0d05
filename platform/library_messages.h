#pragma once

// The libraries under the SDL backend write their own errors to stderr, before and beside the
// game's line about the same thing: ALSA a dozen lines when there is no sound card, libwayland
// "XDG_RUNTIME_DIR is invalid" when there is no display, SDL whatever it logs. This hands each of
// them a handler that keeps their words off stderr (the game says what failed, with SDL's error,
// in its own line). Run before SDL starts its video or its sound.
void KeepLibraryMessagesOffStderr();
