// Row helpers shared by the database readers and writers of this folder:
// splitting a row of a mapped text file into its blank-separated fields,
// checking that the numbers among them are numbers, the note in the error
// log for skipped rows, and the fixed-point field formatting of the writers.
// Nothing here keeps state, so readers on different threads may use it.
#pragma once

#include <string>

#include "platform/hl_scan.h"
#include "platform/hl_types.h"

namespace world_rows {

inline constexpr float kFeetToMetres = 0.3048f;

// Whether the records of this program hold metres (the simulator) or the
// files' feet (the companion programs).
inline bool records_in_metres() { return hl_program == PROGRAM_SIMULATOR; }

inline constexpr int kMaxFields = 20;

// The fields of one row: begin and end offsets of each blank-separated word
// (the first kMaxFields), and where the line ends (its first CR, LF or NUL,
// or the end of the file).
struct fields {
  int n = 0;
  int beg[kMaxFields];
  int end[kMaxFields];
  int eol = 0;
};

void split_row(const unsigned char* b, int c, int c_max, fields& f);

// The first row at or after the line end `eol`: past every CR, LF and NUL.
inline int next_row(const unsigned char* b, int eol, int c_max) {
  while (eol < c_max && (b[eol] == 0 || b[eol] == 13 || b[eol] == 10)) eol++;
  return eol;
}

// An optional '-' and '+', then one or more digits.
bool is_int_field(const unsigned char* b, int beg, int end);
// An optional '-' and '+', digits with at most one '.', at least one digit.
bool is_real_field(const unsigned char* b, int beg, int end);

// The fields first..first+count-1 exist and match the pattern, one letter a
// field: 'i' an integer, 'r' a real, 'w' any word.
bool fields_match(const unsigned char* b, const fields& f, int first, const char* pattern);

// The text from the start of field k to the line end (empty when there is no
// field k), trailing blanks kept.
std::string rest_of_row(const unsigned char* b, const fields& f, int k);

// Notes a skipped row in the error log, once per file: `noted` is the
// reader's own flag for the file being read.
void note_skipped_row(bool& noted, const std::string& path, const unsigned char* b, int c,
                      const fields& f);

// Appends v in fixed-point notation with `decimals` decimals, right-aligned
// in `width` characters (wider values whole). Independent of the locale.
void put_fixed(std::string& out, double v, int width, int decimals);
void put_int(std::string& out, long long v, int width);
// A word right-aligned in `width` characters.
void put_word(std::string& out, const std::string& w, int width);

// The database path of the current planet's navigation folder, separators
// converted.
std::string planet_file(const char* name);

}  // namespace world_rows
