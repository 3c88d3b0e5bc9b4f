// Preference, situation and replay files.
//
// One function, handle_prefs, reads (opr 6) or writes (opr 7) five kinds of
// small files:
//   0  the resolution file, text, version 740, eight values;
//   1  the program's main preference file, binary (file type 21), 740;
//   2  a situation: the simulator's main field list, then one snapshot;
//   3  a replay: the main field list, then all 12,000 snapshots;
//   4  the end-user-terms marker, text, version 1, the header alone.
// A file is the common header followed by a fixed list of fields, each
// moved by one of the field routines below. Readers and writers walk the
// same list; a field a reader must not take over (a setting, when a
// situation or replay is read) is read and dropped.
//
// An empty file counts as a missing one. A file that is cut short, too long or damaged (a string without its end,
// a value that would index outside an array, a name or path that could lead
// out of its folder) is refused whole: every value keeps what it held, the
// user is told with a message alert, and the result is 0. Writes go through
// the safe-save stream, so an interrupted write never leaves half a file.
#pragma once

#include <cstddef>
#include <string>

inline constexpr int PRF_READ = 6;
inline constexpr int PRF_WRITE = 7;

// File sizes, the header included: the simulator's main preference file,
// a situation and a replay; one snapshot in a file; the end of the part of
// the simulator's main preference file that the briefing tool reads.
inline constexpr int PRF_SNAP_BYTES = 258;
inline constexpr int PRF_MAIN_BYTES = 9698;
inline constexpr int PRF_SIT_BYTES = PRF_MAIN_BYTES + PRF_SNAP_BYTES;
inline constexpr int PRF_MOV_BYTES = PRF_MAIN_BYTES + 12000 * PRF_SNAP_BYTES;
inline constexpr int PRF_BRIEFING_BYTES = 6378;

// The languages a resolution file can name (0 to 6); any other number read
// from it becomes -1, no language chosen yet.
inline constexpr int PRF_LANGUAGES = 7;

// Reads or writes the file of kind `prf` (0 to 4) at `stl_path` (':' between
// folders). 1 when the file was opened, its header accepted and, on reading,
// its contents taken over; 0 otherwise (missing file, wrong letter or version,
// a refused file, a failed write, a kind this program has no file of).
// For kind 0 the requested display values are copied to the current ones
// whatever happened.
int handle_prefs(int prf, int opr, const std::string& stl_path);

// The field routines: one value each, on the file opened last by the file
// layer (inf[inf_use] for opr 6, ouf for 7; any other opr does nothing). On
// reading, the value is stored only when `apply` is non-zero. Binary fields
// are the value's little-endian bytes, never swapped. While handle_prefs
// reads, each store first keeps the bytes it replaces, to put them back if
// the file is refused: the field lists store only into the records, never
// into memory that ends before handle_prefs returns. Text: numbers are
// written right-aligned, ints in 6 characters and floats and doubles in 12
// with 6 decimals, always with a blank before them; a number that cannot be
// read stops the program with "File-scanning error!" (handle_prefs refuses
// the file instead).
void int_io(int apply, int* io, int opr);
void uin_io(int apply, unsigned* io, int opr);
void flt_io(int apply, float* io, int opr);
void dob_io(int apply, double* io, int opr);
void chr_io(int apply, char* io, int opr);
// A char array of `dim` bytes. Binary: the whole array is written; read back
// it is taken up to its terminating zero (an array without one within its
// width is damage, and is stored cut to dim - 1 characters). Text: one word
// is read, its first dim - 1 characters kept; written, the characters up to
// the zero.
void str_io(int apply, char* io, int opr, int dim);

// Reverses 8 bytes in place.
void rev_byte_order8(unsigned char* bytes);

// 1 for a name that can safely become the last part of a path: not empty,
// no ':', '/' or '\', and neither "." nor "..".
int prf_is_plain_name(const char* name);

// ---- what differs between the programs ------------------------------------------------
// Each program defines PRF_program with its own hooks (the simulator's
// aviora_prefs, each companion program's <prog>_hooks), which holds its main
// field list and its settings record `set`. A test that calls handle_prefs
// links its program's one.

struct prf_program {
  void* set_record;       // the program's settings record `set`
  std::size_t set_bytes;
  int reads_longer_file;  // reads only the front of a longer file (the briefing tool)
  int writes_main;        // writes its main preference file
  int has_situations;     // kinds 2 and 3 (the simulator)
  void (*main_fields)(int isprf, int opr);
};
extern const prf_program PRF_program;

// For the field lists: a raw block of `bytes` bytes, read or written in one
// piece (binary files only).
void PRF_block_io(void* block, int bytes, int opr);
// Checks made on a value just read (they do nothing when writing): refusing
// the file when a string has no end within its width, a name is not a plain
// name, a path has a ".." part, or a value lies outside lo..hi.
void PRF_check_string(int opr, const char* s, int dim);
void PRF_check_name(int opr, const char* name, int dim);
void PRF_check_path(int opr, const char* path, int dim);
void PRF_check_range(int opr, int value, int lo, int hi);
// For fields added at the end of a list: 1 when writing, and when reading
// while the file holds more bytes; 0 once a read file has ended (an older
// file, written before the fields were added).
int PRF_more_fields(int opr);
