#pragma once

// How a face is sized to the cell height a font asks for: the game's fonts and the text masks that
// paint the pack's pictures share it, so that a picture's letters are the very letters the game
// writes beside them. Only the layer's own files include this (it names SDL_ttf's font).
#include <SDL_ttf.h>

// The face's cell: ascent plus descent, in pixels.
int CellHeightOf(TTF_Font* ttf);
// Sizes the face so that its cell height is exactly `height` pixels; false when no size does.
bool SizeFontToCell(TTF_Font* ttf, int height);
