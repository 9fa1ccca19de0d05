#include "platform/library_messages.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

void DropSdlMessage(void*, int, SDL_LogPriority, const char*) {}
// ALSA's snd_lib_error_handler_t.
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
// libwayland's wl_log_func_t.
void DropWaylandMessage(const char*, va_list) {}

// A library as SDL loads it, by its soname: SDL's own dlopen of it later gets this very copy, the
// handler set here included. It stays loaded; nullptr where the machine does not have it.
void* LibraryOfSdl(const char* soname) { return ::dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

}  // namespace

void KeepLibraryMessagesOffStderr() {
  SDL_LogSetOutputFunction(DropSdlMessage, nullptr);
  if (void* alsa = LibraryOfSdl("libasound.so.2")) {
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(DropAlsaMessage);
  }
  if (void* wayland = LibraryOfSdl("libwayland-client.so.0")) {
    using SetHandler = void (*)(void (*)(const char*, va_list));
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(wayland, "wl_log_set_handler_client"))) set(DropWaylandMessage);
  }
}
