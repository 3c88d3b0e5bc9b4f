// Shared libraries loaded at run time. Kept apart from the rest of the
// operating-system layer so that a library of the project's own (the
// plug-in manager) can load others without bringing the window system in.
#pragma once

// Loads the library at `path` with every symbol bound at once and kept to
// itself; null when it cannot be loaded.
void* OS_load_library(const char* path);
// Unloads a library; a null handle does nothing.
void OS_unload_library(void* handle);
// The address a library exports under `name`; null for a null handle or
// name, or a name it does not export.
void* OS_library_symbol(void* handle, const char* name);
// Why the last load or look-up failed ("" when nothing is known).
const char* OS_library_error();
