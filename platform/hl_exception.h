// The fatal-error object: four message lines with the source file and line
// of the code that raised them. An alert raised on a worker thread cannot be
// shown there, so it travels to the main thread in one of these (the worker
// pool keeps it and throws it again when the caller waits for the job). It is
// the only exception type the system's own code throws: thrown by value,
// caught by reference.
#pragma once

#include <string>

class XException {
 public:
  // Four empty lines, file "no exception", line 0: the pool creates its
  // entries empty and assigns them later.
  XException();
  XException(const std::string& c1, const std::string& c2, const std::string& c3,
             const std::string& c4, const std::string& file, int line);
  XException(const XException&) = default;
  XException(XException&&) = default;
  XException& operator=(const XException&) = default;
  XException& operator=(XException&&) = default;
  virtual ~XException();

  // Shows the four lines in a fatal alert on the main thread, naming this
  // code's own file and line (not file_ and line_). The alert stops the
  // program; only an alert sink that returns lets this return.
  void ReportAndQuit() const;

  std::string c1_, c2_, c3_, c4_;
  // The file name is kept as a copy, so it stays valid whatever text the
  // thrower pointed at.
  std::string file_;
  int line_;
};
