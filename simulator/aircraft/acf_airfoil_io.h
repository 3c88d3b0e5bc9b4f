// The airfoil file (".afl"): one airfoil set, a parameter line and the lift,
// drag and moment tables over the whole circle of angle of attack, as text.
// Version 700 is written; 700, 650, 641, 613 and 363 are read (the last two
// carry parameters only, and their tables are generated on reading).
#pragma once

#include <string>

#include "platform/records/airfoil.h"

inline constexpr int AFL_IO_READ = 0;
inline constexpr int AFL_IO_WRITE = 1;

// IO_type 0 reads `path` (':' separators) into set [RT][Re] of `afl` and the
// record's shape parameters, and returns the version read, or 0 when the file
// is missing or not an airfoil file of any of these versions (no alert).
// A file whose body cannot be read whole (cut short, a value that is not a
// number) is refused with a message and returns 0; a refused file, or one
// that stops the program, leaves `afl` exactly as it was.
//
// IO_type 1 writes set [RT][Re] of `afl` to `path` as version 700 and returns
// 700. A set holding a value no table should hold (check_nan) is refused with
// the invalid-airfoil alert, and a failed save with the "could not save"
// message; both return 0 and leave the old file whole.
//
// Any other IO_type, an RT or Re other than 0 or 1, or no record: 0, nothing done.
int IO_afl(int IO_type, airfoil_struct* afl, int RT, int Re, std::string path);

// While one lives (on this thread), a file read again gives what its first
// read gave without being opened: a design names the same few files for many
// parts and sets. One spans a single design read, so a file changed between
// reads is always read afresh. A refused file is not kept; nested ones share
// the outermost.
class afl_read_once {
 public:
  afl_read_once();
  ~afl_read_once();
  afl_read_once(const afl_read_once&) = delete;
  afl_read_once& operator=(const afl_read_once&) = delete;

 private:
  bool owner_;
};
