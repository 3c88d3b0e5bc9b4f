// Common file header and file access (the part the frame's start-up uses).
#pragma once

#include <string>

// In place: every ':', '/' and '\' of the relative part of the path becomes
// '/'. A path under the program folder keeps that folder as it is; any other
// path is converted from its third character on.
void set_dir_chars(char* path);
void set_dir_chars(std::string& path);

// Creates the output file `ouf` (the path's separators converted), sets
// `ouf_is_bin` by the file type and writes the common header: text "I" and a
// line "<version> version"; binary the byte 'i' and the 32-bit version. False,
// with the message alert, when the file could not be created.
bool ouf_open(const std::string& stl_path, int ftype, int version);

// True when the file type is written in binary (type 21, the preference files).
bool ftype_is_binary(int ftype);
