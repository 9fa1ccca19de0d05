#include "platform/desktop_identity.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

const char kApplicationId[] = "org.vantoric.Vantoric";

void NameApplicationForSdl() {
  // SDL 2 takes the class and the app id from these variables alone (not from its hints), when it
  // starts its video; a value the player set is kept.
  ::setenv("SDL_VIDEO_X11_WMCLASS", kApplicationId, 0);
  ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", kApplicationId, 0);
  // Later SDL versions take the id from a hint; the name is the one sound servers show.
  SDL_SetHint("SDL_APP_ID", kApplicationId);
  SDL_SetHint(SDL_HINT_APP_NAME, "Vantoric");
}

bool SetWindowIconFromPack(SDL_Window* window) {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgba;
  if (!window || !ReadRgbaPng(ResolveGamePath(kWindowIconFile).c_str(), &width, &height, &rgba)) return false;
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return false;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  return true;
}
