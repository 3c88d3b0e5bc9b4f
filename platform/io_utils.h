// The common file header and the file access built on it.
//
// Every data file begins with a letter and a version. Text files: a line
// "I" (or "A") and a line with the version number, a blank and the word
// "version" (the airport and navaid databases keep a notice there instead).
// Binary files: a byte 'i' (little-endian numbers) or 'a' (big-endian
// numbers, byte-swapped on reading) and the version as a 32-bit integer.
//
// Paths are kept as the program folder followed by a relative part with ':'
// between folders; only the relative part is turned into a platform path,
// when the file is opened.
#pragma once

#include <cstddef>
#include <string>

// File types (`ftype`) are plain numbers: 0 any file, 2 airfoil ".AFL",
// 3 weapon ".WPN", 4 aircraft ".ACF", 5 object ".OBJ", 6 ".SIT", 7 ".SMO",
// 8 ".TXT", 9 ".FMS", 10 ".GAM", 11 ".TRA", 12 ".CAR", 13 ".SPA", 14 ".REG",
// 15 ".WAV", 16 and 17 ".BMP", 20 the flight-data recorder file (no header),
// 21 the binary preference, situation and replay files, 22 the airport and
// 23 the navaid database (their version line carries a notice).

// Notices of the airport and navaid databases: filled by MAP_check_file,
// written back by ouf_open.
extern std::string copyright_apt, copyright_nav;

// 1 for the types whose header (and body) is binary: 3, 4, 11, 12, 13, 16, 17, 21.
int ftype_is_bin(int ftype);

// Gives `name` the extension of the type (".ACF" for 4 and so on; nothing
// for types without one), replacing the extension it had, if it had one.
void set_ext(std::string& name, int file_type);

// Turns the relative part of a path into a platform path: every ':' and '\'
// after the program folder `app_path` (or in the whole path, when it does not
// begin with the program folder) becomes '/'. A separator at the very start
// of a path without the program folder stays, so a relative path never turns
// into an absolute one. Paths of 500 characters or more are the fatal
// "String too long!" alert.
void set_dir_chars(char* path);
void set_dir_chars(std::string& path);
// The path as a message shows it: its relative part with '/' between names.
std::string shown_path(std::string path);
// A line of a message with every path in it that begins with the program
// folder shown as shown_path shows it: after the folder, each '\\' and each
// ':' that does not end a phrase (one followed by a blank or ending the
// line) becomes '/'.
std::string shown_paths_in(std::string line);

// Opens `path` for reading on the input stream `inf[inf_use]` and checks its
// header. `version` 0 or less checks only the letter. A wrong version returns
// 0, or stops the program with the "wrong version" alert when
// `alert_bad_version` is set. 1 when the file is open and its header good.
int inf_open(std::string path, int ftype, int version, int alert_bad_version);

// Opens `path` for writing on `ouf` (its extension in lower case) and writes
// the header. The file takes the old file's place when `ouf.close()` says
// the write went through. On failure: the "could not save" message alert, 0.
int ouf_open(std::string path, int ftype, int version);

// Creates a program folder (a path in the program's form, ending in its
// separator) with every missing folder above it: the folders the program
// saves into exist before their first save, in a fresh or a copied tree.
bool IO_make_folder(std::string folder);

// The "could not save" message alert for a platform path: the file, the
// operating system's reason (`reason`, empty when it gave none) and the
// folder to look at.
void IO_alert_save_failed(const std::string& platform_path, const std::string& reason = "");

// A whole file mapped read-only. Owns its mapping; not copied.
class XMappedFile {
 public:
  // Maps the file; MAP_add receives its first byte, or null when the file
  // is missing, unreadable or empty.
  XMappedFile(const char* inFileName, const unsigned char*& MAP_add);
  ~XMappedFile();
  XMappedFile(const XMappedFile&) = delete;
  XMappedFile& operator=(const XMappedFile&) = delete;

  // Maps another file with the same object; its first byte, or null.
  const unsigned char* retry(const char* inFileName);

  const unsigned char* begin() const { return mBegin; }
  const unsigned char* end() const { return mEnd; }
  std::size_t size() const { return (std::size_t)(mEnd - mBegin); }
  bool ok() const { return mBegin != nullptr; }

 private:
  void release();
  const unsigned char* mBegin = nullptr;
  const unsigned char* mEnd = nullptr;
};

// Whether XMappedFile would map the file (in the program's path form): it is
// there, readable and not empty. None of its bytes are read.
bool IO_file_has_bytes(const char* inFileName);

// Checks the header of a mapped file. On success returns 1 with the cursor
// `c_use` on the first byte of the body and `c_max` the size of the file.
// `req_version_str` is the version the reader wants ("740"): text files
// compare its first three characters with the start of the version line.
// The marker "NOT SOLVANES" accepts any non-empty file with the cursor at
// byte 0 (for formats without the header). Raises no alert.
int MAP_check_file(int ftype, const XMappedFile& MAP_file, const unsigned char* MAP_add, int& c_use,
                   int& c_max, const char* req_version_str);
