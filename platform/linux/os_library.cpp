/*
 * Wraps the dynamic loader; loads and look-ups share one error text, which a later success leaves
 * in place.
 */
#include "platform/linux/os_library.h"

#include <dlfcn.h>

namespace {
const char* last_error = "";
}

void* OS_load_library(const char* path) {
  if (!path || !*path) return nullptr;
  void* h = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = dlerror();
    last_error = e ? e : "";
  }
  return h;
}

void OS_unload_library(void* handle) {
  if (handle) dlclose(handle);
}

void* OS_library_symbol(void* handle, const char* name) {
  if (!handle || !name) return nullptr;
  // Discards any older error, so the text read below belongs to this look-up.
  dlerror();
  void* p = dlsym(handle, name);
  if (!p) {
    const char* e = dlerror();
    last_error = e ? e : "";
  }
  return p;
}

const char* OS_library_error() { return last_error; }
