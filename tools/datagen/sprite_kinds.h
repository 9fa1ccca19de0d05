// Drawing functions of the sprite library (registered in sprites.cpp).
#pragma once

#include "sprites.h"

void spriteBitmapFont(const SpriteArgs& a);
void spriteIcon(const SpriteArgs& a);
