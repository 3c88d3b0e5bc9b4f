// Files and folders through the operating system: finding a file whatever the
// case of its name, read-only mappings and safe saves. Paths here are
// platform paths ('/' between folders); the file layer converts the
// program's own paths before it calls in.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The path of an existing file or folder: the exact path when it exists,
// else the first entry that matches each component in turn, ignoring the
// case of ASCII letters ("Plane.ACF" finds "plane.acf"). Empty when nothing
// matches. Folders along the way are matched the same way.
std::string OS_find_path(const std::string& path);

// The path to write a file at: its folder found as OS_find_path finds it
// (when it exists under another case), its own name kept as given.
std::string OS_path_for_writing(const std::string& path);

// Creates every missing folder of a platform path (up to its last '/').
bool OS_make_folders(const std::string& path);

// The names of the entries of a folder, without "." and ".."; empty when it
// cannot be read. In no particular order.
std::vector<std::string> OS_folder_entries(const std::string& folder);

// A whole file mapped read-only into memory. Files below
// OS_READ_WHOLE_BELOW bytes are read into the heap instead; either way the
// bytes are given back with OS_unmap_file and the size the map returned.
inline constexpr std::size_t OS_READ_WHOLE_BELOW = (std::size_t)4 << 20;
enum OS_map_result { OS_MAP_OK, OS_MAP_NO_FILE, OS_MAP_EMPTY, OS_MAP_FAILED };
OS_map_result OS_map_file(const std::string& path, const unsigned char** data, std::size_t* size);
void OS_unmap_file(const unsigned char* data, std::size_t size);
// Whether OS_map_file would give the file's bytes (it is there, readable
// and not empty), without reading them.
bool OS_file_has_bytes(const std::string& path);

// A save that never leaves a half-written file behind: the bytes go to a
// temporary file in the target's folder, which replaces the target by a
// rename only once everything is written and on the disk.
struct OS_save_file {
  int fd = -1;
  std::string tmp_path;    // the temporary file being written
  std::string final_path;  // the file it will replace
  std::string reason;      // why the last step failed, in the system's words
};
// Starts a save. Fails when the folder is missing or not writable, or when
// the existing file is flagged read-only (no write permission for anyone).
bool OS_save_begin(const std::string& path, OS_save_file& s);
bool OS_save_write(OS_save_file& s, const void* data, std::size_t n);
// Flushes the temporary file to the disk and renames it over the target.
// On failure the temporary file is removed and the old file stays whole.
bool OS_save_commit(OS_save_file& s);
// Drops the temporary file; the old file stays as it was.
void OS_save_abort(OS_save_file& s);

// An exclusive lock on a folder, shared by every copy of the program working
// in it: OS_lock_folder waits until no other holder is left and returns a
// handle (-1 when the folder cannot be opened); OS_unlock_folder lets go.
// The lock is on the folder, not on a file in it, so it holds across the
// renames a safe save makes.
int OS_lock_folder(const std::string& path);
void OS_unlock_folder(int handle);

// The entries of a folder, found as OS_find_path finds it: each name with
// whether it is a folder (a link counts as what it points at) and whether it
// is a symbolic link. "." and ".." are left out; the order is the system's.
// Empty when the folder cannot be read.
struct OS_folder_entry {
  std::string name;
  bool is_folder = false;
  bool is_link = false;
};
std::vector<OS_folder_entry> OS_list_folder(const std::string& path);

// Copies a file with its permission bits, so a copied program stays
// runnable; the copy replaces any file at `to`. False on any failure.
bool OS_copy_file(const std::string& from, const std::string& to);
